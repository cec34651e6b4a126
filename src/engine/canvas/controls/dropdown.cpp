/*
 * Keeps the chosen index within the options and, while open, holds two temporary objects: a copy
 * of the list template with a toggle for each option, and a blocker sheet behind it. Show fills,
 * places and raises the copy before activating it. A click on a row or on the blocker ends in
 * Hide, as do new options and disabling, and Hide destroys both objects.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

// The blocker takes one less, which puts it just beneath the list.
constexpr int kListOrder = 30000;
constexpr Vector2 kBlockerSize{100000};

// The rectangle must already have its parent, since the layer comes from the canvas above that.
void Raise(RectTransform& rect, int sortingOrder) {
  // As a canvas of its own it is drawn by its layer, which must be one that the outer canvas's camera sees.
  if (Canvas* outer = Canvas::Above(rect.parent())) rect.object().SetLayer(outer->sortingCanvas().object().layer());
  Canvas& canvas = rect.object().GetOrAddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
}

}  // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Stored("options", &Dropdown::m_Options)
      .Property("options", &Dropdown::options, &Dropdown::SetOptions)
      .Stored("value", &Dropdown::m_Value)
      .Property("value", &Dropdown::value, &Dropdown::SetValue)
      .Field("captionText", &Dropdown::captionText)
      .Field("listTemplate", &Dropdown::listTemplate)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Property("isExpanded", &Dropdown::isExpanded)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Method("AddOptions", &Dropdown::AddOptions)
      .Method("ClearOptions", &Dropdown::ClearOptions)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows carry indexes into the old options, so they go first.
  Hide();
  m_Options = std::move(options);
  // A value of 5 with three options left becomes 2.
  SetValueWithoutNotify(m_Value);
}

void Dropdown::AddOptions(std::vector<std::string> options) {
  // The old options stay in front, so the chosen index still means the same one.
  options.insert(options.begin(), m_Options.begin(), m_Options.end());
  SetOptions(std::move(options));
}

void Dropdown::SetValue(int value) {
  const int before = m_Value;
  SetValueWithoutNotify(value);
  // Compared after clamping: with three options and a value of 2, setting 9 tells no one.
  if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // The outer max must come last: without options the upper bound is -1, and the value still ends
  // at 0.
  m_Value = std::max(0, std::min(value, static_cast<int>(m_Options.size()) - 1));
  if (captionText) captionText->SetText(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable() || m_Options.empty()) return;
  // Checked before anything is created, so that a throw leaves no blocker behind.
  if (!listTemplate || !listTemplate->object().GetComponentInChildren<Toggle>(true)) {
    throw Error("the dropdown \"{}\" needs a list template with a toggle in it", name());
  }
  // Made a child of the dropdown because its click handler looks for the dropdown among its
  // parents.
  m_Blocker = RectTransform::Create("Blocker", &transform(), kBlockerSize);
  Raise(*m_Blocker, kListOrder - 1);
  m_Blocker->object().AddComponent<DropdownBlocker>();

  m_List = Instantiate(*listTemplate, listTemplate->parent());
  m_List->SetName("List");
  FillList(*m_List->object().GetComponentInChildren<Toggle>(true));
  // Needs the final height, which FillList may have reduced.
  KeepListOnScreen();
  Raise(*m_List, kListOrder);
  m_List->object().SetActive(true);
}

void Dropdown::Hide() {
  // Both members are emptied before anything is destroyed, so a Hide reached from inside this one
  // finds nothing left to do.
  for (const Ref<RectTransform>& part : {std::exchange(m_List, nullptr), std::exchange(m_Blocker, nullptr)}) {
    if (!part) continue;
    part->object().SetActive(false);
    Destroy(part->object());
  }
}

void Dropdown::OnPointerClick(const PointerEventData& data) {
  if (RespondsTo(data)) Show();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  // The stored value is bound to the member itself and bypasses the setter, so it is brought
  // within range and shown here.
  SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::FillList(Toggle& item) {
  const float rowHeight = item.rectTransform().rect().height;
  for (int index = 0; index < std::ssize(m_Options); ++index) {
    Toggle& row = Instantiate(item, item.transform().parent());
    row.SetName(m_Options[index]);
    row.SetIsOnWithoutNotify(index == m_Value);
    // With rows 40 high, the one at index 2 starts 80 below the top.
    row.rectTransform().SetInsetAndSizeFromParentEdge(RectEdge::Top, index * rowHeight, rowHeight);
    if (Text* label = row.object().GetComponentInChildren<Text>(true)) label->SetText(m_Options[index]);
    row.onValueChanged.Subscribe(*this, [this, index](bool) {
      // Closed first, so that listeners to the new value find isExpanded false. Picking the
      // current option again closes the list too, but SetValue then reports nothing.
      Hide();
      SetValue(index);
    });
  }
  item.object().SetActive(false);

  const float height = rowHeight * m_Options.size();
  // The list only shrinks. With rows of 40, three cut a list of 300 to 120, while ten leave it at
  // 300 and the rows' parent becomes 400 high.
  if (m_List->rect().height > height) m_List->SetSizeWithCurrentAnchors(kVertical, height);
  RectTransform* const rows = RectTransform::Of(item.transform().parent());
  if (rows && rows->IsChildOf(*m_List)) rows->SetSizeWithCurrentAnchors(kVertical, height);
}

void Dropdown::KeepListOnScreen() {
  Canvas* const canvas = Canvas::Above(&transform());
  if (!canvas) return;
  const RectTransform& screen = canvas->rootCanvas().rectTransform();
  // Both sides are in the root canvas's space, and a list whose lower edge is at or above the
  // screen's stays where it is.
  if (RectTransformUtility::CalculateRelativeBounds(screen, *m_List).min().y >= screen.rect().y) return;
  // Mirrored in the dropdown's middle, it opens upwards.
  const float middle = RectTransformUtility::CalculateRelativeBounds(transform(), *m_List).center.y;
  // With the dropdown's centre at 0 and the list's middle at -100, the lift is 200 and the middle
  // lands at 100. It is in the dropdown's own units, hence TransformVector before it is added to
  // the position.
  const Vector3 lift(0, 2 * (rectTransform().rect().center().y - middle), 0);
  m_List->SetPosition(m_List->position() + transform().TransformVector(lift));
}

void DropdownBlocker::OnPointerClick(const PointerEventData&) {
  if (auto* dropdown = object().GetComponentInParent<Dropdown>()) dropdown->Hide();
}

}  // namespace orbis

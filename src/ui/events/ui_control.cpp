/*
 * Passes the events of a button, toggle, input field or slider on to whoever handles them. Start
 * collects the list rows around the object; each handler then asks FindRow for a row of a fitting
 * kind and hands it to Route, which calls the row or, failing that, the panel. Until Start has run
 * there are no rows, so events go to the panel.
 */
#include "ui/events/ui_control.h"

#include "core/audio/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "ui/panels/sounds.h"
#include "ui/panels/ui_base.h"

namespace orbis {

void UIControl::Describe(TypeBuilder<UIControl>& type) {
  type.NotExported()
      .Method(WiredOnly("OnButtonClick"), &UIControl::OnButtonClick)
      .Method(WiredOnly("OnNameButtonClick"), &UIControl::OnNameButtonClick)
      .Method(WiredOnly("OnToggleChange"), &UIControl::OnToggleChange)
      .Method(WiredOnly("OnSliderChange"), &UIControl::OnSliderChange)
      .Method(WiredOnly("OnInputValueEnd"), &UIControl::OnInputValueEnd)
      .Method(WiredOnly("PlaySound"), &UIControl::PlaySound)
      .Defaults(std::optional<std::string>())
      .Method(WiredOnly("PlayAudioClip"), &UIControl::PlayAudioClip);
}

void UIControl::Start() {
  for (const Transform* at = &transform(); at; at = at->parent()) {
    for (ListRow* row : at->object().GetComponents<ListRow>()) m_Rows.emplace_back(row);
  }
}

// The order of `kinds` outranks nearness: with a Scroll row close by and a Plain row further out,
// {Plain, Scroll} gives the Plain one. Rows that are gone are skipped.
ListRow* UIControl::FindRow(std::initializer_list<RowKind> kinds) const {
  for (const RowKind kind : kinds) {
    for (const Ref<ListRow>& row : m_Rows) {
      if (row && row->kind() == kind) return row.get();
    }
  }
  return nullptr;
}

template <class Control>
void UIControl::Route(ListRow* row, void (ListRow::*inRow)(Control&), void (UIBase::*inPanel)(Control&)) {
  Control* control = object().GetComponent<Control>();
  // Tested ahead of the row, so an object without such a control stays silent even where a row
  // would make this throw.
  if (!control) return;
  if (row && !inRow) throw Error("{}: this event is not implemented for the rows of a list", name());
  if (row) return (row->*inRow)(*control);
  // Looked up at the first event that needs it and then kept; while none is found, each further
  // event looks again.
  if (!m_BaseUI) m_BaseUI = object().GetComponentInParent<UIBase>(true);
  if (UIBase* panel = m_BaseUI.get()) (panel->*inPanel)(*control);
}

void UIControl::OnButtonClick() {
  // Buttons alone also look for rows of virtual lists and grids; a toggle or input field in one of
  // those reports to the panel.
  ListRow* row = FindRow({RowKind::Plain, RowKind::Scroll, RowKind::VirtualList, RowKind::VirtualGrid});
  Route(row, &ListRow::OnButtonClick, &UIBase::OnButtonClick);
}

void UIControl::OnToggleChange() {
  Route(FindRow({RowKind::Plain, RowKind::Scroll}), &ListRow::OnToggleChange, &UIBase::OnToggleChange);
}

void UIControl::OnInputValueEnd() {
  Route(FindRow({RowKind::Plain, RowKind::Scroll}), &ListRow::OnInputValueEnd, &UIBase::OnInputValueEnd);
}

void UIControl::OnNameButtonClick() {
  // The control type is spelled out because it cannot be deduced from a null member pointer.
  Route<Button>(FindRow({RowKind::Plain, RowKind::Scroll}), nullptr, &UIBase::OnNameButtonClick);
}

void UIControl::OnSliderChange() {
  Route<Slider>(FindRow({RowKind::Plain, RowKind::Scroll}), nullptr, &UIBase::OnSliderChange);
}

void UIControl::PlaySound(const std::optional<std::string>& soundName) { PlayNamedSound(soundName); }

void UIControl::PlayAudioClip(const Ref<AudioClip>& clip) { AudioController::Required().PlaySound(clip); }

}  // namespace orbis

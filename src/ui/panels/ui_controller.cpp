/*
 * Keeps the loaded panels by name and sets their order on the screen. Load answers a live panel as
 * it is; otherwise it makes one, registers it, places it among its siblings and only then binds
 * its Lua side. The registry holds its entries in numbered places, with a map from name to number,
 * so that enumeration does not follow the alphabet.
 */
#include "ui/panels/ui_controller.h"

#include "core/content/resource_controller.h"
#include "engine/reflect/type_builder.h"
#include "ui/panels/panel_loading.h"

namespace orbis {

Ref<UIBase> PanelRegistry::Get(const std::string& name) const {
  const auto entry = m_PlaceOf.find(name);
  return entry == m_PlaceOf.end() ? nullptr : m_Places[entry->second]->second;
}

// After A, B and C, erasing B frees place 1 and a new D takes it, so the order becomes A, D, C.
Ref<UIBase>& PanelRegistry::operator[](const std::string& name) {
  const auto [entry, isNew] = m_PlaceOf.try_emplace(name, m_Places.size());
  if (isNew && m_FreePlaces.empty()) {
    m_Places.emplace_back();
  } else if (isNew) {
    entry->second = m_FreePlaces.back();
    m_FreePlaces.pop_back();
  }
  std::optional<value_type>& place = m_Places[entry->second];
  if (!place) place.emplace(name, nullptr);
  return place->second;
}

void PanelRegistry::erase(const std::string& name) {
  const auto entry = m_PlaceOf.extract(name);
  if (!entry) return;
  // The place is emptied and not removed, since the numbers in m_PlaceOf count on the later places
  // staying where they are.
  m_Places[entry.mapped()].reset();
  m_FreePlaces.push_back(entry.mapped());
}

void PanelRegistry::clear() {
  m_Places.clear();
  m_FreePlaces.clear();
  m_PlaceOf.clear();
}

void UIController::Describe(TypeBuilder<UIController>& type) {
  using Name = const std::string&;
  type.Constructor<>()
      .Method("Load", [](UIController& self, Name name) { return &self.Load(name); })
      .Method("Load", [](UIController& self, UIBase& panel) { self.Load(panel); })
      .Method("Load", [](UIController& self, Name name, RectTransform* parent) { return &self.Load(name, parent); })
      .Method("GetLoad", &UIController::GetLoad)
      .Method("Get", &UIController::Get)
      .Method("IsLoaded", &UIController::IsLoaded)
      .Method("Unload", &UIController::Unload)
      .Defaults(true)
      .Method("ClearAll", &UIController::ClearAll)
      .Method("SetEventCamera", &UIController::SetEventCamera)
      .Property("uiDict", &UIController::uiDict)
      .Property("parentTransform", &UIController::parentTransform)
      .Property("ParentCanvas", &UIController::ParentCanvas, &UIController::SetParentCanvas);
}

UIBase& UIController::Load(const std::string& name, RectTransform* parent) {
  // A name whose panel has been destroyed counts as not loaded; loading it again keeps its place.
  if (const Ref<UIBase> loaded = Get(name)) return *loaded;
  UIBase* panel = PanelLoading::LoadUIPanel(name, parent);
  if (!panel) throw Error("the panel {} cannot be loaded", name);
  panel->SetName(name);
  panel->SetObjActive(true);
  Load(*panel);
  Place(*panel);
  panel->OnLoad();
  return *panel;
}

void UIController::Load(UIBase& panel) { m_UIDict[panel.name()] = panel; }

// Puts the panel directly before the sibling with the smallest higher index. Among siblings of
// index 0, 5 and 10, a new 5 goes between the 5 and the 10; with no higher one it stays last.
void UIController::Place(UIBase& panel) const {
  const UIBase* next = nullptr;
  for (const auto& [name, other] : m_UIDict) {
    if (!other || other->transform().parent() != panel.transform().parent() || other->index <= panel.index) continue;
    if (!next || other->index < next->index) next = other.get();
  }
  // Moved to the end first, so that taking it out of its old position cannot shift the sibling
  // whose index is read next.
  panel.transform().SetAsLastSibling();
  if (next) panel.transform().SetSiblingIndex(next->transform().GetSiblingIndex());
}

void UIController::Unload(const std::string& name, bool isUnloadAsset) {
  const Ref<UIBase> panel = Get(name);
  if (panel) panel->OnUnload();
  m_UIDict.erase(name);
  if (panel) {
    // Keeps the table's "OnDestroy" from being called for an unload; OnUnload has already run.
    panel->DestroyCallBack = false;
    Destroy(panel->object());
  }
  if (isUnloadAsset) ResourceController::CollectUnloadAsset(false);
}

void UIController::ClearAll() { m_UIDict.clear(); }

// While parentTransform is set, its canvas replaces one given to SetParentCanvas, even with null
// when it has none.
const Ref<Canvas>& UIController::ParentCanvas() {
  if (parentTransform) m_Parent = parentTransform->object().GetComponent<Canvas>();
  return m_Parent;
}

void UIController::SetEventCamera(Ref<Camera> camera) {
  if (const Ref<Canvas>& canvas = ParentCanvas()) canvas->SetWorldCamera(std::move(camera));
}

}  // namespace orbis

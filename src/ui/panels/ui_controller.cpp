#include "ui/panels/ui_controller.h"

#include "core/content/resource_controller.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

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
  if (const Ref<UIBase> loaded = Get(name)) return *loaded;
  UIBase* panel = ResourceController::LoadUIPanel(name, parent);
  if (!panel) throw Error("the panel {} cannot be loaded", name);
  panel->SetName(name);
  panel->SetObjActive(true);
  Load(*panel);
  Place(*panel);
  panel->OnLoad();
  return *panel;
}

void UIController::Load(UIBase& panel) {
  const auto [entry, isNew] = m_PlaceOf.try_emplace(panel.name(), m_Places.size());
  if (isNew && m_FreePlaces.empty()) {
    m_Places.emplace_back();
  } else if (isNew) {
    entry->second = m_FreePlaces.back();
    m_FreePlaces.pop_back();
  }
  m_Places[entry->second] = panel;
}

void UIController::Place(UIBase& panel) const {
  const UIBase* next = nullptr;
  for (const Ref<UIBase>& other : m_Places) {
    if (!other || other->transform().parent() != panel.transform().parent() || other->index <= panel.index) continue;
    if (!next || other->index < next->index) next = other.get();
  }
  panel.transform().SetAsLastSibling();
  if (next) panel.transform().SetSiblingIndex(next->transform().GetSiblingIndex());
}

Ref<UIBase> UIController::Get(const std::string& name) const {
  const auto entry = m_PlaceOf.find(name);
  return entry == m_PlaceOf.end() ? nullptr : m_Places[entry->second];
}

void UIController::Unload(const std::string& name, bool isUnloadAsset) {
  const Ref<UIBase> panel = Get(name);
  if (panel) panel->OnUnload();
  if (const auto entry = m_PlaceOf.extract(name)) {
    m_Places[entry.mapped()] = nullptr;
    m_FreePlaces.push_back(entry.mapped());
  }
  if (panel) {
    panel->DestroyCallBack = false;
    Destroy(panel->object());
  }
  if (isUnloadAsset) ResourceController::CollectUnloadAsset(false);
}

void UIController::ClearAll() {
  m_Places.clear();
  m_FreePlaces.clear();
  m_PlaceOf.clear();
}

std::map<std::string, Ref<UIBase>> UIController::uiDict() const {
  std::map<std::string, Ref<UIBase>> panels;
  for (const auto& [name, place] : m_PlaceOf) panels[name] = m_Places[place];
  return panels;
}

const Ref<Canvas>& UIController::ParentCanvas() {
  if (parentTransform) m_Parent = parentTransform->object().GetComponent<Canvas>();
  return m_Parent;
}

void UIController::SetEventCamera(Ref<Camera> camera) {
  if (const Ref<Canvas>& canvas = ParentCanvas()) canvas->SetWorldCamera(std::move(camera));
}

}  // namespace orbis

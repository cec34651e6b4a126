#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "ui/panels/ui_base.h"

namespace orbis {

/// Loads panels by name, keeps them by that name, orders them among their siblings and unloads them.
class UIController {
 public:
  static void Describe(TypeBuilder<UIController>& type);

  /// A panel that is loaded already is answered as it is. Throws when there is no such panel, and when its Lua tables
  /// are missing; in the second case it stays loaded.
  UIBase& Load(const std::string& name, RectTransform* parent);
  UIBase& Load(const std::string& name) { return Load(name, parentTransform.get()); }
  /// Only registers it, under its object's name.
  void Load(UIBase& panel);
  UIBase& GetLoad(const std::string& name) { return Load(name); }
  Ref<UIBase> Get(const std::string& name) const;
  bool IsLoaded(const std::string& name) const { return static_cast<bool>(Get(name)); }
  /// The object goes at the end of the frame. With `isUnloadAsset`, bundles that nothing holds are collected soon
  /// after.
  void Unload(const std::string& name, bool isUnloadAsset = true);
  /// Forgets the panels without destroying them.
  void ClearAll();
  std::map<std::string, Ref<UIBase>> uiDict() const;

  /// The canvas on `parentTransform`; without that, the one last found or set.
  const Ref<Canvas>& ParentCanvas();
  void SetParentCanvas(Ref<Canvas> canvas) { m_Parent = std::move(canvas); }
  void SetEventCamera(Ref<Camera> camera);

  Ref<RectTransform> parentTransform;

 private:
  void Place(UIBase& panel) const;

  Ref<Canvas> m_Parent;
  /// The order of the places decides between panels of equal index. A new name takes the place that was freed last.
  std::vector<Ref<UIBase>> m_Places;
  std::vector<size_t> m_FreePlaces;
  std::map<std::string, size_t> m_PlaceOf;
};

}  // namespace orbis

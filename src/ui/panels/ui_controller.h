#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "ui/panels/ui_base.h"

namespace orbis {

/// Panels by name, enumerated in the order in which their names came, except that a new name takes the place that was
/// freed last. Scripts read it as a table by name.
class PanelRegistry {
 public:
  using key_type = std::string;
  using mapped_type = Ref<UIBase>;
  using value_type = std::pair<std::string, Ref<UIBase>>;

  class const_iterator {
   public:
    using Place = std::vector<std::optional<value_type>>::const_iterator;
    const_iterator(Place at, Place end) : m_At(at), m_End(end) { SkipFree(); }
    const value_type& operator*() const { return **m_At; }
    const value_type* operator->() const { return &**m_At; }
    const_iterator& operator++() {
      ++m_At;
      SkipFree();
      return *this;
    }
    bool operator==(const const_iterator& other) const { return m_At == other.m_At; }

   private:
    void SkipFree() {
      while (m_At != m_End && !*m_At) ++m_At;
    }
    Place m_At;
    Place m_End;
  };

  const_iterator begin() const { return {m_Places.begin(), m_Places.end()}; }
  const_iterator end() const { return {m_Places.end(), m_Places.end()}; }
  /// Live or not; null for a name that is not registered.
  Ref<UIBase> Get(const std::string& name) const;
  /// Registers the name if it is new; a name that is there keeps its place.
  Ref<UIBase>& operator[](const std::string& name);
  void erase(const std::string& name);
  void clear();

 private:
  std::vector<std::optional<value_type>> m_Places;
  std::vector<size_t> m_FreePlaces;
  std::map<std::string, size_t> m_PlaceOf;
};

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
  Ref<UIBase> Get(const std::string& name) const { return m_UIDict.Get(name); }
  bool IsLoaded(const std::string& name) const { return static_cast<bool>(Get(name)); }
  /// The object goes at the end of the frame. With `isUnloadAsset`, bundles that nothing holds are collected soon
  /// after.
  void Unload(const std::string& name, bool isUnloadAsset = true);
  /// Forgets the panels without destroying them.
  void ClearAll();
  /// The registry itself: its order decides between panels of equal index.
  const PanelRegistry& uiDict() const { return m_UIDict; }

  /// The canvas on `parentTransform`; without that, the one last found or set.
  const Ref<Canvas>& ParentCanvas();
  void SetParentCanvas(Ref<Canvas> canvas) { m_Parent = std::move(canvas); }
  void SetEventCamera(Ref<Camera> camera);

  Ref<RectTransform> parentTransform;

 private:
  void Place(UIBase& panel) const;

  Ref<Canvas> m_Parent;
  PanelRegistry m_UIDict;
};

}  // namespace orbis

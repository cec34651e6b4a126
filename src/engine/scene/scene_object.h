#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/shape_of.h"
#include "engine/scene/transform.h"

namespace orbis {

class Scene;

/// A named node of a scene or of a template: a transform and the components on it. Component lookups match derived
/// classes and interfaces, and answer null when there is none.
class SceneObject final : public Object {
 public:
  static void Describe(TypeBuilder<SceneObject>& type);

  /// Active, at the origin of `parent` or else of the active scene.
  static SceneObject& Create(std::string name = "", Transform* parent = nullptr);
  /// The first active object of the loaded scenes that has the name, or is at the end of such a path.
  static SceneObject* Find(std::string_view name);

  const std::string& name() const override { return m_Name; }
  void SetName(std::string name) override { m_Name = std::move(name); }
  std::vector<Object*> Facets() override;

  Transform& transform() const { return *m_Transform; }
  Scene& scene() const { return *m_Scene; }
  /// The objects of a template never wake; they exist to be instantiated.
  bool isTemplate() const;

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  /// From 0 to 31.
  int layer() const { return m_Layer; }
  void SetLayer(int layer);
  const std::string& tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }

  /// Adds the components that it requires first; on an active object it wakes before this returns. A kind of transform
  /// takes the plain one's place: `Ref`s follow it, but a plain reference to the old transform must not be used again.
  Component& AddComponent(const TypeInfo& type);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddAndWake(std::make_unique<T>(), TypeOf<T>()));
  }

  /// The transform first, then in the order of addition.
  const std::vector<Component*>& components() const { return m_Components; }
  Component* GetComponent(const TypeInfo& type) const;

  template <class T>
  T* GetComponent() const {
    for (Component* component : m_Components) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }

  /// Searches the object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const SceneObject& object) { return object.AppendComponents(found), true; });
    return found;
  }

  /// Searches the object, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* at = m_Transform; at; at = at->parent()) {
      T* found = includeInactive || at->object().activeInHierarchy() ? at->object().GetComponent<T>() : nullptr;
      if (found) return found;
    }
    return nullptr;
  }

  /// Visits the object, then its descendants depth first, while `visit` answers true. It must not change the hierarchy.
  template <class Visit>
  bool VisitTree(bool includeInactive, const Visit& visit) const {
    if (!visit(m_Transform->object())) return false;
    for (const Transform* child : m_Transform->children()) {
      const SceneObject& object = child->object();
      if ((includeInactive || object.activeSelf()) && !object.VisitTree(includeInactive, visit)) return false;
    }
    return true;
  }

  /// Calls the described method of that name on each component that has one; false when none has.
  template <class... Arguments>
  bool SendMessage(std::string_view method, const Arguments&... arguments) {
    return Deliver(method, {ViewOf(ToStorage<const Arguments&>(arguments))...});
  }
  bool Deliver(std::string_view method, std::initializer_list<ValueView> arguments);

 private:
  friend class Component;
  friend class Scene;
  friend class Transform;
  friend class TreeBuilder;

  SceneObject() = default;

  /// A bare object in the dormant scene.
  static SceneObject& Assemble(std::unique_ptr<Transform> transform, Transform* parent);
  static std::unique_ptr<Component> NewComponent(const TypeInfo& type);
  Component& AddAndWake(std::unique_ptr<Component> component, const TypeInfo& type);
  Component& Attach(std::unique_ptr<Component> component);
  void AddRequired(const TypeInfo& type);
  void ReplaceTransform(Transform& successor);

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (Component* component : m_Components) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
  }

  void Dismantle() override;
  void MarkDying(std::vector<Object*>& tree, std::vector<Component*>& components);
  /// Brings `activeInHierarchy` of the tree up to date and tells its components.
  void RefreshActivation();
  void SpreadActivation(bool parentActive, std::vector<Component*>& changed);
  static void Notify(const std::vector<Component*>& changed);

  std::string m_Name;
  std::string m_Tag;
  std::vector<Component*> m_Components;
  Transform* m_Transform = nullptr;
  Scene* m_Scene = nullptr;
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = false;
  bool m_Dying = false;
};

}  // namespace orbis

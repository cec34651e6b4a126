/*
 * Builds, searches, activates and destroys the objects of scene trees. Activation and destruction
 * work in two stages: a walk sets the flags of the tree and gathers its components, then the
 * gathered ones are called, so that the callbacks meet a tree already marked. Components are added
 * through AddAndWake, which brings in the required ones before it attaches the new one. Ownership
 * lies with CurrentObjects; the lists here hold plain pointers.
 */
#include "engine/scene/scene_object.h"

#include "engine/reflect/convert.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/tree_builder.h"

namespace orbis {
namespace {

std::vector<Component*> OfKind(std::vector<Component*> components, const TypeInfo& type) {
  std::erase_if(components, [&](const Component* component) { return !component->type().IsA(type); });
  return components;
}

void CheckLayer(int layer) {
  if (layer < 0 || layer > 31) throw Error("there is no layer {}", layer);
}

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  // Stored fields are named as members, without their setters, so AfterRead repeats the range
  // check that SetLayer makes.
  type.Stored("name", &SceneObject::m_Name)
      .Stored("active", &SceneObject::m_ActiveSelf)
      .Stored("layer", &SceneObject::m_Layer)
      .Stored("tag", &SceneObject::m_Tag)
      .AfterRead([](SceneObject& self) { CheckLayer(self.m_Layer); })
      .Constructor(&Create)
      .Defaults("", nullptr)
      .Static("Find", &Find)
      .Property("transform", &SceneObject::transform)
      .Property("scene", &SceneObject::scene)
      .Property("activeSelf", &SceneObject::activeSelf)
      .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
      .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
      .Property("tag", &SceneObject::tag, &SceneObject::SetTag)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("AddComponent", [](SceneObject& self, const TypeInfo& kind) { return &self.AddComponent(kind); })
      .Method("GetComponent", [](SceneObject& self, const TypeInfo& kind) { return self.GetComponent(kind); })
      .Method("GetComponents", [](SceneObject& self, const TypeInfo& kind) { return OfKind(self.components(), kind); })
      .Method("GetComponentInChildren",
              [](SceneObject& self, const TypeInfo& kind, bool includeInactive) {
                Component* found = nullptr;
                // The lambda answers false as soon as something is found, which ends the walk at
                // the first match.
                self.VisitTree(includeInactive,
                               [&](SceneObject& object) { return !(found = object.GetComponent(kind)); });
                return found;
              })
      .Defaults(false)
      .Method("GetComponentsInChildren",
              [](SceneObject& self, const TypeInfo& kind, bool includeInactive) {
                return OfKind(self.GetComponentsInChildren<Component>(includeInactive), kind);
              })
      .Defaults(false)
      .Method("GetComponentInParent",
              [](SceneObject& self, const TypeInfo& kind) {
                Component* found = nullptr;
                // Begins with the object itself and takes inactive ones too, where the template
                // GetComponentInParent skips them by default.
                for (Transform* at = &self.transform(); at && !found; at = at->parent()) {
                  found = at->object().GetComponent(kind);
                }
                return found;
              })
      .Method("SendMessage", [](SceneObject& self, std::string_view method) { return self.SendMessage(method); });
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  TreeBuilder builder;
  SceneObject& object = builder.AddObject(nullptr);
  // Named before Release, so that the object does not arrive under its parent or in the scene
  // without its name.
  object.SetName(std::move(name));
  builder.Release(Engine::current().scenes().active(), parent);
  return object;
}

SceneObject* SceneObject::Find(std::string_view name) {
  const size_t slash = name.find('/');
  SceneObject* found = nullptr;
  Engine::current().scenes().VisitObjects(false, [&](SceneObject& object) {
    // For "a/b/c" the object must be called "a", and its transform then looks for "b/c". Without a
    // slash, substr takes the whole name. The first part may match at any depth, not just at a
    // root.
    if (object.name() != name.substr(0, slash)) return true;
    const Transform* match =
        slash == std::string_view::npos ? &object.transform() : object.transform().Find(name.substr(slash + 1));
    // A match that is inactive leaves `found` null, so the search goes on to other objects of the
    // same name.
    if (match && match->object().activeInHierarchy()) found = &match->object();
    return !found;
  });
  return found;
}

std::vector<Object*> SceneObject::Facets() {
  std::vector<Object*> facets{this};
  facets.insert(facets.end(), m_Components.begin(), m_Components.end());
  return facets;
}

bool SceneObject::isTemplate() const { return m_Scene == &Engine::current().scenes().dormant(); }

void SceneObject::SetActive(bool active) {
  // Setting the same value again does nothing. Under an inactive parent the flag changes, but
  // SpreadActivation stops at once, as the object stays inactive in the hierarchy.
  if (std::exchange(m_ActiveSelf, active) != active) RefreshActivation();
}

void SceneObject::SetLayer(int layer) {
  CheckLayer(layer);
  m_Layer = layer;
}

Component& SceneObject::AddComponent(const TypeInfo& type) { return AddAndWake(NewComponent(type), type); }

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  const auto found = std::find_if(m_Components.begin(), m_Components.end(),
                                  [&](const Component* component) { return component->type().IsA(type); });
  return found == m_Components.end() ? nullptr : *found;
}

bool SceneObject::Deliver(std::string_view method, std::initializer_list<ValueView> arguments) {
  bool received = false;
  // Goes through a copy, as a called method may add components and make the list reallocate.
  for (Component* component : std::vector(m_Components)) {
    if (!component->m_Awake || !component->type().FindMethod(method)) continue;
    // A method that throws never reaches the assignment to `received`, yet the message did arrive,
    // so it counts here.
    if (!Guarded([&] { received |= CallByName(*component, method, arguments); })) received = true;
  }
  return received;
}

SceneObject& SceneObject::Assemble(std::unique_ptr<Transform> transform, Transform* parent) {
  SceneObject& object = CurrentObjects().Adopt(std::unique_ptr<SceneObject>(new SceneObject()));
  object.m_Scene = &Engine::current().scenes().dormant();
  object.m_Transform = transform.get();
  // The list is still empty, which puts the transform at the front, where ReplaceTransform expects
  // it.
  object.Attach(std::move(transform));
  object.m_Transform->m_Parent = parent;
  object.m_Transform->siblings().push_back(object.m_Transform);
  return object;
}

std::unique_ptr<Component> SceneObject::NewComponent(const TypeInfo& type) {
  if (!type.IsA(TypeOf<Component>()) || !type.createObject)
    throw Error("{} is no component that can be added", type.name);
  // The cast down is valid because of the IsA check above.
  return std::unique_ptr<Component>(static_cast<Component*>(type.createObject().release()));
}

Component& SceneObject::AddAndWake(std::unique_ptr<Component> component, const TypeInfo& type) {
  // This can wake other components, whose code may destroy the object; hence the test of m_Dying
  // comes after it, not before.
  AddRequired(type);
  if (m_Dying) throw Error("\"{}\" is destroyed and can take no component", m_Name);
  auto* const transform = dynamic_cast<Transform*>(component.get());
  // Asking for a plain Transform where a derived one sits returns the existing one, and the new
  // component is freed unattached. A kind derived from the present one replaces it; an unrelated
  // kind throws.
  if (transform && m_Transform->type().IsA(type)) return *m_Transform;
  if (transform && !type.IsA(m_Transform->type()))
    throw Error("\"{}\" has a {} already", m_Name, m_Transform->type().name);
  Component& added = Attach(std::move(component));
  // Done before Wake, so the component's own code already finds itself as the object's transform.
  if (transform) ReplaceTransform(*transform);
  added.Wake();
  added.Reconcile();
  return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->m_Object = this;
  return *m_Components.emplace_back(&CurrentObjects().Adopt(std::move(component)));
}

void SceneObject::AddRequired(const TypeInfo& type) {
  // Goes up the base types first, so a component also gets what its bases require.
  if (type.base) AddRequired(*type.base);
  for (const TypeInfo* required : type.requiredComponents) {
    // A derived component already present meets the requirement. Otherwise AddComponent comes back
    // here for that type's own requirements.
    if (!GetComponent(*required)) AddComponent(*required);
  }
}

void SceneObject::ReplaceTransform(Transform& successor) {
  Transform& former = *std::exchange(m_Transform, &successor);
  // Attach has just put the successor last, and it must still be there: [old, X, new] becomes
  // [new, X, new], and dropping the last leaves [new, X].
  m_Components.front() = &successor;
  m_Components.pop_back();
  CurrentObjects().Replace(former, successor);
  successor.Succeed(former);
  former.Reconcile();
}

void SceneObject::Dismantle() {
  if (m_Dying) return;
  std::vector<Object*> tree;
  std::vector<Component*> components;
  MarkDying(tree, components);
  // The calls run on lists gathered beforehand, and Reconcile has gone through all of them before
  // the first End.
  for (Component* component : components) component->Reconcile();
  for (Component* component : components) component->End();

  m_Transform->Unlink();
  for (Object* object : tree) CurrentObjects().Bury(*object);
  // The parent hears of it last, after the unlinking and the burials.
  if (Transform* parent = m_Transform->parent()) parent->NotifyChildrenChanged();
}

void SceneObject::MarkDying(std::vector<Object*>& tree, std::vector<Component*>& components) {
  // What is dying already is in the hands of a destruction further up the stack.
  if (std::exchange(m_Dying, true)) return;
  m_ActiveInHierarchy = false;
  tree.push_back(this);
  for (Component* component : m_Components) {
    // A component that is being destroyed on its own is left out, so it is not ended or buried a
    // second time from here.
    if (std::exchange(component->m_Dying, true)) continue;
    component->StopAllCoroutines();
    tree.push_back(component);
    components.push_back(component);
  }
  for (Transform* child : m_Transform->children()) child->object().MarkDying(tree, components);
}

void SceneObject::RefreshActivation() {
  const Transform* parent = m_Transform->parent();
  std::vector<Component*> changed;
  // A root takes its scene's loaded flag in place of a parent's state, which keeps whatever is in
  // the dormant scene inactive.
  SpreadActivation(parent ? parent->object().activeInHierarchy() : m_Scene->isLoaded(), changed);
  Notify(changed);
}

void SceneObject::Notify(const std::vector<Component*>& changed) {
  // Two loops, so that Wake has been called on each changed component before the first Reconcile,
  // which may look at its neighbours.
  for (Component* component : changed) component->Wake();
  for (Component* component : changed) component->Reconcile();
}

void SceneObject::SpreadActivation(bool parentActive, std::vector<Component*>& changed) {
  const bool active = parentActive && m_ActiveSelf && !m_Dying;
  // An object's state depends on its parent's and its own flag alone, so an unchanged one ends the
  // descent. Switching on a parent stops at a child whose m_ActiveSelf is false: it was inactive
  // and remains so, with everything below it.
  if (std::exchange(m_ActiveInHierarchy, active) == active) return;
  for (Component* component : m_Components) {
    if (!active) component->StopAllCoroutines();
    changed.push_back(component);
  }
  for (Transform* child : m_Transform->children()) child->object().SpreadActivation(active, changed);
}

}  // namespace orbis

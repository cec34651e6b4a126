/*
 * Assembles trees whose parentless objects are held in `m_Roots` until `Release` moves them into a
 * scene or `KeepAsTemplate` hands them to the object collection. Both empty `m_Roots`, so the
 * destructor destroys only what was never handed on.
 */
#include "engine/scene/tree_builder.h"

#include "engine/base/error.h"
#include "engine/reflect/cloner.h"
#include "engine/scene/engine.h"

namespace orbis {

TreeBuilder::~TreeBuilder() {
  for (SceneObject* root : m_Roots) DestroyImmediate(root);
}

SceneObject& TreeBuilder::AddObject(Transform* parent) { return Assemble(std::make_unique<Transform>(), parent); }

SceneObject& TreeBuilder::AddCopy(const SceneObject& original, Transform* parent) {
  Cloner cloner;
  SceneObject& copy = Mirror(original, parent, cloner);
  // Runs once, after `Mirror` has paired every object and component of the tree with its copy.
  cloner.Finish();
  return copy;
}

void TreeBuilder::Release(Scene& scene, Transform* parent) {
  if (parent) {
    // All roots are checked before the first one moves, so an error leaves `m_Roots` complete for
    // the destructor.
    for (SceneObject* root : m_Roots) root->transform().CheckNewParent(*parent);
  }
  const std::vector<SceneObject*> roots = std::move(m_Roots);
  std::vector<Component*> activated;
  for (SceneObject* root : roots) {
    root->transform().Relink(parent, parent ? parent->object().scene() : scene);
    root->SpreadActivation(parent ? parent->object().activeInHierarchy() : scene.isLoaded(), activated);
  }
  // Waits until all roots are linked and activated, so a callback finds every tree in place.
  SceneObject::Notify(activated);
  if (parent) parent->NotifyChildrenChanged();
}

Ref<SceneObject> TreeBuilder::KeepAsTemplate() {
  // Needs a root to have been added; `front` of an empty list is undefined.
  SceneObject& root = *std::exchange(m_Roots, {}).front();
  std::vector<Object*> parts;
  root.VisitTree(true, [&](SceneObject& object) {
    if (&object != &root) parts.push_back(&object);
    parts.insert(parts.end(), object.components().begin(), object.components().end());
    return true;
  });
  CurrentObjects().CollectWhenUnused(root, parts);
  return root;
}

SceneObject& TreeBuilder::Assemble(std::unique_ptr<Transform> transform, Transform* parent) {
  SceneObject& object = SceneObject::Assemble(std::move(transform), parent);
  if (!parent) m_Roots.push_back(&object);
  return object;
}

SceneObject& TreeBuilder::Mirror(const SceneObject& original, Transform* parent, Cloner& cloner) {
  auto transform = SceneObject::NewComponent(original.transform().type());
  SceneObject& copy = Assemble(std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())), parent);
  copy.m_Components.reserve(original.components().size());
  cloner.Add(original, copy);
  for (const Component* component : original.components()) {
    // The copy got its transform, of the original's type, when it was assembled, so that one is
    // paired and not attached again.
    const bool isTransform = component == &original.transform();
    cloner.Add(*component, isTransform ? copy.transform() : copy.Attach(SceneObject::NewComponent(component->type())));
  }
  for (const Transform* child : original.transform().children()) Mirror(child->object(), &copy.transform(), cloner);
  return copy;
}

}  // namespace orbis

#include "engine/scene/instantiate.h"

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/cloner.h"
#include "engine/scene/engine.h"
#include "engine/scene/tree_builder.h"

namespace orbis {
namespace {

/// A template may hold a component that instantiates the template when it wakes.
struct Nesting {
  static constexpr int kDeepest = 32;
  int depth = 0;
};

template <class Prepare>
SceneObject& CopyTree(const SceneObject& original, Transform* parent, const Prepare& prepare) {
  if (!original.alive()) throw Error("\"{}\" is destroyed and cannot be instantiated", original.name());
  int& depth = Service<Nesting>().depth;
  if (depth >= Nesting::kDeepest) throw Error("\"{}\" instantiates itself without end", original.name());
  const ScopedValue nested(depth, depth + 1);
  TreeBuilder builder;
  SceneObject& copy = builder.AddCopy(original, nullptr);
  prepare(copy);
  builder.Release(Engine::current().scenes().active(), parent);
  return copy;
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  return CopyTree(original, parent, [](SceneObject&) {});
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return CopyTree(original, parent, [&](SceneObject& unwoken) {
    unwoken.transform().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    unwoken.transform().SetLocalRotation(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
  });
}

Component& InstantiateComponent(const Component& original, Transform* parent) {
  const std::vector<Component*>& components = original.object().components();
  const size_t index = std::find(components.begin(), components.end(), &original) - components.begin();
  if (index == components.size()) throw Error("a destroyed {} cannot be instantiated", original.type().name);
  Component* copy = nullptr;
  CopyTree(original.object(), parent, [&](SceneObject& unwoken) { copy = unwoken.components()[index]; });
  return *copy;
}

Ref<Asset> InstantiateAsset(const Asset& original) {
  Ref<Asset> copy = CreateAsset(original.type());
  copy->CopyUnstored(original);
  Cloner cloner;
  cloner.Add(original, *copy);
  cloner.Finish();
  return copy;
}

Ref<Object> InstantiateObject(const Object& original, Transform* parent) {
  if (const auto* object = dynamic_cast<const SceneObject*>(&original)) return Instantiate(*object, parent);
  if (const auto* component = dynamic_cast<const Component*>(&original))
    return InstantiateComponent(*component, parent);
  return InstantiateAsset(static_cast<const Asset&>(original));
}

}  // namespace orbis

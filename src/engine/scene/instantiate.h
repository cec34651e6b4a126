#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

// Deep copies of templates, of objects in a scene and of assets. A copy has the original's name and stored fields, with
// references inside the copied tree pointing into the copy.
namespace orbis {

/// The copy keeps its local pose, below `parent` or else in the active scene, and has woken when this returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// The copy wakes at the given place in the world.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

/// Copies the component's whole object.
Component& InstantiateComponent(const Component& original, Transform* parent = nullptr);
Ref<Asset> InstantiateAsset(const Asset& original);
/// Whichever of the above suits the object.
Ref<Object> InstantiateObject(const Object& original, Transform* parent = nullptr);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}

template <std::derived_from<Asset> T>
Ref<T> Instantiate(const T& original) {
  return InstantiateAsset(original).template As<T>();
}

}  // namespace orbis

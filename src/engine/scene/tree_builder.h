#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace orbis {

class Cloner;

/// Builds object trees out of sight, so that nothing wakes before all of it is there. If the builder ends before the
/// trees have been handed on, as it does on an error, they are destroyed.
class TreeBuilder {
 public:
  TreeBuilder() = default;
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  ~TreeBuilder();

  SceneObject& AddObject(Transform* parent);
  SceneObject& AddCopy(const SceneObject& original, Transform* parent);

  /// Moves the trees below `parent`, or else to the top of `scene`, and wakes them.
  void Release(Scene& scene, Transform* parent = nullptr);
  /// Keeps the one tree as a template, for as long as something refers to it.
  Ref<SceneObject> KeepAsTemplate();

 private:
  SceneObject& Assemble(std::unique_ptr<Transform> transform, Transform* parent);
  SceneObject& Mirror(const SceneObject& original, Transform* parent, Cloner& cloner);

  std::vector<SceneObject*> m_Roots;
};

}  // namespace orbis

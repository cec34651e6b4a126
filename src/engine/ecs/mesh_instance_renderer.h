#pragma once

#include "engine/ecs/component_system.h"
#include "engine/ecs/entity.h"
#include "engine/render/camera.h"
#include "engine/render/draw_item.h"

namespace orbis {

/// Derived by `MeshRenderBoundsUpdateSystem`.
struct WorldRenderBounds {
  Bounds value;
};

/// How an entity with a `LocalToWorld` looks. Entities that share one are drawn as instances.
struct MeshInstanceRenderer {
  static constexpr bool kShared = true;
  using Companion = WorldRenderBounds;

  static void Describe(TypeBuilder<MeshInstanceRenderer>& type);

  Ref<Mesh> mesh;
  Ref<Material> material;
  int subMesh = 0;
  ShadowCastingMode castShadows = ShadowCastingMode::Off;
  bool receiveShadows = false;

  bool operator==(const MeshInstanceRenderer&) const = default;
};

/// Limits an entity to a band of distances from the camera. The levels of one model are entities in one place whose
/// bands adjoin.
struct MeshLOD {
  float minDistance = 0;
  /// Not included.
  float maxDistance = kInfinity;
  /// Derived by `LODGroupSystem`.
  bool shown = true;
};

/// A system that works for one camera: it does nothing unless `Update` is called while `ActiveCamera` is set.
class CameraSystem : public ComponentSystem {
 public:
  Ref<Camera> ActiveCamera;
};

/// Chooses the levels of detail.
class LODGroupSystem : public CameraSystem {
 private:
  void OnUpdate() override;
};

/// Keeps `WorldRenderBounds` in step with the entities that changed. A mesh that is edited later is not followed.
class MeshRenderBoundsUpdateSystem : public ComponentSystem {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  ComponentSystem* m_Transforms = nullptr;
  uint64_t m_SeenVersion = 0;
};

/// Submits the entities to the camera; update it from `Graphics::onBeginCamera`.
class MeshInstanceRendererSystem : public CameraSystem {
 private:
  void OnCreate() override;
  void OnUpdate() override;
  void GatherInstances();

  ComponentSystem* m_Bounds = nullptr;
  /// By the index of the shared renderer; kept between frames for their room.
  std::vector<std::vector<Matrix4>> m_Batches;
};

}  // namespace orbis

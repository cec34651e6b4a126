#pragma once

#include "engine/ecs/mesh_instance_renderer.h"

namespace orbis {

/// Has its world drawn for the main camera, and for no other.
class RenderingBootstrap : public ComponentSystem {
 public:
  void Init();
  void UnInit();
  void OnBeforeCull(Camera& camera);

 private:
  void OnCreate() override;
  void OnDestroy() override { UnInit(); }

  CameraSystem* m_Levels = nullptr;
  CameraSystem* m_Renderer = nullptr;
  ListenerId m_Listener = 0;
};

}  // namespace orbis

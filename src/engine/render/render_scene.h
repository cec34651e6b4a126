#pragma once

#include <span>
#include <vector>

#include "engine/reflect/ref.h"

namespace orbis {

class Camera;
class CullResults;
class Light;
class Renderer;

/// The cameras, lights and renderers that are enabled.
class RenderScene {
 public:
  static RenderScene& Get();

  void Add(Camera& camera) { m_Cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(m_Cameras, &camera); }
  void Add(Light& light) { m_Lights.push_back(&light); }
  void Remove(Light& light) { std::erase(m_Lights, &light); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  /// Both in the order of their enabling.
  std::span<Camera* const> cameras() const { return m_Cameras; }
  std::span<Light* const> lights() const { return m_Lights; }
  void CamerasByDepth(std::vector<Ref<Camera>>& sorted) const;

  /// Adds the renderers to what the camera may draw, and notes which it sees.
  void Cull(const Camera& camera, CullResults& results);
  /// Tells the renderers that have come into sight or gone out of it since the last call.
  void ReportVisibility();

 private:
  static void SetVisible(Renderer& renderer, bool visible);

  std::vector<Camera*> m_Cameras;
  std::vector<Light*> m_Lights;
  std::vector<Renderer*> m_Renderers;
  std::vector<Ref<Renderer>> m_Changed;
};

}  // namespace orbis

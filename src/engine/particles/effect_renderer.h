#pragma once

#include "engine/render/renderer.h"

namespace orbis {

/// A renderer whose mesh is built anew for each camera, in world space. It casts no shadows, and has the soft additive
/// material unless it is given another.
class EffectRenderer : public Renderer {
 public:
  Ref<Mesh> MeshFor(const Camera& camera) final;
  Matrix4 meshToWorld() const final { return Matrix4(1); }

 protected:
  /// Where a camera is, and its axes.
  struct View {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    bool orthographic = false;

    /// The direction at right angles to `along` that looks longest from here.
    Vector3 Across(Vector3 point, Vector3 along) const;
  };

  EffectRenderer() { shadowCastingMode = ShadowCastingMode::Off; }

  void Awake() override;
  virtual void Build(const View& view, MeshData& mesh) const = 0;

 private:
  Ref<Mesh> m_Mesh;
};

}  // namespace orbis

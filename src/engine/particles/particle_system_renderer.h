#pragma once

#include "engine/particles/effect_renderer.h"

namespace orbis {

class ParticleSystem;
struct Particle;

enum class ParticleRenderMode {
  /// Faces the camera.
  Billboard,
  /// Reaches from the particle along its direction of flight.
  Stretch,
  /// Lies flat, as on the ground.
  Horizontal,
};

/// Draws the particles of the system beside it, each as a quad.
class ParticleSystemRenderer : public EffectRenderer {
 public:
  static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  /// A stretched particle is `lengthScale` times its size long, plus `velocityScale` times its speed. A negative length
  /// trails behind it.
  float lengthScale = 2;
  float velocityScale = 0;

  Bounds bounds() override;

 private:
  /// A particle in world space.
  struct Placed {
    Vector3 position;
    /// From the particle to its far end; zero unless it is stretched.
    Vector3 stretch;
    float size = 0;
  };

  void Build(const View& view, MeshData& mesh) const override;
  Placed Place(const ParticleSystem& system, const Particle& particle) const;

  Ref<ParticleSystem> m_System;
};

}  // namespace orbis

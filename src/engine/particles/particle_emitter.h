#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"

namespace orbis {

class Random;

/// Where particles are born and which way they set off.
enum class EmitterShape {
  /// From a disc, along z, spread by the cone's angle.
  Cone,
  /// From within a ball, outwards.
  Sphere,
  /// From the rim of a circle in the x-z plane, outwards.
  Ring,
  /// From within a box, along z.
  Box,
};

/// Whether particles go along when their system moves.
enum class SimulationSpace { Local, World };

/// Particles that are born together, at a time within each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

/// What a particle system emits. Each pair is a range from which every particle draws its own value.
struct ParticleSettings {
  /// Seconds of one cycle of emission.
  float duration = 1;
  bool loop = true;
  float startDelay = 0;
  /// Particles a second.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;
  float angle = 25;
  Vector3 boxSize{1};
  SimulationSpace space = SimulationSpace::Local;

  Vector2 lifetime{1};
  Vector2 speed{1};
  Vector2 size{1};
  Vector2 rotation{0};
  /// Degrees a second.
  Vector2 spin{0};
  Color color = kWhite;

  /// In the world's axes, whatever the simulation space.
  Vector3 acceleration{0};
  /// How quickly speed is lost: after 1 / drag seconds about a third is left.
  float drag = 0;
  /// Multiply the colour and the size, at even steps from birth to death.
  std::vector<Color> colorOverLifetime;
  std::vector<float> sizeOverLifetime;
};

struct Particle {
  Vector3 position;
  Vector3 velocity;
  /// Where it last headed, also once it has come to rest.
  Vector3 direction = kForward;
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float rotation = 0;
  float spin = 0;
};

/// The births, flights and deaths of one system's particles.
class ParticleEmitter {
 public:
  /// What a step needs from outside.
  struct Context {
    const ParticleSettings& settings;
    const Matrix4& localToWorld;
    Random& random;
  };

  const std::vector<Particle>& particles() const { return m_Particles; }
  bool emitting() const { return m_Emitting; }

  /// Begins at the first cycle; particles that are alive fly on.
  void StartEmitting();
  void StopEmitting() { m_Emitting = false; }
  void Clear() { m_Particles.clear(); }
  void Emit(const Context& context, int count);
  void Advance(const Context& context, float seconds);

 private:
  void Step(const Context& context, float seconds);
  void EmitDue(const Context& context, float seconds);
  void Spawn(const Context& context, Vector3 origin);

  std::vector<Particle> m_Particles;
  double m_Time = 0;
  /// The fraction of a particle that the rate still owes.
  float m_Owed = 0;
  bool m_Emitting = false;
  bool m_HasLastOrigin = false;
  Vector3 m_LastOrigin;
};

}  // namespace orbis

/*
 * Simulates one system's particles. Advance cuts the elapsed time into short steps; each Step
 * moves and ages the living, removes those whose lifetime is over and, while emitting, has EmitDue
 * work out which bursts and how much of the rate fall due. Births go through Spawn, within the
 * room that the particle limit leaves. They follow the movement, so a new particle starts its
 * flight in the next step.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/base/random.h"

namespace orbis {
namespace {

constexpr float kLongestStep = 1.0f / 30;
// Together with the longest step this covers 20 seconds; beyond that the steps grow longer instead
// of more numerous.
constexpr int kMostSteps = 600;
constexpr int kMostParticles = 16000;
// Keeps the division by the cycle's length away from zero.
constexpr double kShortestCycle = 0.01;

struct Launch {
  Vector3 position;
  Vector3 direction;
};

float Draw(Random& random, Vector2 range) { return Lerp(range.x, range.y, random.Value()); }

Launch DrawLaunch(const ParticleSettings& settings, Random& random) {
  switch (settings.shape) {
    case EmitterShape::Sphere: {
      const Vector3 direction = random.OnUnitSphere();
      // The cube root fills the ball evenly; without it particles would crowd at the centre.
      return {direction * settings.radius * std::cbrt(random.Value()), direction};
    }
    case EmitterShape::Ring: {
      const Vector3 direction = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward;
      return {direction * settings.radius, direction};
    }
    case EmitterShape::Box: {
      const Vector3 corner{random.Value(), random.Value(), random.Value()};
      return {(corner - 0.5f) * settings.boxSize, kForward};
    }
    case EmitterShape::Cone:
      break;
  }
  const Vector3 onDisc(random.InsideUnitCircle(), 0);
  // The tilt grows from the centre to the rim: at an angle of 25, a particle born halfway out
  // leaves at 12.5 degrees. It is taken before the radius applies, so a radius of 0 still gives a
  // spread.
  const float tilt = glm::radians(settings.angle) * glm::length(onDisc);
  return {onDisc * settings.radius, Normalized(onDisc) * std::sin(tilt) + kForward * std::cos(tilt)};
}

// Negative when the limit has been lowered below the number alive; the callers' loops then do
// nothing.
int Room(const ParticleSettings& settings, const std::vector<Particle>& particles) {
  return std::clamp(settings.maxParticles, 0, kMostParticles) - static_cast<int>(particles.size());
}

/// How often a burst falls into from..to, `to` excluded.
double CountBursts(const ParticleBurst& burst, const ParticleSettings& settings, double from, double to) {
  if (!settings.loop) return from <= burst.time && burst.time < to ? 1 : 0;
  const double cycle = std::max<double>(kShortestCycle, settings.duration);
  // Counts the bursts before a time: with one at 0.5 in a cycle of 1, there are two before 2.5, at
  // 0.5 and 1.5. Leaving out the end lets adjoining steps count each burst once.
  const auto before = [&](double time) { return std::max(0.0, std::ceil((time - burst.time) / cycle)); };
  return before(to) - before(from);
}

}  // namespace

void ParticleEmitter::StartEmitting() {
  m_Emitting = true;
  // Otherwise the first births would be strung out from where the system last emitted.
  m_HasLastOrigin = false;
  m_Time = 0;
  m_Owed = 0;
}

void ParticleEmitter::Emit(const Context& context, int count) {
  for (int left = std::min(count, Room(context.settings, m_Particles)); left > 0; --left) {
    Spawn(context, Vector3(context.localToWorld[3]));
  }
}

void ParticleEmitter::Advance(const Context& context, float seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  // 0.05 seconds become two steps of 0.025.
  const int steps = std::clamp(CeilToInt(seconds / kLongestStep), 1, kMostSteps);
  for (int step = 0; step < steps; ++step) Step(context, seconds / static_cast<float>(steps));
}

void ParticleEmitter::Step(const Context& context, float seconds) {
  const ParticleSettings& settings = context.settings;
  Vector3 acceleration = settings.acceleration;
  if (settings.space == SimulationSpace::Local) {
    const glm::mat3 axes(Normalized(Vector3(context.localToWorld[0])), Normalized(Vector3(context.localToWorld[1])),
                         Normalized(Vector3(context.localToWorld[2])));
    // A vector times a matrix is its dot product with each column, which expresses the world's
    // acceleration in the system's axes. Their scale has been normalised away.
    acceleration = acceleration * axes;
  }
  // An exponential takes the same share of speed however the time is divided, and never reverses
  // the flight.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : m_Particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + acceleration * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    // Near rest the old direction stays, as a velocity close to zero has none to give.
    if (SqrLength(particle.velocity) > 1e-8f) particle.direction = glm::normalize(particle.velocity);
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
  if (m_Emitting) EmitDue(context, seconds);
}

void ParticleEmitter::EmitDue(const Context& context, float seconds) {
  const ParticleSettings& settings = context.settings;
  // Negative during the start delay, when neither bursts nor the rate yield anything.
  const double from = m_Time - settings.startDelay;
  m_Time += seconds;
  const double to = m_Time - settings.startDelay;

  for (const ParticleBurst& burst : settings.bursts) {
    Emit(context, TruncateToInt(CountBursts(burst, settings, from, to) * burst.count));
  }

  const double emittingUntil = settings.loop ? to : std::min<double>(to, settings.duration);
  // Only the part of the step inside the emission counts: from -0.1 to 0.2 pays for 0.2 seconds.
  m_Owed += settings.rate * static_cast<float>(std::max(0.0, emittingUntil - std::max(from, 0.0)));
  const int count = std::min(FloorToInt(m_Owed), Room(settings, m_Particles));
  // At rate 50, a step of 0.03 owes 1.5: one is born and 0.5 carried over. Whole particles that
  // found no room are dropped, so no backlog bursts out later.
  m_Owed = Repeat(m_Owed, 1);
  // Births are spread over the way since the last step, so that a fast emitter leaves a line and not clumps.
  const Vector3 origin(context.localToWorld[3]);
  const Vector3 lastOrigin = m_HasLastOrigin ? m_LastOrigin : origin;
  // Starts at 1 because the last origin belonged to the step before; the final birth lands on the
  // current origin.
  for (int i = 1; i <= count; ++i) Spawn(context, Lerp(lastOrigin, origin, static_cast<float>(i) / count));
  m_LastOrigin = origin;
  m_HasLastOrigin = true;

  // Strictly greater, so that a burst timed exactly at the duration still falls into a step.
  if (!settings.loop && to > settings.duration) m_Emitting = false;
}

void ParticleEmitter::Spawn(const Context& context, Vector3 origin) {
  const ParticleSettings& settings = context.settings;
  Launch launch = DrawLaunch(settings, context.random);
  float scale = 1;
  // Local particles stay in the system's coordinates and ignore `origin`. World particles take its
  // position, rotation and scale at birth and are then independent of it.
  if (settings.space == SimulationSpace::World) {
    // The x axis alone supplies the scale for size and speed.
    scale = glm::length(Vector3(context.localToWorld[0]));
    launch.position = origin + MultiplyVector(context.localToWorld, launch.position);
    launch.direction = Normalized(MultiplyVector(context.localToWorld, launch.direction));
  }
  Particle& particle = m_Particles.emplace_back();
  particle.position = launch.position;
  particle.direction = launch.direction;
  particle.velocity = launch.direction * scale * Draw(context.random, settings.speed);
  particle.lifetime = Draw(context.random, settings.lifetime);
  particle.size = scale * Draw(context.random, settings.size);
  particle.rotation = Draw(context.random, settings.rotation);
  particle.spin = Draw(context.random, settings.spin);
}

}  // namespace orbis

/*
 * Steers a `ParticleEmitter` through two flags, `m_Begun` and `m_Paused`. The public calls only
 * start, stop, pause or step it; the steady movement comes from a listener on the Effects phase,
 * which advances the particles once a frame while the system plays. Begin and End keep `m_Begun`
 * together with the emitter's own start and stop. Whatever steps or emits hands the emitter a
 * `context()` made at that moment.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

/// Apart from the engine's, so that adding an effect to a scene does not change what the game's own dice show.
struct ParticleRandom {
  // With a game seed of 7 this stream starts from 8.
  Random random{Engine::current().settings().seed + 1};
};

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Requires<ParticleSystemRenderer>()
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("prewarm", &ParticleSystem::prewarm)
      .Field("duration", &ParticleSettings::duration)
      .Field("loop", &ParticleSettings::loop)
      .Field("startDelay", &ParticleSettings::startDelay)
      .Field("rate", &ParticleSettings::rate)
      .Stored("bursts", &ParticleSettings::bursts)
      .Field("maxParticles", &ParticleSettings::maxParticles)
      .Field("shape", &ParticleSettings::shape)
      .Field("radius", &ParticleSettings::radius)
      .Field("angle", &ParticleSettings::angle)
      .Field("boxSize", &ParticleSettings::boxSize)
      .Field("space", &ParticleSettings::space)
      .Field("lifetime", &ParticleSettings::lifetime)
      .Field("speed", &ParticleSettings::speed)
      .Field("size", &ParticleSettings::size)
      .Field("rotation", &ParticleSettings::rotation)
      .Field("spin", &ParticleSettings::spin)
      .Field("color", &ParticleSettings::color)
      .Field("acceleration", &ParticleSettings::acceleration)
      .Field("drag", &ParticleSettings::drag)
      .Field("colorOverLifetime", &ParticleSettings::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSettings::sizeOverLifetime)
      .Property("particleCount", &ParticleSystem::particleCount)
      .Property("isEmitting", &ParticleSystem::isEmitting)
      .Property("isPaused", &ParticleSystem::isPaused)
      .Property("isPlaying", &ParticleSystem::isPlaying)
      .Method("Emit", &ParticleSystem::Emit);
  type.Method("Play", &ParticleSystem::Play).Defaults(true);
  type.Method("Pause", &ParticleSystem::Pause).Defaults(true);
  type.Method("Stop", &ParticleSystem::Stop).Defaults(true);
  type.Method("Clear", &ParticleSystem::Clear).Defaults(true);
  type.Method("Simulate", &ParticleSystem::Simulate).Defaults(true, true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    // `exchange` lifts the pause whatever happens next. A system that was paused in mid-run just
    // goes on, but one that was paused after Stop has `m_Begun` false and so begins anew.
    const bool resumes = std::exchange(system->m_Paused, false) && system->m_Begun;
    // Once emission has run out, Play begins again even while old particles live, and they are
    // kept.
    if (!resumes && !system->isEmitting()) system->Begin();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->m_Paused = true;
}

void ParticleSystem::Stop(bool withChildren) {
  // End also lifts a pause, so the particles left in a paused system start to move again until
  // they die.
  for (ParticleSystem* system : Family(withChildren)) system->End();
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->m_Emitter.Clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  for (ParticleSystem* system : Family(withChildren)) {
    // This has to come before Begin, which would otherwise have its prewarmed particles wiped.
    if (restart) system->m_Emitter.Clear();
    if (restart || !system->m_Begun) system->Begin();
    // The prewarm inside Begin comes on top: with `prewarm` 2, a restart with `seconds` 3 steps
    // the emitter by 2 and then by 3.
    system->m_Emitter.Advance(system->context(), seconds);
    // If Play follows within this frame, the listener sees the frame number and does not step a
    // second time.
    system->m_SimulatedFrame = Time().frameCount();
    system->m_Paused = true;
  }
}

// Works on a system that was never played: the living particles alone make `isPlaying` true, so
// the listener moves them unless it is paused.
void ParticleSystem::Emit(int count) { m_Emitter.Emit(context(), count); }

void ParticleSystem::OnEnable() {
  m_Listener = Engine::current().On(FramePhase::Effects).Subscribe(*this, [this] {
    if (isPlaying() && m_SimulatedFrame != Time().frameCount()) m_Emitter.Advance(context(), Time().deltaTime());
  });
  // Children are left out, since each has its own `playOnAwake`.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Engine::current().On(FramePhase::Effects).Unsubscribe(m_Listener);
  // Besides stopping, this drops a pause, so that the next enabling begins afresh and does not
  // resume.
  End();
  m_Emitter.Clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  return withChildren ? object().GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

ParticleEmitter::Context ParticleSystem::context() const {
  // Made for each step, so that the emitter gets the matrix of where the transform is now.
  return {*this, transform().localToWorldMatrix(), Service<ParticleRandom>().random};
}

void ParticleSystem::Begin() {
  m_Begun = true;
  m_Emitter.StartEmitting();
  m_Emitter.Advance(context(), prewarm);
}

void ParticleSystem::End() {
  m_Begun = false;
  m_Paused = false;
  m_Emitter.StopEmitting();
}

}  // namespace orbis

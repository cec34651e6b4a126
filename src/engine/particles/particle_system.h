#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace orbis {

/// Emits and moves particles, every frame after the late updates; the renderer beside it draws them. Disabling it
/// removes them. `withChildren` takes in the systems of its active descendants.
class ParticleSystem : public Component, public ParticleSettings {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Plays whenever it is enabled.
  bool playOnAwake = true;
  /// Seconds that it has already run when it begins to play.
  float prewarm = 0;

  const std::vector<Particle>& particles() const { return m_Emitter.particles(); }
  int particleCount() const { return static_cast<int>(particles().size()); }
  bool isEmitting() const { return m_Emitter.emitting(); }
  bool isPaused() const { return m_Paused; }
  /// Until its last particle has died.
  bool isPlaying() const { return !m_Paused && (isEmitting() || !particles().empty()); }

  /// Goes on after a pause, or else begins to emit unless it does already.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// Emits no more; the particles live on.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  /// Runs so many seconds now, in place of this frame's own step, and pauses.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  void Emit(int count);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<ParticleSystem*> Family(bool withChildren);
  ParticleEmitter::Context context() const;
  void Begin();
  void End();

  ParticleEmitter m_Emitter;
  int64_t m_SimulatedFrame = -1;
  ListenerId m_Listener = 0;
  /// It has been played since it was last stopped, though its emission may have run out.
  bool m_Begun = false;
  bool m_Paused = false;
};

}  // namespace orbis

/*
 * Steps the particle systems found at waking by the real time since the last frame, so ones added
 * later are not driven.
 */
#include "map/scene/unpause_particle_system.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void UnpauseParticleSystem::Awake() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) m_ParticleSystems.push_back(system);
  m_TimeAtLastFrame = Time().realtimeSinceStartup();
}

void UnpauseParticleSystem::Update() {
  const double now = Time().realtimeSinceStartup();
  const auto seconds = static_cast<float>(now - std::exchange(m_TimeAtLastFrame, now));
  for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
    // The system may have been destroyed since it was listed.
    if (!system) continue;
    system->Simulate(seconds, false, false);
    system->Play(false);
  }
}

}  // namespace orbis

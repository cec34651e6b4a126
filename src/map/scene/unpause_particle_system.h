#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orbis {

class ParticleSystem;

/// Runs the particle systems that are at or below it when it wakes in real time, whatever the time scale.
class UnpauseParticleSystem : public Component {
 private:
  void Awake() override;
  void Update() override;

  std::vector<Ref<ParticleSystem>> m_ParticleSystems;
  double m_TimeAtLastFrame = 0;
};

}  // namespace orbis

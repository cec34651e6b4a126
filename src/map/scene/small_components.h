#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace orbis {

class ParticleSystem;
class Sprite;

/// Runs the particle systems that are at or below it when it wakes in real time, whatever the time scale.
class UnpauseParticleSystem : public Component {
 private:
  void Awake() override;
  void Update() override;

  std::vector<Ref<ParticleSystem>> m_ParticleSystems;
  double m_TimeAtLastFrame = 0;
};

/// For trying a building out: plays one of the directors below its child "Timelines" at a time.
class TestBuilding : public Component {
 public:
  static void Describe(TypeBuilder<TestBuilding>& type);

  void Stop();
  void Idle() { Play("Idle"); }
  /// Plays a new copy each time, and leaves it there.
  void Construction();
  void Upgrade() { Play("Upgrade"); }
  void UpgradeComplete() { Play("UpgradeComplete"); }
  void Produce() { Play("Produce"); }
  void ProduceComplete() { Play("ProduceComplete"); }

 private:
  void Play(std::string_view name);
  Transform& timelines() const;
};

/// Holds frames for the image beside it, and insists on that image; it shows none of them.
class SpriteAnimation : public Component {
 public:
  std::vector<Ref<Sprite>> frames;

 private:
  void Start() override;
};

/// A placeholder that content may carry: it does nothing, and nothing reads it.
class CombineMeshes : public Component {
 public:
  bool isDestroyChildren = false;
};

}  // namespace orbis

/*
 * Holds the behaviour of three unrelated components. One steps its particle systems by real
 * elapsed time, one switches between the timelines of a building, and one checks at start that an
 * image is present. The building's actions stop what runs directly below "Timelines" before
 * playing, so a missing director leaves those timelines at rest.
 */
#include "map/scene/small_components.h"

#include "core/helpers/engine_extend.h"
#include "engine/canvas/image/image.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/instantiate.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

void UnpauseParticleSystem::Awake() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) m_ParticleSystems.push_back(system);
  // Without this, the first step would cover all the time since startup.
  m_TimeAtLastFrame = Time().realtimeSinceStartup();
}

void UnpauseParticleSystem::Update() {
  const double now = Time().realtimeSinceStartup();
  // The subtraction is done in double and only the small difference is narrowed: from 10.0 to
  // 10.25 gives 0.25, and 10.25 is kept for the next frame.
  const auto seconds = static_cast<float>(now - std::exchange(m_TimeAtLastFrame, now));
  for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
    if (!system) continue;
    system->Simulate(seconds, false, false);
    system->Play(false);
  }
}

void TestBuilding::Describe(TypeBuilder<TestBuilding>& type) {
  type.Method("Stop", &TestBuilding::Stop)
      .Method("Idle", &TestBuilding::Idle)
      .Method("Construction", &TestBuilding::Construction)
      .Method("Upgrade", &TestBuilding::Upgrade)
      .Method("UpgradeComplete", &TestBuilding::UpgradeComplete)
      .Method("Produce", &TestBuilding::Produce)
      .Method("ProduceComplete", &TestBuilding::ProduceComplete)
      .NotExported();
}

Transform& TestBuilding::timelines() const {
  Transform* found = transform().Find("Timelines");
  if (!found) throw Error("the building \"{}\" has no child Timelines", name());
  return *found;
}

void TestBuilding::Stop() {
  for (const Transform* child : std::vector(timelines().children())) {
    if (auto* director = child->object().GetComponent<PlayableDirector>()) director->Stop();
  }
}

void TestBuilding::Play(std::string_view name) {
  Stop();
  if (auto* director = EngineExtend::GetComponent<PlayableDirector>(timelines(), name)) director->Play();
}

void TestBuilding::Construction() {
  Stop();
  const auto* original = EngineExtend::GetComponent<PlayableDirector>(timelines(), "Construction");
  if (!original) return;
  // Placed below Timelines, so that a later Stop reaches the copies as well.
  PlayableDirector& copy = Instantiate(*original, &timelines());
  copy.transform().SetLocalScale(Vector3(1));
  copy.transform().SetLocalPosition({});
  copy.Play();
}

void SpriteAnimation::Start() {
  if (!object().GetComponent<Image>()) throw Error("SpriteAnimation {} can not find imageComponent", name());
}

}  // namespace orbis

/*
 * Eases the global time scale towards a clip's target and puts it back when the graph stops or the
 * playable is destroyed. Clips may overlap, so they share a `Slowdowns` service that counts the
 * running ones and keeps the scale from before the first. Each behaviour also keeps the scale it
 * found when it began, which is where its own easing starts.
 */
#include "battle/timeline/scene_clips/bullet_time_clip.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

/// A clip that begins during another's slowness remembers a slow scale, which must not be the one that stays.
struct Slowdowns {
  // Clips that have begun and not yet restored. Each adds one in `OnBehaviourPlay` and takes one
  // off in `Restore`, so the two must stay paired.
  int count = 0;
  float scaleBeforeAll = 1;
};

}  // namespace

void PlayableBulletTime::OnPlayableCreate(const Playable&) { Console::Info("OnPlayableCreate"); }
void PlayableBulletTime::OnGraphStart(const Playable&) { Console::Info("OnGraphStart"); }
void PlayableBulletTime::OnBehaviourDelay(const Playable&) { Console::Info("OnBehaviourDelay"); }

void PlayableBulletTime::OnBehaviourPlay(const Playable&) {
  Console::Info("OnBehaviourPlay");
  // A repeated play callback must neither count the clip twice nor take an already slowed scale
  // for its original.
  if (std::exchange(m_Began, true)) return;
  m_OriginalTimeScale = Time().timeScale();
  Slowdowns& slowdowns = Service<Slowdowns>();
  if (slowdowns.count++ == 0) slowdowns.scaleBeforeAll = m_OriginalTimeScale;
}

void PlayableBulletTime::ProcessFrame(const Playable& playable) {
  // From 1 to a target of 0.2, half way through the clip gives 0.6. At time 0 the scale is left
  // alone.
  if (playable.time > 0) Time().SetTimeScale(Lerp(m_OriginalTimeScale, m_BulletTimeTimeScale, playable.progress()));
}

void PlayableBulletTime::OnGraphStop(const Playable&) {
  Console::Info("OnGraphStop");
  Restore();
}

void PlayableBulletTime::OnPlayableDestroy(const Playable&) {
  Console::Info("OnPlayableDestroy");
  Restore();
}

// Both the graph's stop and the playable's destruction lead here; clearing `m_Began` makes the
// second call do nothing and lets a later play begin afresh.
void PlayableBulletTime::Restore() {
  if (!std::exchange(m_Began, false)) return;
  Slowdowns& slowdowns = Service<Slowdowns>();
  // Say A begins at scale 1 and B at 0.6. If A ends first it sets 1, and B's next frame eases on;
  // when B ends last, the shared 1 returns rather than B's 0.6.
  Time().SetTimeScale(--slowdowns.count == 0 ? slowdowns.scaleBeforeAll : m_OriginalTimeScale);
}

void PlayableBulletTimeAsset::Describe(TypeBuilder<PlayableBulletTimeAsset>& type) {
  type.Field("BulletTimeTimeScale", &PlayableBulletTimeAsset::BulletTimeTimeScale);
}

BehaviourPtr PlayableBulletTimeAsset::CreatePlayable(PlayableGraph&, SceneObject&) {
  const auto behaviour = std::make_shared<PlayableBulletTime>();
  behaviour->Initialize(BulletTimeTimeScale);
  return behaviour;
}

}  // namespace orbis

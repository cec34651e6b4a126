/*
 * Runs the effects that reach from the fire node to the hit node, either as a stretched beam or as
 * a flight that is straight, jumping or curved. An asset's CreatePlayable copies its settings into
 * a behaviour, whose Begin makes the effect and starts a tween as long as the clip. The hit node's
 * position is read once, in Begin, so a target that moves later is not followed. A flight ends in
 * Release, called by the tween on arrival and by OnPlayableDestroy.
 */
#include "battle/timeline/effect_clips/shot_clips.h"

#include "core/scene/tween_extras.h"
#include "engine/base/console.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {

void PlayableEffectBallistic::Begin(const Playable&) {
  // InitEffect comes first, so with a node missing or a normalDistance of 0 the effect still
  // appears, only unstretched. The check for 0 also guards the division below.
  if (!InitEffect() || !fireNode || !hitNode || normalDistance == 0) return;
  // With nodes 12 apart and a normalDistance of 4 the stretch is 3, so a lengthScale of 2 becomes
  // 6.
  const float stretch = glm::distance(fireNode->position(), hitNode->position()) / normalDistance;
  for (auto* renderer : effect->GetComponentsInChildren<ParticleSystemRenderer>()) renderer->lengthScale *= stretch;
}

void PlayableEffectBallisticAsset::Describe(TypeBuilder<PlayableEffectBallisticAsset>& type) {
  type.Field("scaleWithDistance", &PlayableEffectBallisticAsset::scaleWithDistance)
      .Field("normalDistance", &PlayableEffectBallisticAsset::normalDistance);
}

void PlayableEffectFlight::Fly(TweenHandle tween, Ease ease) {
  // The tween is killed before the behaviour goes.
  tweenMoveTo = tween->SetEase(ease)->OnComplete([this] { Release(); });
}

// A flight that arrives comes through here on completion and again when the playable is destroyed,
// so an override has to bear a second call.
void PlayableEffectFlight::Release() {
  KillTween(tweenMoveTo);
  ReleaseEffect();
}

void PlayableEffectMove::Begin(const Playable& playable) {
  if (!InitEffect()) return;
  // Without a hit node no tween starts, and the effect waits where it was placed until the
  // playable is destroyed.
  if (!hitNode) return Console::Info(playingInfo->ToString());
  hitPosition = hitNode->position();
  Fly(DOMove(effect->transform(), hitPosition, playable.duration), m_Ease);
}

void PlayableEffectMove::PrepareFrame(const Playable&) {
  // The tween is checked because hitPosition is set only when a flight starts.
  if (directionCorrect && effect && tweenMoveTo) effect->transform().LookAt(hitPosition);
}

void PlayableEffectMove::Release() {
  // Taking the effect out of the field first keeps the base's Release from removing it at once.
  // With the default of -1 this step is skipped and the effect goes on arrival.
  if (destroyDelayTime > 0) Destroy(std::exchange(effect, nullptr), destroyDelayTime);
  PlayableEffectFlight::Release();
}

void PlayableEffectMoveAsset::Describe(TypeBuilder<PlayableEffectMoveAsset>& type) {
  type.Field("directionCorrect", &StraightFlight::directionCorrect)
      .Field("destroyDelayTime", &StraightFlight::destroyDelayTime)
      .Field("m_Ease", &StraightFlight::m_Ease);
}

BehaviourPtr PlayableEffectMoveAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const ActionInfoPtr info = GetPlayingInfo(owner);
  return info ? MakeBehaviour<PlayableEffectMove>(info, *this) : EmptyClip();
}

void PlayableEffectJump::Begin(const Playable& playable) {
  if (!InitEffect() || !hitNode) return;
  // All the arcs share the clip's duration, so a higher jumpTimes makes each one quicker.
  Fly(DOJump(effect->transform(), hitNode->position(), jumpPower, jumpTimes, playable.duration), Ease::Linear);
}

void PlayableEffectJumpAsset::Describe(TypeBuilder<PlayableEffectJumpAsset>& type) {
  type.Field("jumpPower", &JumpingFlight::jumpPower)
      .Field("jumpTimes", &JumpingFlight::jumpTimes)
      .Field("directionCorrect", &JumpingFlight::directionCorrect);
}

BehaviourPtr PlayableEffectJumpAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const ActionInfoPtr info = GetPlayingInfo(owner);
  return info ? MakeBehaviour<PlayableEffectJump>(info, *this) : EmptyClip();
}

Bezier CurvedFlight::CurveBetween(Vector3 from, Vector3 to) const {
  const Vector3 way = to - from;
  // The cross product with kUp is level and at right angles to the way. Flying from (0, 0, 0) to
  // (0, 0, 10) with a bezierPower of 10 and kUp as (0, 1, 0), the bow is (-10, 0, 0).
  Vector3 bow = Normalized(glm::cross(Normalized(way), kUp)) * bezierPower;
  if (EnableRandomOffset) {
    Random& random = Engine::current().random();
    // These offsets run along the world's axes, not along the flight.
    bow.x += random.Range(RandomOffsetX.x, RandomOffsetX.y);
    bow.y += random.Range(RandomOffsetY.x, RandomOffsetY.y);
    bow.z += random.Range(RandomOffsetZ.x, RandomOffsetZ.y);
  }
  // Only the two middle points take the bow, so the flight starts and lands exactly whatever was
  // drawn. In the example above they are (-10, 0, 3.3) and (-10, 0, 6.6).
  return {from, from + way * 0.33f + bow, from + way * 0.66f + bow, to};
}

void PlayableEffectBezierMove::Begin(const Playable& playable) {
  if (!InitEffect() || !fireNode || !hitNode) return;
  const auto bezier = std::make_shared<Bezier>(CurveBetween(fireNode->position(), hitNode->position()));
  Fly(TweenExtras::DoBezierMove(effect->transform(), bezier, playable.duration), m_Ease);
}

void PlayableEffectBezierMoveAsset::Describe(TypeBuilder<PlayableEffectBezierMoveAsset>& type) {
  type.Field("bezierPower", &CurvedFlight::bezierPower)
      .Field("EnableRandomOffset", &CurvedFlight::EnableRandomOffset)
      .Field("m_Ease", &CurvedFlight::m_Ease)
      .Field("RandomOffsetX", &CurvedFlight::RandomOffsetX)
      .Field("RandomOffsetY", &CurvedFlight::RandomOffsetY)
      .Field("RandomOffsetZ", &CurvedFlight::RandomOffsetZ);
}

BehaviourPtr PlayableEffectBezierMoveAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const ActionInfoPtr info = GetPlayingInfo(owner, index);
  return info ? MakeBehaviour<PlayableEffectBezierMove>(info, *this) : EmptyClip();
}

}  // namespace orbis

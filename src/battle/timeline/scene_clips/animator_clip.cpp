/*
 * Turns animator clip content into a behaviour that drives an animator once per play callback. The
 * asset resolves its animator through the owner's reference tree and hands a copy of its cue to
 * the behaviour. When the clip plays, the behaviour applies the first selector, plays the state by
 * hash and applies the end selector, all within one call.
 */
#include "battle/timeline/scene_clips/animator_clip.h"

#include "battle/timeline/control/playable_none.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void AnimatorPlayableSelector::Describe(TypeBuilder<AnimatorPlayableSelector>& type) {
  type.Field("selectType", &AnimatorPlayableSelector::selectType)
      .Field("valueBool", &AnimatorPlayableSelector::valueBool)
      .Field("valueInt", &AnimatorPlayableSelector::valueInt)
      .Field("valueFloat", &AnimatorPlayableSelector::valueFloat)
      .Field("valueName", &AnimatorPlayableSelector::valueName);
}

// Does exactly one action, and reads only the value field that matches `selectType`. With SetInt,
// `valueName` "Combo" and `valueInt` 2, it sets the parameter "Combo" to 2 and ignores the bool
// and the float.
void AnimatorPlayableSelector::ApplyTo(Animator& animator) const {
  switch (selectType) {
    case SelectType::ByName:
      return animator.Play(valueName);
    case SelectType::SetBool:
      return animator.SetBool(valueName, valueBool);
    case SelectType::SetInt:
      return animator.SetInteger(valueName, valueInt);
    case SelectType::SetFloat:
      return animator.SetFloat(valueName, valueFloat);
    case SelectType::None:
      return;
  }
}

void AnimatorPlayableBehavior::OnBehaviourPlay(const Playable&) {
  if (!animator) return;
  selector.ApplyTo(*animator);
  // A clip that names no state only applies its selectors.
  if (stateNameHash != 0) animator->PlayHash(stateNameHash, layerIndex, 0.0f);
  // Runs in the same call as the state's start, not when the clip ends, so a parameter set here is
  // already in place while the state plays.
  endSelector.ApplyTo(*animator);
}

void AnimatorPlayableAsset::Describe(TypeBuilder<AnimatorPlayableAsset>& type) {
  type.Stored("_refAnimator", &AnimatorPlayableAsset::m_RefAnimator)
      .Field("layerIndex", &AnimatorCue::layerIndex)
      .Field("stateName", &AnimatorPlayableAsset::stateName)
      .Field("loopTimes", &AnimatorCue::loopTimes)
      .Field("selector", &AnimatorCue::selector)
      .Field("endSelector", &AnimatorCue::endSelector)
      .Stored("m_Duration", &AnimatorPlayableAsset::m_Duration)
      .Field("stateNameHash", &AnimatorCue::stateNameHash);
}

// An animator that does not resolve gives an empty clip, so the behaviour is built only with a
// real one.
BehaviourPtr AnimatorPlayableAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const Ref<Animator> animator = m_RefAnimator.Resolve(owner.GetComponent<ReferenceDataTreeBase>());
  if (!animator) return EmptyClip();
  const auto behaviour = std::make_shared<AnimatorPlayableBehavior>(*this, *animator);
  // A hash from content wins over `stateName`. The computed one goes into the behaviour's copy,
  // and the asset's own field stays 0.
  if (stateNameHash == 0) behaviour->stateNameHash = Animator::StringToHash(stateName);
  return behaviour;
}

}  // namespace orbis

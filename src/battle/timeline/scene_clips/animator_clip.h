#pragma once

#include "battle/timeline/references/reference_data.h"
#include "engine/animation/animator.h"
#include "engine/timeline/playable_asset.h"

namespace orbis {

/// One more thing for an animator to do: play the state `valueName`, or set the parameter of that name.
struct AnimatorPlayableSelector {
  enum class SelectType { ByName, SetBool, SetInt, SetFloat, None };

  static void Describe(TypeBuilder<AnimatorPlayableSelector>& type);

  SelectType selectType = SelectType::None;
  bool valueBool = false;
  int valueInt = 0;
  float valueFloat = 0;
  std::string valueName;

  void ApplyTo(Animator& animator) const;
};

/// What an animator clip and its behaviour both hold.
struct AnimatorCue {
  int layerIndex = 0;
  int stateNameHash = 0;
  /// Kept with the content; the state itself says whether it loops.
  int loopTimes = 0;
  /// Applied just before and just after the state is played.
  AnimatorPlayableSelector selector;
  AnimatorPlayableSelector endSelector;
};

class AnimatorPlayableBehavior : public PlayableBehaviour, public AnimatorCue {
 public:
  AnimatorPlayableBehavior(const AnimatorCue& cue, Animator& played) : AnimatorCue(cue), animator(played) {}

  Ref<Animator> animator;

  void OnBehaviourPlay(const Playable& playable) override;
};

/// Plays a state, from its beginning, on an animator of the director's reference tree.
class AnimatorPlayableAsset : public PlayableAsset, public AnimatorCue {
 public:
  static void Describe(TypeBuilder<AnimatorPlayableAsset>& type);

  /// Gives the hash where content leaves that out.
  std::string stateName;

  double duration() const override { return m_Duration; }
  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;

 private:
  ReferenceAnimator m_RefAnimator;
  double m_Duration = kInfinity;
};

}  // namespace orbis

#pragma once

#include <map>

#include "engine/animation/animation_clip.h"

namespace orbis {

/// A test of one of an animator's parameters.
struct AnimatorCondition {
  enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  /// Reads "Name" (it is set), "!Name", or a comparison with a number such as "Name >= 2". Throws for anything else.
  static AnimatorCondition Parse(std::string_view text);

  std::string parameter;
  Test test = Test::NotEqual;
  double threshold = 0;

  bool HoldsFor(double value) const;
};

struct AnimatorTransition {
  static void Describe(TypeBuilder<AnimatorTransition>& type);

  std::string to;
  /// Conditions that must all hold.
  std::vector<std::string> when;
  /// Not before the state has played so many of its lengths; 1 for a transition without conditions.
  std::optional<float> exitTime;
  /// Seconds of fading.
  float duration = 0;

  // Worked out when the controller is read.
  std::vector<AnimatorCondition> conditions;
  size_t target = 0;
};

struct AnimatorState {
  static void Describe(TypeBuilder<AnimatorState>& type);

  std::string name;
  /// A state without one lasts a second and drives nothing.
  Ref<AnimationClip> clip;
  float speed = 1;
  /// Without a value, as the clip says.
  std::optional<bool> loop;
  /// The first that is due is taken.
  std::vector<AnimatorTransition> transitions;

  int nameHash = 0;

  double length() const { return clip && clip->length() > 0 ? clip->length() : 1; }
};

/// One state machine, which starts in its first state.
struct AnimatorLayer {
  static void Describe(TypeBuilder<AnimatorLayer>& type);

  std::string name;
  /// How much of the layers before it covers.
  float weight = 1;
  std::vector<AnimatorState> states;
  /// Transitions from every state, tried before its own. One leads to the present state only on a trigger.
  std::vector<AnimatorTransition> anyState;

  std::optional<size_t> FindState(int nameHash) const;
};

/// The states of an animator and the ways between them.
class AnimatorController : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);

  /// With their first values; a flag is 0 or 1.
  std::map<std::string, double> parameters;
  /// Flags that the transition which they set off clears.
  std::vector<std::string> triggers;
  std::vector<AnimatorLayer> layers;

  bool IsTrigger(std::string_view name) const;
  /// To be called after the fields have been filled in. Throws for a name that is not declared.
  void Link();

 private:
  void LinkTransition(AnimatorTransition& transition, const AnimatorLayer& layer) const;
};

/// The number that stands for a state's name: its CRC-32.
int StateNameHash(std::string_view name);

}  // namespace orbis

#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/script/lua_value.h"

// What the action configs of a battle report hold: for each kind of action, the key of its list and the keys of its
// configs with what a config that lacks one stands for. The report's items read their configs through these, and the
// skill editor writes, reads and shows its parameters through them, so that the two never disagree on a name or on a
// default.
namespace orbis {

/// A key of an action config, and the value that a config without it means.
template <class T>
struct ConfigKey {
  using Absent = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  std::string_view name;
  Absent absent{};

  /// Throws for a value of another type; integers are cut toward zero.
  T Read(const LuaTableRef& config) const;
};

extern template struct ConfigKey<int>;
extern template struct ConfigKey<float>;
extern template struct ConfigKey<bool>;
extern template struct ConfigKey<std::string>;

/// A sub-table of a config, which means something by being there at all.
struct ConfigTable {
  std::string_view name;

  /// Empty when the config has none.
  LuaTableRef Read(const LuaTableRef& config) const;
};

/// What every config holds: when its item starts, after the moment it is pushed, and how long it lasts, in
/// milliseconds.
struct CommonConfig {
  static constexpr ConfigKey<int> startTime{"startTime"};
  static constexpr ConfigKey<int> duration{"duration"};
};

/// The three numbers of a sub-table of Euler angles or of a position.
struct VectorConfig {
  static constexpr ConfigKey<float> x{"x"};
  static constexpr ConfigKey<float> y{"y"};
  static constexpr ConfigKey<float> z{"z"};
};

/// An effect placed at a node, perhaps flown to a target. The nodes are texts such as "ActionHero|fire".
struct EffectConfig : CommonConfig {
  static constexpr std::string_view kAction = "playEffectsAction";

  static constexpr ConfigKey<std::string> assetBundlePath{"assetBundlePath"};
  static constexpr ConfigKey<std::string> effectParent{"effectParent"};
  static constexpr ConfigKey<std::string> effectReferTo{"effectReferTo"};
  static constexpr ConfigKey<std::string> effectRotateTo{"effectRotateTo"};
  static constexpr ConfigKey<bool> ignoreBlackScreen{"ignoreBlackScreen", true};
  static constexpr ConfigTable initRotationArgs{"initRotationArgs"};
  static constexpr ConfigTable initLocalPositionArgs{"initLocalPositionArgs"};
  /// In each flight's table; none or less than one: the item's duration.
  static constexpr ConfigKey<int> flyTime{"flyTime"};
  /// How long a flight lasts, in milliseconds, as `flyTime` says.
  static constexpr int FlightMilliseconds(int flyTime, int duration) { return flyTime > 0 ? flyTime : duration; }

  struct Move {
    static constexpr ConfigTable table{"moveArgs"};
    static constexpr ConfigKey<std::string> target{"moveTarget"};
  };
  struct Jump {
    static constexpr ConfigTable table{"jumpArgs"};
    static constexpr ConfigKey<std::string> target{"jumpTarget"};
    static constexpr ConfigKey<float> power{"jumpPower", 1.5f};
    static constexpr ConfigKey<int> times{"jumpTimes", 1};
  };
  struct Curve {
    static constexpr ConfigTable table{"bezierArgs"};
    static constexpr ConfigKey<std::string> target{"bezierTarget"};
    /// How far the curve bends aside.
    static constexpr ConfigKey<float> power{"bezierPower"};
  };
};

/// A battle sound.
struct AudioConfig : CommonConfig {
  static constexpr std::string_view kAction = "playAudioAction";

  static constexpr ConfigKey<std::string> audioClipName{"audioClipName"};
};

/// An outline of the hero, "white" or "green", while it runs.
struct OutlineConfig : CommonConfig {
  static constexpr std::string_view kAction = "playOutLineAction";

  static constexpr ConfigKey<std::string> outlineColor{"outlineColor"};
};

/// A timeline of the battle panel.
struct TimeLineConfig : CommonConfig {
  static constexpr std::string_view kAction = "playTimeLineAction";

  static constexpr ConfigKey<std::string> timeLineName{"timeLineName"};
};

/// A part of the hero's model shown or hidden while it runs.
struct ActiveConfig : CommonConfig {
  static constexpr std::string_view kAction = "playActiveAction";

  /// A path below the hero, whose first step names the model.
  static constexpr ConfigKey<std::string> childName{"childName"};
  static constexpr ConfigKey<bool> isActive{"isActive", true};
};

/// What the two kinds of floating text hold.
struct TextTipConfig : CommonConfig {
  static constexpr ConfigKey<std::string> assetBundlePath{"assetBundlePath"};
  static constexpr ConfigKey<std::string> localizationID{"localizationID"};
  static constexpr ConfigKey<std::string> tipsParent{"tipsParent"};
  static constexpr ConfigKey<std::string> tipsColor{"tipsColor"};
};

/// The skill's name floating over a node.
struct SkillNameTipsConfig : TextTipConfig {
  static constexpr std::string_view kAction = "playSkillNameTips";
};

/// The change of a property floating over a node. The report reads no more of it than of a skill's name.
struct ValueChangeTipsConfig : TextTipConfig {
  static constexpr std::string_view kAction = "playValueChangeTipsAction";
  /// The list of a battle event that holds such configs goes by another name than the skill file's.
  static constexpr std::string_view kEventAction = "playValueChangeAction";

  static constexpr ConfigKey<std::string> Type{"Type"};
};

/// The hero turned toward a node, about the vertical axis, or else to Euler angles.
struct RotationConfig : CommonConfig {
  static constexpr std::string_view kAction = "playRotationAction";

  static constexpr ConfigKey<std::string> lookAtTR{"lookAtTR"};
  static constexpr ConfigTable lookAtVector{"lookAtVector"};
};

/// A state of the hero's animator, and its integer parameters.
struct AnimationConfig : CommonConfig {
  static constexpr std::string_view kAction = "playAnimationAction";

  static constexpr ConfigKey<std::string> animationName{"animationName"};
  static constexpr ConfigKey<bool> resetActionTo0{"resetActionTo0"};
  static constexpr ConfigKey<int> setNormalTo{"setNormalTo", 1};
  /// Read, and changing nothing.
  static constexpr ConfigKey<std::string> animatorIntParamName{"animatorIntParamName"};
  static constexpr ConfigKey<int> animatorIntParamValue{"animatorIntParamValue"};
};

/// A short pause of the battle, with all but the caster darkened.
struct PauseConfig : CommonConfig {
  static constexpr std::string_view kAction = "playPauseAction";
};

/// A shake of the scene camera.
struct ShakeConfig : CommonConfig {
  static constexpr std::string_view kAction = "playShakeAction";

  static constexpr ConfigKey<float> strength{"strength"};
  static constexpr ConfigKey<int> vibrato{"vibrato"};
};

/// The damage of an event, split into numbers.
struct DmageTipsConfig : CommonConfig {
  static constexpr std::string_view kAction = "playDmageTipsAction";

  static constexpr ConfigKey<int> times{"times", 1};
  /// What the numbers are spread over when there are several; it means more than the common duration's none.
  static constexpr ConfigKey<int> spread{"duration", 1000};
};

}  // namespace orbis

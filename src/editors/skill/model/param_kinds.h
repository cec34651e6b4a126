#pragma once

#include "editors/skill/model/skill_action_param.h"

// The kinds of parameter. A text such as "ActionHero|fire" names a node: whose it is, and its alias.
namespace orbis {

/// A parameter of the kind that the key names, or null.
std::shared_ptr<SkillActionParam> MakeSkillActionParam(std::string_view actionKey);

/// Turns the hero to a node or to Euler angles.
struct SkillActionParamRotation : ParamKind<SkillActionParamRotation> {
  static constexpr std::string_view kActionKey = RotationConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateRotation";
  static constexpr int kDuration = 400;

  FieldTable Fields() override;

  bool LookAtPoint = true;
  std::string LookAtPointValue = "RelatedHero|hit";
  bool LookAtVector = false;
  float X = 0;
  float Y = 0;
  float Z = 0;
};

/// Plays a state of the hero's animator.
struct SkillActionParamAnimation : ParamKind<SkillActionParamAnimation> {
  static constexpr std::string_view kActionKey = AnimationConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateAnimation";
  static constexpr int kDuration = 0;

  FieldTable Fields() override;

  std::string AnimationName = "Attack";
  bool ResetActionTo0 = true;
  int NormalValue = AnimationConfig::setNormalTo.absent;
};

/// Shows an effect at a node, and may fly it to another.
struct SkillActionParamEffects : ParamKind<SkillActionParamEffects> {
  static constexpr std::string_view kActionKey = EffectConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateEffects";
  static constexpr int kDuration = 0;

  FieldTable Fields() override;
  /// 0 for no flight, 1 for a straight one, 2 for a jump and 3 for a curve.
  int GetMoveTypeValue() const;
  /// Any other value is passed over.
  void SetMoveTypeWithValue(int value);

  std::string AssetBundlePath;
  std::string EffectParent = "ActionHero|fire";
  std::string EffectReferTo = "ActionHero|fire";
  std::string EffectRotateTo;
  bool MoveAble = false;
  std::string MoveTo = "RelatedHero|hit";
  bool JumpAble = false;
  std::string JumpTo = "RelatedHeroTeam|center_3";
  float JumpPower = EffectConfig::Jump::power.absent;
  int JumpTimes = EffectConfig::Jump::times.absent;
  bool BezierAble = false;
  std::string BezierTo = "RelatedHero|hit";
  float BezierPower = -5;
  /// Milliseconds, for whichever flight it makes.
  int FlyTime = 0;
  bool InitRotation = false;
  float InitRotaionX = 0;
  float InitRotaionY = 0;
  float InitRotaionZ = 0;
  bool InitLocalPostion = false;
  float InitLocalPostionX = 0;
  float InitLocalPostionY = 0;
  float InitLocalPostionZ = 0;
  bool IgnoreBlackScreen = EffectConfig::ignoreBlackScreen.absent;
};

/// Plays a battle sound.
struct SkillActionParamAudio : ParamKind<SkillActionParamAudio> {
  static constexpr std::string_view kActionKey = AudioConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateAudio";
  static constexpr int kDuration = 0;

  FieldTable Fields() override;

  std::string AudioClipName;
};

/// Shows the damage as `Times` numbers, spread over the duration.
struct SkillActionParamDmageTips : ParamKind<SkillActionParamDmageTips> {
  static constexpr std::string_view kActionKey = DmageTipsConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateDmagTips";
  static constexpr int kDuration = 300;

  FieldTable Fields() override;

  int Times = DmageTipsConfig::times.absent;
};

/// Shows or hides a part of the hero.
struct SkillActionParamActiveGameObj : ParamKind<SkillActionParamActiveGameObj> {
  static constexpr std::string_view kActionKey = ActiveConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateDmagActiveObj";
  static constexpr int kDuration = 0;

  FieldTable Fields() override;

  std::string ChildName;
  bool IsActive = ActiveConfig::isActive.absent;
};

/// Slows the battle down.
struct SkillActionParamPause : ParamKind<SkillActionParamPause> {
  static constexpr std::string_view kActionKey = PauseConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateDmagPause";
  static constexpr int kDuration = 1000;

  FieldTable Fields() override;
};

/// What the two kinds of floating text share.
struct TextTipValues {
  std::vector<ParamField> TipFields();

  std::string AssetBundlePath = "BattleEffectName";
  std::string LocalizationID;
  std::string TipsParent = "ActionHero|head";
  /// Bare hexadecimal by default, while the picker stores "#" and six digits; the battle's tips read both.
  std::string TipsColor = "FFFFFF";
};

/// Floats the skill's name over a node.
struct SkillActionParamSkillNameTips : ParamKind<SkillActionParamSkillNameTips>, TextTipValues {
  static constexpr std::string_view kActionKey = SkillNameTipsConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateSkillNameTips";
  static constexpr int kDuration = 1000;

  FieldTable Fields() override;
};

/// A property that a value-change tip can be about.
struct ValueChangeItem {
  int ContorlValue = 0;
  std::string TextInEditor;
  std::string LuaText;
};

/// Floats the change of a property over a node.
struct SkillActionParamValueChangeTips : ParamKind<SkillActionParamValueChangeTips>, TextTipValues {
  static constexpr std::string_view kActionKey = ValueChangeTipsConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateValueChangeTips";
  static constexpr int kDuration = 1000;

  FieldTable Fields() override;

  std::vector<ValueChangeItem> ValueChangeList{{0, "防御", "DEF"}, {0, "攻击", "ATK"}};
  std::string ProperyType = "const.DEF";
};

/// Shakes the scene camera.
struct SkillActionParamShakeCamera : ParamKind<SkillActionParamShakeCamera> {
  static constexpr std::string_view kActionKey = ShakeConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateShakeCamera";
  static constexpr int kDuration = 1000;

  FieldTable Fields() override;

  float Strength = 0.4f;
  int Vibrato = 50;
};

/// Plays a timeline of the battle panel.
struct SkillActionParamPlayScreenTimeLine : ParamKind<SkillActionParamPlayScreenTimeLine> {
  static constexpr std::string_view kActionKey = TimeLineConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLatePlayScreenTimeLine";
  static constexpr int kDuration = 1000;

  FieldTable Fields() override;

  std::string TimeLineName;
};

/// A colour that an outline can have.
struct ChangeOutLineItem {
  std::string OutLineColor;
};

/// Outlines the hero.
struct SkillActionParamChangeOutLine : ParamKind<SkillActionParamChangeOutLine> {
  static constexpr std::string_view kActionKey = OutlineConfig::kAction;
  static constexpr std::string_view kTemplate = "TempLateChangeOutLine";
  static constexpr int kDuration = 1000;

  FieldTable Fields() override;

  std::vector<ChangeOutLineItem> outLineList{{"white"}, {"green"}};
  std::string OutLineColor = "white";
};

}  // namespace orbis

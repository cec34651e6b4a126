/*
 * Makes a parameter from its action key, and describes each kind's values as a table of fields
 * that ties a key of the skill file to a member and, mostly, to a control's path in the form. The
 * tables hold pointers to the members and callbacks that write to them, so a table is usable only
 * while its parameter lives. Flags decide which optional groups are written, and drop-down lists
 * set a text or, for effects, the flags of the flight. The order of groups and fields is the order
 * in the file.
 */
#include "editors/skill/model/param_kinds.h"

#include <algorithm>

namespace orbis {
namespace {

constexpr std::string_view kEnterNumber = "请输入数字";
constexpr std::string_view kEnterInteger = "请输入整数";

// The fold compares the key with each kind in turn; a match replaces the result and a mismatch
// keeps it. Without a match it stays null.
template <class... Kinds>
std::shared_ptr<SkillActionParam> MakeOneOf(std::string_view actionKey) {
  std::shared_ptr<SkillActionParam> made;
  ((made = Kinds::kActionKey == actionKey ? std::make_shared<Kinds>() : made), ...);
  return made;
}

/// Offers each item's `label`, and stores the chosen one's `text` in `value`.
template <class Item>
ChoiceList ChoiceAmong(std::string_view control, const std::vector<Item>& items, std::string Item::*label,
                       std::string Item::*text, std::string& value) {
  // The callback refers to the items and the value instead of copying them, so both must outlive
  // the list; here they are members of the parameter. An index outside the items throws and leaves
  // the value as it was.
  ChoiceList list{control, {}, 0, [&items, text, &value](int index) { value = items.at(index).*text; }};
  for (const Item& item : items) list.labels.push_back(item.*label);
  // A value that no item has leaves the first label chosen, but the value itself is unchanged
  // until the user picks one.
  const auto match = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.*text == value; });
  if (match != items.end()) list.chosen = static_cast<int>(match - items.begin());
  return list;
}

}  // namespace

// A new kind has to be listed here, with its own action key, or loading passes over its
// parameters. It must also be constructible without arguments, since its defaults are the starting
// values.
std::shared_ptr<SkillActionParam> MakeSkillActionParam(std::string_view actionKey) {
  return MakeOneOf<SkillActionParamRotation, SkillActionParamAnimation, SkillActionParamEffects, SkillActionParamAudio,
                   SkillActionParamDmageTips, SkillActionParamActiveGameObj, SkillActionParamPause,
                   SkillActionParamSkillNameTips, SkillActionParamValueChangeTips, SkillActionParamShakeCamera,
                   SkillActionParamPlayScreenTimeLine, SkillActionParamChangeOutLine>(actionKey);
}

// The two targets are independent groups, so both can be written. The vector has a sub-table,
// whose presence sets its flag on reading. The node has only a text among the parameter's own
// keys, so its flag is read from whether that text is empty: a node switched on but left empty
// reads back as switched off. Such a group needs a text as its first field.
FieldTable SkillActionParamRotation::Fields() {
  return {{
      TimesAnd(),
      {.fields = {{VectorConfig::x, &X, "X/xInput", kEnterNumber},
                  {VectorConfig::y, &Y, "Y/YInput", kEnterNumber},
                  {VectorConfig::z, &Z, "Z/ZInput", kEnterNumber}},
       .flag = &LookAtVector,
       .key = RotationConfig::lookAtVector.name,
       .toggle = "LookAtVector/LookAtVectorToggle"},
      {.fields = {{.key = RotationConfig::lookAtTR,
                   .value = &LookAtPointValue,
                   .control = "LookAtNodeValue/LookAtNodeValueInput",
                   .refusal = "非法值",
                   .style = ParamField::Style::Node}},
       .flag = &LookAtPoint,
       .toggle = "LookAtNode/LookAtNodeToggle"},
  }};
}

// One group without a flag, so these values are always written, even when they equal their
// defaults.
FieldTable SkillActionParamAnimation::Fields() {
  return {{TimesAnd({
      {AnimationConfig::animationName, &AnimationName, "Animation/AnimationNameInput"},
      {AnimationConfig::resetActionTo0, &ResetActionTo0, "ResetAction/ResetToggle"},
      {AnimationConfig::setNormalTo, &NormalValue, "SetNormal/NormalInput", kEnterInteger},
  })}};
}

// The parameter's own keys come first, then a sub-table for each optional part. The rotation and
// the position can both use the keys x, y and z because each has a table of its own.
FieldTable SkillActionParamEffects::Fields() {
  using Config = EffectConfig;
  // The flights share this field, its member and its control, so changing the kind of flight keeps
  // the time. Only the flagged flight's table gets it in the file.
  const ParamField flyTime{Config::flyTime, &FlyTime, "FlyTimes/FlyTimeInput", kEnterInteger};
  FieldTable table{{
      TimesAnd({
          {Config::assetBundlePath, &AssetBundlePath, "AssetPath/AssetPathInPut"},
          {Config::effectParent, &EffectParent, "EffectParent/EffectParentInput"},
          {Config::effectReferTo, &EffectReferTo, "EffectPos/EffectPosInput"},
          {Config::effectRotateTo, &EffectRotateTo, "EffectRotateTo/EffectRotateToInput"},
          {Config::ignoreBlackScreen, &IgnoreBlackScreen, "IgnoreBlack/IgnoreBlackToggle"},
      }),
      {.fields = {{Config::Move::target, &MoveTo, "MoveToPos/MoveToInput"}, flyTime},
       .flag = &MoveAble,
       .key = Config::Move::table.name},
      {.fields = {{Config::Jump::target, &JumpTo, "JumpToPos/JumpToInput"},
                  {Config::Jump::power, &JumpPower, "JumpPower/JumpPowerInput", "请输入小数"},
                  {Config::Jump::times, &JumpTimes, "JumpTimes/JumpTimesInput", "请输入正数"},
                  flyTime},
       .flag = &JumpAble,
       .key = Config::Jump::table.name},
      {.fields = {{Config::Curve::target, &BezierTo, "BezierToPos/BezierToInput"},
                  {Config::Curve::power, &BezierPower, "BezierPower/BezierPowerInput", kEnterNumber},
                  flyTime},
       .flag = &BezierAble,
       .key = Config::Curve::table.name},
      {.fields = {{VectorConfig::x, &InitRotaionX, "Vector/xInput", kEnterNumber},
                  {VectorConfig::y, &InitRotaionY, "Vector/YInput", kEnterNumber},
                  {VectorConfig::z, &InitRotaionZ, "Vector/ZInput", kEnterNumber}},
       .flag = &InitRotation,
       .key = Config::initRotationArgs.name,
       .toggle = "InitRotation/InitRotationToggle"},
      {.fields = {{VectorConfig::x, &InitLocalPostionX, "LocalPosVector/xInput", kEnterNumber},
                  {VectorConfig::y, &InitLocalPostionY, "LocalPosVector/YInput", kEnterNumber},
                  {VectorConfig::z, &InitLocalPostionZ, "LocalPosVector/ZInput", kEnterNumber}},
       .flag = &InitLocalPostion,
       .key = Config::initLocalPositionArgs.name,
       .toggle = "InitLocalPostion/InitLocalPostionToggle"},
  }};
  // The flight groups have no toggles, because this list sets their flags. The labels must stay in
  // the order of the numbers that the two move type methods use: no flight, straight, jump, curve.
  table.choices = {"EffectMoveType/EffectMoveTypeDropdown",
                   {"不飞行", "直线", "跳跃", "曲线"},
                   GetMoveTypeValue(),
                   [this](int index) { SetMoveTypeWithValue(index); }};
  return table;
}

// A file with several flight tables sets several flags; the straight flight then counts before the
// jump, and the jump before the curve.
int SkillActionParamEffects::GetMoveTypeValue() const {
  if (MoveAble) return 1;
  if (JumpAble) return 2;
  return BezierAble ? 3 : 0;
}

// Sets all three flags together, so at most one is left on: 2 turns the jump on and the other two
// off, and 0 turns all off. Other numbers return before a flag is touched.
void SkillActionParamEffects::SetMoveTypeWithValue(int value) {
  if (value < 0 || value > 3) return;
  MoveAble = value == 1;
  JumpAble = value == 2;
  BezierAble = value == 3;
}

FieldTable SkillActionParamAudio::Fields() {
  return {{TimesAnd({{AudioConfig::audioClipName, &AudioClipName, "AudioClip/AudioClipInput"}})}};
}

// The count is a field of this kind, with a refusal for text that is not an integer.
FieldTable SkillActionParamDmageTips::Fields() {
  return {{TimesAnd({{DmageTipsConfig::times, &Times, "Times/TimesInput", "整数"}})}};
}

FieldTable SkillActionParamActiveGameObj::Fields() {
  return {{TimesAnd({
      {ActiveConfig::childName, &ChildName, "Child/ChildNameInput"},
      {ActiveConfig::isActive, &IsActive, "IsActive/IsActiveToggle"},
  })}};
}

// Has no values of its own beyond the common ones.
FieldTable SkillActionParamPause::Fields() { return {{TimesAnd()}}; }

// The pointers lead into this object, which is a base of both tip kinds, so they hold as long as
// the parameter does. The colour is written exactly as stored, while the other texts lose the
// white space at their ends.
std::vector<ParamField> TextTipValues::TipFields() {
  return {
      {TextTipConfig::assetBundlePath, &AssetBundlePath, "AssetPath/AssetPathInPut"},
      {TextTipConfig::tipsParent, &TipsParent, "TipsParent/TipsParenttInput"},
      {TextTipConfig::localizationID, &LocalizationID, "LocalizationID/LocalizationIDInput"},
      {.key = TextTipConfig::tipsColor,
       .value = &TipsColor,
       .control = "TipsColor/SetTipsColorBtn",
       .style = ParamField::Style::Color,
       .verbatim = true},
  };
}

FieldTable SkillActionParamSkillNameTips::Fields() { return {{TimesAnd(TipFields())}}; }

// The type stands in a group of its own to come first in the block. It has no control path because
// the drop-down list sets it: the list shows the editor's label but stores the Lua text, so
// picking the second item stores ATK, which is written in quotes.
FieldTable SkillActionParamValueChangeTips::Fields() {
  const FieldGroup type{{{.key = ValueChangeTipsConfig::Type, .value = &ProperyType, .verbatim = true}}};
  return {{type, TimesAnd(TipFields())},
          ChoiceAmong("ProperyType/ProperyTypeDropdown", ValueChangeList, &ValueChangeItem::TextInEditor,
                      &ValueChangeItem::LuaText, ProperyType)};
}

// The strength may have a fraction but the vibrato is an integer, so the two refuse with different
// messages.
FieldTable SkillActionParamShakeCamera::Fields() {
  return {{TimesAnd({
      {ShakeConfig::strength, &Strength, "Strength/StrengthInPut", kEnterNumber},
      {ShakeConfig::vibrato, &Vibrato, "Vibrato/vibratoInput", kEnterInteger},
  })}};
}

// The name is written as typed, including white space at its ends.
FieldTable SkillActionParamPlayScreenTimeLine::Fields() {
  return {{TimesAnd({{.key = TimeLineConfig::timeLineName,
                      .value = &TimeLineName,
                      .control = "TimeLineName/TimeLineInPut",
                      .verbatim = true}})}};
}

// The colour's name serves as both label and stored text, so a stored green finds index 1 and is
// shown as chosen. As with the property type, the list is its only control.
FieldTable SkillActionParamChangeOutLine::Fields() {
  return {{TimesAnd({{.key = OutlineConfig::outlineColor, .value = &OutLineColor, .verbatim = true}})},
          ChoiceAmong("OutLineType/OutLineDropdown", outLineList, &ChangeOutLineItem::OutLineColor,
                      &ChangeOutLineItem::OutLineColor, OutLineColor)};
}

}  // namespace orbis

#include "editors/skill/model/param_kinds.h"

#include <algorithm>

namespace orbis {
namespace {

constexpr std::string_view kEnterNumber = "请输入数字";
constexpr std::string_view kEnterInteger = "请输入整数";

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
  ChoiceList list{control, {}, 0, [&items, text, &value](int index) { value = items.at(index).*text; }};
  for (const Item& item : items) list.labels.push_back(item.*label);
  const auto match = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.*text == value; });
  if (match != items.end()) list.chosen = static_cast<int>(match - items.begin());
  return list;
}

}  // namespace

std::shared_ptr<SkillActionParam> MakeSkillActionParam(std::string_view actionKey) {
  return MakeOneOf<SkillActionParamRotation, SkillActionParamAnimation, SkillActionParamEffects, SkillActionParamAudio,
                   SkillActionParamDmageTips, SkillActionParamActiveGameObj, SkillActionParamPause,
                   SkillActionParamSkillNameTips, SkillActionParamValueChangeTips, SkillActionParamShakeCamera,
                   SkillActionParamPlayScreenTimeLine, SkillActionParamChangeOutLine>(actionKey);
}

FieldTable SkillActionParamRotation::Fields() {
  return {{
      TimesAnd(),
      {.fields = {{"x", &X, "X/xInput", kEnterNumber},
                  {"y", &Y, "Y/YInput", kEnterNumber},
                  {"z", &Z, "Z/ZInput", kEnterNumber}},
       .flag = &LookAtVector,
       .key = "lookAtVector",
       .toggle = "LookAtVector/LookAtVectorToggle"},
      {.fields = {{.key = "lookAtTR",
                   .value = &LookAtPointValue,
                   .control = "LookAtNodeValue/LookAtNodeValueInput",
                   .refusal = "非法值",
                   .style = ParamField::Style::Node}},
       .flag = &LookAtPoint,
       .toggle = "LookAtNode/LookAtNodeToggle"},
  }};
}

FieldTable SkillActionParamAnimation::Fields() {
  return {{TimesAnd({
      {"animationName", &AnimationName, "Animation/AnimationNameInput"},
      {"resetActionTo0", &ResetActionTo0, "ResetAction/ResetToggle"},
      {.key = "setNormalTo",
       .value = &NormalValue,
       .control = "SetNormal/NormalInput",
       .refusal = kEnterInteger,
       .absent = 1},
  })}};
}

FieldTable SkillActionParamEffects::Fields() {
  const ParamField flyTime{"flyTime", &FlyTime, "FlyTimes/FlyTimeInput", kEnterInteger};
  FieldTable table{{
      TimesAnd({
          {"assetBundlePath", &AssetBundlePath, "AssetPath/AssetPathInPut"},
          {"effectParent", &EffectParent, "EffectParent/EffectParentInput"},
          {"effectReferTo", &EffectReferTo, "EffectPos/EffectPosInput"},
          {"effectRotateTo", &EffectRotateTo, "EffectRotateTo/EffectRotateToInput"},
          {.key = "ignoreBlackScreen",
           .value = &IgnoreBlackScreen,
           .control = "IgnoreBlack/IgnoreBlackToggle",
           .absent = true},
      }),
      {.fields = {{"moveTarget", &MoveTo, "MoveToPos/MoveToInput"}, flyTime}, .flag = &MoveAble, .key = "moveArgs"},
      {.fields = {{"jumpTarget", &JumpTo, "JumpToPos/JumpToInput"},
                  {"jumpPower", &JumpPower, "JumpPower/JumpPowerInput", "请输入小数"},
                  {"jumpTimes", &JumpTimes, "JumpTimes/JumpTimesInput", "请输入正数"},
                  flyTime},
       .flag = &JumpAble,
       .key = "jumpArgs"},
      {.fields = {{"bezierTarget", &BezierTo, "BezierToPos/BezierToInput"},
                  {"bezierPower", &BezierPower, "BezierPower/BezierPowerInput", kEnterNumber},
                  flyTime},
       .flag = &BezierAble,
       .key = "bezierArgs"},
      {.fields = {{"x", &InitRotaionX, "Vector/xInput", kEnterNumber},
                  {"y", &InitRotaionY, "Vector/YInput", kEnterNumber},
                  {"z", &InitRotaionZ, "Vector/ZInput", kEnterNumber}},
       .flag = &InitRotation,
       .key = "initRotationArgs",
       .toggle = "InitRotation/InitRotationToggle"},
      {.fields = {{"x", &InitLocalPostionX, "LocalPosVector/xInput", kEnterNumber},
                  {"y", &InitLocalPostionY, "LocalPosVector/YInput", kEnterNumber},
                  {"z", &InitLocalPostionZ, "LocalPosVector/ZInput", kEnterNumber}},
       .flag = &InitLocalPostion,
       .key = "initLocalPositionArgs",
       .toggle = "InitLocalPostion/InitLocalPostionToggle"},
  }};
  table.choices = {"EffectMoveType/EffectMoveTypeDropdown",
                   {"不飞行", "直线", "跳跃", "曲线"},
                   GetMoveTypeValue(),
                   [this](int index) { SetMoveTypeWithValue(index); }};
  return table;
}

int SkillActionParamEffects::GetMoveTypeValue() const {
  if (MoveAble) return 1;
  if (JumpAble) return 2;
  return BezierAble ? 3 : 0;
}

void SkillActionParamEffects::SetMoveTypeWithValue(int value) {
  if (value < 0 || value > 3) return;
  MoveAble = value == 1;
  JumpAble = value == 2;
  BezierAble = value == 3;
}

FieldTable SkillActionParamAudio::Fields() {
  return {{TimesAnd({{"audioClipName", &AudioClipName, "AudioClip/AudioClipInput"}})}};
}

FieldTable SkillActionParamDmageTips::Fields() {
  return {
      {TimesAnd({{.key = "times", .value = &Times, .control = "Times/TimesInput", .refusal = "整数", .absent = 1}})}};
}

FieldTable SkillActionParamActiveGameObj::Fields() {
  return {{TimesAnd({
      {"childName", &ChildName, "Child/ChildNameInput"},
      {.key = "isActive", .value = &IsActive, .control = "IsActive/IsActiveToggle", .absent = true},
  })}};
}

FieldTable SkillActionParamPause::Fields() { return {{TimesAnd()}}; }

std::vector<ParamField> TextTipValues::TipFields() {
  return {
      {"assetBundlePath", &AssetBundlePath, "AssetPath/AssetPathInPut"},
      {"tipsParent", &TipsParent, "TipsParent/TipsParenttInput"},
      {"localizationID", &LocalizationID, "LocalizationID/LocalizationIDInput"},
      {.key = "tipsColor",
       .value = &TipsColor,
       .control = "TipsColor/SetTipsColorBtn",
       .style = ParamField::Style::Color,
       .verbatim = true},
  };
}

FieldTable SkillActionParamSkillNameTips::Fields() { return {{TimesAnd(TipFields())}}; }

FieldTable SkillActionParamValueChangeTips::Fields() {
  const FieldGroup type{{{.key = "Type", .value = &ProperyType, .verbatim = true}}};
  return {{type, TimesAnd(TipFields())},
          ChoiceAmong("ProperyType/ProperyTypeDropdown", ValueChangeList, &ValueChangeItem::TextInEditor,
                      &ValueChangeItem::LuaText, ProperyType)};
}

FieldTable SkillActionParamShakeCamera::Fields() {
  return {{TimesAnd({
      {"strength", &Strength, "Strength/StrengthInPut", kEnterNumber},
      {"vibrato", &Vibrato, "Vibrato/vibratoInput", kEnterInteger},
  })}};
}

FieldTable SkillActionParamPlayScreenTimeLine::Fields() {
  return {{TimesAnd(
      {{.key = "timeLineName", .value = &TimeLineName, .control = "TimeLineName/TimeLineInPut", .verbatim = true}})}};
}

FieldTable SkillActionParamChangeOutLine::Fields() {
  return {{TimesAnd({{.key = "outlineColor", .value = &OutLineColor, .verbatim = true}})},
          ChoiceAmong("OutLineType/OutLineDropdown", outLineList, &ChangeOutLineItem::OutLineColor,
                      &ChangeOutLineItem::OutLineColor, OutLineColor)};
}

}  // namespace orbis

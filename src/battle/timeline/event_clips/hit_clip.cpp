#include "battle/timeline/event_clips/hit_clip.h"

#include <array>

#include "battle/timeline/player/battle_hero.h"
#include "battle/timeline/player/hero_labels.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "ui/image/image_number.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

using PowerSplitInfo = PlayableBattleHeroPowerInfoCall::PowerSplitInfo;

constexpr float kNumberSeconds = 0.4f;
/// The pieces of one hit stand side by side, so that a number never rises through the one before it: each shows for
/// longer than the time between two pieces, and the width of a few digits apart.
constexpr std::array kPieceOffsets{0.0f, -150.0f, 150.0f};

std::string_view NumberLook(const PowerSplitInfo& piece) {
  if (piece.powerInfo->is_miss) return "MissInfo";
  if (piece.powerInfo->is_crit) return "CritHitInfo";
  return piece.value <= 0 ? "HitInfo" : "HealInfo";
}

void ApplyPiece(const PowerSplitInfo& piece) {
  BattleHero& hero = *piece.hero;
  hero.SetHP(TruncateToInt(static_cast<double>(hero.HP()) + piece.value));
  hero.RefreshHPValue();
  if (!piece.powerInfo->is_dead || hero.InDeadState()) return;
  // The last pieces also fall due while their whole scene is being destroyed.
  if (hero.object().activeInHierarchy()) hero.PlayAction(std::string("Dead"));
  hero.isServerDead = true;
}

void ShowNumber(const PowerSplitInfo& piece) {
  UIBase* panel = FindHeroInfoPanel();
  const Ref<SceneObject> label = panel ? ShowHeroLabel(NumberLook(piece), *piece.hero, *panel) : nullptr;
  if (!label) return;
  Destroy(label, kNumberSeconds);
  // The label's own place is the billboard's; its content moves aside, and its animation lifts it from there.
  const float offset = kPieceOffsets[static_cast<size_t>(piece.place) % kPieceOffsets.size()];
  for (Transform* content : label->transform().children()) {
    const Vector3 place = content->localPosition();
    content->SetLocalPosition({place.x + offset, place.y, place.z});
  }
  auto* number = piece.powerInfo->is_miss ? nullptr : label->GetComponentInChildren<ImageNumber>();
  if (number) number->SetValue(TruncateToInt(std::fabs(piece.value)));
}

}  // namespace

void PlayableBattleHeroPowerInfoCall::Begin(const Playable&) {
  if (callname != BattleEvent::Hit || powerSelector.callname != BattleEvent::Hit) return;
  const SkillInfoPtr entry = playingInfo->GetSkillInfo(powerSelector.skill_index);
  if (!entry) return ReportMissingEntry();
  if (powerSelector.target_type == PowerTargetType::Single) {
    Split(entry->GetPowerInfo(powerSelector.target_index));
  } else {
    for (const auto& power : entry->powers) Split(power);
  }
  ShowDue(0);
  StartEffects();
  for (const SkillInfoPtr& child : entry->children.value_or(RecordList<SkillActionInfo>())) StartEffect(child);
}

void PlayableBattleHeroPowerInfoCall::ReportMissingEntry() const {
  BattleHero& hero = *caster();
  Console::Error(fmt::format("can not find skill index {}\nCaster : Team({}), Pow({}), Name({})\nSkill ID : {}\n",
                             powerSelector.skill_index, EnumName(hero.heroTeam()), hero.heroPosition(), hero.name(),
                             playingInfo->skill_id));
}

void PlayableBattleHeroPowerInfoCall::Split(const std::shared_ptr<PowerInfo>& power) {
  const Ref<BattleHero> target = power && power->is_damage ? playingInfo->GetHero(power->target_id()) : nullptr;
  if (!target) return;
  int place = 0;
  for (const HitPiece& piece : SplitHit(power->value, powerSelector.power_times, Engine::current().random())) {
    powerInfos.push_back({piece, power, target, place++});
  }
}

void PlayableBattleHeroPowerInfoCall::ShowDue(float progress) {
  const auto isDue = [progress](const PowerSplitInfo& piece) { return piece.time < progress; };
  std::vector<PowerSplitInfo> due;
  std::copy_if(powerInfos.begin(), powerInfos.end(), std::back_inserter(due), isDue);
  std::erase_if(powerInfos, isDue);
  for (const PowerSplitInfo& piece : due) {
    // One by one, so that faulty content never costs a later piece its points.
    if (piece.hero) Guarded([&] { ApplyPiece(piece); });
    if (piece.hero) Guarded([&] { ShowNumber(piece); });
  }
}

void PlayableBattleHeroPowerInfoCall::StartEffects() const {
  const RecordList<SkillActionInfo> entries = playingInfo->skillInfos;
  for (size_t place = 0; place < entries.size(); ++place) {
    const SkillInfoPtr& entry = entries[place];
    if (entry->effectName == kNoTimeline) {
      if (place > 0) Console::Error("can not find Null effect \n " + entry->ToString());
    } else if (place > 0 || playingInfo->hasActionName()) {
      // An action without a name is the effect of its first entry, which must not start itself again.
      StartEffect(entry);
    }
  }
}

void PlayableBattleHeroPowerInfoCall::StartEffect(const SkillInfoPtr& entry) const {
  if (const Ref<BattleHero> hero = playingInfo->GetHero(entry->caster_id)) hero->PlayEffectAction(playingInfo, entry);
}

void PlayableBattleHeroPowerInfoCallAsset::Describe(TypeBuilder<PlayableBattleHeroPowerInfoCallAsset>& type) {
  type.Field("powerSelector", &PlayableBattleHeroPowerInfoCallAsset::powerSelector)
      .Field("callname", &PlayableBattleHeroPowerInfoCallAsset::callname);
}

BehaviourPtr PlayableBattleHeroPowerInfoCallAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableBattleHeroPowerInfoCall>();
  behaviour->playingInfo = PlayableBattleBehaviorAsset::GetPlayingInfo(owner, powerSelector.skill_index);
  behaviour->powerSelector = powerSelector;
  behaviour->callname = callname;
  return behaviour->playingInfo ? behaviour : EmptyClip();
}

}  // namespace orbis

/*
 * Shows the tips that pop up over a hero, damage or healing numbers and localized texts, on
 * objects borrowed from the manager's pool. OnStartAction takes an instance by its lower-case
 * asset path, places, fills and aims it, and restarts its animation; OnFinishAction gives it back
 * under the same path. The path and the instance therefore have to stay together in the item from
 * start to finish. Damage tips also move the hero's health bars, while text tips queue up on the
 * hero so that they appear one after another.
 */
#include <fmt/format.h>

#include <cmath>

#include "battle/report/action_items.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "core/log/gated_console.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"
#include "ui/billboards/billboard.h"
#include "ui/image/image_number.h"
#include "ui/text/localization_tool.h"

namespace orbis {
namespace {

/// Out of sight until its billboard places it.
constexpr Vector3 kHidden(10000, 10000, 0);
/// The text tips of one hero follow each other this far apart.
constexpr float kTipSpacing = 400;

/// Puts a tip under the hero's interface node, unless `keepParent`, and points its billboard at `target`.
Billboard* PlaceTip(SceneObject& tip, const Hero& hero, bool keepParent, float scale) {
  // May be null for a tip without a Billboard, which Aim accepts; such a tip stays at the hidden
  // position.
  Billboard* billboard = tip.GetComponent<Billboard>();
  Transform& place = tip.transform();
  if (!keepParent && place.parent() != hero.UIBattleHeroInfoTr.get()) {
    place.SetParent(hero.UIBattleHeroInfoTr.get(), false);
  }
  place.SetLocalScale(Vector3(scale));
  place.SetLocalPosition(kHidden);
  return billboard;
}

// Without a target the billboard keeps the one it had, but the camera is set in either case, since
// a pooled tip may have been used before.
void Aim(Billboard* billboard, const Ref<Transform>& target, HeroBattleManager& manager) {
  if (!billboard) return;
  if (target) billboard->SetTarget(target);
  billboard->SetCamera(manager.SceneCamera());
}

/// The tip's animators start their pop again, also on an instance that has popped before.
void Pop(const SceneObject& tip, bool all) {
  for (Animator* animator : tip.GetComponentsInChildren<Animator>()) {
    animator->Play("Play", Animator::kAllLayers, 0.0f);
    if (!all) return;
  }
}

// Clears the caller's reference even when the manager is already gone, so a second call does
// nothing and an instance cannot go back to the pool twice.
void Recycle(const std::string& path, Ref<SceneObject>& tip) {
  if (!tip) return;
  if (const Ref<HeroBattleManager> manager = HeroBattleManager::Instance()) {
    manager->RecycleInstanceToPool(path, tip, false);
  }
  tip = nullptr;
}

}  // namespace

// Drops the related heroes and hands the base class an empty list, as a damage tip concerns its
// own hero alone.
void ActionRunnerItemDmageTips::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                  Ref<Hero> actionHero, std::vector<Ref<Hero>>) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), {});
}

// Supplies the values that the config does not hold. The offset is added to the present start, so
// calling this twice shifts the tip twice: a start of 500 with an offset of 200 gives 700 and an
// end of 1700.
void ActionRunnerItemDmageTips::ResetValue(int value, int offset, bool isCritical, bool isDod, bool isPar) {
  StartActionTime += static_cast<float>(offset);
  _dmageValue = value;
  _isCritical = isCritical;
  _isDod = isDod;
  _isPar = isPar;
  ActionDuration = 1000;
  EndActionTime = StartActionTime + static_cast<float>(ActionDuration);
}

void ActionRunnerItemDmageTips::OnStartAction() {
  IsProcessingAction = true;
  // The first match wins, so critical goes before dodged and dodged before parried. Without a
  // flag, 80 gives "HealInfo", while -120 and 0 give "HitInfo"; the number shown has no sign.
  const char* kind = _isCritical       ? "CritHitInfo"
                     : _isDod          ? "MissInfo"
                     : _isPar          ? "ParHitInfo"
                     : _dmageValue > 0 ? "HealInfo"
                                       : "HitInfo";
  _assetBundlePath = ToLower(std::string("Icon/BillboardButtons/") + kind);
  HeroBattleManager& manager = Manager();
  bool isFromPool = false;
  _tips = manager.GetInstanceFromPool(_assetBundlePath, isFromPool);
  // A tip fetched for a missing hero is still held in _tips, so finishing the action returns it to
  // the pool.
  if (!_tips || !ActionHero) return;
  _tips->SetActive(true);
  Hero& hero = *ActionHero;
  // Only the miss object goes without a number: a critical hit that was also dodged still shows what it took.
  if (!_isDod || _isCritical) {
    if (ImageNumber* number = _tips->GetComponentInChildren<ImageNumber>(true)) number->SetValue(std::abs(_dmageValue));
  }
  Billboard* billboard = PlaceTip(*_tips, hero, false, hero.Team == 1 ? 1 : 1.5f);
  Aim(billboard, hero.GetBindingNodeOnHero("head", manager.GetHeroBindNodeTrName(hero.HeroType, "head")), manager);
  // A dodge leaves the bars alone, even a critical one that shows its number. The fill comes from
  // the hero's HP as it stands now, not from _dmageValue: 300 of 1200 gives 0.25. The first bar
  // jumps there at once and the red one follows over the action's duration.
  if (!_isDod) {
    // No maximum shows an empty bar rather than a division by zero.
    const float fill = hero.MaxHP > 0 ? static_cast<float>(hero.HP) / static_cast<float>(hero.MaxHP) : 0;
    GatedConsole::Warning(fmt::format("{}英雄收伤飘字： {} {} {}", hero.ID, hero.HP, hero.MaxHP, fill));
    if (const Ref<Image> bar = hero.HPSlider()) bar->SetFillAmount(fill);
    // An earlier tip may still be moving the red bar; without this, two tweens would pull it to
    // different values.
    KillTween(hero.DoFillAmountTweener);
    if (const Ref<Image> red = hero.HPRedSlider()) {
      // The callback holds a Ref and checks it, because the hero may be gone by the time the tween
      // completes.
      const Ref<Hero> owner = hero;
      hero.DoFillAmountTweener =
          DOFillAmount(*red, fill, static_cast<float>(ActionDuration) / 1000)->OnComplete([owner] {
            if (owner) owner->DoFillAmountTweener = nullptr;
          });
    }
  }
  Pop(*_tips, true);
}

void ActionRunnerItemDmageTips::OnFinishAction() {
  IsFinishAction = true;
  GiveTipBack();
}

void ActionRunnerItemDmageTips::GiveTipBack() { Recycle(_assetBundlePath, _tips); }

// Only hides the tip. The item still holds it, and GiveTipBack remains the way back to the pool.
void ActionRunnerItemDmageTips::OnActionWhenSkip() {
  if (_tips) _tips->SetActive(false);
}

void ActionRunnerItemTextTips::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                 Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _localizationID = TextTipConfig::localizationID.Read(config);
  _tipsParent = TextTipConfig::tipsParent.Read(config);
  _tipsColor = TextTipConfig::tipsColor.Read(config);
  _assetBundlePath = ToLower("Icon/BillboardButtons/" + TextTipConfig::assetBundlePath.Read(config));
  if (!ActionHero) return;
  // The hero's answer sets the delay: 2 moves start and end by 800 ms each, so the tip waits
  // longer but stays up equally long.
  const float waiting = static_cast<float>(ActionHero->PushTextTips(this)) * kTipSpacing;
  StartActionTime += waiting;
  EndActionTime += waiting;
}

void ActionRunnerItemTextTips::OnStartAction() {
  IsProcessingAction = true;
  HeroBattleManager& manager = Manager();
  bool isFromPool = false;
  _tips = manager.GetInstanceFromPool(_assetBundlePath, isFromPool);
  if (!_tips || !ActionHero) return;
  _tips->SetActive(true);
  const Hero& hero = *ActionHero;
  // Only a tip bound to the acting hero itself, on team 2, is enlarged.
  const bool large = hero.Team == 2 && _tipsParent.find("ActionHero") != std::string::npos;
  // Unlike a damage tip, an instance that comes from the pool keeps the parent it has, and only a
  // new one is put under the hero's node.
  Billboard* billboard = PlaceTip(*_tips, hero, isFromPool, large ? 1.5f : 1);
  const std::string text = LocalizationTool::GetLocalizedText(_localizationID);
  // A missing text is only logged; the tip still appears, with nothing to read.
  if (text.empty()) GatedConsole::Warning("can not find localization with id" + _localizationID);
  if (Text* label = _tips->GetComponentInChildren<Text>(true)) {
    // Skill files keep their default colour as bare hexadecimal, which the markup reads only behind "#"; a colour that
    // still cannot be read would show its tag as words, so the tip then keeps the label's own colour.
    std::string colour = _tipsColor;
    if (!ParseColor(colour) && ParseColor("#" + colour)) colour.insert(0, "#");
    label->SetText(ParseColor(colour) ? "<color=" + colour + ">" + text + "</color>" : text);
  }
  Aim(billboard, GetBindNodeTr(_tipsParent), manager);
  Pop(*_tips, false);
}

void ActionRunnerItemTextTips::OnFinishAction() {
  IsFinishAction = true;
  // Takes the item off the list that PushTextTips put it on while resolving; the hero was given a
  // bare pointer to this item.
  if (ActionHero) ActionHero->RemoveItemTextTips(this);
  GiveTipBack();
}

void ActionRunnerItemTextTips::GiveTipBack() { Recycle(_assetBundlePath, _tips); }

void ActionRunnerItemTextTips::OnActionWhenSkip() {
  if (_tips) _tips->SetActive(false);
}

}  // namespace orbis

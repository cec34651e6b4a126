/*
 * Turns the lists of a battle event into timed items and steps them once a frame. The push methods
 * build an item, resolve it and append it to m_ActionItemList, which owns it. RunFrame starts and
 * finishes items by the battle clock and erases the finished ones. RunFrame and Remove share
 * m_Walking and m_Removed, so that an item taken out during the walk stays alive until the walk
 * ends. Pause, death and skip notices go straight to the items in the list.
 */
#include "battle/report/battle_action_controller.h"

#include <cmath>

#include "battle/report/action_configs.h"
#include "battle/report/action_items.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "core/log/gated_console.h"
#include "core/lua/lua_table_expand.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

enum class ItemKind { None, Effect, Audio, Outline, TimeLine, Active, TextTips, Shake, Rotation, Animator, Pause };

struct ActionKey {
  std::string_view key;
  ItemKind kind;
  /// Only the player's side plays it.
  bool playerOnly = false;
};

// Where the third value is left out, playerOnly stays false, so time lines and pauses alone are
// kept to the player's side.
constexpr ActionKey kActionKeys[] = {
    {EffectConfig::kAction, ItemKind::Effect},      {AudioConfig::kAction, ItemKind::Audio},
    {OutlineConfig::kAction, ItemKind::Outline},    {TimeLineConfig::kAction, ItemKind::TimeLine, true},
    {ActiveConfig::kAction, ItemKind::Active},      {SkillNameTipsConfig::kAction, ItemKind::TextTips},
    {ShakeConfig::kAction, ItemKind::Shake},        {RotationConfig::kAction, ItemKind::Rotation},
    {AnimationConfig::kAction, ItemKind::Animator}, {PauseConfig::kAction, ItemKind::Pause, true},
};

std::unique_ptr<ActionRunnerItem> Make(ItemKind kind) {
  switch (kind) {
    case ItemKind::Effect:
      return std::make_unique<ActionRunnerItemEffect>();
    case ItemKind::Audio:
      return std::make_unique<ActionRunnerItemAudio>();
    case ItemKind::Outline:
      return std::make_unique<ActionRunnerItemChangeOutline>();
    case ItemKind::TimeLine:
      return std::make_unique<ActionRunnerItemPlayTimeLine>();
    case ItemKind::Active:
      return std::make_unique<ActionRunnerItemActive>();
    case ItemKind::TextTips:
      return std::make_unique<ActionRunnerItemTextTips>();
    case ItemKind::Rotation:
      return std::make_unique<ActionRunnerItemRotation>();
    case ItemKind::Animator:
      return std::make_unique<ActionRunnerItemAnimator>();
    case ItemKind::Pause:
      return std::make_unique<ActionRunnerItemPauseBattle>();
    case ItemKind::None:
    case ItemKind::Shake:
      break;
  }
  return nullptr;
}

LuaTableRef EntryOf(const std::string& key, const LuaTableRef& list, int k) {
  const LuaValue entry = list.Get(k);
  // The pointer reaches into the local entry, so the table is returned as a copy before that entry
  // goes away.
  const LuaTableRef* table = entry.If<LuaTableRef>();
  if (!table) throw Error("the entry {} of \"{}\" is no table", k, key);
  return *table;
}

}  // namespace

void BattleActionController::Describe(TypeBuilder<BattleActionController>& type) { type.NotExported(); }

void BattleActionController::PushActionToContainer(const std::string& actionKey, const LuaTableRef& list,
                                                   const LuaTableRef& eventData, Ref<Hero> actionHero,
                                                   const std::vector<Ref<Hero>>& relatedHeroes) {
  const ActionKey* found = nullptr;
  for (const ActionKey& each : kActionKeys) {
    if (each.key == actionKey) found = &each;
  }
  // An unknown key returns before the list is looked at, so a bad list under such a key is no
  // error.
  if (!found) return;
  if (!list) throw Error("the event's \"{}\" is no table", actionKey);
  for (int k = 1; k <= list.length(); ++k) {
    const LuaTableRef config = EntryOf(actionKey, list, k);
    // This comes after EntryOf, so a malformed entry throws for either side. A missing hero counts
    // as not the player's.
    if (found->playerOnly && !(actionHero && actionHero->Team == 1)) continue;
    std::unique_ptr<ActionRunnerItem> item = Make(found->kind);
    if (!item) continue;
    // Resolving comes before Append: if it throws, the half-read item is destroyed here and does
    // not reach the list. TurnsToItself below also needs the resolved values.
    item->ResolveActionItem(config, eventData, actionHero, relatedHeroes);
    if (found->kind == ItemKind::Rotation && static_cast<ActionRunnerItemRotation&>(*item).TurnsToItself()) continue;
    if (found->kind == ItemKind::Effect || found->kind == ItemKind::Audio || found->kind == ItemKind::Active ||
        found->kind == ItemKind::Animator) {
      GatedConsole::Info(actionKey);
    } else if (found->kind == ItemKind::TextTips) {
      GatedConsole::Info("ActionRunnerItemTextTips");
    }
    Append(std::move(item));
  }
}

void BattleActionController::TryRemoveAction(const std::string& actionKey, const LuaTableRef& list) {
  if (actionKey != EffectConfig::kAction || !list) return;
  for (int k = 1; k <= list.length(); ++k) {
    const LuaTableRef config = EntryOf(actionKey, list, k);
    if (EffectConfig::effectReferTo.Read(config).find("ActionHero") == std::string::npos) continue;
    const std::string asset = EffectConfig::assetBundlePath.Read(config);
    // The raw path is compared because AssetBundlePath has been prefixed and put in lower case.
    // Each entry ends at most the first match, and the search starts afresh for the next entry
    // because Remove invalidates iterators.
    const auto found = std::find_if(m_ActionItemList.begin(), m_ActionItemList.end(), [&](const auto& item) {
      const auto* effect = dynamic_cast<const ActionRunnerItemEffect*>(item.get());
      return effect && effect->RawAssetBundlePath == asset;
    });
    if (found == m_ActionItemList.end()) continue;
    (*found)->OnFinishAction();
    // The item has been finished by now, so its effect object is already handed back when it
    // leaves the list.
    Remove(found);
  }
}

void BattleActionController::Remove(std::vector<std::unique_ptr<ActionRunnerItem>>::iterator item) {
  // During a walk the item may be the one whose method is running, so ownership moves to m_Removed
  // instead of the erase destroying it. The erase then drops only the emptied slot.
  if (m_Walking) m_Removed.push_back(std::move(*item));
  m_ActionItemList.erase(item);
}

bool BattleActionController::WasRemoved(const ActionRunnerItem* item) const {
  // Comparing addresses is enough because m_Removed keeps the items alive: a new item pushed
  // during the walk cannot get the address of a removed one.
  return std::any_of(m_Removed.begin(), m_Removed.end(), [&](const auto& each) { return each.get() == item; });
}

void BattleActionController::PushDmageTipsToController(const LuaTableRef& config, const LuaTableRef& eventData,
                                                       Ref<Hero> actionHero) {
  if (!config) throw Error("a damage number's config is no table");
  // Without event data, the number is 0 and has no critical, dodge or parry mark.
  const LuaTableRef change = eventData ? LuaTableExpand::GetTable(eventData, "ValueChangeItem") : LuaTableRef();
  const int delta = change ? LuaTableExpand::GetInt(change, "Delta", 0) : 0;
  const bool critical = change && LuaTableExpand::GetBoolean(change, "IsCri", false);
  const bool dodged = change && LuaTableExpand::GetBoolean(change, "IsDod", false);
  const bool parried = change && LuaTableExpand::GetBoolean(change, "IsPar", false);
  const int times = DmageTipsConfig::times.Read(config);
  const auto push = [&](int value, int offset) {
    auto item = std::make_unique<ActionRunnerItemDmageTips>();
    item->ResolveActionItem(config, eventData, actionHero, {});
    // ResetValue shifts the start time that ResolveActionItem has just set, so the two calls must
    // keep this order.
    item->ResetValue(value, offset, critical, dodged, parried);
    Append(std::move(item));
  };
  // A single hit is handled apart because the step below divides by times - 1.
  if (times == 1) return push(delta, 0);
  if (times <= 0) return;
  const int spread = DmageTipsConfig::spread.Read(config);
  // Halves go to the even neighbour, as the server's own split does.
  const int each = static_cast<int>(std::nearbyint(static_cast<double>(delta) / times));
  // A delta of -100 in 3 hits over a spread of 200 shows -33 three times, with a step of 100.
  const int step = static_cast<int>(std::nearbyint(static_cast<double>(spread) / (times - 1)));
  // The offsets run downward, here 200, 100 and 0, so the number pushed last is the first to
  // appear.
  for (int k = 1; k <= times; ++k) push(each, (times - k) * step);
}

void BattleActionController::PushValueChangeToContoller(const LuaTableRef& config, const LuaTableRef& eventData,
                                                        Ref<Hero> actionHero,
                                                        const std::vector<Ref<Hero>>& relatedHeroes) {
  if (!config) throw Error("a value change's config is no table");
  auto item = std::make_unique<ActionRunnerItemTextTips>();
  item->ResolveActionItem(config, eventData, std::move(actionHero), relatedHeroes);
  Append(std::move(item));
}

void BattleActionController::OnActionWhenPause() {
  // Unlike RunFrame, the three notices walk the list itself, so a handler must not push or remove
  // items.
  for (const auto& item : m_ActionItemList) item->OnActionWhenPause();
}

void BattleActionController::OnHeroDie() {
  for (const auto& item : m_ActionItemList) item->OnHeroDie();
}

void BattleActionController::OnSkipBattle() {
  for (const auto& item : m_ActionItemList) item->OnActionWhenSkip();
}

bool BattleActionController::RunActionRunnerItem(ActionRunnerItem& item) {
  // A step makes one change at most. An item with a duration of 0 starts in one frame and finishes
  // in a later one, so its start is not skipped even when its end has already passed.
  if (item.CheckCanProcessing()) {
    item.OnStartAction();
    return false;
  }
  if (item.IsProcessingAction && item.CheckIsFinish()) {
    item.OnFinishAction();
    return true;
  }
  return false;
}

// A start that throws after setting IsProcessingAction is not repeated, and the item goes once its
// end has passed. One that throws earlier is tried again in the next frame, since
// CheckCanProcessing still holds.
bool BattleActionController::StepGuarded(ActionRunnerItem& item) {
  bool finished = false;
  // A fault of one item costs the hero's other items nothing; one that cannot end is dropped once its time is up.
  if (!Guarded([&] { finished = RunActionRunnerItem(item); })) finished = item.CheckIsFinish();
  return finished;
}

void BattleActionController::RunFrame() {
  // Without a manager there is no clock to run against; its heroes wait rather than fail in every frame.
  if (m_ActionItemList.empty() || !HeroBattleManager::Instance()) return;
  // An item's start may run Lua that pushes to this list or removes from it (a timeline plays at once and its clips
  // call the scripts), so the walk goes over the items that were there when it began, by identity, and passes over
  // those removed on the way. What is pushed meanwhile waits for the next frame.
  m_Walk.clear();
  for (const auto& item : m_ActionItemList) m_Walk.push_back(item.get());
  m_Finished.clear();
  m_Walking = true;
  const auto step = [&](bool pauses) {
    for (ActionRunnerItem* item : m_Walk) {
      // The removal check is made just before each step, because an item stepped earlier in this
      // walk may have removed this one.
      if (item->IsPauseBattle() == pauses && !WasRemoved(item) && StepGuarded(*item)) m_Finished.push_back(item);
    }
  };
  step(false);
  step(true);
  m_Walking = false;
  // An item that finished and was then removed by a later one is no longer in the list, so its
  // entry in m_Finished matches nothing.
  std::erase_if(m_ActionItemList, [&](const auto& item) {
    return std::find(m_Finished.begin(), m_Finished.end(), item.get()) != m_Finished.end();
  });
  // From here on, pointers in m_Walk and m_Finished may dangle. Both are cleared before the next
  // walk reads them, and nothing else may use them between frames.
  m_Removed.clear();
}

}  // namespace orbis

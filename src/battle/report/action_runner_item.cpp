/*
 * Gives a presentation item its time window on the battle clock and turns node specifications into
 * scene transforms. ResolveActionItem has to run first, because it sets the times and heroes that
 * the three checks and GetBindNodeTr read. The checks then tell waiting, running and finished
 * apart by the clock and IsProcessingAction, which the start method sets. A node lookup splits its
 * text at the bars and asks a hero, the manager's global nodes or the scene camera.
 */
#include "battle/report/action_runner_item.h"

#include <charconv>

#include "battle/report/action_configs.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "core/lua/lua_table_expand.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

/// A whole number of the text alone; nothing for anything else.
std::optional<int> ParseIndex(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end rejects trailing text, so "2x" gives nothing rather than 2; empty text fails
  // in from_chars itself.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> SplitNodeSpecification(std::string_view specification) {
  std::vector<std::string_view> parts;
  for (size_t begin = 0;;) {
    const size_t bar = specification.find('|', begin);
    // The parts are views into the specification, which must outlive them. Empty parts are kept,
    // so "a||b" gives three.
    parts.push_back(specification.substr(begin, bar == std::string_view::npos ? bar : bar - begin));
    if (bar == std::string_view::npos) return parts;
    begin = bar + 1;
  }
}

void ActionRunnerItem::ResolveActionItem(const LuaTableRef& config, const LuaTableRef&, Ref<Hero> actionHero,
                                         std::vector<Ref<Hero>> relatedHeroes) {
  // The configured start counts from the moment of the push: at clock 1000, a startTime of 200 and
  // a duration of 500 give a window from 1200 to 1700.
  StartActionTime = BattleTime() + static_cast<float>(CommonConfig::startTime.Read(config));
  ActionDuration = CommonConfig::duration.Read(config);
  EndActionTime = StartActionTime + static_cast<float>(ActionDuration);
  ActionHero = std::move(actionHero);
  RelatedHeroes = std::move(relatedHeroes);
  IsProcessingAction = false;
  IsFinishAction = false;
}

bool ActionRunnerItem::CheckCanProcessing() const { return !IsProcessingAction && BattleTime() > StartActionTime; }

bool ActionRunnerItem::CheckIsProcessing() const { return IsProcessingAction && BattleTime() < EndActionTime; }

// An item that never started is not finished, however late it is. At exactly EndActionTime this is
// still false.
bool ActionRunnerItem::CheckIsFinish() const { return IsProcessingAction && BattleTime() > EndActionTime; }

HeroBattleManager& ActionRunnerItem::Manager() {
  const Ref<HeroBattleManager> manager = HeroBattleManager::Instance();
  if (!manager) throw Error("a battle report item needs a HeroBattleManager");
  return *manager;
}

float ActionRunnerItem::BattleTime() { return Manager().BattleTime; }

Ref<Transform> ActionRunnerItem::GetBindNodeTr(std::string_view nodeFullName, bool& forceBreak) const {
  forceBreak = false;
  const std::vector<std::string_view> parts = SplitNodeSpecification(nodeFullName);
  if (parts.size() < 2) throw Error("the node \"{}\" needs a kind and a key joined by |", nodeFullName);
  const std::string_view kind = parts[0];
  const std::string key(parts[1]);
  const auto onHero = [&](const Ref<Hero>& hero) -> Ref<Transform> {
    if (!hero) return nullptr;
    return hero->GetBindingNodeOnHero(key, Manager().GetHeroBindNodeTrName(hero->HeroType, key));
  };
  if (kind == "ActionHero") return onHero(ActionHero);
  if (kind == "RelatedHero") {
    if (RelatedHeroes.empty()) throw Error("the node \"{}\" needs a related hero, and there is none", nodeFullName);
    if (parts.size() == 2) return onHero(RelatedHeroes.front());
    const std::optional<int> index = ParseIndex(parts[2]);
    if (!index || *index < 0) throw Error("the node \"{}\" has no index that can be counted", nodeFullName);
    if (static_cast<size_t>(*index) < RelatedHeroes.size()) return onHero(RelatedHeroes[*index]);
    // With two heroes, "RelatedHero|hit|2" and "RelatedHero|hit|2|1" fall back to the first one,
    // while "RelatedHero|hit|2|0" gives null and sets forceBreak.
    const bool toFirst = parts.size() == 3 || (parts.size() == 4 && ParseIndex(parts[3]) == 1);
    Ref<Transform> node = toFirst ? onHero(RelatedHeroes.front()) : nullptr;
    // Out of range, and no hero to stand in: the caller gives up the whole item.
    if (!toFirst || !RelatedHeroes.front()) forceBreak = true;
    return node;
  }
  // Without an acting hero the side counts as not the player's, so "ActionHeroTeam" then looks
  // under "2_".
  const bool playerSide = ActionHero && ActionHero->Team == 1;
  if (kind == "ActionHeroTeam") return Manager().GetGlobalBindNodeTr((playerSide ? "1_" : "2_") + key);
  if (kind == "RelatedHeroTeam") return Manager().GetGlobalBindNodeTr((playerSide ? "2_" : "1_") + key);
  if (kind == "Global") return Manager().GetGlobalBindNodeTr(key);
  if (kind == "SceneCamera") {
    const Ref<Camera> camera = Manager().SceneCamera();
    return camera ? Ref<Transform>(camera->transform()) : nullptr;
  }
  return nullptr;
}

}  // namespace orbis

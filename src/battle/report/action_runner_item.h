#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/ref.h"
#include "engine/script/lua_value.h"

namespace orbis {

class Hero;
class HeroBattleManager;
class Transform;

/// One timed thing that a battle report shows for a hero: it reads its config when pushed, starts once the battle clock
/// has passed its start and finishes once the clock has passed its end. The notices let it hide or shorten itself.
class ActionRunnerItem {
 public:
  virtual ~ActionRunnerItem() = default;

  virtual void ResolveActionItem(const LuaTableRef& actionItemConfig, const LuaTableRef& netBattleEventData,
                                 Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes);
  virtual void OnStartAction() { IsProcessingAction = true; }
  virtual void OnFinishAction() { IsFinishAction = true; }
  virtual void OnActionWhenPause() {}
  virtual void OnHeroDie() {}
  virtual void OnActionWhenSkip() {}
  /// Skill pauses run after every other item of their frame.
  virtual bool IsPauseBattle() const { return false; }

  bool CheckCanProcessing() const;
  bool CheckIsProcessing() const;
  bool CheckIsFinish() const;
  /// The node that a specification such as "RelatedHero|hit|2|1" names, or null. Throws for a malformed one.
  /// `forceBreak` asks the caller to give the whole item up.
  Ref<Transform> GetBindNodeTr(std::string_view nodeFullName, bool& forceBreak) const;
  Ref<Transform> GetBindNodeTr(std::string_view nodeFullName) const {
    bool forceBreak = false;
    return GetBindNodeTr(nodeFullName, forceBreak);
  }

  /// Milliseconds on the battle clock.
  float StartActionTime = 0;
  int ActionDuration = 0;
  float EndActionTime = 0;
  Ref<Hero> ActionHero;
  std::vector<Ref<Hero>> RelatedHeroes;
  bool IsProcessingAction = false;
  bool IsFinishAction = false;

 protected:
  static HeroBattleManager& Manager();
  static float BattleTime();
};

/// The parts of a node specification: who, alias, and an optional index and fallback.
std::vector<std::string_view> SplitNodeSpecification(std::string_view specification);

}  // namespace orbis

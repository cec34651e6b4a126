#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/report/action_runner_item.h"
#include "engine/scene/component.h"

namespace orbis {

/// The presentation items of one battle-report hero, run once a frame against the battle clock.
class BattleActionController : public Component {
 public:
  static void Describe(TypeBuilder<BattleActionController>& type);

  /// The items of one list of an event. A recognised key whose list or entry is no table throws, leaving the entries
  /// pushed so far; so does a malformed node specification.
  void PushActionToContainer(const std::string& actionKey, const LuaTableRef& list, const LuaTableRef& eventData,
                             Ref<Hero> actionHero, const std::vector<Ref<Hero>>& relatedHeroes);
  /// Ends and drops the running effects on the acting hero that the list shows anew.
  void TryRemoveAction(const std::string& actionKey, const LuaTableRef& list);
  void PushDmageTipsToController(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero);
  void PushValueChangeToContoller(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                                  const std::vector<Ref<Hero>>& relatedHeroes);

  void OnActionWhenPause();
  void OnHeroDie();
  void OnSkipBattle();
  /// True when the item finished in this step.
  static bool RunActionRunnerItem(ActionRunnerItem& item);
  /// One frame's step of every item; skill pauses go last.
  void RunFrame();

  size_t itemCount() const { return m_ActionItemList.size(); }
  const std::vector<std::unique_ptr<ActionRunnerItem>>& items() const { return m_ActionItemList; }

 private:
  void Update() override { RunFrame(); }
  static bool StepGuarded(ActionRunnerItem& item);
  void Append(std::unique_ptr<ActionRunnerItem> item) { m_ActionItemList.push_back(std::move(item)); }

  std::vector<std::unique_ptr<ActionRunnerItem>> m_ActionItemList;
  std::vector<size_t> m_PauseItems;
  std::vector<char> m_Finished;
};

}  // namespace orbis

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
  void Remove(std::vector<std::unique_ptr<ActionRunnerItem>>::iterator item);
  bool WasRemoved(const ActionRunnerItem* item) const;

  std::vector<std::unique_ptr<ActionRunnerItem>> m_ActionItemList;
  /// The items of the list as the frame's walk began.
  std::vector<ActionRunnerItem*> m_Walk;
  std::vector<ActionRunnerItem*> m_Finished;
  /// What was removed during the walk, kept until it ends: the item that Lua removes may be the one running.
  std::vector<std::unique_ptr<ActionRunnerItem>> m_Removed;
  bool m_Walking = false;
};

}  // namespace orbis

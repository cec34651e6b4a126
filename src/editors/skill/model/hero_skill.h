#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/skill/model/skill_action_param.h"

// A skill's presentation: the skill holds triggers, a trigger actions, and an action parameters. Each level writes its
// block of the skill file with `ToString`, and reading throws for a table of another shape than that.
namespace orbis {

class SkillEditorConfig;

/// The parameters of one kind that a trigger plays. It lives in a shared pointer.
class SkillAction : public std::enable_shared_from_this<SkillAction> {
 public:
  SkillAction(std::string luaKey, std::string textInEditor)
      : LuaKey(std::move(luaKey)), TextInEditor(std::move(textInEditor)) {}

  /// Null, and logged, when the key names no kind.
  std::shared_ptr<SkillActionParam> AddActionParam();
  void PasteSkillActionParam(std::shared_ptr<SkillActionParam> param);
  void RemveActionParam(const std::shared_ptr<SkillActionParam>& param);

  void TryLoadActionParamFromConfig(const LuaTableRef& table);
  std::string ToString() const;

  std::vector<std::shared_ptr<SkillActionParam>> SkillActionParamList;
  /// Names the kind of its parameters.
  std::string LuaKey;
  std::string TextInEditor;
};

/// A moment of the battle, and what plays then.
class SkillTrigger {
 public:
  SkillTrigger(int triggerId, std::string luaKey, std::string textInEditor)
      : TriggerID(triggerId), LuaKey(std::move(luaKey)), TextInEditor(std::move(textInEditor)) {}

  /// Whether it has no action of that key yet; `AddAction` does not ask.
  bool CheckCreateActionValid(std::string_view actionKey) const { return !FindAction(actionKey); }
  std::shared_ptr<SkillAction> AddAction(std::string actionKey, std::string textInEditor);
  void RemoveAction(std::string_view actionKey);
  /// Selects the action, if there is one.
  void OnActionChanged(std::string_view actionKey);

  void TryLoadActionFromConfig(const LuaTableRef& table, const SkillEditorConfig& config);
  std::string ToString() const;

  int TriggerID;
  /// The Lua expression whose value is the id.
  std::string LuaKey;
  std::string TextInEditor;
  std::vector<std::shared_ptr<SkillAction>> SkillActionList;
  std::shared_ptr<SkillAction> CurrentSkillAction;

 private:
  std::shared_ptr<SkillAction> FindAction(std::string_view actionKey) const;
};

/// What one skill file holds.
class HeroSkill {
 public:
  /// Reads the skill's file, if it has one.
  HeroSkill(int skillId, std::string skillName, SkillEditorConfig& config);

  /// Whether it has no trigger of that id yet; `AddTrigger` does not ask.
  bool CheckTriggerValid(int triggerId) const { return !FindTrigger(triggerId); }
  std::shared_ptr<SkillTrigger> AddTrigger(int triggerId, std::string luaKey, std::string textInEditor);
  void RemoveTrigger(int triggerId);
  /// Selects the trigger, if there is one.
  void OnTriggerChanged(int triggerId);

  void TryLoadSkillFromConfig(SkillEditorConfig& config);
  std::string ToString() const;

  std::vector<std::shared_ptr<SkillTrigger>> SkillTriggerList;
  std::shared_ptr<SkillTrigger> CurrentTrigger;
  std::string SkillName;
  int SkillID;

 private:
  std::shared_ptr<SkillTrigger> FindTrigger(int triggerId) const;
};

}  // namespace orbis

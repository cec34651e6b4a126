#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/script/lua_vm.h"

namespace orbis {

class HeroSkill;

/// An entry of "skillTrigger.lua".
struct TriggerKind {
  int id = 0;
  std::string luaKey;
  std::string textInEditor;
};

/// Where `key` is first written as a table key in `text` between `from` and `to`: a whole name, then "=". A Lua
/// table forgets the order of its keys, and this finds it again in the file.
size_t TableKeyPlace(std::string_view text, std::string_view key, size_t from = 0, size_t to = std::string::npos);

/// An entry of "skillAction.lua".
struct ActionKind {
  std::string luaKey;
  std::string textInEditor;
};

/// The skill editor's own Lua state, with its four configuration tables and the way to the skill files.
class SkillEditorConfig {
 public:
  /// Throws for a configuration file that is missing or fails.
  SkillEditorConfig();

  static Path GetLuaConfigPath(int skillId);
  /// Evaluates the skill's file; throws unless that gives a table.
  LuaTableRef GetSkillLuaTableConfig(int skillId);
  /// Replaces the skill's file, or throws and leaves it as it was.
  void Save(const HeroSkill& skill);

  /// Throws for a key that is no integer, or that the trigger list lacks.
  TriggerKind TriggerAt(const LuaValue& key) const;
  std::string ActionText(std::string_view actionKey) const;
  /// The triggers and the actions in the order their files list them, so that a menu reads the same at every start.
  std::vector<TriggerKind> TriggerKinds() const;
  std::vector<ActionKind> ActionKinds() const;
  /// The name of the child that an alias stands for on heroes of a type; empty for an unknown alias.
  std::string NodeName(int heroType, std::string_view alias) const;

  LuaTableRef SkillTriggerTable;
  LuaTableRef SkillActionTable;
  LuaTableRef heroListTable;

 private:
  LuaTableRef EvaluateTable(std::string_view file);
  /// The keys of `table` in the order in which the text of `file` writes them; those not found last, by their text.
  std::vector<LuaValue> KeysAsWritten(const LuaTableRef& table, std::string_view file) const;

  LuaVM m_LuaState;
  LuaTableRef m_BattleHeroNodeConfig;
};

}  // namespace orbis

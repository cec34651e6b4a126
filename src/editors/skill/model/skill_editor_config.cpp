/*
 * Runs the configuration scripts in one Lua state and answers questions about triggers, actions,
 * hero nodes and skill files from the resulting tables. File names go through FindConfigFile,
 * which the constructor installs as the state's loader before it evaluates anything. The trigger,
 * hero and action files return their tables, while the node file defines a global. Menu lists also
 * read the raw text of those files, because a Lua table does not keep the order of its keys.
 * Saving runs a skill's text in the same state before the file is replaced.
 */
#include "editors/skill/model/skill_editor_config.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "core/lua/lua_table_expand.h"
#include "core/text/parse_number.h"
#include "editors/skill/model/hero_skill.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

constexpr std::string_view kEditorFolder = "Scripts/HeroBattle/SkillEditor/Config";
constexpr std::string_view kBattleFolder = "LuaScripts/HeroBattle/heroBattleConfig";

std::string SkillFileName(int skillId) { return fmt::format("SkillPerformance/{}.lua", skillId); }

/// `name` is a file's, or a module's as `require` gives it.
std::optional<std::string> FindConfigFile(std::string_view name) {
  // A module name such as "a.b" becomes "a/b.lua"; a name that already ends in ".lua" keeps its
  // dots and slashes.
  const std::string file = name.ends_with(".lua") ? std::string(name) : ReplaceAll(name, ".", "/") + ".lua";
  // Projects spell the hero list both "HeroList" and "heroList".
  std::string otherCase = file;
  // Only the first letter of the whole relative path changes case: "HeroList.lua" is also tried as
  // "heroList.lua", but for "SkillPerformance/7.lua" it is the folder's letter that changes. The
  // casts matter because the character functions are undefined for negative char values.
  if (!otherCase.empty() && std::isalpha(static_cast<unsigned char>(otherCase.front()))) {
    otherCase.front() = static_cast<char>(std::isupper(static_cast<unsigned char>(otherCase.front()))
                                              ? std::tolower(static_cast<unsigned char>(otherCase.front()))
                                              : std::toupper(static_cast<unsigned char>(otherCase.front())));
  }
  // The editor folder is tried in both spellings before the battle folder, so a file there hides
  // one of the same name in the battle folder.
  for (const std::string_view folder : {kEditorFolder, kBattleFolder}) {
    for (const std::string& spelling : {file, otherCase}) {
      const Path path = PathInside(Engine::current().settings().dataFolder / folder, spelling);
      if (std::filesystem::exists(path)) return ReadFile(path);
    }
  }
  // No value, rather than an exception, tells the caller that none of the four candidates exists.
  return std::nullopt;
}

bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

size_t TableKeyPlace(std::string_view text, std::string_view key, size_t from, size_t to) {
  for (size_t at = text.find(key, from); at != std::string::npos && at < to; at = text.find(key, at + 1)) {
    // Skips a match that is the tail of a longer name: looking for "Time" in "StartTime = 5" finds
    // place 5, but the "t" before it rules it out.
    if (at > 0 && IsNamePart(text[at - 1])) continue;
    size_t after = at + key.size();
    // Steps over what may stand between a key and its "=". In `["id"] = 3` the match is at 2, and
    // the quote, the bracket and the space are passed to reach "=".
    while (after < text.size() && (text[after] == ' ' || text[after] == '"' || text[after] == '\'' ||
                                   text[after] == ']' || text[after] == '\t')) {
      ++after;
    }
    // A second "=" means a comparison, so `id == 3` is no key. `to` limits where the key starts;
    // its "=" may lie beyond.
    if (after < text.size() && text[after] == '=' && (after + 1 >= text.size() || text[after + 1] != '=')) return at;
  }
  return std::string::npos;
}

SkillEditorConfig::SkillEditorConfig() {
  m_LuaState.SetFileLoader(FindConfigFile);
  SkillTriggerTable = EvaluateTable("skillTrigger.lua");
  heroListTable = EvaluateTable("HeroList.lua");
  SkillActionTable = EvaluateTable("skillAction.lua");
  // This script is run for its effect on the globals, where its table is then looked up. A missing
  // table is only logged, and NodeName then answers an empty name.
  m_LuaState.DoFile("BattleHeroNodeConfig.lua");
  m_BattleHeroNodeConfig = LuaTableExpand::GetTable(m_LuaState.globals(), "BattleHeroNodeConfig");
  if (!m_BattleHeroNodeConfig) Console::Error("BattleHeroNodeConfig.lua defines no table BattleHeroNodeConfig");
}

Path SkillEditorConfig::GetLuaConfigPath(int skillId) {
  return Engine::current().settings().dataFolder / kBattleFolder / SkillFileName(skillId);
}

LuaTableRef SkillEditorConfig::GetSkillLuaTableConfig(int skillId) { return EvaluateTable(SkillFileName(skillId)); }

void SkillEditorConfig::Save(const HeroSkill& skill) {
  const std::string text = skill.ToString();
  // The keys come from the configuration as they stand, and a wrong one must not cost the designer a working file.
  m_LuaState.DoString(text, SkillFileName(skill.SkillID));
  SafeWrite(GetLuaConfigPath(skill.SkillID), text);
}

TriggerKind SkillEditorConfig::TriggerAt(const LuaValue& key) const {
  // A key that does not parse and an id without an entry both leave `entry` null, so they share
  // one exception and `*id` below is reached only with a value.
  const std::optional<int> id = ParseTypedNumber<int>(key.ToString());
  const LuaTableRef entry = id ? LuaTableExpand::GetTable(SkillTriggerTable, *id) : nullptr;
  if (!entry) throw Error("skillTrigger.lua has no trigger {}", key.ToString());
  return {*id, LuaTableExpand::GetString(entry, "toLuaKey"), LuaTableExpand::GetString(entry, "textInEditor")};
}

std::string SkillEditorConfig::ActionText(std::string_view actionKey) const {
  return LuaTableExpand::GetString(SkillActionTable, actionKey);
}

std::string SkillEditorConfig::NodeName(int heroType, std::string_view alias) const {
  if (!m_BattleHeroNodeConfig) return "";
  LuaTableRef aliases = LuaTableExpand::GetTable(m_BattleHeroNodeConfig, heroType);
  // The default table stands in only for a hero type without a table of its own. An alias missing
  // from an existing type table is not looked up here.
  if (!aliases) aliases = LuaTableExpand::GetTable(m_BattleHeroNodeConfig, "defaultNodeConfig");
  return aliases ? LuaTableExpand::GetString(aliases, alias) : "";
}

std::vector<TriggerKind> SkillEditorConfig::TriggerKinds() const {
  std::vector<TriggerKind> kinds;
  // One key that TriggerAt rejects makes the whole list throw.
  for (const LuaValue& key : KeysAsWritten(SkillTriggerTable, "skillTrigger.lua")) kinds.push_back(TriggerAt(key));
  return kinds;
}

std::vector<ActionKind> SkillEditorConfig::ActionKinds() const {
  std::vector<ActionKind> kinds;
  for (const LuaValue& key : KeysAsWritten(SkillActionTable, "skillAction.lua")) {
    kinds.push_back({key.ToString(), ActionText(key.ToString())});
  }
  return kinds;
}

std::vector<LuaValue> SkillEditorConfig::KeysAsWritten(const LuaTableRef& table, std::string_view file) const {
  const std::string text = FindConfigFile(file).value_or("");
  std::vector<std::pair<size_t, LuaValue>> placed;
  table.ForEach(
      [&](const LuaValue& key, const LuaValue&) { placed.emplace_back(TableKeyPlace(text, key.ToString()), key); });
  // A key that was not found has the place npos, the largest size_t, and so sorts last. Equal
  // places are ordered by text, which puts "10" before "9".
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first, a.second.ToString()) < std::pair(b.first, b.second.ToString());
  });
  std::vector<LuaValue> keys;
  for (auto& [at, key] : placed) keys.push_back(std::move(key));
  return keys;
}

LuaTableRef SkillEditorConfig::EvaluateTable(std::string_view file) {
  const auto result = m_LuaState.DoFile<LuaValue>(file);
  if (!result.If<LuaTableRef>()) throw Error("{} returns no table", file);
  return *result.If<LuaTableRef>();
}

}  // namespace orbis

/*
 * Loads a skill's triggers, actions and parameters from its Lua file, lets the editor add, remove
 * and select them, and writes them back as text. Loading goes down the nested tables, each level
 * adding a node and handing it the table below, and then sorts triggers and actions by their place
 * in the file's text. Writing goes down the same tree and joins the blocks, indented by level.
 * Removing a selected trigger or action also clears the selection, which otherwise would keep the
 * removed node alive.
 */
#include "editors/skill/model/hero_skill.h"

#include <algorithm>
#include <tuple>

#include "editors/skill/model/param_kinds.h"
#include "editors/skill/model/skill_editor_config.h"
#include "engine/base/console.h"
#include "engine/base/error.h"

namespace orbis {
namespace {

const LuaTableRef& RequireTable(const LuaValue& key, const LuaValue& value) {
  if (!value.If<LuaTableRef>()) throw Error("the value of \"{}\" is not a table", key.ToString());
  return *value.If<LuaTableRef>();
}

template <class Node>
std::string Blocks(const std::vector<std::shared_ptr<Node>>& nodes) {
  std::string text;
  for (const auto& node : nodes) text += node->ToString();
  return text;
}

constexpr size_t kNotFound = std::string::npos;

/// Puts the triggers, and the actions of each, in the order in which the file holds them, since a Lua table forgets
/// it: saving a skill that nobody changed then gives the same bytes. What cannot be found goes last, by id or key.
void OrderAsWritten(std::string_view text, std::vector<std::shared_ptr<SkillTrigger>>& triggers) {
  std::vector<std::pair<size_t, std::shared_ptr<SkillTrigger>>> placed;
  for (const auto& trigger : triggers) {
    // The brackets make the whole key match, so that a key is not found inside a longer one. A
    // file may also hold the plain id, as in [7], which is tried next; an empty key would search
    // for a bare pair of brackets, so its result is not used.
    size_t at = text.find("[" + trigger->LuaKey + "]");
    if (at == kNotFound || trigger->LuaKey.empty()) at = text.find(fmt::format("[{}]", trigger->TriggerID));
    placed.emplace_back(at, trigger);
  }
  // The mark for "not found" is the largest size_t, so it sorts behind all real places, and the id
  // settles ties.
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first, a.second->TriggerID) < std::pair(b.first, b.second->TriggerID);
  });
  for (size_t index = 0; index < placed.size(); ++index) {
    // Different triggers may hold actions of the same key, so the search keeps to the trigger's
    // own block: with triggers at 40 and 300, the first one's actions are sought from 40 to 300.
    // The last block found runs to the end of the text, and a trigger that was not found has its
    // actions sought in the whole text.
    const size_t from = placed[index].first == kNotFound ? 0 : placed[index].first;
    const size_t to = index + 1 < placed.size() ? placed[index + 1].first : kNotFound;
    auto& actions = placed[index].second->SkillActionList;
    std::vector<std::pair<size_t, std::shared_ptr<SkillAction>>> order;
    for (const auto& action : actions) order.emplace_back(TableKeyPlace(text, action->LuaKey, from, to), action);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return std::tie(a.first, a.second->LuaKey) < std::tie(b.first, b.second->LuaKey);
    });
    for (size_t at = 0; at < order.size(); ++at) actions[at] = order[at].second;
  }
  for (size_t index = 0; index < placed.size(); ++index) triggers[index] = placed[index].second;
}

// The line goes above the trigger's own, as a Lua comment, which loading does not see.
std::string TriggerComment(std::string_view luaKey) {
  if (luaKey == "const.TRI_ACTION_BEGIN_NEW") return SkillFileLine(1, "--主动者行动开始");
  if (luaKey == "const.TRI_SKILL_BEFORE_EFFECT_NEW") return SkillFileLine(1, "--被动者开始生效");
  return "";
}

}  // namespace

std::shared_ptr<SkillActionParam> SkillAction::AddActionParam() {
  std::shared_ptr<SkillActionParam> param = MakeSkillActionParam(LuaKey);
  if (param) {
    PasteSkillActionParam(param);
  } else {
    Console::Error("TODO .....");
  }
  return param;
}

// Stores the parameter itself, not a copy, and makes this action its parent. The link upwards is
// weak, as the list already owns the parameter and a strong one would form a cycle. The action
// must itself be in a shared pointer, or the link stays empty.
void SkillAction::PasteSkillActionParam(std::shared_ptr<SkillActionParam> param) {
  param->SkillActionParent = weak_from_this();
  SkillActionParamList.push_back(std::move(param));
}

void SkillAction::RemveActionParam(const std::shared_ptr<SkillActionParam>& param) {
  // The argument may be the list's own element, which erasing overwrites.
  std::erase(SkillActionParamList, std::shared_ptr(param));
}

// Entries of an unknown kind are logged by the call that adds them and then skipped. The others
// must be tables, and they overwrite the defaults that the new parameter starts with.
void SkillAction::TryLoadActionParamFromConfig(const LuaTableRef& table) {
  table.ForEach([this](const LuaValue& key, const LuaValue& value) {
    if (const auto param = AddActionParam()) param->Fields().Read(RequireTable(key, value));
  });
}

std::string SkillAction::ToString() const {
  return SkillFileLine(2, LuaKey + "={") + Blocks(SkillActionParamList) + SkillFileLine(2, "},");
}

std::shared_ptr<SkillAction> SkillTrigger::AddAction(std::string actionKey, std::string textInEditor) {
  return SkillActionList.emplace_back(std::make_shared<SkillAction>(std::move(actionKey), std::move(textInEditor)));
}

// For an unknown key the search gives null: nothing is erased, and a selection that is set stays.
void SkillTrigger::RemoveAction(std::string_view actionKey) {
  const auto action = FindAction(actionKey);
  std::erase(SkillActionList, action);
  if (CurrentSkillAction == action) CurrentSkillAction = nullptr;
}

void SkillTrigger::OnActionChanged(std::string_view actionKey) {
  if (const auto action = FindAction(actionKey)) CurrentSkillAction = action;
}

// The action is added before its table is checked, so a value that is no table throws with the
// action already in the list.
void SkillTrigger::TryLoadActionFromConfig(const LuaTableRef& table, const SkillEditorConfig& config) {
  table.ForEach([&](const LuaValue& key, const LuaValue& value) {
    const std::string actionKey = key.ToString();
    AddAction(actionKey, config.ActionText(actionKey))->TryLoadActionParamFromConfig(RequireTable(key, value));
  });
}

std::string SkillTrigger::ToString() const {
  return TriggerComment(LuaKey) + SkillFileLine(1, "[" + LuaKey + "]={") + Blocks(SkillActionList) +
         SkillFileLine(1, "},");
}

std::shared_ptr<SkillAction> SkillTrigger::FindAction(std::string_view actionKey) const {
  for (const auto& action : SkillActionList) {
    if (action->LuaKey == actionKey) return action;
  }
  return nullptr;
}

// The id must be set before loading, which finds the file by it. An error while loading leaves the
// constructor, so no half-read skill comes out of it.
HeroSkill::HeroSkill(int skillId, std::string skillName, SkillEditorConfig& config)
    : SkillName(std::move(skillName)), SkillID(skillId) {
  TryLoadSkillFromConfig(config);
}

std::shared_ptr<SkillTrigger> HeroSkill::AddTrigger(int triggerId, std::string luaKey, std::string textInEditor) {
  return SkillTriggerList.emplace_back(
      std::make_shared<SkillTrigger>(triggerId, std::move(luaKey), std::move(textInEditor)));
}

void HeroSkill::RemoveTrigger(int triggerId) {
  const auto trigger = FindTrigger(triggerId);
  std::erase(SkillTriggerList, trigger);
  if (CurrentTrigger == trigger) CurrentTrigger = nullptr;
}

void HeroSkill::OnTriggerChanged(int triggerId) {
  if (const auto trigger = FindTrigger(triggerId)) CurrentTrigger = trigger;
}

// Adds to the triggers already there, so it expects an empty list, as the constructor has. A skill
// without a file is left with no triggers.
void HeroSkill::TryLoadSkillFromConfig(SkillEditorConfig& config) {
  const Path file = SkillEditorConfig::GetLuaConfigPath(SkillID);
  if (!std::filesystem::exists(file)) return;
  config.GetSkillLuaTableConfig(SkillID).ForEach([&](const LuaValue& key, const LuaValue& value) {
    // Loading has already evaluated the key's expression to a value, so the configuration gives
    // back the Lua text that saving has to write.
    const TriggerKind kind = config.TriggerAt(key);
    AddTrigger(kind.id, kind.luaKey, kind.textInEditor)->TryLoadActionFromConfig(RequireTable(key, value), config);
  });
  // This needs the raw text, as the loaded table has no order, and must come after all triggers
  // and actions are added.
  OrderAsWritten(ReadFile(file), SkillTriggerList);
}

// The first line defines the name that trigger keys such as const.TRI_ACTION_BEGIN_NEW use, so it
// has to stand before the table.
std::string HeroSkill::ToString() const {
  return "local const        = _G.Database.const\nlocal skill = {\n" + Blocks(SkillTriggerList) + "}\nreturn skill\n";
}

std::shared_ptr<SkillTrigger> HeroSkill::FindTrigger(int triggerId) const {
  for (const auto& trigger : SkillTriggerList) {
    if (trigger->TriggerID == triggerId) return trigger;
  }
  return nullptr;
}

}  // namespace orbis

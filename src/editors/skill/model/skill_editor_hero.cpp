/*
 * Builds a hero's skills from a Lua list, tracks which one is selected, and removes the hero's
 * models from the scene. Skills are shared pointers, so the selection points at the same object as
 * the list.
 */
#include "editors/skill/model/skill_editor_hero.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lua/lua_table_expand.h"
#include "editors/common/hero_name.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_object.h"

namespace orbis::SkillEditor {

Hero::Hero(std::string_view modelPath) : HeroName(HeroNameOfModel(modelPath)) {}

std::vector<std::string> Hero::CreateHeroRequiredSkill(const LuaTableRef& skills, SkillEditorConfig& config) {
  std::vector<std::string> unreadable;
  if (skills) {
    skills.ForEach([&](const LuaValue&, const LuaValue& entry) {
      const LuaTableRef* table = entry.If<LuaTableRef>();
      // An entry that is no table is passed over without being reported as unreadable.
      if (!table) return;
      const int id = LuaTableExpand::GetInt(*table, "id", 0);
      const std::string name = LuaTableExpand::GetString(*table, "name");
      try {
        // If the constructor throws, nothing is appended, so one bad skill file does not stop the
        // rest.
        HeroSkillList.push_back(std::make_shared<HeroSkill>(id, name, config));
      } catch (const std::exception& failure) {
        Console::Error(fmt::format("the skill {} {} cannot be read: {}", id, name, failure.what()));
        unreadable.push_back(fmt::format("{} - {}", id, name));
      }
    });
  }
  std::sort(HeroSkillList.begin(), HeroSkillList.end(),
            [](const auto& a, const auto& b) { return a->SkillID < b->SkillID; });
  return unreadable;
}

void Hero::OnSkillChanged(int skillId) {
  const auto found = std::find_if(HeroSkillList.begin(), HeroSkillList.end(),
                                  [&](const auto& skill) { return skill->SkillID == skillId; });
  // An unknown id keeps the earlier selection.
  if (found != HeroSkillList.end()) CurrentHeroSkill = *found;
}

void Hero::Release() {
  if (HeroObject) Destroy(HeroObject);
  if (RelatedHeroObject) Destroy(RelatedHeroObject);
  // Clearing both handles lets Release run again, as it does when the destructor follows an
  // explicit call.
  HeroObject = nullptr;
  RelatedHeroObject = nullptr;
}

}  // namespace orbis::SkillEditor

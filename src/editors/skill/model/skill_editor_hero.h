#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/skill/model/hero_skill.h"
#include "engine/reflect/ref.h"

namespace orbis {
class SceneObject;
}

namespace orbis::SkillEditor {

/// The hero whose skills the editor shows: its models in the scene and its skills, by id.
class Hero {
 public:
  explicit Hero(std::string_view modelPath);
  Hero(const Hero&) = delete;
  Hero& operator=(const Hero&) = delete;
  ~Hero() { Release(); }

  /// Builds a skill for each entry and sorts them by id. A skill whose file cannot be read is left out, and its name
  /// is answered so that the editor can say which.
  std::vector<std::string> CreateHeroRequiredSkill(const LuaTableRef& skills, SkillEditorConfig& config);
  /// Selects the skill, if there is one.
  void OnSkillChanged(int skillId);
  void Release();

  int HeroType = 0;
  Ref<SceneObject> HeroObject;
  Ref<SceneObject> RelatedHeroObject;
  std::string HeroName;
  std::vector<std::shared_ptr<HeroSkill>> HeroSkillList;
  std::shared_ptr<HeroSkill> CurrentHeroSkill;
};

}  // namespace orbis::SkillEditor

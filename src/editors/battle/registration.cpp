/*
 * Registers the battle editor's enums, components and data object with the type registry under
 * their text names.
 */
#include "editors/battle/registration.h"

#include "editors/battle/battle_test_scene.h"
#include "editors/battle/hero_battle_editor_controller.h"
#include "editors/battle/ui_select_hero.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterBattleEditorTypes(TypeRegistry& types) {
  // The names are matched by position, so the list must follow the declaration of SceneEnum:
  // HB_Station comes third and stands for 2. A scene added to the enum belongs here and in
  // _sceneNameArray as well.
  AddEnumInOrder<SceneEnum>(types, "SceneEnum",
                            "HB_Church HB_Normandy HB_Station HB_Warhf HB_Warship HB_Snow HB_TrainStation");
  types.Add<HeroBattleEditorController, Component>("HeroBattleEditorController");
  types.Add<CheckBattle, Component>("CheckBattle");
  types.Add<UISelectHero, Component>("UISelectHero");
  types.Add<UISelectHero_HeroItem, Component>("UISelectHero_HeroItem");
  AddEnumInOrder<ActionType>(types, "ActionType", "Idle Attack Skill Spell_1 Spell_2 Spell_3 Spell_4 Dead Cheer");
  types.Add<HeroTestData, ScriptableObject>("HeroTestData");
  types.Add<HeroBattleSceneTest, Component>("HeroBattleSceneTest");
  types.Add<HeroTester, Component>("HeroTester");
  types.Add<DoBezierTest, Component>("DoBezierTest");
}

}  // namespace orbis

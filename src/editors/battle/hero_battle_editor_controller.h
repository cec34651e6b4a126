#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace orbis {

class UISelectHero;

/// The scenes that a test battle can be fought in.
enum class SceneEnum { HB_Church, HB_Normandy, HB_Station, HB_Warhf, HB_Warship, HB_Snow, HB_TrainStation };

/// The battle editor's scene: it brings up the framework without the game, reads the heroes' data, hands battle reports
/// over to the scripts and takes the battle's scene away when it ends.
class HeroBattleEditorController : public Component {
 public:
  static void Describe(TypeBuilder<HeroBattleEditorController>& type);
  /// The last one that woke; null once it is gone.
  static HeroBattleEditorController* Instance();

  /// The `hero_name` of a random game hero; empty when there is none.
  std::string RandomHeroName() const;
  LuaTableRef GetHeroConfigTable(const std::string& heroName) const;
  LuaTableRef GetHeroModelConfigWithHeroType(int heroType) const;
  /// Gives the scripts' "HeroBattleEditorControler.StartBattle" the report, as text and as its data.
  void StartBattle(const std::string& report);
  void CreateBattleScene() {}
  /// The battle's scene is taken away and the picker comes back.
  void OnFinishBattle();
  const std::string& currentSceneName() const { return _currenetSceneName; }

  static constexpr std::array<std::string_view, 7> _sceneNameArray{
      "HB_Church", "HB_Normandy", "HB_Station", "HB_Warhf", "HB_Warship", "HB_Snow", "HB_TrainStation"};

  bool FinishLoading = false;
  Ref<UISelectHero> UiSelectHero;
  LuaTableRef heroListTable;
  LuaTableRef HeroModelTable;
  LuaTableRef HeroInGame;
  SceneEnum BattleScene = SceneEnum::HB_Church;

 private:
  void Awake() override;
  void Start() override { StartCoroutine(CoStart()); }
  Routine CoStart();
  void ReadHeroTables();

  std::string _currenetSceneName;
};

/// The battle editor's controller; throws when the scene has none, as a report has nowhere to go then.
HeroBattleEditorController& TheBattleEditor();

/// Carried by a battle's scene: its end is the battle's.
class CheckBattle : public Component {
 private:
  void OnDestroy() override;
};

}  // namespace orbis

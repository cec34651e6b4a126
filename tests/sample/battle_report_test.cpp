#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "server/sample_server.h"
#include "support/game_test.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

class SampleBattleTest : public GameTest {
 protected:
  /// Boots the village, the HUD and the battle against the server, until the game has started.
  void BootBattle() {
    CopySampleGame(folder.path(), server.http.Url());
    WriteAsset("LuaScripts/GameEngineInit.lua", R"(
      CoController = require("CoController")
      LogicMain = require("LogicMain")
      LogicMain.AddFeatures({ "Features.Hud", "Features.Village", "Features.Battle" })
      Battle, Hud, Wallet = require("Features.Battle"), require("Features.Hud"), require("Wallet"))");
    RestartEngine();
    Boot();
    StepUntil([&] { return Lua<bool>("return LogicMain.started"); });
  }

  void PlayReport() {
    Lua(R"(for _, entry in ipairs(Hud.entries) do if entry.title == "battle_title" then CoController.Spawn(entry.action) end end)");
    StepUntil([&] { return HeroBattleManager::Instance() && Lua<bool>("return Battle.player ~= nil"); });
  }

  const SampleServer server{SampleFolder()};
};

TEST_F(SampleBattleTest, TheHudsEntryPlaysTheServersBattleAndTheRewardReachesTheCoins) {
  BootBattle();
  const size_t references = lua().referenceCount();
  const int gold = Lua<int>("return Wallet.amounts.gold");

  PlayReport();
  EXPECT_FALSE(Lua<bool>("return require('Features.Village').root.activeSelf"));
  EXPECT_EQ(Lua<int>("return #HeroBattleManager.Instance:GetHeroListWithForm(false)"), 5);
  const int reward = Lua<int>("return Battle.player.report.reward");
  const int actions = Lua<int>("return #Battle.player.report.actions");
  EXPECT_GT(actions, 5);
  Lua("UIController.Get('UIPveBattle'):OnSpeedBtnClick()");
  EXPECT_FLOAT_EQ(Time().timeScale(), 2);

  // Over the whole report: a skill pause slows the game to a fifth at this speed, heroes die, numbers pop.
  bool paused = false;
  bool died = false;
  StepUntil([&] {
    const Ref<HeroBattleManager> manager = HeroBattleManager::Instance();
    paused = paused || (manager->IsPauseBattle && Time().timeScale() < 0.21f);
    died = died || Lua<bool>(
                       "for _, hero in pairs(Battle.player.heroes) do if hero.IsDead then return true end end "
                       "return false");
    return Lua<bool>("local panel = UIController.Get('UIPveBattle') return panel.reward ~= nil");
  });
  EXPECT_TRUE(paused);
  EXPECT_TRUE(died);
  EXPECT_EQ(Lua<int>("return UIController.Get('UIPveBattle').action"), actions);

  // The coins fly to the counter, and then the village comes back at the game's own speed.
  StepUntil([&] { return !HeroBattleManager::Instance(); });
  EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), gold + reward);
  EXPECT_TRUE(Lua<bool>("return require('Features.Village').root.activeSelf"));
  EXPECT_FLOAT_EQ(Time().timeScale(), 1);
  Step(2);
  EXPECT_EQ(lua().referenceCount(), references);
}

// On the world map the village has been destroyed with its scene, and the menu's entry must still play.
TEST_F(SampleBattleTest, TheReportPlaysWhereTheVillageHasGone) {
  BootBattle();
  Lua("Engine.Object.Destroy(require('Features.Village').root)");
  Step();
  PlayReport();
  Lua("UIController.Get('UIPveBattle'):OnSpeedBtnClick()");
  StepUntil([&] { return !HeroBattleManager::Instance(); });
  EXPECT_TRUE(Lua<bool>("return Battle.player == nil and UIController.Get('UIPveBattle') == nil"));
}

}  // namespace
}  // namespace orbis

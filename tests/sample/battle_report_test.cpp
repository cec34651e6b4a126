#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "server/sample_server.h"
#include "support/end_to_end_test.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "support/player.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

/// The sample with its server, its village and its battles, at the moment a battle begins to show.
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
    Lua(R"(for _, entry in ipairs(Hud.entries) do
             if entry.title == "battle_title" then CoController.Spawn(entry.action) end
           end)");
    StepUntil([&] { return HeroBattleManager::Instance() && Lua<bool>("return Battle.player ~= nil"); });
  }

  void StartBattle() {
    BootBattle();
    references = lua().referenceCount();
    gold = Lua<int>("return Wallet.amounts.gold");
    PlayReport();
  }

  /// The coins fly to the counter, and then the village comes back at the game's own speed.
  void ExpectTheEnd(int reward) {
    StepUntil([&] { return !HeroBattleManager::Instance(); });
    EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), gold + reward);
    EXPECT_TRUE(Lua<bool>("return require('Features.Village').root.activeSelf"));
    EXPECT_FLOAT_EQ(Time().timeScale(), 1);
    Step(2);
    EXPECT_EQ(lua().referenceCount(), references);
  }

  /// Taps the HUD's entry with that title, as a player does.
  void TapEntry(std::string_view title) {
    player.Tap(ScreenPoint(fmt::format(R"((function()
      local list = UIController.Get('Hud').controls.MenuList.component
      for index = 0, list:GetItemCount() - 1 do
        local item = list:GetItemByIndex(index)
        if item.entry.title == '{}' then return item.EntryBtn end
      end
    end)())",
                                       title)));
  }

  const SampleServer server{SampleFolder()};
  Player player{[this] { Step(); }};
  size_t references = 0;
  int gold = 0;
};

TEST_F(SampleBattleTest, TheHudsEntryPlaysTheServersBattleAndTheRewardReachesTheCoins) {
  StartBattle();
  EXPECT_FALSE(Lua<bool>("return require('Features.Village').root.activeSelf"));
  EXPECT_EQ(Lua<int>("return #HeroBattleManager.Instance:GetHeroListWithForm(false)"), 5);
  const int reward = Lua<int>("return Battle.player.report.reward");
  const int actions = Lua<int>("return #Battle.player.report.actions");
  EXPECT_GT(actions, 5);
  Lua("UIController.Get('UIPveBattle'):OnSpeedBtnClick()");
  EXPECT_FLOAT_EQ(Time().timeScale(), 2);

  // Over the whole report: a skill pause slows the game to a fifth at this speed, heroes die, numbers pop. The
  // wounded are outlined, a critical blow shakes the camera, a parry says so, and the archer turns to shoot.
  const Ref<Camera> camera = HeroBattleManager::Instance()->SceneCamera();
  const Vector3 rest = camera->transform().position();
  bool paused = false;
  bool died = false;
  bool outlined = false;
  int shakes = 0;
  bool still = true;
  bool parried = false;
  bool turned = false;
  bool twanged = false;
  StepUntil([&] {
    const Ref<HeroBattleManager> manager = HeroBattleManager::Instance();
    paused = paused || (manager->IsPauseBattle && Time().timeScale() < 0.21f);
    died = died || Lua<bool>(
                       "for _, hero in pairs(Battle.player.heroes) do if hero.IsDead then return true end end "
                       "return false");
    for (const Ref<Hero>& hero : manager->GetHeroListWithForm(false)) {
      const int band = hero->renderers().front()->material()->renderQueue() / kOutlineBandWidth * kOutlineBandWidth;
      outlined = outlined || band == static_cast<int>(OutlineLayer::OutlineNormalHurt);
    }
    const bool moved = glm::distance(camera->transform().position(), rest) > 0.01f;
    shakes += still && moved;
    still = !moved;
    parried = parried || Lua<bool>(R"(
      for _, text in ipairs(Battle.player.heroes[11].UIBattleHeroInfoTr.object:GetComponentsInChildren(Engine.Text)) do
        if text.text:find("Parried") then return true end
      end
      return false)");
    turned =
        turned || Lua<bool>("local y = Battle.player.heroes[14].transform.localEulerAngles.y return y > 1 and y < 359");
    twanged = twanged || Lua<bool>(R"(
      for _, source in ipairs(AudioController.instance.battleSoundPlayerList) do
        if source.isPlaying and source.clip and source.clip.name == "Twang" then return true end
      end
      return false)");
    return Lua<bool>("local panel = UIController.Get('UIPveBattle') return panel.reward ~= nil");
  });
  EXPECT_TRUE(paused);
  EXPECT_TRUE(died);
  EXPECT_TRUE(outlined);
  // Actions of the report in which a hit does what is asked.
  const auto count = [&](const char* hit) {
    return Lua<int>(fmt::format(R"(
      local count = 0
      for _, action in ipairs(Battle.player.report.actions) do
        for _, hit in ipairs(action.targets) do
          if {} then count = count + 1 break end
        end
      end
      return count)",
                                hit));
  };
  EXPECT_EQ(shakes, count("hit.cri and hit.delta < 0")) << "a weaker shake follows a stronger one too";
  EXPECT_EQ(parried, count("hit.par") > 0);
  EXPECT_EQ(turned && twanged, count("action.caster == 14") > 0);
  EXPECT_EQ(camera->transform().position(), rest) << "the last shake has been put an end to";
  Step();
  EXPECT_TRUE(Lua<bool>(R"(
    for _, hero in ipairs(HeroBattleManager.Instance:GetHeroListWithForm(Battle.player.report.winner == 1)) do
      if not hero.IsDead and hero.Animator:GetCurrentAnimatorStateInfo().name ~= "Cast" then return false end
    end
    return true)"))
      << "the winners who stand raise their arms";
  EXPECT_EQ(Lua<int>("return UIController.Get('UIPveBattle').action"), actions);
  ExpectTheEnd(reward);
}

TEST_F(SampleBattleTest, SkipEndsTheReportAtOnceAndTheRewardStillArrives) {
  StartBattle();
  const int reward = Lua<int>("return Battle.player.report.reward");
  StepUntil([&] { return Lua<int>("return UIController.Get('UIPveBattle').action") == 2; });
  Lua("UIController.Get('UIPveBattle'):OnSkipBtnClick()");
  EXPECT_TRUE(Lua<bool>(R"(
    local panel, count = UIController.Get('UIPveBattle'), #Battle.player.report.actions
    return panel.action == count and panel.controls.RoundTxt.text == require('UI.Language').Text('battle_round', count, count))"));
  // Far sooner than the actions that were left would take.
  StepFor(1);
  EXPECT_TRUE(Lua<bool>("return UIController.Get('UIPveBattle').reward ~= nil"));
  EXPECT_TRUE(Lua<bool>(R"(
    for _, action in ipairs(Battle.player.report.actions) do
      for _, hit in ipairs(action.targets) do
        if hit.dead and not Battle.player.heroes[hit.id].IsDead then return false end
      end
    end
    return true)"));
  ExpectTheEnd(reward);
}

// The server's report is the one battle fought; showing it again is no way to more gold.
TEST_F(SampleBattleTest, AReportPaysItsRewardOnceHoweverOftenItIsShown) {
  BootBattle();
  gold = Lua<int>("return Wallet.amounts.gold");
  const auto showToTheEnd = [&] {
    TapEntry("battle_title");
    StepUntil([&] { return Lua<bool>("return UIController.Get('UIPveBattle') ~= nil"); });
    StepFor(0.5);
    player.Tap(ScreenPoint("UIController.Get('UIPveBattle').controls.SkipBtn"));
    StepUntil([&] { return Lua<bool>("return UIController.Get('UIPveBattle').reward ~= nil"); });
    const std::string said = Lua<std::string>("return UIController.Get('UIPveBattle').controls.RewardTxt.text");
    StepUntil([&] { return !HeroBattleManager::Instance(); });
    Step(2);
    return said;
  };
  EXPECT_EQ(showToTheEnd(), "+150");
  const int paid = Lua<int>("return Wallet.amounts.gold");
  EXPECT_EQ(paid, gold + 150);
  EXPECT_EQ(showToTheEnd(), "Reward taken");
  EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), paid);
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

using SampleBattleScreenTest = EndToEndTest;

// The arena brings its own sun; on the map, whose day and night light everything, it must look as it does alone, and
// from the first frame on.
TEST_F(SampleBattleScreenTest, TheReportIsLitOnTheMapAsItIsAloneFromItsFirstFrame) {
  const SampleServer server{SampleFolder()};
  UseSampleGame(server.http.Url());
  // The grass in the middle of the arena, `frames` after it has appeared.
  const auto grass = [&](std::string_view features, bool onTheMap, int frames) {
    WriteAsset("LuaScripts/GameEngineInit.lua", fmt::format(R"(
      CoController = require("CoController")
      LogicMain = require("LogicMain")
      LogicMain.AddFeatures({{ {} }})
      function LogicMain.FirstEnterGame()
        local Scenes = require("Scenes")
        CoController.WaitUntil(function() return LogicMain.started and ({} == false or Scenes.current == Scenes.MAP) end)
        CoController.WaitFrames(10)
        CoController.Spawn(require("Features.Battle").Play)
        CoController.WaitUntil(function() return HeroBattleManager.Instance end)
        CoController.WaitFrames({})
        Engine.Application.Quit()
      end)",
                                                            features, onTheMap, frames));
    const Path file = folder.path() / "shot.png";
    const ProcessResult run = Play({"--fast", "--frames", "1200", "--size", "90x160", "--screenshot", file});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return MeanRgb(Picture::Decode(ReadFile(file)), 40, 75, 10, 10);
  };
  const auto alone = grass(R"("Features.Stage", "Features.Hud", "Features.Battle")", false, 1);
  EXPECT_GT(alone[1], alone[0] + 20) << "green";
  const std::string map =
      R"("Features.Profile", "Features.Stage", "Features.Login", "Features.Hud", "Features.WorldMap",
                             "Features.Battle")";
  for (const int frames : {1, 60}) {
    const auto shown = grass(map, true, frames);
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shown[channel], alone[channel], 4) << frames;
  }
  const auto village = grass(R"("Features.Stage", "Features.Hud", "Features.Village", "Features.Battle")", false, 1);
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(village[channel], alone[channel], 4) << "in the village";
}

}  // namespace
}  // namespace orbis

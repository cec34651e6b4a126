/*
 * Drives a SceneLoader component through Lua in a booted game and checks which scenes, bundles and
 * notes result. The fixture writes small bundles before booting, and the loader's script side
 * reads the global `wanted`, so a test picks the main scene by setting it. Loading runs over
 * frames, so the helpers that start something also step the game. Notes pile up until taken, which
 * is why tests take them between phases.
 */
#include "map/scene/scene_loader.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "engine/render/render_settings.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneLoaderTest : public GameTest {
 protected:
  // Names passes one table both as option and as result: Additive is a string key, which
  // table.concat skips, so only the scene names are joined. OnLoaded yields before it notes, so it
  // has to run as a coroutine.
  SceneLoaderTest() {
    WriteAsset("Bundles/levels/town/Town.json", R"({"objects": [{"name": "Wall", "children": [{"name": "Gate"}]}]})");
    WriteAsset("Bundles/levels/cave/Cave.json", R"({"objects": [{"name": "Bat"}]})");
    WriteAsset("Bundles/levels/empty/Other.txt", "no scene");
    WriteAsset("Bundles/lightingsettingspreset/Mist.json", R"({"type": "LightingConfiguration", "_fog": true})");
    Boot(R"(
      loader = GameController.instance.object:AddComponent(Game.Scene.SceneLoader)
      loader.luaTable = {
        LoadingSceneName = function() return wanted end,
        GetCurrentSceneName = function() return "as the script says" end,
        OnLoaded = function() coroutine.yield() note("loaded " .. loader:GetActiveSceneName()) end,
      }
      function Names(additive)
        local names = { Additive = additive }
        loader:GetLoadedSceneNameInto(names)
        return table.concat(names, " ")
      end)");
  }

  // Steps a fixed six frames rather than waiting for a result, so it also returns for a scene that
  // cannot be loaded.
  void Enter(std::string_view scene) {
    Lua(fmt::format("wanted = '{}' loader:PrepareLoading()", scene));
    Step(6);
  }

  // Waits on `finished`, which therefore has to be set for a failed load and a refused unload too.
  void Await(std::string_view method, std::string_view scene) {
    Lua(fmt::format("future = {{ AdditiveScene = '{}' }} loader:{}(future)", scene, method));
    StepUntil([&] { return Lua<bool>("return future.finished == true"); });
  }

  static bool IsOpen(const std::string& bundle) {
    std::string error;
    std::shared_ptr<LoadedAssetBundle> loaded;
    return AssetBundleManager::TryGetLoadedAssetBundle(bundle, error, loaded);
  }

  void LetCollect() {
    ResourceController::CollectUnloadAsset();
    StepFor(1);
  }
};

TEST_F(SceneLoaderTest, AMainSceneHoldsItsBundleUntilTheNextReplacesIt) {
  Lua("Game.Scene.SceneLoader.SceneLoaded:AddListener(function() note('event') end)");
  Enter("Town");
  EXPECT_THAT(TakeNotes(), ElementsAre("event", "loaded Town"));
  EXPECT_EQ(Lua<std::string>("return loader:FindObjectInScene('Town', 'Gate').transform.parent.name"), "Wall");
  EXPECT_TRUE(Lua<bool>("return loader:FindObjectInScene('Cave', 'Bat') == nil"));
  EXPECT_EQ(Lua<std::string>("return loader:GetCurrentSceneName()"), "as the script says");
  LetCollect();
  EXPECT_TRUE(IsOpen("levels/town"));

  Enter("Cave");
  LetCollect();
  EXPECT_EQ(Lua<std::string>("return Names(false)"), "Cave");
  EXPECT_FALSE(IsOpen("levels/town"));
  EXPECT_TRUE(IsOpen("levels/cave"));
}

TEST_F(SceneLoaderTest, ASceneThatCannotBeLoadedIsLoggedAndUnloadingGoesOn) {
  Enter("Town");
  TakeNotes();
  // Nowhere has no bundle at all, while Empty has one without a scene in it.
  for (const std::string scene : {"Nowhere", "Empty"}) {
    Enter(scene);
    EXPECT_GT(console.TakeErrors("levels/" + ToLower(scene)), 0);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // Nothing uses this bundle, so its collection shows that the failed load has not left
    // unloading held up.
    ResourceController::LoadAssetBundle("levels/cave");
    LetCollect();
    EXPECT_FALSE(IsOpen("levels/cave"));

    Await("LoadAdditiveScene", scene);
    EXPECT_GT(console.TakeErrors("levels/" + ToLower(scene)), 0);
    EXPECT_TRUE(Lua<bool>("return future.sceneObject == nil"));
    EXPECT_EQ(Lua<std::string>("return Names(false)"), "Town");
  }
}

TEST_F(SceneLoaderTest, AdditiveScenesComeOnceAndGoUnlessActive) {
  Enter("Town");
  Await("LoadAdditiveScene", "Cave");
  Lua("first = future.sceneObject");
  Await("LoadAdditiveScene", "Cave");
  // The second load gives a new object, yet the scene is listed once.
  EXPECT_TRUE(Lua<bool>("return future.sceneObject ~= first and future.sceneObject.name == 'levels/cave'"));
  EXPECT_EQ(Lua<std::string>("return Names() .. ', ' .. Names(false)"), "Cave, Town Cave");

  // Cave stays active after the name that is not loaded, so the next unload finishes without
  // removing it.
  Lua("loader:SetActiveSceneByName('Cave') loader:SetActiveSceneByName('Nowhere')");
  Await("UnLoadAdditiveScene", "Cave");
  EXPECT_TRUE(Lua<bool>("return loader:HasSceneByName('Cave')"));
  Lua("loader:SetActiveSceneByName('Town')");
  Await("UnLoadAdditiveScene", "Cave");
  EXPECT_FALSE(Lua<bool>("return loader:HasSceneByName('Cave')"));
}

TEST_F(SceneLoaderTest, ABuiltInSceneOnItsWayBlocksOtherLoadsAndUnloads) {
  Enter("Town");
  Await("LoadAdditiveScene", "Cave");
  TakeNotes();
  Lua(R"(wanted, dropped, unknown, future = 'Loading', {}, {}, {}
         loader:StartLoadingAddtive() loader:StartLoadingAddtive() loader:Unload('Cave', dropped))");
  // Waits for the note from OnLoaded; without TakeNotes above, the note from Town would end the
  // wait at once.
  StepUntil([&] { return Lua<bool>("return #notes > 0"); });
  EXPECT_EQ(Lua<std::string>("return Names()"), "Cave Loading");

  // Requests that are turned down leave their tables empty: `dropped` came during the load,
  // `unknown` names no open scene.
  Lua("loader:Unload('Nowhere', unknown) loader:Unload('Loading', future)");
  Step(2);
  EXPECT_EQ(Lua<std::string>("return Names()"), "Cave");
  EXPECT_TRUE(Lua<bool>("return future.finished and not next(dropped) and not next(unknown)"));
}

TEST_F(SceneLoaderTest, ALightingPresetIsAppliedAndAMissingOneStillNamed) {
  Lua(R"(loader.OnSceneLightSettingsApply:AddListener(function() note(loader:GetActiveLightingSettingsName()) end)
         loader:SetLightingSettingsByName('Mist') loader:SetLightingSettingsByName('Gone'))");
  console.ExpectError("can not find object gone");
  // The missing preset leaves Mist's fog on, though its own name becomes the active one.
  EXPECT_TRUE(RenderSettings::Get().fog);
  EXPECT_THAT(TakeNotes(), ElementsAre("Mist", "Gone"));
}

}  // namespace
}  // namespace orbis

/*
 * Checks when bundles are closed: after their last holder has gone, by name, by force or through a
 * full reset. A collection walks the open bundles and closes those that no instance, scene, load,
 * daemon setting or dependent bundle needs. Tests run it at once, or ask for it and let time pass,
 * then compare the names still open. The order of closing matters, since a dependency can go once
 * its dependants have.
 */
#include "bundled_game.h"
#include "core/content/resource_controller.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Unloading = BundledGame;
using UnloadingThread = BundledGame;

TEST_F(Unloading, ClosesABundleAndItsDependenciesAfterItsLastHolder) {
  Lua("first, second = Content.LoadObject('Units/HERO'), Content.LoadObject('units/Hero')");
  // A reference to the template is no holder: it expires below when "units" closes, although the
  // test still has it.
  const Ref<SceneObject> prefab = ResourceController::LoadPrefab("units/Hero");
  Lua("Engine.Object.DestroyImmediate(first); Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear", "units"));

  Lua("Engine.Object.DestroyImmediate(second)");
  // One pass closes "units" alone, because "gear" was looked at earlier in that pass, while
  // "units" still needed it.
  AssetBundleManager::CollectAutoUnloadAssetInternal(0);
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear"));
  EXPECT_TRUE(prefab.expired());
  Lua("Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), IsEmpty());
  EXPECT_TRUE(ResourceController::LoadObject("units/Hero"));
}

// "levels/camp" needs "units", which needs "gear", which needs "base". A pass looks at the bundles in the manifest's
// order, so "units" follows the level out in the same pass, while the two that come before their dependants in that
// order each wait for a pass of their own.
TEST_F(Unloading, APassUnloadsWhatItsEarlierUnloadsLeftUnneeded) {
  Lua("Content.LoadAssetBundle('levels/camp')");
  // The argument counts the passes after the first. With 1, the first pass takes the level and
  // "units", the second takes "gear", and "base" is left for the next call.
  AssetBundleManager::CollectAutoUnloadAssetInternal(1);
  EXPECT_THAT(OpenNames(), ElementsAre("base"));
  AssetBundleManager::CollectAutoUnloadAssetInternal(0);
  EXPECT_THAT(OpenNames(), IsEmpty());

  std::vector<std::string> unloads = console.lines();
  std::erase_if(unloads,
                [](const std::string& line) { return line.find("Unload AssetBundle ---> ") == std::string::npos; });
  EXPECT_THAT(unloads, ElementsAre(HasSubstr("levels/camp"), HasSubstr("units"), HasSubstr("gear"), HasSubstr("base")));
}

TEST_F(Unloading, KeepsDaemonsAndWhatTheyNeed) {
  AssetBundleManager::SetDaemonBundleSet({"gear"});
  // "gear" is the daemon; "base" stays because "gear" depends on it.
  Lua("Content.LoadAllAssetBundlesAndLoadAllAssets(true); Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear"));
}

TEST_F(Unloading, CollectsOnlyWhenAskedAndNotWhileASceneLoads) {
  Lua("Content.LoadAssetBundle('units')");
  // Nothing has been asked for yet, so a second goes by without any unloading.
  StepFor(1);
  AssetBundleManager::SetLoadingScene(true);
  // Without `true` this is a request to be carried out later. It waits while the scene loads and
  // is still pending one step after that, then runs within the next half second.
  Lua("Content.CollectUnloadAsset()");
  StepFor(1.2);
  AssetBundleManager::SetLoadingScene(false);
  Step();
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear", "units"));
  StepFor(0.5);
  EXPECT_THAT(OpenNames(), IsEmpty());
}

TEST_F(UnloadingThread, DropsARequestThatMeetsALoad) {
  // The asset is missing, so the load opens "base" and leaves no holder. If the request were
  // merely postponed, "base" would be closed by the end of the extra second.
  for (const char* script : {"Content.CollectUnloadAsset(); Content.LoadObjectAsync('base/Gone', request)",
                             "Content.LoadObjectAsync('base/Gone', request); Content.CollectUnloadAsset()"}) {
    Lua("request = {}");
    Lua(script);
    AwaitRequest();
    StepFor(1);
    EXPECT_THAT(OpenNames(), ElementsAre("base")) << script;
  }
}

TEST_F(UnloadingThread, NeverTakesABundleFromUnderALoad) {
  Lua("request = {}; Content.LoadAssetBundle('units'); Content.LoadObjectAsync('units/Hero', request)");
  Step();
  // Forces a collection at every poll, so one is bound to fall between the opening of the bundles
  // and the making of the instance.
  StepUntil([&] { return Lua<bool>("Content.CollectUnloadAsset(true); return request.finished == true"); });
  EXPECT_TRUE(Lua<bool>("return request.result ~= nil"));
}

TEST_F(Unloading, ByNameSparesADependencyUnlessForcedAndLoadsReopenIt) {
  Lua("Content.LoadAssetBundle('units'); Content.UnloadAssetBundle('gear', true)");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear", "units"));
  // The GM variant closes "gear" although "units" needs it. Loading the bundle "units", which is
  // already open, does not bring it back; the loads that follow do.
  Lua("Content.GMUnloadAssetBundle('gear'); Content.LoadAssetBundle('units')");
  console.ExpectError("gear");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "units"));

  const Ref<SceneObject> prefab = ResourceController::LoadPrefab("units/Hero");
  Lua("Content.LoadAssetBundle('levels/camp'); Content.UnloadAssetBundle('levels/camp')");
  console.ExpectError("levels/camp");
  Lua("Content.GMUnloadAssetBundle('units')");
  console.ExpectError("units");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear"));
  // Closing by force leaves loaded assets alive, unlike a collection, which expires the template.
  EXPECT_TRUE(prefab);
}

TEST_F(UnloadingThread, ResetClosesEverythingAndDropsTheLoads) {
  Lua(R"(hero = Content.LoadObject('units/Hero')
         request = {}
         Content.LoadObjectAsync('levels/camp/Camp', request)
         Game.GameUpdate.ResourceManager.Instance:UnloadAllAssetBundles())");
  // Background opens must have ended before the steps, so that a late result would get its chance
  // to reach the dropped request.
  engine().workers().WaitUntilIdle();
  Step(5);
  EXPECT_THAT(OpenNames(), IsEmpty());
  EXPECT_TRUE(Lua<bool>("return hero.name == 'Hero' and request.finished == nil"));
  // The reset also forgets which bundles exist, so a shipped one is no longer a known name.
  EXPECT_FALSE(ResourceController::LoadText("base", "Words"));
  console.ExpectError("Bundle Name Error -> base");
}

TEST_F(Unloading, ASceneHoldsItsBundleUntilItIsReplaced) {
  const auto load = AssetBundleManager::LoadLevel("levels/camp", "Camp", false);
  // The level is still loading here, and a collection must not take its bundles away.
  Lua("Content.CollectUnloadAsset(true)");
  EXPECT_FALSE(load->IsDone());
  Step();
  EXPECT_TRUE(load->IsDone() && SceneObject::Find("Hero"));
  EXPECT_EQ(engine().scenes().active().name(), "Camp");
  Lua("Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "gear", "levels/camp", "units"));

  const auto failing = AssetBundleManager::LoadLevel("levels/camp", "Gone", true);
  Step();
  // A load that fails also counts as done, so whoever waits on it does not hang.
  EXPECT_TRUE(failing->IsDone());
  console.ExpectError("there is no scene");

  engine().scenes().Open("Other", LoadSceneMode::Single);
  Lua("Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), IsEmpty());
}

}  // namespace
}  // namespace orbis

/*
 * Loads assets by "bundle/asset" name, at once or over several steps, and checks what comes back,
 * what is logged and which bundles stay open. Both suites share one fixture with the bundles
 * "base", "gear", "units" and "levels/camp". Asynchronous loads report through a Lua table: its
 * fields say where the instance goes, and the loader writes `finished` and `result` into it. Tests
 * that add assets restart the bundle manager first, and those that check for leaks force a
 * collection before listing the open bundles.
 */
#include "core/content/resource_controller.h"

#include "bundled_game.h"
#include "engine/render/sprite.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SyncLoads = BundledGame;
using AsyncLoadsThread = BundledGame;

// LoadPrefab hands out the shared template, while Load of a component belongs to a fresh instance.
// LoadScriptableObject gives a copy, unlike Load, and LoadObject answers null for an asset that is
// no scene object.
TEST_F(SyncLoads, AnswerInstancesCopiesTemplatesAndTexts) {
  EXPECT_TRUE(ResourceController::LoadPrefab("units/hero")->isTemplate());
  EXPECT_FALSE(ResourceController::Load<Transform>("UNITS/Hero")->object().isTemplate());
  const auto copy = ResourceController::LoadScriptableObject<ScriptableObject>("base/Data");
  EXPECT_TRUE(copy && copy != ResourceController::Load<ScriptableObject>("Base", "Data"));
  EXPECT_FALSE(ResourceController::LoadObject("base/Data"));
  EXPECT_EQ(Lua<std::string>("return Content.LoadText('BASE', 'words')"), "shipped");
  // Backslashes count as slashes, and a name without any slash has no bundle part.
  EXPECT_EQ(Lua<std::string>(R"(return Content.GetBundleName('a\\b/c/D') .. '|' .. Content.GetBundleName('D'))"),
            "a/b/c|");
}

// LoadObject lowers the case of names before looking them up, as its messages show. LoadPrefab
// takes the bundle part as written, so "Units" is unknown to it although "units" exists. A text or
// video that is missing gives nil with no message listed here.
TEST_F(SyncLoads, LogWhatIsMissingAndAnswerNil) {
  const std::pair<const char*, std::vector<const char*>> kCases[] = {
      {"LoadObject('units/Gone')", {"can not find object gone from bundle units"}},
      {"LoadObject('Hero')", {"Bundle Name Error -> ", "can not find object hero from bundle "}},
      {"LoadPrefab('Units/Hero')", {"Bundle Name Error -> Units", "can not find object Units/Hero"}},
      {"LoadShader('base/Dot')", {"can not find shader dot from bundle base"}},
      {"LoadSprite('base/Dot')", {"can not find object dot from bundle base"}},
      {"LoadText('base', 'Dot')", {}},
      {"LoadVideoClip('Intro')", {}},
  };
  for (const auto& [call, errors] : kCases) {
    EXPECT_TRUE(Lua<bool>(fmt::format("return Content.{} == nil", call))) << call;
    for (const char* error : errors) console.ExpectError(error);
  }
}

TEST_F(SyncLoads, FindEachKindOfIconInItsBundle) {
  const std::string image = R"("components": [{"type": "Image", "sprite": "@art/Flag"}])";
  WriteAsset("Bundles/art/Flag.png", Picture::Filled(4, 2, {}).EncodePng());
  for (const char* asset : {"tech/TechIcon_7", "alliance/7", "talent/TALENTIcon_7", "itemmini/mini_item_icon_7",
                            "allytech/ALLYTECHIcon_8", "hero/Knight"}) {
    WriteAsset(fmt::format("Bundles/icon/{}.json", asset), "{" + image + "}");
  }
  // This icon keeps its image two levels down in a child named "iconImg". ALLYTECHIcon_8 has an
  // image on its root instead, which LoadLeagueTechIcon does not accept.
  WriteAsset("Bundles/icon/allytech/ALLYTECHIcon_7.json",
             R"({"children": [{"children": [{"name": "iconImg", )" + image + "}]}]}");
  StartBundleManager();

  for (const char* call : {"LoadTechIcon(7)", "LoadLeagueFlagIcon('7')", "LoadTalentIcon(7)", "LoadItemMiniIcon(7)",
                           "LoadLeagueTechIcon(7)", "LoadHeroHalfIcon('Icon/Hero/Knight')"}) {
    EXPECT_EQ(Lua<Ref<Sprite>>(fmt::format("return Content.{}", call))->texture()->name(), "Flag") << call;
  }
  EXPECT_TRUE(Lua<bool>("return Content.LoadTechIcon(8) == nil and Content.LoadLeagueTechIcon(8) == nil"));
  console.ExpectError("can not find TechIcon_8");
  console.ExpectError("can not find icon in ALLYTECHIcon_8");

  Lua("Content.CollectUnloadAsset(true)");
  // The other icon loaders leave nothing that holds their bundles. "art" stays because Knight in
  // "icon/hero" refers to its Flag.
  EXPECT_THAT(OpenNames(), ElementsAre("art", "icon/hero"));
}

TEST_F(SyncLoads, AnImageLoaderIsPlacedUnderItsRootWhereItStands) {
  WriteAsset("Bundles/art/Flag.png", Picture::Filled(4, 2, {}).EncodePng());
  WriteAsset("Bundles/art/Faces.json", R"({"type": "ImageAsset", "spriteList": ["@art/Flag"]})");
  WriteAsset("Bundles/emoji/Faces.json",
             R"({"position": [1, 2, 0], "components": [{"type": "ImageAssetLoader", "m_ImageAsset": "@art/Faces"}]})");
  WriteAsset("Bundles/emoji/Plain.json", "{}");
  StartBundleManager();
  Spawn(R"({"name": "Root", "position": [7, 0, 0], "scale": [2, 2, 2]})");

  Lua(R"(root = Engine.SceneObject.Find('Root')
         loader = Content.LoadImageAssetLoader('Emoji/FACES', root))");
  EXPECT_TRUE(Lua<bool>("return loader.isInit and loader:GetSprite('Flag') ~= nil"));
  EXPECT_TRUE(Lua<bool>("return loader.transform.parent == root.transform"));
  // The world position is kept on parenting. Had the prefab's (1, 2, 0) been taken as local, the
  // root at x = 7 with scale 2 would have put the loader at (9, 4, 0).
  EXPECT_THAT(Lua<Vector3>("return loader.transform.position"), IsNear(Vector3(1, 2, 0)));
  EXPECT_TRUE(Lua<bool>("return Content.LoadImageAssetLoader('emoji/Plain', root) == nil"));
  EXPECT_TRUE(Lua<bool>("return Content.LoadImageAssetLoader('emoji/Gone', nil) == nil"));
  console.ExpectError("can not find object gone from bundle emoji");

  // The instance without a loader still holds its bundle, as every instance does.
  Lua("Engine.Object.DestroyImmediate(loader.object); Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), ElementsAre("art", "emoji"));
}

TEST_F(SyncLoads, RaiseTheNameOfTheBundleThatCannotBeOpened) {
  std::filesystem::remove(folder / "Streaming/Bundles/gear");
  // The error carries just the bundle's name and the cause goes to the log. The bundles that could
  // be opened remain open.
  EXPECT_EQ(ErrorOf([] { ResourceController::LoadObject("units/Hero"); }), "gear");
  console.ExpectError("cannot open the archive");
  EXPECT_THAT(OpenNames(), ElementsAre("base", "units"));

  EXPECT_THAT(LuaError("Content.LoadAssetBundle('../Bundles/base')"), HasSubstr("../Bundles/base"));
  console.ExpectError("leaves its folder");
}

TEST_F(AsyncLoadsThread, PlaceTheInstanceAsTheTableAsks) {
  Spawn(R"({"name": "Parent", "position": [7, 0, 0]})");
  // `gone` keeps a reference to the transform of a destroyed object, to serve as a dead parent
  // below.
  Lua(R"(parent = Engine.SceneObject.Find('Parent').transform
         local doomed = Content.LoadObject('base/Dot')
         gone = doomed.transform
         Engine.Object.DestroyImmediate(doomed))");
  // A parent wins over a position, and the instance then sits at the parent's origin. A destroyed
  // parent puts it at the world's origin, not at the far default used for an empty table. Hero's
  // own (1, 2, 3) is not used in any case.
  const std::pair<const char*, Vector3> kCases[] = {
      {"{}", Vector3(10000)},
      {"{position = Engine.Vector3(4, 5, 6)}", {4, 5, 6}},
      {"{parent = parent, position = Engine.Vector3(4, 5, 6)}", {7, 0, 0}},
      {"{parent = gone}", {}},
  };
  for (const auto& [table, position] : kCases) {
    Lua(fmt::format("request = {}; Content.LoadObjectAsync('Units/Hero', request)", table));
    AwaitRequest();
    EXPECT_THAT(Lua<Vector3>("return request.result.transform.position"), IsNear(position)) << table;
  }
}

TEST_F(AsyncLoadsThread, ShareOneOpenAndCallDoneOnce) {
  // Lua keeps no reference to the two request tables, so the collection would lose them unless the
  // loader holds them itself.
  Lua(R"(calls = 0
         local function done(request, ok) calls = calls + 1; assert(ok and request.finished and request.result) end
         for i = 1, 2 do Content.LoadObjectAsync('units/Hero', {done = done}) end
         collectgarbage())");
  StepUntil([&] { return Lua<int>("return calls") >= 2; });
  // Leaves room for a surplus call of `done` before counting again.
  Step(5);
  EXPECT_EQ(Lua<int>("return calls"), 2);
  EXPECT_EQ(console.Count("AssetBundleDownloadFromFileOperation units cost"), 1);
}

TEST_F(AsyncLoadsThread, FinishWithoutAResultWhenABundleIsDamagedAndWorkOnceItIsMended) {
  folder.Write("Streaming/Bundles/gear", "damaged");
  Lua("request = {}; Content.LoadObjectAsync('units/Hero', request)");
  AwaitRequest();
  EXPECT_TRUE(Lua<bool>("return request.result == nil"));
  console.ExpectError("Failed downloading bundle gear");
  console.ExpectError("cannot open the archive");
  EXPECT_THAT(OpenNames(), testing::Not(testing::Contains("gear")));

  // The failed open is not remembered: the next request tries the archive again within the same
  // run.
  Pack();
  Lua("request = {}; Content.LoadObjectAsync('units/Hero', request)");
  AwaitRequest();
  EXPECT_TRUE(Lua<bool>("return request.result ~= nil"));
}

TEST_F(AsyncLoadsThread, AreDroppedWhenTheSceneChangesFirst) {
  Lua("request = {}; Content.LoadObjectAsync('units/Hero', request)");
  engine().scenes().Open("Other", LoadSceneMode::Single);
  // The three bundles still finish opening after the scene has gone; it is the request that is
  // dropped, with no field ever written to its table.
  StepUntil([&] { return OpenNames().size() == 3; });
  Step(5);
  EXPECT_TRUE(Lua<bool>("return next(request) == nil"));
}

TEST_F(AsyncLoadsThread, APrefabComponentLoadsAgainAtEveryEnabling) {
  SceneObject& holder = Spawn(R"({"position": [5, 0, 0],
      "components": [{"type": "AsyncLoadingPrefab", "BundleName": "Units", "AssetName": "Hero"}]})");
  // Spawning was the first enabling, so switching off and on makes a second load, and two children
  // are expected.
  holder.SetActive(false);
  holder.SetActive(true);
  StepUntil([&] { return holder.transform().children().size() == 2; });
  const Transform& instance = *holder.transform().children()[0];
  // The instance takes the holder's place and unit scale, not Hero's own (1, 2, 3) and 2.
  EXPECT_THAT(instance.position(), IsNear(Vector3(5, 0, 0)));
  EXPECT_THAT(instance.localScale(), IsNear(Vector3(1)));
}

TEST_F(AsyncLoadsThread, ASpriteCoversItsTextureAndIsHeldByTheGivenObject) {
  WriteAsset("Bundles/art/Flag.png", Picture::Filled(4, 2, {}).EncodePng());
  StartBundleManager();
  const Ref<SceneObject> holder = Spawn(R"({"name": "Holder"})");
  Lua("request = {gameObject = Engine.SceneObject.Find('Holder')}; Content.LoadSpriteAsync('Art/Flag', request)");
  AwaitRequest();
  // The holder named in `gameObject` is alive, so this collection must leave "art" open.
  Lua("Content.CollectUnloadAsset(true)");
  for (const auto& sprite : {Lua<Ref<Sprite>>("return request.result"), ResourceController::LoadSprite("art/flag")}) {
    EXPECT_EQ(sprite->rect().size(), Vector2(4, 2));
    EXPECT_EQ(sprite->pivot(), Vector2(0));
  }
  DestroyImmediate(holder);
  // The Lua table still refers to the sprite here, yet that does not hold the bundle once the
  // holder is destroyed.
  Lua("Content.CollectUnloadAsset(true)");
  EXPECT_THAT(OpenNames(), IsEmpty());
}

}  // namespace
}  // namespace orbis

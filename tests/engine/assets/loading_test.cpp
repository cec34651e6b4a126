/*
 * Writes small assets to a temporary content folder, packs them into bundles and checks loading,
 * sharing, unloading and error reports, both at once and through requests that finish over later
 * frames. A made-up file type shows on which thread decoding ran, and a chain of references from
 * scene to template to wrapper to probe shows that loading follows them. Requests make progress
 * only while the test steps the engine.
 */
#include <thread>

#include "engine/assets/build_settings.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/zip.h"
#include "engine/reflect/type_builder.h"
#include "support/content_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What a ".probe" file becomes: it knows where it was decoded, and has a part that refers back to it.
struct Probe : Asset {
  // Set from the decoding stage and not from the stage that creates the asset, so a test can tell
  // the two threads apart.
  std::thread::id decodedOn;
};

struct Wrapper : Asset {
  Ref<Asset> inner;
};

// Lets a template refer to an asset through a component's field, as opposed to one asset referring
// to another.
struct Wearer : Component {
  Ref<Asset> worn;
};

// Works in two stages. The body reads the bytes and may run on a worker; the returned function
// creates the objects later. The thread id is taken in the capture, which is evaluated during the
// first stage; read inside the function, it would name the thread that creates the asset.
DecodedAsset ImportProbe(AssetFile file) {
  if (file.bytes == "bad") throw Error("it is bad");
  return {[thread = std::this_thread::get_id()] {
    const auto probe = CreateAsset<Probe>();
    probe->decodedOn = thread;
    const auto wrapper = CreateAsset<Wrapper>();
    wrapper->inner = probe;
    return ImportedAsset{probe, {{"Wrapper", wrapper}}};
  }};
}

class Loading : public ContentTest {
 protected:
  // The registry is global, while GoogleTest calls this once for each suite name, and the alias
  // LoadingThread makes a second suite of the same fixture. Without the early return the types and
  // the importer would be registered twice.
  static void SetUpTestSuite() {
    TypeRegistry& types = TypeRegistry::global();
    if (types.Find("Probe")) return;
    types.Add<Probe, Asset>("Probe");
    types.Add<Wrapper, Asset>("Wrapper").Stored("inner", &Wrapper::inner);
    types.Add<Wearer, Component>("Wearer").Stored("worn", &Wearer::worn);
    Importers::Add(".probe", ImportProbe);
  }

  // Runs anew for each test. The references form a chain, Camp to Hero to Coat to Skin, and
  // "@art/skin" is in lower case on purpose, since names must match in any case. Bad.probe does no
  // harm until something loads it.
  Loading() {
    WriteAsset("Bundles/art/Skin.probe", "");
    WriteAsset("Bundles/art/Bad.probe", "bad");
    WriteAsset("Bundles/art/Coat.json", R"({"type": "Wrapper", "inner": "@art/skin"})");
    WriteAsset("Bundles/units/Hero.json", R"({"components": [{"type": "Wearer", "worn": "@art/Coat"}]})");
    WriteAsset("Bundles/units/Camp.json", R"({"objects": [{"template": "@units/Hero"}]})");
  }

  Path PathOf(const std::string& bundle) const { return folder / "Streaming/Bundles" / bundle; }
  std::shared_ptr<AssetBundle> Open(const std::string& bundle) {
    return AssetBundle::LoadFromFile(PathOf(bundle), bundle);
  }

  // Demands that the request is still open, so even a failure must not be delivered within the
  // call that started it. A request that may have finished during earlier steps has to be waited
  // for with StepUntil instead.
  template <class Request>
  std::shared_ptr<Request> Await(std::shared_ptr<Request> request) {
    EXPECT_FALSE(request->IsDone());
    StepUntil([&] { return request->IsDone(); });
    return request;
  }
};

using LoadingThread = Loading;

TEST_F(Loading, GivesEveryoneTheSameAssetByNameTypeOrPart) {
  const Ref<Probe> skin = LoadAsset<Probe>("art/SKIN");
  EXPECT_EQ(skin->name(), "Skin");
  // Asking a template for a component type returns the component on it. Comparing with skin shows
  // that following references yields the same object as loading by name, not a copy.
  EXPECT_EQ(LoadAsset<Wearer>("units/hero.json")->worn.As<Wrapper>()->inner, skin);
  // The file yields both a Probe and a Wrapper, and the requested type picks between them. The
  // next check reaches the same part by its name after the colon.
  EXPECT_EQ(LoadAsset<Wrapper>("art/Skin")->inner, skin);
  EXPECT_EQ(LoadAsset("art/Skin:wrapper"), LoadAsset<Wrapper>("art/Skin"));
  // A wrong type and a missing name both give null and raise no error.
  EXPECT_FALSE(Open("art")->LoadAsset<TextAsset>("Skin"));
  EXPECT_FALSE(LoadAsset("art/Gone"));
}

TEST_F(Loading, NamesTheFileOfEveryFault) {
  WriteAsset("Bundles/units/Odd.json", R"({"components": [{"type": "Wearer", "worn": "@art/Skin:Gone"}]})");
  WriteAsset("Bundles/units/Wrong.json", R"({"template": "@art/Skin"})");
  Pack();
  // The packer refuses templates that contain each other, but a bundle made by other means may hold them.
  const Path packed = folder / "Streaming/Bundles/units";
  ZipContents contents;
  // The reader lives in the loop's own initializer, so it is gone before the same file is written
  // again.
  for (const ZipReader zip(packed); const std::string& file : zip.files()) contents[file] = zip.Read(file);
  contents["Self.json"] = R"({"children": [{"template": "@units/Other"}]})";
  contents["Other.json"] = R"({"template": "@units/Self"})";
  SafeWrite(packed, WriteZip(contents, Compression::Deflated));
  const auto units = Open("units");
  // The failed load must leave nothing behind that spoils a later one: the same call succeeds once
  // art is open.
  EXPECT_THAT(ErrorOf([&] { units->LoadAsset("Hero"); }), HasSubstr("the bundle art, which is not open"));

  const auto art = Open("art");
  EXPECT_TRUE(units->LoadAsset("Hero"));
  EXPECT_EQ(ErrorOf([&] { art->LoadAsset("Bad"); }), "art/Bad.probe: it is bad");
  // Self leads to Other and back to Self. The loader has to notice that the first is still being
  // built, or it would recurse without end.
  EXPECT_THAT(ErrorOf([&] { units->LoadAsset("Self"); }), HasSubstr("units/Self.json contains itself"));
  EXPECT_THAT(ErrorOf([&] { units->LoadAsset("Odd"); }), HasSubstr("there is no asset \"@art/Skin:Gone\""));
  EXPECT_THAT(ErrorOf([&] { units->LoadAsset("Wrong"); }), HasSubstr("is no Engine.SceneObject"));
}

// Unloading closes the bundle in both rounds, so later lookups give null. The flag decides only
// whether assets already handed out are destroyed too.
TEST_F(Loading, UnloadsWithOrWithoutTheAssets) {
  Pack();
  for (const bool destroy : {false, true}) {
    const auto art = Open("art");
    const auto part = art->LoadAsset<Wrapper>("Skin");
    art->Unload(destroy);
    Step();
    EXPECT_EQ(part.expired(), destroy);
    EXPECT_FALSE(art->LoadAsset("Skin"));
  }
}

TEST_F(Loading, FreesUnusedAssetsAndKeepsThoseInUse) {
  OpenBundles();
  // Counted after the bundles are open, so that only loaded assets make a difference.
  const size_t before = engine().objects().count();
  Ref<Wrapper> part = LoadAsset<Wrapper>("art/Skin");
  LoadAsset("units/Hero");
  Await(Resources::UnloadUnusedAssets());
  // The two survivors are the wrapper held by part and the probe it refers to. Hero and its coat
  // were loaded as well, but nothing holds them.
  EXPECT_EQ(engine().objects().count(), before + 2);
  EXPECT_EQ(LoadAsset<Wrapper>("art/Skin"), part);

  part = nullptr;
  Await(Resources::UnloadUnusedAssets());
  EXPECT_EQ(engine().objects().count(), before);
}

TEST_F(LoadingThread, DecodesAnAssetAndAllThatItRefersToOnWorkers) {
  Pack();
  const auto art = Await(AssetBundle::LoadFromFileAsync(PathOf("art"), "art"))->result;
  const auto units = Open("units");
  // Asks for the template while the next line asks for a component on the same one. Both requests
  // are under way together and must end with one shared object.
  const auto twin = units->LoadAssetAsync("Hero");
  const auto hero = Await(units->LoadAssetAsync("Hero", TypeOf<Wearer>()))->result.As<Wearer>();
  // The probe is two references away from the requested template, so this shows that referenced
  // assets are decoded off the main thread too.
  EXPECT_NE(hero->worn.As<Wrapper>()->inner.As<Probe>()->decodedOn, std::this_thread::get_id());
  StepUntil([&] { return twin->IsDone(); });
  EXPECT_EQ(twin->result, &hero->object());
}

TEST_F(LoadingThread, EndsEveryRequestThatFails) {
  Pack();
  const auto art = Open("art");
  // A missing asset ends with an empty result, whereas a file that cannot be decoded also carries
  // an error and is reported on the console.
  EXPECT_FALSE(Await(art->LoadAssetAsync("Gone"))->result);
  EXPECT_EQ(Await(art->LoadAssetAsync("Bad"))->error(), "art/Bad.probe: it is bad");
  console.ExpectError("it is bad");

  // The bundle is unloaded with its assets while the request is still open. The request must
  // nevertheless finish, with nothing in it, or its waiter would hang.
  const auto overtaken = art->LoadAssetAsync("Coat");
  art->Unload(true);
  EXPECT_FALSE(Await(overtaken)->result);

  // A zip archive keeps its directory at the end, so the first 100 bytes alone cannot be opened.
  folder.Write("Streaming/Bundles/units", ReadFile(PathOf("units")).substr(0, 100));
  EXPECT_FALSE(Await(AssetBundle::LoadFromFileAsync(PathOf("units"), "units"))->result);
  console.ExpectError("cannot open the archive");
}

// Both requests are dropped without waiting. Work begun for the old engine must not reach the new
// one, so the step after the restart must not bring up Camp.
TEST_F(LoadingThread, SurvivesTheEngineEndingMidway) {
  OpenBundles();
  SceneManager::LoadSceneAsync("units/Camp");
  AssetBundle::LoadFromFileAsync(PathOf("art"), "again");
  RestartEngine();
  Step();
  EXPECT_EQ(engine().scenes().active().name(), "");
}

TEST_F(LoadingThread, RecompressesIntoTheStoredForm) {
  // A long run of one letter cannot appear literally in a compressed file but does in a stored
  // one, so searching the raw bytes tells the two forms apart.
  const std::string text(10'000, 'a');
  WriteAsset("Bundles/words/Long.txt", text);
  Pack();
  const Path installed = folder / "Persistent/a/words";
  EXPECT_THAT(ReadFile(PathOf("words")), Not(HasSubstr(text)));
  EXPECT_EQ(Await(AssetBundle::RecompressAssetBundleAsync(PathOf("words"), installed))->error(), "");
  EXPECT_THAT(ReadFile(installed), HasSubstr(text));

  // Aims at the file that was just installed. The failure must leave that file whole, which the
  // load at the end confirms.
  EXPECT_NE(Await(AssetBundle::RecompressAssetBundleAsync(folder.Write("junk", "junk"), installed))->error(), "");
  console.ExpectError("junk");
  EXPECT_EQ(AssetBundle::LoadFromFile(installed, "words")->LoadAsset<TextAsset>("long")->text(), text);
}

TEST_F(LoadingThread, LoadsAndUnloadsScenesFromScripts) {
  WriteAsset("Scenes/Init.json", R"({"objects": [{"name": "Root"}]})");
  WriteAsset("Scenes/Broken.json", R"({"objects": [{"components": [{"type": "Unheard"}]}]})");
  OpenBundles();
  Lua("Scenes = Engine.SceneManager; Scenes.LoadScene('init')");
  EXPECT_EQ(engine().scenes().active().name(), "Init");
  // Neither failed load may disturb the current scene: Root from Init is still found further down.
  EXPECT_THAT(LuaError("Scenes.LoadScene('Broken')"), HasSubstr("Scenes/Broken.json"));
  EXPECT_THAT(LuaError("Scenes.LoadScene('units/Hero')"), HasSubstr("there is no scene"));
  // Init is the only scene at this point, and the last one cannot be unloaded, so no request is
  // returned. The same call works below, once Camp has been added beside it.
  EXPECT_TRUE(Lua<bool>("return Scenes.UnloadSceneAsync('Init') == nil"));

  Lua("request = Scenes.LoadSceneAsync('units/Camp', Engine.LoadSceneMode.Additive)");
  StepUntil([&] { return Lua<bool>("return request.isDone"); });
  EXPECT_TRUE(SceneObject::Find("Root") && SceneObject::Find("Hero"));

  Await(SceneManager::UnloadSceneAsync("Init"));
  EXPECT_FALSE(SceneObject::Find("Root"));
  EXPECT_EQ(Lua<std::string>("return Scenes.GetActiveScene().name"), "Camp");
}

TEST_F(Loading, ReadsBuiltInResourcesAndSettings) {
  // Asked before the settings file exists. The absence must not be remembered, since the value is
  // found once the file has been written.
  EXPECT_EQ(BuildSettings::Text("Key"), "");
  // The text starts with a UTF-8 byte order mark, which must be stripped on reading. Only ".txt"
  // is dropped from the name, so the asset is called "a.lua".
  WriteAsset("Resources/Lua/a.lua.txt", "\xEF\xBB\xBFtext");
  WriteAsset("Resources/BuildSettings.toml", "Key = 'secret'\n[Server]\nPort = 80");
  EXPECT_EQ(Resources::ReadText("lua/A.lua"), "text");
  // A path must not climb out of the resources folder, so this gives no value.
  EXPECT_EQ(Resources::ReadText("../Bundles/art/Skin"), std::nullopt);
  EXPECT_EQ(Lua<std::string>("return Engine.Resources.Load('Lua/a.lua').text"), "text");
  EXPECT_EQ(BuildSettings::Text("Key"), "secret");
  EXPECT_EQ(BuildSettings::table().Integer("Server.Port"), 80);
  EXPECT_EQ(ErrorOf([] { BuildSettings("\nKey = secret"); }),
            "Resources/BuildSettings.toml is not valid TOML at line 2, column 7");
}

}  // namespace
}  // namespace orbis

/*
 * Writes small made-up games into temporary folders, packs them with PackGame and checks the
 * bundles, the counts it returns and the errors it raises. WriteGame lays a map of files under
 * Assets, and OutputOf reads Streaming/Bundles back as the same kind of map, so whole outputs
 * compare with one equality. A test that changes a game step by step depends on the order of its
 * steps, as each pack starts from what the one before it left. The refusal cases each take a new
 * folder, so output of an earlier case cannot blur the check for an empty result.
 */
#include "engine/assets/packer.h"

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/text_asset.h"
#include "engine/render/mesh_renderer.h"
#include "support/content_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

// The paths mix upper and lower case, yet bundles get lower-case names, such as ui/shop for
// UI/Shop. The hidden file holds text that does not parse as JSON, so taking it for an asset would
// break the tests that use this game. A doubled @ is an escape: "@@shop" loads as the name
// "@shop", while a single @ starts a reference.
const Files kGame = {
    {"Bundles/UI/Shop/Shop.json", R"({"name": "@@shop", "children": [{"template": "@ui/common/frame"}]})"},
    {"Bundles/ui/common/Frame.json", R"({"children": [{"template": "@base/Dot"}, {"template": "@Resources/a/Dot"}]})"},
    {"Bundles/base/Dot.json", "{}"},
    {"Bundles/base/.hidden.json", "not JSON"},
    {"Resources/a/Dot.json", "{}"},
    {"LuaScripts/logic/main.v2.lua", "return 1"},
    {"LuaScripts/notes.md", ""},
};

void WriteGame(const TempFolder& game, const Files& files) {
  for (const auto& [path, bytes] : files) game.Write("Assets/" + path, bytes);
}

// The keys are relative to Streaming/Bundles, so the outputs of games in two different places can
// be equal.
Files OutputOf(const TempFolder& game) {
  Files output;
  for (const std::string& file : ListContentFiles(game / "Streaming/Bundles")) {
    output[file] = ReadFile(game / "Streaming/Bundles" / file);
  }
  return output;
}

using Packer = ContentTest;

TEST_F(Packer, ListsBundlesWithAllTheirDependencies) {
  WriteGame(folder, kGame);
  const auto manifest = LoadAsset<AssetBundleManifest>("Bundles/AssetBundleManifest");
  EXPECT_THAT(manifest->GetAllAssetBundles(),
              ElementsAre("base", "luascripts", "luascripts64", "ui/common", "ui/shop"));
  // Shop itself refers to ui/common alone; base is listed because Frame in turn refers to
  // @base/Dot. Frame's reference into Resources adds no bundle.
  EXPECT_THAT(manifest->GetAllDependencies("ui/shop"), ElementsAre("base", "ui/common"));
  EXPECT_THAT(manifest->GetAllDependencies("base"), ElementsAre());
  EXPECT_NE(manifest->GetAssetBundleHash("base"), manifest->GetAssetBundleHash("ui/shop"));
  // The address shows how a script's path is flattened: the folder separator and the inner dot of
  // logic/main.v2.lua both become underscores.
  EXPECT_EQ(LoadAsset<TextAsset>("luascripts64/logic_main_v2.lua.bytes")->text(), "return 1");
  EXPECT_EQ(LoadAsset("ui/shop/Shop")->name(), "@shop");
}

TEST_F(Packer, GivesTheSameBytesWhateverTheFilesTimesAndPlace) {
  const TempFolder other;
  WriteGame(folder, kGame);
  WriteGame(other, kGame);
  // An empty time point is the epoch of the file clock, far from the moment at which the other
  // game's copy was written.
  std::filesystem::last_write_time(other / "Assets/Bundles/base/Dot.json", {});
  PackGame(folder.path());
  PackGame(other.path());
  // Names and bytes must both match. In the check below, offset 10 follows a signature of 4 bytes
  // and 2 each for version, flags and method. The date 0x0021 is year 0, month 1 times 32, plus
  // day 1, stored low byte first.
  EXPECT_EQ(OutputOf(folder), OutputOf(other));
  // The time and date of the first entry, as the zip format lays them out: midnight, 1 January 1980.
  EXPECT_EQ(OutputOf(folder).at("base").substr(10, 4), std::string("\0\0\x21\0", 4));
}

TEST_F(Packer, RewritesOnlyWhatDiffers) {
  WriteGame(folder, kGame);
  // The three counts are files written, kept and removed. The game makes five bundles, and one
  // more file is written beside them.
  EXPECT_THAT(PackGame(folder.path()), FieldsAre(6, 0, 0));
  EXPECT_THAT(PackGame(folder.path()), FieldsAre(0, 6, 0));

  // No source changes here, so the packer has to look at the output itself to find that base must
  // be written again.
  folder.Write("Streaming/Bundles/base", "damaged");
  EXPECT_THAT(PackGame(folder.path()), FieldsAre(1, 5, 0));

  // The JSON means the same with a space in it, but base still counts as changed. Just one other
  // file is rewritten, so the change does not spread to both ui/common and ui/shop, which depend
  // on base.
  WriteAsset("Bundles/base/Dot.json", "{ }");
  EXPECT_THAT(PackGame(folder.path()), FieldsAre(2, 4, 0));

  // A bundle takes the place of a folder of bundles.
  std::filesystem::remove_all(folder / "Assets/Bundles/UI");
  // Where the file system heeds case, UI and ui are two folders that both feed bundles under ui,
  // so both have to go.
  std::filesystem::remove_all(folder / "Assets/Bundles/ui");
  WriteAsset("Bundles/ui/Text.txt", "");
  // Kept are base and the two script bundles, and removed are ui/common and ui/shop. The new
  // bundle ui is one of the two files written.
  EXPECT_THAT(PackGame(folder.path()), FieldsAre(2, 3, 2));
}

TEST_F(Packer, RefusesUnsoundContentAndWritesNothing) {
  const std::pair<Files, std::string> kCases[] = {
      {{{"Bundles/a/A.json", R"({"template": "@b/Gone"})"}}, "a/A.json: there is no asset @b/Gone"},
      {{{"Bundles/a/A.json", R"({"template": "@Engine/Gone"})"}}, "there is no asset @Engine/Gone"},
      {{{"Scenes/A.json", R"({"template": "@Resources/Gone"})"}}, "Scenes/A.json: there is no asset"},
      {{{"Bundles/a/A.json", R"({"name": "@someone"})"}}, "is not an asset reference"},
      {{{"Bundles/a/A.json", "{"}}, "a/A.json: malformed JSON"},
      {{{"Bundles/a/A.json", "{}"}, {"Bundles/a/a.txt", ""}}, "two assets of one name"},
      {{{"LuaScripts/a/b.lua", ""}, {"LuaScripts/a_b.lua", ""}}, "two assets of one name"},
      {{{"Bundles/a/A.txt", ""}, {"Bundles/a/b/B.txt", ""}}, "holds another bundle, a/b"},
      {{{"Bundles/Loose.txt", ""}}, "is in no bundle's folder"},
      {{{"Bundles/resources/A.txt", ""}}, "reserved"},
      {{{"Bundles/a/A.json", "{}"}, {"Resources/B.json", R"({"template": "@a/A"})"}}, "cannot refer to a bundle"},
      {{}, "is not a folder"},
      {{{"Bundles/a/A.json", R"({"template": "@b/B"})"},
        {"Bundles/b/B.json", R"({"children": [{"template": "@c/c"}, {"template": "@Resources/Dot"}]})"},
        {"Bundles/c/C.json", R"({"children": [{"template": "@A/a.json"}]})"},
        {"Resources/Dot.json", "{}"}},
       "@a/a -> @b/b -> @c/c -> @a/a contain each other"},
      {{{"Resources/Self.json", R"({"template": "@Resources/Self"})"}}, "@resources/self -> @resources/self contain"},
  };
  for (const auto& [files, error] : kCases) {
    const TempFolder game;
    WriteGame(game, files);
    EXPECT_THAT(ErrorOf([&] { PackGame(game.path()); }), HasSubstr(error));
    EXPECT_EQ(OutputOf(game), Files());
  }
}

TEST_F(Packer, TakesTheFilesThatAModelRefersToAsPartsOfIt) {
  // The glTF samples of Debian's assimp-testmodels: a .gltf beside a .bin of its own name, and one whose .bin is gone.
  const Path samples = "/usr/share/assimp/models/glTF2";
  if (!std::filesystem::is_directory(samples)) GTEST_SKIP() << "assimp-testmodels is not installed";
  for (const char* file : {"boxTexcoords.gltf", "boxTexcoords.bin", "texture.png"}) {
    // If the .bin counted as an asset of its own, it would clash with the .gltf as a second asset
    // of one name.
    WriteAsset(std::string("Bundles/models/box/") + file, ReadFile(samples / "BoxTexcoords-glTF" / file));
  }
  const Ref<SceneObject> box = LoadAsset<SceneObject>("models/box/boxTexcoords");
  // An empty reference ends the test here, before the next line follows it.
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->GetComponentInChildren<MeshRenderer>());

  // No model refers to Box.txt, so it stays an asset in its own right and the clash of names
  // stands.
  const std::pair<Files, std::string> kCases[] = {
      {{{"Bundles/models/box/BoxTextured.gltf", ReadFile(samples / "MissingBin/BoxTextured.gltf")}},
       R"(models/box/BoxTextured.gltf: the model refers to "BoxTextured0.bin", and models/box has no such file)"},
      {{{"Bundles/models/box/Box.gltf", ReadFile(samples / "BoxTextured-glTF-Embedded/BoxTextured.gltf")},
        {"Bundles/models/box/Box.txt", ""}},
       "models/box/Box.gltf and Box.txt are two assets of one name"},
  };
  for (const auto& [files, error] : kCases) {
    const TempFolder game;
    WriteGame(game, files);
    EXPECT_THAT(ErrorOf([&] { PackGame(game.path()); }), HasSubstr(error));
    EXPECT_EQ(OutputOf(game), Files());
  }
}

}  // namespace
}  // namespace orbis

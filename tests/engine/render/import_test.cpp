#include <nlohmann/json.hpp>

#include "core/crypto/base64.h"
#include "engine/assets/asset_source.h"
#include "engine/reflect/json.h"
#include "engine/render/import/model_importer.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

using testing::HasSubstr;

/// A green triangle that faces +z, on a node that stands two units along the file's x.
Json TriangleModel() {
  const float corners[] = {-1, -1, 0, 1, -1, 0, 0, 1, 0};
  Json model = Json::parse(R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Flag", "mesh": 0}, {"name": "Pole", "translation": [2, 0, 0], "children": [0]}],
    "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "buffers": [{"byteLength": 36}]})");
  model["buffers"][0]["uri"] =
      "data:application/octet-stream;base64," + ToBase64({reinterpret_cast<const char*>(corners), sizeof(corners)});
  return model;
}

class ImportTest : public EngineTest {
 protected:
  ImportedAsset Import(const std::string& file, std::string bytes) {
    files[file] = std::move(bytes);
    std::vector<std::string> names;
    for (const auto& entry : files) names.push_back(entry.first);
    const AssetSource source("art", names, [this](const std::string& name) { return files.at(name); });
    return Importers::Decode(source, file).make();
  }

  std::map<std::string, std::string> files;
};

TEST_F(ImportTest, AModelIsATemplateInTheEnginesSpaceWithItsFrontKept) {
  DrawRealPixels(64, 64);
  const ImportedAsset model = Import("Banner.gltf", TriangleModel().dump());
  const SceneObject& banner = Instantiate(*model.asset.As<SceneObject>());
  EXPECT_EQ(banner.transform().Find("Pole/Flag")->position(), Vector3(-2, 0, 0));
  EXPECT_EQ(model.FindPart("cloth", TypeOf<Mesh>()).As<Mesh>()->data().normals[0], kForward);
  for (const float side : {8.0f, -8.0f}) {
    const Camera& camera = AddCamera({0, 0, side});
    Step();
    EXPECT_THAT(PixelAt(camera, {-2, 0, 0}), LooksLike(side > 0 ? kGreen : kBlack));
  }
}

TEST_F(ImportTest, AnAtlasGivesSpritesWithBordersAndPadding) {
  Picture picture = Picture::Filled(64, 32, {});
  picture.at(1, 0) = Color32::From(kRed);
  files["Icons.import.json"] = R"({"wrapMode": "Repeat", "sprites":
      {"Gold": {"rect": [32, 8, 16, 16], "padding": [2, 0, 2, 0], "border": [6, 4, 6, 4]}}})";
  const ImportedAsset atlas = Import("Icons.png", picture.EncodePng());
  EXPECT_EQ(atlas.asset.As<Texture>()->GetPixel(1, 0), kRed);
  EXPECT_EQ(atlas.asset.As<Texture>()->wrapMode(), TextureWrapMode::Repeat);
  EXPECT_FALSE(atlas.Find(TypeOf<Sprite>()).As<Sprite>()->packed());

  const Ref<Sprite> gold = atlas.FindPart("Gold", TypeOf<Sprite>()).As<Sprite>();
  EXPECT_EQ(gold->rect().size(), Vector2(20, 16));
  EXPECT_EQ(gold->outerUV(), Vector4(0.5f, 0.25f, 0.75f, 0.75f));
  EXPECT_EQ(gold->innerUV(), Vector4(36 / 64.0f, 12 / 32.0f, 44 / 64.0f, 20 / 32.0f));
}

TEST_F(ImportTest, ABrokenFileIsAnErrorThatNamesIt) {
  const auto modelWith = [](const char* pointer, const Json& value) {
    Json model = TriangleModel();
    model[Json::json_pointer(pointer)] = value;
    return model.dump();
  };
  const std::string png = Picture::Filled(64, 64, {}).EncodePng();
  const std::array<std::string, 3> cases[] = {
      {"Cut.png", png.substr(0, 60), "damaged"},
      {"Text.png", "hello", "not a PNG"},
      {"Typo.glsl", "#pragma pas A", "line 1"},
      {"Noise.glb", "glTF and then noise, and more of it", ""},
      {"Deep.gltf",
       R"({"asset": {"version": "2.0"}, "extras": )" + std::string(99999, '[') + "1" + std::string(99999, ']') + "}",
       ""},
      {"Long.gltf", modelWith("/accessors/0/count", 4), "does not fit its buffer"},
      {"Loop.gltf", modelWith("/nodes/0/children", {1}), "contains itself"},
      {"Lost.gltf", modelWith("/nodes/0/mesh", 7), "there is no mesh 7"},
      {"Spy.gltf", modelWith("/buffers/0/uri", "/etc/passwd"), "not a self-contained glTF"}};
  for (const auto& entry : cases) {
    EXPECT_THAT(ErrorOf([&] { Import(entry[0], entry[1]); }), AllOf(HasSubstr("art/" + entry[0]), HasSubstr(entry[2])));
  }
}

}  // namespace
}  // namespace orbis

/*
 * Imports models, pictures and shaders from memory and checks the assets, the pixels drawn with
 * them and the messages about what fails. A test puts files into one map, which Import offers to
 * the importers as a bundle named "art"; this is why messages start with that name. Small models
 * are made by changing the JSON of one triangle, and larger ones are read from the installed
 * samples through ImportFrom. Most drawing tests instantiate the imported template, step a frame
 * and read pixels. The map keeps its files between imports, so tests that switch folders empty it
 * first.
 */
#include <nlohmann/json.hpp>

#include "core/crypto/base64.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_source.h"
#include "engine/reflect/json.h"
#include "engine/render/import/model_importer.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/project_paths.h"

namespace orbis {
namespace {

using testing::HasSubstr;

/// A green triangle that faces +z, on a node that stands two units along the file's x.
Json TriangleModel() {
  // Three corners of three floats are the 36 bytes named below. They run counter-clockwise when
  // seen from +z, which glTF takes as the front.
  const float corners[] = {-1, -1, 0, 1, -1, 0, 0, 1, 0};
  Json model = Json::parse(R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Flag", "mesh": 0}, {"name": "Pole", "translation": [2, 0, 0], "children": [0]}],
    "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "buffers": [{"byteLength": 36}]})");
  // The data address holds the buffer inside the JSON, so the model needs no second file. The
  // corners are copied as they lie in memory.
  model["buffers"][0]["uri"] =
      "data:application/octet-stream;base64," + ToBase64({reinterpret_cast<const char*>(corners), sizeof(corners)});
  return model;
}

/// The glTF samples of Debian's assimp-testmodels.
const Path kSamples = "/usr/share/assimp/models/glTF2";

class ImportTest : public EngineTest {
 protected:
  // Skips the tests of this fixture as a whole, including those that would need no samples.
  void SetUp() override {
    if (!std::filesystem::is_directory(kSamples)) GTEST_SKIP() << "assimp-testmodels is not installed";
  }

  /// As a bundle of the folder's models, buffers and pictures would hold it.
  ImportedAsset ImportFrom(const Path& folder, const std::string& file) {
    // Adds to the map without emptying it, and a file of the same name replaces the earlier one.
    // Shader sources and folders are left out, since they are no part of a model.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".vert" || extension == ".frag" || !entry.is_regular_file()) continue;
      files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    // A missing model ends here with an exception from at(). The bytes are passed as a copy,
    // because Import writes to the same entry.
    return Import(file, files.at(file));
  }

  template <class T>
  static Ref<T> Only(const ImportedAsset& model) {
    // Looks a part up by its type alone, so it suits models that hold one part of that type.
    return model.Find(TypeOf<T>()).template As<T>();
  }

  ImportedAsset Import(const std::string& file, std::string bytes) {
    // The file joins the map before the names are listed, so the source knows the file itself as
    // well as its neighbours.
    files[file] = std::move(bytes);
    std::vector<std::string> names;
    for (const auto& entry : files) names.push_back(entry.first);
    // The source reads from the map on request. It refers to this fixture, and the asset is made
    // before the source goes out of scope.
    const AssetSource source("art", names, [this](const std::string& name) { return files.at(name); });
    return Importers::Decode(source, file).make();
  }

  std::map<std::string, std::string> files;
};

TEST_F(ImportTest, AModelIsATemplateInTheEnginesSpaceWithItsFrontKept) {
  DrawRealPixels(64, 64);
  const ImportedAsset model = Import("Banner.gltf", TriangleModel().dump());
  const SceneObject& banner = Instantiate(*model.asset.As<SceneObject>());
  // The file puts the pole at x = 2. The engine's x axis points the other way, so the position is
  // mirrored to -2.
  EXPECT_EQ(banner.transform().Find("Pole/Flag")->position(), Vector3(-2, 0, 0));
  // The part is found although the file spells it "Cloth". The file has no normals either, so this
  // one was worked out from the corners. It still points along +z: mirroring x without also
  // turning the order of the corners would have flipped it.
  EXPECT_EQ(model.FindPart("cloth", TypeOf<Mesh>()).As<Mesh>()->data().normals[0], kForward);
  // The triangle shows from the side it faces and is culled from behind, which leaves the black
  // background.
  for (const float side : {8.0f, -8.0f}) {
    const Camera& camera = AddCamera({0, 0, side});
    Step();
    EXPECT_THAT(PixelAt(camera, {-2, 0, 0}), LooksLike(side > 0 ? kGreen : kBlack));
  }
}

TEST_F(ImportTest, AnAtlasGivesSpritesWithBordersAndPadding) {
  Picture picture = Picture::Filled(64, 32, {});
  picture.at(1, 0) = Color32::From(kRed);
  // The settings lie beside the picture under its name, and have to be in the map before Import
  // lists the files.
  files["Icons.import.json"] = R"({"wrapMode": "Repeat", "sprites":
      {"Gold": {"rect": [32, 8, 16, 16], "padding": [2, 0, 2, 0], "border": [6, 4, 6, 4]}}})";
  const ImportedAsset atlas = Import("Icons.png", picture.EncodePng());
  EXPECT_EQ(atlas.asset.As<Texture>()->GetPixel(1, 0), kRed);
  EXPECT_EQ(atlas.asset.As<Texture>()->wrapMode(), TextureWrapMode::Repeat);
  EXPECT_FALSE(atlas.Find(TypeOf<Sprite>()).As<Sprite>()->packed());

  const Ref<Sprite> gold = atlas.FindPart("Gold", TypeOf<Sprite>()).As<Sprite>();
  // The padding belongs to the sprite's size but not to the picture: 2 + 16 + 2 = 20 wide, and 16
  // high.
  EXPECT_EQ(gold->rect().size(), Vector2(20, 16));
  // The outer coordinates cover the rectangle without padding: 32 / 64 to 48 / 64 across and 8 /
  // 32 to 24 / 32 up.
  EXPECT_EQ(gold->outerUV(), Vector4(0.5f, 0.25f, 0.75f, 0.75f));
  // Borders count from the padded edge, so 6 - 2 = 4 pixels remain inside the picture: 32 + 4 = 36
  // and 48 - 4 = 44. There is no padding above or below, where the full 4 apply: 12 and 20.
  EXPECT_EQ(gold->innerUV(), Vector4(36 / 64.0f, 12 / 32.0f, 44 / 64.0f, 20 / 32.0f));
}

TEST_F(ImportTest, ABrokenFileIsAnErrorThatNamesIt) {
  // Replaces one value of the sound triangle, so that each case has a single fault to report.
  const auto modelWith = [](const char* pointer, const Json& value) {
    Json model = TriangleModel();
    model[Json::json_pointer(pointer)] = value;
    return model.dump();
  };
  const std::string png = Picture::Filled(64, 64, {}).EncodePng();
  // Each entry is a file name, its content and a part of the expected message; where that part is
  // empty, naming the file is enough. Cut.png keeps its signature and so counts as a damaged PNG,
  // while Text.png never was one. Deep.gltf nests 99999 arrays, which could exhaust the stack of a
  // recursive reader. Four corners need 48 bytes where the buffer has 36. In Loop.gltf the flag
  // holds the pole that holds it. Up.gltf leaves the folder once its %2F is decoded, even though
  // it comes back to art.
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
      {"Spy.gltf", modelWith("/buffers/0/uri", "/etc/passwd"), R"(refers to "/etc/passwd", which lies outside art)"},
      {"Far.gltf", modelWith("/buffers/0/uri", "file:///etc/passwd"), "which lies outside art"},
      {"Up.gltf", modelWith("/buffers/0/uri", "..%2Fart%2FSecret.bin"), "which lies outside art"},
      {"Gone.gltf", modelWith("/buffers/0/uri", "Gone%20Away.bin"), R"(refers to "Gone%20Away.bin", and art has no)"},
      {"Old.gltf", modelWith("/asset/version", "1.0"), "only glTF 2.0"},
      {"Odd.gltf", modelWith("/asset/version", 2), R"(this is glTF "", and only glTF 2.0)"}};
  for (const auto& entry : cases) {
    EXPECT_THAT(ErrorOf([&] { Import(entry[0], entry[1]); }), AllOf(HasSubstr("art/" + entry[0]), HasSubstr(entry[2])));
  }
}

TEST_F(ImportTest, EveryFormThatPipelinesLeaveGivesTheSameBox) {
  // Made from the sample's BoxTextured.gltf by `assimp export ... -fglb2`, which leaves the picture beside the .glb,
  // and by `gltfpack -i ...`, which packs the numbers small and scales the picture's coordinates.
  const Path converted = SampleFolder().parent_path() / "tests/engine/render/models";
  const std::pair<Path, std::string> kForms[] = {
      {kSamples / "BoxTextured-glTF", "BoxTextured.gltf"},
      {kSamples / "BoxTextured-glTF-Binary", "BoxTextured.glb"},
      {converted, "BoxAssimp.glb"},
      {converted, "BoxPacked.glb"},
  };
  DrawRealPixels(64, 64);
  const ImportedAsset embedded = ImportFrom(kSamples / "BoxTextured-glTF-Embedded", "BoxTextured.gltf");
  const int side = Only<Material>(embedded)->mainTexture()->width();
  const Camera& camera = AddCamera({0, 0, -3});
  // Returns the size and two colours of the front face, which are compared between the forms
  // instead of their vertices, as those may be stored differently.
  const auto draw = [&](const ImportedAsset& model) {
    SceneObject& box = Instantiate(*model.asset.As<SceneObject>());
    Step();
    const Bounds bounds = box.GetComponentInChildren<Renderer>()->bounds();
    const Color pixels[] = {PixelAt(camera, {0.1f, 0.1f, -0.5f}), PixelAt(camera, {-0.3f, -0.2f, -0.5f})};
    // The next box stands in the same place, so this one must be hidden first.
    box.SetActive(false);
    return std::tuple(bounds.size(), pixels[0], pixels[1]);
  };
  const auto [size, first, second] = draw(embedded);
  // If both points had the same colour, wrong texture coordinates could go unnoticed.
  ASSERT_THAT(first, testing::Not(LooksLike(second)));
  for (const auto& [folder, file] : kForms) {
    SCOPED_TRACE(file);
    // Starts afresh with just the picture, because a converted model may refer to it while its own
    // folder does not hold it.
    files = {{"CesiumLogoFlat.png", ReadFile(kSamples / "BoxTextured-glTF/CesiumLogoFlat.png")}};
    const ImportedAsset model = ImportFrom(folder, file);
    ASSERT_TRUE(Only<Material>(model)->mainTexture());
    // The width tells the real picture from a substitute of another size.
    EXPECT_EQ(Only<Material>(model)->mainTexture()->width(), side);
    const auto [modelSize, modelFirst, modelSecond] = draw(model);
    EXPECT_LT(glm::distance(modelSize, size), 1e-3f);
    EXPECT_THAT(modelFirst, LooksLike(first));
    EXPECT_THAT(modelSecond, LooksLike(second));
  }
}

TEST_F(ImportTest, WhatCannotBeDrawnOrPlayedIsNamedOnceAndTheRestLoads) {
  const std::tuple<std::string, std::string, std::vector<std::string>> kModels[] = {
      {"glTF-Sample-Models/AnimatedMorphCube-glTF",
       "AnimatedMorphCube.gltf",
       {"drawn without what the renderer lacks: morph targets",
        "the channel 0 of the animation 'Square' (weights of 'AnimatedMorphCube')", "moves morph targets"}},
      {"ClearCoat-glTF", "ClearCoatTest.gltf", {"normal maps", "the extension KHR_materials_clearcoat"}},
      {"textureTransform", "TextureTransformTest.gltf", {"turned pictures"}},
      {"BoxTextured-glTF-pbrSpecularGlossiness",
       "BoxTextured.gltf",
       {"the extension KHR_materials_pbrSpecularGlossiness"}},
  };
  for (const auto& [folder, file, warnings] : kModels) {
    files.clear();
    // The console keeps its lines over the whole test, so the lines of this import are those after
    // the present count.
    const int before = std::ssize(console.lines());
    const ImportedAsset model = ImportFrom(kSamples / folder, file);
    EXPECT_TRUE(Only<Mesh>(model)) << file;
    // One copy serves both ends of the range below, since iterators of two separate copies would
    // not belong together.
    const std::vector<std::string> lines = console.lines();
    const std::vector<std::string> added(lines.begin() + before, lines.end());
    for (const std::string& warning : warnings) {
      EXPECT_THAT(added, testing::Contains(AllOf(HasSubstr("art/" + file), HasSubstr(warning)))) << file;
    }
    // However many features a model lacks, they are gathered in one line per import.
    EXPECT_EQ(
        std::count_if(added.begin(), added.end(), [](auto& line) { return line.find("drawn without") != line.npos; }),
        1);
  }
}

TEST_F(ImportTest, AnAnimationLosesOnlyTheChannelsThatCannotBePlayed) {
  // A Blender export that starts its keys before zero, beside a sound channel.
  Json model = TriangleModel();
  // Three views cut this array into key times and values. The first three numbers are the times
  // that start at -0.5, and the values follow from the fourth on.
  const float keys[] = {-0.5f, 1, 0, 1, 2, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0};
  model["buffers"].push_back({{"byteLength", sizeof(keys)},
                              {"uri", "data:application/octet-stream;base64," +
                                          ToBase64({reinterpret_cast<const char*>(keys), sizeof(keys)})}});
  model["bufferViews"].push_back({{"buffer", 1}, {"byteOffset", 0}, {"byteLength", 12}});
  model["bufferViews"].push_back({{"buffer", 1}, {"byteOffset", 12}, {"byteLength", 36}});
  // Eight bytes from offset 8 are the third and fourth number, 0 and 1: good key times that share
  // their place with the other data.
  model["bufferViews"].push_back({{"buffer", 1}, {"byteOffset", 8}, {"byteLength", 8}});
  // The triangle already has accessor 0 and view 0, so these become accessors 1 to 4, as the
  // samplers below count them.
  model["accessors"].push_back({{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "SCALAR"}});
  model["accessors"].push_back({{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}});
  model["accessors"].push_back({{"bufferView", 3}, {"componentType", 5126}, {"count", 2}, {"type", "SCALAR"}});
  // Reads the same values as accessor 2 but two of them, since a sampler needs as many values as
  // key times.
  model["accessors"].push_back({{"bufferView", 2}, {"componentType", 5126}, {"count", 2}, {"type", "VEC3"}});
  model["animations"] = Json::parse(R"([{"name": "Wave",
      "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                   {"sampler": 1, "target": {"node": 1, "path": "scale"}}],
      "samplers": [{"input": 1, "output": 2}, {"input": 3, "output": 4}]}])");
  const ImportedAsset banner = Import("Banner.gltf", model.dump());
  EXPECT_EQ(console.Count("art/Banner.gltf: the channel 0 of the animation 'Wave' (translation of 'Flag') is left out: "
                          "its key times start below zero"),
            1);
  // The good channel must not be mentioned, or a warning would have been given for something that
  // plays.
  EXPECT_EQ(console.Count("channel 1"), 0);
  const Ref<AnimationClip> wave = banner.FindPart("Wave", TypeOf<AnimationClip>()).As<AnimationClip>();
  ASSERT_TRUE(wave);
  // One curve is left of two channels, and the glTF path "scale" has become the engine's
  // "localScale".
  ASSERT_EQ(wave->curves.size(), 1u);
  EXPECT_EQ(wave->curves[0].property, "localScale");
  EXPECT_TRUE(banner.FindPart("Cloth", TypeOf<Mesh>()));
}

TEST_F(ImportTest, MaterialsDrawTheirCutOutsBacksGlowAndVertexColours) {
  DrawRealPixels(64, 64);
  // A second buffer for the corners' colours, of which the first cases make no use.
  const float blue[] = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
  // Puts the given material in place of the triangle's own, and on request gives each corner a
  // colour from a second buffer.
  const auto with = [&](const std::string& material, bool colours = false) {
    Json model = TriangleModel();
    model["materials"][0] = Json::parse(material);
    if (colours) {
      model["buffers"].push_back({{"byteLength", sizeof(blue)},
                                  {"uri", "data:application/octet-stream;base64," +
                                              ToBase64({reinterpret_cast<const char*>(blue), sizeof(blue)})}});
      model["bufferViews"].push_back({{"buffer", 1}, {"byteLength", sizeof(blue)}});
      model["accessors"].push_back({{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}});
      // The new accessor is number 1, after the positions in 0.
      model["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"] = 1;
    }
    return model.dump();
  };
  // Unlit materials show their plain colour, so the expected pixels do not depend on a light.
  const char* unlit = R"("extensions": {"KHR_materials_unlit": {}})";
  // Each entry has a name, a model and the colours seen from the front and from behind. An alpha
  // of 0.4 passes the cutoff of 0.3 in Kept but not the 0.5 that glTF takes by default in Cut.
  // Glow has a black base and no unlit extension, so its red comes from emission alone. Painted is
  // white by itself and takes its blue from the corners.
  const std::tuple<std::string, std::string, Color, Color> kCases[] = {
      {"Plain", with(fmt::format(R"({{"pbrMetallicRoughness": {{"baseColorFactor": [0, 1, 0, 1]}}, {}}})", unlit)),
       kGreen, kBlack},
      {"Sides", with(fmt::format(R"({{"doubleSided": true, {}}})", unlit)), kWhite, kWhite},
      {"Kept",
       with(fmt::format(R"({{"pbrMetallicRoughness": {{"baseColorFactor": [1, 1, 1, 0.4]}},
                                   "alphaMode": "MASK", "alphaCutoff": 0.3, {}}})",
                        unlit)),
       kWhite, kBlack},
      {"Cut",
       with(fmt::format(R"({{"pbrMetallicRoughness": {{"baseColorFactor": [1, 1, 1, 0.4]}},
                                  "alphaMode": "MASK", {}}})",
                        unlit)),
       kBlack, kBlack},
      {"Glow", with(R"({"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1]}, "emissiveFactor": [1, 0, 0]})"),
       kRed, kBlack},
      {"Painted", with(fmt::format("{{{}}}", unlit), true), kBlue, kBlack},
  };
  for (const auto& [name, bytes, front, back] : kCases) {
    SCOPED_TRACE(name);
    SceneObject& banner = Instantiate(*Import(name + ".gltf", bytes).asset.As<SceneObject>());
    for (const auto& [side, expected] : {std::pair(8.0f, front), std::pair(-8.0f, back)}) {
      Camera& camera = AddCamera({0, 0, side});
      Step();
      // The flag hangs at x = -2, and a point slightly below its middle lies well inside the
      // triangle.
      EXPECT_THAT(PixelAt(camera, {-2, -0.2f, 0}), LooksLike(expected)) << side;
      // Camera and banner are switched off after use, so that no earlier view or model gets into
      // the next picture.
      camera.object().SetActive(false);
    }
    banner.SetActive(false);
  }
}

TEST_F(ImportTest, StripsAndFansMakeTheSameSquareAsTrianglesAndPointsAreLeftOut) {
  const Path folder = kSamples / "glTF-Asset-Generator/Mesh_PrimitiveMode";
  AddCamera({0, 0, -5});
  // Adds up the areas of the triangles that the mesh ends up with, whatever form the file stored
  // them in.
  const auto area = [&](const std::string& number) {
    files.clear();
    const ImportedAsset model = ImportFrom(folder, "Mesh_PrimitiveMode_" + number + ".gltf");
    Instantiate(*model.asset.As<SceneObject>());
    Step();
    const MeshData& mesh = Only<Mesh>(model)->data();
    float area = 0;
    for (const std::vector<uint32_t>& triangles : mesh.subMeshes) {
      // Three indices make a triangle. Half the cross product is its area, with a sign that
      // depends on the order of the corners. In a strip each second triangle has to be turned
      // round; otherwise two equal halves would cancel out to 0.
      for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 a = mesh.vertices[triangles[i]], b = mesh.vertices[triangles[i + 1]],
                      c = mesh.vertices[triangles[i + 2]];
        // Signed along the file's front, which faces the camera of the glTF viewer.
        area += glm::cross(b - a, c - a).z / 2;
      }
    }
    return area;
  };
  // Number 06 is the measure for the others. It must not be 0, or files that load nothing would
  // agree with it.
  const float square = area("06");
  EXPECT_NE(square, 0);
  for (const char* number : {"04", "05", "11", "12", "13", "14", "15"}) EXPECT_FLOAT_EQ(area(number), square) << number;
  // Points yield no triangles: the model still loads, with an empty area and a single warning.
  EXPECT_EQ(area("00"), 0);
  EXPECT_EQ(console.Count("Mesh_PrimitiveMode_00.gltf: drawn without what the renderer lacks: points and lines"), 1);
}

TEST_F(ImportTest, NoFileOfTheSamplesCrashesOrSpeaksInTheReadersWords) {
  // Messages should be the importer's own. These phrases would show that the text of the library
  // underneath came through.
  const std::string_view kReadersPhrases[] = {
      "FS callback", "File not found", "property is missing", "Failed to", "tinygltf", "Invalid", "not found"};
  int loaded = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".gltf" && extension != ".glb") continue;
    // Sample folders may use the same names for their buffers, so files of one must not answer for
    // those missing in another.
    files.clear();
    const std::string error = ErrorOf([&] { ImportFrom(entry.path().parent_path(), entry.path().filename()); });
    loaded += error.empty();
    if (error.empty()) continue;
    // A sample may fail to load, but then the message has to begin with the bundle and the file.
    EXPECT_THAT(error, testing::StartsWith("art/" + entry.path().filename().string() + ": "));
    for (const std::string_view phrase : kReadersPhrases) EXPECT_THAT(error, testing::Not(HasSubstr(phrase)));
  }
  // Without this the test would pass even if each sample were refused with a well-formed message.
  EXPECT_GT(loaded, 20);
}

}  // namespace
}  // namespace orbis

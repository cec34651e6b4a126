/*
 * Builds a small glTF model in memory, imports it as an asset and checks by pixels and bounds that
 * each instance is bent by its own skeleton. The geometry, skin and animation share one binary
 * buffer, embedded in the JSON as base64. Two copies are placed side by side, one animated and one
 * held still, so that a pose shared between them would show.
 */
#include "core/crypto/base64.h"
#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/text.h"
#include "support/content_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

/// A red strip 1 wide and 2 high, drawn from both sides. Its top follows a bone that "Stretch" lifts by 2 in a second.
std::string StripModel() {
  // The accessors below address this block by byte offset: positions take 48 bytes, weights 64,
  // matrices 128, times 8 and translations 24, which puts the joints at 272. A value added or
  // removed here shifts the offsets after it. The matrices are stored by column, so the -2 is a
  // move along y that brings the top vertices to the tip's origin.
  const float floats[] = {-0.5, 0, 0, 0.5, 0, 0, -0.5, 2, 0, 0.5, 2, 0,               // positions
                          1,    0, 0, 0,   1, 0, 0,    0, 1, 0,   0, 0, 1, 0,  0, 0,  // weights
                          1,    0, 0, 0,   0, 1, 0,    0, 0, 0,   1, 0, 0, 0,  0, 1,  // the root's inverse bind matrix
                          1,    0, 0, 0,   0, 1, 0,    0, 0, 0,   1, 0, 0, -2, 0, 1,  // the tip's
                          0,    1, 0, 2,   0, 0, 4,    0};                            // times and translations
  // Sixteen joint bytes, four to a vertex, bind the lower two vertices to joint 0 and the upper
  // two to joint 1. The twelve indices after them draw two triangles and then the same two with
  // reversed winding, which makes the strip visible from behind.
  const char bytes[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 2, 1, 3, 2, 1, 0, 3, 1, 2};
  const std::string buffer =
      std::string(reinterpret_cast<const char*>(floats), sizeof floats) + std::string(bytes, sizeof bytes);
  // The joints list fixes the bone order, with Root as 0 and Tip as 1, and must agree with the
  // joint bytes and the order of the matrices. The total of 300 is 272 bytes of floats and 28 of
  // bytes.
  return ReplaceAll(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Strip", "mesh": 0, "skin": 0}, {"name": "Root", "children": [2]},
              {"name": "Tip", "translation": [0, 2, 0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 5}, "indices": 6, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": 2}],
    "animations": [{"name": "Stretch", "samplers": [{"input": 3, "output": 4}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 112, "componentType": 5126, "count": 2, "type": "MAT4"},
                  {"bufferView": 0, "byteOffset": 240, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 248, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 272, "componentType": 5121, "count": 4, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 288, "componentType": 5121, "count": 12, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 300}],
    "buffers": [{"byteLength": 300, "uri": "data:application/octet-stream;base64,BUFFER"}]})",
                    "BUFFER", ToBase64(buffer));
}

using SkinnedModelTest = ContentTest;

// At 0.75 s the tip stands at 2 + 2 * 0.75 = 3.5, so the moving strip is red at 3.2 and black at
// 3.8. The still one ends at 2, hence its probes at 1.7 and 2.3.
TEST_F(SkinnedModelTest, AnImportedModelBendsWithItsOwnBones) {
  DrawRealPixels(96, 96);
  WriteAsset("Bundles/models/Strip.gltf", StripModel());
  const auto model = LoadAsset<SceneObject>("models/Strip");
  EXPECT_EQ(LoadAsset<AnimationClip>("models/Strip:Stretch")->length(), 1);
  SceneObject& moving = Instantiate(*model, {-1, 0, 0}, {});
  SceneObject& still = Instantiate(*model, {1, 0, 0}, {});
  // Set on the instance and not on the model, so the other copy must go on playing.
  still.GetComponent<Animator>()->speed = 0;
  const Camera& camera = AddCamera({0, 2, -6}, {0, 2, 0});

  Step(3, 0.25);
  EXPECT_THAT(PixelAt(camera, {-1, 3.2, 0}), LooksLike(kRed));
  EXPECT_THAT(PixelAt(camera, {-1, 3.8, 0}), LooksLike(kBlack));
  EXPECT_THAT(PixelAt(camera, {1, 1.7, 0}), LooksLike(kRed));
  EXPECT_THAT(PixelAt(camera, {1, 2.3, 0}), LooksLike(kBlack));

  auto& renderer = *moving.GetComponentInChildren<SkinnedMeshRenderer>();
  // The bounds must follow the bones and not the mesh as it was modelled: x is -1 + 0.5 and y is
  // the lifted 3.5.
  EXPECT_THAT(renderer.bounds().max(), IsNear(Vector3(-0.5, 3.5, 0)));
  // Index 1 is the tip. With that bone gone the renderer must neither fail nor keep the last pose;
  // the top returns to its modelled height of 2.
  DestroyImmediate(renderer.bones[1]->object());
  Step();
  EXPECT_THAT(renderer.bounds().max(), IsNear(Vector3(-0.5, 2, 0)));
}

}  // namespace
}  // namespace orbis

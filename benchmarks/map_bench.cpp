/*
 * Builds a map of 6,400 single-tile objects and times engine frames while the camera looks down on
 * part of it. One template serves both cases: a stride of one tile makes the camera pan, and a
 * stride of zero keeps it still with the same work around it. Allocations are counted in both.
 */
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "harness/bench.h"
#include "map/world/world_bootstrap.h"

namespace orbis {
namespace {

/// A tree of one of eight kinds on every tile.
Ref<WorldMapInfo> Forest() {
  const auto info = CreateAsset<WorldMapInfo>();
  const Ref<Mesh> cube = Mesh::Create(PrimitiveMeshData(PrimitiveType::Cube));
  for (int kind = 0; kind < 8; ++kind)
    info->WorldObjectMeshRenderPool.push_back({cube, Material::Create(Shader::Find("Lit"))});
  info->WorldTerrainMeshRenderPool = info->WorldObjectMeshRenderPool;
  info->WorldmapTerrainIndex.TerrainIndexes.assign(169, 1);
  TerrainObject& terrain = *info->Terrains.emplace_back(std::make_shared<TerrainObject>());
  terrain.TerrainPartials = {{.Scale = {800, 1, 800}}};
  for (int16_t tile = 0; tile < 6400; ++tile) {
    // Tiles run in rows of 80, 10 units apart: tile 0 stands at (-395, 395) and tile 6399 at (395,
    // -395).
    terrain.ObjectsInfos.push_back(
        {static_cast<int16_t>(tile % 8), Vector3(tile % 80 * 10 - 395, 1, 395 - tile / 80 * 10)});
    terrain.TileObjects.push_back({{tile}});
  }
  return info;
}

/// The camera sees 50 by 50 tiles of four blocks, and moves `Stride` to and fro each frame.
template <int Stride>
void Frame(benchmark::State& state) {
  Engine engine;
  auto& camera = SceneObject::Create().AddComponent<Camera>();
  camera.isMain = camera.orthographic = true;
  camera.orthographicSize = 249;
  camera.SetAspect(1);
  camera.transform().SetEulerAngles({90, 0, 0});
  SceneObject& object = SceneObject::Create();
  // Kept inactive until the camera and map are set, so that activation finds both in place.
  object.SetActive(false);
  auto& map = object.AddComponent<WorldBootstrap>();
  map.Camera = camera;
  map.TestWorldMapInfo = Forest();
  object.SetActive(true);

  const auto step = [&] {
    // The parity of the frame count picks the position, so the camera alternates between two
    // places and never drifts away.
    camera.transform().SetPosition(Vector3(4000 + engine.clock().frameCount() % 2 * Stride, 100, 4000));
    engine.Step(1.0 / 60);
  };
  // Eight frames visit both positions before allocations are counted.
  for (int frame = 0; frame < 8; ++frame) step();
  const NoAllocation check(state);
  for (auto _ : state) step();
}

const Benchmark kPan({.name = "A map frame that pans one tile with 2,500 objects in view / at rest",
                      .ours = Frame<kTileSide>,
                      .baseline = Frame<0>,
                      .atMost = 3});
const Benchmark kRest({.name = "A map frame at rest", .ours = Frame<0>});

}  // namespace
}  // namespace orbis

/*
 * Ties the map's life to a scene component. On waking it copies the map's data, builds a world
 * with the drawing, object and terrain systems, and only then publishes that world as the map's
 * and the active one. Destruction runs the other way: the systems let go of the camera and their
 * entities, the world is disposed of, and the previous world becomes active again. The shared
 * `CurrentMap` outlives any one component, so a second map can take it over.
 */
#include "map/world/world_bootstrap.h"

#include "engine/ecs/worlds.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "map/world/map_object_system.h"
#include "map/world/rendering_bootstrap.h"
#include "map/world/terrain_system.h"

namespace orbis {
namespace {

struct CurrentMap {
  Ref<WorldMapInfo> info;
  std::shared_ptr<World> world;
};

}  // namespace

std::shared_ptr<World> WorldInitialize::CreateDefault(std::string name) {
  auto world = std::make_shared<World>(std::move(name));
  world->GetOrCreateSystem<LODGroupSystem>();
  world->GetOrCreateSystem<CopyInitialTransformFromSceneObjectSystem>();
  world->GetOrCreateSystem<CopyTransformFromSceneObjectSystem>();
  world->GetOrCreateSystem<CopyTransformToSceneObjectSystem>();
  world->GetOrCreateSystem<EndFrameTransformSystem>();
  world->GetOrCreateSystem<MeshRenderBoundsUpdateSystem>();
  world->GetOrCreateSystem<MeshInstanceRendererSystem>();
  return world;
}

void WorldBootstrap::Describe(TypeBuilder<WorldBootstrap>& type) {
  type.Field("Camera", &WorldBootstrap::Camera)
      .Field("TestWorldMapInfo", &WorldBootstrap::TestWorldMapInfo)
      .Property("Terrains", &WorldBootstrap::Terrains)
      .Property("WorldObjectMeshRenderPool", &WorldBootstrap::WorldObjectMeshRenderPool)
      .Property("WorldTerrainMeshRenderPool", &WorldBootstrap::WorldTerrainMeshRenderPool)
      .Property("WorldmapTerrainIndex", &WorldBootstrap::WorldmapTerrainIndex)
      .StaticProperty("Instance", &WorldBootstrap::Instance)
      .StaticProperty(
          "WorldMapInfo", [] { return WorldMapInfo(); }, [](Ref<orbis::WorldMapInfo> info) { WorldMapInfo() = info; })
      .StaticProperty(
          "MapWorld", [] { return MapWorld(); }, [](std::shared_ptr<World> world) { MapWorld() = world; })
      .Method("Init", &WorldBootstrap::Init)
      .Method("SetOccupiedMapObj", &WorldBootstrap::SetOccupiedMapObj)
      .Method("GetViewRectInt", &WorldBootstrap::GetViewRectInt);
}

// Returns a reference to the shared slot, so assigning to the result replaces the map for
// everyone.
Ref<WorldMapInfo>& WorldBootstrap::WorldMapInfo() { return Service<CurrentMap>().info; }
std::shared_ptr<World>& WorldBootstrap::MapWorld() { return Service<CurrentMap>().world; }

void WorldBootstrap::SetOccupiedMapObj(int x, int y, bool isRemove) {
  // Does nothing before the component has woken or after its world is disposed of.
  if (m_World && m_World->isCreated()) m_World->GetExistingSystem<MapObjectSystem>()->SetOccupiedMapObj(x, y, isRemove);
}

RectInt WorldBootstrap::GetViewRectInt(int tileSize, int worldHeight) const {
  return CellsAround(GroundCorners(*Camera), tileSize, worldHeight);
}

const std::shared_ptr<TerrainObject>& WorldBootstrap::TerrainAt(int row, int col) const {
  const int index = WorldmapTerrainIndex.GetTerrainIndex(row, col);
  // Catches both an index out of range and an empty slot. The message adds 1 to the zero-based
  // index, so -1 is reported as terrain 0.
  if (index < 0 || index >= std::ssize(Terrains) || !Terrains[index]) {
    throw Error("the map's block at row {}, column {} has the terrain {}, which is not among its Terrains", row, col,
                index + 1);
  }
  return Terrains[index];
}

void WorldBootstrap::Awake() {
  // Comes first because `TerrainSystem` reaches this component through `Instance()` while it is
  // being created.
  MonoSingleton::Awake();
  if (!TestWorldMapInfo) throw Error("the WorldBootstrap of \"{}\" has no TestWorldMapInfo", name());
  // `TerrainSystem` reads the terrains and their renderers in its `OnCreate`, so they are copied
  // before any system is made.
  Terrains = TestWorldMapInfo->Terrains;
  WorldObjectMeshRenderPool = TestWorldMapInfo->WorldObjectMeshRenderPool;
  WorldTerrainMeshRenderPool = TestWorldMapInfo->WorldTerrainMeshRenderPool;
  WorldmapTerrainIndex = TestWorldMapInfo->WorldmapTerrainIndex;

  const std::shared_ptr<World> world = WorldInitialize::CreateDefault("Map World");
  auto& objects = world->GetOrCreateSystem<MapObjectSystem>();
  world->GetOrCreateSystem<TerrainSystem>();
  auto& rendering = world->GetOrCreateSystem<RenderingBootstrap>();
  // Reads every inner block through `TerrainAt`, so a bad terrain throws before the camera
  // listener is added or anything is published.
  objects.Init(*this);
  rendering.Init();

  // Only now, so that a map whose world cannot be built is not taken for the one in use.
  WorldMapInfo() = TestWorldMapInfo;
  MapWorld() = m_World = world;
  // Keeps the world that was active, for `OnDestroy` to put back.
  m_PreviousWorld = std::exchange(Worlds::Get().active, world);
  Worlds::Get().updated = {world};
}

void WorldBootstrap::OnDestroy() {
  // `m_World` is null if `Awake` threw before publishing, and then there is nothing to take down.
  if (m_World && m_World->isCreated()) {
    // Unsubscribes before the world goes, as the listener holds a pointer to a system in it.
    m_World->GetExistingSystem<RenderingBootstrap>()->UnInit();
    m_World->GetExistingSystem<MapObjectSystem>()->UnInit();
    m_World->Dispose();
  }
  // A map that has woken since this one stays up.
  if (Instance() && Instance() != this) return;
  WorldMapInfo() = nullptr;
  MapWorld() = nullptr;
  // Without `m_World`, `Awake` never replaced the active world, and `m_PreviousWorld` is null, so
  // restoring it would lose the world in use.
  if (m_World) Worlds::Get().active = m_PreviousWorld;
  Worlds::Get().updated.clear();
}

}  // namespace orbis

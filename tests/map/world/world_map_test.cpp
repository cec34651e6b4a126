/*
 * Checks the grid arithmetic, the entities and pixels of a world map, and the camera tile ranges
 * reported to Lua. The fixture repeats one terrain over all blocks under a camera that looks
 * straight down, so the trees to expect follow from a position and a reach. Tests adjust `info` or
 * `terrain`, call Load to bring up the map, then Look to move the camera and step, and read the
 * entities of the map's world.
 */
#include <map>

#include "engine/ecs/worlds.h"
#include "engine/render/primitives.h"
#include "map/world/camera_tile_range.h"
#include "map/world/terrain_system.h"
#include "map/world/world_bootstrap.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "ui/debug/memory_usage.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// z 10399 divided by 800 gives 12 from the south, so with 13 rows it is row 13 - 1 - 12 = 0.
// Passing 3, 3 moves (15, 15) from column 1, row 1038 to column 2, row 1039.
TEST(MapGrid, ColumnsCountFromTheWestAndRowsFromTheNorth) {
  EXPECT_EQ(GetTileCoord(9999.9f, 10399, 800, 13), Vector2Int(12, 0));
  EXPECT_EQ(GetTileCoord(9999.9f, 0, 10, 1040), Vector2Int(999, 1039));
  EXPECT_EQ(GetTileCoord(-5, 15, 10, 1040), Vector2Int(0, 1038));
  EXPECT_EQ(GetTileCoord(15, 15, 10, 1040, 3, 3), Vector2Int(2, 1039));
  // Infinite, huge and NaN points must still give a positive width, not an overflowed one.
  EXPECT_GT(CellsAround({Vector3(kInfinity), Vector3(-1e30f), Vector3(NAN), {}}, 1, -2'000'000'000).width, 0);
}

/// Every block has one piece of ground and a tree in the middle of every tile.
class WorldMap : public EngineTest {
 protected:
  WorldMap() {
    const Ref<Mesh> cube = Mesh::Create(PrimitiveMeshData(PrimitiveType::Cube));
    info->WorldTerrainMeshRenderPool = {{cube, Colored(kGreen)}};
    info->WorldObjectMeshRenderPool = {{cube, Colored(kRed)}};
    // 13 by 13 blocks of 800 make a map 10400 wide. Indexes count from 1, so 1 is the single entry
    // of Terrains.
    info->WorldmapTerrainIndex.TerrainIndexes.assign(169, 1);
    info->Terrains = {terrain};
    terrain->TerrainPartials = {{.Position = {0, -1, 0}, .Scale = {800, 1, 800}}};
    // 80 by 80 tiles of 10, from the north-west: tile 0 stands at (-395, 395) from the block's
    // middle, tile 6399 at (395, -395). Even tiles, and so even columns, are replaceable.
    for (int16_t tile = 0; tile < 6400; ++tile) {
      terrain->ObjectsInfos.push_back(
          {.Position = Vector3(tile % 80 * 10 - 395, 1, 395 - tile / 80 * 10), .Scale = Vector3(4)});
      terrain->Replacements.push_back(tile % 2 == 0);
      terrain->TileObjects.push_back({{tile}});
    }
    camera.isMain = camera.orthographic = true;
    camera.SetAspect(1);
    camera.transform().SetEulerAngles({90, 0, 0});
  }

  /// From straight above.
  void Look(float x, float z, float reach) {
    camera.transform().SetPosition({x, 100, z});
    camera.orthographicSize = reach;
    Step();
  }

  WorldBootstrap& Load() {
    // Spawned inactive so that the camera and the info are in place before activation starts the
    // map.
    SceneObject& object = Spawn(R"({"name": "Map", "active": false, "components": [{"type": "WorldBootstrap"}]})");
    WorldBootstrap& map = *object.GetComponent<WorldBootstrap>();
    map.Camera = camera;
    map.TestWorldMapInfo = info;
    object.SetActive(true);
    return map;
  }

  /// By their position's x and z.
  static std::map<std::pair<int, int>, Entity> Trees() {
    std::map<std::pair<int, int>, Entity> trees;
    EntityManager& entities = WorldBootstrap::MapWorld()->entities();
    entities.ForEach<Position>([&](Entity entity, const Position& position) {
      if (!entities.HasComponent<Coord>(entity))
        trees.emplace(std::pair<int, int>(position.value.x, position.value.z), entity);
    });
    // Ground has a Coord and trees have none. The sum shows that all 169 ground pieces exist
    // whatever the view, and that no two trees share a place, since emplace would have kept just
    // one.
    EXPECT_EQ(trees.size() + 169, entities.entityCount());
    return trees;
  }

  static float HeightAt(int x, int z) {
    return WorldBootstrap::MapWorld()->entities().GetComponent<Position>(Trees().at({x, z})).value.y;
  }

  Ref<WorldMapInfo> info = CreateAsset<WorldMapInfo>();
  std::shared_ptr<TerrainObject> terrain = std::make_shared<TerrainObject>();
  Camera& camera = AddCamera({0, 100, 0});
};

TEST_F(WorldMap, ObjectsComeAndGoWithTheViewAndTheRestStay) {
  // The south-east tile of each block also shows the tree of the tile to its north, and lists two that do not exist.
  terrain->TileObjects.back().ObjectIndexes = {6399, 6319, -1, 7000};
  Load();
  Look(1600, 1600, 9);
  const auto before = Trees();
  // The view spans 1591 to 1609, which is four tiles. The one at (1595, 1605) is the south-east
  // tile of its block and adds the tree at (1595, 1615); the indexes -1 and 7000 add nothing.
  EXPECT_THAT(before, ElementsAre(testing::Key(std::pair(1595, 1595)), testing::Key(std::pair(1595, 1605)),
                                  testing::Key(std::pair(1595, 1615)), testing::Key(std::pair(1605, 1595)),
                                  testing::Key(std::pair(1605, 1605))));
  Look(1600, 1610, 9);
  EXPECT_EQ(Trees().size(), 4u);
  // Its own tile now shows this tree as well, yet it counts once and keeps its entity.
  EXPECT_EQ(Trees().at({1595, 1615}), before.at({1595, 1615}));
  EXPECT_FALSE(WorldBootstrap::MapWorld()->entities().Exists(before.at({1595, 1595})));

  Look(400, 5000, 99);
  EXPECT_THAT(Trees(), IsEmpty());
  Look(2000, 2000, 399);
  EXPECT_EQ(Trees().size(), 2500u);
  // The view holds 80 by 80 tiles, but 2500 trees are the limit. They fill columns from the west,
  // each from the north: 31 columns of 80 make 2480, and the last 20 stand in the column at 1915.
  EXPECT_EQ(Trees().rbegin()->first, std::pair(1915, 2395));
  camera.transform().SetEulerAngles({});
  Step();
  EXPECT_LE(Trees().size(), 2500u);
}

TEST_F(WorldMap, AnOccupiedTileLiftsItsReplaceableObjects) {
  Load();
  Look(1620, 1620, 19);
  Lua(R"(
    local map = WorldBootstrap.Instance
    for _, x in ipairs{1605, 1605, 1615, -5, 10400 + 1625, 2^31 - 1} do map:SetOccupiedMapObj(x, 1605, true) end
    map:SetOccupiedMapObj(1625, -5, true)
    map:SetOccupiedMapObj(10400 + 1625, 805, true))");
  // 1605 is an even column and rises by 10000, once although it was occupied twice. 1615 is odd
  // and stays. 1625 is even but was not named: 10400 + 1625 lies off the map and must not wrap
  // round to it.
  EXPECT_THAT((std::array{HeightAt(1605, 1605), HeightAt(1615, 1605), HeightAt(1625, 1605)}), ElementsAre(10001, 1, 1));
  Lua("WorldBootstrap.Instance:SetOccupiedMapObj(1605, 1605, false)");
  EXPECT_EQ(HeightAt(1605, 1605), 1);
  // z from 1601 to 1639 is tiles 160 to 163 from the south, so the top row is 1039 - 163 = 876.
  EXPECT_EQ(Lua<RectInt>("return WorldBootstrap.Instance:GetViewRectInt(10, 1040)"), (RectInt{160, 876, 4, 4}));
}

TEST_F(WorldMap, OnlyTheMainCameraDrawsIt) {
  DrawRealPixels(64, 64);
  Load();
  Look(1600, 1600, 9);
  EXPECT_THAT(PixelAt(camera, {1605, 0, 1605}), LooksLike(kRed));
  // A tree is 4 wide, here from 1603 to 1607, so bare ground shows at 1601.
  EXPECT_THAT(PixelAt(camera, {1601, 0, 1601}), LooksLike(kGreen));
  camera.isMain = false;
  Step();
  EXPECT_THAT(PixelAt(camera, {1605, 0, 1605}), LooksLike(kBlack));
}

TEST_F(WorldMap, LeavingRestoresTheWorldBeforeAndFaultsAreNamed) {
  const auto before = Worlds::Get().active = std::make_shared<World>("City");
  WorldBootstrap& map = Load();
  // Holding the world keeps the object alive after the map is gone, so that it can still be asked
  // whether it is created.
  const auto world = WorldBootstrap::MapWorld();
  Look(1600, 1600, 9);
  DestroyImmediate(map.object());
  Step();
  EXPECT_FALSE(world->isCreated() || WorldBootstrap::WorldMapInfo());
  EXPECT_EQ(Worlds::Get().active, before);

  terrain->TerrainPartials[0].MeshrenderIndex = 3;
  Load();
  console.ExpectError("MeshrenderIndex of 3");
  EXPECT_FALSE(WorldBootstrap::WorldMapInfo() || WorldBootstrap::MapWorld()) << "no map is in use";
  // Index 14 is 1 * 13 + 1, thus row 1, column 1, and there is no second terrain.
  info->WorldmapTerrainIndex.TerrainIndexes[14] = 2;
  Load();
  console.ExpectError("row 1, column 1 has the terrain 2");
  info = nullptr;
  Load().SetOccupiedMapObj(1605, 1605, true);
  console.ExpectError("has no TestWorldMapInfo");
  Step();
}

TEST_F(WorldMap, EnteringAndLeavingFiftyTimesLeavesNoGrowth) {
  Lua(R"(view = {GetTileSize = function() return 10 end, GetWorldLength = function() return 8000 end}
         function view.OnViewChange(...) seen = {...} end)");
  // Each visit moves across tiles, so that trees come and go, and then clears `range` in Lua,
  // where a reference left behind would count as growth.
  const auto visit = [&](int round) {
    WorldBootstrap& map = Load();
    auto& range = map.object().AddComponent<CameraTileRange>();
    range.Camera = camera;
    lua().globals().Set("range", range);
    Lua("range:Init(view); WorldBootstrap.Instance:SetOccupiedMapObj(1605, 1605, true)");
    for (int frame = 0; frame < 4; ++frame) Look(1600 + 10 * (round % 7) + 3 * frame, 1600, 99);
    EXPECT_GE(Trees().size(), 400u);
    Destroy(map.object());
    Lua("range = nil; collectgarbage()");
    Step();
    EXPECT_FALSE(WorldBootstrap::MapWorld());
  };
  const auto measure = [&] {
    return std::tuple(engine().objects().count(), engine().routines().count(), lua().referenceCount(),
                      Worlds::Get().updated.size(), MemoryUsage::Measure().heapInUse);
  };
  // The first visits fill the caches and pools that every later one reuses.
  for (int round = 0; round < 5; ++round) visit(round);
  const auto [objects, routines, references, worlds, heap] = measure();
  for (int round = 0; round < 50; ++round) visit(round);
  // The heap may also shrink, hence the signed difference below. 8 KiB over 50 visits is about 163
  // bytes each.
  const auto [objectsAfter, routinesAfter, referencesAfter, worldsAfter, heapAfter] = measure();
  EXPECT_EQ(objectsAfter, objects);
  EXPECT_EQ(routinesAfter, routines);
  EXPECT_EQ(referencesAfter, references);
  EXPECT_EQ(worldsAfter, worlds);
  // A visit uses some hundreds of kilobytes. Even a disposed world that is held on to leaves some hundred bytes a
  // visit, where the allocator's own bookkeeping leaves a few hundred in all.
  EXPECT_LT(static_cast<int64_t>(heapAfter) - static_cast<int64_t>(heap), 8 * 1024);
}

TEST_F(WorldMap, ATileRangeReportsChangesAndTheOuterOneFollowsLate) {
  auto& inner = camera.object().AddComponent<CameraTileRange>();
  inner.Camera = camera;
  lua().globals().Set("inner", inner);
  for (const int unset : {0, -10}) {
    inner.TileSize = unset;
    Look(150, 150, 49);  // and no error a frame
  }
  Lua(R"(
    heard = {}
    view = {GetTileSize = function() return 10 end, GetWorldLength = function() return 100 end}
    function view.OnViewChange(...) assert(not broken, "broken"); heard[#heard + 1] = table.concat({...}, " ") end
    inner:Init(view))");
  Look(150, 150, 49);
  Look(150.5f, 150, 49);
  Lua("broken = true");
  Look(160, 150, 49);
  console.ExpectError("broken");
  Lua("broken = false");
  Step();
  // 101 to 199 is columns 10 to 19 and rows 99 - 19 = 80 to 89. The move by 0.5 stays within these
  // tiles and is not reported, while the report that raised an error is repeated on the next
  // frame.
  EXPECT_THAT(Lua<std::vector<std::string>>("return heard"), ElementsAre("0 0 0 0", "10 80 19 89", "11 80 20 89"));
  EXPECT_THAT(LuaError("inner:Init({})"), HasSubstr("no function GetTileSize"));
  EXPECT_THAT(LuaError("view.GetTileSize = function() return 0 end; inner:Init(view)"), HasSubstr("at least 1"));

  Camera& wide = Instantiate(camera);
  wide.isMain = false;
  wide.SetAspect(1);
  wide.orthographicSize = 69;
  auto& pair = SceneObject::Create().AddComponent<CameraTileRangeController>();
  pair.InterCameraTileRange = inner;
  pair.OuterCameraTileRange = wide.object().GetComponent<CameraTileRange>();
  // At 170 the inner view ends at 219, inside the outer one's 91 to 229, and the outer camera
  // stays. At 180 it ends at 229, the outer edge, and the outer camera comes along.
  Look(170, 150, 49);
  EXPECT_EQ(wide.transform().position().x, 160);
  Look(180, 150, 49);
  EXPECT_EQ(wide.transform().position().x, 180);
}

}  // namespace
}  // namespace orbis

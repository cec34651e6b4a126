/*
 * Checks the borders that forts get when their squares overlap, and the meshes drawn from them.
 * Scripts hand a list to the FortManager, whose pass runs over several frames and leaves each fort
 * with its own and its merged lines; FortArea objects then build their meshes from those lines.
 * The FortBorders tests run a BorderPass directly and compare it with two slower models written
 * here: one that asks for the owner of each tile, and one that lets every fort be compared with
 * all the others.
 */
#include <set>

#include "engine/render/mesh_renderer.h"
#include "map/forts/border_pass.h"
#include "map/forts/fort_area.h"
#include "map/forts/fort_manager.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;

std::array<size_t, 4> Sizes(const Fort::Border& border) {
  return {border[0].size(), border[1].size(), border[2].size(), border[3].size()};
}

class Forts : public EngineTest {
 protected:
  // The text is a Lua table and brings its own braces. The call returns only once the pass has
  // finished.
  void RunPass(std::string_view forts) {
    Lua(fmt::format("FortManager.Instance:UpdateFort({})", forts));
    StepUntil([&] { return !manager.isUpdating(); });
  }

  static FortArea& AddArea(std::string_view fields) {
    return *Spawn(fmt::format(R"({{"components": [{{"type": "FortArea", "Edge": "#Edge", "Corner": "#Corner", {}}}],
                                   "children": [{{"name": "Edge", "components": [{{"type": "MeshFilter"}}]}},
                                                {{"name": "Corner", "components": [{{"type": "MeshFilter"}}]}}]}})",
                              fields))
                .GetComponent<FortArea>();
  }

  // Made with the fixture, so FortManager.Instance exists before a script asks for it.
  FortManager& manager = SceneObject::Create().AddComponent<FortManager>();
};

TEST_F(Forts, ALaterFortGivesWayAndAlliesLoseTheLineBetweenThem) {
  struct Case {
    const char* second;
    std::array<size_t, 4> own, firstMerged, secondMerged;
  };
  // With the second fort at x = 50, the first covers up to 95 and the second up to 145, which
  // leaves 50 units, or 5 tiles, of its two long sides. At 200 the squares only touch, so nothing
  // is cut, yet allies still lose the shared line. With an equal Index neither gives way in its
  // own lines.
  const Case cases[] = {{"LID = 'red', Index = 2, x = 50", {5, 5, 20, 20}, {20, 20, 0, 20}, {5, 5, 20, 0}},
                        {"LID = 'blue', Index = 2, x = 50", {5, 5, 20, 20}, {20, 20, 20, 20}, {5, 5, 20, 20}},
                        {"LID = 'red', Index = 2, x = 200", {20, 20, 20, 20}, {20, 20, 0, 20}, {20, 20, 20, 0}},
                        {"LID = 'red', Index = 1, x = 50", {20, 20, 20, 20}, {5, 5, 20, 20}, {5, 5, 20, 20}}};
  for (const Case& test : cases) {
    // The fort named b is listed first each time, so it is the Index and not the place in the list
    // that decides.
    RunPass(fmt::format("{{{{RID = 'b', {}}}, {{RID = 'a', LID = 'red', Index = 1}}}}", test.second));
    EXPECT_EQ(manager.FindFort("a")->Range(), (Rect{-105, -95, 200, 200}));
    EXPECT_EQ(Sizes(manager.FindFort("b")->selfLines()), test.own) << test.second;
    EXPECT_EQ(Sizes(manager.FindFort("a")->mergedLines()), test.firstMerged) << test.second;
    EXPECT_EQ(Sizes(manager.FindFort("b")->mergedLines()), test.secondMerged) << test.second;
  }
}

TEST_F(Forts, APassTakesAFrameAStepAndThenRefreshesItsAreas) {
  FortArea& area = AddArea(R"("RID": "a", "SelfOffset": [0, 0.5, 0])");
  // The second call takes over from the first before a frame has run.
  Lua("FortManager.Instance:UpdateFort({{RID = 'gone'}}); FortManager.Instance:UpdateFort({{RID = 'a'}, {x = 900}})");
  // The pass over two forts ends with the eighth frame, so after seven there is no mesh yet.
  Step(7);
  EXPECT_FALSE(area.Edge->sharedMesh());
  Step();
  const MeshData& edge = area.Edge->sharedMesh()->data();
  const MeshData& corner = area.Corner->sharedMesh()->data();
  // A ring around 20 by 20 tiles has 4 * 18 = 72 edge tiles and 4 corners, with four vertices
  // each.
  EXPECT_EQ(edge.vertices.size(), 288u);
  ASSERT_EQ(corner.vertices.size(), 16u);
  EXPECT_THAT(std::span(corner.uv).first(4), ElementsAre(Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)));

  std::set<std::pair<float, float>> tiles;
  for (const MeshData* mesh : {&edge, &corner}) {
    for (size_t first = 0; first < mesh->vertices.size(); first += 4) {
      const Vector3 centre = (mesh->vertices[first] + mesh->vertices[first + 2]) / 2.0f;
      // The middle of the square is (-5, 5) and its side is 100 away, so the centre of a tile 10
      // wide lies 95 from the middle.
      EXPECT_EQ(std::max(std::abs(centre.x + 5), std::abs(centre.z - 5)), 95);
      EXPECT_EQ(centre.y, 0.5f);
      EXPECT_THAT(mesh->normals[first], IsNear(kUp));
      tiles.emplace(centre.x, centre.z);
    }
  }
  // 72 + 4 different centres: no tile is drawn twice, in one mesh or across both.
  EXPECT_EQ(tiles.size(), 76u);

  // An area added after the pass gets its mesh at once. A merged area leaves SelfOffset out, so
  // its height is 0 and not 9.
  EXPECT_EQ(AddArea(R"("RID": "a", "Merged": true, "SelfOffset": [0, 9, 0])").Edge->sharedMesh()->bounds().center.y, 0);
  Step();
  const size_t objects = engine().objects().count();
  area.UpdateArea();
  Step();
  // A new mesh takes the place of the old one, so repeated updates do not pile up objects. The
  // frame in between gives the old one time to go.
  EXPECT_EQ(engine().objects().count(), objects);
}

TEST_F(Forts, MeshesTakeTheTileLengthThatTheManagerHasWhenTheyAreMade) {
  FortArea& area = AddArea(R"("RID": "a")");
  RunPass("{{RID = 'a'}}");
  Step(2);
  // The square reaches 100 from its middle at (-5, 5), and its band reaches one tile inward.
  const auto inward = [&] {
    float nearest = kInfinity;
    for (const MeshFilter* filter : {area.Edge.get(), area.Corner.get()}) {
      for (const Vector3& vertex : filter->sharedMesh()->data().vertices)
        nearest = std::min(nearest, std::max(std::abs(vertex.x + 5), std::abs(vertex.z - 5)));
    }
    return 100 - nearest;
  };
  EXPECT_EQ(inward(), 10);
  manager.TileLength = 4;
  area.UpdateArea();
  // No new pass has run, so the lines are still those made with tiles of 10. The width of the band
  // is taken from the manager when the mesh is built.
  EXPECT_EQ(inward(), 4);
}

TEST_F(Forts, APassOutlivesAChangeOfTheList) {
  Lua("FortManager.Instance:UpdateFort({{RID = 'a'}, {RID = 'b', Index = 1, z = 30}})");
  // The shared pointer keeps the fort reachable after the list is cleared, and the pass must still
  // finish it.
  const auto second = manager.FindFort("b");
  Step(2);
  manager.ClearFort();
  Step(6);
  // Shifted by 30, the second fort keeps 3 tiles of each side along z. Its line against the first
  // stays whole, so two forts without a LID do not count as allies.
  EXPECT_THAT(Sizes(second->mergedLines()), ElementsAre(20, 20, 3, 3));
}

TEST_F(Forts, AnInfluenceOutlineLiesAboveItsBuilding) {
  const auto outline = Lua<Ref<MeshFilter>>(R"(
    local hall = Engine.SceneObject("Hall")
    hall:AddComponent(WorldBuildInfluenceArea):CreateExpandRectangle(3, 2, hall, Engine.Color(1, 0, 0))
    return hall.transform:Find("PrivatePolygon"):GetComponent(Engine.MeshFilter))");
  EXPECT_EQ(outline->sharedMesh()->bounds(), (Bounds{{}, {30.5f, 0, 30.5f}}));
  EXPECT_THAT(outline->sharedMesh()->data().normals, testing::Each(IsNear(kUp)));
  // The height is in the object's position, while the mesh itself lies flat at 0.
  EXPECT_EQ(outline->transform().position(), kUp);
}

/// A line as its side and the doubled position of its middle, in tiles.
using Mark = std::array<int, 3>;
constexpr int kRadius = 3;
constexpr int kField = 24;

std::set<Mark> Marks(const Fort& fort, const Fort::Border& border) {
  std::set<Mark> marks;
  for (int side = 0; side < 4; ++side) {
    for (const Fort::Line& line : border[side]) {
      // Lines are stored relative to their fort. The middle of a line falls on half tiles, so
      // start plus end, without halving, gives whole numbers that a set can compare exactly.
      const Vector3 doubled = 2.0f * fort.Position + line.Start + line.End;
      marks.insert({side, RoundToInt(doubled.x), RoundToInt(doubled.z)});
    }
  }
  return marks;
}

/// Gives each tile to the first fort that covers it, and draws a line wherever a neighbour is another's.
std::set<Mark> TileByTile(const FortManager::Forts& forts, const Fort& fort, bool merged) {
  const auto owner = [&](int x, int z) -> const Fort* {
    for (const auto& candidate : forts) {
      // The first fort in the list wins, so the list must be in order of precedence. Ranges end
      // halfway between whole coordinates, so a tile's centre doesn't fall on an edge.
      if (candidate->Range().Contains(Vector2(x, z))) return candidate.get();
    }
    return nullptr;
  };
  // In the order of a border's sides: 0 is toward larger z, 1 smaller z, 2 larger x and 3 smaller
  // x.
  const Vector2Int steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  std::set<Mark> marks;
  for (int x = -kRadius; x < kField + kRadius; ++x) {
    for (int z = -kRadius; z <= kField + kRadius; ++z) {
      for (int side = 0; side < 4 && owner(x, z) == &fort; ++side) {
        const Fort* beyond = owner(x + steps[side].x, z + steps[side].y);
        // No line inside the fort's own ground and, when merged, none toward an ally. Ground that
        // nobody owns still gets one.
        if (beyond == &fort || (merged && beyond && beyond->LID == fort.LID)) continue;
        // The doubled middle between the two tiles: from (4, 7) toward larger x it is (9, 14), for
        // the true middle (4.5, 7).
        marks.insert({side, 2 * x + steps[side].x, 2 * z + steps[side].y});
      }
    }
  }
  return marks;
}

TEST(FortBorders, AgreeWithTheTilesThatEachFortOwns) {
  Random random(7);
  for (int round = 0; round < 60; ++round) {
    FortManager::Forts forts;
    for (int index = 0; index < 7; ++index) {
      const auto fort = forts.emplace_back(std::make_shared<Fort>());
      // Rising with the place in the list, as TileByTile needs.
      fort->Index = index;
      fort->LID = random.Range(0, 2) ? "red" : "blue";
      fort->Position = Vector3(random.Range(0, kField), 0, random.Range(0, kField));
    }
    for (BorderPass pass(forts); !pass.done();) pass.Step(kRadius, 1);
    for (const auto& fort : forts) {
      EXPECT_EQ(Marks(*fort, fort->selfLines()), TileByTile(forts, *fort, false)) << round << " " << fort->Index;
      EXPECT_EQ(Marks(*fort, fort->mergedLines()), TileByTile(forts, *fort, true)) << round << " " << fort->Index;
    }
  }
}

/// The pass as the rule states it, with no fort left out: own borders against every fort before, merged ones against
/// every other fort.
void UnculledPass(FortManager::Forts& forts, int radius, int tileLength) {
  // A stable sort keeps forts of equal Index in list order, which the comparison by place relies
  // on.
  std::stable_sort(forts.begin(), forts.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
  for (const auto& fort : forts) fort->GenerateOriginLines(radius, tileLength);
  for (const auto& fort : forts) {
    std::vector<Fort*> earlier;
    for (const auto& other : forts) {
      // Strictly smaller: forts of equal Index do not cut each other's own lines.
      if (other->Index < fort->Index) earlier.push_back(other.get());
    }
    fort->GenerateSelfLines(earlier);
  }
  // Merging begins only when every fort has its own lines.
  for (auto fort = forts.rbegin(); fort != forts.rend(); ++fort) {
    std::vector<Fort*> others;
    for (const auto& other : forts) {
      if (other != *fort) others.push_back(other.get());
    }
    (*fort)->GenerateMergedLines(others);
  }
}

/// Every line of a border in order, with its side and its mark.
std::vector<std::array<float, 8>> Flat(const Fort::Border& border) {
  std::vector<std::array<float, 8>> flat;
  for (int side = 0; side < 4; ++side) {
    for (const Fort::Line& line : border[side]) {
      // Unlike the marks, this keeps order, repeats and the Used flag, so the two passes must
      // agree in all of them.
      flat.push_back({static_cast<float>(side), line.Start.x, line.Start.y, line.Start.z, line.End.x, line.End.y,
                      line.End.z, static_cast<float>(line.Used)});
    }
  }
  return flat;
}

TEST(FortBorders, LeavingOutFarFortsChangesNoLine) {
  Random random(11);
  for (int round = 0; round < 20; ++round) {
    // Crowded corners and lone forts, equal precedences, forts without an alliance, and some standing higher.
    FortManager::Forts culled;
    FortManager::Forts unculled;
    for (int count = 0; count < 40; ++count) {
      auto fort = std::make_shared<Fort>();
      // Forty forts share about thirty values, so some are bound to be equal.
      fort->Index = random.Range(0, 30);
      if (const int alliance = random.Range(0, 3)) fort->LID = alliance == 1 ? "red" : "blue";
      const int spread = count % 2 ? 12 : 60;
      fort->Position = Vector3(random.Range(0, spread), random.Range(0, 5) == 0, random.Range(0, spread)) * 10.0f;
      culled.push_back(fort);
      // A separate copy, because each pass writes its lines into its forts.
      unculled.push_back(std::make_shared<Fort>(*fort));
    }
    BorderPass pass(culled);
    while (!pass.done()) pass.Step(kRadius, 10);
    UnculledPass(unculled, kRadius, 10);

    ASSERT_EQ(pass.forts().size(), unculled.size());
    for (size_t index = 0; index < unculled.size(); ++index) {
      // Read from the pass and not from culled, since the sorted order is that of the pass.
      const Fort& fort = *pass.forts()[index];
      ASSERT_EQ(fort.Position, unculled[index]->Position) << "both sort alike";
      EXPECT_EQ(Flat(fort.selfLines()), Flat(unculled[index]->selfLines())) << round << " " << index;
      EXPECT_EQ(Flat(fort.mergedLines()), Flat(unculled[index]->mergedLines())) << round << " " << index;
    }
  }
}

}  // namespace
}  // namespace orbis

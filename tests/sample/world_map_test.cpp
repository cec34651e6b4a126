/*
 * Plays the sample game's map, duel, sand table and festival against a server that the test itself
 * holds, with taps, drags and keys as input and Lua expressions to look inside. The constructor of
 * the first fixture brings the engine up to a map whose forts stand; its tests then act, step
 * frames until a condition holds, and compare what Lua, the managers and the canvas show. Scenes
 * are entered in coroutines, so a change of scene has to be awaited after the call that starts it.
 * A second fixture starts its server late, and the last test runs the game as a program and
 * measures its screenshot.
 */
#include <limits>
#include <numeric>
#include <optional>
#include <set>

#include "battle/sandtable/battle_controller.h"
#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "engine/ecs/transform_system.h"
#include "engine/ecs/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "map/camera/camera_controller.h"
#include "map/forts/fort.h"
#include "map/forts/fort_manager.h"
#include "map/world/terrain_system.h"
#include "map/world/world_bootstrap.h"
#include "root/game_controller.h"
#include "server/sample_server.h"
#include "support/end_to_end_test.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "support/player.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"
#include "ui/billboards/billboard.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/image/image_number.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// From the log-in to the map, its festival and the battles that it leads to; no content update, no title.
constexpr std::string_view kMapFeatures = R"(
  CoController = require("CoController")
  LogicMain = require("LogicMain")
  LogicMain.AddFeatures({ "Features.Profile", "Features.Stage", "Features.Login", "Features.Hud", "Features.Festival",
                          "Features.WorldMap", "Features.Battles" })
  Scenes, WorldMap, Battles = require("Scenes"), require("Features.WorldMap"), require("Features.Battles")
  Festival = require("Features.Festival")
  --- Goes there and back again, and says so.
  function Visit(scene)
    visited = false
    CoController.Spawn(function() Scenes.Enter(scene); Scenes.ReturnToMap(); visited = true end)
  end
)";

// The name lists in the tests below hold the same seven, so a fort more or less in the server's
// data changes them too.
constexpr int kForts = 7;

// The members are built before the constructor's body runs, so the server already has its address
// when the game's copy is given it. They are also destroyed before the base class, which is why
// the engine has to be stopped in TearDown and not left to the base's destructor.
class SampleWorldThreadTest : public GameTest {
 protected:
  // The start script is written after the copy, so that these features count whatever the copy
  // brought under that name. Only then does the engine restart, to begin with the finished folder.
  SampleWorldThreadTest() {
    CopySampleGame(folder.path(), server.http.Url());
    WriteAsset("LuaScripts/GameEngineInit.lua", kMapFeatures);
    RestartEngine();
    Boot();
    AwaitMap();
  }

  /// The game ends before the server, or it would log the loss.
  void TearDown() override { StopEngine(); }

  /// Until the server's forts stand with their borders.
  void AwaitMap() {
    // One fort in the table only proves that the server's answer has begun to arrive; the
    // manager's flag tells when the work on the forts is over.
    StepUntil([&] {
      return Lua<bool>("return Scenes.current == Scenes.MAP and next(WorldMap.forts) ~= nil") &&
             !FortManager::Instance()->isUpdating();
    });
    // Then the areas are shown, one a frame.
    Step(kForts + 1);
  }

  // What the camera controller moves: dragging and gliding show in x and z, zooming in y.
  static Transform& rig() { return CameraController::Instance()->transform(); }

  // Turns a pixel into the place on the land under it, as the camera stands at this moment; the
  // same pixel gives another place once the camera has moved.
  static Vector3 GroundAt(Vector2 point) { return CastGround(Camera::main()->ScreenPointToRay(point)); }

  /// The map's objects besides the terrain of its 169 blocks.
  static std::set<uint64_t> Trees() {
    std::set<uint64_t> trees;
    EntityManager& entities = WorldBootstrap::MapWorld()->entities();
    // Terrain blocks are told from the rest by their Coord. The entity goes in as its 64 bits,
    // which gives the set an order that Entity itself need not have; bit_cast compiles only while
    // Entity is eight bytes and trivially copyable.
    entities.ForEach<Position>([&](Entity entity, const Position&) {
      if (!entities.HasComponent<Coord>(entity)) trees.insert(std::bit_cast<uint64_t>(entity));
    });
    return trees;
  }

  SampleServer server{SampleFolder()};
  // A gesture advances the engine through this callback, so a drag or a tap spreads over frames
  // that the game sees one by one.
  Player player{[this] { Step(); }};
};

TEST_F(SampleWorldThreadTest, TheServersFortsStandWithNamesBordersAndMarches) {
  // The details are asserted inside the Lua chunk, with the name or id of the fort as the message;
  // only the number of labels comes back, eight for seven forts and one festival plate.
  EXPECT_EQ(Lua<int>(R"(
    local labels = GameController.instance.transform:Find("UIBillboard/FortLabels")
    for _, shown in pairs(WorldMap.forts) do
      assert(shown.label.transform.parent == labels and shown.object.transform.position.y == 0)
      local name = shown.label.transform:Find("Name"):GetComponent(Engine.Text).text
      assert(name == shown.fort.name, name)
      local edge = shown.object.transform:Find("Border/Edge"):GetComponent(Engine.MeshFilter)
      local corner = shown.object.transform:Find("Border/Corner"):GetComponent(Engine.MeshFilter)
      local quads = 0
      for _, part in ipairs({ edge, corner }) do quads = quads + (part.sharedMesh and part.sharedMesh.vertexCount or 0) end
      assert(quads > 0, shown.fort.rid)
    end
    return labels.childCount)"),
            kForts + 1)
      << "and the festival's plate";
  // The allies' lands meet, and the lines between them are not drawn.
  const auto lines = [](const Fort::Border& border) {
    // A border keeps its lines in four lists, and the total does not tell on which of them a line
    // was dropped.
    return border[0].size() + border[1].size() + border[2].size() + border[3].size();
  };
  // Summed over the four allied forts, because a shared line is missing from the merged lists of
  // the forts it lies between. Were nothing merged, both sums would be equal and the strict
  // comparison would fail.
  size_t own = 0, merged = 0;
  for (const char* rid : {"f1", "f2", "f3", "f4"}) {
    own += lines(FortManager::Instance()->FindFort(rid)->selfLines());
    merged += lines(FortManager::Instance()->FindFort(rid)->mergedLines());
  }
  EXPECT_LT(merged, own);
  EXPECT_EQ(Lua<std::string>(R"(
    local lines = Game.Map.LineManager.Instance
    return tostring(lines:GetLineObject(3) ~= nil) .. " " .. tostring(lines:GetLineObject(4) ~= nil))"),
            "true false");
  EXPECT_GT(Trees().size(), 300u);
  EXPECT_EQ(Lua<std::string>("return WorldMap.inView"),
            "Ashford, Emberfall, Highmoor, Ravenhold, Redcliff, Stonewatch, Westgate");
}

TEST_F(SampleWorldThreadTest, TheCameraFollowsDragsGlidesZoomsAndATapOnAFortShowsItAndLeadsToADuel) {
  // Noted before the camera moves at all, to be compared after the zoom.
  const std::set<uint64_t> treesBefore = Trees();
  // From the few pixels on that tell a drag from a tap, the ground stays under the finger.
  player.Press({270, 400});
  player.Move({270, 411});
  const Vector3 grabbed = GroundAt({270, 411});
  player.Move({270, 650}, 10);
  // The finger rests before it lifts, so that the drag ends without speed. A glide would carry the
  // grabbed ground away from {270, 650} during the second that follows.
  StepFor(0.3);
  player.Release();
  StepFor(1);
  EXPECT_LT(glm::distance(GroundAt({270, 650}), grabbed), 0.1);

  const Vector3 rested = rig().position();
  player.Drag({270, 300}, {270, 700});
  // Read right after the finger lifts, so that the next check measures the glide alone: more than
  // 20 units beyond where the drag itself had brought the camera. The check after it compares with
  // the place before the drag.
  const float released = rig().position().z;
  StepFor(1);
  EXPECT_LT(rig().position().z, released - 20) << "a drag that lets go while moving glides on";
  EXPECT_LT(rig().position().z, rested.z);

  // The pinch from 150 to 300 zooms in, which brings the camera down by more than 50 units.
  const float height = rig().position().y;
  player.Pinch({270, 480}, 150, 300);
  StepFor(1);
  EXPECT_LT(rig().position().y, height - 50);
  std::set<uint64_t> gone;
  // Keeps what was there before and is no longer; trees that came into view do not count. Both
  // inputs must be sorted, which a std::set is.
  std::ranges::set_difference(treesBefore, Trees(), std::inserter(gone, gone.end()));
  EXPECT_GT(gone.size(), 50u) << "trees that left the view";

  // Far from the forts their names do not show, and they come back with them.
  const auto shownNames = [&] {
    // Sorted, since pairs() goes through a table in no fixed order; an empty string means that no
    // name shows. activeSelf is the label's own switch, whatever its parents are set to.
    return Lua<std::string>(R"(
      local names = {}
      for _, shown in pairs(WorldMap.forts) do
        if shown.label.activeSelf then table.insert(names, shown.fort.name) end
      end
      table.sort(names)
      return table.concat(names, ", "))");
  };
  CameraController::Instance()->ResetPosition({2000, 600, 2000});
  StepFor(0.5);
  EXPECT_EQ(shownNames(), "");
  EXPECT_EQ(Lua<std::string>("return WorldMap.inView"), "");

  // Back over the forts, then a tap on one of them.
  CameraController::Instance()->ResetPosition({5240, 600, 4760});
  StepFor(0.5);
  EXPECT_EQ(shownNames(), "Ashford, Emberfall, Highmoor, Ravenhold, Redcliff, Stonewatch, Westgate");
  const Vector3 fort = Lua<Vector3>("return WorldMap.forts.f4.object.transform.position");
  // Aims 12 units above the fort's origin, which lies on the ground, and asks for the pixel only
  // now that the camera is back in its place.
  player.Tap(Camera::main()->WorldToScreenPoint(fort + Vector3(0, 12, 0)));
  StepFor(0.5);
  // A tap on a fort only opens the question; the scene changes after the Yes button below.
  EXPECT_EQ(Lua<std::string>("return Scenes.current"), "World") << "a tap shows the fort and starts nothing";
  EXPECT_EQ(Lua<std::string>("return UIController.Get('Ask').controls.TitleTxt.text"), "Westgate");
  EXPECT_THAT(Lua<std::string>("return UIController.Get('Ask').controls.TextTxt.text"),
              testing::AllOf(testing::StartsWith("Held by Azure Pact."), testing::HasSubstr("duel")));

  // The answer that goes to the duel, and the way back to the map where the player left it.
  const Vector3 leftAt = rig().position();
  player.Tap(ScreenPoint("UIController.Get('Ask').controls.YesBtn"));
  // Waits for the battle as well as for the scene, since the scene's name alone does not say that
  // Battles.battle is set.
  StepUntil([&] { return Lua<bool>("return Scenes.current == Battles.DUEL and Battles.battle ~= nil"); });
  EXPECT_EQ(Lua<std::string>("return UIController.UIList.BattleBar.controls.TitleTxt.text"), "Duel at Westgate");
  StepFor(1);
  player.Tap(ScreenPoint("UIController.Get('BattleBar').controls.BackBtn"));
  AwaitMap();
  // The duel moves to another scene and back, so this holds only if the map's camera position
  // outlasts the visit.
  EXPECT_LT(glm::distance(rig().position(), leftAt), 0.01);
}

// Each press of the key meets another state: a panel on top, the bare map, a battle, and the bare
// map again. The same key must close, ask or leave accordingly, and the first answer is No so that
// the game is still there for the rest.
TEST_F(SampleWorldThreadTest, BackClosesTheTopPanelLeavesABattleAndOnTheMapAsksWhetherToQuit) {
  const auto open = [&](const char* panel) {
    return Lua<bool>(fmt::format("return UIController.Get('{}') ~= nil", panel));
  };
  const auto title = [&] { return Lua<std::string>("return UIController.Get('Ask').controls.TitleTxt.text"); };
  // The capital, which holds the festival, says so.
  const Vector3 fort = Lua<Vector3>("return WorldMap.forts.f3.object.transform.position");
  player.Tap(Camera::main()->WorldToScreenPoint(fort + Vector3(0, 12, 0)));
  StepFor(0.5);
  // An ASSERT, because the lines that follow act on this very panel and would mislead if another
  // one were open.
  ASSERT_EQ(title(), "Ravenhold");
  EXPECT_THAT(Lua<std::string>("return UIController.Get('Ask').controls.TextTxt.text"),
              testing::HasSubstr("Lantern Festival"));
  player.Strike(KeyCode::Escape);
  StepFor(0.5);
  EXPECT_FALSE(open("Ask"));
  EXPECT_EQ(Lua<std::string>("return Scenes.current"), "World");

  player.Strike(KeyCode::Escape);
  StepFor(0.5);
  ASSERT_EQ(title(), "Leave the game");
  player.Tap(ScreenPoint("UIController.Get('Ask').controls.NoBtn"));
  StepFor(0.5);
  EXPECT_FALSE(open("Ask"));
  EXPECT_FALSE(engine().exitCode());

  // In a battle the key leads back to the map, as the bar's button does.
  Lua("CoController.Spawn(Scenes.Enter, Battles.SAND_TABLE)");
  // Waits for the bar and not for the scene's name, so that the key is pressed when the battle's
  // own panel is there to take it.
  StepUntil([&] { return open("BattleBar"); });
  player.Strike(KeyCode::Escape);
  AwaitMap();
  EXPECT_FALSE(open("BattleBar"));

  player.Strike(KeyCode::Escape);
  StepFor(0.5);
  ASSERT_EQ(title(), "Leave the game");
  player.Tap(ScreenPoint("UIController.Get('Ask').controls.YesBtn"));
  // Two frames are enough for the Yes to reach the engine as exit code 0.
  Step(2);
  EXPECT_EQ(engine().exitCode(), 0);
}

TEST_F(SampleWorldThreadTest, TheFortsTheirBordersNamesAndMarchesShowInOneFrame) {
  Lua("Visit('SandTable')");
  // The test begins on the map, so without this wait the next one would be over at once, before
  // the visit had left.
  StepUntil([&] { return Lua<bool>("return Scenes.current ~= Scenes.MAP"); });
  StepUntil([&] { return Lua<bool>("return Scenes.current == Scenes.MAP"); });
  // Holds each different state once, however many frames it lasts. A frame with forts but no names
  // yet, such as "7 forts, 7 bordered, 0 named, 0 marches", would be a third entry and fail the
  // test.
  std::set<std::string> seen;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    seen.insert(Lua<std::string>(R"(
      local forts, bordered, named, marches = 0, 0, 0, 0
      for _, shown in pairs(WorldMap.forts) do
        local edge = shown.object.transform:Find("Border/Edge"):GetComponent(Engine.MeshFilter)
        if shown.object.activeInHierarchy then
          forts = forts + 1
          if edge.sharedMesh and edge.sharedMesh.vertexCount > 0 then bordered = bordered + 1 end
        end
        if shown.label.activeInHierarchy then named = named + 1 end
      end
      for id = 1, 20 do
        if Game.Map.LineManager.Instance:GetLineObject(id) then marches = marches + 1 end
      end
      return ("%d forts, %d bordered, %d named, %d marches"):format(forts, bordered, named, marches))"));
  }
  // The set is in text order, so "0 forts" comes before "7 forts". The empty state is required
  // too: it proves that the watching began before the forts appeared.
  EXPECT_THAT(seen, ElementsAre("0 forts, 0 bordered, 0 named, 0 marches", "7 forts, 7 bordered, 7 named, 3 marches"));
}

TEST_F(SampleWorldThreadTest, TheCapitalsFestivalCountsDownWithFireworksUntilTheServersEnd) {
  const auto plate = [&] {
    // Finds the plate by how its text begins, since it shares its parent with the forts' names; an
    // empty string stands for no plate.
    return Lua<std::string>(R"(
      local labels = GameController.instance.transform:Find("UIBillboard/FortLabels").object
      for _, text in ipairs(labels:GetComponentsInChildren(Engine.Text)) do
        if text.text:find("^Festival") then return text.text end
      end
      return "")");
  };
  const auto playing = [&] {
    // Three answers: "true", "false", and "gone" when the fort has no timelines any more. The
    // tostring matters, because a plain false would fall through the "or" and read as "gone".
    return Lua<std::string>(R"(
      local timelines = WorldMap.forts.f3.object:GetComponentInChildren(TimelineBehaviour)
      return timelines and tostring(timelines:GetDirector("Firework"):IsPlaying()) or "gone")");
  };
  // Three days from the server's start, on the server's clock and not on this device's.
  EXPECT_THAT(plate(), testing::MatchesRegex("Festival (72:00:00|71:59:[0-9][0-9])"));
  EXPECT_EQ(playing(), "true");
  // Each rocket takes three seconds, and the next goes up two after.
  StepFor(3.5);
  // 3.5 seconds after the first check lies in the pause: the first rocket is done at about 3 and
  // the second starts at about 5.
  EXPECT_EQ(playing(), "false");
  // Brings the count to about 5.5 seconds, early in the second rocket's flight, which lasts until
  // about 8.
  StepFor(2);
  EXPECT_EQ(playing(), "true");

  // The plate looks at the time once a second, so that the end shows within a second.
  Lua("GameController.instance.gameTime.fServerTime = Festival.held.endTime - 0.5");
  // The end comes after half a second and the plate notices within one more, so 1.5 seconds at the
  // latest.
  StepFor(2);
  EXPECT_EQ(plate(), "");
  // At about 7.5 seconds the second rocket, up since 5, has half a second left. The festival's end
  // must not cut it short.
  EXPECT_EQ(playing(), "true") << "the rocket in the air still bursts";
  // At about 9.5 seconds that rocket is over; with the festival ended no other follows, and the
  // timelines are removed from the fort.
  StepFor(2);
  EXPECT_EQ(playing(), "gone");
}

/// Where the active images or texts of the kind below `object` stand on the canvas; empty when none is active.
template <class T>
Rect Covered(const SceneObject& object) {
  // Starts inside out, so that the first corner replaces both ends. It has to be lowest(), as
  // min() is the smallest positive float and would be wrong for parts left of or below the origin.
  Vector2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
  for (const T* part : object.GetComponentsInChildren<T>()) {
    // Two opposite corners are enough for a box that is not turned; taking the least and the most
    // of both also copes with one that is mirrored.
    const RectTransform& rect = *RectTransform::Of(&part->transform());
    for (const Vector2& corner : {rect.rect().min(), rect.rect().max()}) {
      const Vector2 point(rect.TransformPoint({corner, 0}));
      least = glm::min(least, point);
      most = glm::max(most, point);
    }
  }
  // With no part found the ends are still inside out, which is how emptiness is recognised.
  return least.x > most.x ? Rect() : Rect::FromMinMax(least, most);
}

TEST_F(SampleWorldThreadTest, TheDuelPlaysToItsResultWithEveryLabelClearAndLeavesNothingBehind) {
  // Counted on the map before the duel, and compared at the end once the map is back.
  const size_t references = lua().referenceCount();
  Lua("CoController.Spawn(Scenes.Enter, Battles.DUEL)");
  StepUntil([&] { return Lua<bool>("return Scenes.current == Battles.DUEL and Battles.battle ~= nil"); });

  // Each label is a new object; its number or text is noted once it shows.
  std::map<int, std::pair<std::string, int>> numbers;
  std::set<std::string> texts;
  int misses = 0;
  // Ids of the miss labels already counted, as one label shows over many frames.
  std::set<int> seen;
  // Two numbers over one hero at once, which must stand apart; a skill's name, which must stay off every bar.
  int together = 0;
  std::vector<std::string> overlaps;
  // The condition doubles as the observer: it looks at the labels each time it is asked, and ends
  // the wait once a round is finished. Labels live only briefly, so looking afterwards would find
  // nothing but the bars.
  StepUntil([&] {
    // Before the battle has opened its panel there is nothing to look at, and the frame is passed
    // over.
    if (UIBase* panel = root().GetBillboardUI("UIBattleHeroInfo")) {
      std::vector<std::pair<const Transform*, Rect>> shownNumbers, tips, bars;
      for (const Transform* label : panel->transform().children()) {
        const Billboard* billboard = label->object().GetComponent<Billboard>();
        if (label->object().GetComponentInChildren<ImageNumber>()) {
          // The hero is kept beside the rectangle, because two numbers are compared only when they
          // float over the same one.
          shownNumbers.emplace_back(billboard->target().get(), Covered<Image>(label->object()));
        } else if (label->name() == "BattleEffectName") {
          tips.emplace_back(billboard->target().get(), Covered<Text>(label->object()));
        } else if (const Transform* bar = label->Find("HPSlider")) {
          // No hero is kept for a bar: a skill's name must stay clear of the bars of all heroes,
          // not just of its own.
          bars.emplace_back(nullptr, Covered<Image>(bar->object()));
        }
      }
      // Starting the inner loop at one + 1 visits each pair once and never compares a label with
      // itself.
      for (size_t one = 0; one < shownNumbers.size(); ++one) {
        for (size_t other = one + 1; other < shownNumbers.size(); ++other) {
          if (shownNumbers[one].first != shownNumbers[other].first) continue;
          ++together;
          if (shownNumbers[one].second.Overlaps(shownNumbers[other].second)) overlaps.push_back("two numbers");
        }
      }
      for (const auto& tip : tips) {
        for (const auto& bar : bars) {
          if (tip.second.Overlaps(bar.second)) overlaps.push_back("a tip on a bar");
        }
      }
      // Keyed by the object's id and written anew each frame, so a label counts once and its last
      // value stands.
      for (const ImageNumber* number : panel->object().GetComponentsInChildren<ImageNumber>())
        numbers[number->object().id()] = {number->name(), number->value()};
      for (const Text* text : panel->object().GetComponentsInChildren<Text>()) {
        if (!text->text().empty()) texts.insert(text->text());
      }
      for (const Transform* label : panel->transform().children()) {
        if (label->name() == "MissInfo" && seen.insert(label->object().id()).second) ++misses;
      }
    }
    // The round counter rises when the duel has its result, so this also waits out the fall of the
    // last hero's side.
    return Lua<int>("return Battles.rounds") > 0;
  });
  std::map<std::string, std::vector<int>> byLook;
  for (const auto& [id, number] : numbers) byLook[number.first].push_back(number.second);
  // Looking up a look that never appeared adds an empty list and gives 0, so a missing kind fails
  // in the comparison and not here.
  const auto sum = [&](const char* look) { return std::accumulate(byLook[look].begin(), byLook[look].end(), 0); };
  // Without this the next check would prove nothing: had no two numbers ever shared a hero, there
  // could be no overlap among them.
  EXPECT_GT(together, 0);
  EXPECT_THAT(overlaps, IsEmpty());
  EXPECT_EQ(byLook["HitInfo"].size(), 2u + 4 + 1);
  EXPECT_EQ(byLook["CritHitInfo"].size(), 4u) << "the skill's blow comes in four pieces";
  EXPECT_EQ(byLook["HealInfo"].size(), 2u + 2);
  // Blows are split into pieces, and the pieces must add up without losing a point: 2580 damage
  // over 7 plain and 4 critical labels.
  EXPECT_EQ(sum("HitInfo") + sum("CritHitInfo"), 180 + 320 + 260 + 1000 + 820);
  EXPECT_EQ(sum("HealInfo"), 240 + 160);
  EXPECT_EQ(misses, 1);
  EXPECT_TRUE(texts.contains("Thunder Cleave"));

  // A plain reference to the battle that Lua holds; it is used only up to the return to the map
  // below.
  const HeroBattleController& battle = *Lua<Ref<HeroBattleController>>("return Battles.battle");
  EXPECT_THAT((std::array{battle.GetHero(11)->HP(), battle.GetHero(12)->HP(), battle.GetHero(21)->HP(),
                          battle.GetHero(22)->HP()}),
              ElementsAre(920, 900, 0, 0));
  EXPECT_TRUE(battle.GetHero(21)->isServerDead);
  EXPECT_TRUE(battle.GetHero(22)->isServerDead);
  // The y of the up vector is 1 for someone upright and 0 for someone flat, so below 0.2 is a tilt
  // of more than 78 degrees.
  EXPECT_LT(battle.GetHero(22)->transform().up().y, 0.2) << "the fallen lies on the ground";
  int effects = 0;
  engine().scenes().VisitObjects(true, [&](SceneObject& object) {
    effects += object.GetComponent<ParticleSystem>() != nullptr;
    return true;
  });
  EXPECT_EQ(effects, 0);
  for (const int id : {11, 12, 21, 22}) {
    EXPECT_FALSE(battle.GetHero(id)->HasPlayingAction());
    EXPECT_EQ(battle.GetHero(id)->GetNode("timeline_playing")->childCount(), 0);
  }
  // One bar for each of the four heroes; numbers, skill names and misses must be gone from the
  // panel by now.
  EXPECT_EQ(root().GetBillboardUI("UIBattleHeroInfo")->transform().childCount(), 4) << "only the bars";
  // The duel has ended: it says who won, and the fallen stay down until the player goes back.
  EXPECT_TRUE(Lua<bool>("return UIController.Get('BattleBar').controls.ResultNode.object.activeInHierarchy"));
  EXPECT_EQ(Lua<std::string>("return UIController.Get('BattleBar').controls.ResultTxt.text"), "Victory!");
  EXPECT_EQ(Lua<std::string>("return UIController.Get('BattleBar').controls.DetailTxt.text"),
            "The champions of Emberfall have fallen.");
  StepFor(6);
  // After six more seconds the count is still 1, so the duel has not begun again by itself.
  EXPECT_EQ(Lua<int>("return Battles.rounds"), 1);
  EXPECT_LT(battle.GetHero(21)->transform().up().y, 0.2);
  EXPECT_LT(battle.GetHero(22)->transform().up().y, 0.2);

  Lua("CoController.Spawn(Scenes.ReturnToMap)");
  AwaitMap();
  EXPECT_FALSE(root().GetBillboardUI("UIBattleHeroInfo"));
  EXPECT_EQ(lua().referenceCount(), references);
}

TEST_F(SampleWorldThreadTest, EnteringAndLeavingTheMapFiftyTimesLeavesNoGrowth) {
  struct Measure {
    size_t objects, references, entities, billboards;
    double luaKilobytes;
  };
  const auto measure = [&] {
    // Done before counting, so that objects still waiting to be freed are not taken for growth.
    SettleFreeing();
    return Measure{engine().objects().count(), lua().referenceCount(),
                   WorldBootstrap::MapWorld()->entities().entityCount(), root().billboardController()->count(),
                   LuaKilobytes()};
  };
  const auto visit = [&](int times) {
    for (int visit = 0; visit < times; ++visit) {
      Lua("Visit('SandTable')");
      // Visit() clears this flag first and sets it after the return, so each round waits for its
      // own visit and not for the one before.
      StepUntil([&] { return Lua<bool>("return visited"); });
      AwaitMap();
    }
  };
  // The state's own tables grow to their size over the first visits.
  visit(50);
  const Measure early = measure();
  visit(5);
  // The early pair is taken after 50 and 55 visits, the late pair after 100 and 105.
  const double mostEarly = std::max(early.luaKilobytes, measure().luaKilobytes);
  visit(45);
  const Measure late = measure();
  // These four counts are held to the exact number: a single object left behind per visit would
  // show as 50 more.
  EXPECT_EQ(late.objects, early.objects);
  EXPECT_EQ(late.references, early.references);
  EXPECT_EQ(late.entities, early.entities);
  EXPECT_EQ(late.billboards, early.billboards);
  // From one full collection to the next the state keeps some tens of kilobytes more or less (its string table and
  // the like), and it may stay on the high side for a while; so the most of two early counts is held against the least
  // of two late ones, where a leak of a few hundred bytes a visit still shows.
  visit(5);
  const double leastLate = std::min(late.luaKilobytes, measure().luaKilobytes);
  EXPECT_LT(leastLate, mostEarly * 1.05);
}

TEST_F(SampleWorldThreadTest, TheSandTableNamesItsSidesKeepsTheCountAndKeepsItsPawnsApart) {
  // ScreenPoint takes a Lua expression, so the search is wrapped in a function called on the spot.
  // It finds the button by its entry's title and so does not depend on the order of the menu.
  player.Tap(ScreenPoint(R"((function()
    for _, item in pairs(UIController.Get('Hud').controls.MenuList.items) do
      if item.entry.title == 'hud_sandtable' then return item.EntryBtn end
    end
  end)())"));
  StepUntil([&] { return Lua<bool>("return Scenes.current == Battles.SAND_TABLE"); });
  const BattleController& table =
      *Lua<Ref<BattleController>>("return Scenes.Find('Table'):GetComponent('BattleController')");
  // The nearest that two living pawns came, over three minutes of waves.
  float nearest = std::numeric_limits<float>::max();
  // 3600 frames of a twentieth of a second make the three minutes.
  for (int frame = 0; frame < 3 * 60 * 20; ++frame) {
    Step(1, 1.0 / 20);
    const std::vector<Ref<Unit>>& units = table.units();
    for (size_t one = 0; one < units.size(); ++one) {
      for (size_t other = one + 1; other < units.size(); ++other) {
        // Skips empty places and the dead: a raider may step over a fallen one without breaking
        // the spacing.
        if (!units[one] || !units[other] || units[one]->IsDead() || units[other]->IsDead()) continue;
        const Vector3 apart = units[one]->transform().localPosition() - units[other]->transform().localPosition();
        // Height is left out, so the distance is measured flat across the table and in its own
        // units.
        nearest = std::min(nearest, glm::length(Vector3(apart.x, 0, apart.z)));
      }
    }
  }
  // The margin takes up float rounding, for pawns that stand at exactly the spacing.
  EXPECT_GE(nearest, table.UnitSpacing - 0.01f);
  EXPECT_GT(table.fallen(), 40) << "raiders still reach the guards and fall";
  // Gives the bar time to take up the latest numbers before its text is compared with the table's
  // own.
  StepFor(0.6);
  EXPECT_EQ(Lua<std::string>("return UIController.Get('BattleBar').controls.ResultTxt.text"), "Blue holds the table");
  EXPECT_EQ(
      Lua<std::string>("return UIController.Get('BattleBar').controls.DetailTxt.text"),
      fmt::format("Blue guards 5 · Red raiders {} · Raiders fallen {}", table.Standing(Team::Enemy), table.fallen()));
  EXPECT_TRUE(Lua<bool>("return UIController.Get('BattleBar').controls.ResultNode.object.activeInHierarchy"));
}

TEST_F(SampleWorldThreadTest, AnHourOfTheSandTableLeavesNoGrowth) {
  Lua("CoController.Spawn(Scenes.Enter, Battles.SAND_TABLE)");
  StepUntil([&] { return Lua<bool>("return Scenes.current == Battles.SAND_TABLE"); });
  const BattleController& table =
      *Lua<Ref<BattleController>>("return Scenes.Find('Table'):GetComponent('BattleController')");
  // Coarse frames keep the hour short; what could pile up comes with strikes and deaths, not with frames.
  const auto busiestOfMinutes = [&](int minutes) {
    // The most objects and the most routines; the two peaks are kept apart and need not fall in
    // the same frame.
    std::pair<size_t, size_t> most;
    // 180 frames of a third of a second make a minute, so ten minutes are 1800 frames and fifty
    // are 9000.
    for (int frame = 0; frame < minutes * 180; ++frame) {
      Step(1, 1.0 / 3);
      most = {std::max(most.first, engine().objects().count()), std::max(most.second, engine().routines().count())};
    }
    return most;
  };
  const auto early = busiestOfMinutes(10);
  // Counted after ten minutes, to be set against the whole hour. At a steady pace the hour has six
  // times as many, say 180 against 30, and more than four times is asked for.
  const int fallenEarly = console.Count("Fallen");
  const auto late = busiestOfMinutes(50);
  EXPECT_LE(late.first, early.first + 20);
  EXPECT_LE(late.second, early.second);
  EXPECT_LE(table.units().size(), 5u + 14);
  EXPECT_GT(console.Count("Fallen"), 4 * fallenEarly) << "raiders keep coming and falling";
}

// The server is optional so that a test can boot the game first and start the server when it
// likes; the engine still has to stop before it.
class SampleLateServerTest : public GameTest {
 protected:
  void TearDown() override { StopEngine(); }

  std::optional<SampleServer> server;
};

TEST_F(SampleLateServerTest, StartedWhileTheServerIsDownTheMapSaysWhyItIsEmptyAndFillsOnceTheServerIsUp) {
  // A port that was free a moment ago, where nobody answers yet.
  const int port = SampleServer(SampleFolder()).http.port();
  CopySampleGame(folder.path(), fmt::format("http://127.0.0.1:{}", port));
  WriteAsset("LuaScripts/GameEngineInit.lua", kMapFeatures);
  RestartEngine();
  Boot();
  const auto notice = [&] {
    return Lua<std::string>(R"(
      local controls = UIController.Get('Hud').controls
      return controls.NoticeNode.object.activeInHierarchy and controls.NoticeTxt.text or "")");
  };
  // Both are needed: the map opens even without a server, and the notice may come some frames
  // later.
  StepUntil([&] { return Lua<bool>("return Scenes.current == Scenes.MAP") && !notice().empty(); });
  EXPECT_THAT(notice(), testing::StartsWith("The server does not answer"));
  EXPECT_EQ(console.Count("Playing offline."), 1);

  // On the very port that was written into the game's copy, so the running game finds the server
  // without a restart.
  server.emplace(SampleFolder(), port);
  StepUntil([&] { return Lua<bool>("return next(WorldMap.forts) ~= nil"); });
  EXPECT_EQ(console.Count("Logged in as Commander 10001."), 1);
  EXPECT_EQ(notice(), "");
  // The wait above ends with the first fort, yet all seven are expected in the same frame: they
  // are entered together.
  EXPECT_EQ(Lua<int>("local count = 0 for _ in pairs(WorldMap.forts) do count = count + 1 end return count"), kForts);
}

using SampleMapScreenTest = EndToEndTest;

TEST_F(SampleMapScreenTest, TheMapTurnsFromDayToNightOnTheScreenshot) {
  UseSampleGame();
  WriteAsset("LuaScripts/GameEngineInit.lua", R"(
    CoController = require("CoController")
    LogicMain = require("LogicMain")
    LogicMain.AddFeatures({ "Features.Stage", "Features.WorldMap" }))");
  const std::string cycle = "Bundles/worldmap/DayNight.json";
  // Shortens the cycle so that night comes within a few hundred frames. The replacement matches
  // the file's text to the letter; if its spacing or numbers change, nothing is replaced and the
  // night check is what fails.
  WriteAsset(cycle, ReplaceAll(ReadFile(folder.path() / "Assets" / cycle), R"("IntervalTime": 20, "TransitionTime": 5)",
                               R"("IntervalTime": 2, "TransitionTime": 0.2)"));
  // The land in the middle of the picture, trees and all.
  const auto landAfter = [&](const std::string& frames) {
    const Path file = folder.path() / "shot.png";
    const ProcessResult run = Play({"--fast", "--frames", frames, "--size", "90x160", "--screenshot", file});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // A square of 40 pixels from {25, 60} has its middle at {45, 80}, the middle of the 90 by 160
    // picture.
    const std::array<int, 3> mean = MeanRgb(Picture::Decode(ReadFile(file)), 25, 60, 40, 40);
    return Color32{static_cast<uint8_t>(mean[0]), static_cast<uint8_t>(mean[1]), static_cast<uint8_t>(mean[2])};
  };
  // Each call is a new run from the start, so the second picture is not a continuation of the
  // first but the same game seen later.
  const Color32 day = landAfter("60");
  const Color32 night = landAfter("200");
  EXPECT_GT(day.g, 110);
  EXPECT_GT(day.g, day.b + 40) << "green land";
  // Measured against the day's own green, so it holds for any brightness of land that passes the
  // checks above.
  EXPECT_LT(night.g, day.g / 2);
}

}  // namespace
}  // namespace orbis

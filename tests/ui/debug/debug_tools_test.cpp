/*
 * Runs the developer tools in a real game: the profiler overlay, the camera capture, the checker
 * for cut-off texts, loading sets and scene switching. Most tests build a small tree of objects,
 * step frames and read the outcome from components or files. How long they step matters, because
 * the overlay refreshes at intervals and scenes load over several frames.
 */
#include "core/content/loading/loading_set.h"
#include "core/content/loading/scene_mgr.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "engine/render/graphics.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "ui/debug/camera_capture.h"
#include "ui/debug/memory_usage.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class DebugToolsTest : public GameTest {
 protected:
  template <class T>
  static T& Part(const SceneObject& tree, std::string_view path) {
    // Neither lookup is checked, so the path and the component must both exist.
    return *tree.transform().Find(path)->object().GetComponent<T>();
  }
};

// A value such as "#Ping" refers to another object of this tree. Figures that no test reads share
// the one text `Other`. The toggles name the overlay as their target, so switching one calls the
// overlay's method as a real click would.
constexpr std::string_view kOverlay = R"({
  "components": [{"type": "BatcherStatistics"}, {
    "type": "ProfilerOverlay", "pingText": "#Ping", "fpsText": "#Fps", "collectionsText": "#Other",
    "heapInUseText": "#Other", "heapReservedText": "#Other", "allocatedText": "#Allocated", "reservedText": "#Other",
    "luaMemoryText": "#Lua", "statisticsField": "#Statistics", "batcherToggle": "#Batcher",
    "batcherDetailToggle": "#Detail", "luaMemoryUnloadToggle": "#Unload"}],
  "id": "overlay",
  "children": [
    {"name": "Ping", "components": [{"type": "Text"}]}, {"name": "Fps", "components": [{"type": "Text"}]},
    {"name": "Lua", "components": [{"type": "Text"}]}, {"name": "Other", "components": [{"type": "Text"}]},
    {"name": "Allocated", "components": [{"type": "Text"}]},
    {"name": "Statistics", "components": [{"type": "InputField", "multiline": true}]},
    {"name": "Batcher", "components": [
      {"type": "Toggle", "onValueChanged": [{"target": "#overlay", "method": "OnBatcherToggleChanged"}]}]},
    {"name": "Detail", "components": [{"type": "Toggle", "isOn": true,
      "onValueChanged": [{"target": "#overlay", "method": "OnBatcherDetailToggleChanged"}]}]},
    {"name": "Unload", "components": [
      {"type": "Toggle", "onValueChanged": [{"target": "#overlay", "method": "OnLuaMemoryUnloadToggleChanged"}]}]}
  ]})";

// Stands in for the game's own script. `GetPing` leaves a note at each call, which lets a test
// count refreshes, and 1.256 shows the rounding to two decimals.
constexpr std::string_view kGmTools = R"(
  GMTools = {GetPing = function() note("ping") return "42" end, Collectgarbage = function() return 1.256 end})";

TEST_F(DebugToolsTest, TheOverlayRefreshesTwiceASecondEvenWhileTheGameStandsStill) {
  Boot(kGmTools);
  Time().SetTimeScale(0);
  const SceneObject& overlay = Spawn(kOverlay);
  // 32 frames of 0.05 seconds are 1.6 seconds, which hold three refreshes half a second apart and
  // give 1 / 0.05 = 20 frames a second. The time scale is 0, so the overlay has to count unscaled
  // time.
  Step(32, 0.05);
  EXPECT_THAT(TakeNotes(), ElementsAre("ping", "ping", "ping"));
  EXPECT_EQ(Part<Text>(overlay, "Ping").text(), "42ms");
  EXPECT_EQ(Part<Text>(overlay, "Fps").text(), "20");
  EXPECT_EQ(Part<Text>(overlay, "Lua").text(), "1.26MB");
  EXPECT_THAT(Part<Text>(overlay, "Allocated").text(), MatchesRegex("[1-9][0-9]*MB"));
  // One byte short of 5 * 1024 * 1024, so the text must round down.
  EXPECT_EQ(MegabytesText(5'242'879), "4MB");

  // The overlay has to go on without Lua; the change from 20 to 60 proves that it still refreshes.
  root().ReleaseLua();
  StepFor(1);
  EXPECT_EQ(Part<Text>(overlay, "Fps").text(), "60");
}

TEST_F(DebugToolsTest, TheOverlaysTogglesSwitchBatchingItsStatisticsAndTheUnloadFlag) {
  Boot(kGmTools);
  // Set before the overlay is spawned, so that its toggle can be compared with the flag.
  root().isLuaMemoryAutoUnload = true;
  AddCamera({0, 0, -10});
  const Ref<Material> red = Colored(kRed);
  // Three cubes of one mesh and one material can go out as a single draw, which saves 2.
  for (float x : {-2, 0, 2}) AddShape(PrimitiveType::Cube, red, {x, 0, 0});
  const SceneObject& overlay = Spawn(kOverlay);
  const InputField& statistics = Part<InputField>(overlay, "Statistics");
  EXPECT_TRUE(Part<Toggle>(overlay, "Batcher").isOn());
  EXPECT_TRUE(Part<Toggle>(overlay, "Unload").isOn());
  EXPECT_FALSE(statistics.object().activeSelf());

  Part<Toggle>(overlay, "Detail").SetIsOn(true);
  // Just over the half second between refreshes, so the statistics have been written at least
  // once.
  StepFor(0.6);
  EXPECT_TRUE(statistics.object().activeSelf());
  EXPECT_THAT(statistics.text(), HasSubstr("Saved by batching: 2"));

  Part<Toggle>(overlay, "Batcher").SetIsOn(false);
  Part<Toggle>(overlay, "Unload").SetIsOn(false);
  StepFor(0.6);
  EXPECT_THAT(statistics.text(), HasSubstr("Saved by batching: 0"));
  EXPECT_FALSE(root().isLuaMemoryAutoUnload);
}

TEST_F(DebugToolsTest, ACaptureReplacesItsFileWithWhatTheCameraDrew) {
  DrawRealPixels(32, 32);
  // Far larger than the capture, so any leftover of the old file would show in the size check
  // below.
  WriteAsset("Test.png", std::string(100'000, 'x'));
  SceneObject& rig =
      Spawn(R"({"components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#ff0000ff"},
    {"type": "Game.Tools.CameraCapture", "_Camera": "#", "_Width": 40, "_Height": 8}]})");
  rig.GetComponent<CameraCapture>()->Capture();
  Step();

  const std::string file = ReadFile(engine().settings().dataFolder / "Test.png");
  const Picture picture = Picture::Decode(file);
  EXPECT_LT(file.size(), 1000u);
  EXPECT_EQ(Vector2Int(picture.width, picture.height), Vector2Int(40, 8));
  // The picture is 40 wide but the screen only 32, so column 31 is the last that the camera filled
  // and column 32 stays transparent.
  EXPECT_EQ(picture.at(31, 7).r, 255);
  EXPECT_EQ(picture.at(32, 7).a, 0);
}

TEST_F(DebugToolsTest, OnlyTextsThatAPanelCutsOffAreMarkedAndOnlyOnce) {
  // The labels differ only in name and width, so the width and the place in the tree decide which
  // is marked. Doubled braces are single ones after formatting.
  const auto label = [](std::string_view name, int width) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform", "sizeDelta": [{}, 20]}},
      {{"type": "Text", "text": "Walls and towers"}}]}})",
                       name, width);
  };
  const SceneObject& scene =
      Spawn(fmt::format(R"({{"components": [{{"type": "Canvas"}}, {{"type": "Game.Tools.TextSizeChecker"}}],
    "children": [{}, {{"name": "Panel", "components": [{{"type": "UIBase"}}], "children": [{}, {}, {}]}}]}})",
                        label("Outside", 60), label("Cut", 60), label("Fits", 300), label("OneLetter", 5)));
  StepFor(3.5);
  // A second marking would show as a second prefix. `Outside` is just as narrow but has no
  // `UIBase` above it, `Fits` has room enough, and `OneLetter` stays unmarked although it is
  // narrower still.
  EXPECT_EQ(Part<Text>(scene, "Panel/Cut").text(), "<color=red><超框></color>Walls and towers");
  for (const char* path : {"Outside", "Panel/Fits", "Panel/OneLetter"}) {
    EXPECT_EQ(Part<Text>(scene, path).text(), "Walls and towers") << path;
  }
}

TEST_F(DebugToolsTest, ALoadingSetIsDoneWhenItsScriptHasRunAndItsSceneStands) {
  WriteAsset("Bundles/levels/keep/Keep.json", R"({"objects": [{"name": "Gate"}]})");
  Boot();
  LoadingSet& set = root().object().AddComponent<LoadingSet>();
  const Ref<LuaLoading> script = root().object().AddComponent<LuaLoading>();
  const Ref<SceneLoading> scene = root().object().AddComponent<SceneLoading>();
  script->SetLuaTable(Lua<LuaTableRef>("return {call = function() note('called') end}"));
  scene->SetLoadScene("Keep");
  // An empty set counts as done, so this says nothing yet about the two loadings.
  EXPECT_TRUE(set.IsDone());
  set.AddLoading(*script);
  set.AddLoading(*scene);
  EXPECT_EQ(set.TotalProgress(), 0);

  set.Loading();
  EXPECT_THAT(TakeNotes(), ElementsAre("called"));
  // The script has run within the call and the scene has not arrived, so the two equal parts give
  // (1 + 0) / 2.
  EXPECT_EQ(set.TotalProgress(), 0.5f);
  EXPECT_FALSE(set.IsDone());
  // The scene needs further frames. Only when it stands is the whole set done.
  StepUntil([&] { return set.IsDone(); });
  EXPECT_TRUE(SceneObject::Find("Gate"));

  set.Clear();
  Step();
  // A `Ref` turns false once its object is destroyed, so this shows that clearing the set also
  // destroys its loadings by the next frame.
  EXPECT_FALSE(script || scene);
}

TEST_F(DebugToolsTest, SwitchingToASceneAddsItOnce) {
  WriteAsset("Scenes/Yard.json", R"({"objects": [{"name": "Well"}]})");
  SceneMgr::SwitchScene("Yard");
  SceneMgr::SwitchScene("Yard");
  // `Yard` and the scene that was there before; a repeated switch must neither load it again nor
  // log another attempt.
  EXPECT_EQ(engine().scenes().loaded().size(), 2u);
  EXPECT_EQ(console.Count("try load scene Yard from"), 1);
}

}  // namespace
}  // namespace orbis

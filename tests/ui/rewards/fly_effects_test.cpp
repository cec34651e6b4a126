/*
 * Runs the sample's reward effects (a flying item, scattering coins, a harvest trail) inside a
 * small panel and checks where they fly, when they arrive and how often arrival is reported. The
 * fixture copies the sample's bundles and its RewardFly script into the test project; Open then
 * boots them with a Lua table named Loot whose counter the effects raise through
 * IncreaseCompleteItemNum. A test starts effects from Lua, advances time with StepFor and compares
 * transforms under Chest, Counter and Timeline. Assets must be removed before Open, because the
 * effects are loaded from them afterwards.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/timeline/playable_director.h"
#include "support/game_test.h"
#include "support/matchers.h"
#include "support/project_paths.h"
#include "ui/panels/ui_base.h"
#include "ui/rewards/item_acquisition.h"
#include "ui/rewards/resource_field.h"
#include "ui/rewards/resource_obtain.h"

namespace orbis {
namespace {

using Style = UIPropAcquisitionItemFlyControl::AnimationType;

// The counter lies above and to the left of the chest, so a flight has to change both axes. The
// timeline does not start by itself and lasts 60, far longer than a test steps, so once started it
// is still playing when it is checked.
constexpr const char* kLootPanel = R"({"components": [{"type": "RectTransform"}, {"type": "UIBase"}], "children": [
  {"name": "Chest", "components": [{"type": "RectTransform", "anchoredPosition": [100, -300]}]},
  {"name": "Counter", "components": [{"type": "RectTransform", "anchoredPosition": [-200, 700]}]},
  {"name": "Timeline", "components": [{"type": "PlayableDirector", "playOnAwake": false,
                                       "playableAsset": {"type": "TimelineAsset", "duration": 60}}]}]})";

/// A panel that counts arrivals, with the sample's effects.
class FlyEffectTest : public GameTest {
 protected:
  FlyEffectTest() {
    for (const char* path : {"Bundles/ui/rewards", "Bundles/ui/uipropacquisition", "Bundles/ui/uiresobtain",
                             "Bundles/ui/uiresourcefield"}) {
      for (const auto& file : std::filesystem::directory_iterator(SampleFolder() / "Assets" / path))
        WriteAsset(Path(path) / file.path().filename(), ReadFile(file.path()));
    }
    WriteAsset("LuaScripts/RewardFly.lua", ReadFile(SampleFolder() / "Assets/LuaScripts/RewardFly.lua"));
    WriteAsset("Bundles/ui/loot/Loot.json", kLootPanel);
  }

  void Open() {
    // The table is entered in UIController.UIList under the panel's name, and its method only
    // counts, so arrived tells how many times an effect has reported its end.
    Boot(R"(
      Fly = require("RewardFly")
      Loot = { controls = {}, arrived = 0 }
      function Loot:IncreaseCompleteItemNum() self.arrived = self.arrived + 1 end
      UIController = { UIList = { Loot = Loot } })");
    Lua("panel = root:LoadUI('Loot').transform; chest, counter = panel:Find('Chest'), panel:Find('Counter')");
    Step();
  }

  void Remove(const std::string& asset) { std::filesystem::remove_all(folder.path() / "Assets/Bundles/ui" / asset); }
  // The path starts below the Loot panel. The result of Find is dereferenced unchecked, so the
  // panel must be open and the path must exist.
  Transform& At(std::string_view path) { return *root().GetUI("Loot")->transform().Find(path); }
  int arrived() { return Lua<int>("return Loot.arrived"); }
  bool counterPlays() {
    return At("Timeline").object().GetComponent<PlayableDirector>()->state() == PlayState::Playing;
  }
};

TEST_F(FlyEffectTest, TheItemIdChoosesTheStyle) {
  UIPropAcquisitionItemFlyControl effect;
  // The ids stand on both sides of the limits: 10001 and 10005 rotate up, while their neighbours
  // 10000 and 10006 already fall to the down style. Likewise 229999 and 250000 head for the
  // destination, but 230000 and 249999 do not.
  const std::map<Style, std::vector<int>> ids = {
      {Style::RotateToUp, {10001, 10005}},
      {Style::RotateToDestination, {99998, 210000, 219999, 220000, 229999, 250000, 259999}},
      {Style::RotateToDown, {10000, 10006, 99999, 209999, 230000, 249999, 260000}}};
  for (const auto& entry : ids) {
    for (const int id : entry.second) {
      effect.ItemId = id;
      EXPECT_EQ(effect.GetAnimationType(), entry.first) << id;
    }
  }
}

TEST_F(FlyEffectTest, AnItemFliesItselfAndPlaysTheCountersTimeline) {
  Open();
  Lua("Fly.Item(chest, counter, 10001)");
  EXPECT_EQ(At("Chest/UIPropAcquisition").childCount(), 2) << "neither a trail nor a shine is loaded";
  StepFor(0.8);
  // The reference is kept across the next steps, which works because the flyer is only deactivated
  // on arrival, not destroyed.
  const Transform& flyer = At("Chest/UIPropAcquisition/ItemFlyPanel");
  EXPECT_GT(flyer.position().y, At("Chest").position().y);
  EXPECT_LT(flyer.position().y, At("Counter").position().y);
  EXPECT_FALSE(counterPlays());
  StepFor(1);
  EXPECT_THAT(flyer.position(), IsNear(At("Counter").position(), 0.01f));
  EXPECT_FALSE(flyer.object().activeSelf());
  EXPECT_TRUE(counterPlays());
  EXPECT_EQ(arrived(), 1);
}

TEST_F(FlyEffectTest, AShineDelaysTheArrivalAndEachStartCounts) {
  Open();
  Lua("Fly.Item(chest, counter, 1)");
  StepFor(1.1);
  const Transform& shine = At("Chest/UIPropAcquisition/Shine");
  EXPECT_TRUE(shine.object().activeSelf());
  EXPECT_THAT(shine.position(), IsNear(At("Counter").position(), 0.01f));
  // The shine already stands at the counter, but arrival is reported only once it has gone out,
  // half a second later at most.
  EXPECT_EQ(arrived(), 0);
  StepFor(0.5);
  EXPECT_FALSE(shine.object().activeSelf());
  EXPECT_FALSE(counterPlays());
  EXPECT_EQ(arrived(), 1);

  Lua("Fly.Item(chest, counter, 99998)");
  StepFor(0.6);
  // Child 0 is the effect of the first call and child 1 that of the second. Starting the second
  // again in mid-flight adds an arrival of its own: 1 + 2 = 3.
  At("Chest").GetChild(1).object().SendMessage("StartFly");
  StepFor(1);
  EXPECT_EQ(arrived(), 3);
}

TEST_F(FlyEffectTest, CoinsScatterTowardsTheCounterAndAllArrive) {
  Open();
  Lua("Fly.Coins(chest, counter, 8)");
  StepFor(0.2);
  auto& coin = *At("Chest/UIResObtain").object().GetComponent<UIResObtainItemFlyControl>();
  // In the first stage the coin leaves the chest upwards, because the counter is higher, and stays
  // within Stage1RangeRadius.
  EXPECT_GT(coin.transform().localPosition().y, 0);
  EXPECT_LE(coin.transform().localPosition().y, coin.Stage1RangeRadius);
  StepFor(1.5);
  EXPECT_EQ(arrived(), 8);
  EXPECT_FALSE(coin.object().activeSelf());
  EXPECT_THAT(coin.transform().position(), IsNear(At("Counter").position(), 0.01f));
  EXPECT_TRUE(counterPlays());

  for (const bool reversed : {false, true}) {
    coin.IsReverseY = reversed;
    // A target at the coin's own height counts as lying above: the first stage goes up, or down
    // when IsReverseY is set. One unit lower the target counts as below and both directions swap.
    coin.TargetPosition = coin.transform().position();
    EXPECT_EQ(coin.GetStage1FinalRectTransformPoint().y < 0, reversed);
    coin.TargetPosition.y -= 1;
    EXPECT_EQ(coin.GetStage1FinalRectTransformPoint().y > 0, reversed);
  }
}

TEST_F(FlyEffectTest, AHarvestFliesToWhereItsGlowLastWas) {
  Open();
  Lua("Fly.Harvest(chest, counter, 2)");
  StepFor(0.9);
  // The first flight ends at the panel's origin, whereas the one started again below ends at the
  // counter. The target thus depends on where the glow was before the flight, and the glow has
  // moved in between.
  EXPECT_THAT(At("Trail").localPosition(), IsNear(Vector3(), 0.01f));
  EXPECT_TRUE(At("Top/Item2_glowObj").object().activeInHierarchy());
  EXPECT_FALSE(At("Top/Item1_glowObj").object().activeSelf());
  StepFor(0.5);
  EXPECT_EQ(arrived(), 1);

  At("Chest/UIResourceField").object().SendMessage("StartFly");
  StepFor(1);
  EXPECT_THAT(At("Trail").position(), IsNear(At("Counter").position(), 0.01f));
  EXPECT_EQ(arrived(), 2);
}

TEST_F(FlyEffectTest, AnEffectThatLacksItsContentStillArrives) {
  // Both removals come before Open, so the effects meet the gaps while loading.
  Remove("uipropacquisition/UIPropAcquisition_trail.json");
  Remove("uiresobtain");
  Open();
  Lua("Fly.Item(chest, counter, 99998); Fly.Harvest(chest, counter, 77)");
  console.ExpectError("uipropacquisition_trail");
  Spawn(R"({"components": [{"type": "UIResObtainItemFlyControl"}]})", &At("Chest"));
  EXPECT_GT(console.TakeErrors("uiresobtain"), 0);
  StepFor(1);
  // An item, a harvest and a bare component make three effects. Each reports once in spite of its
  // errors, so a script that waits for arrivals does not wait for ever.
  EXPECT_EQ(arrived(), 3);
}

TEST_F(FlyEffectTest, AnEffectDestroyedInFlightReportsNothing) {
  Open();
  Lua("Fly.Harvest(chest, counter, 1); Fly.Item(chest, counter, 1); Fly.Coins(chest, counter, 100)");
  StepFor(0.6);
  // At 0.6 none of the flights has arrived. Had a pending callback outlived its object, the count
  // would rise during the next two seconds.
  Destroy(At("Chest").object());
  StepFor(2);
  EXPECT_EQ(arrived(), 0);
}

TEST_F(FlyEffectTest, AnAnchorFollowsItsObjectUnlessThatIsOnAnAxis) {
  Open();
  Spawn(R"({"name": "SceneCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 9.6}]})");
  auto& anchor =
      RectTransform::Create("Pin", At("Chest").parent()).object().AddComponent<UIResourceFieldDynamicAnchor>();
  anchor.Anchor3DTransform = Spawn(R"({"position": [2, 3, 0]})").transform();
  Step();
  // The orthographic camera shows 2 x 9.6 = 19.2 units over a canvas 1920 high, so a unit of the
  // scene is 100 of the canvas and (2, 3) becomes (200, 300).
  EXPECT_THAT(anchor.transform().localPosition(), IsNear(Vector3(200, 300, 0), 0.1f));
  anchor.Anchor3DTransform->SetPosition({0, 5, 0});
  Step();
  // An object whose x is 0 is not followed, so the anchor keeps its previous place.
  EXPECT_THAT(anchor.transform().localPosition(), IsNear(Vector3(200, 300, 0), 0.1f));
  anchor.Anchor3DTransform = nullptr;
  // Without a transform the fixed position is used, and it is not projected by the camera:
  // measured from the canvas centre (540, 960), (550, 940) gives (10, -20).
  anchor.Anchor3DPosition = {550, 940, 0};
  Step();
  EXPECT_THAT(anchor.transform().localPosition(), IsNear(Vector3(10, -20, 0), 0.1f));
}

}  // namespace
}  // namespace orbis

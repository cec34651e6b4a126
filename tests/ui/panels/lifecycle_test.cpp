/*
 * Follows panels from loading to removal: their order on the canvas, the controller's registry,
 * failed loads, showing and fading, routines, gray materials and memory. Tests write panels as
 * JSON, boot the game and act on the panels mostly from Lua, then compare notes, console lines or
 * native state. Removal by the controller and destruction from outside are kept apart throughout,
 * because they leave different traces.
 */
#include "core/clock/game_time.h"
#include "core/content/resource_controller.h"
#include "engine/canvas/graphic.h"
#include "support/pixels.h"
#include "ui/panels/ui_controller.h"
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PanelLifeTest : public PanelTest {
 protected:
  // Children are listed in drawing order, so the first name is the panel furthest back.
  std::string BackToFront() {
    std::string names;
    for (const Transform* panel : root().UIRoot()->children()) names += panel->name();
    return names;
  }
};

TEST_F(PanelLifeTest, APanelGoesBeforeTheNearestHigherIndexAmongItsOwnSiblings) {
  for (const auto& panel : std::map<std::string, int>{{"A", 10}, {"B", 5}, {"C", 10}, {"D", 7}, {"E", 8}, {"F", 10}}) {
    WritePanel(panel.first, {}, panel.second);
  }
  // B goes before A, C to the end and D before A, which is the first with index 10. E, with index
  // 8, would be nearer to D's 7, but it is only registered with this controller and hangs under
  // the other one's root, so it is passed over.
  BootPanels(
      R"(open("A"); open("B"); open("C"); root.MainUIController:Load(open("E", root.BillboardUIController).view); open("D"))");
  EXPECT_EQ(BackToFront(), "BDAC");

  // F takes A's place in the registry, so it is the first of its index that D then meets.
  Lua(R"(root:UnloadUI("D"); root:UnloadUI("A"); open("F"); open("D"))");
  Step();
  // C and F both have index 10. D goes before F because F comes first in the registry, although C
  // stands further back.
  EXPECT_EQ(BackToFront(), "BCDF");
  std::string registered;
  for (const auto& [name, panel] : root().MainUIController()->uiDict()) registered += name;
  // Iteration follows the slots and not the order of loading: F has taken the first slot, which A
  // left free.
  EXPECT_EQ(registered, "FBCED");
}

TEST_F(PanelLifeTest, LoadingAnswersTheLivePanelAsItIsAndReplacesOneThatIsGone) {
  WritePanel("Shop");
  // GetLoad does not show a hidden panel again. Unload with false forgets the panel but leaves its
  // object alive at first, so LoadUI builds a second one beside it.
  BootPanels(R"(
    panels, first = root.MainUIController, open("Shop").view
    first:Hide()
    assert(panels:GetLoad("Shop") == first and not first.objActive and panels.uiDict.Shop == first)
    panels:Unload("Shop", false)
    second = root:LoadUI("Shop")
    assert(second ~= first and Engine.Object.IsAlive(first) and second.uiName == "Shop")
    Game.GameTools.Destroy(second.object))");
  Lua(R"(
    assert(not panels:IsLoaded("Shop") and not Engine.Object.IsAlive(first)))");
  // The entry is still there, gone as its panel is; scripts see a destroyed object as nil.
  EXPECT_TRUE(root().MainUIController()->Get("Shop").expired());
  // Unload also clears an entry whose panel is dead, and GetLoad then builds a new one. ClearAll
  // forgets the panels without hiding them. A controller that was given no canvas loads its panel
  // without a parent.
  Lua(R"(
    panels:Unload("Shop")
    local third = panels:GetLoad("Shop")
    assert(panels.ParentCanvas == root.mainCanvas)
    panels:ClearAll()
    assert(panels:Get("Shop") == nil and third.objActive)
    assert(Game.UIController():Load("Shop").transform.parent == nil))");
}

TEST_F(PanelLifeTest, AFailedLoadLeavesNothingButAFailedBindingLeavesThePanel) {
  WritePanel("Shop");
  // Plain exists but holds no panel, while the bundle for Lost lacks the asset of that name. Both
  // raise a Lua error, and Lost adds a line to the console.
  WriteAsset("Bundles/ui/plain/Plain.json", "{}");
  WriteAsset("Bundles/ui/lost/Other.json", "{}");
  BootPanels();
  EXPECT_THAT(LuaError("open('Plain')"), HasSubstr("Plain cannot be loaded"));
  EXPECT_THAT(LuaError("open('Lost')"), HasSubstr("Lost cannot be loaded"));
  console.ExpectError("can not load object Lost");
  EXPECT_EQ(BackToFront(), "");

  // LoadUI is called directly here, without a logic table in UIController.UIList, so the binding
  // fails after the panel has been made.
  EXPECT_THAT(LuaError("root:LoadUI('Shop')"), HasSubstr("can not find ui logic table Shop"));
  // The panel is still there after that failure, so InitLuaEnv can be called on it. A controls
  // entry that is not a table is refused like a missing one.
  EXPECT_THAT(LuaError("UIController.UIList.Shop = { controls = 1 }; root:LoadUI('Shop'):InitLuaEnv()"),
              HasSubstr("can not find ui controls table Shop"));
}

TEST_F(PanelLifeTest, OnlyAPanelThatIsDestroyedBehindTheControllersBackHearsOfIt) {
  for (const char* name : {"A", "B", "C"}) WritePanel(name);
  // Three ways to go: A is unloaded, B is destroyed directly and C goes with the restart. Only B
  // may print.
  BootPanels(R"(
    for name in ("ABC"):gmatch(".") do open(name).OnDestroy = function(self) print("destroyed " .. self.view.uiName) end end
    root:UnloadUI("A")
    Game.GameTools.Destroy(root:GetUI("B").object))");
  RestartGame();
  EXPECT_EQ(console.Count("destroyed "), 1);
  EXPECT_EQ(console.Count("destroyed B"), 1);
}

TEST_F(PanelLifeTest, ShowsHidesAndFades) {
  WritePanel("Shop");
  // Without a CanvasGroup, setting alpha has no effect and it reads as 1. With one, a panel can be
  // active and yet not visible: 0.00005 counts as hidden, 0.0001 as visible.
  BootPanels(R"(
    view = open("Shop").view
    view.onShow = function() note("shown", view.visible) end
    view.onHide = function() note("hidden", view.visible) end
    view:Hide()
    note(select(2, pcall(function() return view.root end)):match("can not find UI root interface !"))
    view:Show()
    view.onShow()
    view.itemData.kept = view.root
    assert(view.itemData.kept == view)

    view.alpha = 0
    assert(view.alpha == 1)
    view.object:AddComponent(Engine.CanvasGroup)
    view.alpha = 0.00005
    assert(view.objActive and not view.visible)
    view.alpha = 0.0001
    assert(view.visible))");
  // Both callbacks run after the state has changed. The second "shown true" comes from calling
  // view.onShow by hand.
  EXPECT_THAT(TakeNotes(), ElementsAre("hidden false", "can not find UI root interface !", "shown true", "shown true"));
}

TEST_F(PanelLifeTest, ItsRoutinesWaitAndStopWithIt) {
  WritePanel("Shop");
  // Even a wait of 0 does not run at once, so "asked" comes first. The wait of 60 seconds is left
  // pending for the end of the test.
  BootPanels(R"(
    view = open("Shop").view
    view:WaitingSeconds(function() note("soon") end, 0)
    view:WaitingSeconds(function() note("never") end, 60)
    note("asked"))");
  EXPECT_THAT(TakeNotes(), ElementsAre("asked", "soon"));

  UIBase& panel = *root().GetUI("Shop");
  const auto noter = [&](const char* word) {
    return Lua<LuaFunctionRef>(fmt::format("return function() note('{}') end", word));
  };
  clock->SetUtc(1000);
  Step();
  // The end is two seconds off, 1002 against a clock at 1000. Ticks at 0 and 1.2 seconds fit
  // before it and one at 2.4 does not.
  panel.StartCoroutine(panel.CoIntervalAction(nullptr, 1002, 1.2f, noter("tick"), noter("end")));
  StepFor(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("tick", "tick", "end"));

  // The thread gets the argument table on its first resume and again from yield, hence t[1] and
  // then [2]. The first resume happens inside StartCoroutine, the second a frame later.
  const auto thread =
      Lua<LuaThreadRef>("return coroutine.create(function(t) note(t[1]); note(coroutine.yield()[2]) end)");
  panel.StartCoroutine(panel.CoLuaButtonClick(thread, Lua<LuaTableRef>("return {'a', 'b'}")));
  EXPECT_THAT(TakeNotes(), ElementsAre("a"));
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("b"));
  // A thread that fails just ends; nothing reaches the console.
  const auto failing = Lua<LuaThreadRef>("return coroutine.create(function() coroutine.yield(); error('boom') end)");
  panel.StartCoroutine(panel.CoLuaButtonClick(failing, Lua<LuaTableRef>("return {}")));
  Step(2);
  EXPECT_FALSE(failing.suspended());

  // Hiding stops the pending routine and showing does not bring it back: two frames of 60 seconds
  // would otherwise be enough for "never".
  Lua("view:Hide(); view:Show()");
  Step(2, 60);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(PanelLifeTest, GraysAnObjectOrItsTreeAndProjectsThroughTheSceneCamera) {
  for (const char* name : {"UI_Default_Gray", "UI_Default_Font_Gray"}) {
    WriteAsset(fmt::format("Bundles/ui/material/{}.json", name),
               R"({"type": "Material", "shader": "@Engine/Shaders/UI/Default"})");
  }
  WritePanel("Shop",
             {Box("CardImg", 0, "", R"({"name": "PriceTxt", "active": false, "components": [{"type": "Text"}]})")});
  // The second argument turns gray on or off, the third extends it to the tree, inactive children
  // included. A null object is ignored. Before a SceneCamera exists, projection answers false with
  // zeros.
  BootPanels(R"(
    shop = open("Shop")
    local view, card, price = shop.view, shop.controls.CardImg, shop.controls.PriceTxt
    view:SetGrayEffect(nil, true, true)
    view:SetGrayEffect(card.object, true, false)
    assert(card.material.name == "UI_Default_Gray" and price.material == nil)
    view:SetGrayEffect(card.object, true, true)
    assert(price.material.name == "UI_Default_Font_Gray")
    view:SetGrayEffect(card.object, false, true)
    assert(card.material == nil and price.material == nil)
    note(view:TryWorldToScreenPoint(0, 0, 0)))");
  // The camera is found by this name. The origin lies straight ahead of it and so lands in the
  // middle of the screen.
  AddCamera({0, 0, -10}).SetName("SceneCamera");
  Lua("note(shop.view:TryWorldToScreenPoint(0, 0, 0))");
  EXPECT_THAT(TakeNotes(), ElementsAre("false 0 0", "true 540 960"));
}

TEST_F(PanelLifeTest, GraysATreeLevelByLevelAndGivesATextItsGrayAfresh) {
  for (const char* name : {"UI_Default_Gray", "UI_Default_Font_Gray"}) {
    WriteAsset(fmt::format("Bundles/ui/material/{}.json", name),
               R"({"type": "Material", "shader": "@Engine/Shaders/UI/Default"})");
  }
  const std::string caption = R"({"name": "Caption", "components": [{"type": "Text"}]})";
  WritePanel("Shop",
             {Box("Top", 0, "", Box("Left", 0, "", Box("Deep", 0, "") + "," + caption) + "," + Box("Right", 1, ""))});
  BootPanels(R"(open("Shop"))");
  // Look-alikes of the gray materials: an image keeps its own, a text does not.
  const Ref<Material> gray = ResourceController::Load<Material>("ui/material", "UI_Default_Font_Gray");
  const auto lookAlike = [&](const char* name) {
    Ref<Material> material = Material::Create(gray->shader());
    material->SetName(name);
    return material;
  };
  const Ref<Material> deepGray = lookAlike("UI_Default_Gray");
  const auto graphic = [](const char* name) { return SceneObject::Find(name)->GetComponent<Graphic>(); };
  graphic("Deep")->SetMaterial(deepGray);
  graphic("Caption")->SetMaterial(lookAlike("UI_Default_Font_Gray"));

  std::vector<std::string> changed;
  for (const char* name : {"Top", "Left", "Deep", "Caption", "Right"}) {
    graphic(name)->onMaterialDirty.Subscribe([&changed, name] { changed.push_back(name); });
  }
  root().GetUI("Shop")->SetGrayEffect(SceneObject::Find("Top"), true, true);
  // Right comes before Caption, so a whole level is done before the next one. Deep is missing
  // because an image whose material already has the gray name is not set again.
  EXPECT_THAT(changed, ElementsAre("Top", "Left", "Right", "Caption"));
  EXPECT_EQ(graphic("Deep")->material(), deepGray);
  EXPECT_EQ(graphic("Caption")->material(), gray);
}

TEST_F(PanelLifeTest, AThousandLoadsAndUnloadsLeaveNothingBehind) {
  WritePanel("Shop",
             {Box("BuyBtn", 0, RoutedButton()), Box("GoodsList", 1, R"({"type": "ListController", "Content": "#"})",
                                                    Box("GoodListItem", 0, R"({"type": "ListItem"})"))});
  // The shop is reachable from its list item, its itemData, its onRelease and a routine that waits
  // 100 seconds. Release has to cut all of these, or neither side could free the panel.
  BootPanels(R"(
    function Visit()
      local shop = open("Shop")
      local goods = shop.controls.GoodsList
      goods.component:NewItem(goods.GoodListItem.component).shop = shop
      -- Each of these closes a circle through the native side.
      shop.view.itemData.shop = shop
      shop.view.onRelease = function() UIController.UIList[shop.view.uiName] = nil end
      shop.view:WaitingSeconds(function() return shop end, 100)
      shop.view:Release()
    end)");
  struct Held {
    size_t references, objects, bytes;
  };
  const auto visit = [&](int times) {
    // Visits run in tens with a frame after each ten, so times should be a multiple of 10; other
    // values are rounded up.
    for (int done = 0; done < times; done += 10) {
      Lua("for _ = 1, 10 do Visit() end");
      Step();
    }
    StepFor(1);
    // One pass is not enough: collecting a Lua object can release a native one, whose own
    // references become garbage only for the next pass. The Step after it lets the engine finish
    // its removals before anything is counted.
    for (int pass = 0; pass < 3; ++pass) lua().CollectGarbage();
    Step();
    return Held{lua().referenceCount(), engine().objects().count(), lua().memoryBytes()};
  };

  // The first hundred visits fill caches and grow tables, so the comparison sees only what further
  // visits add.
  const Held warm = visit(100);
  const Held after = visit(1000);
  EXPECT_EQ(after.references, warm.references);
  // The allowance comes to 50 bytes for each of the 1000 visits.
  EXPECT_EQ(after.objects, warm.objects);
  // Tables inside the state keep the size that they once had; one leaked table a visit would be more.
  EXPECT_LT(after.bytes, warm.bytes + 50'000);
  // Shows that the bundle was really unloaded along the way and not simply held throughout, which
  // would also keep the counts level.
  EXPECT_GE(console.Count("Unload AssetBundle ---> ui/shop"), 2);
}

}  // namespace
}  // namespace orbis

/*
 * Sends taps, drags and typing through panels written as JSON and compares what their Lua handlers
 * note down. A panel has to be written before BootPanels starts the game and runs the script that
 * opens it; noting then makes the listed handlers record their calls. Tap and TakeNotes hand back
 * the notes gathered so far and clear them, so each expectation covers just the input since the
 * last one. The later tests add locks, a restart and a panel that unloads itself while input is
 * being handled.
 */
#include "ui/events/event_senders.h"
#include "ui/panels/ui_base.h"
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PanelEventTest = PanelTest;

TEST_F(PanelEventTest, ATouchOnEachKindOfControlReachesItsHandler) {
  // The inactive list that the dropdown names as its listTemplate; its Option toggle is the
  // pattern for the entries that are tapped later.
  const std::string options = R"({"name": "Options", "active": false, "children": [)" +
                              Box("Option", 0, R"({"type": "Toggle"})") +
                              R"(], "components": [{"type": "RectTransform", "sizeDelta": [400, 300]}]})";
  WritePanel(
      "Shop",
      {Box("BuyBtn", 0, RoutedButton()), Box(" Named ", 1, Routed("Button", "onClick", "OnNameButtonClick")),
       Box(" Mute ", 2, Routed("Toggle", "onValueChanged", "OnToggleChange")),
       Box("Volume", 3,
           Routed("Slider", "onValueChanged", "OnSliderChange", R"("maxValue": 8, "wholeNumbers": true,)")),
       Box("Kind", 4,
           WiredTo("panel", "Dropdown", "onValueChanged", "OnDropdownChange",
                   R"("options": ["Axe", "Bow"], "value": 1, "listTemplate": "#Options",)"),
           options),
       Box("Name", 8,
           Routed("InputField", "onEndEdit", "OnInputValueEnd",
                  std::string(kTypesIntoWords) +
                      R"("onValueChanged": [{"target": "#panel", "method": "OnInputValueChange", "object": "#"}],)"),
           kWords),
       Box("Picture", 9, WiredTo("panel", "EventTriggerPointerClick", "onPointerClick", "OnPointerClick")),
       Box("Model", 10, WiredTo("panel", "TapGesture", "tapped", "OnGesture"))});
  // Most of these names are built from the control: a change of Volume looks for OnVolumeChange,
  // the end of typing in Name for OnNameValueEnd.
  BootPanels(
      R"(noting(open("Shop"), [[OnChildButtonClick OnButtonClick OnItemChildButtonClick OnMuteChange OnVolumeChange
                OnKindChange OnNameValueChange OnNameValueEnd OnPicturePointerClick OnGesture OnToggleGroupChange]]))");

  EXPECT_THAT(Tap("BuyBtn"), ElementsAre("OnChildButtonClick BuyBtn (Engine.Button)"));
  // The spaces around the name are trimmed before the handler gets it. For the toggle below they
  // are trimmed in the handler's name but kept in the argument of OnItemChildButtonClick.
  EXPECT_THAT(Tap(" Named "), ElementsAre("OnButtonClick Named"));
  EXPECT_THAT(Tap(" Mute "), ElementsAre("OnItemChildButtonClick  Mute ", "OnMuteChange true"));
  // Switching off reports the value alone; the item click comes just with switching on.
  EXPECT_THAT(Tap(" Mute "), ElementsAre("OnMuteChange false"));
  // Three quarters along a slider that ends at 8 is 6.
  EXPECT_THAT(Tap("Volume", 0.75f), ElementsAre("OnVolumeChange 6"));
  // Opening the list changes no value. The dropdown starts at 1, Bow, so picking Axe is a real
  // change to 0.
  EXPECT_THAT(Tap("Kind"), IsEmpty());
  EXPECT_THAT(Tap("Axe"), ElementsAre("OnKindChange 0"));
  // This tap only gives the field the focus; the typed text and Return then cause one note each.
  Tap("Name");
  player.Type("城");
  player.Strike(KeyCode::Return);
  EXPECT_THAT(TakeNotes(), ElementsAre("OnNameValueChange 城", "OnNameValueEnd 城"));
  EXPECT_THAT(Tap("Picture"), ElementsAre("OnPicturePointerClick Picture (Engine.SceneObject)"));
  EXPECT_THAT(Tap("Model"), ElementsAre("OnGesture Model (Engine.TapGesture)"));
}

TEST_F(PanelEventTest, AMissingHandlerIsAnErrorOnlyWhereOneIsRequired) {
  WritePanel("Shop",
             {Box("BuyBtn", 0, RoutedButton()), Box("Mute", 1, Routed("Toggle", "onValueChanged", "OnToggleChange")),
              Box("Volume", 2, Routed("Slider", "onValueChanged", "OnSliderChange")),
              Box("Pad", 3, R"({"type": "ClickEventSender", "_Listeners": ["#panel:UIBase"]})"),
              Box("Silent", 4, Routed("Button", "onClick", "PlaySound"))});
  BootPanels(R"(noting(open("Shop"), "OnMuteChange"))");

  // Mute does have its OnMuteChange, but the missing OnItemChildButtonClick is called first and
  // its error ends the handling. Volume has no handler either, and no error is expected for it:
  // value handlers are optional, click handlers are not.
  for (const char* control : {"BuyBtn", "Mute", "Volume", "Pad", "Silent"}) EXPECT_THAT(Tap(control), IsEmpty());
  console.ExpectError("can not find UI button callback OnChildButtonClick");
  console.ExpectError("can not find UI button callback OnItemChildButtonClick");
  console.ExpectError("can not find PointerClick callback SendPointerClickPad");
  console.ExpectError("soundName");
  EXPECT_THAT(LuaError("root:GetUI('Shop'):OnItemButtonClick('Forged')"), testing::HasSubstr("has no member"));
}

TEST_F(PanelEventTest, AToggleGroupIsRecordedAndAToggleThatTheRecordNamesChangesNothing) {
  const std::string tab = Routed("Toggle", "onValueChanged", "OnToggleChange", R"("group": "#TabsToggleGroup",)");
  WritePanel("Shop",
             {Box("TabsToggleGroup", 5, R"({"type": "ToggleGroup"})"), Box("AToggle", 0, tab), Box("BToggle", 1, tab)});
  // The panel records a group's chosen toggle in controls, under "__" and the group's instance id.
  // Writing AToggle's id there beforehand makes the record name a toggle that is not yet on.
  BootPanels(R"(
    local shop = open("Shop")
    noting(shop, "OnItemChildButtonClick OnAToggleChange OnBToggleChange")
    function shop:OnToggleGroupChange(toggle) note(toggle.name) end
    controls = shop.controls
    key = "__" .. controls.TabsToggleGroup:GetInstanceID()
    controls[key] = controls.AToggle:GetInstanceID())");

  // The record already names AToggle, so neither its change handler nor the group's is called; the
  // item click still is.
  EXPECT_THAT(Tap("AToggle"), ElementsAre("OnItemChildButtonClick AToggle"));
  // AToggle goes off before BToggle comes on. For each of them the toggle's own handler runs
  // before the one for the group.
  EXPECT_THAT(Tap("BToggle"), ElementsAre("OnAToggleChange false", "AToggle", "OnItemChildButtonClick BToggle",
                                          "OnBToggleChange true", "BToggle"));
  // With nothing chosen the record holds -1 instead of being removed.
  Lua(R"(assert(controls[key] == controls.BToggle:GetInstanceID())
         controls.TabsToggleGroup:SetAllTogglesOff(true)
         assert(controls[key] == -1))");
}

TEST_F(PanelEventTest, SendersHandEveryStageOfAPointerToTheirListenersOnce) {
  std::vector<std::string> senders;
  for (const char* kind : {"Click", "Down", "Up", "Drag"}) {
    // Four senders share one object, and each lists the object itself and the panel as listeners.
    senders.push_back(fmt::format(R"({{"type": "{}EventSender", "_Listeners": ["#", "#panel:UIBase"]}})", kind));
  }
  WritePanel("Shop", {Box("Pad", 0, fmt::to_string(fmt::join(senders, ",")))});
  // The handler's name is Send, the stage and the control's name, as in SendBeginDragPad.
  BootPanels(R"(
    local shop = open("Shop")
    for stage in ("PointerClick PointerDown PointerUp BeginDrag Drag EndDrag"):gmatch("%a+") do
      shop["Send" .. stage .. "Pad"] = function(_, event) note(stage, event.position.x) end
    end)");
  auto& clicks = *SceneObject::Find("Pad")->GetComponent<ClickEventSender>();

  // The panel is a listener already. Adding it again must not double the click, and one
  // RemoveListener is then enough to silence it; down and up still arrive because other senders
  // deliver them.
  clicks.AddListener(*root().GetUI("Shop"));
  EXPECT_THAT(Tap("Pad"), ElementsAre("PointerDown 540", "PointerUp 540", "PointerClick 540"));
  clicks.RemoveListener(*root().GetUI("Shop"));
  EXPECT_THAT(Tap("Pad"), ElementsAre("PointerDown 540", "PointerUp 540"));
  // The whole 100 pixels pass in one step, so the drag begins at 640 and not at 540. The release
  // is reported before the end of the drag.
  player.Drag(PointOf("Pad"), PointOf("Pad") + Vector2(100, 0), 1);
  EXPECT_THAT(TakeNotes(), ElementsAre("PointerDown 540", "BeginDrag 640", "Drag 640", "PointerUp 640", "EndDrag 640"));
}

TEST_F(PanelEventTest, APasserLetsTheControlBeneathHaveTheClickAndRemembersWhatWasThere) {
  const std::string passer = WiredTo("panel", "ClickEventPasser", "OnPassEvent", "OnPassEventClick");
  // VeilObj shares slot 0 with BuyBtn and comes after it, so it lies on top and takes the tap
  // first.
  WritePanel("Guide", {Box("BuyBtn", 0, RoutedButton(), Box("Caption", 0, "")), Box("VeilObj", 0, passer),
                       Box("OwnBtn", 3, RoutedButton() + "," + passer, Box("Face", 0, ""))});
  BootPanels(
      R"(guide = open("Guide"); noting(guide, "OnChildButtonClick OnVeilObjPassEventClick OnOwnBtnPassEventClick"))");
  // What is remembered is the object directly under the pointer, the Caption, although the click
  // itself climbs to the button that holds it.
  const std::string passed = "OnVeilObjPassEventClick Caption (Engine.SceneObject)";

  EXPECT_THAT(Tap("VeilObj"), ElementsAre("OnChildButtonClick BuyBtn (Engine.Button)", passed));
  // This hides the Caption too, so nothing lies beneath the veil; the passer reports the object
  // from the time before.
  Lua("guide.controls.BuyBtn.object:SetActive(false)");
  EXPECT_THAT(Tap("VeilObj"), ElementsAre(passed));
  // Passed to its own object, the click does not go round for ever.
  EXPECT_THAT(Tap("OwnBtn"), testing::SizeIs(3));
}

TEST_F(PanelEventTest, LockedInputReachesNoPanelUntilEveryLockIsLiftedOrTheGameRestarts) {
  WritePanel("Shop", {Box("BuyBtn", 0, RoutedButton())});
  WritePanel("Labels", {Box("TagBtn", 1, RoutedButton())});
  // Labels belongs to the other controller, so the test shows that a lock covers both.
  BootPanels(R"(
    shop = open("Shop")
    noting(shop, "OnChildButtonClick")
    noting(open("Labels", root.BillboardUIController), "OnChildButtonClick"))");
  const auto heard = [&] { return Tap("BuyBtn").size() + Tap("TagBtn").size(); };

  // Panel and root share one count: it goes to 1, to 2 and back to 1, so input stays locked. The
  // next unlock through the view lifts the lock that was taken through root.
  Lua("shop.view:LockInput(); root:LockInput(); shop.view:UnlockInput()");
  EXPECT_EQ(heard(), 0u);
  Lua("shop.view:UnlockInput()");
  EXPECT_EQ(heard(), 2u);

  Lua("root:LockInput()");
  RestartGame();
  // The restart drops the old panels and their noting along with the lock, so Shop is opened and
  // marked anew.
  Lua(R"(assert(not root:GetUI("Shop") and not root:GetBillboardUI("Labels")); noting(open("Shop"), "OnChildButtonClick"))");
  Step();
  EXPECT_EQ(Tap("BuyBtn").size(), 1u);
}

TEST_F(PanelEventTest, ATapWhileTheGameRestartsReachesNoPanelOfTheOldRun) {
  WriteAsset("Bundles/levels/town/Town.json", R"({"objects": [{"name": "Wall"}]})");
  WritePanel("Shop", {Box("BackBtn", 0, RoutedButton())});
  // As a back button to the map would: the scene would replace the restart's and stand on an emptied bundle registry.
  BootPanels(R"(
    local shop = open("Shop")
    function shop:OnChildButtonClick()
      local loader = root.object:AddComponent(Game.Scene.SceneLoader)
      loader.luaTable = { LoadingSceneName = function() return "Town" end }
      loader:PrepareLoading()
    end)");

  // Found while the panel still stands, because the tap comes after the restart has begun.
  const Vector2 back = PointOf("BackBtn");
  root().LoadNewGame();
  player.Tap(back);
  // The extra frames after the start give a scene load that slipped through time to show itself.
  StepUntil([&] { return !root().isStarting(); });
  Step(3);
  EXPECT_EQ(engine().scenes().active().name(), "Loading");
  EXPECT_FALSE(SceneObject::Find("Wall"));
}

TEST_F(PanelEventTest, AHandlerMayUnloadItsOwnPanelAndGoOn) {
  WritePanel("Shop", {Box("CloseBtn", 0, RoutedButton())});
  // The handler can wait, so it runs as a coroutine, and it has to outlive the panel that it
  // belongs to.
  BootPanels(R"(
    local shop = open("Shop")
    noting(shop, "OnDestroy")
    shop.view.onRelease = function() note("released", root:GetUI("Shop")) end
    function shop:OnChildButtonClick(button)
      self.view:Release()
      note("same frame", button.name)
      CoController.WaitFrames(2)
      note("later", Engine.Object.IsAlive(button))
    end)");

  player.Tap(PointOf("CloseBtn"));
  Step(3);
  // The panel has left the registry before onRelease runs, while the button lives on until the
  // frame is over. OnDestroy is being noted too, but a release does not call it.
  EXPECT_THAT(TakeNotes(), ElementsAre("released nil", "same frame CloseBtn", "later false"));
}

}  // namespace
}  // namespace orbis

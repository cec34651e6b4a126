/*
 * Presses, drags and taps on a button in a panel, and checks who gets the click when the pointer
 * leaves, something covers the button, or a script destroys it. The fixture notes each click under
 * "click", and Heard empties that list, so an empty list means no click since the last check.
 * Tests change the objects around the button and leave the pointer on the same spot.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "support/interaction_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventSystemTest : public InteractionTest {
 protected:
  EventSystemTest() { Watch(button.onClick, "click"); }

  // The panel is declared before the button because the button is created as its child.
  Image& panel = AddBox({0, 0, 400, 400});
  Button& button = AddControl<Button>({100, 100, 100, 100}, &panel);
  const Vector2 onButton{150, 150};
};

TEST_F(EventSystemTest, AClickBubblesToTheButtonAndNeedsBothEndsOnIt) {
  // The text lies over the whole button and takes the hit, so the press has to pass from it to its
  // parent.
  AddText("Go", {0, 0, 100, 100}, &button);
  player.Press(onButton);
  EXPECT_EQ(button.targetGraphic->tint(), button.pressedColor);
  EXPECT_EQ(EventSystem::current().currentSelectedObject(), &button.object());
  player.Move({190, 190});
  player.Release();
  EXPECT_THAT(Heard(), ElementsAre("click"));

  // In turn, the press ends off the button, starts off it, uses the right button, or is cancelled
  // before release. None may click.
  player.Drag(onButton, {300, 300});
  EXPECT_EQ(button.targetGraphic->tint(), kWhite);
  player.Drag({300, 300}, onButton);
  player.Click(onButton, PointerButton::Right);
  player.Press(onButton);
  Input::current().CancelAll();
  Step();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(EventSystemTest, WhatIsSwitchedOffOrCoveredGetsNoClick) {
  button.SetInteractable(false);
  player.Tap(onButton);
  button.SetInteractable(true);
  auto& group = panel.object().AddComponent<CanvasGroup>();
  group.interactable = false;
  player.Tap(onButton);
  group.interactable = true;
  // Added after the panel, this box lies over it and blocks the tap though nothing on it handles
  // clicks.
  Image& cover = AddBox({0, 0, 400, 400});
  player.Tap(onButton);
  EXPECT_THAT(Heard(), IsEmpty());

  cover.raycastTarget = false;
  player.Tap(onButton);
  EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(EventSystemTest, DisablingTheOuterTesterShutsOutNestedOnesAndLetsGoOfAPress) {
  // The panel becomes a canvas with a raycaster of its own, so it could still be hit if the outer
  // one did not count for it.
  panel.object().AddComponent<Canvas>().SetOverrideSorting(true);
  panel.object().AddComponent<GraphicRaycaster>();
  player.Press(onButton);
  tester.SetEnabled(false);
  // The step lets the event system notice the change while the pointer is still down, and the
  // pressed tint goes at once.
  Step();
  EXPECT_EQ(button.targetGraphic->tint(), kWhite);
  player.Release();
  player.Tap(onButton);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(EventSystemTest, AllHitsComeFrontToBackAcrossCanvases) {
  // Created after the panel, this box lies in front of it and its children, so the button leads
  // the list only through its higher sorting order.
  AddBox({0, 0, 400, 400}).SetName("Later");
  panel.SetName("Panel");
  button.SetName("Raised");
  Canvas& raised = button.object().AddComponent<Canvas>();
  raised.SetOverrideSorting(true);
  raised.SetSortingOrder(1);
  EXPECT_EQ(Lua<std::string>(R"(
    local names = {}
    for i, hit in ipairs(Engine.EventSystem.RaycastAll(Engine.Vector2(150, 150))) do names[i] = hit.object.name end
    return table.concat(names, " "))"),
            "Raised Later Panel");
}

TEST_F(EventSystemTest, ADragBeyondTheThresholdTakesThePointerFromTheButton) {
  panel.object().AddComponent<ScrollRect>();
  player.Drag(onButton, onButton + Vector2(9, 0));
  EXPECT_THAT(Heard(), ElementsAre("click"));
  // The pointer ends at x = 161, still on the button, so it is the drag taken by the scroll view
  // that costs it the click. Between 9 and 11 units lies the threshold.
  player.Drag(onButton, onButton + Vector2(11, 0));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(EventSystemTest, AScriptsHandlerMayDestroyThePanelOrFail) {
  button.SetName("Close");
  Lua(R"(
    local button = Engine.SceneObject.Find("Close"):GetComponent(Engine.Button)
    button.onClick:AddListener(function()
      Engine.Object.DestroyImmediate(button.transform.parent.object)
      error("and then")
    end))");
  // The first tap destroys the button in the middle of its own event and then raises an error. The
  // second finds nothing there, so one click is heard.
  player.Tap(onButton);
  player.Tap(onButton);
  console.ExpectError("and then");
  EXPECT_THAT(Heard(), ElementsAre("click"));
}

}  // namespace
}  // namespace orbis

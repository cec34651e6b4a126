/*
 * Checks the script functions that scroll a ScrollRect to an item or position and the one that
 * finds the pointer in a rectangle. The fixture builds one vertical view and keeps its content;
 * PositionAfter resets that content, runs a script and waits long enough for a tween to end. The
 * immediate and the animated forms can thus be compared by their final position.
 */
#include "engine/canvas/controls/scroll_rect.h"
#include "support/game_test.h"
#include "support/player.h"

namespace orbis {
namespace {

/// A vertical view 400 high in the middle of the screen, whose item lies 1,000 below the content's top.
class ScrollToolsTest : public GameTest {
 protected:
  ScrollToolsTest() {
    Boot();
    const SceneObject& view = Spawn(R"({"name": "View", "components": [
      {"type": "RectTransform", "sizeDelta": [200, 400]},
      {"type": "ScrollRect", "content": "#Content", "horizontal": false, "movementType": "Unrestricted"}], "children": [
      {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                          "pivot": [0.5, 1], "sizeDelta": [200, 2000]}], "children": [
        {"name": "Item", "components": [{"type": "RectTransform", "anchoredPosition": [30, 0]}]}]}]})",
                                    root().UIRoot().get());
    // The item's x of 30 would show up in the content's x if a function moved the wrong axis as
    // well.
    content = view.GetComponent<ScrollRect>()->content;
    Lua(R"(
      tools, V = Game.GameTools, Engine.Vector3
      scroll = Engine.SceneObject.Find("View"):GetComponent(Engine.ScrollRect)
      item = scroll.content:Find("Item"))");
    Step();
  }

  Vector2 PositionAfter(const std::string& script) {
    content->SetAnchoredPosition({});
    Lua(script);
    // The tweens last 0.1, so after 0.2 they have ended.
    StepFor(0.2);
    return content->anchoredPosition();
  }

  Ref<RectTransform> content;
};

TEST_F(ScrollToolsTest, EachFormMovesTheContentAlongTheScrolledAxisOnly) {
  // The item starts 800 below the middle of the view (1000 less half of 400), so a view point of
  // 100 needs 800 + 100 = 900, and -900 gives -100. The tween stops at 0 instead. A second vector
  // is subtracted: 800 + 200 - 50 = 950. The content can scroll 2000 - 400 = 1600, and 1440 is
  // nine tenths of that.
  const std::pair<std::string, float> cases[] = {
      {"tools.MoveScrollToItem(scroll, item, V(0, 100, 0))", 900},
      {"tools.MoveScrollToItem(scroll, item, V(0, -900, 0))", -100},
      {"tools.MoveScrollToItem(scroll, item, V(0, 100, 0), 0.1)", 900},
      {"tools.MoveScrollToItem(scroll, item, V(0, -900, 0), 0.1)", 0},
      {"tools.MoveScrollToItem(scroll, item, V(0, 200, 0), V(0, 50, 0), 0.1)", 950},
      {"tools.MoveScrollToContent(scroll, V(0, -200, 0), V(9, -2000, 0), 0)", 1600},
      {"tools.MoveToScrollNormalizedPosition(scroll, scroll.content)", 1440},
      {"tools.MoveToScrollNormalizedPosition(scroll, scroll.content, 0.1)", 1440}};
  for (const auto& [script, y] : cases) EXPECT_THAT(PositionAfter(script), IsNear(Vector2(0, y), 0.01f)) << script;
}

TEST_F(ScrollToolsTest, ATweenToAnItemCarriesTheDepthOfTheViewPoint) {
  Lua("tools.MoveScrollToItem(scroll, item, V(0, 100, 7), 0.1)");
  StepFor(0.2);
  EXPECT_THAT(content->anchoredPosition3D(), IsNear(Vector3(0, 900, 7), 0.01f));
}

TEST_F(ScrollToolsTest, ThePointerIsFoundInARectangle) {
  Player([this] { Step(); }).Tap({560, 900});
  // The view's centre is at (540, 960), so the tap at (560, 900) is 20 to the right and 60 below.
  EXPECT_THAT(Lua<Vector2>("return select(2, tools.GetInputRectPosition(scroll.transform))"), IsNear(Vector2(20, -60)));
  EXPECT_THAT(LuaError("tools.GetInputRectPosition(nil)"), testing::HasSubstr("can not conver"));
  EXPECT_THAT(LuaError("tools.GetInputRectPosition(root.transform)"), testing::HasSubstr("no RectTransform"));
}

}  // namespace
}  // namespace orbis

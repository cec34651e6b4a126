/*
 * Exercises a horizontal list nested in a vertical scroll view: moving to a row, routing clicks,
 * reporting scrolls and deciding which of the two views a drag belongs to. The fixture builds both
 * views in one panel, and its Lua `Fill` clones rows from a template and sizes the content to
 * match. Tests then call the list or move the finger and read the offsets of both contents.
 */
#include "ui/lists/list_test.h"
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A horizontal list 300 wide of rows 100 wide, inside a vertical scroll view.
class ScrollListTest : public ListTest {
 protected:
  ScrollListTest() {
    const std::string row = fmt::format(
        R"({{"name": "GoodScrollItem", "active": false, "components": [{}, {{"type": "ScrollItem"}}, {{"type": "Image"}}],
          "children": [{{"name": "BuyBtn", "components": [{}, {{"type": "Image"}}, {}]}}]}})",
        Place(100, 100, "[0, 1]"), Place(60, 60), RoutedButton());
    // The scroll view's events are wired to the list's own object, which passes them on to the
    // handlers that scripts define. The content starts with no width; `Fill` sets it.
    const std::string list = fmt::format(
        R"({{"name": "GoodsScroll", "components": [{}, {{"type": "Image"}}, {{"type": "RectMask2D"}},
          {{"type": "ScrollRect", "content": "#GoodsContent", "vertical": false,
            "onValueChanged": [{{"target": "#GoodsScroll", "method": "OnValueChange"}}],
            "onEndDrag": [{{"target": "#GoodsScroll", "method": "OnEndDrag"}}]}},
          {{"type": "ScrollRectController"}}, {{"type": "ScrollEventControl"}}],
        "children": [{{"name": "GoodsContent", "components": [{}, {{"type": "HorizontalLayoutGroup"}}]}}, {}]}})",
        Place(300, 100, "[0.5, 1]", 0, -100), Place(0, 100, "[0, 1]"), row);
    WritePanel("Shop",
               {fmt::format(R"({{"name": "Outer", "components": [{}, {{"type": "Image"}}, {{"type": "RectMask2D"}},
          {{"type": "ScrollRect", "content": "#OuterContent", "horizontal": false}}],
        "children": [{{"name": "OuterContent", "components": [{}], "children": [{}]}}]}})",
                            Place(400, 800), Place(400, 1600, "[0.5, 1]"), list)});
    // `Fill` clears first, so a test can call it again with another count, and gives the content
    // 100 units a row.
    BootPanels(R"(
      shop = open("Shop")
      goods = shop.controls.GoodsScroll
      list, template = goods.component, goods.GoodScrollItem.component
      view, outer = goods.scrollrect, Engine.SceneObject.Find("Outer"):GetComponent(Engine.ScrollRect)
      function Fill(count)
        list:ClearItems(true)
        for index = 1, count do list:NewItem(template).label = "row" .. index end
        list.scrollRect.content.sizeDelta = Engine.Vector2(count * 100, 100)
      end
      function X() return view.content.anchoredPosition.x end)");
  }
};

TEST_F(ScrollListTest, MovesItsContentToARow) {
  Lua("Fill(10)");
  // Rows count from 1. Ten rows are 1000 units in a view of 300, so the offset runs from 0 to
  // -700. `MoveToIndex(3)` puts row 3 at the left edge, at -200, while row 9 would need -800 and
  // is held at -700. `MoveToHeadTwo(3)` leaves one row before it, at -100; row 1 has none before
  // it and gives 0.
  const std::pair<std::string, float> cases[] = {
      {"MoveToIndex(3)", -200}, {"MoveToIndex(9)", -700}, {"MoveToHeadTwo(3)", -100}, {"MoveToHeadTwo(1)", 0}};
  for (const auto& [call, x] : cases) {
    // Starting from -55, which none of the results equals, proves that the call moved the content,
    // even where 0 is expected.
    Lua("view.content.anchoredPosition = Engine.Vector2(-55, 0) list:" + call);
    EXPECT_EQ(Lua<float>("return X()"), x) << call;
  }
  EXPECT_THAT(LuaError("list:MoveToIndex(11)"), HasSubstr("out of range"));

  // Two rows are narrower than the view. `MoveToIndex` then leaves the offset alone, while
  // `MoveToHeadTwo` still sets it.
  Lua("Fill(2) view.content.anchoredPosition = Engine.Vector2(-55, 0) list:MoveToIndex(2)");
  EXPECT_EQ(Lua<float>("return X()"), -55);
  Lua("list:MoveToHeadTwo(1)");
  EXPECT_EQ(Lua<float>("return X()"), 0);
}

TEST_F(ScrollListTest, ClicksReachTheListWithTheRowsTable) {
  Lua("Fill(3) noting(goods, 'OnBuyBtnClick') noting(shop, 'OnItemChildButtonClick')");
  Step();
  // The panel hears of the click first, then the list, which adds the row's table.
  EXPECT_THAT(Tap("BuyBtn"), ElementsAre("OnItemChildButtonClick BuyBtn", "OnBuyBtnClick@row1 BuyBtn (Engine.Button)"));
  // Without its table the row can't be passed to the list's handler, so only the panel is told.
  // This index starts at 0, unlike that of `MoveToIndex`.
  Lua("goods.items[list:GetItemByIndex(0).component.hashCode] = nil");
  EXPECT_THAT(Tap("BuyBtn"), ElementsAre("OnItemChildButtonClick BuyBtn"));
  EXPECT_THAT(LuaError("list:PlaySound(nil)"), HasSubstr("soundName"));
}

TEST_F(ScrollListTest, ADragAlongTheListScrollsItAndIsReported) {
  Lua(R"(Fill(10)
         function goods.OnValueChange(x) last = x end
         function goods.OnEndDrag() note("end") end)");
  Step();
  DragBy("view.transform", {-150, 0});
  Step(30);
  EXPECT_THAT(TakeNotes(), ElementsAre("end"));
  // The content follows the finger from where the drag began, a little after the press.
  const float x = Lua<float>("return X()");
  // Up to 30 of the 150 units may go by before the movement counts as a drag.
  EXPECT_THAT(x, testing::AllOf(testing::Le(-120), testing::Ge(-150)));
  // The reported value is the share of the 700 units of travel: an offset of -140 gives 0.2.
  EXPECT_NEAR(Lua<float>("return last"), -x / 700, 0.001f);

  // Anywhere between -120 and -150 the view's left edge cuts row 2 and its right edge, at 420 to
  // 450, cuts row 5, so the answer doesn't depend on the exact offset.
  Lua("seen = {} list:GetVisibleItems(seen) labels = {} for k, item in ipairs(seen) do labels[k] = item.label end");
  EXPECT_EQ(Lua<std::string>("return table.concat(labels, ' ')"), "row2 row3 row4 row5");
  EXPECT_EQ(Lua<float>("return outer.content.anchoredPosition.y"), 0);
}

TEST_F(ScrollListTest, TheFirstMovementGivesTheDragToTheViewThatScrollsThatWay) {
  Lua("Fill(10)");
  Step();
  const Vector2 from = ScreenPoint("view.transform");
  player.Press(from);
  // 50 up against 30 across: the outer view wins, and the list's `horizontal` is switched off for
  // the length of the drag. The finger stays down here because that switch has to be read before
  // the release.
  player.Move(from + Vector2(30, 50) * Scale(), 10);
  EXPECT_FALSE(Lua<bool>("return view.horizontal"));
  player.Release();
  Step(30);
  EXPECT_GT(Lua<float>("return outer.content.anchoredPosition.y"), 20);
  EXPECT_EQ(Lua<float>("return X()"), 0);
  EXPECT_TRUE(Lua<bool>("return outer.vertical"));

  // Stops the glide left from the first drag and puts the outer content back, so that `from` is
  // over the list again and the final 0 means something.
  Lua("outer:StopMovement() outer.content.anchoredPosition = Engine.Vector2(0, 0)");
  player.Press(from);
  // Equal movement both ways goes to the list. It also shows that `horizontal`, switched off by
  // the first drag, is on again.
  player.Move(from - Vector2(40, 40) * Scale(), 10);
  EXPECT_TRUE(Lua<bool>("return view.horizontal and not outer.vertical"));
  player.Release();
  Step(30);
  EXPECT_LT(Lua<float>("return X()"), -20);
  EXPECT_EQ(Lua<float>("return outer.content.anchoredPosition.y"), 0);
}

}  // namespace
}  // namespace orbis

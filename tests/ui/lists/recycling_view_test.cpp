/*
 * Tests the recycling view without panels or Lua, running across instead of down. The fixture
 * fills the view from the first cell and lets a frame pass; the test then drags, jumps to the end
 * and pulls beyond it, comparing edges in screen pixels.
 */
#include "engine/canvas/controls/recycling_scroll_view.h"
#include "support/interaction_test.h"

namespace orbis {
namespace {

/// The bare recycling view, running across: 600 wide, over 50 cells 100 wide that run to the right.
class RecyclingViewTest : public InteractionTest {
 protected:
  // Centred on x 400 and 600 wide, the view spans 100 to 700, which is where the 100 in the test
  // comes from.
  RecyclingViewTest() {
    SceneObject& object = Spawn(R"({"name": "View", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [400, 400],
         "sizeDelta": [600, 100]},
        {"type": "Image"},
        {"type": "RecyclingScrollView", "content": "#Content", "cellPool": "#Pool", "vertical": false,
         "directionSign": 1, "totalCount": 50}],
      "children": [
        {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                            "sizeDelta": [0, 100]}]},
        {"name": "Pool", "components": [{"type": "RectTransform", "anchoredPosition": [5000, 0]},
                                         {"type": "LoopScrollItemPoolManager"}],
         "children": [{"name": "Cell", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                                                     {"type": "Image"}]}]}]})",
                                &canvas().transform());
    view = object.GetComponent<RecyclingScrollView>();
    view->RefillCells(0);
    Step();
  }

  /// The right edge of the content on the screen, against the view's.
  float RightGap() const {
    // Positive when the content stops short of the view's right edge, zero when the two meet.
    return RectTransform::Of(&view->transform())->GetWorldCorners()[2].x - view->content->GetWorldCorners()[2].x;
  }

  Ref<RecyclingScrollView> view;
};

TEST_F(RecyclingViewTest, CellsRunFromTheStartEdgeAndFollowTheDrag) {
  EXPECT_EQ(view->content->childCount(), 6);
  EXPECT_EQ(view->content->GetWorldCorners()[0].x, 100);
  player.Press({400, 400});
  player.Move({100, 400}, 10);
  Step(30);
  player.Release();
  Step(60);
  EXPECT_GE(view->itemTypeStart(), 1);
  EXPECT_LE(view->content->childCount(), 8);
  // `itemTypeStart` is the first cell shown and `itemTypeEnd` is one past the last, so their
  // difference is the number of cells.
  EXPECT_EQ(view->itemTypeEnd() - view->itemTypeStart(), view->content->childCount());

  // Cell 49 is the last of 50 and can't stand at the left edge without a gap after it, so the
  // content ends flush right.
  view->ScrollToCell(49);
  EXPECT_EQ(view->itemTypeEnd(), 50);
  EXPECT_NEAR(RightGap(), 0, 0.01f);
  // Pulled on beyond the data's end, the content springs back to it.
  player.Press({400, 400});
  // No data is left to fill the 200 pixels pulled open here, so only the spring can close the gap.
  player.Move({200, 400}, 10);
  player.Release();
  Step(120);
  EXPECT_EQ(view->itemTypeEnd(), 50);
  EXPECT_NEAR(RightGap(), 0, 0.5f);
}

}  // namespace
}  // namespace orbis

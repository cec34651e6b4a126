/*
 * Drives paged scroll views with simulated drags and taps and checks which page ends up showing.
 * The fixture writes a horizontal and a vertical panel as JSON, then boots Lua globals that add
 * pages and turn each reported page change into a note. A test moves the finger, steps enough
 * frames for the view to settle, then compares the notes, the content's offset and the page index.
 * Reading the notes also empties them, so each check covers just what happened since the previous
 * one.
 */
#include "ui/lists/list_test.h"
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A page view 600 x 300 whose pages are as large: across on "Banner", down on "Notice".
std::string PageList(std::string_view name, bool vertical) {
  // The template is inactive and its button is wired to the page's own `OnButtonClick`, so a clone
  // carries a working button with it.
  const std::string page = fmt::format(
      R"({{"name": "{0}PageItem", "id": "page", "active": false,
        "components": [{1}, {{"type": "PageviewItem"}}, {{"type": "Image"}}],
        "children": [{{"name": "OpenBtn", "components": [{2}, {{"type": "Image"}}, {3}]}}]}})",
      name, Place(600, 300), Place(100, 100), WiredTo("page", "Button", "onClick", "OnButtonClick"));
  // The content is pinned to the top left corner, so its offset reads directly as pages turned: x
  // falls by 600 a page across, y rises by 300 a page down. The template stands beside the
  // content, not in it, and so isn't one of its pages.
  return fmt::format(R"({{"name": "{0}Pageview", "components": [{1}, {{"type": "Image"}}, {{"type": "RectMask2D"}},
        {{"type": "Pageview", "m_Content": "#{0}Pages", "m_Horizontal": {2}, "m_Vertical": {3}}},
        {{"type": "PageviewController"}}],
      "children": [{{"name": "{0}Pages", "components": [{4}, {{"type": "{5}LayoutGroup"}}]}}, {6}]}})",
                     name, Place(600, 300), !vertical, vertical, Place(600, 300, "[0, 1]"),
                     vertical ? "Vertical" : "Horizontal", page);
}

class PageListTest : public ListTest {
 protected:
  PageListTest() {
    WritePanel("News", {PageList("Banner", false)});
    WritePanel("Notices", {PageList("Notice", true)});
    // Labels count from 1 but reported indices from 0, so "page 1" in the notes is the page
    // labelled "page2". The content is sized by hand to three pages of 600.
    BootPanels(R"(
      function Pages(name, panel)
        local pages = open(panel).controls[name .. "Pageview"]
        local list = pages.component
        for index = 1, 3 do list:NewPage(pages[name .. "PageItem"].component).label = "page" .. index end
        pages.pageviews.OnValueChanged:AddListener(function(index) note("page", index) end)
        return pages, list, pages.pageviews
      end
      banner, list, view = Pages("Banner", "News")
      list.MPageview.Content.sizeDelta = Engine.Vector2(1800, 300)
      function X() return view.Content.anchoredPosition.x end)");
  }

  /// Drags across the banner and lets go after the finger has rested or, with a flick, at once.
  void Swipe(float units, bool flick = false) {
    DragBy("view.transform", {units, 0}, flick ? 4 : 10, !flick);
    // The page is still gliding to its place on release; positions read sooner would be in
    // between.
    Step(90);
  }
};

TEST_F(PageListTest, ADragOfMoreThanHalfAViewOrAFlickTurnsOnePage) {
  const Vector2 from = ScreenPoint("view.transform");
  player.Press(from);
  player.Move(from - Vector2(350, 0) * Scale(), 10);
  // The page follows the finger from where it pressed, not from where the drag was recognised.
  EXPECT_NEAR(Lua<float>("return X()"), -350, 1);
  // 350 is past half of the 600 wide view, so the index already changes while the finger is down.
  EXPECT_EQ(Lua<int>("return view.contentIndex"), 1);
  Step(30);
  player.Release();
  Step(90);
  EXPECT_THAT(TakeNotes(), ElementsAre("page 1"));
  EXPECT_NEAR(Lua<float>("return X()"), -600, 1);

  // 250 is under half a view and the finger rests first, so the page springs back and nothing is
  // reported.
  Swipe(250);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_NEAR(Lua<float>("return X()"), -600, 1);

  // 120 is far less than half a view; here the speed at release turns the page. The second flick
  // finds no page after the last one.
  Swipe(-120, true);
  EXPECT_THAT(TakeNotes(), ElementsAre("page 2"));
  Swipe(-120, true);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_NEAR(Lua<float>("return X()"), -1200, 1);
  EXPECT_EQ(Lua<int>("return view.contentIndex"), 2);

  // With inertia off, even 350 back, more than half a view, reports no turn.
  Lua("view.inertia = false");
  Swipe(350);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(PageListTest, AVerticalViewTurnsByTheDragDownIt) {
  Lua(R"(notices, _, down = Pages("Notice", "Notices")
         down.Content.sizeDelta = Engine.Vector2(600, 900))");
  // 350 is more than a whole page of 300, yet the view advances by one page only.
  DragBy("down.transform", {0, 350});
  Step(90);
  EXPECT_THAT(TakeNotes(), ElementsAre("page 1"));
  EXPECT_NEAR(Lua<float>("return down.Content.anchoredPosition.y"), 300, 1);
}

TEST_F(PageListTest, AButtonOnAPageCallsTheListWithThePageAlone) {
  Lua("noting(banner, 'OnOpenBtnClick') noting(UIController.UIList.News, 'OnItemChildButtonClick')");
  Step();
  player.Tap(ScreenPoint("list:GeTransform(0):Find('OpenBtn')"));
  // One exact note proves two things: the shared handler isn't called, and the page is the sole
  // argument.
  EXPECT_THAT(TakeNotes(), ElementsAre("OnOpenBtnClick@page1"));
  // The template is anchored at its centre, so top left anchors show that they are changed once a
  // page is in the list.
  EXPECT_TRUE(Lua<bool>(R"(
    local rect = list:GeTransform(2)
    return rect.anchorMin == Engine.Vector2(0, 1) and rect.anchorMax == Engine.Vector2(0, 1) and list:GetPageCount() == 3)"));
}

TEST_F(PageListTest, ARemovedPageLeavesTheViewAtOnceAndThePageThatShowsIsReported) {
  Lua(R"(list:NewPage(banner.BannerPageItem.component).label = "page4"
         view.Content.sizeDelta = Engine.Vector2(2400, 300)
         function Page(index) return list:GeTransform(index):GetComponent(PageviewItem) end
         function Remove(index) list:RemovePage(Page(index)) end
         function Label(index) return banner.items[Page(index).hashCode].label end)");
  Swipe(-120, true);
  ASSERT_THAT(TakeNotes(), ElementsAre("page 1"));

  struct Case {
    const char* deed;
    const char* after;
    std::vector<std::string> notes;
    float x;
  };
  // The second of four pages shows. A page after it changes nothing; one before it gives the page a new index; when
  // the page itself goes, the next takes its place; the last page leaves nothing to report.
  for (const Case& each : {
           // The cases run in order on one list, each starting from what the last one left: pages
           // 1 2 3 4, then 1 2 3, then 2 3, then 3, then none. In the third case the index stays 0
           // but is reported again, because a different page now has it.
           Case{"Remove(3)", "#view.Contents == 3 and view.contentIndex == 1 and Label(1) == 'page2'", {}, -600},
           Case{"Remove(0)", "#view.Contents == 2 and view.contentIndex == 0 and Label(0) == 'page2'", {"page 0"}, 0},
           Case{"Remove(0)", "#view.Contents == 1 and view.contentIndex == 0 and Label(0) == 'page3'", {"page 0"}, 0},
           Case{"Game.GameTools.Destroy(list:GeTransform(0).object)",
                "#view.Contents == 0 and view.contentIndex == 0 and list:GeTransform(0) == nil",
                {},
                0},
       }) {
    Lua(each.deed);
    Step(90);
    EXPECT_TRUE(Lua<bool>("return " + std::string(each.after))) << each.deed;
    EXPECT_THAT(TakeNotes(), testing::ContainerEq(each.notes)) << each.deed;
    EXPECT_NEAR(Lua<float>("return X()"), each.x, 1) << each.deed;
  }
  // Clearing must also work on a list that is already empty.
  Lua("list:ClearItems(true)");
  EXPECT_EQ(Lua<int>("return list:GetPageCount()"), 0);
}

}  // namespace
}  // namespace orbis

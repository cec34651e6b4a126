/*
 * Checks a list that shows many entries with few cells, and the pool that lends it those cells.
 * The list fixture opens a Lua panel whose `Fill` handler notes each entry as it is bound to a
 * cell; tests then scroll, jump, remove or clear, and compare the entries shown with the cells in
 * the content and in the pool. Entry numbers given to handlers start at 1, while positions passed
 * to the list start at 0. The pool fixture needs no panel and calls the C++ component directly.
 */
#include "engine/canvas/controls/recycling_scroll_view.h"
#include "support/engine_test.h"
#include "ui/lists/list_test.h"
#include "ui/lists/loop_scroll_controller.h"
#include "ui/lists/loop_scroll_pool.h"
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// JSON for a list 600 high whose cells are 100 high, so that six of them cover it.
std::string MailList(std::string_view name, std::string_view contentLayout = "") {
  // The button is wired to the cell's own `OnButtonClick`, which is how a click finds the entry it
  // belongs to.
  const std::string cell = fmt::format(
      R"({{"name": "MailLoopScrollItem", "id": "cell", "components": [{}, {{"type": "LoopScrollItem"}}, {{"type": "Image"}}],
        "children": [{{"name": "TitleTxt", "components": [{{"type": "Text"}}]}},
                     {{"name": "OpenBtn", "components": [{}, {{"type": "Image"}}, {}]}}]}})",
      Place(400, 100), Place(100, 100, "[1, 0.5]"), WiredTo("cell", "Button", "onClick", "OnButtonClick"));
  // The content hangs from the view's top edge, so its y offset is the distance scrolled.
  // `contentLayout` is pasted in right after the rectangle and must therefore begin with a comma.
  // The pool lies 2000 units to the side, out of the view.
  return fmt::format(R"({{"name": "{}", "components": [{}, {{"type": "Image"}}, {{"type": "RectMask2D"}},
        {{"type": "LoopScrollController", "content": "#Content", "cellPool": "#Pool", "horizontal": false}}],
      "children": [{{"name": "Content", "components": [{}{}]}},
        {{"name": "Pool", "components": [{}, {{"type": "LoopScrollItemPoolManager", "initializeCount": 3}}],
          "children": [{}]}}]}})",
                     name, Place(400, 600), Place(400, 0, "[0.5, 1]"), contentLayout,
                     Place(400, 100, "[0.5, 0.5]", 2000), cell);
}

class RecyclingListTest : public ListTest {
 protected:
  RecyclingListTest() {
    WritePanel("Mail", {MailList("MailLoopScroll")});
    // Left open after "constraint" so that each panel below closes it with its own value. Two
    // columns of 200 fill the 400 wide content.
    const std::string grid =
        R"(, {"type": "GridLayoutGroup", "cellSize": [200, 100], "constraintCount": 2, "constraint": )";
    WritePanel("Bag", {MailList("BagLoopScroll", grid + R"("FixedColumnCount"})")});
    WritePanel("Rows", {MailList("RowsLoopScroll", grid + R"("FixedRowCount"})")});
    // `Shown` lists the entries in cell order, and `Cells` counts the parked and the lent cells
    // together, so it rises only when the pool makes new ones.
    BootPanels(R"(
      mail = open("Mail")
      box = mail.controls.MailLoopScroll
      list, pool = box.component, box.component.cellPool
      function Fill(item, controller)
        assert(controller == list and item.component.parentScroll == list and item.hashcode == item.component.hashCode)
        item.TitleTxt.text = "Mail " .. item.itemIdx
        note("fill", item.itemIdx)
      end
      function Shown()
        local shown = {}
        for index = 0, list:GetItemCount() - 1 do shown[#shown + 1] = list:GetItemByIndex(index).itemIdx end
        return table.concat(shown, " ")
      end
      function Cells() return pool.availableCount + pool.objectsInUse end)");
  }

  /// The lowest point of the rectangle that the expression gives, in the world.
  float Bottom(const std::string& expression) {
    return RectTransform::Of(Lua<Ref<Transform>>("return " + expression).get())->GetWorldCorners()[0].y;
  }
};

TEST_F(RecyclingListTest, CellsCoverTheViewAndComeBackForTheEntriesThatScrollIn) {
  Lua("list:InitItem(100, Fill)");
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 1", "fill 2", "fill 3", "fill 4", "fill 5", "fill 6"));
  EXPECT_EQ(Lua<std::string>("return Shown()"), "1 2 3 4 5 6");
  EXPECT_EQ(Lua<std::string>("return list:GetItemByIndex(0).TitleTxt.text"), "Mail 1");
  EXPECT_TRUE(Lua<bool>("return list:GetItemByIndex(6) == nil and box.scrollrect == list"));
  EXPECT_THAT(LuaError("list:GetItemByIndex(-1)"), HasSubstr("out of range"));

  // After 250 units the view spans 250 to 850: entries 1 and 2 have left, 3 is cut by the top edge
  // and 9 by the bottom one. Only the three that came in are filled; the others keep their cells.
  DragBy("list.transform", {0, 250});
  Step(60);
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 7", "fill 8", "fill 9"));
  EXPECT_EQ(Lua<std::string>("return Shown()"), "3 4 5 6 7 8 9");
  EXPECT_EQ(Lua<std::string>("return list:GetItemByIndex(0).TitleTxt.text"), "Mail 3");

  // Flicks down the whole list and back, twice: the same few cells serve every entry, the pool stops growing once it
  // has enough, and the list holds only the cells that are shown.
  std::vector<int> cells;
  for (int trip = 0; trip < 2; ++trip) {
    // The limit of 40 ends the loop if the list gets stuck. It is ample, as 100 entries are 10000
    // units and 40 drags of 500 alone make 20000.
    for (int flick = 0; flick < 40 && !Lua<bool>("return Shown():find('100$') ~= nil"); ++flick) {
      DragBy("list.transform", {0, 500}, 4, false);
    }
    Step(240);
    EXPECT_THAT(Lua<std::string>("return Shown()"), testing::EndsWith("97 98 99 100"));
    // The last cell must rest on the view's lower edge, with no gap left by the overshoot.
    EXPECT_NEAR(Bottom("list:GetItemByIndex(list:GetItemCount() - 1).component.transform"), Bottom("list.transform"),
                0.5f);
    // The space after the 1 matters: without it a list that starts at 10 would match too.
    for (int flick = 0; flick < 40 && !Lua<bool>("return Shown():find('^1 ') ~= nil"); ++flick) {
      DragBy("list.transform", {0, -500}, 4, false);
    }
    Step(240);
    EXPECT_EQ(Lua<std::string>("return Shown()"), "1 2 3 4 5 6");
    // A cell left in the content after going back to the pool would make these two differ.
    EXPECT_EQ(Lua<int>("return list:GetItemCount()"), Lua<int>("return list.content.childCount"));
    cells.push_back(Lua<int>("return Cells()"));
  }
  // Equal totals after both trips mean that the second one made no new cell.
  EXPECT_EQ(cells[0], cells[1]);
  EXPECT_LE(cells[1], 20);
}

TEST_F(RecyclingListTest, AJumpShowsTheLastEntriesAgainstTheEnd) {
  // Cell 99 is entry 100. Placed at the top it would leave five empty rows below, so the list
  // stops with it at the bottom; cell 40 has enough entries after it and does go to the top.
  Lua("list:InitItem(100, Fill) list:ScrollToCell(99)");
  EXPECT_EQ(Lua<std::string>("return Shown()"), "95 96 97 98 99 100");
  EXPECT_NEAR(Bottom("list:GetItemByIndex(5).component.transform"), Bottom("list.transform"), 0.5f);
  Lua("list:ScrollToCell(40)");
  EXPECT_EQ(Lua<std::string>("return Shown()"), "41 42 43 44 45 46");
}

TEST_F(RecyclingListTest, ACellsButtonCallsTheListWithItsTableAlone) {
  Lua(R"(list:InitItem(100, Fill)
         noting(mail, 'OnItemChildButtonClick')
         function box.OnOpenBtnClick(item, extra) note("open", item.itemIdx, extra) end)");
  // Drops the notes of the first fill, so that only the tap's remain.
  TakeNotes();
  player.Tap(ScreenPoint("list:GetItemByIndex(1).OpenBtn.transform"));
  // The "nil" shows that no second argument is passed, and the lack of another note that the
  // panel's handler isn't called.
  EXPECT_THAT(TakeNotes(), ElementsAre("open 2 nil"));
}

TEST_F(RecyclingListTest, CellsThatNobodyFillsStillLeaveTheListWhenTheyGoBack) {
  // Filled before any handler is given, as a list whose template sets a count does.
  Lua(R"(list:RefreshItem(100)
         function Listed()
           local shown = {}
           for index = 0, list:GetItemCount() - 1 do
             local cell = list.content:GetChild(index):GetComponent("LoopScrollItem")
             assert(list:GetItemIndex(cell) == index and list:GetItemByIndex(index) == nil)
             shown[#shown + 1] = cell.itemIdx
           end
           return table.concat(shown, " ")
         end)");
  // The cell component counts from 0, unlike the tables that handlers get, so these are the first
  // six entries.
  EXPECT_EQ(Lua<std::string>("return Listed()"), "0 1 2 3 4 5");
  DragBy("list.transform", {0, 250});
  Step(60);
  EXPECT_EQ(Lua<int>("return list:GetItemCount()"), Lua<int>("return list.content.childCount"));
  // The same window as entries 3 to 9 in a filled list, reached without a table for any cell.
  EXPECT_EQ(Lua<std::string>("return Listed()"), "2 3 4 5 6 7 8");

  // Giving a handler later starts again from the top, although the list was scrolled.
  Lua("list:InitItem(100, Fill)");
  EXPECT_EQ(Lua<std::string>("return Shown()"), "1 2 3 4 5 6");
}

TEST_F(RecyclingListTest, RemovingOrClearingGivesTheCellsBack) {
  Lua("list:InitItem(100, Fill)");
  DragBy("list.transform", {0, 250});
  Step(60);
  // The removed cell may be lent out again at once with a new table, so the check is that the old
  // table is gone, not that the slot is empty. The list holds a count and no data of its own:
  // removal lowers it to 99 and fills again from entry 1.
  Lua(R"(
    local third = list:GetItemByIndex(2)
    list:RemoveItem(third.component)
    assert(box.items[third.hashcode] ~= third and list.totalCount == 99))");
  EXPECT_EQ(Lua<std::string>("return Shown()"), "1 2 3 4 5 6");
  EXPECT_EQ(Lua<float>("return list.content.anchoredPosition.y"), 0);

  // Clearing returns the cells and resets the offset but keeps the total count, so 99 stays.
  Lua(R"(
    list.content.anchoredPosition = Engine.Vector2(0, 30)
    local shown = list:GetItemByIndex(0).component
    list:ClearItems(true)
    assert(box.items[shown.hashCode] == nil and shown.isPooled)
    assert(list:GetItemCount() == 0 and pool.objectsInUse == 0)
    assert(list.content.anchoredPosition.y == 0 and list.totalCount == 99))");
}

TEST_F(RecyclingListTest, AHandlerMayChangeTheCountOrDestroyTheListDuringAFill) {
  // The handler restarts the list from inside its own fill. The inner fill runs 1 to 4 and the
  // outer one must then stop, or it would go on to entry 4 of the old 100. The test on
  // `totalCount` keeps the handler from restarting a second time.
  Lua(R"(list:InitItem(100, function(item)
           note(item.itemIdx)
           if item.itemIdx == 3 and list.totalCount == 100 then list:RefreshItem(4) end
         end))");
  EXPECT_THAT(TakeNotes(), ElementsAre("1", "2", "3", "1", "2", "3", "4"));
  EXPECT_EQ(Lua<std::string>("return Shown()"), "1 2 3 4");
  // The cells of the abandoned fill must be back in the pool, or more than four would count as in
  // use.
  EXPECT_TRUE(Lua<bool>("return pool.objectsInUse == 4 and list.content.childCount == 4"));

  // Here the list is destroyed under the running fill, which must end without asking for entry 3.
  Lua(R"(list:InitItem(100, function(item)
           note(item.itemIdx)
           if item.itemIdx == 2 then Engine.Object.DestroyImmediate(list.object) end
         end))");
  EXPECT_THAT(TakeNotes(), ElementsAre("1", "2"));
  Step(2);
  EXPECT_FALSE(Lua<bool>("return Engine.Object.IsAlive(list)"));
}

TEST_F(RecyclingListTest, ACountChangedWhileTheListScrollsStartsItAgain) {
  // Entry 8 isn't among the first six, so the restart comes from a fill during the drag, not from
  // `InitItem`.
  Lua(R"(list:InitItem(100, function(item) if item.itemIdx == 8 then list:RefreshItem(10) end end)
         function box.Update() frames = (frames or 0) + 1 end)");
  DragBy("list.transform", {0, 250});
  Step(60);
  EXPECT_EQ(Lua<int>("return list.totalCount"), 10);
  // The drag may carry on after the restart, so the start isn't fixed. Ten entries are 1000 units
  // in a view of 600, which leaves 400 to scroll and makes 5 the highest first entry.
  EXPECT_THAT(Lua<std::string>("return Shown()"), testing::MatchesRegex("^[1-5] [2-6] [3-7] [4-8] [5-9] .*"));
  EXPECT_EQ(Lua<int>("return list:GetItemCount()"), Lua<int>("return list.content.childCount"));
  // The drag, the rest and the steps above come to 100 frames; a list whose updates had stopped at
  // the restart would fall short.
  EXPECT_GT(Lua<int>("return frames"), 60);
}

TEST_F(RecyclingListTest, AGridLineHoldsItsColumnsAndOtherGridsAreRefused) {
  // Replaces the global `list`, which the C++ check below reads.
  Lua(R"(
    local bag = open("Bag").controls.BagLoopScroll
    list = bag.component
    bag.component:InitItem(9, function(item) note(item.itemIdx) end))");
  EXPECT_THAT(TakeNotes(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
  // Nine entries in two columns need five lines of 100, the last one half full. That is less than
  // the view's 600, so all nine are filled.
  EXPECT_EQ(Lua<float>("return list.content.sizeDelta.y"), 500);

  Lua(R"(open("Rows"))");
  console.ExpectError("grid constraint");
}

class CellPoolTest : public EngineTest {
 protected:
  // The template has no `LoopScrollItem`, yet the tests read one from the cells: the pool has to
  // supply it.
  LoopScrollItemPoolManager& MakePool(int initial, std::string_view type) {
    return *Spawn(fmt::format(R"({{"name": "Pool", "components": [{{"type": "LoopScrollItemPoolManager",
        "initializeCount": {}, "poolType": "{}"}}], "children": [{{"name": "Cell"}}]}})",
                              initial, type))
                .GetComponent<LoopScrollItemPoolManager>();
  }
};

TEST_F(CellPoolTest, APoolGrowsByItsTypeAndKeepsACellToCloneFrom) {
  struct Case {
    int initial;
    std::string_view type;
    int handOuts;
    // Cells still in the pool after the hand-outs. Added to `handOuts` this gives the pool's full
    // size: 5, 9, 4, 2 and 5 for the cases below. It never reaches 0, as the last cell is kept for
    // cloning.
    int parked;
  };
  // A pool of five doubles at the fifth hand-out: four clones are added before it pops.
  for (const Case& each : {Case{5, "DOUBLE", 4, 1}, Case{5, "DOUBLE", 5, 4}, Case{1, "INCREMENT", 3, 1},
                           Case{0, "DOUBLE", 1, 1}, Case{1, "DOUBLE", 3, 2}}) {
    LoopScrollItemPoolManager& pool = MakePool(each.initial, each.type);
    for (int handOut = 0; handOut < each.handOuts; ++handOut) {
      SceneObject* cell = pool.GetObject();
      ASSERT_TRUE(cell) << each.type << " " << each.initial << " at " << handOut;
      // Clones must bear the template's exact name, with no suffix.
      EXPECT_EQ(cell->name(), "Cell");
      EXPECT_FALSE(cell->GetComponent<LoopScrollItem>()->isPooled);
    }
    EXPECT_EQ(pool.availableCount(), each.parked) << each.type << " " << each.initial << " " << each.handOuts;
    EXPECT_EQ(pool.objectsInUse(), each.handOuts);
  }
}

TEST_F(CellPoolTest, ACellReturnedTwiceCountsOnce) {
  LoopScrollItemPoolManager& pool = MakePool(2, "DOUBLE");
  SceneObject& cell = *pool.GetObject();
  cell.transform().SetParent(nullptr);
  pool.ReturnObject(cell.transform());
  // The second return and the null must change nothing; counted again, they would bring the cells
  // in use to -1 and the parked ones to 3.
  pool.ReturnTransformToPool(&cell.transform());
  pool.ReturnTransformToPool(nullptr);
  EXPECT_EQ(pool.objectsInUse(), 0);
  EXPECT_EQ(pool.availableCount(), 2);
  EXPECT_EQ(cell.transform().parent(), &pool.transform());
}

// With no child to clone, `GetObject` reports an error and returns null, so a caller has to check
// the result.
TEST_F(CellPoolTest, APoolWithoutATemplateHandsOutNothing) {
  auto* pool =
      Spawn(R"({"components": [{"type": "LoopScrollItemPoolManager"}]})").GetComponent<LoopScrollItemPoolManager>();
  console.ExpectError("ERROR:请在循环列表缓冲池中添加Item");
  EXPECT_EQ(pool->GetObject(), nullptr);
}

}  // namespace
}  // namespace orbis

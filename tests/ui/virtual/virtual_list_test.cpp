/*
 * Tests the lists, grids and page views that create objects only for the entries in view and reuse
 * them while scrolling. The fixture's helpers write the JSON of a list with its templates; a test
 * opens the panel, defines UpdateCellByIndex in Lua and starts the list, after which fills and
 * clicks are read back as notes. Filling runs Lua in the middle of the view's own layout, so
 * several tests change or destroy the list from there. Most Lua calls count entries from 1, while
 * the views below count from 0.
 */
#include "core/lua/lua_host.h"
#include "ui/panels/wiring.h"
#include "ui/virtual/loop_grid_view_controller.h"
#include "ui/virtual/loop_list_view_controller.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// A virtual list of rows 400 x 100 in a view 400 x 500: five rows fill it.
class VirtualListTest : public PanelTest {
 protected:
  /// JSON for a list object with its scroll view, its virtual view and its controller, and a content with `items`.
  static std::string ListObject(std::string_view name, std::string_view controller, std::string_view view,
                                std::string_view items, Vector2 size = {400, 500}, bool vertical = true) {
    // The content's id is built from the list's name, so several lists can stand in one panel if
    // their names differ. The view component is written before the controller, although the
    // parameters come in the other order.
    return fmt::format(
        R"({{"name": "{}", "components": [{{"type": "Image"}}, {{"type": "RectMask2D"}},
          {{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "sizeDelta": [{}, {}], "anchoredPosition": [0, -110]}},
          {{"type": "ScrollRect", "content": "#{}Content", "horizontal": {}, "vertical": {}}}, {}, {}],
         "children": [{{"name": "Content", "id": "{}Content", "components": [{{"type": "RectTransform"}}],
           "children": [{}]}}]}})",
        name, size.x, size.y, name, !vertical, vertical, view, controller, name, items);
  }

  /// A routed button that covers its parent.
  static std::string PickButton() {
    return fmt::format(R"({{"name": "PickBtn", "components": [{{"type": "Image"}}, {{"type": "RectTransform",
      "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {}]}})",
                       RoutedButton());
  }

  /// An item, 400 x 100 unless told, with a routed button over it.
  static std::string Item(std::string_view name, std::string_view component, std::string_view id = "",
                          Vector2 size = {400, 100}, float x = 0) {
    // An empty id leaves the field out, so that copies in one panel do not share an id.
    return fmt::format(R"({{"name": "{}", {} "components": [{{"type": "RectTransform", "sizeDelta": [{}, {}],
      "anchoredPosition": [{}, 0]}}, {{"type": "{}"}}], "children": [{}]}})",
                       name, id.empty() ? "" : fmt::format(R"("id": "{}",)", id), size.x, size.y, x, component,
                       PickButton());
  }

  /// A line of a list in grid mode: three items 130 x 100 side by side, whose ids start with `ids`.
  static std::string GridLine(std::string_view ids = "") {
    // The line refers to its cells by id, in the order from left to right, so two grids in one
    // panel need different prefixes. Three cells of 130 with gaps of 5 fill the 400: the centres
    // are 135 apart.
    return fmt::format(
        R"({{"name": "LoopListItem", "components": [{{"type": "RectTransform", "sizeDelta": [400, 100]}},
          {{"type": "LoopListRowItem", "mItemList": ["#{0}a", "#{0}b", "#{0}c"]}}], "children": [{1}, {2}, {3}]}})",
        ids, Item("CellA", "LoopListViewItem", fmt::format("{}a", ids), {130, 100}, -135),
        Item("CellB", "LoopListViewItem", fmt::format("{}b", ids), {130, 100}),
        Item("CellC", "LoopListViewItem", fmt::format("{}c", ids), {130, 100}, 135));
  }

  // With a reserve of 0 no rows are kept ready outside the view, which is what makes the exact
  // lists of fills predictable.
  void OpenRanks(std::string_view items, std::string_view type = "ListView", std::string_view reserve = "0") {
    const std::string controller = fmt::format(
        R"({{"type": "LoopListViewController", "m_LoopListType": "{}", "mLoopListViewInitParam": {{"reserve": {}}}}})",
        type, reserve);
    WritePanel("Rank", {ListObject("RankListView", controller, R"({"type": "VirtualListView"})", items)});
    // The panel notes its own handler as well, which shows that it runs before the list's. Shown
    // walks all the indices and skips the nil that GetItemByIndex gives for an entry out of view,
    // so it lists the labels in index order.
    BootPanels(R"(
      rank = open("Rank")
      ranks = rank.controls.RankListView
      list = ranks.component
      noting(rank, "OnItemChildButtonClick")
      function ranks.UpdateCellByIndex(item, index) item.label = index; note("fill", index) end
      function ranks.OnPickBtnClick(item, button) note("pick", item.label, button.name) end
      function Shown()
        local labels = {}
        for index = 1, list.TotalItemCount do
          local item = list:GetItemByIndex(index)
          if item then labels[#labels + 1] = item.label end
        end
        return table.concat(labels, " ")
      end)");
  }

  /// The middle of a component that a script names, on the screen.
  Vector2 ScreenPoint(std::string_view expression) {
    const auto component = Lua<Ref<Component>>(fmt::format("return {}", expression));
    const RectTransform& rect = *RectTransform::Of(&component->transform());
    // Taken from the rectangle rather than from the position, because the pivot need not be in the
    // middle.
    const Vector3 point = rect.TransformPoint({rect.rect().min() + rect.rect().size() * 0.5f, 0});
    const Camera* camera = Canvas::Above(&component->transform())->eventCamera();
    // A canvas without an event camera has its world positions in screen pixels already.
    return camera ? camera->WorldToScreenPoint(point) : point;
  }

  /// Screen pixels for a unit of the list.
  float PixelsPerUnit() {
    const auto component = Lua<Ref<Component>>("return list");
    const RectTransform& rect = *RectTransform::Of(&component->transform());
    const Camera* camera = Canvas::Above(&component->transform())->eventCamera();
    const auto screen = [&](Vector3 at) {
      return camera ? camera->WorldToScreenPoint(rect.TransformPoint(at)) : rect.TransformPoint(at);
    };
    // Measures a stretch of 100 units and divides, so the canvas scale and the camera are both
    // taken into account. Drags given in list units thus cover the right distance on the screen.
    return (screen({100, 0, 0}) - screen({0, 0, 0})).x / 100;
  }

  /// Drags the list by `units` of its own and lets it come to rest before the finger lifts.
  void DragAndRest(Vector2 units) {
    const Vector2 from = ScreenPoint("list");
    player.Press(from);
    player.Move(from + units * PixelsPerUnit(), 10);
    // The pause with the finger down takes the speed out of the drag, so that neither inertia nor
    // a swipe follows. The frames after the release let the list settle or snap back.
    Step(20);
    player.Release();
    Step(60);
  }
};

TEST_F(VirtualListTest, OnlyTheRowsInViewExistAndEachIsFilledWithItsIndexFromOne) {
  OpenRanks(Item("LoopListItem", "LoopListViewItem"));
  Lua("list:InitList(100000)");
  // A view of 500 holds exactly five rows of 100, whatever the total is.
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 1", "fill 2", "fill 3", "fill 4", "fill 5"));
  // Besides the label that the fill adds, an item's table holds only its component, its hash code
  // and its button. An index of 0, past the end or out of view gives nil. The distance between two
  // rows is kept as gap for the comparison further down.
  Lua(R"(
    assert(list:GetShowItemCount() == 5 and list.loopListView.ItemTotalCount == 100000 and Shown() == "1 2 3 4 5")
    local item = list:GetItemByIndex(2)
    assert(item.component.hashCode == item.hashcode and ranks.items[item.hashcode] == item and item.PickBtn)
    for key in pairs(item) do assert(({component = 1, hashcode = 1, PickBtn = 1, label = 1})[key], key) end
    assert(list:GetItemByIndex(0) == nil and list:GetItemByIndex(100001) == nil and list:GetItemByIndex(6) == nil)
    function Y(index) return list:GetItemByIndex(index).component.transform.position.y end
    gap = Y(1) - Y(2))");

  DragAndRest({0, 250});
  const std::vector<std::string> fills = TakeNotes();
  // Scrolled by 250, the view covers 250 to 750 and so touches rows 3 to 8. Rows 3 to 5 stay as
  // they are, and only the new ones are filled.
  EXPECT_THAT(fills, ElementsAre("fill 6", "fill 7", "fill 8"));
  EXPECT_EQ(Lua<std::string>("return Shown()"), "3 4 5 6 7 8");
  // Five rows plus one for the moment when the first and the last are both cut off. Rows 7 and 8
  // use the objects of rows 1 and 2.
  EXPECT_EQ(Lua<int>("return list.loopListView.createdItemCount"), 6) << "the rows that left were reused";

  player.Tap(ScreenPoint("list:GetItemByIndex(7).PickBtn"));
  // The label 7 shows that a reused row's click arrives with the table of its current entry.
  EXPECT_THAT(TakeNotes(), ElementsAre("OnItemChildButtonClick PickBtn", "pick 7 PickBtn"));

  Lua("list:SetListItemCount(1000000); list:JumpToIndex(999997)");
  // The jump stops at the end of the list: the largest offset is 1,000,000 x 100 - 500, which
  // leaves the last five rows in view.
  EXPECT_EQ(Lua<std::string>("return Shown()"), "999996 999997 999998 999999 1000000");
  for (const char* step : {"Y(999996) - Y(999997)", "Y(999997) - Y(999998)", "Y(999999) - Y(1000000)"}) {
    // Near 100,000,000 neighbouring float values are 8 apart, so rows placed by such absolute
    // positions would miss the spacing of 100 visibly. The ratio to the gap at the top has to stay
    // 1.
    EXPECT_NEAR(Lua<float>(fmt::format("return ({}) / gap", step)), 1, 1e-4) << "a hundred million units down";
  }
  Lua("list:RefreshItemByIndex(999999); list:UpdateAllShownItem()");
  EXPECT_THAT(TakeNotes(), testing::Contains("fill 999999"));
}

TEST_F(VirtualListTest, AFillThatChangesTheCountOrDestroysTheListEndsWell) {
  OpenRanks(Item("LoopListItem", "LoopListViewItem"));
  // The check for 50 makes the change happen once; without it the fill could shrink the list again
  // whenever row 3 came up.
  Lua(R"(function ranks.UpdateCellByIndex(item, index)
           item.label = index; note("fill", index)
           if index == 3 and list.TotalItemCount == 50 then list:SetListItemCount(2) end
         end
         list:InitList(50))");
  // The third fill cuts the running pass short, and the new count starts a pass of its own with
  // two rows.
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 1", "fill 2", "fill 3", "fill 1", "fill 2"));
  Step(2);
  EXPECT_EQ(Lua<std::string>("return Shown()"), "1 2");
  EXPECT_EQ(Lua<int>("return list:GetShowItemCount()"), 2);
}

TEST_F(VirtualListTest, AFillThatDestroysTheListEndsWell) {
  const std::string controller = R"({"type": "LoopListViewController"})";
  const std::string view = R"({"type": "VirtualListView"})";
  // The two lists differ only in how they are destroyed: one within the fill itself, the other
  // through the deferred call, after which its fill may still continue for the frame.
  WritePanel("Rank", {ListObject("NowListView", controller, view, Item("LoopListItem", "LoopListViewItem")),
                      ListObject("LaterListView", controller, view, Item("LoopListItem", "LoopListViewItem"))});
  BootPanels(R"(
    local rank = open("Rank")
    for name, destroy in pairs({Now = Engine.Object.DestroyImmediate, Later = Game.GameTools.Destroy}) do
      local list = rank.controls[name .. "ListView"]
      function list.UpdateCellByIndex(item, index)
        note(name, index)
        if index == 2 then destroy(list.component.object) end
      end
      list.component:InitList(50)
      _G[name] = list.component
    end)");
  Step(3);
  // The order in which pairs visits the two lists is not defined, and the deferred one may fill
  // more rows before it goes, so only the first two fills of both are required.
  EXPECT_THAT(TakeNotes(), testing::IsSupersetOf({"Now 1", "Now 2", "Later 1", "Later 2"}));
  EXPECT_FALSE(Lua<bool>("return Engine.Object.IsAlive(Now) or Engine.Object.IsAlive(Later)"));
}

TEST_F(VirtualListTest, ATemplateIsChosenByIndexAndItemsOfNoHeightStillEnd) {
  OpenRanks(Item("LoopListItem", "LoopListViewItem") + "," + Item("Header", "LoopListViewItem", "", {400, 40}) + "," +
            Item("Gap", "LoopListViewItem", "", {400, 0}));
  Lua(R"(function ranks.GetCellName(index) return index % 10 == 1 and "Header" or "LoopListItem" end
         list:InitList(12))");
  // Row 1 is a header 40 high. With four rows of 100 that makes 440, so a sixth is needed to cover
  // the 500.
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 1", "fill 2", "fill 3", "fill 4", "fill 5", "fill 6"));
  EXPECT_TRUE(Lua<bool>(R"(return list:GetItemByIndex(1).component.object.name:find("Header") ~= nil and
                               list:GetItemByIndex(2).component.object.name:find("LoopListItem") ~= nil)"));

  Lua(R"(function ranks.GetCellName() return "Gap" end
         list:SetListItemCount(1000000, true))");
  TakeNotes();
  // Rows of no height never fill the view, so without a bound the list would try to create a
  // million of them. The test asks only that the number stays small.
  EXPECT_LT(Lua<int>("return list:GetShowItemCount()"), 600);
  Lua(R"(function ranks.GetCellName() return "Missing" end list:UpdateAllShownItem())");
  // An unknown template name is logged, and the update still returns.
  EXPECT_GT(console.TakeErrors("no item template named \"Missing\""), 0);
}

/// A list in grid mode: each line holds three items.
TEST_F(VirtualListTest, InGridModeEachLineHoldsItemsThatAreFilledOneByOne) {
  OpenRanks(GridLine(), "GridView");
  // Ten entries in lines of three need four lines, which together are 400 high and therefore all
  // in view.
  Lua("list:InitGrid(10)");
  std::vector<std::string> fills;
  for (int index = 1; index <= 10; ++index) fills.push_back(fmt::format("fill {}", index));
  EXPECT_THAT(TakeNotes(), ElementsAreArray(fills));
  // In this mode GetShowItemCount counts lines, while GetGridItemByIndex counts cells from 1:
  // entry 3 is the last cell of the first line and entry 4 the first of the second. The last line
  // holds entry 10 alone, and its other two cells are switched off.
  Lua(R"(
    assert(list:GetShowItemCount() == 4)
    local third, fourth = list:GetGridItemByIndex(3), list:GetGridItemByIndex(4)
    assert(third.label == 3 and third.component.object.name == "CellC")
    assert(fourth.label == 4 and fourth.component.object.name == "CellA")
    local last = list:GetGridItemByIndex(10).component.transform.parent
    assert(last:GetChild(0).object.activeSelf and not last:GetChild(1).object.activeSelf)
    assert(not last:GetChild(2).object.activeSelf))");

  player.Tap(ScreenPoint("list:GetGridItemByIndex(5).PickBtn"));
  EXPECT_THAT(TakeNotes(), ElementsAre("OnItemChildButtonClick PickBtn", "pick 5 PickBtn"));

  // With no items in a line there is nothing to divide the entries into; the list shows no line,
  // and the lookup answers nil with an error in the console.
  Lua("list.mItemCountPerRow = 0; list:SetGridItemCount(10)");
  EXPECT_EQ(Lua<int>("return list:GetShowItemCount()"), 0);
  EXPECT_TRUE(Lua<bool>("return list:GetGridItemByIndex(1) == nil"));
  console.ExpectError("index out of  boundary");
}

TEST_F(VirtualListTest, InGridModeInitListCountsEntriesAsSetListItemCountDoes) {
  OpenRanks(GridLine(), "GridView");
  Lua("list:InitList(2)");
  // InitList passes the 2 on as it is, where InitGrid would work out one line. Two lines have room
  // for six cells, but filling stops at the second entry.
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 1", "fill 2"));
  EXPECT_EQ(Lua<int>("return list.loopListView.ItemTotalCount"), 2);
  Lua("list:InitList(2)");
  EXPECT_EQ(Lua<int>("return list.loopListView.ItemTotalCount"), 2) << "the second call agrees with the first";
}

// A list that the binder does not reach has no table; neither has any list in the frames of a restart.
TEST_F(VirtualListTest, AGridWithoutItsTableAndAProviderThatFailsLeaveNoRowsBehind) {
  const std::string rows = R"({"type": "LoopListViewController", "m_LoopListType": "GridView"})";
  const std::string view = R"({"type": "VirtualListView"})";
  // The names do not end in ListView, so neither list gets a Lua table. The CanvasGroup merely
  // takes the place of the controller in the second list, which is driven from C++.
  WritePanel("Rank", {ListObject("LooseRows", rows, view, GridLine("loose")),
                      ListObject("Failing", R"({"type": "CanvasGroup"})", view, Item("Line", "LoopListViewItem"))});
  BootPanels(R"(open("Rank"))");
  const Transform& loose = *SceneObject::Find("LooseRows")->GetComponent<ScrollRect>()->content;
  const Transform& failing = *SceneObject::Find("Failing")->GetComponent<ScrollRect>()->content;

  EXPECT_NO_THROW(SceneObject::Find("LooseRows")->GetComponent<LoopListViewController>()->InitGrid(10));
  auto& list = *SceneObject::Find("Failing")->GetComponent<VirtualListView>();
  list.InitListView(3, [](VirtualListView& view, int index) {
    // The item is taken before the error is thrown, which is the case of interest: an item that
    // was handed out but never returned to the view.
    VirtualItem* line = view.NewListViewItem("Line");
    if (index == 1) throw Error("no line {}", index);
    return line;
  });
  Step(30);
  // The template and four lines. The number is the same after 30 frames, so lines without a table
  // do not pile up.
  EXPECT_EQ(loose.childCount(), 1 + 4);
  EXPECT_EQ(failing.childCount(), 1 + 3);
  EXPECT_EQ(list.ShownItemCount(), 2);
  EXPECT_GE(console.TakeErrors("no line 1"), 1);
}

TEST_F(VirtualListTest, AFillInAGridOrAPageViewMayChangeTheCountOrDestroyTheList) {
  // Grid, rows and pages are set up twice, once to shrink and once to be destroyed, because their
  // fills take different paths through the controllers.
  const std::string grid = R"({"type": "LoopGridViewController"})";
  const std::string gridView = R"({"type": "VirtualGridView", "fixedColumnCount": 3, "reserve": 0})";
  const std::string rows = R"({"type": "LoopListViewController", "m_LoopListType": "GridView"})";
  const std::string pages = R"({"type": "LoopListViewController", "m_LoopListType": "PageView"})";
  const std::string listView = R"({"type": "VirtualListView"})";
  const std::string pageView = R"({"type": "VirtualListView", "arrangement": "LeftToRight"})";
  std::vector<std::string> objects;
  for (const char* change : {"Shrink", "Gone"}) {
    objects.push_back(ListObject(fmt::format("Bag{}GridView", change), grid, gridView,
                                 Item("LoopGridItem", "LoopGridItem", "", {130, 100}), {400, 300}));
    // The change also serves as the prefix of the cell ids, so the two grids of lines do not refer
    // to each other's cells.
    objects.push_back(ListObject(fmt::format("Rows{}ListView", change), rows, listView, GridLine(change)));
    objects.push_back(ListObject(fmt::format("Pages{}ListView", change), pages, pageView,
                                 Item("LoopListItem", "LoopListViewItem", "", {400, 300}), {400, 300}, false));
  }
  WritePanel("Lists", objects);
  // Each list is changed by the first fill of all, in the middle of its start.
  BootPanels(R"(
    local panel = open("Lists")
    local kinds = {Bag = {"GridView", "InitGrid", "SetGridItemCount"}, Rows = {"ListView", "InitGrid", "SetGridItemCount"},
                   Pages = {"ListView", "InitPage", "SetListItemCount"}}
    for kind, calls in pairs(kinds) do
      for _, change in ipairs({"Shrink", "Gone"}) do
        local name = kind .. change
        local controls = panel.controls[name .. calls[1]]
        local list = controls.component
        function controls.UpdateCellByIndex(item, index)
          item.label = index
          if index == 1 and list.TotalItemCount == 9 then
            if change == "Shrink" then list[calls[3]](list, 1) else Engine.Object.DestroyImmediate(list.object) end
          end
        end
        list[calls[2]](list, 9)
        _G[name] = list
      end
    end)");
  Step(3);
  // A shrunken list keeps only entry 1, filled and reachable. In the line of three the two cells
  // beside it must be hidden, although the line was made for nine entries.
  Lua(R"(
    for _, gone in ipairs({BagGone, RowsGone, PagesGone}) do assert(not Engine.Object.IsAlive(gone)) end
    assert(BagShrink:GetShowItemCount() == 1 and BagShrink.loopGridView.ShownItemCount == 1)
    assert(BagShrink:GetGridItemByIndex(1).label == 1)
    local first = RowsShrink:GetGridItemByIndex(1)
    assert(RowsShrink:GetShowItemCount() == 1 and first.label == 1)
    local line = first.component.transform.parent
    assert(not line:GetChild(1).object.activeSelf and not line:GetChild(2).object.activeSelf)
    assert(PagesShrink:GetShowItemCount() == 1 and PagesShrink:GetItemByIndex(1).label == 1))");
}

}  // namespace
}  // namespace orbis

namespace orbis {
namespace {

/// Five banners of 400 x 300 side by side, a page each, with a dot for each page.
class VirtualPageTest : public VirtualListTest {
 protected:
  VirtualPageTest() {
    // The dots stand beside the list in the panel, not inside it, and the controller finds the
    // inactive template and its parent by id.
    const std::string dots = R"({"name": "Dots", "id": "dots", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Dot", "id": "dot", "active": false, "components": [{"type": "RectTransform"}], "children": [
        {"name": "dotSmall", "components": [{"type": "RectTransform"}]},
        {"name": "dotBig", "components": [{"type": "RectTransform"}]}]}]})";
    WritePanel("Banner", {ListObject("BannerListView",
                                     R"({"type": "LoopListViewController", "m_LoopListType": "PageView",
                                         "DotItem": "#dot", "DotRoot": "#dots"})",
                                     R"({"type": "VirtualListView", "arrangement": "LeftToRight"})",
                                     Item("LoopListItem", "LoopListViewItem", "", {400, 300}), {400, 300}, false),
                          dots});
    // A page is as wide as the view, so the page with index n rests at an offset of 400 x n.
    BootPanels(R"(
      banner = open("Banner")
      pages = banner.controls.BannerListView
      list = pages.component
      function pages.UpdateCellByIndex(item, index) item.label = index end
      list:InitPage(5))");
    Step();
  }

  /// A letter a dot: "O" for the big one, "o" for a small one.
  std::string Dots() {
    // The cast to a reference throws if the Lua global list holds another kind of controller, so a
    // wrong setup fails here at once.
    auto& list = dynamic_cast<LoopListViewController&>(*Lua<Ref<Component>>("return list"));
    std::string shown;
    for (const DotElem& dot : list.dots()) shown += dot.mDotBig->activeSelf() ? 'O' : 'o';
    return shown;
  }

  // Pages count from 0 here, whereas the items' labels count from 1.
  int Page() { return Lua<int>("return list:GetCurSnapNearstItemIndex()"); }
  float Offset() { return Lua<float>("return list.loopListView.scrollOffset"); }
};

TEST_F(VirtualPageTest, ASwipeTurnsAPageAndASlowDragFallsBack) {
  EXPECT_EQ(Dots(), "Ooooo");
  const Vector2 middle = ScreenPoint("list");
  // 150 is less than half a page of 400, so it is the speed at the release, not the distance, that
  // turns the page. This drag has no pause before the finger lifts.
  player.Drag(middle, middle - Vector2(150 * PixelsPerUnit(), 0), 5);
  Step(60);
  EXPECT_EQ(Page(), 1);
  EXPECT_NEAR(Offset(), 400, 0.5f);
  EXPECT_EQ(Dots(), "oOooo");

  // With a pause, 100 is too little to turn the page, and the list returns to 400.
  DragAndRest({-100, 0});
  EXPECT_EQ(Page(), 1);
  EXPECT_NEAR(Offset(), 400, 0.5f);

  DragAndRest({60, 0});
  EXPECT_NEAR(Offset(), 400, 0.5f) << "a slow drag back falls back too";
}

TEST_F(VirtualPageTest, AClickOnAPageReachesThePanelAndThenThePagesHandler) {
  Lua(R"(noting(banner, "OnItemChildButtonClick")
         function pages.OnPickBtnClick(item, button) note("pick", item.label, button.name) end
         list:GotoPageIndex(2))");
  Step(60);
  player.Tap(ScreenPoint("list:GetItemByIndex(3).PickBtn"));
  EXPECT_THAT(TakeNotes(), ElementsAre("OnItemChildButtonClick PickBtn", "pick 3 PickBtn"));
  EXPECT_EQ(Page(), 2) << "a tap does not turn the page";
}

TEST_F(VirtualPageTest, DotsAndJumpsTurnOnePageAtATimeAndStayOnThePages) {
  Lua("list:GotoPageIndex(1)");
  Step(60);
  // The click on a distant dot moves from page 1 to page 2 only; GotoPageIndex, in contrast, can
  // cross several pages in one call.
  Lua("list:OnDotClicked(4)");
  Step(60);
  EXPECT_EQ(Page(), 2) << "one page toward the dot";

  Lua("list:GotoPageIndex(4)");
  Step(60);
  Lua("list:JumpToNextPage()");
  Step(60);
  // The last page has index 4, so a further step is ignored, and the offset stays at 4 x 400 =
  // 1600.
  EXPECT_EQ(Page(), 4);
  EXPECT_NEAR(Offset(), 1600, 0.5f);
  EXPECT_EQ(Dots(), "ooooO");
  Lua("list:JumpToLastPage()");
  Step(60);
  // JumpToLastPage goes to the page before the current one, not to the end: 4 becomes 3.
  EXPECT_EQ(Page(), 3);

  Lua("list:GotoPageIndex(0)");
  Step(60);
  // Neither call has a page to go to: nothing lies before page 0, and index 7 is past the five
  // pages.
  Lua("list:JumpToLastPage(); list:GotoPageIndex(7)");
  Step(60);
  EXPECT_EQ(Page(), 0);

  const auto dotObjects = [this] { return Lua<int>("return Engine.SceneObject.Find('Dots').transform.childCount"); };
  Lua("list:SetListItemCount(3)");
  EXPECT_EQ(Dots().size(), 3u);
  EXPECT_EQ(dotObjects(), 6) << "the template and five dots, two of them hidden";
  Lua("list:SetListItemCount(6)");
  EXPECT_EQ(Dots().size(), 6u);
  // Growing from three dots to six adds three objects to the six that were there.
  EXPECT_EQ(dotObjects(), 9);
}

/// A bag of items 130 x 100, three a row, in a view 400 x 300.
class VirtualGridTest : public VirtualListTest {
 protected:
  VirtualGridTest() {
    // Three columns of 130 and two gaps of 5 fill the width of 400. The view is 300 high, so three
    // rows fit.
    WritePanel("Bag",
               {ListObject("BagGridView", R"({"type": "LoopGridViewController"})",
                           R"({"type": "VirtualGridView", "fixedColumnCount": 3, "itemSpacing": [5, 0], "reserve": 0})",
                           Item("LoopGridItem", "LoopGridItem", "", {130, 100}), {400, 300})});
    BootPanels(R"(
      bag = open("Bag")
      cells = bag.controls.BagGridView
      list = cells.component
      noting(bag, "OnItemChildButtonClick")
      function cells.UpdateCellByIndex(item, index) item.label = index; note("fill", index) end
      function cells.OnPickBtnClick(item, button) note("pick", item.label) end
      list:InitGrid(10))");
  }

  static std::vector<std::string> Fills(int from, int to) {
    // Both ends are included; the result is empty if to is less than from.
    std::vector<std::string> fills;
    for (int index = from; index <= to; ++index) fills.push_back(fmt::format("fill {}", index));
    return fills;
  }
};

TEST_F(VirtualGridTest, TheItemsInViewAreFilledAndReachedFromOne) {
  EXPECT_THAT(TakeNotes(), ElementsAreArray(Fills(1, 9)));
  // GetShowItemCount of this controller answers the total of 10, and the view itself tells that 9
  // are shown. Entry 10 exists in the data but has no object, so its lookup gives nil like those
  // outside the range. Neighbouring columns are 130 + 5 = 135 apart.
  Lua(R"(
    assert(list:GetShowItemCount() == 10 and list.loopGridView.ShownItemCount == 9)
    assert(list:GetGridItemByIndex(1).label == 1 and list:GetGridItemByIndex(9).label == 9)
    assert(list:GetGridItemByIndex(0) == nil and list:GetGridItemByIndex(10) == nil and list:GetGridItemByIndex(11) == nil)
    local first, fourth = list:GetGridItemByIndex(1).component, list:GetGridItemByIndex(4).component
    assert(first.transform.localPosition.x == fourth.transform.localPosition.x)
    assert(list:GetGridItemByIndex(2).component.transform.localPosition.x - first.transform.localPosition.x == 135))");

  Lua("list:RefreshItemByIndex(5)");
  EXPECT_THAT(TakeNotes(), ElementsAre("fill 6")) << "the grid counts from 0 here";
  Lua("list:SetGridItemCount(10)");
  // Setting the count again refills all the items in view, even if the number is the same.
  EXPECT_THAT(TakeNotes(), ElementsAreArray(Fills(1, 9)));
  Lua("list:SetGridItemCount(4)");
  EXPECT_THAT(TakeNotes(), ElementsAreArray(Fills(1, 4)));
  // The five items no longer needed are kept for reuse, so the count of created objects does not
  // fall.
  EXPECT_EQ(Lua<int>("return list.loopGridView.createdItemCount"), 9);

  player.Tap(ScreenPoint("list:GetGridItemByIndex(2).PickBtn"));
  EXPECT_THAT(TakeNotes(), ElementsAre("OnItemChildButtonClick PickBtn", "pick 2"));

  Lua("list:SetGridItemCount(12)");
  TakeNotes();
  // Twelve items make four rows, 400 high, so the grid can scroll by 100 at most. The drag goes 50
  // too far and comes back, which leaves rows 2 to 4 in view.
  DragAndRest({0, 150});
  EXPECT_THAT(TakeNotes(), ElementsAreArray(Fills(10, 12)));
  EXPECT_EQ(Lua<int>("return list.loopGridView.ShownItemCount"), 9) << "the first row went back to the pool";
  DragAndRest({0, -150});
  DragAndRest({0, 150});
  // While the grid is between two rows, four rows of three are in view at once. Repeating the
  // movement creates nothing more.
  EXPECT_EQ(Lua<int>("return list.loopGridView.createdItemCount"), 12) << "four rows were in view at most";
}

TEST_F(VirtualGridTest, AMissingFillIsAnErrorButAGridWhoseLuaHasGoneFillsNothing) {
  // While Lua is running, a missing UpdateCellByIndex is reported as an error. After the release
  // below, the same refresh has to do nothing quietly.
  Lua("cells.UpdateCellByIndex = nil; list:RefreshItemByIndex(0)");
  console.ExpectError("luaCall is null");
  // The controller is fetched through Lua, so this has to happen before the Lua host is released.
  auto& grid = dynamic_cast<LoopGridViewController&>(*Lua<Ref<Component>>("return list"));
  // As in the frames of a restart, before the old panels are gone.
  LuaHost::Require().Release();
  grid.RefreshItemByIndex(0);
  grid.UpdateAllShownItem();
}

}  // namespace
}  // namespace orbis

namespace orbis {
namespace {

using VirtualBindingTest = VirtualListTest;

TEST_F(VirtualBindingTest, ViewsAndTheirItemsAreBoundByNameAndComponent) {
  // The icon lies inside the cell template, so it should be found in the template's table and not
  // in that of the grid.
  const std::string cell =
      R"({"name": "CellLoopGridItem", "components": [{"type": "RectTransform"}, {"type": "LoopGridItem"}],
    "children": [{"name": "IconImg", "components": [{"type": "Image"}]}]})";
  const std::string row =
      R"({"name": "RowLoopListItem", "components": [{"type": "RectTransform"}, {"type": "LoopListViewItem"}]})";
  // PlainListView has a name like a list's but no controller, which shows that the name alone does
  // not make a list.
  WritePanel(
      "Bind",
      {ListObject("RankListView", R"({"type": "LoopListViewController"})", R"({"type": "VirtualListView"})", row),
       ListObject("BagGridView", R"({"type": "LoopGridViewController"})", R"({"type": "VirtualGridView"})", cell),
       Box("PlainListView", 6, "", Box("InnerImg", 0, ""))});
  BootPanels(R"(controls = open("Bind").controls)");
  // A bound view's table holds its controller, its scroll view, its items and its templates by
  // name. The grid's items table is the very one that its controller uses as LTable. Controls
  // below a view without a controller belong to the panel directly.
  Lua(R"(
    local ranks, bag = controls.RankListView, controls.BagGridView
    assert(ranks.component == ranks.component.loopListView.object:GetComponent(LoopListViewController))
    assert(ranks.scrollrect == ranks.component.scrollRect and type(ranks.items) == "table")
    assert(ranks.RowLoopListItem.component == ranks.component.LoopListViewItem)
    assert(bag.component.loopGridView and bag.scrollrect and bag.CellLoopGridItem.IconImg)
    assert(bag.component.LTable == bag.items and bag.IconImg == nil)
    assert(controls.PlainListView == nil and controls.InnerImg, "a view without its controller is transparent"))");
}

}  // namespace
}  // namespace orbis

/*
 * Builds a panel with a list and one item template, then drives the list from Lua and through
 * simulated input to pin down how rows, their Lua tables and their events belong together. The
 * fixture's constructor opens the panel and adds the row labelled "first", so a test starts with
 * one row and the Lua globals shop, goods, list, template and first. Destruction of rows is
 * checked after a Step. Taps leave notes, whose order and item label show which handler ran for
 * which row.
 */
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlainListTest : public PanelTest {
 protected:
  PlainListTest() {
    // Some controls call the row directly by its id, the others go through a UIControl of their
    // own. Note does both: its changes go to the row, the end of its editing goes through the
    // UIControl.
    const std::vector<std::string> controls{
        Box("BuyBtn", 1, RoutedButton()),
        Box("SelToggle", 2, Routed("Toggle", "onValueChanged", "OnToggleChange", R"("isOn": true,)")),
        Box("Amount", 3, WiredTo("row", "Slider", "onValueChanged", "OnSliderValueChange", R"("maxValue": 4,)")),
        Box("Note", 4,
            Routed("InputField", "onEndEdit", "OnInputValueEnd",
                   std::string(kTypesIntoWords) +
                       R"("onValueChanged": [{"target": "#row", "method": "OnInputValueChange", "object": "#"}],)"),
            kWords),
        Box("Routed", 5, Routed("Slider", "onValueChanged", "OnSliderChange"))};
    // The template is inactive, scaled by 2 and placed at (70, 70), so a new row shows whether it
    // was activated and had its scale and position reset.
    const std::string row = fmt::format(R"({{"name": "GoodListItem", "id": "row", "active": false, "scale": [2, 2, 2],
      "components": [{{"type": "RectTransform", "anchoredPosition": [70, 70]}}, {{"type": "ListItem"}}], "children": [{}]}})",
                                        fmt::join(controls, ","));
    WritePanel("Shop", {Box("GoodsList", 1, R"({"type": "ListController", "Content": "#"})", row)});
    BootPanels(R"(
      shop = open("Shop")
      goods = shop.controls.GoodsList
      list, template = goods.component, goods.GoodListItem.component
      first = list:NewItem(template)
      first.label = "first")");
  }
};

TEST_F(PlainListTest, RowsComeAndGoWithTheirTables) {
  Lua(R"(
    function Entries() local count = 0; for _ in pairs(goods.items) do count = count + 1 end; return count end
    second, third = list:NewItem(template), list:NewItem(template)
    local row = second.component
    assert(list:GetItemCount() == 3 and goods.items[row.hashCode] == second and second.hashcode == row.hashCode)
    assert(row.index == 1 and row.controller == list and list.uibase == shop.view and second.BuyBtn ~= first.BuyBtn)
    assert(row.object.activeSelf and row.transform.localPosition.magnitude == 0 and row.transform.localScale.x == 1)

    list:RemoveItem(first.component)
    assert(list:GetItemByIndex(0) == second and list:GetItemIndex(first.component) == -1 and Entries() == 2)
    Game.GameTools.Destroy(third.component.object))");
  Step();
  // Destroying the third row's object leaves its slot in the list: index 1 is still valid but
  // answers nil, while 2 is out of range. The two additions below therefore give 2 + 2 = 4.
  EXPECT_THAT(LuaError("list:GetItemByIndex(2)"), HasSubstr("out of range"));
  EXPECT_THAT(LuaError("list:GetItemByIndex(-1)"), HasSubstr("out of range"));
  Lua(R"(
    assert(not Engine.Object.IsAlive(first.component) and list:GetItemByIndex(1) == nil)
    assert(list:AddItem(template) == list:AddItem(template) and list:GetItemCount() == 4)
    assert(not template.object.activeSelf and template.transform.localScale.x == 2)
    list:ClearItems()
    assert(list:GetItemCount() == 0 and Entries() == 0))");
  Step();
  EXPECT_EQ(Lua<int>("return list.transform.childCount"), 0);
}

TEST_F(PlainListTest, TheEventsOfARowReachTheListsHandlersWithItsTable) {
  Lua("noting(goods, 'OnBuyBtnClick OnSelToggleChange OnAmountValueChange OnNoteValueChange OnNoteValueEnd')");
  // The list's own handler exists here, yet it is not reached while the panel lacks
  // OnItemChildButtonClick.
  EXPECT_THAT(Tap("BuyBtn"), IsEmpty());
  console.ExpectError("can not find UI button callback OnItemChildButtonClick");

  Lua("noting(shop, 'OnItemChildButtonClick OnChildButtonClick')");
  EXPECT_THAT(Tap("BuyBtn"),
              ElementsAre("OnItemChildButtonClick BuyBtn", "OnBuyBtnClick@first BuyBtn (Engine.Button)"));
  EXPECT_THAT(Tap("SelToggle"), ElementsAre("OnSelToggleChange@first false"));
  EXPECT_THAT(Tap("Amount"), ElementsAre("OnAmountValueChange@first 2"));
  Tap("Note");
  player.Type("hi");
  player.Strike(KeyCode::Return);
  EXPECT_THAT(TakeNotes(), ElementsAre("OnNoteValueChange@first hi", "OnNoteValueEnd@first hi"));
  EXPECT_THAT(Tap("Routed"), IsEmpty());
  console.ExpectError("not implemented");
}

TEST_F(PlainListTest, ARowThatThePanelRemovesDuringItsClickHasNoTableAnyMore) {
  Lua(R"(function shop:OnItemChildButtonClick() list:ClearItems() end
         function goods.OnBuyBtnClick(item, button) note(item, button.name) end)");
  // The list's handler still runs after the panel's has cleared the list, but it gets nil for the
  // item and can use only the button.
  EXPECT_THAT(Tap("BuyBtn"), ElementsAre("nil BuyBtn"));
}

}  // namespace
}  // namespace orbis

/*
 * Lays out rows, columns and grids inside a canvas and compares the screen rectangles of their
 * children with hand-computed ones. A change to a child or a group only marks work to do, so the
 * tests step the engine before they measure. Y grows upwards, while groups fill from the top by
 * default, so expected positions count down from the group's upper edge.
 */
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/line_layout_group.h"
#include "support/canvas_test.h"

namespace orbis {
namespace {

using LayoutTest = CanvasTest;
using FitMode = ContentSizeFitter::FitMode;

TEST_F(LayoutTest, ARowGivesLeastThenPreferredThenFlexibleRoom) {
  // Padding and spacing take 30 of the 330. Both children get their preferred 100, and the
  // remaining 100 goes to the second, the one with flexible width.
  auto& row = Add<HorizontalLayoutGroup>({0, 0, 330, 50});
  row.SetChildControlWidth(true);
  row.SetPadding({10, 0, 10, 0});
  row.SetSpacing(10);
  auto& first = Add<LayoutElement>({0, 0, 1, 20}, &row);
  auto& second = Add<LayoutElement>({0, 0, 1, 20}, &row);
  first.SetMinWidth(50);
  first.SetPreferredWidth(100);
  second.SetPreferredWidth(100);
  second.SetFlexibleWidth(1);
  Step();
  EXPECT_EQ(ScreenRect(first), (Rect{10, 30, 100, 20}));
  EXPECT_EQ(ScreenRect(second), (Rect{120, 30, 200, 20}));

  // Now 125 remain, between a least total of 50 and a preferred total of 200, so each child goes
  // halfway: 50 to 100 gives 75, and 0 to 100 gives 50.
  row.rectTransform().SetOffsetMax({155, 50});
  Step();
  EXPECT_EQ(ScreenRect(first).width, 75);
  EXPECT_EQ(ScreenRect(second).width, 50);
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAsTheyComeGoAndChange) {
  auto& column = Add<VerticalLayoutGroup>({0, 0, 100, 500});
  // The anchored position stays when the pivot moves, so the upper edge now sits at 250, where the
  // centre was. The fitter then resizes the column downwards from there.
  column.rectTransform().SetPivot({0.5f, 1});
  column.SetChildAlignment(TextAnchor::UpperRight);
  column.object().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  auto& first = Add<RectTransform>({0, 0, 40, 30}, &column);
  auto& second = Add<RectTransform>({0, 0, 60, 20}, &column);
  // Must add nothing to the height, which stays 30 + 20.
  Add<LayoutElement>({0, 0, 9, 9}, &column).SetIgnoreLayout(true);
  const auto settled = [&] { return Step(), ScreenRect(second); };

  // 250 - 30 - 20 is 200, and aligning 60 to the right of 100 gives 40.
  EXPECT_EQ(settled(), (Rect{40, 200, 60, 20}));
  EXPECT_EQ(ScreenRect(column).height, 50);
  first.SetSizeDelta({40, 100});
  EXPECT_EQ(settled().y, 130);
  first.object().SetActive(false);
  EXPECT_EQ(settled().y, 230);
  first.object().SetActive(true);
  EXPECT_EQ(settled().y, 130);
  second.SetAsFirstSibling();
  EXPECT_EQ(settled().y, 230);
  Destroy(first.object());
  Step();
  EXPECT_EQ(ScreenRect(column).height, 20);
}

TEST_F(LayoutTest, AWrappedTextPushesItsNeighboursInTheSameFrame) {
  auto& column = Add<VerticalLayoutGroup>({0, 0, 100, 500});
  Text& words = AddText("one", {0, 0, 100, 1}, &column);
  words.object().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  auto& below = Add<RectTransform>({0, 0, 10, 10}, &column);
  Step();
  // Measured while the text is one line, as the unit for the three lines below.
  const float line = words.preferredHeight();
  words.SetText("northern southern western");
  Step();
  EXPECT_EQ(ScreenRect(below).yMax(), 500 - 3 * line);
  // Spaces get quads too, 25 in all for the 25 characters.
  EXPECT_EQ(words.mesh().vertices.size(), 25 * 4);
}

// Three columns of 100 with gaps of 10 fit in 340. The fifth child is thus second in the second
// row, at 110, and at 300 - 50 - 10 - 50 = 190.
TEST_F(LayoutTest, AGridFillsLinesFromItsCorner) {
  auto& grid = Add<GridLayoutGroup>({0, 0, 340, 300});
  grid.SetCellSize({100, 50});
  grid.SetSpacing({10, 10});
  RectTransform* last = nullptr;
  for (int index = 0; index < 5; ++index) last = &Add<RectTransform>({}, &grid);
  const auto settled = [&] { return Step(), ScreenRect(*last); };

  EXPECT_EQ(settled(), (Rect{110, 190, 100, 50}));
  EXPECT_EQ(LayoutRebuilder::GetPreferredHeight(grid.rectTransform()), 110);
  // Two columns make three rows. The fifth child starts the last row from the right, so it stands
  // in the second column.
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  EXPECT_EQ(settled(), (Rect{110, 130, 100, 50}));
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  grid.SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
  // Going up in columns of two, the fifth child is the lower one of the third column.
  grid.SetStartAxis(kVertical);
  EXPECT_EQ(settled(), (Rect{220, 190, 100, 50}));
}

}  // namespace
}  // namespace orbis

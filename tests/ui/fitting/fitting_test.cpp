/*
 * Builds small boxes of children on a canvas, runs a layout control over them and checks where the
 * children land, how big the box becomes and which children stay active. The layout tests call the
 * control by hand after setting its fields, with Rebind(), SetRectControl() or Record() followed
 * by Resize(), and read the result without waiting for a frame. The last test sets camera margins
 * for notched screens. It relies on frames being stepped and on a notch type shared by the
 * fitters, so the order of its calls matters.
 */
#include "engine/scene/engine.h"
#include "support/canvas_test.h"
#include "ui/fitting/line_controls.h"
#include "ui/fitting/screen_fitter.h"
#include "ui/fitting/size_controls.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::Pointwise;

class FittingTest : public CanvasTest {
 protected:
  /// A container at the origin with children of those lengths across and down.
  RectTransform& Container(const std::vector<float>& lengths) {
    RectTransform& rect = RectTransform::Create("Box", &canvas().transform(), {0, 0});
    for (const float length : lengths) RectTransform::Create("Child", &rect, {length, length});
    return rect;
  }

  static std::vector<float> Positions(const RectTransform& rect, Axis axis) {
    std::vector<float> places;
    for (int index = 0; index < rect.childCount(); ++index) {
      places.push_back(RectTransform::Of(&rect.GetChild(index))->anchoredPosition()[axis]);
    }
    return places;
  }
};

// Both boxes hold lengths that add up to 230 with a gap of 10. The children sit at 0, 100 + 10 =
// 110 and 110 + 50 + 10 = 170 either way. The row's width also counts a gap at each end, 230 + 4 *
// 10 = 270, while the column's height counts the two in between, 230 + 2 * 10 = 250.
TEST_F(FittingTest, RowsCountAGapAroundTheChildrenAndColumnsOnlyBetweenThem) {
  RectTransform& row = Container({100, 50, 80});
  auto& across = row.object().AddComponent<HorizontalRectTrasformControl>();
  across.mSpaceValue = 10;
  across.Rebind();
  EXPECT_THAT(Positions(row, kHorizontal), ElementsAre(0, 110, 170));
  EXPECT_EQ(row.sizeDelta().x, 270);
  across.mEnableMinSize = true;
  // The minimum wins because 400 is more than the 270 that the children need.
  across.mMinSize = 400;
  across.Rebind();
  EXPECT_EQ(row.sizeDelta().x, 400);

  RectTransform& column = Container({100, 50, 80});
  auto& down = column.object().AddComponent<VerticalRectTrasformControl>();
  down.mSpaceValue = 10;
  down.SetRectControl(&column);
  // Places down a column are negative because y points up.
  EXPECT_THAT(Positions(column, kVertical), ElementsAre(0, -110, -170));
  EXPECT_EQ(column.sizeDelta().y, 250);

  down.ClearChildren();
  EXPECT_EQ(column.childCount(), 0);
  Step();
}

TEST_F(FittingTest, OnlyChildrenThatMeetTheViewportStayActive) {
  RectTransform& viewport = RectTransform::Create("View", &canvas().transform(), {200, 100});
  viewport.SetAnchoredPosition({300, 0});
  RectTransform& row = Container({100, 100, 100, 100, 100, 100});
  // With the pivot on the left edge, a child's place is where it begins, so the six begin at 0,
  // 100, 200 and so on up to 500.
  for (int index = 0; index < row.childCount(); ++index) RectTransform::Of(&row.GetChild(index))->SetPivot({0, 0.5f});
  auto& across = row.object().AddComponent<HorizontalRectTrasformControl>();
  across.mViewport = &viewport;
  across.Rebind();
  // The view spans 200 to 400: the child from 100 to 200 only touches it, and so does the one from 400 to 500.
  std::vector<bool> active;
  for (int index = 0; index < row.childCount(); ++index) active.push_back(row.GetChild(index).object().activeSelf());
  EXPECT_THAT(active, ElementsAre(false, true, true, true, true, false));
}

// In the first case the second child grows from 100 to 150, so the third moves to -100 - 150 =
// -250 and the box becomes 100 + 150 + 100 = 350 high. In the other the second is hidden, the
// third takes its place at -100 and the box shrinks to 200.
TEST_F(FittingTest, ResizeTakesUpAChangeOfHeightOrAHiddenChild) {
  struct Case {
    const char* what;
    bool hide;
    std::vector<float> places;
    float height;
  };
  for (const Case& test : {Case{"grown", false, {0, -100, -250}, 350}, Case{"hidden", true, {0, -100, -100}, 200}}) {
    RectTransform& box = RectTransform::Create("Box", &canvas().transform(), {100, 300});
    auto& sizes = box.object().AddComponent<VerticalSizeControl>();
    // The children are made out of order, so mChildren[1] is the one at -100 only if they are
    // sorted from the top.
    for (const float y : {-200.0f, 0.0f, -100.0f}) {
      RectTransform& child = RectTransform::Create("Child", &box, {100, 100});
      // Anchors and pivot at the top left make the anchored y the distance of a child's top edge
      // below the top of the box.
      child.SetAnchors({0, 1}, {0, 1});
      child.SetPivot({0, 1});
      child.SetAnchoredPosition({0, y});
    }
    sizes.CollectChildren();
    // The recording has to come before the change below, as Resize() is meant to take up what has
    // changed since.
    sizes.Record();
    RectTransform& second = *sizes.mChildren[1].rect;
    EXPECT_EQ(second.anchoredPosition().y, -100) << "recorded from the top";
    if (test.hide) {
      second.object().SetActive(false);
    } else {
      second.SetSizeDelta({100, 150});
    }
    sizes.Resize();
    std::vector<float> places;
    for (const ChildInfo& child : sizes.mChildren) places.push_back(child.rect->anchoredPosition().y);
    EXPECT_THAT(places, Pointwise(testing::FloatEq(), test.places)) << test.what;
    EXPECT_EQ(box.rect().height, test.height) << test.what;
  }
}

TEST_F(FittingTest, TheDeviceModelAndTheNotchTypeChooseTheCamerasMargins) {
  struct Model {
    const char* model;
    ENotchType type;
  };
  // The pairs pin down that letter case counts, since "Mi 8" finds nothing while "MI 8 Lite" does,
  // and that a longer model name still matches. A model that is not listed yields NONE.
  for (const Model& test : {Model{"MI 8 Lite", ENotchType::MI8}, Model{"Mi 8", ENotchType::NONE},
                            Model{"OPPO PACM00", ENotchType::OPPO}, Model{"HUAWEI P20 Pro", ENotchType::HUAWEI},
                            Model{"vivo x21A", ENotchType::VIVO}, Model{"iPhone10,3", ENotchType::NONE}}) {
    EXPECT_EQ(ScreenFitter::getAndroidNotchByWhiteList(test.model), test.type) << test.model;
  }
  const Rect huawei = ScreenFitter::CameraRectFor(ScreenFitter::getScreenMargins(ENotchType::HUAWEI), {1080, 2280});
  // The margin of 90 pixels comes off the top: the height is (2280 - 90) / 2280, and y, which
  // counts from the bottom, stays 0.
  EXPECT_FLOAT_EQ(huawei.height, 2190.0f / 2280);
  EXPECT_EQ(huawei.y, 0);

  engine().screen().size = {1000, 2000};
  // The type is set while no fitter exists yet, and both fitters made afterwards must take it up.
  ScreenFitter::SetNotchType(ENotchType::VIVO);
  auto& first = SceneObject::Create("Main").AddComponent<ScreenFitter>();
  first.object().AddComponent<Camera>();
  auto& second = SceneObject::Create("Ui").AddComponent<ScreenFitter>();
  second.object().AddComponent<Camera>();
  // Each camera is added after its fitter, so the results are read once a frame has run.
  Step();
  EXPECT_TRUE(first.fitNotch);
  EXPECT_FLOAT_EQ(second.getCamera()->rect.height, 1904.0f / 2000) << "a type chosen before the first fitter stays";

  ScreenFitter::SetNotchTypeByIndex(0);
  EXPECT_FALSE(first.fitNotch || second.fitNotch);
  EXPECT_EQ(first.getCamera()->rect.height, 1);
  EXPECT_TRUE(ScreenFitter::IsAllCameraReset());
  // Index 1 brings margins of 88 at the top and 68 at the bottom, so the camera starts at 68 /
  // 2000 and is 1844 / 2000 high. Both fitters show it at once, with no frame in between.
  ScreenFitter::SetNotchTypeByIndex(1);
  for (const ScreenFitter* fitter : {&first, &second}) {
    EXPECT_TRUE(fitter->fitNotch);
    EXPECT_FLOAT_EQ(fitter->getCamera()->rect.y, 68.0f / 2000);
    EXPECT_FLOAT_EQ(fitter->getCamera()->rect.height, (2000.0f - 88 - 68) / 2000);
  }
  // A reset after one fitter is gone must still reach the other, so what the fitters share may not
  // hold on to a destroyed one.
  Destroy(&first.object());
  Step();
  ScreenFitter::ResetScreenRect();
  EXPECT_TRUE(second.getCamera()->rect.height == 1);
}

}  // namespace
}  // namespace orbis

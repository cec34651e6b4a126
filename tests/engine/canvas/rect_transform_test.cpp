/*
 * Checks how anchors, pivots, parents and the canvas's render mode turn into rectangles on the
 * screen, and how points map back. Boxes are added by their lower left corner and size, but
 * positions refer to the pivot, which lies at the centre unless a test sets another. Several
 * checks come straight after a change, with no Step between, so rectangles must follow their
 * parents at once.
 */
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/rect_transform_utility.h"
#include "support/canvas_test.h"

namespace orbis {
namespace {

using RectTransformTest = CanvasTest;

TEST_F(RectTransformTest, ATemplateTakesItsSizeFromWhereverItIsPutAndFollowsIt) {
  auto& frame = Add<RectTransform>({100, 100, 400, 200});
  // The bar hangs from the frame's upper edge and is 20 narrower than it: 400 wide gives 380,
  // starting at 110. The icon is centred on the bar's right edge.
  SceneObject& bar = Spawn(R"({"components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
      "pivot": [0.5, 1], "sizeDelta": [-20, 50]}], "children": [{"name": "Icon", "components": [{"type": "Image"},
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [30, 0]}]}]})",
                           &frame);
  EXPECT_EQ(ScreenRect(bar.transform()), (Rect{110, 250, 380, 50}));
  frame.SetOffsetMax({300, 400});
  EXPECT_EQ(ScreenRect(bar.transform()), (Rect{110, 350, 180, 50}));
  // The bar ends at 290, so an icon of 30 spans 275 to 305.
  EXPECT_EQ(ScreenRect(*bar.transform().Find("Icon")), (Rect{275, 350, 30, 50}));
}

TEST_F(RectTransformTest, PositionAndAnchoredPositionAreOneThing) {
  auto& rect = Add<RectTransform>({0, 0, 100, 100});
  rect.SetPosition({300, 400, 5});
  EXPECT_THAT(rect.anchoredPosition3D(), IsNear(Vector3(300, 400, 5)));
  // The new parent's corner is at (200, 200). The rectangle keeps its place in the world, so its
  // anchored position drops by that much.
  rect.SetParent(&Add<RectTransform>({200, 200, 50, 50}));
  EXPECT_THAT(rect.anchoredPosition(), IsNear(Vector2(100, 200)));
  // The parent ends at 250: less the inset of 10 and the size of 20, the rectangle starts at 220.
  // Its height is untouched.
  rect.SetInsetAndSizeFromParentEdge(RectEdge::Right, 10, 20);
  EXPECT_EQ(ScreenRect(rect), (Rect{220, 350, 20, 100}));
}

TEST_F(RectTransformTest, TheScalerKeepsTheCanvasOnAScreenOfAnySize) {
  engine().screen().size = {540, 1200};
  auto& scaler = canvas().object().AddComponent<CanvasScaler>();
  // Matching the width scales by 540 / 1080, or 0.5, so the height is 1200 / 0.5.
  EXPECT_EQ(canvas().rectTransform().rect().size(), Vector2(1080, 2400));
  // Matching the height scales by 1200 / 1920, or 0.625, and gives a width of 864. This is a plain
  // field, so the change is read back after a Step.
  scaler.matchWidthOrHeight = 1;
  Step();
  EXPECT_EQ(canvas().rectTransform().rect().size(), Vector2(864, 1920));
  EXPECT_EQ(ScreenRect(canvas()), (Rect{0, 0, 540, 1200}));
}

TEST_F(RectTransformTest, ACameraCanvasFillsItsCamerasViewAndMapsPointsBack) {
  Camera& camera = AddCamera({5, 10, -20});
  canvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas().SetWorldCamera(camera);
  auto& rect = Add<RectTransform>({100, 200, 50, 50});
  Step();
  // The box's centre, (125, 225), comes back through the camera's projection, which costs a little
  // precision.
  EXPECT_THAT(RectTransformUtility::WorldToScreenPoint(&camera, rect.position()), IsNear(Vector2(125, 225), 0.05f));
  // The result is relative to the pivot: (100, 230) - (125, 225).
  EXPECT_THAT(*RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {100, 230}, &camera),
              IsNear(Vector2(-25, 5), 0.05f));
}

TEST_F(RectTransformTest, ScriptsBuildAndMeasureAnInterface) {
  // Called for its effect alone, as the script looks for an object named Canvas.
  canvas();
  // Two ideographs at size 30 make a width of 60, once ForceUpdateCanvases has run the fitter
  // inside the script. The label's centre is at 540, so a point at 550 lies 10 to its right.
  EXPECT_EQ(Lua<std::string>(R"(
    local label = Engine.SceneObject("Label", Engine.SceneObject.Find("Canvas").transform):AddComponent(Engine.Text)
    label.text, label.fontSize, label.alignment = "联盟", 30, Engine.TextAnchor.MiddleCenter
    label.object:AddComponent(Engine.ContentSizeFitter).horizontalFit = "PreferredSize"
    Engine.Canvas.ForceUpdateCanvases()
    local hit, point = Engine.RectTransformUtility.ScreenPointToLocalPointInRectangle(label.transform, Engine.Vector2(550, 960))
    return table.concat({label.rectTransform.rect.width, tostring(hit), point.x}, " "))"),
            "60 true 10");
}

}  // namespace
}  // namespace orbis

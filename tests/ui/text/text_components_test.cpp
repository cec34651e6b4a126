/*
 * Covers small helpers around Text: numbered font styles, fitting a height to the number of lines,
 * cutting long strings, underlining and measuring or placing elements. The tests share nothing but
 * the canvas fixture; each builds its own text, triggers the helper and reads back the property,
 * mesh or pixel that it changed. Where a helper acts by itself, as Underline does, a Step is
 * needed first; the others answer directly.
 */
#include "core/scene/placement.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/drawing/mesh_effect.h"
#include "support/canvas_test.h"
#include "ui/text/font_info.h"
#include "ui/text/text_fitting.h"
#include "ui/text/underline.h"

namespace orbis {
namespace {

using TextComponentsTest = CanvasTest;

TEST_F(TextComponentsTest, AStyleIsAppliedAtLoadAndWhenItsNumberChanges) {
  SceneObject& label =
      Spawn(R"({"components": [{"type": "FontSetter", "rFontID": 38}, {"type": "Text"}, {"type": "Outline"}]})");
  Text& text = *label.GetComponent<Text>();
  FontSetter& setter = *label.GetComponent<FontSetter>();
  EXPECT_EQ(text.fontSize(), 18);
  EXPECT_EQ(Color32::From(label.GetComponent<Outline>()->effectColor()), (Color32{25, 50, 70}));

  text.SetFontSize(99);
  // Setting the number that is already set applies nothing, so the size of 99 stays. The unknown
  // 39 is logged and leaves the text alone as well.
  setter.SetFontID(38);
  setter.SetFontID(39);
  EXPECT_EQ(text.fontSize(), 99);
  EXPECT_EQ(console.Count("can not find FontInfo 39"), 1);
  // Number 0 is a style too: it makes the text transparent and its size 0.
  setter.SetFontID(0);
  EXPECT_EQ(text.color(), kClear);
  EXPECT_EQ(text.fontSize(), 0);
}

TEST_F(TextComponentsTest, TheFitControllerCountsLinesInUnitsAtAnyScale) {
  canvas().SetScaleFactor(2);
  Text& text = AddText("联盟领地战争", {0, 0, 60, 30});
  auto& element = text.object().AddComponent<LayoutElement>();
  element.SetPreferredHeight(30);
  auto& fit = text.object().AddComponent<UITextFitController>();
  fit.RefreshText();
  // The height of 30 found at the first refresh serves as the height of one line, and three lines
  // are needed. The scale factor of 2 must not enter into the count.
  EXPECT_EQ(element.preferredHeight(), 3 * 30);

  element.SetPreferredHeight(7);
  fit.RefreshText();
  // A refresh after which nothing has changed does not overwrite a height set from outside.
  EXPECT_EQ(element.preferredHeight(), 7);
  fit.offsetPixels = 500;
  fit.RefreshText();
  // 500 more on a width of 60 is 8 1/3 lines, which with rounding up turns 3 lines into 12. The
  // height of a line is still the first 30, not the 7 set in between.
  EXPECT_EQ(element.preferredHeight(), 12 * 30);
}

TEST_F(TextComponentsTest, ALongTextIsCutBetweenCharacters) {
  // An ideograph is as wide as the font's own size, 16.
  const std::tuple<const char*, float, const char*> cases[] = {{"联盟领地", 48, "联盟..."},
                                                               {"联盟领地", 49, "联盟领..."},
                                                               {"联盟领地", 65, "联盟领地"},
                                                               {"联盟", 0, "..."},
                                                               {"", -1, ""},
                                                               {"\xFF联盟", 30, "\uFFFD..."}};
  for (const auto& [words, limit, expected] : cases) {
    Text& text = AddText(words);
    InterceptLongContent::SetTextAfterCut(text, limit);
    EXPECT_EQ(text.text(), expected);
  }
  // A missing text is accepted without an error.
  Lua("InterceptLongContent.SetTextAfterCut(nil, 10)");
}

TEST_F(TextComponentsTest, AnUnderlineSpansTheTextInTheColourThatItHadAtFirst) {
  DrawRealPixels(200, 100);
  Text& text = AddText("HIM", {0, 0, 200, 100});
  text.SetFontSize(60);
  text.SetColor(kRed);
  // The underline takes its colour when it is added, so the later blue changes the letters only.
  auto& underline = text.object().AddComponent<Underline>();
  text.SetColor(kBlue);
  Step();
  const std::span<const UIVertex> vertices = text.mesh().vertices;
  // Three letters have 4 vertices each; what follows the first 12 is the line.
  const Rect letters = BoxAround(vertices.first(12));
  const Rect line = BoxAround(vertices.subspan(12));
  EXPECT_EQ(line, (Rect{letters.x, letters.y - 3, letters.width, 2}));
  // The mesh counts y from the middle of the picture, which is 100 high, so 50 is added to get the
  // pixel row.
  EXPECT_THAT(PixelAt(100, RoundToInt(50 + line.y)), LooksLike(kRed));

  MeshBuilder triangle{std::vector<UIVertex>(3), {0, 1, 2}};
  underline.ModifyMesh(triangle);
  // A mesh that does not hold a whole quad is passed through without a line.
  EXPECT_EQ(triangle.vertices.size(), 3);
}

TEST_F(TextComponentsTest, AnUnderlineWithoutAFontRemovesItself) {
  SceneObject& label = Spawn(R"({"components": [{"type": "Text", "text": "a", "font": null}, {"type": "Underline"}]})");
  Step();
  EXPECT_EQ(label.GetComponent<Underline>(), nullptr);
  EXPECT_EQ(console.Count("Text.font is null"), 1);
}

TEST_F(TextComponentsTest, ScriptsMeasureInkAndPinElementsToWorldPoints) {
  AddCamera({0, 0, -10}).SetName("Eye");
  canvas().object().AddComponent<CanvasScaler>();
  Text& text = AddText("城 城");
  Lua(R"(
    local find = Engine.SceneObject.Find
    text = find("Element"):GetComponent(Engine.Text)
    Game.GameTools.Adjust(Engine.SceneObject().transform, text.transform, find("Eye"):GetComponent(Engine.Camera),
                          find("Canvas"):GetComponent(Engine.CanvasScaler)))");
  // Only the ink counts: the space between the two characters adds nothing.
  EXPECT_EQ(Lua<int>("return Utils.GetTextWidth(text)"), 2 * text.font()->GetGlyph(U'城', 16).bounds.width);
  // The canvas centre is (540, 960), so 40 upwards gives 1000. The rectangle of 400 x 100 around
  // that point starts at (340, 950).
  EXPECT_THAT(MoveAnchoredPositionY(text.rectTransform(), 40), IsNear(Vector2(540, 1000)));
  EXPECT_EQ(GetWorldRect(text.rectTransform()), (Rect{340, 950, 400, 100}));
  Vector2 local;
  // The point lies far outside the rectangle and still counts as a hit, so true only means that a
  // local position was found.
  EXPECT_TRUE(ScreenPointHit(text.rectTransform(), {0, 0}, local));
  EXPECT_THAT(local, IsNear(Vector2(-540, -1000)));
}

}  // namespace
}  // namespace orbis

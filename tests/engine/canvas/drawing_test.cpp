/*
 * Draws whole canvases and checks the result, by reading pixels back from a 100 by 100 screen or
 * by counting draws, rebuilds and raycast hits. The pixel tests share a fixture whose helpers
 * first step the engine and then look at the screen, so a change made just before a check has to
 * pass through rebuilding and batching to be seen. The later tests use the plain canvas fixture
 * and read statistics, raycasts or glyphs instead. Most expected counts are products of
 * overlapping box sizes, so moving a box means working its numbers out again.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/drawing/canvas_batch.h"
#include "engine/canvas/drawing/mask.h"
#include "engine/canvas/drawing/mesh_effect.h"
#include "engine/canvas/image/raw_image.h"
#include "engine/canvas/text/characters.h"
#include "engine/canvas/text/text_mesh.h"
#include "support/canvas_test.h"

namespace orbis {
namespace {

// Fills the whole sprite with one colour, so that sampling anywhere in it gives that colour and no
// edge blends. Each call makes a texture of its own.
Ref<Sprite> Plain(Color color) {
  return Sprite::Create(Texture::Create(Picture::Filled(4, 4, Color32::From(color))), {0, 0, 4, 4});
}

// The constructor asks for real pixels before a test adds anything. Both helpers step the engine
// themselves, so a test needs no Step between a change and its check.
class DrawingTest : public CanvasTest {
 protected:
  DrawingTest() { DrawRealPixels(100, 100); }

  Color Seen(int x, int y) { return Step(), PixelAt(x, y); }

  // Counts exact matches after conversion to bytes, so pixels blended at an antialiased edge are
  // left out. Boxes therefore sit on whole pixels to give exact counts.
  int CountPixels(Color color) {
    Step();
    const Picture screen = Screenshot();
    return static_cast<int>(std::count(screen.pixels.begin(), screen.pixels.end(), Color32::From(color)));
  }
};

// The boxes overlap from 40 to 60 on both axes, and (50, 50) lies in that square, so its colour
// tells which box is drawn last.
TEST_F(DrawingTest, DrawsInHierarchyOrderAndFollowsEveryChange) {
  Image& back = AddBox({0, 0, 60, 60}, kRed);
  Image& front = AddBox({40, 40, 60, 60});
  front.SetSprite(Plain(kGreen));
  EXPECT_THAT(Seen(50, 50), LooksLike(kGreen));
  back.transform().SetAsLastSibling();
  EXPECT_THAT(Seen(50, 50), LooksLike(kRed));
  back.SetColor(kBlue);
  EXPECT_THAT(Seen(50, 50), LooksLike(kBlue));
  // The anchored position places the pivot, here the box's centre, so the box now reaches from -30
  // to 30 and uncovers (50, 50).
  back.rectTransform().SetAnchoredPosition({0, 0});
  EXPECT_THAT(Seen(50, 50), LooksLike(kGreen));
  front.SetSprite(Plain(kRed));
  front.SetTint(Grey(0.5f));
  EXPECT_THAT(Seen(50, 50), LooksLike(Color{0.5f, 0, 0}));
  Destroy(front.object());
  EXPECT_THAT(Seen(50, 50), LooksLike(kBlack));
  canvas().SetEnabled(false);
  EXPECT_THAT(Seen(10, 10), LooksLike(kBlack));
}

TEST_F(DrawingTest, GroupsFadeAndInnerCanvasesSortByThemselves) {
  auto& group = Add<CanvasGroup>({0, 0, 100, 100});
  auto& inner = Add<Canvas>({0, 0, 100, 100}, &group);
  Image& white = AddBox({0, 0, 100, 100}, kWhite, &inner);
  // Added after the group, so it covers the left half of the white box until the inner canvas
  // sorts by itself.
  AddBox({0, 0, 50, 100}, kBlack);
  group.SetAlpha(0.5f);
  EXPECT_THAT(Seen(25, 50), LooksLike(kBlack));
  EXPECT_THAT(Seen(75, 50), LooksLike(Grey(0.5f)));
  // With an order of 1 the inner canvas is drawn over the black box, but the group's alpha still
  // reaches it: white at 0.5 over black is grey.
  inner.SetOverrideSorting(true);
  inner.SetSortingOrder(1);
  EXPECT_THAT(Seen(25, 50), LooksLike(Grey(0.5f)));
  group.SetAlpha(0.25f);
  EXPECT_THAT(Seen(75, 50), LooksLike(Grey(0.25f)));
  // Leaving the group takes the fading away, and the inner canvas must also drop the image from
  // its list.
  white.transform().SetParent(&canvas().transform());
  EXPECT_THAT(Seen(25, 50), LooksLike(kWhite));
  EXPECT_TRUE(inner.graphics().empty());
}

TEST_F(DrawingTest, WhatChangesBelowADisabledCanvasShowsOnlyOnceItIsEnabled) {
  auto& inner = Add<Canvas>({0, 0, 100, 100});
  Image& hidden = AddBox({0, 0, 50, 100}, kRed, &inner);
  AddBox({50, 0, 50, 100}, kBlue);
  Step();
  inner.SetEnabled(false);
  Step();
  // Changed while its canvas is disabled, so the new colour has to be kept until the canvas draws
  // again.
  hidden.SetColor(kGreen);
  EXPECT_THAT(Seen(25, 50), LooksLike(kBlack));
  EXPECT_THAT(Seen(75, 50), LooksLike(kBlue));
  inner.SetEnabled(true);
  EXPECT_THAT(Seen(25, 50), LooksLike(kGreen));
}

// The inner box stands at 40 to 100 on the screen, and a sixth of its 60 pixels leaves x from 40
// to 50. Cut with the outer box, which ends at 60, that gives 10 by 20 red pixels, and the rest of
// the outer box stays blue.
TEST_F(DrawingTest, NestedMasksShowOnlyTheirCommonShapeAndLeaveNoTrace) {
  Image& outer = AddBox({0, 0, 60, 60}, kBlue);
  outer.object().AddComponent<Mask>();
  Image& inner = AddBox({40, 40, 60, 60}, kGreen, &outer);
  inner.SetImageType(ImageType::Filled);
  inner.SetFillMethod(FillMethod::Horizontal);
  inner.SetFillAmount(1.0f / 6);
  inner.object().AddComponent<Mask>().SetShowMaskGraphic(false);
  AddBox({-40, -40, 100, 100}, kRed, &inner);
  // Drawn after the nested masks and away from them. Its child would fill the screen with green,
  // so exactly 10 by 10 green pixels show that nothing of the earlier masks is left over, and that
  // the hidden mask graphic was not drawn.
  Image& later = AddBox({90, 90, 10, 10});
  later.object().AddComponent<Mask>();
  AddBox({-90, -90, 100, 100}, kGreen, &later);

  EXPECT_EQ(CountPixels(kRed), 10 * 20);
  EXPECT_EQ(CountPixels(kBlue), 60 * 60 - 10 * 20);
  EXPECT_EQ(CountPixels(kGreen), 10 * 10);
}

TEST_F(DrawingTest, ARectangleMaskClipsWhatScrollsThroughItWithoutAnotherDraw) {
  AddBox({0, 0, 5, 5});
  auto& view = Add<RectMask2D>({20, 20, 40, 40});
  Image& row = AddBox({-10, 100, 100, 10}, kRed, &view);
  EXPECT_EQ(CountPixels(kRed), 0);
  // The row is 10 high and centred at 39, so it spans 34 to 44 inside a view 40 high, and 6 of its
  // lines remain.
  row.rectTransform().SetAnchoredPosition({40, 39});
  EXPECT_EQ(CountPixels(kRed), 40 * 6);
  // The small box outside the mask and the clipped row still share one draw.
  EXPECT_EQ(canvas().batch().Draws().size(), 1);
  // The view now spans 20 to 50 by 20 to 80, so the row fits in height and is cut to 30 in width.
  view.rectTransform().SetOffsetMax({50, 80});
  EXPECT_EQ(CountPixels(kRed), 30 * 10);
  // Unclipped, the row starts at x 10 and runs off the screen at 100, which leaves 90 columns.
  row.SetMaskable(false);
  EXPECT_EQ(CountPixels(kRed), 90 * 10);
}

TEST_F(DrawingTest, TextsStayRightWhenAnotherFillsTheFontsTexture) {
  Text& block = AddText("█", {0, 0, 100, 100});
  block.SetColor(kRed);
  auto& outline = block.object().AddComponent<Outline>();
  outline.SetEffectColor(kGreen);
  outline.SetEffectDistance({3, 3});
  const int ink = CountPixels(kRed);
  EXPECT_GT(ink, 200);
  EXPECT_GT(CountPixels(kGreen), 100);

  std::u32string many;
  for (char32_t character = U'一'; many.size() < 60; ++character) many += character;
  // Placed to the right of the screen, so its 60 large glyphs crowd the font's texture without
  // adding a visible pixel. The block must then find its own glyph again in the renewed texture.
  AddText(EncodeUtf8(many), {200, 0, 9000, 200}).SetFontSize(100);
  EXPECT_EQ(CountPixels(kRed), ink);
  EXPECT_GT(block.font()->glyphs().generation(), 0);
}

TEST_F(DrawingTest, CamerasDrawTheirCanvasesWorldCanvasesAndTextMeshes) {
  Camera& camera = AddCamera({0, 0, -10});
  canvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas().SetWorldCamera(camera);
  Add<RawImage>({0, 0, 100, 100}).SetTexture(Plain(kBlue)->texture());
  SceneObject& sign = Spawn(R"({"position": [3, 0, 0], "scale": [0.02, 0.02, 0.02],
      "components": [{"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "Image", "color": "#00ff00"}]})");
  Spawn(R"({"components": [{"type": "TextMesh", "text": "█", "color": "#ff0000", "characterSize": 0.5}]})");

  EXPECT_THAT(Seen(2, 97), LooksLike(kBlue));
  EXPECT_THAT(PixelAt(camera, {3, 0, 0}), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(camera, {0, 0, 0}), LooksLike(kRed));
  statistics() = {};
  sign.transform().SetPosition({-3, 2, 0});
  Step();
  EXPECT_THAT(PixelAt(camera, {-3, 2, 0}), LooksLike(kGreen));
  // Moving a world canvas must not place its meshes again. The counters were cleared after the
  // first frames, so only the move is measured.
  EXPECT_EQ(statistics().meshesPlaced, 0);
}

TEST_F(CanvasTest, ImagesAndTextsShareADrawAndOnlyWhatChangedIsRebuilt) {
  const Ref<Sprite> sprite = Plain(kRed);
  Text* label = nullptr;
  for (int index = 0; index < 10; ++index) {
    AddBox({0, 0, 50, 50}).SetSprite(sprite);
    label = &AddText("Gold 100");
  }
  Step();
  EXPECT_EQ(canvas().batch().Draws().size(), 1);

  statistics() = {};
  label->SetText("Gold 100");
  Step(2);
  // Setting an equal text counts as no change, even over two frames.
  EXPECT_EQ(statistics().meshesRebuilt + statistics().meshesPlaced + statistics().batchings, 0);
  for (const char* words : {"Gold 99", "Gold 1000", "Gold 10000"}) {
    label->SetText(words);
    Step();
  }
  EXPECT_EQ(statistics().meshesRebuilt, 3);
  // The texts go from 8 characters to 7, 9 and 10. Each rebuilds the label's mesh, but the batch
  // is put together just once.
  EXPECT_EQ(statistics().batchings, 1);
}

TEST_F(CanvasTest, AHitMustPassTheMasksAndGroupsAbove) {
  auto& group = Add<CanvasGroup>({0, 0, 100, 100});
  Image& image = AddBox({0, 0, 100, 100}, kWhite, &Add<RectMask2D>({0, 0, 50, 50}, &group));
  // Read without a Step before it, so the depth has to be there as soon as the image is asked.
  EXPECT_EQ(image.depth(), 0);
  EXPECT_TRUE(image.Raycast({25, 25}, nullptr));
  // Inside the image, which is 100 wide, but outside the mask, which ends at 50.
  EXPECT_FALSE(image.Raycast({75, 25}, nullptr));
  image.transform().SetLocalScale(Vector3(0));
  EXPECT_FALSE(image.Raycast({25, 25}, nullptr));
  image.transform().SetLocalScale(Vector3(1));
  group.blocksRaycasts = false;
  EXPECT_FALSE(image.Raycast({25, 25}, nullptr));
}

TEST_F(CanvasTest, AFontComesFromABundleAndFallsBackForWhatItLacks) {
  WriteAsset("Bundles/fonts/Mono.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
  WriteAsset("Bundles/fonts/Broken.ttf", "no font");
  const Ref<Font> font = LoadAsset<Font>("fonts/Mono");
  EXPECT_EQ(font->GetGlyph(U'i').advance, font->GetGlyph(U'W').advance);
  // The bundled font has no ideographs, so this glyph comes from a fallback, with an advance of a
  // full square at size 30.
  EXPECT_EQ(font->GetGlyph(U'城', 30).advance, 30);
  EXPECT_THAT(ErrorOf([&] { LoadAsset<Font>("fonts/Broken"); }), testing::HasSubstr("no scalable font"));
}

}  // namespace
}  // namespace orbis

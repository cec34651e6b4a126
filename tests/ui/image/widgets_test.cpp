/*
 * Covers the small components that sit beside an image or a model: a bar with its numbers, sets of
 * sprites, striped list rows, stencil masks, a captured screen and a model stretched to the
 * screen. Most tests add a component to an object, point its public fields at the parts it drives,
 * call a setter or step frames, and read the result from those parts. Where a component needs its
 * fields when it wakes, the object is kept inactive until they are set. The fixture supplies named
 * sprites, and the captured-image and scene tests use it under other names.
 */
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/canvas_test.h"
#include "ui/image/bars.h"
#include "ui/image/scene_widgets.h"
#include "ui/image/sprite_sets.h"
#include "ui/image/unmask_image.h"
#include "ui/rows/list_controller.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class WidgetsTest : public CanvasTest {
 protected:
  // The names start from s0 on every call, so two calls give different sprites with the same name.
  static std::vector<Ref<Sprite>> Sprites(int count) {
    std::vector<Ref<Sprite>> sprites;
    for (int index = 0; index < count; ++index) {
      sprites.push_back(CreateAsset<Sprite>());
      sprites.back()->SetName(fmt::format("s{}", index));
    }
    return sprites;
  }
};

TEST_F(WidgetsTest, ABarShowsItsShareAndBothNumbers) {
  auto& slider = Add<Slider>({0, 0, 100, 10});
  Text& text = AddText("");
  auto& bar = slider.object().AddComponent<UIObjectBar>();
  bar.sliderComponent = &slider;
  bar.textComponent = &text;
  bar.Set(3, 4);
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  bar.Set(5, 0);
  // A maximum of 0 gives an empty bar instead of a division by zero, while the text still shows
  // the numbers as given.
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(text.text(), "5/0");
  bar.SetValueMax(10);
  EXPECT_EQ(text.text(), "5/10");
}

TEST_F(WidgetsTest, ASpriteSetPassesOverPlacesOutsideItsList) {
  Image& image = AddBox({0, 0, 10, 10});
  auto& set = image.object().AddComponent<SpriteSet>();
  const std::vector<Ref<Sprite>> sprites = Sprites(3);
  for (const Ref<Sprite>& sprite : sprites) set.Add(sprite);
  set.SetIndex(2);
  EXPECT_EQ(image.sprite(), sprites[2]);
  // The image is changed behind the set's back, so that any sprite the set puts on in the loop
  // would show.
  image.SetSprite(sprites[0]);
  // Place 2 is the current one, 3 is past the end and -1 is before the start. None of them touches
  // the image or the index.
  for (const int ignored : {2, 3, -1}) {
    set.SetIndex(ignored);
    EXPECT_EQ(image.sprite(), sprites[0]) << ignored;
    EXPECT_EQ(set.index(), 2) << ignored;
  }
  // Unlike SetIndex(2), a refresh puts the current sprite on again.
  set.Refresh();
  EXPECT_EQ(image.sprite(), sprites[2]);

  const Ref<ImageAsset> asset = CreateAsset<ImageAsset>();
  // The last sprite is a second s0, different from the first.
  asset->spriteList = {sprites[0], sprites[1], Sprites(1)[0]};
  asset->Init();
  EXPECT_EQ(asset->GetSpriteByName("s1"), sprites[1].get());
  console.ExpectError("two sprites are named s0");
  EXPECT_EQ(asset->GetSpriteByName("s0"), sprites[0].get()) << "the first of a name wins";
  EXPECT_EQ(asset->GetSpriteByName("none"), nullptr);
}

TEST_F(WidgetsTest, RowsOfAListTakeTurnsWithTheirBackgrounds) {
  auto& list = SceneObject::Create("List").AddComponent<ListController>();
  list.Content = &list.transform();
  std::vector<SetBgImageCtrl*> rows;
  const auto addRow = [&] {
    SceneObject& row = SceneObject::Create("Row", &list.transform());
    // The row stays inactive while it is put together, so the component wakes with both of its
    // images in place and the row already under the list.
    row.SetActive(false);
    auto& ctrl = row.AddComponent<SetBgImageCtrl>();
    ctrl._oddSprite = &SceneObject::Create("Odd", &row.transform()).AddComponent<Image>();
    ctrl._evenSprite = &SceneObject::Create("Even", &row.transform()).AddComponent<Image>();
    rows.push_back(&ctrl);
    row.SetActive(true);
  };
  const auto looks = [&] {
    // One letter for each row in the order of creation: '-' for a hidden row, 'o' for the odd
    // background and 'e' for the even one.
    std::string shown;
    for (const SetBgImageCtrl* row : rows) {
      shown += !row->object().activeSelf() ? '-' : row->_oddSprite->object().activeSelf() ? 'o' : 'e';
    }
    return shown;
  };
  for (int count = 0; count < 3; ++count) addRow();
  EXPECT_EQ(looks(), "oeo");
  rows[0]->object().SetActive(false);
  // Hidden rows are not counted, so the second row moves up to first place and changes its
  // background, and so does the third.
  EXPECT_EQ(looks(), "-oe");
  rows[0]->object().SetActive(true);
  EXPECT_EQ(looks(), "oeo");

  auto& stray = SceneObject::Create("Stray").AddComponent<SetBgImageCtrl>();
  // This object is active when the component is added, so it wakes without a list above it and
  // reports that at once. The number of reports is left open.
  EXPECT_GT(console.TakeErrors("node is null"), 0);
  stray.node = &list.transform();
  DestroyImmediate(&stray.object());
}

TEST_F(WidgetsTest, AnUnmaskedImageIsDrawnOnlyOutsideItsMasks) {
  Image& mask = AddBox({0, 0, 100, 100});
  mask.object().AddComponent<InvMask>();
  auto& hole = Add<UnmaskImage>({0, 0, 50, 50}, &mask);
  // With no mask above the image there is nothing to test against, so there is no stencil state.
  EXPECT_EQ(hole.GetStencil(0), std::nullopt);
  const StencilState outside = *hole.GetStencil(2);
  EXPECT_EQ(outside.compare, CompareFunction::NotEqual);
  // Two masks fill the lowest two bits, 2 * 2 - 1 = 3. Drawing where the stencil is not 3 gives
  // the area outside the masks, and a write mask of 0 leaves the stencil as it was for whatever is
  // drawn next.
  EXPECT_EQ(outside.reference, 3);
  EXPECT_EQ(outside.writeMask, 0);
  hole.SetMaskable(false);
  EXPECT_EQ(hole.GetStencil(2)->compare, CompareFunction::Equal) << "an image that is not maskable draws as any does";

  auto& gray = mask.object().AddComponent<UIDiagonalGray>();
  gray.SetTopPercent(0.25f);
  ASSERT_TRUE(mask.material());
  EXPECT_EQ(mask.material()->shader(), Shader::Find("UI/Diagonal-Gray"));
  EXPECT_EQ(mask.material()->GetFloat("_TopLinePercent"), 0.25f);
  // The line that was not set stays at 1.
  EXPECT_EQ(mask.material()->GetFloat("_BottomLinePercent"), 1);
}

}  // namespace
}  // namespace orbis

namespace orbis {
namespace {

using CapturedImageTest = WidgetsTest;

TEST_F(CapturedImageTest, ACaptureReachesTheMaterialAndThenTheScript) {
  auto& capture = Add<ScreenCaptureImage>({0, 0, 100, 100});
  Image& backdrop = AddBox({0, 0, 100, 100});
  // The object is inactive until the capture and the script table are set, so both are there when
  // the component wakes.
  backdrop.object().SetActive(false);
  auto& captured = backdrop.object().AddComponent<UICapturedImage>();
  captured.UiEffectCapturedImage = &capture;
  // `called` is a global of the script, so it can be read back later to count the callbacks.
  captured.InitLua(Lua<LuaTableRef>("called = 0; return {callback = function() called = called + 1 end}"));
  backdrop.object().SetActive(true);
  Step();
  EXPECT_FALSE(capture.capturedTexture()) << "the frame in which it came has not been drawn";
  EXPECT_EQ(Lua<int>("return called"), 0);
  // Further frames let the capture arrive and be passed on. The callback must have run once by
  // then, not once a frame.
  Step(3);
  ASSERT_TRUE(capture.capturedTexture());
  EXPECT_EQ(capture.texture(), capture.capturedTexture());
  ASSERT_TRUE(backdrop.material());
  EXPECT_EQ(backdrop.material()->GetTexture("_MainTex"), capture.capturedTexture());
  EXPECT_EQ(Lua<int>("return called"), 1);
}

// A quad in the world that shows the capture shares its material with a second quad, which must not show it.
TEST_F(CapturedImageTest, ARendererShowsTheCaptureInItsOwnMaterialOnly) {
  auto& capture = Add<ScreenCaptureImage>({0, 0, 100, 100});
  const Ref<Material> shared = Material::Create(Shader::Find("Lit"));
  const auto quad = [&] {
    auto& renderer = SceneObject::Create().AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    return Ref<MeshRenderer>(&renderer);
  };
  const Ref<MeshRenderer> shown = quad();
  const Ref<MeshRenderer> other = quad();
  // This component is added to an active object, so it has to work with fields that are set after
  // it has woken.
  auto& captured = shown->object().AddComponent<UICapturedImage>();
  captured.TextureField = "_MainTex";
  captured.UiEffectCapturedImage = &capture;
  Step(4);
  ASSERT_TRUE(capture.capturedTexture());
  EXPECT_EQ(shown->sharedMaterial()->GetTexture("_MainTex"), capture.capturedTexture());
  // The quad gets a material of its own before the texture is set. Writing to the shared one would
  // put the capture on the second quad as well.
  EXPECT_NE(shown->sharedMaterial(), shared);
  EXPECT_EQ(other->sharedMaterial(), shared);
  EXPECT_NE(shared->GetTexture("_MainTex"), capture.capturedTexture());
}

}  // namespace
}  // namespace orbis

namespace orbis {
namespace {

using SceneWidgetsTest = WidgetsTest;

TEST_F(SceneWidgetsTest, AModelStretchesToATallScreenAndASetterLeavesItsObject) {
  engine().screen().size = {1080, 2340};
  SceneObject& model = SceneObject::Create("Model");
  model.transform().SetLocalScale({2, 2, 2});
  model.AddComponent<UI3DFit>();
  auto& setter = model.AddComponent<DynamicPrefabSetter>();
  setter.mObjPrefab = &SceneObject::Create("Prefab");
  Step();
  // The height is scaled by 2340 / 1920 on top of the model's own 2, about 2.44, while the width
  // keeps its 2.
  EXPECT_FLOAT_EQ(model.transform().localScale().y, 2 * 2340.0f / 1920);
  EXPECT_EQ(model.transform().localScale().x, 2);
  // The setter has removed itself after one frame, and the object that carried it remains.
  EXPECT_EQ(model.GetComponent<DynamicPrefabSetter>(), nullptr);
}

}  // namespace
}  // namespace orbis

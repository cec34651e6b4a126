/*
 * Enters the canvas system's enums and classes in the type registry under their "Engine." names,
 * and sets up the import of font files. The work is split by topic, and RegisterCanvasTypes runs
 * the parts in sequence before handing the registry to the tweens, events, controls and virtual
 * views. Base classes go in ahead of the classes that name them, across the parts as well: Graphic
 * is added with the canvases and serves as base for images and texts.
 */
#include "engine/canvas/registration.h"

#include "engine/assets/importer.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls/registration.h"
#include "engine/canvas/drawing/mask.h"
#include "engine/canvas/drawing/mesh_effect.h"
#include "engine/canvas/events/registration.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/image/raw_image.h"
#include "engine/canvas/image/screen_capture_image.h"
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/layout/line_layout_group.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/text/text.h"
#include "engine/canvas/text/text_mesh.h"
#include "engine/canvas/virtual/registration.h"
#include "engine/reflect/enum_names.h"

namespace orbis {
namespace {

// Parses the bytes at once and leaves the creation of the asset to the returned function. The
// shared pointer around the unique one keeps that function copyable. It is good for one call, as
// the typeface is moved out: a second call would create a font with a null typeface.
DecodedAsset ImportFont(AssetFile file) {
  auto typeface = std::make_shared<std::unique_ptr<Typeface>>(Typeface::FromBytes(std::move(file.bytes)));
  return {[typeface] { return ImportedAsset{CreateAsset<Font>(std::move(*typeface))}; }};
}

void RegisterCanvases(TypeRegistry& types) {
  // Names are matched to values by position, so each list must follow its enum's declaration. Axis
  // also indexes vector components, which makes Horizontal 0 and Vertical 1.
  AddEnumInOrder<Axis>(types, "Engine.Axis", "Horizontal Vertical");
  AddEnumInOrder<RectEdge>(types, "Engine.RectEdge", "Left Right Top Bottom");
  AddEnumInOrder<RenderMode>(types, "Engine.RenderMode", "ScreenSpaceOverlay ScreenSpaceCamera WorldSpace");
  // Nested enums get flat names without their class, so a new one must not repeat a name used
  // elsewhere.
  AddEnumInOrder<CanvasScaler::ScaleMode>(types, "Engine.ScaleMode", "ConstantPixelSize ScaleWithScreenSize");
  AddEnumInOrder<CanvasScaler::ScreenMatchMode>(types, "Engine.ScreenMatchMode", "MatchWidthOrHeight Expand Shrink");
  types.Add<RectTransform, Transform>("Engine.RectTransform");
  types.Add<RectTransformUtility>("Engine.RectTransformUtility");
  types.Add<UIBehaviour, Component>("Engine.UIBehaviour");
  types.Add<Canvas, UIBehaviour>("Engine.Canvas");
  types.Add<CanvasScaler, UIBehaviour>("Engine.CanvasScaler");
  types.Add<CanvasGroup, UIBehaviour>("Engine.CanvasGroup");
  types.Add<Graphic, UIBehaviour>("Engine.Graphic");
  types.Add<Mask, UIBehaviour>("Engine.Mask");
  types.Add<RectMask2D, UIBehaviour>("Engine.RectMask2D");
  types.Add<MeshEffect, UIBehaviour>("Engine.MeshEffect");
  // Outline names MeshEffect as its base, so it stays below that line.
  types.Add<Outline, MeshEffect>("Engine.Outline");
}

void RegisterImages(TypeRegistry& types) {
  AddEnumInOrder<ImageType>(types, "Engine.ImageType", "Simple Sliced Tiled Filled");
  AddEnumInOrder<FillMethod>(types, "Engine.FillMethod", "Horizontal Vertical Radial90 Radial180 Radial360");
  types.Add<Image, Graphic>("Engine.Image");
  types.Add<RawImage, Graphic>("Engine.RawImage");
  // Derives from RawImage rather than from Graphic directly, and so follows it.
  types.Add<ScreenCaptureImage, RawImage>("Engine.ScreenCaptureImage");
}

void RegisterTexts(TypeRegistry& types) {
  AddEnumInOrder<FontStyle>(types, "Engine.FontStyle", "Normal Bold Italic BoldAndItalic");
  // Row by row from the top, three to a row: counted from 0, MiddleRight is 5, in row 1 and column
  // 2. The space that ends the first literal matters, because adjacent literals are joined and
  // MiddleRight would otherwise run into LowerLeft.
  AddEnumInOrder<TextAnchor>(types, "Engine.TextAnchor",
                             "UpperLeft UpperCenter UpperRight MiddleLeft MiddleCenter MiddleRight "
                             "LowerLeft LowerCenter LowerRight");
  AddEnumInOrder<HorizontalWrapMode>(types, "Engine.HorizontalWrapMode", "Wrap Overflow");
  AddEnumInOrder<VerticalWrapMode>(types, "Engine.VerticalWrapMode", "Truncate Overflow");
  types.Add<Font, Asset>("Engine.Font");
  types.Add<Text, Graphic>("Engine.Text");
  // A Renderer, not a Graphic, unlike Text.
  types.Add<TextMesh, Renderer>("Engine.TextMesh");
  for (const char* extension : {".ttf", ".otf", ".ttc"}) Importers::Add(extension, ImportFont);
  // Passed as a function, not as a finished font. Font::Default creates the font on first use and
  // keeps it in a service.
  Importers::AddEngineAsset("Font", [] { return Font::Default(); });
}

void RegisterLayouts(TypeRegistry& types) {
  AddEnumInOrder<ContentSizeFitter::FitMode>(types, "Engine.FitMode", "Unconstrained MinSize PreferredSize");
  AddEnumInOrder<GridLayoutGroup::Corner>(types, "Engine.GridCorner", "UpperLeft UpperRight LowerLeft LowerRight");
  AddEnumInOrder<GridLayoutGroup::Constraint>(types, "Engine.GridConstraint",
                                              "Flexible FixedColumnCount FixedRowCount");
  types.Add<LayoutRebuilder>("Engine.LayoutRebuilder");
  types.Add<LayoutElement, UIBehaviour>("Engine.LayoutElement");
  types.Add<ContentSizeFitter, UIBehaviour>("Engine.ContentSizeFitter");
  types.Add<LayoutGroup, UIBehaviour>("Engine.LayoutGroup");
  // The common base of rows and columns. Its constructor is protected, so only the two classes
  // below can be created, but it is registered to carry the members they share.
  types.Add<LineLayoutGroup, LayoutGroup>("Engine.LineLayoutGroup").NotExported();
  types.Add<HorizontalLayoutGroup, LineLayoutGroup>("Engine.HorizontalLayoutGroup");
  types.Add<VerticalLayoutGroup, LineLayoutGroup>("Engine.VerticalLayoutGroup");
  types.Add<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup");
}

}  // namespace

// The canvases go first, since they add UIBehaviour and Graphic, which the images, texts and
// layouts name as bases.
void RegisterCanvasTypes(TypeRegistry& types) {
  RegisterCanvases(types);
  RegisterImages(types);
  RegisterTexts(types);
  RegisterLayouts(types);
  RegisterCanvasTweens(types);
  RegisterEventTypes(types);
  RegisterControlTypes(types);
  RegisterVirtualViewTypes(types);
}

}  // namespace orbis

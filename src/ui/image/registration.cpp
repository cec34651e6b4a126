/*
 * Enters the image widgets, their enums and their assets into the type registry under the names
 * given here. Each class is added with the base it is to be known by.
 */
#include "ui/image/registration.h"

#include "engine/reflect/enum_names.h"
#include "ui/image/bars.h"
#include "ui/image/image_number.h"
#include "ui/image/l_image.h"
#include "ui/image/scene_widgets.h"
#include "ui/image/sprite_sets.h"
#include "ui/image/unmask_image.h"

namespace orbis {

void RegisterImageWidgetTypes(TypeRegistry& types) {
  // The names must stand in the order of the enum's declaration: None, Square and Circle are 0, 1
  // and 2.
  AddEnumInOrder<ShapeType>(types, "ShapeType", "None Square Circle");
  AddEnumInOrder<ShapeAnchors>(types, "ShapeAnchors",
                               "Center Top Bottom Left Right TopLeft TopRight BottomLeft BottomRight");
  types.Add<LImage, Image>("LImage");
  AddEnumInOrder<ImageNumType>(types, "ImageNumType", "None Hit Heal CritHit ParHit");
  types.Add<ImageNumber, Component>("ImageNumber");
  types.Add<UIObjectBar, Component>("UIObjectBar");
  types.Add<UIDiagonalGray, Component>("UIDiagonalGray");
  types.Add<UnmaskImage, Image>("UnmaskImage");
  types.Add<InvMask, Mask>("InvMask");
  types.Add<UICapturedImage, Component>("UICapturedImage");
  types.Add<UI3DFit, Component>("UI3DFit");
  types.Add<SetBgImageCtrl, Component>("SetBgImageCtrl");
  types.Add<DynamicPrefabSetter, Component>("DynamicPrefabSetter");
  // Its direct C++ base is the template ResourceSet<Sprite>; here it is entered under Component,
  // and SpriteSet::Describe lists the inherited members itself.
  types.Add<SpriteSet, Component>("SpriteSet");
  types.Add<ImageAsset, ScriptableObject>("ImageAsset");
  types.Add<ImageAssetDictionary>("ImageAssetDictionary");
  types.Add<ImageAssetLoader, Component>("ImageAssetLoader");
}

}  // namespace orbis

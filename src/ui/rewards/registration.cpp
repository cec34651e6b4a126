/*
 * Enters the reward effects, their parameter assets and their helper components in the type
 * registry. Each class is added under a string name together with its base type. The names are
 * written out by hand, so renaming a class in C++ does not change its registered name.
 */
#include "ui/rewards/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/rewards/item_acquisition.h"
#include "ui/rewards/resource_field.h"
#include "ui/rewards/resource_obtain.h"

namespace orbis {

void RegisterRewardTypes(TypeRegistry& types) {
  // Added ahead of the three flight controls that name it as their base.
  types.Add<FlyEffect, Component>("FlyEffect");

  using Style = UIPropAcquisitionItemFlyControl::AnimationType;
  types.Add<UIPropAcquisitionItemFlyControl, FlyEffect>("UIPropAcquisitionItemFlyControl");
  // The enum is nested in its class, and its name shows that with a dot. A new style must be
  // listed here as well to be registered.
  types.AddEnum<Style>("UIPropAcquisitionItemFlyControl.AnimationType",
                       {{"RotateToUp", Style::RotateToUp},
                        {"RotateToDestination", Style::RotateToDestination},
                        {"RotateToDown", Style::RotateToDown}});
  types.Add<UIPropAcquisitionParamManager, ScriptableObject>("UIPropAcquisitionParamManager");
  types.Add<UIPropAcquisitionTrailControl, Component>("UIPropAcquisitionTrailControl");
  types.Add<UIPropAcquisitionShiningItem, Component>("UIPropAcquisitionShiningItem");

  types.Add<UIResObtainItemFlyControl, FlyEffect>("UIResObtainItemFlyControl");
  types.Add<UIResObtainParamManager, ScriptableObject>("UIResObtainParamManager");

  types.Add<UIResourceFieldItemFlyControl, FlyEffect>("UIResourceFieldItemFlyControl");
  types.Add<UIResourceFieldTopItem, Component>("UIResourceFieldTopItem");
  types.Add<UIResourceFieldDynamicAnchor, Component>("UIResourceFieldDynamicAnchor");
}

}  // namespace orbis

/*
 * Enters the animation types in the registry under their "Engine." names and hands the model
 * importer the function that adds skins and animations. Element types come before the types that
 * hold them, from transition through state and layer to controller.
 */
#include "engine/animation/registration.h"

#include "engine/animation/animator.h"
#include "engine/animation/model_animation.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/import/model_importer.h"

namespace orbis {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.AddEnum<Interpolation>(
      "Engine.Interpolation",
      {{"Linear", Interpolation::Linear}, {"Step", Interpolation::Step}, {"Smooth", Interpolation::Smooth}});
  types.Add<ClipCurve>("Engine.ClipCurve");
  types.Add<AnimationEvent>("Engine.AnimationEvent");
  types.Add<AnimationClip, Asset>("Engine.AnimationClip");

  types.Add<AnimatorTransition>("Engine.AnimatorTransition");
  types.Add<AnimatorState>("Engine.AnimatorState");
  types.Add<AnimatorLayer>("Engine.AnimatorLayer");
  types.Add<AnimatorController, Asset>("Engine.AnimatorController");
  types.Add<AnimatorStateInfo>("Engine.AnimatorStateInfo");
  types.Add<Animator, Component>("Engine.Animator");
  types.Add<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer");

  // The importer takes a function pointer, through which a model reaches AddSkinsAndAnimations.
  SetModelExtension(&AddSkinsAndAnimations);
}

}  // namespace orbis

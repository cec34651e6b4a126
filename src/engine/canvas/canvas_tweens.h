#pragma once

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/tween/tween.h"

// Tweens of interface elements; the target of each is the component that it changes.
namespace orbis {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class TypeRegistry;

TweenHandle DOAnchorPos(RectTransform& target, Vector2 end, float duration);
/// Moves the depth as well.
TweenHandle DOAnchorPos3D(RectTransform& target, Vector3 end, float duration);
TweenHandle DOSizeDelta(RectTransform& target, Vector2 end, float duration);
TweenHandle DOColor(Graphic& target, Color end, float duration);
TweenHandle DOFade(Graphic& target, float alpha, float duration);
TweenHandle DOFade(CanvasGroup& target, float alpha, float duration);
TweenHandle DOFillAmount(Image& target, float end, float duration);

/// Makes them methods of their targets for scripts.
void RegisterCanvasTweens(TypeRegistry& types);

}  // namespace orbis

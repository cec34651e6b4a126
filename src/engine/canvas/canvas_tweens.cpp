/*
 * Pairs a getter and a setter of each target and hands them to TweenProperty with the end value
 * and the duration. Because values go in through the ordinary setters, a tween has the same side
 * effects as setting the property by hand, such as the redraw that a CanvasGroup asks for. The
 * registration at the end offers tweens to scripts under the type of their target.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image/image.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

TweenHandle DOAnchorPos(RectTransform& target, Vector2 end, float duration) {
  return TweenProperty(target, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

TweenHandle DOAnchorPos3D(RectTransform& target, Vector3 end, float duration) {
  return TweenProperty(target, &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end,
                       duration);
}

TweenHandle DOSizeDelta(RectTransform& target, Vector2 end, float duration) {
  return TweenProperty(target, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

TweenHandle DOColor(Graphic& target, Color end, float duration) {
  return TweenProperty(target, &Graphic::color, &Graphic::SetColor, end, duration);
}

TweenHandle DOFade(Graphic& target, float alpha, float duration) {
  const auto get = [](const Graphic& graphic) { return graphic.color().a; };
  // Replaces alpha in the colour as it is at that moment, so red, green and blue set by other code
  // during the fade are kept.
  const auto set = [](Graphic& graphic, float value) { graphic.SetColor(graphic.color().WithAlpha(value)); };
  return TweenProperty(target, get, set, alpha, duration);
}

// SetAlpha clamps, so an end of 1.5 shows as 1.
TweenHandle DOFade(CanvasGroup& target, float alpha, float duration) {
  return TweenProperty(target, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

TweenHandle DOFillAmount(Image& target, float end, float duration) {
  return TweenProperty(target, &Image::fillAmount, &Image::SetFillAmount, end, duration);
}

void RegisterCanvasTweens(TypeRegistry& types) {
  types.Add<RectTransform, Transform>("Engine.RectTransform")
      .Method("DOAnchorPos", &DOAnchorPos)
      .Method("DOSizeDelta", &DOSizeDelta);
  // DOFade is overloaded, so its bare name would be ambiguous here; the type of self in the lambda
  // picks the overload.
  types.Add<Graphic, UIBehaviour>("Engine.Graphic")
      .Method("DOColor", &DOColor)
      .Method("DOFade", [](Graphic& self, float alpha, float duration) { return DOFade(self, alpha, duration); });
  types.Add<CanvasGroup, UIBehaviour>("Engine.CanvasGroup")
      .Method("DOFade", [](CanvasGroup& self, float alpha, float duration) { return DOFade(self, alpha, duration); });
  types.Add<Image, Graphic>("Engine.Image").Method("DOFillAmount", &DOFillAmount);
}

}  // namespace orbis

/*
 * Plays an effect at each click on the Button of its own object. Awake subscribes once; each click
 * makes a separate copy under the button with its own timed destruction, so quick clicks can show
 * several copies together.
 */
#include "ui/lists/button_effect.h"

#include "engine/canvas/controls/button.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {

void ButtonEffect::Describe(TypeBuilder<ButtonEffect>& type) {
  type.NotExported().Stored("Effect", &ButtonEffect::Effect).Stored("Duration", &ButtonEffect::Duration);
}

void ButtonEffect::Awake() {
  if (auto* button = object().GetComponent<Button>()) button->onClick.Subscribe(*this, [this] { Play(); });
}

void ButtonEffect::Play() {
  if (!Effect) return;
  SceneObject& copy = Instantiate(*Effect);
  copy.transform().SetParent(&transform(), true);
  if (auto* rect = RectTransform::Of(&copy.transform())) rect->SetAnchoredPosition3D({});
  Destroy(copy, Duration);
}

}  // namespace orbis

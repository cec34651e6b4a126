/*
 * Checks at start that an image sits on the same object, and throws otherwise.
 */
#include "map/scene/sprite_animation.h"

#include "engine/base/error.h"
#include "engine/canvas/image/image.h"

namespace orbis {

void SpriteAnimation::Start() {
  if (!object().GetComponent<Image>()) throw Error("SpriteAnimation {} can not find imageComponent", name());
}

}  // namespace orbis

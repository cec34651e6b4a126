#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orbis {

class Sprite;

/// Holds frames for the image beside it, and insists on that image; it shows none of them.
class SpriteAnimation : public Component {
 public:
  std::vector<Ref<Sprite>> frames;

 private:
  void Start() override;
};

}  // namespace orbis

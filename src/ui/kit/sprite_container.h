#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image/image.h"

namespace orbis {

/// One picture that a `SpriteContainer` can show, under a name.
struct KeyFrame {
  static void Describe(TypeBuilder<KeyFrame>& type);

  Ref<Sprite> sprite;
  std::string name;
  /// Its place among the container's frames.
  int index = 0;
};

/// Switches the image on its object between named pictures.
class SpriteContainer : public Component {
 public:
  static void Describe(TypeBuilder<SpriteContainer>& type);

  /// Throws for a place that holds no frame.
  void Goto(int frameIndex);
  /// Does nothing for the frame that is shown or a name that no frame has.
  void Goto(const std::string& name);
  /// -1 before the first `Goto`.
  int FrameIndex() const { return m_Current; }
  void SetFrameIndex(int index) { Goto(index); }

  std::vector<KeyFrame> m_Frames;

 private:
  void Awake() override;
  void Show(int index);

  /// The place of the frame shown, or -1.
  int m_Current = -1;
  Ref<Image> m_ImageCompontent;
};

}  // namespace orbis

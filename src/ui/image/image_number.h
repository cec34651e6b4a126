#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orbis {

class Image;
class Sprite;

enum class ImageNumType { None, Hit, Heal, CritHit, ParHit };

/// Shows a whole number with a picture for each digit; a number too long for them shows its lowest digits.
class ImageNumber : public Component {
 public:
  static void Describe(TypeBuilder<ImageNumber>& type);

  int value() const { return m_Value; }
  /// Redraws at once. Throws for a negative value, which changes nothing.
  void SetValue(int value);

  ImageNumType imageNumType = ImageNumType::None;
  /// For `CritHit`, an object whose children "bit1", "bit2", ... repeat the digits. For `Hit` and `ParHit`, a template
  /// that is copied below each digit that has no child "effect" of its own, with a child for each of 0 to 9.
  Ref<SceneObject> effectTempLate;
  /// The units first.
  std::vector<Ref<Image>> bits;
  /// Of the digits 0 to 9.
  std::vector<Ref<Sprite>> sprites;

 private:
  void ShowDigit(Image& image, int digit, bool visible) const;
  Image& EchoOf(size_t place) const;
  void ShowEffect(Image& image, int digit) const;

  int m_Value = 0;
};

}  // namespace orbis

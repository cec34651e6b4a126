/*
 * Splits a number into decimal digits and shows each as a sprite on its own image, units first.
 * SetValue drives it all: for each place it sets the digit and, depending on imageNumType, repeats
 * it on a second set of images or switches on the matching effect below the image.
 */
#include "ui/image/image_number.h"

#include "engine/canvas/image/image.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {

void ImageNumber::Describe(TypeBuilder<ImageNumber>& type) {
  type.Field("imageNumType", &ImageNumber::imageNumType)
      .Field("effectTempLate", &ImageNumber::effectTempLate)
      .Stored("m_Value", &ImageNumber::m_Value)
      .Field("bits", &ImageNumber::bits)
      .Field("sprites", &ImageNumber::sprites)
      .Property("value", &ImageNumber::value, &ImageNumber::SetValue);
}

void ImageNumber::SetValue(int value) {
  if (value < 0) throw Error("ImageNumber \"{}\" cannot show the negative value {}", name(), value);
  m_Value = value;

  int rest = value;
  for (size_t place = 0; place < bits.size(); ++place, rest /= 10) {
    const int digit = rest % 10;
    // Hides leading zeros but keeps the units, so 0 still shows one digit. With four places, 305
    // shows 5, 0 and 3 and hides the fourth; with three places, 1234 shows 234.
    const bool visible = place == 0 || rest > 0;
    Image& image = *bits[place];
    ShowDigit(image, digit, visible);
    if (imageNumType == ImageNumType::CritHit) ShowDigit(EchoOf(place), digit, visible);
    const bool copiesEffect = imageNumType == ImageNumType::Hit || imageNumType == ImageNumType::ParHit;
    if (copiesEffect) ShowEffect(image, digit);
  }
}

void ImageNumber::ShowDigit(Image& image, int digit, bool visible) const {
  // Hidden places are checked too, since they carry the digit 0.
  if (digit >= std::ssize(sprites)) throw Error("ImageNumber \"{}\" has no sprite for the digit {}", name(), digit);
  image.SetSprite(sprites[digit]);
  image.object().SetActive(visible);
}

Image& ImageNumber::EchoOf(size_t place) const {
  // Names count from 1 while places count from 0, so the units are "bit1".
  const std::string childName = fmt::format("bit{}", place + 1);
  const Transform* child = effectTempLate ? effectTempLate->transform().Find(childName) : nullptr;
  Image* echo = child ? child->object().GetComponent<Image>() : nullptr;
  if (!echo) throw Error("ImageNumber \"{}\" has no image \"{}\" below its effectTempLate", name(), childName);
  return *echo;
}

void ImageNumber::ShowEffect(Image& image, int digit) const {
  Transform* effect = image.transform().Find("effect");
  // A digit that carries its own effect needs no template; one without either shows none.
  if (!effect && !effectTempLate) return;
  if (!effect) {
    effect = &Instantiate(*effectTempLate).transform();
    // The name lets the next call find this copy and reuse it instead of making another.
    effect->SetName("effect");
    effect->SetParent(&image.transform());
  }
  effect->SetLocalScale(Vector3(1));
  effect->SetLocalPosition({});
  // The position of a child stands for its digit: for 7, the child at index 7 is on and the others
  // are off.
  for (int index = 0; index < effect->childCount(); ++index) effect->GetChild(index).object().SetActive(index == digit);
}

}  // namespace orbis

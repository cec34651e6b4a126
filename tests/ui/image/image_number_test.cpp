/*
 * Spells numbers with sprites on a row of three images and reads them back as text. Each sprite is
 * named after its digit, so Shown() can join the sprite names of the active children into a string
 * that the tests compare. The later tests switch imageNumType and check the effects that go with a
 * value: a second row that repeats the digits, or a child of a digit's image whose own children
 * are switched by the digit.
 */
#include "ui/image/image_number.h"

#include "engine/canvas/image/image.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

class ImageNumberTest : public EngineTest {
 protected:
  // The initializer of `number` runs before this body, so its sprites can be filled here. A
  // digit's place in the list is its value.
  ImageNumberTest() {
    for (int digit = 0; digit < 10; ++digit) {
      number.sprites.push_back(CreateAsset<Sprite>());
      number.sprites.back()->SetName(std::to_string(digit));
    }
  }

  /// The digits that the children of `row` show, the highest first.
  static std::string Shown(const SceneObject& row) {
    std::string digits;
    for (const Transform* child : row.transform().children()) {
      // The first child holds the units, so each further digit goes in front of those already
      // read.
      if (child->object().activeSelf()) digits.insert(0, child->object().GetComponent<Image>()->sprite()->name());
    }
    return digits;
  }

  static SceneObject& SpawnRow() {
    SceneObject& row = SceneObject::Create("Row");
    for (const char* name : {"bit1", "bit2", "bit3"}) SceneObject::Create(name, &row.transform()).AddComponent<Image>();
    return row;
  }

  static ImageNumber& SpawnNumber() {
    ImageNumber& spawned = SpawnRow().AddComponent<ImageNumber>();
    for (Image* image : spawned.object().GetComponentsInChildren<Image>()) spawned.bits.emplace_back(image);
    return spawned;
  }

  ImageNumber& number = SpawnNumber();
};

TEST_F(ImageNumberTest, ShowsTheLowestDigitsWithoutLeadingZeros) {
  // With three places, 7 hides the upper two, while 40 and 305 keep their zeros. 12045 loses what
  // lies above the hundreds but shows 045, because its zero is not a leading one.
  for (const auto& [value, shown] : {std::pair{7, "7"}, {305, "305"}, {0, "0"}, {40, "40"}, {12045, "045"}}) {
    number.SetValue(value);
    EXPECT_EQ(Shown(number.object()), shown);
  }
}

TEST_F(ImageNumberTest, ANegativeValueOrAMissingSpriteIsTheCallersError) {
  number.SetValue(12);
  // The refusal must come before anything changes, so the value and the images still say 12.
  EXPECT_THAT(ErrorOf([&] { number.SetValue(-3); }), testing::HasSubstr("negative"));
  EXPECT_EQ(number.value(), 12);
  EXPECT_EQ(Shown(number.object()), "12");

  // Five sprites cover the digits 0 to 4, which makes 5 the lowest digit without one.
  number.sprites.resize(5);
  EXPECT_THAT(ErrorOf([&] { number.SetValue(5); }), testing::HasSubstr("no sprite for the digit 5"));
}

TEST_F(ImageNumberTest, ACriticalHitRepeatsItsDigits) {
  number.imageNumType = ImageNumType::CritHit;
  // The effect here is a whole row with an ImageNumber of its own, and it must show the same 58.
  number.effectTempLate = SpawnRow();
  number.SetValue(58);
  EXPECT_EQ(Shown(*number.effectTempLate), "58");
}

TEST_F(ImageNumberTest, AHitCopiesItsEffectOnceAndShowsTheChildOfTheDigit) {
  number.imageNumType = ImageNumType::Hit;
  // The template's scale of 2 must not carry over to the copy, which is expected at 1.
  number.effectTempLate = Template(R"({"scale": [2, 2, 2], "children": [{}, {}, {}]})");
  number.SetValue(1);
  // The second value reuses the copy made for the first, so the units still have one child, now
  // showing child 2 instead of child 1.
  number.SetValue(2);

  const Transform& units = number.bits[0]->transform();
  ASSERT_EQ(units.childCount(), 1);
  const Transform& effect = *units.Find("effect");
  EXPECT_EQ(effect.localScale(), Vector3(1));
  for (int index : {0, 1, 2}) EXPECT_EQ(effect.GetChild(index).object().activeSelf(), index == 2);
}

TEST_F(ImageNumberTest, AParryDrivesTheEffectThatADigitCarriesWithoutATemplate) {
  number.imageNumType = ImageNumType::ParHit;
  Transform& own = SceneObject::Create("effect", &number.bits[0]->transform()).transform();
  for (int child = 0; child < 3; ++child) SceneObject::Create("", &own);
  number.SetValue(2);
  for (int index : {0, 1, 2}) EXPECT_EQ(own.GetChild(index).object().activeSelf(), index == 2);
  // The value 2 has no tens, and there is no template to copy from, so the second image gains no
  // child.
  EXPECT_EQ(number.bits[1]->transform().childCount(), 0);
}

}  // namespace
}  // namespace orbis

/*
 * Drives toggles, a slider, a dropdown and a fade through simulated taps and drags, and compares
 * the reports they send with an expected list. Watch notes each report under a prefix, and Heard
 * returns those noted since it was last called, so each check covers the steps after the one
 * before. Coordinates are screen positions with y pointing up.
 */
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "support/interaction_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ControlsTest = InteractionTest;

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndTheOldOneReportsFirst) {
  auto& group = canvas().object().AddComponent<ToggleGroup>();
  auto& left = AddControl<Toggle>({0, 0, 100, 100});
  auto& right = AddControl<Toggle>({100, 0, 100, 100});
  left.graphic = AddBox({10, 10, 10, 10}, kBlack, &left);
  left.SetGroup(group);
  right.SetGroup(group);
  Watch(left.onValueChanged, "left ");
  Watch(right.onValueChanged, "right ");

  player.Tap({50, 50});
  player.Tap({150, 50});
  // A second tap on the toggle that is on changes nothing and reports nothing while the group
  // forbids switching off.
  player.Tap({150, 50});
  EXPECT_THAT(Heard(), ElementsAre("left true", "left false", "right true"));
  EXPECT_EQ(left.graphic->tint().a, 0);

  // The silent change still switches the other toggle off and updates the mark; the next list
  // shows that neither was reported.
  left.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(right.isOn());
  EXPECT_EQ(left.graphic->tint().a, 1);
  group.allowSwitchOff = true;
  player.Tap({50, 50});
  EXPECT_THAT(Heard(), ElementsAre("left false"));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderJumpsToAPressOnItsTrackButNotOnItsHandle) {
  auto& slider = AddControl<Slider>({100, 0, 200, 40});
  slider.fillRect = AddBox({}, kBlack, &slider).rectTransform();
  slider.handleRect = AddBox({-20, 0, 40, 0}, kBlack, &slider).rectTransform();
  slider.SetMaxValue(20);
  slider.SetWholeNumbers(true);
  Watch(slider.onValueChanged, "");

  // The track runs from x = 100 to 300 for values 0 to 20, so 202 gives 10.2, rounded to 10.
  player.Tap({202, 20});
  EXPECT_EQ(ScreenRect(*slider.fillRect), (Rect{100, 0, 100, 40}));
  // The handle now spans 180 to 220, so this press grabs it 15 to the right of its centre and
  // changes nothing. Moving to 235 puts the centre at 220, which is 12, and the far move stops at
  // 20.
  player.Press({215, 20});
  player.Move({235, 20});
  player.Move({900, 700});
  player.Release();
  slider.SetValueWithoutNotify(5);
  slider.direction = TrackDirection::RightToLeft;
  // Counted from the right end, 110 is 190 of 200 units along, which gives 19.
  player.Tap({110, 20});
  EXPECT_THAT(Heard(), ElementsAre("10", "12", "20", "19"));
}

class DropdownTest : public InteractionTest {
 protected:
  DropdownTest() {
    dropdown.captionText = AddText("", {0, 0, 200, 50}, &dropdown);
    dropdown.listTemplate = AddBox({0, -400, 200, 400}, kWhite, &dropdown).rectTransform();
    dropdown.listTemplate->SetPivot({0.5f, 1});
    dropdown.listTemplate->SetAnchoredPosition({100, 0});
    // The single row in the template, 40 high, sets the height of the rows for the options.
    AddText("", {0, 0, 200, 40}, &AddControl<Toggle>({0, 0, 200, 40}, dropdown.listTemplate.get()));
    dropdown.listTemplate->object().SetActive(false);
    dropdown.SetOptions({"Spear", "Bow", "Horse"});
    Watch(dropdown.onValueChanged, "");
  }

  Dropdown& dropdown = AddControl<Dropdown>({0, 500, 200, 50});
};

TEST_F(DropdownTest, ItsListLiesOverLaterElementsAndATapBesideItOnlyClosesIt) {
  Watch(AddControl<Toggle>({0, 0, 1000, 500}).onValueChanged, "beneath ");
  player.Tap({100, 525});
  // The list hangs from y = 500, so its rows begin at 460, 420 and 380, and 400 falls on the
  // third, index 2. The toggle underneath must not hear the tap.
  player.Tap({100, 400});
  EXPECT_THAT(Heard(), ElementsAre("2"));
  EXPECT_EQ(dropdown.captionText->text(), "Horse");
  EXPECT_FALSE(dropdown.isExpanded());

  player.Tap({100, 525});
  // Three rows end at y = 380, so 370 is beside the list though still on the toggle, which stays
  // silent.
  player.Tap({100, 370});
  EXPECT_FALSE(dropdown.isExpanded());
  dropdown.SetValueWithoutNotify(-3);
  EXPECT_EQ(dropdown.captionText->text(), "Spear");
  EXPECT_THAT(Heard(), IsEmpty());
  // The caption and the template remain; nothing of the opened list is left behind.
  EXPECT_EQ(dropdown.transform().childCount(), 2);
}

TEST_F(DropdownTest, AtTheFootOfTheScreenItOpensUpwards) {
  dropdown.rectTransform().SetOffsets({0, 0}, {200, 50});
  player.Tap({100, 25});
  // Above the dropdown the list spans 50 to 170, with the first option still on top, so 110 is in
  // the second row.
  player.Tap({100, 110});
  EXPECT_THAT(Heard(), ElementsAre("1"));
}

TEST_F(ControlsTest, AFadeLeavesTheColourToOthers) {
  Image& image = AddBox({0, 0, 10, 10});
  DOFade(image, 0, 1)->SetEase(Ease::Linear);
  Step();
  // Black has an alpha of 1, yet the fade goes on from its own course: 30 steps of 1/60 second are
  // half of it.
  image.SetColor(kBlack);
  Step(29);
  EXPECT_EQ(image.color().r, 0);
  EXPECT_NEAR(image.color().a, 0.5, 1e-4);
}

}  // namespace
}  // namespace orbis

/*
 * Drives touches and clicks through the input system against controls spawned from JSON templates.
 * HandOverTest nests one scroll view in another and has Moved() drag from a fixed point, then
 * report which content left its starting position. TabsTest adds a group of tabs and notes each
 * switch as the new place followed by the old one. References such as "#Outer" tie the parts
 * together by name, so names in a template and in the code that looks them up must agree. Nearly
 * every input needs a frame after it, which is why steps follow presses, moves and releases.
 */
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/virtual/virtual_list_view.h"
#include "support/interaction_test.h"
#include "ui/lists/button_effect.h"
#include "ui/lists/drag_hand_over.h"
#include "ui/lists/tabs.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Tabs, nested scroll views and a button with an effect on a canvas of screen pixels.
class HandOverTest : public InteractionTest {
 protected:
  // Anchored to the parent's lower left corner, so x and y are pixels from there to the pivot.
  // Braces are doubled because the text goes through fmt.
  static std::string Rect(float x, float y, float width, float height, std::string_view pivot = "[0.5, 0.5]") {
    return fmt::format(R"({{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": {},
      "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}})",
                       pivot, x, y, width, height);
  }

  /// An outer view that scrolls one way around an inner one that scrolls the other, both with room to move. The outer
  /// one may be a virtual list, whose scroll view hears the drags through it.
  void Nest(bool innerVertical, bool outerList = false) {
    // The inner view's sender is told its own direction, and the outer view gets the other one
    // below. _mIsPageView is set just when the outer view is a virtual list.
    const std::string inner = fmt::format(
        R"({{"name": "Inner", "components": [{}, {{"type": "Image"}},
          {{"type": "ScrollRect", "content": "#InnerContent", "horizontal": {}, "vertical": {}}},
          {{"type": "ScrollRectEventSender", "parentNode": "#Outer", "isVertical": {}, "_mIsPageView": {}}}],
        "children": [{{"name": "InnerContent", "components": [{}]}}]}})",
        Rect(900, 900, 300, 300), !innerVertical, innerVertical, innerVertical, outerList, Rect(150, 150, 900, 900));
    const std::string list = fmt::format(R"(, {{"type": "VirtualListView", "arrangement": "{}"}})",
                                         innerVertical ? "LeftToRight" : "TopToBottom");
    // The content starts 600 to the left and 700 below, so the inner view at (900, 900) in it lies
    // at (300, 200), the middle of the outer one. On the screen that is (400, 400), where the
    // drags begin, so both views are under the finger. The content overhangs the view by 600 at
    // each side and 700 above and below, which leaves room to move in every direction.
    SceneObject& outer = Spawn(fmt::format(R"({{"name": "Outer", "components": [{}, {{"type": "Image"}},
          {{"type": "ScrollRect", "content": "#OuterContent", "horizontal": {}, "vertical": {}}}{}],
        "children": [{{"name": "OuterContent", "components": [{}], "children": [{}]}}]}})",
                                           Rect(400, 400, 600, 400), innerVertical, !innerVertical,
                                           outerList ? list : "", Rect(-600, -700, 1800, 1800, "[0, 0]"), inner),
                               &canvas().transform());
    outerContent = outer.GetComponent<ScrollRect>()->content;
    innerContent = SceneObject::Find("Inner")->GetComponent<ScrollRect>()->content;
    sender = SceneObject::Find("Inner")->GetComponent<ScrollRectEventSender>();
    // The starting places are kept so that Moved() can go back to them and tell what has changed.
    outerStart = outerContent->anchoredPosition();
    innerStart = innerContent->anchoredPosition();
    Step();
  }

  /// Which content a drag moved, by a step of (dx, dy) in each of ten frames.
  std::string Moved(Vector2 step, bool mouse = false) {
    // Back to where they began, and at rest, after the last drag.
    for (const Ref<RectTransform>& content : {outerContent, innerContent}) {
      content->SetAnchoredPosition(content == outerContent ? outerStart : innerStart);
      // The content's parent is its scroll view. Speed left from the last drag would carry the
      // content on and count as movement in this one.
      content->object().transform().parent()->object().GetComponent<ScrollRect>()->StopMovement();
    }
    Step();
    const Vector2 from(400, 400);
    // A touch uses finger 0, and a mouse has a pointer number of its own.
    const int id = mouse ? MousePointerId(PointerButton::Left) : 0;
    Input::current().PressPointer(id, from);
    // The press gets a frame to itself, so that the first movement is seen as a step away from it.
    Step();
    for (int frame = 1; frame <= 10; ++frame) {
      Input::current().MovePointer(id, from + step * static_cast<float>(frame));
      Step();
    }
    Input::current().ReleasePointer(id, from + step * 10.0f);
    Step();
    // Any change counts, however small, so a view that should stay still may not shift at all.
    const bool outer = outerContent->anchoredPosition() != outerStart,
               inner = innerContent->anchoredPosition() != innerStart;
    return outer && inner ? "both" : outer ? "outer" : inner ? "inner" : "none";
  }

  Ref<RectTransform> outerContent;
  Ref<RectTransform> innerContent;
  Vector2 outerStart;
  Vector2 innerStart;
  Ref<ScrollRectEventSender> sender;
};

TEST_F(HandOverTest, ADragGoesToTheViewAlongWhichTheFingerFirstMoves) {
  Nest(true);
  // An equal step both ways goes to the outer view, and the sender then says that the drag is not
  // its own.
  EXPECT_EQ(Moved({5, 5}), "outer");
  EXPECT_FALSE(sender->isSelf);
  EXPECT_EQ(Moved({4, -5}), "inner");
  EXPECT_TRUE(sender->isSelf);
  // A mouse has no finger: its own movement decides.
  EXPECT_EQ(Moved({-6, 2}, true), "outer");
  EXPECT_EQ(Moved({1, 6}, true), "inner");
}

// The inner view also loses a tie when it is the horizontal one, so the rule does not favour one
// axis.
TEST_F(HandOverTest, AHorizontalInnerViewGivesUpATie) {
  Nest(false);
  EXPECT_EQ(Moved({5, 5}), "outer");
  EXPECT_EQ(Moved({-6, 1}), "inner");
}

TEST_F(HandOverTest, AnOuterVirtualListTakesItsDragsThroughItself) {
  Nest(true, true);
  auto& list = *SceneObject::Find("Outer")->GetComponent<VirtualListView>();
  std::vector<std::string> heard;
  list.onBeginDrag = [&] { heard.emplace_back("begin"); };
  list.onEndDrag = [&] { heard.emplace_back("end"); };
  // The inner view is vertical, so the list around it has to be taken as horizontal.
  EXPECT_FALSE(sender->parentScrollVertical);
  EXPECT_EQ(Moved({5, 5}), "outer");
  EXPECT_THAT(heard, ElementsAre("begin", "end"));
  EXPECT_EQ(Moved({4, -5}), "inner");
  // The drag that the inner view kept adds nothing to what the list has heard.
  EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

class TabsTest : public HandOverTest {
 protected:
  /// A group whose first child is a title without a tab. Each tab's button chooses it by its place in the list, at
  /// (300 x its number, 200).
  TabGroup& Group() {
    // Tabs are numbered from 1 by name and position, while the button passes the place counted
    // from 0, so Tab1 selects 0.
    const auto tab = [](int number) {
      return fmt::format(R"({{"name": "Tab{0}", "components": [{1}, {{"type": "Image"}},
        {{"type": "Button", "onClick": [{{"target": "#Tabs", "method": "Select", "number": {2}}}]}},
        {{"type": "TabItem", "mObjSelect": "#On{0}", "mObjUnselect": "#Off{0}"}}],
        "children": [{{"name": "On{0}"}}, {{"name": "Off{0}"}}]}})",
                         number, Rect(300.0f * number, 200, 200, 100), number - 1);
    };
    SceneObject& object = Spawn(
        fmt::format(
            R"({{"name": "Tabs", "components": [{}, {{"type": "TabGroup"}}], "children": [{{"name": "Title"}}, {}, {}]}})",
            Rect(0, 0, 0, 0, "[0, 0]"), tab(1), tab(2)),
        &canvas().transform());
    auto& group = *object.GetComponent<TabGroup>();
    // The notes hold the new place and then the old one, with -1 for no tab.
    group.onTabSwitch.Subscribe([this](int now, int before) { notes.push_back(fmt::format("{} {}", now, before)); });
    return group;
  }

  static bool Shows(const TabGroup& group, int position) {
    const TabItem& item = static_cast<TabItem&>(*group.Items()[position]);
    // The flag and both objects have to agree, so a tab that is only half switched counts as not
    // shown.
    return item.isSelected() && item.mObjSelect->activeSelf() && !item.mObjUnselect->activeSelf();
  }

  std::vector<std::string> notes;
};

TEST_F(TabsTest, OneTabAtATimeOnceOneIsChosen) {
  TabGroup& group = Group();
  ASSERT_EQ(group.Items().size(), 2u);
  EXPECT_EQ(group.TabIndex(), -1);
  EXPECT_FALSE(Shows(group, 0) || Shows(group, 1));
  // mTabIndex counts the children of the group, and the title takes 0. It is therefore one more
  // than the tab's place in Items().
  EXPECT_EQ(group.Items()[0]->mTabIndex, 1);
  EXPECT_EQ(group.Items()[1]->mTabIndex, 2);

  group.Select(0);
  // Place 2 is past the end of the two tabs, so the choice stays as it is and no switch is noted.
  group.Select(2);
  EXPECT_TRUE(Shows(group, 0));
  int selections = 0;
  group.Items()[0]->onSelect.Subscribe([&](TabItemBase&) { ++selections; });
  group.Select(0);
  // Choosing the current tab again is not ignored: the single repeat brings the count to two and
  // is noted as "0 0".
  EXPECT_EQ(selections, 2);
  // A tab chosen by itself goes by its own index, which here is its neighbour's place.
  group.Select(*group.Items()[0]);
  EXPECT_TRUE(Shows(group, 1) && !Shows(group, 0));
  EXPECT_THAT(notes, ElementsAre("0 -1", "0 0", "1 0"));
}

TEST_F(TabsTest, TheTemplateWiresTheButtonsAndScriptsDoNotReachTheTabs) {
  TabGroup& group = Group();
  // The button of Tab2 is centred at 300 * 2 = 600, and tapping it selects place 1.
  player.Tap({600, 200});
  EXPECT_TRUE(Shows(group, 1) && !Shows(group, 0));
  player.Tap({300, 200});
  EXPECT_TRUE(Shows(group, 0) && !Shows(group, 1));
  EXPECT_THAT(notes, ElementsAre("1 -1", "0 1"));

  for (const std::string member : {"group.TabIndex", "group.Items", "group.Select", "item.Index", "item.TabGroup",
                                   "item.isSelected", "item.Select"}) {
    // The error has to contain the member's own name, such as "TabIndex" out of "group.TabIndex".
    // A failure to find the object or the component would otherwise pass for the expected one.
    EXPECT_THAT(LuaError("local group = Engine.SceneObject.Find('Tabs'):GetComponent('TabGroup') "
                         "local item = Engine.SceneObject.Find('Tab1'):GetComponent('TabItem') return " +
                         member),
                HasSubstr(member.substr(member.find('.') + 1)))
        << member;
  }
}

TEST_F(HandOverTest, EachClickShowsAnEffectForItsOwnTime) {
  SceneObject& button = Spawn(fmt::format(R"({{"components": [{}, {{"type": "Image"}}, {{"type": "Button"}},
      {{"type": "ButtonEffect", "Effect": "#Spark", "Duration": 0.5}}], "children": [
      {{"name": "Spark", "components": [{}]}}]}})",
                                          Rect(400, 400, 200, 100), Rect(30, 30, 10, 10)),
                              &canvas().transform());
  const auto sparks = [&] {
    int shown = 0;
    for (int child = 0; child < button.transform().childCount(); ++child) {
      const SceneObject& spark = button.transform().GetChild(child).object();
      // The template rests at (30, 30) and a copy is put at (0, 0), so the position keeps the
      // template out of the count.
      shown += spark.activeSelf() && RectTransform::Of(&spark.transform())->anchoredPosition() == Vector2();
    }
    return shown;
  };
  player.Tap({400, 400});
  StepFor(0.2);
  player.Tap({400, 400});
  EXPECT_EQ(sparks(), 2);
  // The first spark is now at least 0.2 + 0.35 = 0.55 seconds old and past its 0.5, while the
  // second has had about 0.35. Each runs on its own clock, so a later click does not prolong an
  // earlier effect.
  StepFor(0.35);
  EXPECT_EQ(sparks(), 1);
  StepFor(0.2);
  EXPECT_EQ(sparks(), 0);

  // A copy is as active as its template: one that should not show stays hidden.
  button.transform().GetChild(0).object().SetActive(false);
  player.Tap({400, 400});
  // The template and the new copy are the only children, so the earlier copies were removed and
  // not just hidden.
  EXPECT_EQ(button.transform().childCount(), 2);
  EXPECT_FALSE(button.transform().GetChild(1).object().activeSelf());
}

}  // namespace
}  // namespace orbis

/*
 * Drives the ranking, bag and chat panels with taps, drags and keys, and checks both what they
 * show and how they are laid out. The fixture's constructor brings the game to its HUD, each test
 * opens its panel through the HUD's own entry, and the results are read back from the panel's Lua
 * tables or from the engine's transforms. Rows come from scrolling lists that hold items only for
 * what is near the view, so a test scrolls or jumps to a row before it asks for it. Mind the index
 * bases: the ranking, bag and message lists look items up from one, the phrase strip from zero.
 */
#include "support/panel_test.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

using testing::HasSubstr;

/// The ranking, the bag and the chat of the sample, played from the HUD without a server or a world.
class SampleListsTest : public PanelTest {
 protected:
  SampleListsTest() {
    // The features have to be in the copied game before the engine restarts, and the HUD is ready
    // only when the start is over and the Loading window has gone.
    CopySampleWith(R"("Features.Ranking", "Features.Bag", "Features.Chat")");
    RestartEngine();
    Boot();
    StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading"); });
    Step(2);
  }

  void TearDown() override { StopEngine(); }

  // Takes a path below UIController.UIList and reads its text, so the window named first has to be
  // open. An input field is read through its component, as in
  // "Chat.controls.MessageInputField.component".
  std::string Shown(std::string_view control) {
    return Lua<std::string>(fmt::format("return UIController.UIList.{}.text", control));
  }

  /// Opens the panel as its entry of the HUD does, and lets the window pop up.
  void Open(std::string_view panel) {
    // Matches an entry by the first four letters in lower case: "Ranking" looks for "rank", and
    // "Bag", being shorter, for "bag". The loop runs the action of every entry that matches, so a
    // prefix that fits two titles would open both.
    Lua(
        fmt::format("for _, entry in ipairs(require('Features.Hud').entries) do "
                    "if entry.title:lower():find('{}') then entry.action() end end",
                    ToLower(panel).substr(0, 4)));
    StepFor(0.5);
  }
};

TEST_F(SampleListsTest, TheRankingScrollsAHundredThousandRowsAndFindsThePlayer) {
  // Set before the panel opens, so that the player's row is built with the long name.
  Lua("require('Features.Login').player = { name = 'Commander of the Eastern Marches' }");
  Open("Ranking");
  EXPECT_THAT(Shown("Ranking.controls.MeTxt"), HasSubstr("No. 73512"));
  // Gives 1 while the list holds an item for the first row and 0 once the lookup returns nil,
  // which is how the test tells that the row has scrolled away.
  const auto first = [&] {
    return Lua<int>("return UIController.UIList.Ranking.controls.RankListView.component:GetItemByIndex(1) and 1 or 0");
  };
  EXPECT_EQ(first(), 1);

  const Vector2 middle = ScreenPoint("UIController.UIList.Ranking.controls.RankListView.component");
  // Screen y grows upwards, so this drag pushes the rows up and moves on through the ranking.
  player.Drag(middle, middle + Vector2(0, 300), 6);
  StepFor(1);
  EXPECT_EQ(first(), 0) << "the first row has left the view";

  Tap("MeBtn");
  Step(2);
  // The lookup finds this row only after MeBtn has brought the list to it.
  const std::string row = "UIController.UIList.Ranking.controls.RankListView.component:GetItemByIndex(73512)";
  player.Tap(ScreenPoint(row + ".ProfileBtn"));
  EXPECT_THAT(Shown("Ranking.controls.MeTxt"), HasSubstr("No. 73512"));
  // The player's row stands out, and the whole of a long name wraps inside it.
  EXPECT_EQ(Lua<std::string>(fmt::format("return {}.component.object.name", row)), "MeLoopListItem");
  EXPECT_EQ(Lua<std::string>(fmt::format("return {}.component:GetComponent(Engine.Image).sprite.name", row)),
            "RowBright");
  EXPECT_EQ(Lua<std::string>(fmt::format("return {}.NameTxt.text", row)), "Commander of the Eastern Marches");
  // A single line is little more than one font size high, so a height above 1.5 sizes needs a
  // second line, while the first condition keeps the text within its rectangle.
  EXPECT_TRUE(
      Lua<bool>(fmt::format("local name = {}.NameTxt; return name.preferredHeight <= name.transform.rect.height and "
                            "name.preferredHeight > name.fontSize * 1.5",
                            row)))
      << "two lines, and both inside the row";
  // Tapping the neighbour has to change the text to its rank; the earlier tap on the player's own
  // row left the number as it was.
  player.Tap(
      ScreenPoint("UIController.UIList.Ranking.controls.RankListView.component:GetItemByIndex(73513).ProfileBtn"));
  EXPECT_THAT(Shown("Ranking.controls.MeTxt"), HasSubstr("No. 73513"));
  // The face comes from the rank and is one of six. 73512 divides by 6, so the expected index is
  // 0; a row taken one too far would give 5. The product, 582,141,528, still fits an int.
  EXPECT_EQ(Lua<int>(fmt::format("return {}.FaceImg:GetComponent(SpriteSet).index", row)), 73512 * 7919 % 6);

  Tap("TopBtn");
  Step(2);
  EXPECT_EQ(first(), 1);
  // Generated names count as their ranks do.
  EXPECT_EQ(Lua<std::string>(
                "return UIController.UIList.Ranking.controls.RankListView.component:GetItemByIndex(1).NameTxt.text"),
            "Joruna 1");

  // Pulled down past its first row and let go, the list springs back within a few tenths of a second.
  player.Press(middle);
  player.Move(middle - Vector2(0, 300), 10);
  player.Release();
  // The content rests at 0 when the list is at its top, and goes negative when it is pulled down
  // past that.
  const auto y = [&] {
    return Lua<float>("return UIController.UIList.Ranking.controls.RankListView.scrollrect.content.anchoredPosition.y");
  };
  // Without a real stretch the loop below would end at once and its zero seconds would prove
  // nothing.
  ASSERT_LT(y(), -50);
  double settled = 0;
  // Counts game time, not real time. The cap of five seconds makes a list that never settles fail
  // the check below instead of hanging the test.
  while (std::abs(y()) > 1 && settled < 5) {
    Step();
    settled += kFrame;
  }
  EXPECT_LT(settled, 0.5);
}

TEST_F(SampleListsTest, ThePlayersRowHoldsItsNameAndAllianceInItsMiddleHoweverLongTheName) {
  // The first name fits on one line and the second wraps, so the block of words is measured at
  // both heights.
  for (const char* name : {"Commander 10001", "Commander of the Eastern Marches"}) {
    Lua(fmt::format("require('Features.Login').player = {{ name = '{}' }}", name));
    Open("Ranking");
    Tap("MeBtn");
    Step(2);
    const std::string row = "UIController.UIList.Ranking.controls.RankListView.component:GetItemByIndex(73512)";
    // Runs the Lua lookup anew at each call, so the row has to be in view whenever a part is
    // measured.
    const auto rect = [&](std::string_view part) -> const RectTransform& {
      return *RectTransform::Of(&Lua<Ref<Component>>(fmt::format("return {}.{}.transform", row, part))->transform());
    };
    const RectTransform& whole = rect("component");
    // Carries a height from a part's own space through world space into the row's, counted from
    // the row's middle: 0 is the centre, and half the row's height is its upper edge.
    const auto height = [&](std::string_view part, float y) {
      return whole.InverseTransformPoint(rect(part).TransformPoint({0, y, 0})).y - whole.rect().center().y;
    };
    const auto preferred = [&](std::string_view part) {
      return Lua<float>(fmt::format("return {}.{}.preferredHeight", row, part));
    };
    // The name stands on the bottom of its rectangle and grows upwards, so its top is that bottom
    // plus the height of its text.
    const float top = height("NameTxt", rect("NameTxt").rect().min().y + preferred("NameTxt"));
    // The alliance is centred in its rectangle, so its lower edge is half its text height below
    // the centre.
    const float bottom = height("AllianceTxt", rect("AllianceTxt").rect().center().y - preferred("AllianceTxt") / 2);
    // The mean of both edges is the middle of the block: a top of 30 and a bottom of -22 give 4,
    // inside the 12 units allowed.
    EXPECT_NEAR((top + bottom) / 2, 0, 12) << name;
    EXPECT_LT(top, whole.rect().height / 2) << name;
    // Closed so that the next pass opens the panel afresh with the other name.
    Lua("UIController.Close('Ranking')");
    Step(2);
  }
}

TEST_F(SampleListsTest, TheBagNamesAndMarksTheStackThatIsTappedAndFitsItsGrid) {
  Open("Bag");
  const std::string grid = "UIController.UIList.Bag.controls.BagGridView.component";
  EXPECT_EQ(Shown("Bag.controls.DetailTxt"), "Gift x 38");
  EXPECT_TRUE(Lua<bool>(fmt::format("return {}:GetGridItemByIndex(1).PickedImg.object.activeSelf", grid)))
      << "the stack that the bag opens on is marked";
  // 240 of 300 is 0.8, compared with a tolerance because the slider holds a float.
  EXPECT_TRUE(Lua<bool>(R"(local capacity = UIController.UIList.Bag.controls.CapacityObj:GetComponent(UIObjectBar)
                           return capacity.textComponent.text == "240/300" and math.abs(capacity.sliderComponent.value - 0.8) < 1e-4)"));
  EXPECT_TRUE(Lua<bool>(R"(local bag = UIController.UIList.Bag
                           return bag.icons.transform.parent == bag.view.transform and
                                  bag.controls.BagGridView.component:GetGridItemByIndex(1).IconImg.sprite.name == "Gift")"));
  player.Tap(ScreenPoint(grid + ":GetGridItemByIndex(6).SlotBtn"));
  EXPECT_EQ(Shown("Bag.controls.DetailTxt"), "Star x 223");
  EXPECT_TRUE(Lua<bool>(fmt::format("return {}:GetGridItemByIndex(6).PickedImg.object.activeSelf", grid)));
  // Only one stack may be marked, so the one that the bag opened on has to lose its mark.
  EXPECT_FALSE(Lua<bool>(fmt::format("return {}:GetGridItemByIndex(1).PickedImg.object.activeSelf", grid)));
  // The mark lies under the stack's icon and count, which stay as readable as another's.
  EXPECT_TRUE(Lua<bool>(fmt::format(R"(local cell = {}:GetGridItemByIndex(6)
    return cell.PickedImg.transform:GetSiblingIndex() < cell.SlotBtn.transform:GetSiblingIndex())",
                                    grid)));

  // The right column stands as far inside the view as the left one does, its mark included.
  Lua(R"(function Edges(transform)
      local corners = transform:GetWorldCorners()
      return corners[1].x, corners[3].x
    end)");
  // Item 4 ends the first row, so its right edge gives the right margin and item 1's left edge the
  // left one. Edges works in world units; multiplying by the grid's scale lets the limits 2 and 8
  // be interface units.
  EXPECT_TRUE(Lua<bool>(fmt::format(R"(local left, right = Edges({}.transform)
    local _, mark = Edges({}:GetGridItemByIndex(4).component.transform)
    local firstLeft = Edges({}:GetGridItemByIndex(1).component.transform)
    local scale = {}.transform.lossyScale.x
    return math.abs((firstLeft - left) - (right - mark)) < 2 * scale and firstLeft - left >= 8 * scale)",
                                    grid, grid, grid, grid)))
      << "even margins, wide enough for the mark";
}

TEST_F(SampleListsTest, TheChatRefusesAForbiddenWordAndFollowsALink) {
  Open("Chat");
  Tap("MessageInputField");
  player.Type("you scoundrel");
  Tap("SendBtn");
  EXPECT_EQ(Shown("Chat.controls.WarnTxt"), "That line holds a forbidden word");
  // The count stays at the 60 lines that the chat began with, so the refused line was not sent.
  EXPECT_EQ(Lua<int>("return #require('Features.Chat').messages"), 60);
  StepFor(3.5);
  EXPECT_EQ(Shown("Chat.controls.WarnTxt"), "") << "a warning goes after a while";

  Tap("MessageInputField");
  // The refused line is still in the field, and selecting it lets the new one take its place.
  player.Strike(KeyCode::A, KeyCode::LeftControl);
  player.Type("Hold the line [E4]");
  Tap("SendBtn");
  StepFor(0.2);
  EXPECT_EQ(Shown("Chat.controls.WarnTxt"), "");
  // The line just sent is number 61, after the 60 that were there.
  const std::string last = "UIController.UIList.Chat.controls.ChatListView.component:GetItemByIndex(61)";
  // In emojiText the tag [E4] has become the two characters that hold the picture's place.
  EXPECT_EQ(Lua<std::string>("return " + last + ".BodyHypertext.emojiText"), "Hold the line %%");
  EXPECT_EQ(Lua<std::string>("return " + last + ".component.object.name"), "MineLoopListItem")
      << "the player's own line stands apart";

  // Line 57 ends in a link, which starts at about two thirds of the line's width.
  Lua("UIController.UIList.Chat.controls.ChatListView.component:JumpToIndex(52)");
  Step(2);
  const auto link =
      Lua<Ref<Component>>("return UIController.UIList.Chat.controls.ChatListView.component:GetItemByIndex(57).LinkTxt");
  const RectTransform& rect = *RectTransform::Of(&link->transform());
  // It stands on the first line, at the top of the words.
  const Vector3 end = rect.TransformPoint({rect.rect().x + rect.rect().width * 0.68f, rect.rect().yMax() - 20, 0});
  // The tap aims at a point inside the text, not at the control's centre, so it is projected
  // through the camera of the canvas that holds the link. At 0.68 of the width it falls just past
  // the link's start.
  player.Tap(Canvas::Above(&link->transform())->eventCamera()->WorldToScreenPoint(end));
  EXPECT_THAT(Shown("Chat.controls.WarnTxt"), HasSubstr("Marching to"));

  // The strip of phrases, 782 units wide, turns to those beyond its edge, each 300 wide. A phrase joins what is
  // written, with its emoji, and one that the edge cuts comes into sight.
  const std::string strip = "UIController.UIList.Chat.controls.PhraseScroll";
  const auto offset = [&] { return Lua<float>("return " + strip + ".scrollrect.content.anchoredPosition.x"); };
  Tap("MoreBtn");
  // Two whole phrases fit into 782 units, so the strip turns by 2 x 300. It now shows 600 to 1382.
  EXPECT_NEAR(offset(), -600, 1);
  // Counted from zero, phrase 3 spans 900 to 1200 and is in full view, while phrase 4 spans 1200
  // to 1500 and is cut at 1382.
  player.Tap(ScreenPoint(strip + ".component:GetItemByIndex(3).PhraseBtn"));
  player.Tap(ScreenPoint(strip + ".component:GetItemByIndex(4).PhraseBtn"));
  EXPECT_EQ(Shown("Chat.controls.MessageInputField.component"), "On my way Well fought 😊")
      << "the emoji as the field can show it, rather than its tag";
  StepFor(0.5);
  // Bringing phrase 4 into sight puts its end, 1500, on the strip's right edge, which leaves the
  // content at -718.
  EXPECT_NEAR(offset(), 782 - 1500, 1);
}

TEST_F(SampleListsTest, EscapeWhileTypingEndsTheEditingAndOnlyTheNextOneClosesTheChat) {
  Open("Chat");
  const auto focused = [&] {
    return Lua<bool>("return UIController.UIList.Chat.controls.MessageInputField.component.isFocused");
  };
  Tap("MessageInputField");
  player.Type("Hold the");
  ASSERT_TRUE(focused());
  player.Strike(KeyCode::Escape);
  // Gives a closing window time to go, so that finding the chat afterwards means it was not
  // closing.
  StepFor(0.5);
  ASSERT_TRUE(root().GetUI("Chat")) << "the key has only ended the typing";
  EXPECT_FALSE(focused());
  player.Strike(KeyCode::Escape);
  StepFor(0.5);
  EXPECT_FALSE(root().GetUI("Chat"));
}

// Follows one chat through a long line, a full field and a phrase, so the message numbers build on
// each other: 60 at the start, then 61 and 62. The check of faces jumps to three places and reads
// rows 1 to 5, 21 to 25 and 56 to 60. It notes the first face seen for each speaker and returns -1
// as soon as another one turns up, otherwise the number of speakers.
TEST_F(SampleListsTest, TheChatWrapsLongLinesSendsOnReturnAndKeepsEachSpeakersFace) {
  Open("Chat");
  const std::string chat = "UIController.UIList.Chat";
  const std::string line(120, 'w');
  Tap("MessageInputField");
  // Twelve pieces of ten make up the 120 characters.
  for (int part = 0; part < 12; ++part) player.Type(line.substr(part * 10, 10));
  EXPECT_EQ(Shown("Chat.controls.MessageInputField.component"), line) << "nothing of it is cut";
  EXPECT_EQ(Shown("Chat.controls.LengthTxt"), "120/200");

  player.Strike(KeyCode::Return);
  StepFor(0.3);
  ASSERT_EQ(Lua<int>("return #require('Features.Chat').messages"), 61) << "Return sends";
  EXPECT_EQ(Shown("Chat.controls.MessageInputField.component"), "");
  Lua(fmt::format("last = {}.controls.ChatListView.component:GetItemByIndex(61)", chat));
  EXPECT_EQ(Lua<std::string>("return last.BodyHypertext.text"), line);
  // The bubble has to be more than two font sizes high, tall enough for its text within half a
  // unit of rounding, and narrower than the row that it sits in.
  EXPECT_TRUE(Lua<bool>(R"(local body = last.BodyHypertext
    local lines = body.preferredHeight / body.fontSize
    return lines > 2 and body.preferredHeight <= body.transform.rect.height + 0.5 and
           body.transform.rect.width < last.component.transform.rect.width)"))
      << "the bubble wraps its words and grows to hold them all";

  // More than the field holds: it keeps what fits, and says that it is full.
  player.Type(std::string(250, 'x'));
  // Lua's length counts bytes, which equals the characters here because the text is plain ASCII.
  // Of the 250 typed, 50 are dropped. No tap came before the typing, so the field kept its focus
  // after Return.
  EXPECT_EQ(Lua<int>(fmt::format("return #{}.controls.MessageInputField.component.text", chat)), 200);
  EXPECT_EQ(Shown("Chat.controls.LengthTxt"), "200/200");
  EXPECT_EQ(Shown("Chat.controls.WarnTxt"), "The line is full");

  // A phrase's emoji goes into the field as a glyph, and comes out of the line as a picture.
  player.Strike(KeyCode::A, KeyCode::LeftControl);
  player.Strike(KeyCode::Backspace);
  player.Tap(ScreenPoint(chat + ".controls.PhraseScroll.component:GetItemByIndex(0).PhraseBtn"));
  EXPECT_EQ(Shown("Chat.controls.MessageInputField.component"), "Hello 😊");
  Tap("SendBtn");
  StepFor(0.3);
  // Sending turns the glyph back into its tag, so the stored message holds [E1] and not the emoji
  // itself.
  EXPECT_EQ(Lua<std::string>("return require('Features.Chat').messages[62].words"), "Hello [E1]");
  EXPECT_EQ(Lua<std::string>(fmt::format(
                "return {}.controls.ChatListView.component:GetItemByIndex(62).BodyHypertext.emojiText", chat)),
            "Hello %%");

  // Every line of one speaker, the player's own among them, shows one face.
  EXPECT_EQ(Lua<int>(fmt::format(R"(local list = {}.controls.ChatListView.component
    local faces, count = {{}}, 0
    for _, first in ipairs({{ 0, 20, 55 }}) do
      list:JumpToIndex(first)
      for index = first + 1, first + 5 do
        local item = list:GetItemByIndex(index)
        local face = item.FaceImg:GetComponent(SpriteSet).index
        local speaker = item.SpeakerTxt.text
        if faces[speaker] == nil then faces[speaker], count = face, count + 1
        elseif faces[speaker] ~= face then return -1 end
      end
    end
    return count)",
                                 chat)),
            5)
      << "each of the five speakers keeps one face";
  EXPECT_TRUE(Lua<bool>(fmt::format(R"(local list = {}.controls.ChatListView.component
    list:JumpToIndex(60)
    local a, b = list:GetItemByIndex(61), list:GetItemByIndex(62)
    return a.FaceImg:GetComponent(SpriteSet).index == b.FaceImg:GetComponent(SpriteSet).index)",
                                    chat)))
      << "the player's own lines too";
}

}  // namespace
}  // namespace orbis

/*
 * Types, strikes keys and drags in a text field, then checks its text, the reports it sends and
 * the part of the text its label shows. The fixture joins the field to a label and a placeholder,
 * and input reaches the field only while it has the focus. Each sequence of keys depends on where
 * the one before it left the caret.
 */
#include "engine/canvas/controls/input_field.h"

#include "support/interaction_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;

class InputFieldTest : public InteractionTest {
 protected:
  InputFieldTest() {
    field.textComponent = label;
    field.placeholder = AddText("Name", {0, 0, 200, 60}, &field);
  }

  // This turns the caret's place in the label into a screen position, so that a drag can start or
  // end between two characters.
  Vector2 Before(int index) { return label.transform().TransformPoint({label.CaretRect(index).center(), 0}); }

  InputField& field = AddControl<InputField>({0, 0, 200, 60});
  Text& label = AddText("", {0, 0, 200, 60}, &field);
};

TEST_F(InputFieldTest, EditsWholeCharactersWhileItHasTheFocus) {
  Watch(field.onValueChanged, "");
  Watch(field.onEndEdit, "end ");
  player.Type("unheard");
  player.Tap({100, 30});
  player.Type("a城é");
  EXPECT_FALSE(field.placeholder->enabled());
  // The caret moves between 城 and é, so Backspace removes 城, all three of its bytes at once.
  player.Strike(KeyCode::LeftArrow);
  player.Strike(KeyCode::Backspace);
  // These are the first two bytes of a character of three. They come out as a single replacement
  // character, so the text stays valid UTF-8.
  player.Type("\xe5\x9f");
  player.Tap({500, 500});
  player.Type("unheard");
  EXPECT_THAT(Heard(), ElementsAre("a城é", "aé", "a\uFFFDé", "end a\uFFFDé"));

  field.SetTextWithoutNotify("kept");
  // Selecting the field marks its whole text, so "x" replaces it. Escape brings back the text from
  // before the edit and reports both the change and the end.
  field.Select();
  player.Type("x");
  player.Strike(KeyCode::Escape);
  EXPECT_THAT(Heard(), ElementsAre("x", "kept", "end kept"));
}

TEST_F(InputFieldTest, SelectsByDragAndByKeysAndUsesTheClipboard) {
  field.SetText("north gate");
  player.Drag(Before(6), Before(10));
  EXPECT_EQ(field.selectedText(), "gate");
  const Graphic* marks = label.object().GetComponentInChildren<TextMarks>();
  EXPECT_EQ(marks->color(), field.selectionColor);
  // Cutting leaves "north ", and pasting at the start gives "gatenorth " with the caret after
  // "gate". Shift and the arrow select the "n", which " N" then replaces.
  player.Strike(KeyCode::X, KeyCode::LeftControl);
  player.Strike(KeyCode::Home);
  player.Strike(KeyCode::V, KeyCode::LeftControl);
  player.Strike(KeyCode::RightArrow, KeyCode::LeftShift);
  player.Type(" N");
  EXPECT_EQ(field.text(), "gate North ");
  // The word before the caret is just the "N", so the space in front of it stays.
  player.Strike(KeyCode::Backspace, KeyCode::LeftControl);
  EXPECT_EQ(field.text(), "gate orth ");
}

TEST_F(InputFieldTest, KeepsWhatItsRulesAllowAndNeverShowsOrCopiesAPassword) {
  // The typed text has a second minus, a second point, a letter, a line break and a character
  // beyond ASCII, and each rule drops its own share. The password case comes last because the
  // checks after the loop rely on it.
  const std::tuple<ContentType, int, std::string> cases[] = {{ContentType::IntegerNumber, 0, "-1253"},
                                                             {ContentType::DecimalNumber, 0, "-1.253"},
                                                             {ContentType::Alphanumeric, 0, "125a3"},
                                                             {ContentType::Standard, 3, "-城1"},
                                                             {ContentType::Password, 0, "-城1.2-.5a3"}};
  field.ActivateInputField();
  for (const auto& [type, limit, kept] : cases) {
    field.SetText("");
    field.contentType = type;
    field.characterLimit = limit;
    player.Type("-城1.2-.5\na3");
    EXPECT_EQ(field.text(), kept);
  }
  // One star stands for each character and not for each byte: 城 takes three bytes but gives one.
  EXPECT_EQ(label.text(), "**********");
  player.Strike(KeyCode::A, KeyCode::LeftControl);
  player.Strike(KeyCode::C, KeyCode::LeftControl);
  EXPECT_EQ(Service<TextEntry>().clipboard(), "");
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInView) {
  field.ActivateInputField();
  player.Type("<b>first</b> of a good many words, and the last");
  EXPECT_THAT(label.text(), testing::EndsWith("the last"));
  EXPECT_LE(label.preferredWidth(), 201);
  player.Strike(KeyCode::Home);
  EXPECT_THAT(label.text(), testing::StartsWith("<b>first"));
  // Rich text is off, so the typed tags show as plain characters.
  EXPECT_FALSE(label.supportRichText());

  field.multiline = true;
  field.SetText("one\ntwo\nsix");
  player.Strike(KeyCode::End, KeyCode::LeftControl);
  player.Strike(KeyCode::Return);
  player.Type("ten");
  // The field has room for two lines, so the view slides down to the last two.
  EXPECT_EQ(label.text(), "six\nten");
  // The first step up reaches "six", which is already in view. The second goes beyond the top line
  // and slides the view by one.
  player.Strike(KeyCode::UpArrow);
  player.Strike(KeyCode::UpArrow);
  EXPECT_EQ(label.text(), "two\nsix");
}

}  // namespace
}  // namespace orbis

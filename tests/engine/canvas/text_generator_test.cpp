/*
 * Feeds strings to the text generator and inspects the lines, quads and carets that come out,
 * without a canvas or a font asset. The fixture keeps one glyph cache, one generator and one set
 * of settings, which a test adjusts before it populates the generator. Vertices come in fours, one
 * quad for each character of the source text, markup included, plus a closing quad, so a
 * character's index leads straight to its vertices. Line bounds count decoded characters, not
 * bytes.
 */
#include "engine/canvas/text/text_generator.h"

#include "engine/canvas/text/characters.h"
#include "support/matchers.h"
#include "support/mesh_measures.h"

namespace orbis {
namespace {

using testing::ElementsAre;

// Width measures without populating, whereas Quad reads what the last Populate left behind, so
// Quad needs a Populate before it.
class TextGeneratorTest : public testing::Test {
 protected:
  float Width(std::string_view text) { return generator.GetPreferredWidth(text, glyphs, settings); }
  Rect Quad(size_t character) { return BoxAround(std::span(generator.vertices()).subspan(character * 4, 4)); }

  std::vector<std::string> Lines(std::string_view text) {
    generator.Populate(text, glyphs, settings);
    std::vector<std::string> lines;
    for (const auto& line : generator.lines()) {
      // Cuts from the decoded text, as the bounds would split characters of several bytes if used
      // on the UTF-8 string. Trailing spaces, line ends and tags stay in the result.
      lines.push_back(EncodeUtf8(DecodeUtf8(text).substr(line.begin, line.end - line.begin)));
    }
    return lines;
  }

  GlyphCache glyphs;
  TextGenerator generator;
  TextGenerationSettings settings{.fontSize = 20, .extents = {400, 200}, .pivot = {0, 0}};
};

TEST_F(TextGeneratorTest, GivesAQuadToEveryCharacterAndNoRoomToMarkup) {
  settings.color = {0, 0, 1, 0.5f};
  generator.Populate("a<color=red>中</color> b", glyphs, settings);
  // The opening tag takes indices 1 to 11, the ideograph 12, the closing tag 13 to 20, the space
  // 21 and the b 22. That makes 23 quads and the closing one.
  ASSERT_EQ(generator.vertices().size(), (23 + 1) * 4);
  EXPECT_EQ(Quad(1).size(), Vector2(0));
  EXPECT_GT(Quad(12).width, 12);
  // The tag sets the colour, but the alpha of 0.5 still comes from the settings.
  EXPECT_EQ(generator.vertices()[12 * 4].color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(generator.vertices()[22 * 4].color, (Color32{0, 0, 255, 128}));
  // Vertex 3 of a quad is its lower left corner.
  EXPECT_THAT(Vector2(generator.vertices()[3].position), IsNear(Quad(0).min()));
  EXPECT_EQ(Width("a<color=red>中</color> b"), Width("a中 b"));
}

TEST_F(TextGeneratorTest, TagsChangeSizeAndStyleAndKeepRoomForPictures) {
  EXPECT_NEAR(Width("<size=40>mmm</size>"), 2 * Width("mmm"), 3);
  // Tag names match in either case, so <B> is closed by </b>.
  EXPECT_GT(Width("<B><i>mmm</i></b>"), Width("mmm"));
  generator.Populate("<quad emoji=smile size=32/>x", glyphs, settings);
  // The picture's room belongs to the first character of its tag, and the x that follows the 27
  // characters must start beyond it.
  EXPECT_EQ(Quad(0).size(), Vector2(32));
  EXPECT_GE(Quad(27).x, 32);
}

TEST_F(TextGeneratorTest, MalformedTagsShowAsTheyStand) {
  for (const char* text :
       {"<b>open", "a</b>", "<size=big>x</size>", "<color=#12>x</color>", "<link=1/>", "a<b", "<>"}) {
    settings.richText = true;
    const float rich = Width(text);
    // With rich text off, the string is measured letter by letter, tags and all. An equal width
    // means that the malformed tag was not swallowed.
    settings.richText = false;
    EXPECT_EQ(rich, Width(text)) << text;
  }
}

TEST_F(TextGeneratorTest, WrapsAtWordsBetweenIdeographsAndInsideAWordThatIsTooLong) {
  // Just wide enough for the two words: the space after them may hang over the edge without
  // forcing a break.
  settings.extents.x = Width("march north");
  EXPECT_THAT(Lines("march north now\n\ngo"), ElementsAre("march north ", "now\n", "\n", "go"));
  EXPECT_THAT(Lines("a <b>northward</b>"), ElementsAre("a ", "<b>northward</b>"));
  settings.extents.x = 65;
  // Three ideographs of 20 would fit in 65, but then the comma would begin the next line, so the
  // character before it moves down too.
  EXPECT_THAT(Lines("联盟领，地战争"), ElementsAre("联盟", "领，地", "战争"));
  settings.extents.x = 1;
  // Each line takes at least one character, however narrow the rectangle, or the breaker would not
  // advance.
  EXPECT_THAT(Lines("ab"), ElementsAre("a", "b"));
}

TEST_F(TextGeneratorTest, CutsLinesThatDoNotFitButKeepsTheFirst) {
  // Exactly two lines high, so the third is cut, and its characters get no quads: four characters
  // and the closing quad remain.
  settings.extents.y = generator.GetPreferredHeight("a\nb", glyphs, settings);
  EXPECT_THAT(Lines("a\nb\nc"), ElementsAre("a\n", "b\n"));
  EXPECT_EQ(generator.vertices().size(), (4 + 1) * 4);
  settings.extents.y = 1;
  EXPECT_THAT(Lines("a\nb"), ElementsAre("a\n"));
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(Lines("a\nb\nc").size(), 3);
}

TEST_F(TextGeneratorTest, AlignsInItsRectangleAndFindsCarets) {
  settings.alignment = TextAnchor::LowerRight;
  generator.Populate("ab\ncd", glyphs, settings);
  // Index 5 is the end of the text, in the lower right corner. Index 2 is the line end after "ab",
  // also at the right edge.
  EXPECT_EQ(generator.CaretRect(5).min(), Vector2(400, 0));
  EXPECT_EQ(generator.CaretRect(2).x, 400);
  for (int index = 0; index <= 5; ++index) {
    EXPECT_EQ(generator.CaretIndexAt(generator.CaretRect(index).center()), index);
  }
  // A point above and to the right of everything picks the end of the first line.
  EXPECT_EQ(generator.CaretIndexAt({999, 999}), 2);
}

TEST_F(TextGeneratorTest, InvalidBytesShowAsTheReplacementCharacter) {
  // The byte FF gives one replacement character, and the cut-off sequence E4 B8 gives one for both
  // its bytes.
  EXPECT_EQ(DecodeUtf8("a\xFF\xE4\xB8"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(Width("a\xFF"), Width("a\uFFFD"));
}

// A peer can send any of them in a chat line, and the line breaker takes one of them for the end of its text.
TEST_F(TextGeneratorTest, NoncharactersWrapAsLettersWhereverTheyStand) {
  std::vector<char32_t> noncharacters;
  for (char32_t character = 0xFDD0; character <= 0xFDEF; ++character) noncharacters.push_back(character);
  // The last two code points of each of the 17 planes, 34 in all, join the 32 listed above.
  for (char32_t plane = 0; plane <= 0x10; ++plane) {
    noncharacters.push_back(plane << 16 | 0xFFFE);
    noncharacters.push_back(plane << 16 | 0xFFFF);
  }
  for (const char32_t character : noncharacters) {
    const std::string odd = EncodeUtf8(std::u32string(1, character));
    for (const std::string& word : {odd + "march", "march" + odd}) {
      // There is room for "north" but not for "northward", so the break has to fall at the space,
      // whether the odd character begins or ends the word.
      settings.extents.x = Width(word + " north");
      EXPECT_THAT(Lines(word + " northward"), ElementsAre(word + " ", "northward"))
          << std::hex << static_cast<uint32_t>(character);
    }
  }
}

TEST_F(TextGeneratorTest, EveryCharacterOfUtf8IsLaidOutInAWrappingLine) {
  // Small, as there are more than a million of them.
  settings.fontSize = 2;
  settings.extents.x = 30;
  // Without overflow, lines below the rectangle would be cut and their quads missing from the
  // count.
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  std::u32string text;
  const auto layOut = [&] {
    generator.Populate(EncodeUtf8(text), glyphs, settings);
    ASSERT_GE(generator.vertices().size(), text.size() * 4) << std::hex << static_cast<uint32_t>(text.back());
    text.clear();
  };
  for (char32_t character = 1; character <= 0x10FFFF; ++character) {
    // Surrogates have no encoding in UTF-8.
    if (character >= 0xD800 && character <= 0xDFFF) continue;
    text += character;
    // Spaces give the line breaker words to work with, beside the breaks it finds itself.
    if (character % 7 == 0) text += U' ';
    if (text.size() >= 4096) layOut();
  }
  // Lays out what is left over from the last batch.
  layOut();
}

TEST_F(TextGeneratorTest, AFlagsTwoLettersStayOnOneLine) {
  // Room for a flag and a half: a break by width alone would leave the F on the first line.
  settings.extents.x = Width("🇺🇸🇫");
  EXPECT_THAT(Lines("🇺🇸🇫🇷🇯🇵"), ElementsAre("🇺🇸", "🇫🇷", "🇯🇵"));
}

TEST_F(TextGeneratorTest, ATextThatOutgrowsTheAtlasPointsIntoTheNewOne) {
  settings.fontSize = 120;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  std::u32string text;
  for (char32_t character = U'一'; text.size() < 90; ++character) text += character;
  generator.Populate(EncodeUtf8(text), glyphs, settings);
  // Shows that the atlas was replaced at least once on the way. Quads built before that would hold
  // coordinates of the old one, so each is compared with the cache's present answer.
  EXPECT_GT(glyphs.generation(), 1);
  for (size_t index = 0; index < text.size(); ++index) {
    EXPECT_EQ(generator.vertices()[index * 4 + 3].uv0, glyphs.Get(text[index], 120, FontStyle::Normal).uv.min());
  }
}

}  // namespace
}  // namespace orbis

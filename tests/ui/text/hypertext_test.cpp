/*
 * Checks the text components that replace or decorate parts of their string: emoji drawn from a
 * table, clickable matches of a regular expression, hidden hyperlink markup and objects placed at
 * quad tags. The tests mostly look at the generated mesh, finding a character's vertices by its
 * index, and compare boxes, colours and texture coordinates. A Step has to come between a change
 * of the text and a look at the mesh, since the mesh is rebuilt in a frame. Taps go through the
 * canvas raycaster, and Lua callbacks collect them in the global clicks.
 */
#include "engine/canvas/events/graphic_raycaster.h"
#include "support/canvas_test.h"
#include "support/player.h"
#include "ui/text/emoji_table.h"
#include "ui/text/emoji_text.h"
#include "ui/text/inline_text.h"
#include "ui/text/object_pool.h"
#include "ui/text/regex_hypertext.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class HypertextTest : public CanvasTest {
 protected:
  HypertextTest() {
    // The table mixes both kinds of line end, contains a blank line and names smile twice with
    // different keys, so that loading has to cope with all of these.
    WriteAsset("Resources/emoji.txt", "name\tkey\r\nsmile\t[E1]\t1\t0.5\t0.25\t0.25\r\n\nsmile\t[E22]\t1\t0\t0\t0.5\n");
    canvas().object().AddComponent<GraphicRaycaster>();
  }

  /// Scripts know it as `text`.
  template <class T>
  T& Show(std::string words, Rect place = {0, 0, 600, 100}) {
    // Lua finds the text by the object name Element. Showing a text also empties clicks.
    T& text = AddText<T>(std::move(words), place);
    Lua("text = Engine.SceneObject.Find('Element'):GetComponent(Engine.Text); clicks = ''");
    return text;
  }

  static std::span<const UIVertex> Character(const Text& text, size_t index, size_t verticesEach = CharVertsNum) {
    // EmojiText is read with 4 vertices a character, the other texts with CharVertsNum. The mesh
    // must be built and the index must lie inside it, as subspan does not check.
    return std::span(text.mesh().vertices).subspan(index * verticesEach, verticesEach);
  }

  void TapOn(const Text& text, size_t character) {
    // Assumes CharVertsNum vertices a character, so it suits the hypertext meshes and not those of
    // EmojiText.
    player.Tap(text.transform().TransformPoint({BoxAround(Character(text, character)).center(), 0}));
  }

  Player player{[this] { Step(); }};
};

TEST_F(HypertextTest, AKnownEmojiIsOneUprightSquareAndAnUnknownOneItsPlaceholders) {
  auto& text = Show<EmojiText>("城[E999][E1]b");
  // The emoji table has no answer before the first frame. Afterwards the first of the two keys for
  // smile wins.
  EXPECT_EQ(text.GetKeyByName("smile"), std::nullopt);
  Step();
  EXPECT_EQ(text.GetKeyByName("smile"), "[E1]");
  EXPECT_EQ(text.preferredWidth(), AddText("城%%%%b").preferredWidth());

  // For the layout both codes become two placeholders, which makes six characters. The known emoji
  // then merges its pair into one quad: 城, %, %, emoji and b are five.
  ASSERT_EQ(text.mesh().vertices.size(), 5 * 4);
  const float percentWidth = BoxAround(Character(text, 1, 4)).width;
  const auto emoji = Character(text, 3, 4);
  EXPECT_THAT(BoxAround(emoji).size(), IsNear(Vector2(1.4f * percentWidth)));
  // The cell starts at (0.5, 0.25) and is 0.25 wide. The coordinates are drawn in by a 64th of
  // that, about 0.0039, on each side, which keeps neighbouring cells of the texture from bleeding
  // in.
  EXPECT_THAT(emoji[3].uv1, IsNear(Vector2(0.5f, 0.25f) + 0.25f / 64, 1e-5f));
  EXPECT_THAT(emoji[1].uv1, IsNear(Vector2(0.75f, 0.5f) - 0.25f / 64, 1e-5f));
  EXPECT_GT(BoxAround(Character(text, 4, 4)).x, BoxAround(emoji).xMax() - 1);

  text.SetSupportRichText(false);
  Step();
  // Without rich text the known emoji is not merged either, and all six characters keep their
  // quads.
  EXPECT_EQ(text.mesh().vertices.size(), 6 * 4);
}

TEST_F(HypertextTest, EmojiShowAsPlaceholdersWhileTheTextIsMovedOntoPixels) {
  canvas().SetPixelPerfect(true);
  auto& text = Show<EmojiText>("[E1]");
  Step();
  EXPECT_EQ(text.mesh().vertices.size(), 4);
  text.rectTransform().SetAnchoredPosition({300.3f, 50});
  Step();
  // During the move onto pixels the code is drawn as its two placeholders, hence 2 x 4 vertices
  // instead of 4.
  EXPECT_EQ(text.mesh().vertices.size(), 8);
}

TEST_F(HypertextTest, AnEmojiTextTellsItsScriptOfATap) {
  Show<EmojiText>("hi");
  // The callback clears itself while it is running, so it must stay alive until it returns; the
  // second tap then finds nothing to call.
  Lua("text:RegisterClickListener(function() clicks = clicks .. 'a'; text.ClickCallBack = nil end)");
  Lua("text.ClickCallBack = text.ClickCallBack");
  player.Tap({50, 50});
  player.Tap({50, 50});
  EXPECT_EQ(Lua<std::string>("return clicks"), "a");
}

TEST(EmojiTable, ABadLineEndsTheLoadingAndKeepsWhatCameBefore) {
  for (const char* bad : {"b\t[E2]\t0\t0", "b\t[E1]\t\t0\t0\t1", "b\t[E2]\t\tx\t0\t1"}) {
    EmojiTable table;
    EXPECT_THAT(ErrorOf([&] { table.Load(fmt::format("header\na\t[E1]\t\t0\t0\t1\n{}\nc\t[E3]\t\t0\t0\t1", bad)); }),
                HasSubstr("line 3"));
    EXPECT_TRUE(table.Find("[E1]") && !table.Find("[E2]") && !table.Find("[E3]"));
  }
}

TEST_F(HypertextTest, MatchesAreColouredAndTakeTapsOnEveryLineThatTheyReach) {
  auto& text = Show<RegexHypertext>("城堡 at north gate now", {0, 0, 150, 100});
  Lua(R"(
    text:SetClickableByRegex("north gate", Engine.Color.black, function() clicks = clicks .. "old " end)
    text:SetClickableByRegex("all", Engine.Color.white, function() clicks = clicks .. "all " end, false, false, true)
    text:SetClickableByRegex("north gate", Engine.Color(1, 0, 0), function() clicks = clicks .. "gate " end))");
  Step();
  // The match wraps in the width of 150, and so it has one rectangle on each of two lines.
  EXPECT_EQ(text.entries().front().Rects.size(), 2);
  EXPECT_EQ(Character(text, 6)[0].color, Color32::From(kRed));
  EXPECT_EQ(Character(text, 4)[0].color, Color32::From(kWhite));

  TapOn(text, 13);
  TapOn(text, 0);
  // Registering "north gate" again replaced the callback, so "old" is missing. Character 13 lies
  // in the match and in the whole text, character 0 only in the whole text.
  EXPECT_EQ(Lua<std::string>("return clicks"), "gate all all ");
  // A lookahead matches an empty stretch, which holds no character to colour or to tap.
  EXPECT_THAT(LuaError("text:SetClickableByRegex('(?=a)', Engine.Color.white, nil)"), HasSubstr("is refused"));
  Lua("clicks = ''; text:RemoveClickable()");
  TapOn(text, 13);
  EXPECT_EQ(Lua<std::string>("return clicks"), "");
}

TEST_F(HypertextTest, AHyperlinkLosesItsMarkupAndLaterLinesStayWhereTheyAre) {
  auto& text = Show<RegexHypertext>("<hyperlink=Fort/>\nnext");
  Step();
  const Rect start = BoxAround(Character(text, 0));
  // Index 18 is the n of "next": the tag takes 0 to 16 and the line break 17. Both boxes are
  // measured before the pattern is registered, to have something to compare with.
  const Rect nextLine = BoxAround(Character(text, 18));
  Lua("text:SetClickableByRegex(HypertextBase.RegexHyperLinkTag, Engine.Color.black, nil, false, true, false)");
  Lua("text:SetVerticesDirty()");
  Step();
  // The characters around the name shrink to nothing, and the F at index 11 moves to where the tag
  // began.
  for (const size_t hidden : {0, 10, 15, 16}) EXPECT_EQ(BoxAround(Character(text, hidden)).size(), Vector2(0));
  EXPECT_EQ(BoxAround(Character(text, 11)).x, start.x);
  EXPECT_EQ(BoxAround(Character(text, 18)), nextLine);
}

TEST_F(HypertextTest, ATagThatIsCutOffOrTooShortIsLeftAsItIs) {
  // The pattern matches both tags, but "<x>" is too short to hold a name and the other runs past
  // the box, which is 20 high. Both are entered, yet no vertex moves.
  auto& text = Show<RegexHypertext>("<x> <hyperlink=North Fort/>", {0, 0, 200, 20});
  Step();
  const Rect before = BoxAround(text.mesh().vertices);
  text.SetClickableByRegex("<.*?>", kRed, nullptr, false, true);
  text.SetVerticesDirty();
  Step();
  EXPECT_EQ(text.entries().size(), 2);
  EXPECT_EQ(BoxAround(text.mesh().vertices), before);
}

TEST_F(HypertextTest, EmotionObjectsStandAtTheirTagsUntilTheyAreHandedBack) {
  auto& text = Show<RegexHypertext>("<quad emoji=7 size=40/><quad emoji=x size=50%/>");
  SceneObject& smile = SceneObject::Create("Smile");
  text.AddEmotionObj(smile);
  Step();
  EXPECT_EQ(text.entries()[0].EmotionID, 7);
  // "50%" is not a plain number, so the size becomes 0.
  EXPECT_EQ(text.entries()[1].EmotionSize, 0);
  EXPECT_THAT(Vector2(smile.transform().localPosition()),
              IsNear(BoxAround(Character(text, 0)).center() - Vector2(0, 12)));
  EXPECT_EQ(Character(text, 0)[0].uv0, Vector2(0));
  // The first tag is 23 characters long, so index 23 starts the second. Only one object was added;
  // the second tag has none and keeps its glyph's texture coordinates.
  EXPECT_NE(Character(text, 23)[0].uv0, Vector2(0));

  text.SetText("none");
  Step();
  // An object without a tag is moved far away and stays active; only PushEmotionBack puts it under
  // the inactive container.
  EXPECT_GT(smile.transform().localPosition().x, 1e10);
  text.PushEmotionBack();
  EXPECT_EQ(smile.transform().path(), "EmotionContainer/Smile");
  EXPECT_FALSE(smile.activeInHierarchy());
}

TEST_F(HypertextTest, AnInlineTextInstantiatesTheTemplatesThatItKnows) {
  auto& text = Show<InlineText>("");
  const Ref<SceneObject> coin = Template(R"({"components": [{"type": "Image"}]})");
  text.addEmoji("coin", *coin);
  text.SetText("金<quad emoji=coin size=30/><quad emoji=none size=9/>!");
  Step();
  ASSERT_EQ(text.transform().childCount(), 1);
  EXPECT_EQ(Vector2(text.transform().GetChild(0).localPosition()), BoxAround(Character(text, 1)).min());
  // The known tag shrinks to one character, while the unknown one stays as its 25 literal
  // characters.
  EXPECT_EQ(text.mesh().vertices.size(), (1 + 1 + 25 + 1) * CharVertsNum);
  text.SetText("gone");
  Step();
  EXPECT_EQ(text.transform().childCount(), 0);
}

TEST(ObjectPool, HandsElementsOutAgainAndRefusesOneThatIsBackAlready) {
  ConsoleWatch console;
  HypertextHelper::ObjectPool<int> pool(nullptr, [](int& uses) { ++uses; });
  const auto element = pool.Get();
  pool.Release(element);
  pool.Release(element);
  console.ExpectError("already released to pool");
  // The function counts how often an element is handed out. The 2 shows that the released element
  // came back, and the 1 that the next one is new: the refused second release did not put the
  // first into the pool twice.
  EXPECT_EQ(*pool.Get(), 2);
  EXPECT_EQ(*pool.Get(), 1);
  EXPECT_EQ(pool.CountActive(), 2);
}

}  // namespace
}  // namespace orbis

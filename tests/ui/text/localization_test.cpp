/*
 * Checks the lookup of localized strings from Lua and the component that fills a Text with one.
 * The fixture writes a Chinese and an English table and starts the bundle manager, but selects no
 * language, so a test either calls SetLanguage or relies on the default, which loads on demand.
 * Table, language code and console messages are then compared after each form of lookup.
 */
#include "support/canvas_test.h"
#include "ui/text/localization_tool.h"
#include "ui/text/localized_text.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class LocalizationTest : public CanvasTest {
 protected:
  LocalizationTest() {
    WriteAsset("Bundles/localization/localization_cn.txt", "hello\t你好\n");
    // The table holds a key given twice, a line with one column too many, a blank line and an
    // empty value, besides a placeholder text whose line break is written as a backslash and an n.
    WriteAsset("Bundles/localization/localization_en.txt",
               "hello\tHi\r\nhello\tHello\r\nthree\ta\tb\n\nempty\t\nloot\t{1} gold\\nfor {0}\nCOMMON_ok\tOK\n");
    StartBundleManager();
  }

  std::string Ask(std::string_view call) { return Lua<std::string>(fmt::format("return LocalizationTool.{}", call)); }
};

TEST_F(LocalizationTest, OnlyThePlainLookupsLoadTheDefaultLanguage) {
  // This has to come first: the next lookup loads cn, and GetCommon would then find a language.
  EXPECT_THAT(LuaError("LocalizationTool.GetCommon('ok')"), HasSubstr("no language is loaded"));
  EXPECT_EQ(Ask("GetLocalizedText('hello')"), "你好");
  EXPECT_EQ(Ask("LanguageCode"), "cn");
}

TEST_F(LocalizationTest, ReadsATableAndAnswersEveryFormOfLookup) {
  Lua("LocalizationTool.SetLanguage('en')");
  EXPECT_EQ(console.Count("Can not load localization : "), 2);
  // The later of two equal keys wins. Only the plain lookup turns the written \n into a line
  // break; the forms with arguments leave it. Arguments count from 0, so 'Ann' replaces {0} and 5
  // replaces {1}. GetCommon puts COMMON_ before its key.
  const std::pair<const char*, const char*> cases[] = {{"GetLocalizedText('hello')", "Hello"},
                                                       {"GetLocalizedText('empty')", ""},
                                                       {"GetLocalizedText('three')", ""},
                                                       {"GetLocalizedText('loot')", "{1} gold\nfor {0}"},
                                                       {"GetLocalizedTextArgs2('loot', 'Ann', 5)", "5 gold\\nfor Ann"},
                                                       {"GetLocalizedTextArgsN('loot', {'a', 'b'})", "b gold\\nfor a"},
                                                       {"GetCommon('ok')", "OK"},
                                                       {"localizedAsset:GetText('hello')", "Hello"}};
  for (const auto& [call, expected] : cases) EXPECT_EQ(Ask(call), expected) << call;
  EXPECT_EQ(Lua<std::string>("return select(2, LocalizationTool.TryGetLocalizedText('loot'))"), "{1} gold\\nfor {0}");
  EXPECT_FALSE(Lua<bool>("return (LocalizationTool.TryGetLocalizedText('none'))"));
  // One complaint stands for all the lookups above, so a failed TryGetLocalizedText stays quiet.
  EXPECT_EQ(console.Count("cannot find LocalizedText with id "), 1);
}

TEST_F(LocalizationTest, AMissingTableIsAnErrorAndLeavesTheLanguageEmpty) {
  EXPECT_THAT(LuaError("LocalizationTool.SetLanguage('fr')"), HasSubstr("localization_fr"));
  // The code changes although loading failed, and lookups then answer with an empty string instead
  // of falling back to cn.
  EXPECT_EQ(Ask("LanguageCode"), "fr");
  EXPECT_EQ(Ask("GetLocalizedText('hello')"), "");
}

TEST_F(LocalizationTest, ALocalizedTextFillsItsTextAndLeaves) {
  SceneObject& once = Spawn(R"({"components": [{"type": "Text"}, {"type": "LocalizedText", "LocalizedId": "hello"}]})");
  SceneObject& staying =
      Spawn(R"({"components": [{"type": "Text", "text": "kept"}, {"type": "LocalizedText", "OnlyRunOnce": false}]})");
  Step();
  EXPECT_EQ(once.GetComponent<Text>()->text(), "你好");
  // The component removes itself after filling the text unless OnlyRunOnce is false.
  EXPECT_EQ(once.GetComponent<LocalizedText>(), nullptr);
  EXPECT_EQ(staying.GetComponent<Text>()->text(), "kept");
  staying.GetComponent<LocalizedText>()->SetLocalized("hello");
  // SetLocalized takes effect at once, without another Step.
  EXPECT_EQ(staying.GetComponent<Text>()->text(), "你好");
}

}  // namespace
}  // namespace orbis

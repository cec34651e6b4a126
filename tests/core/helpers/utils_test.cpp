/*
 * Tests the Utils functions as C++ and Lua call them. The first two tests write a TOML
 * configuration and watch how it opens or closes the log, and what a query answers for missing,
 * mistyped or unparsable values. The others run script calls from a table of expected answers and
 * empty the persistent folder.
 */
#include "core/helpers/utils.h"

#include "support/content_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UtilsTest = ContentTest;

TEST_F(UtilsTest, TheConfigurationGatesTheLog) {
  // No setting, a false one and a number in place of a boolean all keep the log closed.
  for (const char* closed : {"", "IsEnableLog = false", "IsEnableLog = 1"}) {
    // Each round needs a fresh engine, with the configuration in place before the first call to
    // Utils.
    RestartEngine();
    WriteAsset("Resources/TomlGameConfig.toml", closed);
    Lua("Utils.LogError('hidden'); assert(not Utils.GetTomlValueWithBoolType('Other'))");
    EXPECT_EQ(Utils::GetTomlValueWithStringType("Other"), std::nullopt);
    EXPECT_THAT(console.lines(), IsEmpty()) << closed;
  }

  RestartEngine();
  WriteAsset("Resources/TomlGameConfig.toml", "IsEnableLog = true\nName = 'Orbis'\nCount = 3");
  Lua("Utils.Log(12); Utils.LogWarning(nil)");
  EXPECT_THAT(console.lines(), ElementsAre("12", "nil"));
  EXPECT_EQ(Utils::GetTomlValueWithStringType("Name"), "Orbis");
  // A number is answered as its text, but the string Name is not taken for a boolean. That is
  // logged as an error, since the gate is open here.
  EXPECT_EQ(Utils::GetTomlValueWithStringType("Count"), "3");
  EXPECT_FALSE(Utils::GetTomlValueWithBoolType("Name"));
  console.ExpectError("Name");
}

TEST_F(UtilsTest, AConfigurationThatDoesNotParseIsReportedOnceWhateverTheGate) {
  // The first line is valid by itself, yet its value must not be answered, because the file as a
  // whole does not parse.
  WriteAsset("Resources/TomlGameConfig.toml", "VersionCode = '1.0.0'\nIsEnableLog = = true\n");
  Lua(R"(
    Utils.Log("hidden")
    assert(not Utils.GetTomlValueWithBoolType("IsEnablePoco"))
    assert(Utils.GetTomlValueWithStringType("VersionCode") == nil)
  )");
  EXPECT_FALSE(Utils::GetTomlValueWithBoolType("IsEnableLog"));
  console.ExpectError("Resources/TomlGameConfig.toml is not valid TOML at line 2");
  // Four calls have needed the configuration by now, and the failure is still reported once.
  EXPECT_EQ(console.lines().size(), 1u);
}

// The cipher texts are from `openssl enc`.
TEST_F(UtilsTest, AnswersScripts) {
  // The join function puts several results into one string, so that the table below can compare
  // them.
  Lua("key = '0123456789abcdef'; function join(...) return table.concat({...}, ' ') end");
  // SplitBotRID ignores the sign and cuts the number into 16, 16, 8 and 8 bits. With one argument
  // fewer the upper two stay together: 1 * 65536 + 2 = 65538.
  const std::pair<const char*, const char*> cases[] = {
      {"Utils.StringFormat2('{0}-{1}!', 'a', nil)", "a-!"},
      {"Utils.StringFormat('{1}{0}', {'a', 2})", "2a"},
      {"Utils.StringFormat1('{1}', 'a')", ""},
      {"join(Utils.GetLuaStringUnicodeLen('a中😀'), Utils.GetLuaStringLenth('a中😀'))", "8 4"},
      {"Utils.GetTranslateFilterContent('hi[12][] [a][-1]')", "hi[] [a][-1]"},
      {"Utils.GetTranslateFilterContent('')", "nil"},
      {"Utils.LoadResourcesText('missing')", ""},
      {"Utils.AseBase64Encrypt('hold the line, hold', key)", "fXhA7kcSYppLZwpYnW6flEiB2fqR4Pe3iHGWXyLZd00="},
      {"Utils.RijndaelEncrypt('hold', key)", "PWYJ/3CFZnQyOM8A8Y7yqw=="},
      {"Utils.AesBase64Decrypt('PWYJ/3CFZnQyOM8A8Y7yqw==', key)", "hold"},
      {"pcall(Utils.RijndaelEncrypt, 'hold', 'short')", "false"},
      {"Utils.Base64URLDecode('YSUyMGIrYyU=')", "a b+c%"},
      {"Utils.MathFloor(-1.5)", "-2"},
      {"join(Utils.SplitBotRID(-0x000100020304))", "1 2 3 4"},
      {"join(Utils.SplitBotRID(0x000100020304, nil, nil, nil, nil))", "1 2 3 4"},
      {"join(Utils.SplitBotRID(0x000100020304, nil, nil, nil))", "65538 3 4"},
  };
  // The inner parentheses keep the first result alone, so pcall yields false without its message.
  for (const auto& [call, answer] : cases)
    EXPECT_EQ(Lua<std::string>(fmt::format("return tostring(({}))", call)), answer);
  // Comes from StringFormat1, whose format asks for a second argument that it does not have.
  console.ExpectError("{1}  format is error");
}

TEST_F(UtilsTest, ClearsThePersistentFolderButKeepsIt) {
  folder.Write("Persistent/a/b.txt", "");
  folder.Write("Persistent/c.txt", "");
  Lua("Utils.ClearPersistentDataPath()");
  // A query for emptiness throws if the folder is missing, so this also proves that the folder
  // itself was kept.
  EXPECT_TRUE(is_empty(folder / "Persistent"));
}

}  // namespace
}  // namespace orbis

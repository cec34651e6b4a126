#include "support/game_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;

// Debian's pure-Lua packages, as their users write them, in the game's own state.
class PackagesTest : public GameTest {
 protected:
  static inline const Path kInstalled = "/usr/share/lua/5.1";

  /// Puts an installed package's files where a game keeps its scripts.
  void Install(const std::string& entry) {
    if (!std::filesystem::is_directory(kInstalled / entry)) {
      WriteAsset("LuaScripts/" + entry, ReadFile(kInstalled / entry));
      return;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(kInstalled / entry)) {
      if (!file.is_regular_file()) continue;
      const std::string path = std::filesystem::relative(file.path(), kInstalled).generic_string();
      WriteAsset("LuaScripts/" + path, ReadFile(file.path()));
    }
  }

  void SetUp() override {
    for (const char* entry : {"pl", "say", "inspect.lua", "dkjson.lua", "json.lua", "json", "argparse.lua"})
      Install(entry);
  }

  /// The line of an installed file.
  static std::string LineOf(const std::string& file, int number) {
    std::istringstream lines(ReadFile(kInstalled / file));
    std::string line;
    while (number-- > 0) std::getline(lines, line);
    return line;
  }
};

TEST_F(PackagesTest, EntriesNamedInitAreFoundAndEachPackageWorks) {
  Boot();
  Lua(R"(
    require("pl")
    assert(List({3, 1, 2}):sort():concat(",") == "1,2,3" and stringx.split("a b")[2] == "b")
    local tablex = require("pl.tablex")
    assert(tablex.deepcompare(tablex.map(function(v) return v * 2 end, {1, 2}), {2, 4}))

    local say = require("say")
    say:set_namespace("en")
    say:set("greet", "hello %s")
    assert(say("greet", {"ada"}) == "hello ada")

    assert(require("inspect")({a = {1}}) == "{\n  a = { 1 }\n}")
    assert(require("dkjson").encode({1, 2}) == "[1,2]")
    assert(require("json").decode('{"id": [7]}').id[1] == 7)
    local parser = require("argparse")("game")
    parser:option("--size")
    assert(parser:parse({"--size", "540x960"}).size == "540x960")
  )");
}

// It turns the string methods off while the text runs, which takes the debug library's metatables and hooks.
TEST_F(PackagesTest, PenlightReadsTablesAsDataThroughTheDebugLibrary) {
  Boot();
  Lua(R"(
    local pretty = require("pl.pretty")
    local t = assert(pretty.read("{gold = 5, items = {'sword', 'shield'}}"))
    assert(t.gold == 5 and t.items[2] == "shield")
    local none, why = pretty.read("{('x'):rep(3)}")
    assert(none == nil and why:find("attempt to index"), why)
    assert(select(2, pretty.read("{f = function() end}")):find("cannot have functions"))
    assert(("x"):rep(2) == "xx" and pretty.write({1}, "") == "{1}")
  )");
}

TEST_F(PackagesTest, TracebacksNameScriptsByTheirPathsWithEveryLine) {
  WriteAsset("LuaScripts/Rules/Fails.lua",
             "local M = {}\nfunction M.Deep()\n  local t = nil\n  return t.x\nend\nreturn M\n");
  Boot();
  const std::string error = LuaError("require('pl.tablex').map(nil, nil)");
  const std::string file = "LuaScripts/pl/tablex.lua:";
  ASSERT_THAT(error, testing::StartsWith(file));
  EXPECT_THAT(LineOf("pl/tablex.lua", std::stoi(error.substr(file.size()))), HasSubstr("assert_arg_iterable(1,t)"));
  EXPECT_THAT(error, testing::ContainsRegex("LuaScripts/pl/tablex.lua:[0-9]+: in function 'map'"));

  Lua("root:LuaCoCall(function() coroutine.yield() require('Rules.Fails').Deep() end)");
  Step(2);
  EXPECT_EQ(console.TakeErrors("LuaScripts/Rules/Fails.lua:4: in function 'Deep'"), 1);
}

}  // namespace
}  // namespace orbis

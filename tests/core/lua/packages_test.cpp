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

// Outside code takes the framework's members as plain functions and calls them in its own loops, long enough for the
// compiler to see them, with entry points and, as a machine without them does, with bindings read from Lua.
TEST_F(PackagesTest, PenlightCallsMembersAsFunctionsWithAndWithoutEntryPoints) {
  unsetenv("ORBIS_NO_ENTRY_POINTS");
  Boot();
  for (const bool entryPoints : {true, false}) {
    // A new start makes a new state, which reads the switch.
    if (!entryPoints) {
      setenv("ORBIS_NO_ENTRY_POINTS", "1", 1);
      RestartGame();
    }
    Lua(R"lua(
      local List, tablex = require("pl.List"), require("pl.tablex")
      local numbers = List.range(1, 400)
      local ranges = numbers:map(Engine.Random.RangeInt, 1000)
      assert(ranges:filter(function(n) return n < 1 or n >= 1000 end):len() == 0)
      local vectors = numbers:map(function(n) return Engine.Vector3(n, 0, 0) end)
      local dots = vectors:map(Engine.Vector3.Dot, Engine.Vector3(0.5, 0, 0))
      assert(dots[400] == 200 and tablex.reduce("+", dots) == 0.5 * 400 * 401 / 2)
      local halfway = tablex.map2(Engine.Vector3.Lerp, vectors, vectors:map(function(v) return v * 3 end), 0.5)
      assert(tostring(halfway[7]) == "(14, 0, 0)")
      local ok, why = pcall(tablex.map, Engine.Random.RangeInt, {1, "two"}, 5)
      assert(not ok and why:find("Engine.Random.RangeInt: argument 1: expected integer, got string"), why)
    )lua");
    EXPECT_EQ(lua().entryPointCount() > 0, entryPoints);
  }
  unsetenv("ORBIS_NO_ENTRY_POINTS");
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

/*
 * Drives the Lua layer from C++ in two ways: some tests boot a game and reach its controller
 * through LuaHost, others open or build a LuaController or a loader themselves, with no game root.
 * Scripts leave results in Lua globals, which C++ reads back with Get or DoString, or check them
 * with assert inside the Lua text. A failure shows as a thrown error, a console line or both, and
 * the tests fix which one a caller gets. Script files are written before the boot or the loader
 * call that looks for them.
 */
#include <lua.hpp>
#include <nlohmann/json.hpp>

#include "core/lua/co_call_runner.h"
#include "core/lua/lua_custom_res_loader.h"
#include "core/lua/lua_host.h"
#include "engine/base/error.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class HostTest : public GameTest {
 protected:
  // Asks for the controller on each use, since Require throws until a state is open and a test may
  // open one halfway through.
  LuaController& host() { return LuaHost::Require(); }
};

TEST_F(HostTest, CallsAndReadsByDottedPath) {
  Boot("Maths = {Sum = function(a, b) last = a + b; return last, 'more' end, pi = 3}");
  EXPECT_EQ(host().Invoke<int>("Maths.Sum", 1, 2), 3);
  const std::array<LuaValue, 2> spread{4, 5};
  EXPECT_EQ(host().InvokeWith("Maths.Sum", spread).size(), 2u);
  // The span is spread into separate arguments, so a = 4 and b = 5 leave 9 in last. Passed as a
  // single value it would leave b nil and the addition would fail.
  host().Call("Maths.Sum", std::span<const LuaValue>(spread));
  EXPECT_EQ(host().Get("last").As<int>(), 9);
  EXPECT_THAT(ErrorOf([&] { host().Call("Maths.Sum"); }), HasSubstr("arithmetic"));
  // pi is a number, so the path breaks off before Sum. The caller gets the error and the console
  // gets one line.
  EXPECT_EQ(ErrorOf([&] { host().Call("Maths.pi.Sum"); }), "can`t find lua function Maths.pi.Sum");
  EXPECT_EQ(console.Count("Maths.pi.Sum does not exist"), 1);

  host().Set("Maths.e", 2);
  host().Set("top", "level");
  EXPECT_EQ(host().Get("Maths.e").As<int>(), 2);
  EXPECT_EQ(host().DoString<std::string>("return top"), "level");
  // Set creates the last name of a path but not the tables leading to it, and Nothing is nil.
  EXPECT_THROW(host().Set("Nothing.e", 2), Error);
  EXPECT_EQ(ErrorOf([] { LuaController::ConvertDataController({}); }), "Convert LuaDataController with null data !");
  EXPECT_THAT(ErrorOf([] { LuaController::ConvertDataController(1); }), testing::EndsWith(" is not a LuaTable!"));
}

// What a panel, a connection or a clip needs of the scripts is there without the root, which only ties it in.
TEST_F(HostTest, CoCallsRunInTheHostsStateWithoutARoot) {
  ASSERT_FALSE(GameController::instance());
  EXPECT_FALSE(LuaHost::IsMainThread());
  EXPECT_EQ(ErrorOf([] { LuaHost::Require(); }), "there is no Lua state");

  LuaHost::instance().Open(std::make_shared<LuaController>());
  EXPECT_TRUE(LuaHost::IsMainThread());
  // Start only creates the coroutine and keeps the arguments for its first resume; running it is
  // left to the caller.
  host().DoString(R"(
    CoController = {Start = function(f, ...) local a = {...}; return coroutine.create(function() f(unpack(a)) end) end}
    steps = {}
    function Walk(name) steps[#steps + 1] = name; coroutine.yield(); steps[#steps + 1] = name .. " again" end
  )");
  CoCallRunner& coCalls = CoCallRunner::instance();
  coCalls.Reset(LuaHost::GetRawFunction("CoController.Start"));
  coCalls.LuaCoCall("Walk", "here");
  // The join ends the other thread before the count is read, so a count of 1 means that its call
  // is still waiting and only the "here" walk is live.
  std::thread([&] { coCalls.LuaCoCall(LuaHost::GetRawFunction("Walk"), "queued"); }).join();
  EXPECT_EQ(coCalls.liveCoCallCount(), 1u);

  // The queued one starts before the resumes, so it is resumed in the same turn.
  coCalls.RunFrame();
  EXPECT_EQ(host().DoString<std::string>("return table.concat(steps, ', ')"), "here, queued, here again, queued again");
  EXPECT_EQ(coCalls.liveCoCallCount(), 0u);

  LuaHost::instance().Release();
  // Without a state a co-call is dropped with a console line; it does not throw as Require does.
  coCalls.LuaCoCall("Walk", "late");
  EXPECT_EQ(console.Count("a co-call of Walk is dropped: there is no Lua state"), 1);
}

TEST_F(HostTest, ReportsAnUnbalancedStackAndIsQuietOnceReleased) {
  LuaController own;
  // A value left on the stack between frames is what Update reports: one nil makes the top 1.
  lua_pushnil(own.lua().state());
  own.Update();
  console.ExpectError("Lua stack top is 1");
  own.Release();
  own.Update();
  EXPECT_THROW(own.NewTable(), Error);
}

TEST_F(HostTest, FillsATableWithTheTextsOfJson) {
  Boot();
  const auto fill = [&](const char* name, const char* json) {
    const LuaTableRef table = host().NewTable();
    LuaController::FromJson(table, nlohmann::json::parse(json));
    host().Set(name, table);
  };
  fill("object", R"({"a": 1, "b": [2], "c": null, "d": "text"})");
  fill("objects", R"([{"c": true}, {"c": 2.5}])");
  fill("values", "[5, 6]");
  // Scalars arrive as text, null as "null" and an array inside an object as an empty string. An
  // array of objects is keyed from 0, but an array of plain values from 1.
  Lua(R"(
    assert(object.a == "1" and object.b == "" and object.c == "null" and object.d == "text")
    assert(objects[0].c == "true" and objects[1].c == "2.5")
    assert(values[0] == nil and values[1] == "5" and values[2] == "6")
  )");
}

TEST_F(HostTest, SerializedTablesAreReadAsData) {
  Boot();
  const Path file = folder / "table.txt";
  EXPECT_FALSE(host().Deserialize(file));
  host().Serialize(file, Lua<LuaTableRef>("return {gold = 5}"));
  EXPECT_EQ(ReadFile(file), "{\n\tgold = 5,\n}");
  EXPECT_EQ(host().Deserialize(file).Get<int>("gold"), 5);
  // A call inside the table, an unclosed brace and a value that is no table are all refused with
  // an error, unlike the missing file above, which gives an empty result.
  for (const char* text : {"{note('ran')}", "{", "7"}) {
    EXPECT_THROW(host().Deserialize(folder.Write("bad.txt", text)), Error) << text;
  }
}

TEST_F(HostTest, ModulesComeFromTheScriptBundleAlone) {
  WriteAsset("LuaScripts/logic/main.lua", "return 'main'");
  WriteAsset("LuaScripts/bridge/glue.lua", "return 'glue'");
  WriteAsset("Resources/Lua/builtin.lua.txt", "return 'built in'");
  Boot();
  // Dots and slashes name the same module, and glue is found in the bridge folder without naming
  // it.
  EXPECT_EQ(Lua<std::string>("return require('logic.main') .. require('logic/main') .. require('glue')"),
            "mainmainglue");
  EXPECT_EQ(host().DoFile<std::string>("logic/main.lua"), "main");
  EXPECT_THAT(LuaError("require('builtin')"), HasSubstr("not found"));
  Lua("assert(require('cjson').encode and require('cjson.safe').decode('{') == nil and require('lpeg').match)");
}

TEST_F(HostTest, WithoutTheBundleTheDevelopersFolderComesBeforeTheResources) {
  // The literal is split after the byte order mark because the hex escape would otherwise swallow
  // the "de" of "developer". The loader drops the mark, so the text read is "developer" alone.
  WriteAsset("Work/bridge/both.lua",
             "\xEF\xBB\xBF"
             "developer");
  WriteAsset("Resources/Lua/both.lua.txt", "resource");
  WriteAsset("Resources/Lua/bridge/only.lua.txt", "resource");
  folder.Write("Streaming/LuaScripts/shipped.lua", "shipped");
  LuaCustomResLoader loader(false);
  loader.SetDevelopCustom("Work");

  EXPECT_EQ(loader.ReadFile("both"), "developer");
  EXPECT_EQ(loader.ReadFile("only.lua"), "resource");
  EXPECT_EQ(console.Count("ReadFromDevelopCustom(only.lua) can`t find lua file"), 1);
  // ReadFile does not look in the streaming folder when the loader is made with false; that copy
  // is reached only by asking for it directly.
  EXPECT_EQ(loader.ReadFile("shipped"), std::nullopt);
  EXPECT_EQ(loader.ReadFromStreamAssets("shipped"), "shipped");
}

}  // namespace
}  // namespace orbis

#include "core/lua/lua_table_expand.h"
#include "core/lua/lua_table_text.h"
#include "engine/base/error.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;
using Expand = LuaTableExpand;

class TableTest : public EngineTest {
 protected:
  LuaTableRef Table(const std::string& expression) { return Lua<LuaTableRef>("return " + expression); }
};

TEST_F(TableTest, TypedReadsTruncateFallBackAndRefuseOtherTypes) {
  const LuaTableRef table =
      Table("{up = 2.9, down = -2.9, yes = true, digits = '5', at = Engine.Vector3(1, 2, 3), 'one'}");
  EXPECT_EQ(Expand::GetInt(table, "up"), 2);
  EXPECT_EQ(Expand::GetLong(table, "down"), -2);
  EXPECT_EQ(Expand::GetFloat(table, "missing", 7), 7);
  EXPECT_EQ(Expand::GetString(table, 1), "one");
  EXPECT_EQ(Expand::Get(table, "at", Vector3()), Vector3(1, 2, 3));
  EXPECT_FALSE(Expand::GetTable(table, "up"));

  EXPECT_THAT(ErrorOf([&] { Expand::GetInt(table, "yes"); }), HasSubstr("invalid cast: \"yes\""));
  EXPECT_THROW(Expand::GetLong(table, "digits"), Error);
  EXPECT_THROW(Expand::GetBoolean(table, "up"), Error);
  EXPECT_THROW(Expand::GetString(table, "up"), Error);
  EXPECT_THROW(Expand::GetInt(LuaTableRef(), "up"), Error);

  Expand::Set(table, "id", int64_t{9'007'199'254'740'993});
  EXPECT_EQ(Expand::GetLong(table, "id"), 9'007'199'254'740'993);
}

TEST_F(TableTest, MakesAppendsAndClears) {
  const LuaTableRef table = Table("{'a', count = 1}");
  Expand::Add(table, "b");
  EXPECT_EQ(Expand::GetString(table, 2), "b");
  EXPECT_EQ(Expand::GetCreateTable(table, "items"), Expand::GetCreateTable(table, "items"));
  EXPECT_THROW(Expand::GetCreateTable(table, "count"), Error);
  EXPECT_EQ(Expand::ToHashtable(table).size(), 4u);
  Expand::Clear(table);
  EXPECT_EQ(Expand::Format(table), "{\n}");
}

TEST_F(TableTest, WritesEachKindOfEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"{10, 20, sub = {ok = true}}", "[1] = 10,\n\t[2] = 20,\n\tsub =\n\t{\n\t\tok = true,\n\t}"},
      {"{[3] = 'c', [2] = 'b', [1] = 'a', [0] = 0}", "[1] = \"a\",\n\t[2] = \"b\",\n\t[3] = \"c\",\n\t[0] = 0"},
      {"{0.25, 1e15, 1e-5, 0.1 + 0.2, 123456789012345}",
       "[1] = 0.25,\n\t[2] = 1E+15,\n\t[3] = 1E-05,\n\t[4] = 0.3,\n\t[5] = 123456789012345"},
      {R"({['a b'] = '"\\\n\0011'})", R"(["a b"] = "\"\\\n\0011")"},
      {"{['end'] = false}", "[\"end\"] = false"},
      {"{[1.5] = print}", "[1.5] =\"function\""},
      {"{mode = Engine.LoadSceneMode.Additive}", "mode = Engine.LoadSceneMode.Additive"},
      {"{at = Engine.Vector2(1, 2)}", "at = (1, 2)"},
  };
  for (const auto& [table, entries] : cases)
    EXPECT_EQ(Expand::Format(Table(table)), fmt::format("{{\n\t{},\n}}", entries));
}

TEST_F(TableTest, AwkwardValuesReadBack) {
  const LuaTableRef table = Table(R"((function()
    bytes = ""
    for code = 0, 255 do bytes = bytes .. string.char(code) .. "7" end
    return {1/0, -1/0, 0/0, [true] = "yes", [-1/0] = "low", [bytes] = bytes, mode = Engine.LoadSceneMode.Additive}
  end)())");
  lua().globals().Set("t", lua().EvaluateData("return " + ReadableTableText(table), "saved"));
  Lua(R"(
    assert(t[1] == math.huge and t[2] == -math.huge and t[3] ~= t[3])
    assert(t[true] == "yes" and t[-1/0] == "low" and t[bytes] == bytes and t.mode == Engine.LoadSceneMode.Additive)
  )");
}

TEST_F(TableTest, ATableThatContainsItselfIsAnErrorButASharedPartIsNot) {
  const LuaTableRef loop = Lua<LuaTableRef>("local t = {inner = {}}; t.inner.outer = t; return t");
  EXPECT_THAT(ErrorOf([&] { Expand::Format(loop); }), HasSubstr("contains itself"));
  EXPECT_EQ(Expand::Format(Lua<LuaTableRef>("local part = {}; return {part, part}")),
            "{\n\t[1] =\n\t{\n\t},\n\t[2] =\n\t{\n\t},\n}");
}

}  // namespace
}  // namespace orbis

/*
 * Checks how C++ reads, changes and prints Lua tables. Tables are built from Lua text, handed over
 * as a LuaTableRef, and then read through the typed getters or turned into text. Two writers are
 * involved: Format, whose exact layout is compared character by character, and ReadableTableText,
 * whose output must load again as data with the same values. The number cases matter to both,
 * since a digit too few changes a value and a digit too many changes the text of existing files.
 */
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
  // Takes a single expression, because "return " is put before it; a test that needs statements
  // wraps them in a function called on the spot.
  LuaTableRef Table(const std::string& expression) { return Lua<LuaTableRef>("return " + expression); }
};

TEST_F(TableTest, TypedReadsTruncateFallBackAndRefuseOtherTypes) {
  const LuaTableRef table =
      Table("{up = 2.9, down = -2.9, yes = true, digits = '5', at = Engine.Vector3(1, 2, 3), 'one'}");
  // Fractions are cut toward zero, so -2.9 gives -2 and not the floor, -3. The unnamed 'one' in
  // the table gets index 1.
  EXPECT_EQ(Expand::GetInt(table, "up"), 2);
  EXPECT_EQ(Expand::GetLong(table, "down"), -2);
  EXPECT_EQ(Expand::GetFloat(table, "missing", 7), 7);
  EXPECT_EQ(Expand::GetString(table, 1), "one");
  EXPECT_EQ(Expand::Get(table, "at", Vector3()), Vector3(1, 2, 3));
  // GetTable answers a value of another type with an empty reference, where the scalar getters
  // below throw.
  EXPECT_FALSE(Expand::GetTable(table, "up"));

  EXPECT_THAT(ErrorOf([&] { Expand::GetInt(table, "yes"); }), HasSubstr("invalid cast: \"yes\""));
  // The text '5' is not converted to a number, although Lua's own arithmetic would accept it.
  EXPECT_THROW(Expand::GetLong(table, "digits"), Error);
  EXPECT_THROW(Expand::GetBoolean(table, "up"), Error);
  EXPECT_THROW(Expand::GetString(table, "up"), Error);
  EXPECT_THROW(Expand::GetInt(LuaTableRef(), "up"), Error);

  // This is 2^53 + 1, which a double cannot hold: stored as an ordinary Lua number it would come
  // back as 9007199254740992.
  Expand::Set(table, "id", int64_t{9'007'199'254'740'993});
  EXPECT_EQ(Expand::GetLong(table, "id"), 9'007'199'254'740'993);
}

TEST_F(TableTest, MakesAppendsAndClears) {
  const LuaTableRef table = Table("{'a', count = 1}");
  Expand::Add(table, "b");
  EXPECT_EQ(Expand::GetString(table, 2), "b");
  // The first call creates the table and the second must return that same one. A key already
  // holding something else, such as count, is an error and is not overwritten.
  EXPECT_EQ(Expand::GetCreateTable(table, "items"), Expand::GetCreateTable(table, "items"));
  EXPECT_THROW(Expand::GetCreateTable(table, "count"), Error);
  // The four entries are 1, 2, count and items, so the refused call added nothing.
  EXPECT_EQ(Expand::ToHashtable(table).size(), 4u);
  Expand::Clear(table);
  EXPECT_EQ(Expand::Format(table), "{\n}");
}

TEST_F(TableTest, WritesEachKindOfEntry) {
  // Each pair holds a table and its entries without the outer braces and the final comma. Indices
  // from 1 come first in order, so [0] follows [3]. Keys that are not plain names, among them the
  // reserved word end, are bracketed and quoted. Control characters take three digits: \0011 is
  // character 1 followed by "1", while a short \11 would read back as character 11.
  const std::pair<const char*, const char*> cases[] = {
      {"{10, 20, sub = {ok = true}}", "[1] = 10,\n\t[2] = 20,\n\tsub =\n\t{\n\t\tok = true,\n\t}"},
      {"{[3] = 'c', [2] = 'b', [1] = 'a', [0] = 0}", "[1] = \"a\",\n\t[2] = \"b\",\n\t[3] = \"c\",\n\t[0] = 0"},
      {"{0.25, 1e15, 1e-5, 0.3, 123456789012345, -0.1}",
       "[1] = 0.25,\n\t[2] = 1E+15,\n\t[3] = 1E-05,\n\t[4] = 0.3,\n\t[5] = 123456789012345,\n\t[6] = -0.1"},
      // Fifteen digits would read back as other numbers.
      {"{1234567890123456, 0.1 + 0.2, 1/3, 2^60}",
       "[1] = 1234567890123456,\n\t[2] = 0.30000000000000004,\n\t[3] = 0.3333333333333333,\n\t[4] = "
       "1.152921504606847E+18"},
      {R"({['a b'] = '"\\\n\0011'})", R"(["a b"] = "\"\\\n\0011")"},
      {"{['end'] = false}", "[\"end\"] = false"},
      {"{[1.5] = print}", "[1.5] =\"function\""},
      {"{mode = Engine.LoadSceneMode.Additive}", "mode = Engine.LoadSceneMode.Additive"},
      {"{at = Engine.Vector2(1, 2)}", "at = (1, 2)"},
  };
  // Doubled braces are fmt's escape for single ones, so the entry text is wrapped as "{", newline,
  // tab, entries, ",", newline, "}".
  for (const auto& [table, entries] : cases)
    EXPECT_EQ(Expand::Format(Table(table)), fmt::format("{{\n\t{},\n}}", entries));
}

// The C library's %.15G is how numbers were written before: a file of such text is written again as it stands.
TEST_F(TableTest, NumbersOfFifteenDigitsAreWrittenAsBefore) {
  // Each value is parsed from its own fifteen-digit text, so that text is sufficient to identify
  // it and must come out again unchanged. The exponents run from -30 to 30 to reach both plain and
  // scientific notation.
  const auto [table, expected] = Lua<std::tuple<LuaTableRef, std::string>>(R"(
    math.randomseed(7)
    local values, lines = {}, {}
    for index = 1, 3000 do
      local text = ("%.15G"):format((math.random() - 0.5) * 10 ^ math.random(-30, 30))
      values[index], lines[index] = tonumber(text), ("\t[%d] = %s,\n"):format(index, text)
    end
    return values, "{\n" .. table.concat(lines) .. "}"
  )");
  EXPECT_EQ(Expand::Format(table), expected);
}

TEST_F(TableTest, AwkwardValuesReadBack) {
  // Each byte value is followed by the digit 7, so an escape written with too few digits would
  // absorb it and change the string.
  const LuaTableRef table = Table(R"((function()
    bytes = ""
    for code = 0, 255 do bytes = bytes .. string.char(code) .. "7" end
    return {1/0, -1/0, 0/0, 2^53 - 1, 5e-324, -1.7976931348623157e308, 0.1 * 3, [true] = "yes", [-1/0] = "low", [bytes] = bytes, mode = Engine.LoadSceneMode.Additive}
  end)())");
  // EvaluateData must accept the enum name and the infinite and undefined numbers, though it reads
  // the text as data.
  lua().globals().Set("t", lua().EvaluateData("return " + ReadableTableText(table), "saved"));
  Lua(R"(
    assert(t[1] == math.huge and t[2] == -math.huge and t[3] ~= t[3])
    assert(t[4] == 2^53 - 1 and t[5] == 5e-324 and t[6] == -1.7976931348623157e308 and t[7] == 0.1 * 3)
    assert(t[true] == "yes" and t[-1/0] == "low" and t[bytes] == bytes and t.mode == Engine.LoadSceneMode.Additive)
  )");
}

// Format may refuse only a table that is inside itself. Refusing any table seen before would also
// reject {part, part}, which is written out twice.
TEST_F(TableTest, ATableThatContainsItselfIsAnErrorButASharedPartIsNot) {
  const LuaTableRef loop = Lua<LuaTableRef>("local t = {inner = {}}; t.inner.outer = t; return t");
  EXPECT_THAT(ErrorOf([&] { Expand::Format(loop); }), HasSubstr("contains itself"));
  EXPECT_EQ(Expand::Format(Lua<LuaTableRef>("local part = {}; return {part, part}")),
            "{\n\t[1] =\n\t{\n\t},\n\t[2] =\n\t{\n\t},\n}");
}

}  // namespace
}  // namespace orbis

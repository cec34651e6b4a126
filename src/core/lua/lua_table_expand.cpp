/*
 * Implements typed access to Lua tables, without any state of its own. The scalar getters go
 * through the header's `Get` and `TryGet` templates, which pick a `Cast` overload by the type of
 * the default; a `Cast` that answers false ends in `ThrowInvalidCast`. The table and function
 * getters use `HandleOrNone` instead and answer an empty handle for a value of another type.
 */
#include "core/lua/lua_table_expand.h"

#include "core/helpers/numbers.h"
#include "core/lua/lua_table_text.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/reflect/convert.h"
#include "engine/script/lua_vm.h"

namespace orbis {
namespace {

// Up to 2^53 a double holds every integer; 2^53 + 1 = 9007199254740993 would already round to
// 9007199254740992.
constexpr int64_t kLargestExactNumber = int64_t{1} << 53;

template <class Handle>
Handle HandleOrNone(const LuaValue& value) {
  return value.If<Handle>() ? *value.If<Handle>() : Handle();
}

}  // namespace

bool LuaTableExpand::TryGet(const LuaTableRef& table, Key key, LuaTableRef& value) {
  value = GetTable(table, key);
  return static_cast<bool>(value);
}

int LuaTableExpand::GetInt(const LuaTableRef& table, Key key, int defaultValue) {
  return Get(table, key, defaultValue);
}

int64_t LuaTableExpand::GetLong(const LuaTableRef& table, Key key, int64_t defaultValue) {
  return Get(table, key, defaultValue);
}

float LuaTableExpand::GetFloat(const LuaTableRef& table, Key key, float defaultValue) {
  return Get(table, key, defaultValue);
}

double LuaTableExpand::GetNumber(const LuaTableRef& table, Key key, double defaultValue) {
  return Get(table, key, defaultValue);
}

bool LuaTableExpand::GetBoolean(const LuaTableRef& table, Key key, bool defaultValue) {
  return Get(table, key, defaultValue);
}

std::string LuaTableExpand::GetString(const LuaTableRef& table, Key key, std::string defaultValue) {
  return Get(table, key, std::move(defaultValue));
}

LuaTableRef LuaTableExpand::GetTable(const LuaTableRef& table, Key key) {
  return HandleOrNone<LuaTableRef>(Get(table, key));
}

LuaFunctionRef LuaTableExpand::GetLuaFunction(const LuaTableRef& table, Key key) {
  return HandleOrNone<LuaFunctionRef>(Get(table, key));
}

std::vector<std::pair<LuaValue, LuaValue>> LuaTableExpand::ToHashtable(const LuaTableRef& table) {
  std::vector<std::pair<LuaValue, LuaValue>> pairs;
  table.ForEach([&](const LuaValue& key, const LuaValue& value) { pairs.emplace_back(key, value); });
  return pairs;
}

std::vector<LuaValue> LuaTableExpand::ToArray(const LuaTableRef& table) {
  std::vector<LuaValue> values;
  // The length is read once, before the loop. A hole below it is kept as a nil value, so the
  // element at key k is at position k - 1.
  for (int index = 1, length = table.length(); index <= length; ++index) values.push_back(table.Get(index));
  return values;
}

LuaTableRef LuaTableExpand::CreateTable(const LuaTableRef& table, Key key) {
  const LuaTableRef created = table.vm().NewTable();
  table.Set(key, created);
  return created;
}

LuaTableRef LuaTableExpand::GetCreateTable(const LuaTableRef& table, Key key) {
  const auto found = table.Get<LuaTableRef>(key);
  // An empty handle means that the key held nil; only then is a new table stored.
  return found ? found : CreateTable(table, key);
}

void LuaTableExpand::Clear(const LuaTableRef& table) {
  // Lua allows existing fields to be set to nil during a traversal, but not new ones to be added,
  // so nothing else may be written in this loop.
  table.ForEach([&](const LuaValue& key, const LuaValue&) { table.Set(key, nullptr); });
}

std::string LuaTableExpand::Format(const LuaTableRef& table) { return TableText(table); }

bool LuaTableExpand::Cast(const LuaValue& from, int& to) {
  if (from.If<double>()) to = TruncateToInt(*from.If<double>());
  return from.If<double>() != nullptr;
}

bool LuaTableExpand::Cast(const LuaValue& from, int64_t& to) {
  if (const double* number = from.If<double>()) {
    to = TruncateToLong(*number);
    return true;
  }
  // An id that no Lua number can hold exactly reaches scripts as decimal text.
  const int64_t id = from.TryAs<int64_t>().value_or(0);
  if (id >= -kLargestExactNumber && id <= kLargestExactNumber) return false;
  to = id;
  return true;
}

bool LuaTableExpand::Cast(const LuaValue& from, float& to) {
  if (from.If<double>()) to = static_cast<float>(*from.If<double>());
  return from.If<double>() != nullptr;
}

void LuaTableExpand::ThrowInvalidCast(Key key, const LuaValue& value, const Shape& wanted) {
  throw Error("invalid cast: \"{}\" holds {}, not {}", key.ToString(), ShapeName(*value.view().shape),
              ShapeName(wanted));
}

}  // namespace orbis

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/script/lua_value.h"

namespace orbis {

/// Reads and writes a table by a single key, a text or an integer. A typed read answers its default for nil, and throws
/// for a value of another type: no text counts as a number here, and no number as a text.
class LuaTableExpand {
 public:
  using Key = const LuaValue&;

  static LuaValue Get(const LuaTableRef& table, Key key) { return table.Get(key); }

  template <class T>
  static T Get(const LuaTableRef& table, Key key, T defaultValue) {
    TryGet(table, key, defaultValue);
    return defaultValue;
  }

  /// False, with `value` untouched, for nil. An integer is truncated.
  template <class T>
  static bool TryGet(const LuaTableRef& table, Key key, T& value) {
    const LuaValue found = Get(table, key);
    if (found.isNil()) return false;
    if (!Cast(found, value)) ThrowInvalidCast(key, found, kShapeOf<T>);
    return true;
  }
  /// False, with an empty `value`, for anything but a table.
  static bool TryGet(const LuaTableRef& table, Key key, LuaTableRef& value);

  static int GetInt(const LuaTableRef& table, Key key, int defaultValue = 0);
  static int64_t GetLong(const LuaTableRef& table, Key key, int64_t defaultValue = 0);
  static float GetFloat(const LuaTableRef& table, Key key, float defaultValue = 0);
  static double GetNumber(const LuaTableRef& table, Key key, double defaultValue = 0);
  static bool GetBoolean(const LuaTableRef& table, Key key, bool defaultValue = false);
  static std::string GetString(const LuaTableRef& table, Key key, std::string defaultValue = "");
  /// These two are empty for a value of any other type.
  static LuaTableRef GetTable(const LuaTableRef& table, Key key);
  static LuaFunctionRef GetLuaFunction(const LuaTableRef& table, Key key);
  static bool ContainsKey(const LuaTableRef& table, Key key) { return !Get(table, key).isNil(); }
  /// Every pair, in the order of `next`.
  static std::vector<std::pair<LuaValue, LuaValue>> ToHashtable(const LuaTableRef& table);
  /// The values at the keys 1 to the table's length.
  static std::vector<LuaValue> ToArray(const LuaTableRef& table);

  template <class T>
  static void Set(const LuaTableRef& table, Key key, const T& value) {
    table.Set(key, value);
  }

  template <class T>
  static void Add(const LuaTableRef& table, const T& value) {
    table.Set(table.length() + 1, value);
  }

  static LuaTableRef CreateTable(const LuaTableRef& table, Key key);
  /// Throws when the key holds something that is no table.
  static LuaTableRef GetCreateTable(const LuaTableRef& table, Key key);
  /// Every key, whatever its type: stopping at one that is no string would leave the table half cleared.
  static void Clear(const LuaTableRef& table);

  /// The table as a Lua expression. Throws for a table that contains itself.
  static std::string Format(const LuaTableRef& table);

 private:
  static bool Cast(const LuaValue& from, int& to);
  static bool Cast(const LuaValue& from, int64_t& to);
  static bool Cast(const LuaValue& from, float& to);

  template <class T>
  static bool Cast(const LuaValue& from, T& to) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
      if (!from.If<T>()) return false;
      to = *from.If<T>();
    } else {
      std::optional<T> converted = from.TryAs<T>();
      if (!converted) return false;
      to = std::move(*converted);
    }
    return true;
  }

  [[noreturn]] static void ThrowInvalidCast(Key key, const LuaValue& value, const Shape& wanted);
};

}  // namespace orbis

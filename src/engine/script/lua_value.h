#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/reflect/shape_of.h"
#include "engine/script/lua_handle.h"

// Lua values on the native side. Wherever a template takes a value or names a result, any type with a shape will do:
// see docs/engine.md for how each looks to a script. A Lua error is an `Error` with the script's traceback.
namespace orbis {

class LuaValue;

class LuaTableRef : public LuaHandle {
 public:
  static constexpr Kind kShapeKind = Kind::ScriptTable;
  using LuaHandle::LuaHandle;

  /// Follows metatables. Throws for a value that is no `T`; nil is one only for handles, pointers and optionals.
  template <class T = LuaValue, class Key>
  T Get(const Key& key) const {
    return detail::Filled<T>([&](ValueView out) { Read(ViewOf(ToStorage<const Key&>(key)), out); });
  }

  /// `fallback` for nil.
  template <class T, class Key>
  T Get(const Key& key, T fallback) const {
    return Get<std::optional<T>>(key).value_or(std::move(fallback));
  }

  /// `nullptr` stores nil.
  template <class Key, class T>
  void Set(const Key& key, const T& value) const {
    Write(ViewOf(ToStorage<const Key&>(key)), ViewOf(ToStorage<const T&>(value)));
  }

  /// As Lua's # operator.
  int length() const;
  /// Visits the pairs that it has now, in the order of `next`; `visit` may change the table.
  void ForEach(const std::function<void(const LuaValue& key, const LuaValue& value)>& visit) const;

 private:
  void Read(ValueView key, ValueView out) const;
  void Write(ValueView key, ValueView value) const;
};

class LuaFunctionRef : public LuaHandle {
 public:
  static constexpr Kind kShapeKind = Kind::ScriptFunction;
  using LuaHandle::LuaHandle;

  /// Answers the first result as an `R`, or several as a tuple.
  template <class R = void, class... Arguments>
  R Call(const Arguments&... arguments) const {
    return detail::Filled<R>([&](ValueView out) {
      CallWith(std::initializer_list<ValueView>{ViewOf(ToStorage<const Arguments&>(arguments))...}, out);
    });
  }

  /// Answers every result.
  std::vector<LuaValue> Invoke(std::span<const LuaValue> arguments) const;
  void CallWith(std::span<const ValueView> arguments, ValueView result) const;
};

class LuaThreadRef : public LuaHandle {
 public:
  static constexpr Kind kShapeKind = Kind::ScriptThread;
  using LuaHandle::LuaHandle;

  /// Whether it can be resumed: it is neither running nor at its end.
  bool suspended() const;
  /// Resumes it without values; true if it yields again. Throws for its error, and when it is not suspended.
  bool Resume() const;
};

/// Any Lua value. One made from a native value needs no state until it is handed to one, so any thread can make it.
class LuaValue {
 public:
  static constexpr Kind kShapeKind = Kind::ScriptValue;

  LuaValue() = default;
  template <class T>
  requires(!std::is_same_v<T, LuaValue>) LuaValue(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
    } else if constexpr (std::is_same_v<T, bool> || std::is_base_of_v<LuaHandle, T>) {
      if (std::is_same_v<T, bool> || value) m_Value.emplace<T>(value);
    } else if constexpr (std::is_floating_point_v<T> || (std::is_integral_v<T> && sizeof(T) < sizeof(double))) {
      m_Value = static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      m_Value.emplace<std::string>(value);
    } else if constexpr (std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
      m_Value = MakeAny(Ref<Object>(const_cast<std::remove_const_t<std::remove_pointer_t<T>>*>(AddressOf(value))));
    } else {
      m_Value = MakeAny(value);
    }
  }

  bool isNil() const { return m_Value.index() == 0; }
  /// Null unless it is just that: `bool`, `double`, `std::string` or one of the three handles.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&m_Value);
  }
  /// Null unless it is a named value of a native enumeration.
  const EnumValue* enumValue() const;

  /// Empty when it is no `T`, and for nil.
  template <class T>
  std::optional<T> TryAs() const {
    T value{};
    return !isNil() && ConvertTo(ViewOf(value)) ? std::optional<T>(std::move(value)) : std::nullopt;
  }

  /// Throws when it is no `T`.
  template <class T>
  T As() const {
    return detail::Filled<T>([this](ValueView out) { Require(out); });
  }

  /// As Lua's `tostring`.
  std::string ToString() const;
  /// What to hand to a function that takes views; valid while this value is.
  ValueView view() const;

 private:
  friend class LuaCore;

  template <class T>
  static auto* AddressOf(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
      return value;
    } else {
      return &value;
    }
  }

  const LuaHandle* handle() const;
  bool ConvertTo(ValueView out) const;
  void Require(ValueView out) const;

  /// The plain handle is userdata: a native value as a script holds it.
  std::variant<std::nullptr_t, bool, double, std::string, LuaTableRef, LuaFunctionRef, LuaThreadRef, LuaHandle, Any>
      m_Value;
};

}  // namespace orbis

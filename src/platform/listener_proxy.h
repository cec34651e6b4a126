#pragma once

#include "core/lua/co_call_runner.h"
#include "engine/script/lua_value.h"
#include "platform/locked.h"
#include "platform/platform.h"

namespace orbis {

/// A script function that answers on other threads call. The script may replace it at any moment.
class ScriptSlot : public Locked<LuaFunctionRef> {
 public:
  /// Starts the function as a co-call, if there is one.
  template <class... Arguments>
  void CoCall(const Arguments&... arguments) const {
    if (const LuaFunctionRef function = Load()) CoCallRunner::instance().LuaCoCall(function, arguments...);
  }
};

/// Shows scripts a `Locked` member as a plain property.
template <auto Member, class Builder>
void DescribeLocked(Builder& type, std::string_view name) {
  [&]<class Owner, class Slot>(Slot Owner::*) {
    using Value = decltype(std::declval<Slot>().Load());
    type.Property(
        name, [](const Owner& self) { return (self.*Member).Load(); },
        [](Owner& self, Value value) { (self.*Member).Store(std::move(value)); });
  }(Member);
}

/// A listener for the Android side, which stops hearing when the application quits.
class ListenerProxy : public JavaProxy {
 public:
  std::string_view interfaceName() const final { return m_InterfaceName; }
  void Invoke(std::string_view method, const JavaArguments& arguments) final {
    m_Gate.Pass([&] { Dispatch(method, arguments); });
  }

 protected:
  explicit ListenerProxy(std::string_view interfaceName) : m_InterfaceName(interfaceName) {}

 private:
  virtual void Dispatch(std::string_view method, const JavaArguments& arguments) = 0;

  std::string_view m_InterfaceName;
  AnswerGate m_Gate = PlatformGate();
};

}  // namespace orbis

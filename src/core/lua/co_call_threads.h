#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/lua_value.h"

namespace orbis {

/// The coroutines in which handlers run. An error in one is reported and ends only that one.
class CoCallThreads {
 public:
  /// Forgets the live coroutines. `coStart` makes a coroutine of a function and its arguments.
  void Reset(LuaFunctionRef coStart);

  /// Runs the function up to its first wait. Throws when the coroutine cannot be made. `path`, if given, names the
  /// function to a watchdog, which is otherwise told where it is defined.
  void Start(const LuaFunctionRef& function, std::span<const LuaValue> arguments, std::string_view path = {});
  /// Resumes each once; those that are started meanwhile wait for the next time. It must not be entered twice.
  void ResumeAll();

  size_t count() const { return m_Live.size() + m_Resuming.size(); }

 private:
  /// Whether the coroutine waits again.
  static bool LuaCoCallThread(const LuaThreadRef& thread);

  std::string NameOf(const LuaFunctionRef& function);

  LuaFunctionRef m_CoStart;
  LuaFunctionRef m_PlaceOf;
  std::vector<LuaThreadRef> m_Live;
  std::vector<LuaThreadRef> m_Resuming;
  int m_Nesting = 0;
  uint64_t m_Resumes = 0;
};

}  // namespace orbis

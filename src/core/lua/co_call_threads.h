#pragma once

#include <span>
#include <vector>

#include "engine/script/lua_value.h"

namespace orbis {

/// The coroutines in which handlers run. An error in one is reported and ends only that one.
class CoCallThreads {
 public:
  /// Forgets the live coroutines. `coStart` makes a coroutine of a function and its arguments.
  void Reset(LuaFunctionRef coStart);

  /// Runs the function up to its first wait. Throws when the coroutine cannot be made.
  void Start(const LuaFunctionRef& function, std::span<const LuaValue> arguments);
  /// Resumes each once; those that are started meanwhile wait for the next time. It must not be entered twice.
  void ResumeAll();

  size_t count() const { return m_Live.size() + m_Resuming.size(); }

 private:
  /// Whether the coroutine waits again.
  static bool LuaCoCallThread(const LuaThreadRef& thread);

  LuaFunctionRef m_CoStart;
  std::vector<LuaThreadRef> m_Live;
  std::vector<LuaThreadRef> m_Resuming;
  int m_Nesting = 0;
};

}  // namespace orbis

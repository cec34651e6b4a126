#include "core/lua/co_call_threads.h"

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/script/resume_each.h"

namespace orbis {
namespace {

/// Each coroutine has a Lua stack of its own, so Lua itself would not stop handlers that start each other for ever.
constexpr int kDeepestNesting = 100;

}  // namespace

void CoCallThreads::Reset(LuaFunctionRef coStart) {
  m_CoStart = std::move(coStart);
  m_Live.clear();
}

void CoCallThreads::Start(const LuaFunctionRef& function, std::span<const LuaValue> arguments) {
  if (!m_CoStart) throw Error("can`t find lua function CoController.Start");
  if (m_Nesting == kDeepestNesting) throw Error("co-calls are nested too deeply");
  const ScopedValue nesting(m_Nesting, m_Nesting + 1);

  std::vector<ValueView> views{ViewOf(function)};
  for (const LuaValue& argument : arguments) views.push_back(argument.view());
  LuaThreadRef thread;
  m_CoStart.CallWith(views, ViewOf(thread));
  if (LuaCoCallThread(thread)) m_Live.push_back(std::move(thread));
}

void CoCallThreads::ResumeAll() {
  m_Resuming.swap(m_Live);
  ResumeEach(m_Resuming);
  m_Resuming.insert(m_Resuming.end(), m_Live.begin(), m_Live.end());
  m_Live.clear();
  m_Live.swap(m_Resuming);
}

bool CoCallThreads::LuaCoCallThread(const LuaThreadRef& thread) {
  bool waits = false;
  Guarded([&] { waits = thread && thread.Resume(); });
  return waits;
}

}  // namespace orbis

#include "core/lua/co_call_threads.h"

#include <unordered_set>

#include "core/lua/script_watch.h"
#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/script/lua_vm.h"
#include "engine/script/resume_each.h"

namespace orbis {
namespace {

/// Each coroutine has a Lua stack of its own, so Lua itself would not stop handlers that start each other for ever.
constexpr int kDeepestNesting = 100;
constexpr int kResumesBetweenForgetting = 600;

/// Tells the watch which coroutine is being resumed, and what was before once done.
class ScopedResume {
 public:
  explicit ScopedResume(const void* coroutine) : m_Before(ScriptWatch::resuming()) { ScriptWatch::Resuming(coroutine); }
  ScopedResume(const ScopedResume&) = delete;
  ScopedResume& operator=(const ScopedResume&) = delete;
  ~ScopedResume() { ScriptWatch::Resuming(m_Before); }

 private:
  const void* m_Before;
};

}  // namespace

void CoCallThreads::Reset(LuaFunctionRef coStart) {
  m_CoStart = std::move(coStart);
  m_PlaceOf = nullptr;
  m_Live.clear();
}

std::string CoCallThreads::NameOf(const LuaFunctionRef& function) {
  try {
    if (!m_PlaceOf) {
      m_PlaceOf = function.vm().DoString<LuaFunctionRef>(
          "local getinfo = debug.getinfo\n"
          "return function(f) local i = getinfo(f, 'S') return i.short_src .. ':' .. i.linedefined end");
    }
    return m_PlaceOf.Call<std::string>(function);
  } catch (const std::exception&) {
    // A name only serves a report, and a state without the means to give one must still run its co-calls.
    return "of a function";
  }
}

void CoCallThreads::Start(const LuaFunctionRef& function, std::span<const LuaValue> arguments, std::string_view path) {
  if (!m_CoStart) throw Error("can`t find lua function CoController.Start");
  if (m_Nesting == kDeepestNesting) throw Error("co-calls are nested too deeply");
  const ScopedValue nesting(m_Nesting, m_Nesting + 1);
  const std::string name = path.empty() ? NameOf(function) : std::string(path);
  // The new one runs inside whatever was resumed, and is the one to name.
  const ScopedResume resume(nullptr);
  const ScriptWatch::Running running("the start of the co-call " + name);

  std::vector<ValueView> views{ViewOf(function)};
  for (const LuaValue& argument : arguments) views.push_back(argument.view());
  LuaThreadRef thread;
  m_CoStart.CallWith(views, ViewOf(thread));
  if (!LuaCoCallThread(thread)) return;
  ScriptWatch::NameCoroutine(thread.identity(), name);
  m_Live.push_back(std::move(thread));
}

void CoCallThreads::ResumeAll() {
  m_Resuming.swap(m_Live);
  {
    const ScopedResume resume(nullptr);
    ResumeEach(m_Resuming, [](const LuaThreadRef& thread) { ScriptWatch::Resuming(thread.identity()); });
  }
  m_Resuming.insert(m_Resuming.end(), m_Live.begin(), m_Live.end());
  m_Live.clear();
  m_Live.swap(m_Resuming);
  // Names of ended coroutines are let go of now and then, not at each end, which would cost every frame.
  if (++m_Resumes % kResumesBetweenForgetting == 0) {
    std::unordered_set<const void*> live;
    for (const LuaThreadRef& thread : m_Live) live.insert(thread.identity());
    ScriptWatch::KeepCoroutines([&](const void* coroutine) { return live.contains(coroutine); });
  }
}

bool CoCallThreads::LuaCoCallThread(const LuaThreadRef& thread) {
  bool waits = false;
  Guarded([&] { waits = thread && thread.Resume(); });
  return waits;
}

}  // namespace orbis

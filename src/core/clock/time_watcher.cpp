/*
 * Times nested stretches of work: starting pushes the engine's current time and stopping pops the
 * newest, so calls pair up last in, first out.
 */
#include "core/clock/time_watcher.h"

#include "core/helpers/orbis_list_extend.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {

TimeWatcher& TimeWatcher::instance() { return Service<TimeWatcher>(); }

void TimeWatcher::Start() { m_StartTimes.push_back(Time().realtimeSinceStartup()); }

double TimeWatcher::Stop() {
  if (m_StartTimes.empty()) throw Error("no stopwatch is running");
  return std::floor((Time().realtimeSinceStartup() - OrbisListExtend::PopLast(m_StartTimes)) * 1000);
}

}  // namespace orbis

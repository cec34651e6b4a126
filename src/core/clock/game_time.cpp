/*
 * Keeps UTC and server time and drives a list of timers from the same clock. UpdateTime reads the
 * engine's system clock; Update does that too, then drops finished timers and ticks the rest.
 * Server time is kept with its offset from UTC, taken when it is set.
 */
#include "core/clock/game_time.h"

#include "core/helpers/numbers.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

/// Beyond any real date, and small enough that no sum of times overflows.
constexpr double kLatestServerTime = 1e15;

}  // namespace

void GameTime::Describe(TypeBuilder<GameTime>& type) {
  type.Property("UTCTime", &GameTime::UTCTime)
      .Property("TotalMilliseconds", &GameTime::TotalMilliseconds)
      .Property("fUTCTime", &GameTime::fUTCTime)
      .Property("fServerTime", &GameTime::fServerTime, &GameTime::SetServerTime)
      .ReadOnly("Milliseconds", &GameTime::m_Milliseconds)
      .Property("Timers", &GameTime::timers)
      .Method("Update", &GameTime::Update)
      .Method("UpdateTime", &GameTime::UpdateTime)
      .Method("AddTimer", &GameTime::AddTimer)
      .Method("GetTimer", &GameTime::GetTimer)
      .Method("RemoveTimer", [](GameTime& self, Timer& timer) { self.RemoveTimer(timer); })
      .Method("RemoveTimer", [](GameTime& self, SceneObject& owner) { self.RemoveTimer(owner); })
      .Method("ClearTimers", &GameTime::ClearTimers);
}

void GameTime::SetServerTime(double seconds) {
  // Refreshes m_UtcTime first, or the offset below would be measured from an old reading. This
  // also ticks the timers.
  Update();
  m_ServerTime = TruncateToLong(std::clamp(seconds, -kLatestServerTime, kLatestServerTime));
  // With UTC at 1000 and a server time of 1003, the offset is 3.
  m_ServerTimeDiff = m_ServerTime - m_UtcTime;
}

void GameTime::Update() {
  UpdateTime();
  // A timer that calls back into Update refreshes the clock only; a nested pass would replace
  // m_TimersCopy while the outer loop walks it.
  if (m_Updating) return;
  const ScopedValue updating(m_Updating, true);

  for (const auto& timer : m_Timers) {
    if (timer->needremove()) timer->Release();
  }
  std::erase_if(m_Timers, [](const auto& timer) { return timer->needremove(); });

  // Timers may add or remove others while they run, so the loop walks a copy. One added during the
  // pass is first ticked in the next, and one removed stays alive until the pass is over.
  m_TimersCopy = m_Timers;
  for (const auto& timer : m_TimersCopy) {
    timer->milliseconds = TotalMilliseconds();
    // Timers are updated in seconds but store milliseconds: 1500 is passed on as 1.5.
    timer->Update(TotalMilliseconds() / 1000);
  }
}

void GameTime::UpdateTime() {
  const auto sinceEpoch = Engine::current().systemClock().UtcNow().time_since_epoch();
  // Rounds to the nearest second while m_Milliseconds keeps the fraction: 10.6 s gives 11 here and
  // 10600 there.
  m_UtcTime = std::chrono::round<std::chrono::seconds>(sinceEpoch).count();
  m_Milliseconds = std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

void GameTime::AddTimer(std::shared_ptr<Timer> timer) {
  if (!timer) throw Error("there is no timer to add");
  m_Timers.push_back(std::move(timer));
}

// Returns the owner's first timer, or adds a new one aimed at it, so repeated calls share one
// timer while it stays in the list.
std::shared_ptr<Timer> GameTime::GetTimer(SceneObject& owner) {
  if (auto found = FindTimer(owner)) return found;
  const auto timer = m_Timers.emplace_back(std::make_shared<Timer>());
  timer->SetTarget(owner);
  return timer;
}

void GameTime::RemoveTimer(SceneObject& owner) {
  if (const auto timer = FindTimer(owner)) RemoveTimer(*timer);
}

void GameTime::ClearTimers() {
  for (const auto& timer : m_Timers) timer->Release();
  m_Timers.clear();
}

std::shared_ptr<Timer> GameTime::FindTimer(const SceneObject& owner) const {
  for (const auto& timer : m_Timers) {
    if (timer->target() == &owner) return timer;
  }
  return nullptr;
}

}  // namespace orbis

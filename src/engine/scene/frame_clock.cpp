#include "engine/scene/frame_clock.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

void FrameClock::Describe(TypeBuilder<FrameClock>& type) {
  type.StaticProperty("deltaTime", [] { return Time().deltaTime(); })
      .StaticProperty("unscaledDeltaTime", [] { return Time().unscaledDeltaTime(); })
      .StaticProperty("fixedDeltaTime", [] { return Time().fixedDeltaTime(); })
      .StaticProperty("time", [] { return Time().time(); })
      .StaticProperty("unscaledTime", [] { return Time().unscaledTime(); })
      .StaticProperty("frameCount", [] { return Time().frameCount(); })
      .StaticProperty("realtimeSinceStartup", [] { return Time().realtimeSinceStartup(); })
      .StaticProperty(
          "timeScale", [] { return Time().timeScale(); }, [](float scale) { Time().SetTimeScale(scale); });
}

void FrameClock::SetTimeScale(float scale) { m_TimeScale = scale > 0 ? std::min(scale, 100.0f) : 0; }

void FrameClock::Advance(double seconds) {
  ++m_FrameCount;
  m_UnscaledDelta = seconds;
  m_Delta = std::min(seconds, kLongestStep) * m_TimeScale;
  m_UnscaledTime += m_UnscaledDelta;
  m_Time += m_Delta;
}

bool FrameClock::NextFixedStep() {
  m_InFixedStep = static_cast<double>(m_FixedSteps + 1) * kFixedStep <= m_Time + 1e-9;
  m_FixedSteps += m_InFixedStep;
  return m_InFixedStep;
}

FrameClock& Time() { return Engine::current().clock(); }

}  // namespace orbis

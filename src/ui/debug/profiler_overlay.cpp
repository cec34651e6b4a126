/*
 * Drives a debug panel that shows performance figures and lets its toggles change engine settings.
 * `Awake` sets the toggles from the current state, and their handlers write changes back. `Update`
 * feeds the frame counter on every frame but rewrites the texts only when the refresh timer is
 * due. Native figures come from the process and the graphics device, script figures from the Lua
 * state, which may be absent.
 */
#include "ui/debug/profiler_overlay.h"

#include "core/root/game_controller.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_clock.h"
#include "ui/debug/batcher_statistics.h"
#include "ui/debug/memory_usage.h"

namespace orbis {
namespace {

constexpr float kRefreshSeconds = 0.5f;

}  // namespace

void ProfilerOverlay::Describe(TypeBuilder<ProfilerOverlay>& type) {
  type.Stored("pingText", &ProfilerOverlay::m_PingText)
      .Stored("fpsText", &ProfilerOverlay::m_FpsText)
      .Stored("collectionsText", &ProfilerOverlay::m_CollectionsText)
      .Stored("heapInUseText", &ProfilerOverlay::m_HeapInUseText)
      .Stored("heapReservedText", &ProfilerOverlay::m_HeapReservedText)
      .Stored("allocatedText", &ProfilerOverlay::m_AllocatedText)
      .Stored("reservedText", &ProfilerOverlay::m_ReservedText)
      .Stored("luaMemoryText", &ProfilerOverlay::m_LuaMemoryText)
      .Stored("statisticsField", &ProfilerOverlay::m_StatisticsField)
      .Stored("batcherToggle", &ProfilerOverlay::m_BatcherToggle)
      .Stored("batcherDetailToggle", &ProfilerOverlay::m_BatcherDetailToggle)
      .Stored("luaMemoryUnloadToggle", &ProfilerOverlay::m_LuaMemoryUnloadToggle)
      .Method("OnBatcherToggleChanged", &ProfilerOverlay::OnBatcherToggleChanged)
      .Method("OnBatcherDetailToggleChanged", &ProfilerOverlay::OnBatcherDetailToggleChanged)
      .Method("OnLuaMemoryUnloadToggleChanged", &ProfilerOverlay::OnLuaMemoryUnloadToggleChanged);
}

void ProfilerOverlay::Awake() {
  // Stays null when the object has no such component; the batching handler and the statistics text
  // both test for that.
  m_Statistics = object().GetComponent<BatcherStatistics>();
  m_BatcherToggle->SetIsOn(Graphics::Get().batching);
  m_BatcherDetailToggle->SetIsOn(false);
  const Ref<GameController> root = GameController::instance();
  // Without a game controller the toggle starts switched off.
  m_LuaMemoryUnloadToggle->SetIsOn(root && root->isLuaMemoryAutoUnload);
}

void ProfilerOverlay::OnBatcherToggleChanged(bool isOn) {
  if (m_Statistics) Graphics::Get().batching = isOn;
}

// Hides only the field's object. Its text is still refreshed while hidden, so it is current when
// shown again.
void ProfilerOverlay::OnBatcherDetailToggleChanged(bool isOn) { m_StatisticsField->object().SetActive(isOn); }

void ProfilerOverlay::OnLuaMemoryUnloadToggleChanged(bool isOn) {
  if (const Ref<GameController> root = GameController::instance()) root->isLuaMemoryAutoUnload = isOn;
}

void ProfilerOverlay::Update() {
  // Unscaled time keeps the panel refreshing when the game is slowed or paused.
  const float elapsed = Time().unscaledDeltaTime();
  // Has to come before the early return below: the counter divides frames by time, so a skipped
  // frame would falsify the rate.
  m_FpsCounter.Update(elapsed);
  m_Timer += elapsed;
  if (m_Timer < kRefreshSeconds) return;
  // Subtracting instead of zeroing carries the excess over, so refreshes do not drift. After a
  // frame of 1.2 seconds 0.7 remains, and the next frame refreshes again.
  m_Timer -= kRefreshSeconds;
  ShowNativeFigures();
  ShowScriptFigures();
}

void ProfilerOverlay::ShowNativeFigures() {
  // One measurement serves all four memory texts, so they describe the same moment.
  const MemoryUsage memory = MemoryUsage::Measure();
  // The margin keeps the rounding of the frame times from turning a steady 60 into 59.
  m_FpsText->SetText(std::to_string(TruncateToInt(static_cast<float>(m_FpsCounter.fps() + 1e-3))));
  // Native memory is freed as it goes, never collected.
  m_CollectionsText->SetText("0");
  m_HeapInUseText->SetText(MegabytesText(memory.heapInUse));
  m_HeapReservedText->SetText(MegabytesText(memory.heapReserved));
  m_AllocatedText->SetText(MegabytesText(memory.allocated));
  m_ReservedText->SetText(MegabytesText(memory.reserved));
  if (m_Statistics) m_StatisticsField->SetText(m_Statistics->text());
}

void ProfilerOverlay::ShowScriptFigures() {
  const Ref<GameController> root = GameController::instance();
  // There is no Lua state while the game starts or restarts.
  LuaController* lua = root ? root->logicController() : nullptr;
  // The ping and Lua memory texts then keep their last values.
  if (!lua) return;
  m_PingText->SetText(lua->Invoke<std::string>("_G.GMTools.GetPing") + "ms");
  // Two decimals are always written: 12.5 becomes "12.50MB".
  m_LuaMemoryText->SetText(fmt::format("{:.2f}MB", lua->Invoke<double>("_G.GMTools.Collectgarbage")));
}

}  // namespace orbis

#pragma once

#include "engine/scene/component.h"
#include "ui/debug/fps_counter.h"

namespace orbis {

class BatcherStatistics;
class InputField;
class Text;
class Toggle;

/// Shows ping, frame rate and memory twice a second of real time. The scripts answer `GMTools.GetPing` with a text and
/// `GMTools.Collectgarbage` with their megabytes; the content wires the toggles to the three handlers.
class ProfilerOverlay : public Component {
 public:
  static void Describe(TypeBuilder<ProfilerOverlay>& type);

  /// Does nothing without a `BatcherStatistics` on the same object.
  void OnBatcherToggleChanged(bool isOn);
  void OnBatcherDetailToggleChanged(bool isOn);
  void OnLuaMemoryUnloadToggleChanged(bool isOn);

 private:
  void Awake() override;
  void Update() override;
  void ShowNativeFigures();
  void ShowScriptFigures();

  Ref<Text> m_PingText;
  Ref<Text> m_FpsText;
  Ref<Text> m_CollectionsText;
  Ref<Text> m_HeapInUseText;
  Ref<Text> m_HeapReservedText;
  Ref<Text> m_AllocatedText;
  Ref<Text> m_ReservedText;
  Ref<Text> m_LuaMemoryText;
  Ref<InputField> m_StatisticsField;
  Ref<Toggle> m_BatcherToggle;
  Ref<Toggle> m_BatcherDetailToggle;
  Ref<Toggle> m_LuaMemoryUnloadToggle;

  Ref<BatcherStatistics> m_Statistics;
  FpsCounter m_FpsCounter;
  float m_Timer = 0;
};

}  // namespace orbis

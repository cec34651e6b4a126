#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// The root of a line effect: shows how far the line has grown, and flashes its glow when the looping timeline has come
/// that far.
class LineGrowTwinkle : public Component {
 public:
  static void Describe(TypeBuilder<LineGrowTwinkle>& type);

  /// From 0 to 1.
  void SetProgress(float progress);
  void Replay();
  /// For the timeline to call at the start of each loop.
  void OnLoop2Event();

 private:
  void Awake() override;
  Routine Twinkle(double duration);

  Ref<Transform> m_Loop;
  Ref<Transform> m_EffectNode;
  Ref<Transform> m_LineGrow;
  Ref<Transform> m_EffectNode2;
  Ref<Transform> m_EffectNodeLoop;
};

}  // namespace orbis

#pragma once

#include "engine/animation/state_machine.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace orbis {

/// Runs a controller's states on its object and that object's descendants, every frame before the late updates. It
/// starts over when its object is deactivated. A state or a parameter that the controller lacks is passed over with a
/// warning.
class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& type);
  static int StringToHash(std::string_view name) { return StateNameHash(name); }

  static constexpr int kAllLayers = -1;
  /// For as long as one is held, the states run on but write nothing.
  using Takeover = std::shared_ptr<void>;

  float speed = 1;
  bool useUnscaledTime = false;
  /// Raised with the function's name for every event of a clip.
  Event<std::string> onEvent;

  const Ref<AnimatorController>& controller() const { return m_Controller; }
  void SetController(Ref<AnimatorController> controller);
  int layerCount() const { return static_cast<int>(m_Layers.size()); }

  /// Without a time, a layer that is in the state already goes on as it is, and any other begins at 0.
  void Play(std::string_view state, int layer = kAllLayers, std::optional<float> normalizedTime = {});
  void PlayHash(int stateHash, int layer = kAllLayers, std::optional<float> normalizedTime = {});
  void CrossFade(std::string_view state, float seconds, int layer = kAllLayers);
  bool HasState(int layer, int stateHash) const;

  // These throw for a layer that does not exist.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) { return LayerAt(layer).info(); }
  bool IsInTransition(int layer = 0) { return LayerAt(layer).fading(); }
  float GetLayerWeight(int layer) { return LayerAt(layer).weight; }
  void SetLayerWeight(int layer, float weight) { LayerAt(layer).weight = Clamp01(weight); }

  /// 0 for a parameter that it lacks, without a warning.
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
  int GetInteger(std::string_view name) const { return TruncateToInt(Get(name)); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetInteger(std::string_view name, int value) { Set(name, value); }
  void SetBool(std::string_view name, bool value) { Set(name, value); }
  void SetTrigger(std::string_view name) { Set(name, 1); }
  void ResetTrigger(std::string_view name) { Set(name, 0); }

  /// One step by hand, beside those of the frames. Does nothing from inside a step.
  void Advance(float seconds);
  /// Starts over, and looks anew for the objects that the clips drive.
  void Rebind();
  [[nodiscard]] Takeover TakeOver();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Restart();
  bool Enter(int stateHash, int layer, std::optional<float> normalizedTime, float fadeSeconds);
  void WarnOfMissing(std::string_view what, std::string_view name) const;
  StateMachine& LayerAt(int layer);
  double Get(std::string_view name) const;
  void Set(std::string_view name, double value);
  void WritePose();

  Ref<AnimatorController> m_Controller;
  std::vector<StateMachine> m_Layers;
  StateMachine::Parameters m_Parameters;
  /// Shared, as writing it runs callbacks that may rebind.
  std::shared_ptr<Pose> m_Pose = std::make_shared<Pose>();
  std::weak_ptr<void> m_Takeover;
  std::vector<StateMachine::Stretch> m_Played;
  ListenerId m_Listener = 0;
  bool m_Stepping = false;
};

}  // namespace orbis

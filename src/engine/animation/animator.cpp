/*
 * Steps one state machine for each layer of the controller, then writes their pose and sends the
 * clip events they passed. While enabled, it advances in the frame's animation phase. Restart
 * rebuilds the machines and the parameter table from the controller, so it has to follow a change
 * of controller. Play, PlayHash and CrossFade all go through Enter. The layers share one table of
 * parameters, where flags and integers are kept as doubles too.
 */
#include "engine/animation/animator.h"

#include "engine/base/console.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {

// The stored controller is read straight into the field, without SetController, so AfterRead has
// to call Restart.
void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Stored("controller", &Animator::m_Controller)
      .Field("speed", &Animator::speed)
      .Field("useUnscaledTime", &Animator::useUnscaledTime)
      .Field("onEvent", &Animator::onEvent)
      .AfterRead(&Animator::Restart)
      .Property("controller", &Animator::controller, &Animator::SetController)
      .Property("layerCount", &Animator::layerCount)
      .Static("StringToHash", &Animator::StringToHash)
      .Method("Play", &Animator::PlayHash)
      .Defaults(kAllLayers, std::optional<float>())
      .Method("Play", &Animator::Play)
      .Defaults(kAllLayers, std::optional<float>())
      .Method("CrossFade", &Animator::CrossFade)
      .Defaults(kAllLayers)
      .Method("HasState", &Animator::HasState)
      .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
      .Defaults(0)
      .Method("IsInTransition", &Animator::IsInTransition)
      .Defaults(0)
      .Method("GetLayerWeight", &Animator::GetLayerWeight)
      .Method("SetLayerWeight", &Animator::SetLayerWeight)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetBool", &Animator::GetBool)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Advance", &Animator::Advance)
      .Method("Rebind", &Animator::Rebind);
}

void Animator::SetController(Ref<AnimatorController> controller) {
  m_Controller = std::move(controller);
  Restart();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  if (!Enter(StateNameHash(state), layer, normalizedTime, 0)) WarnOfMissing("state", state);
}

void Animator::PlayHash(int stateHash, int layer, std::optional<float> normalizedTime) {
  if (!Enter(stateHash, layer, normalizedTime, 0)) WarnOfMissing("state with the hash", std::to_string(stateHash));
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  if (!Enter(StateNameHash(state), layer, {}, seconds)) WarnOfMissing("state", state);
}

// The controller is tested as well as the range, since m_Layers can outlast it.
bool Animator::HasState(int layer, int stateHash) const {
  return m_Controller && layer >= 0 && layer < layerCount() && m_Layers[layer].layer().FindState(stateHash);
}

void Animator::Advance(float seconds) {
  if (m_Stepping || !m_Controller) return;
  const ScopedValue stepping(m_Stepping, true);
  // A negative or non-finite step becomes 0. Transitions are still tried and the pose is still
  // written.
  const double step = seconds * speed > 0 && std::isfinite(seconds * speed) ? seconds * speed : 0;
  m_Played.clear();
  for (StateMachine& layer : m_Layers) {
    layer.TakeTransition(m_Parameters);
    m_Played.push_back(layer.Advance(step));
  }
  // The layers have already moved on here, but a takeover holds back the events as well as the
  // pose.
  if (!m_Takeover.expired()) return;
  WritePose();
  // Events go out after the pose, so handlers see the new one. m_Stepping is still set, so a
  // handler that calls Advance cannot clear m_Played during this loop.
  for (const StateMachine::Stretch& played : m_Played) {
    SendAnimationEvents(object(), played.playhead, played.from, played.began);
  }
}

void Animator::Rebind() {
  Restart();
  m_Pose = std::make_shared<Pose>();
}

Animator::Takeover Animator::TakeOver() {
  // Holders at the same time share one token. Only a weak pointer is kept here, so the takeover
  // ends when the last of them lets go.
  const Takeover takeover = m_Takeover.expired() ? std::make_shared<char>() : m_Takeover.lock();
  m_Takeover = takeover;
  return takeover;
}

void Animator::OnEnable() {
  m_Listener = Engine::current().On(FramePhase::Animation).Subscribe(*this, [this] {
    Advance(useUnscaledTime ? Time().unscaledDeltaTime() : Time().deltaTime());
  });
}

void Animator::OnDisable() {
  Engine::current().On(FramePhase::Animation).Unsubscribe(m_Listener);
  // Switching off the component alone keeps its states and parameters for the next time it is
  // enabled.
  if (!object().activeInHierarchy()) Restart();
}

void Animator::Restart() {
  m_Layers.clear();
  m_Parameters.clear();
  if (!m_Controller) return;
  for (const AnimatorLayer& layer : m_Controller->layers) m_Layers.emplace_back(*m_Controller, layer);
  m_Parameters.insert(m_Controller->parameters.begin(), m_Controller->parameters.end());
  // Triggers come last, so one that shares its name with a parameter still starts at 0.
  for (const std::string& trigger : m_Controller->triggers) m_Parameters[trigger] = 0;
}

bool Animator::Enter(int stateHash, int layer, std::optional<float> normalizedTime, float fadeSeconds) {
  bool found = false;
  for (int index = 0; index < layerCount(); ++index) {
    if ((layer != kAllLayers && layer != index) || !HasState(index, stateHash)) continue;
    StateMachine& machine = m_Layers[index];
    const size_t state = *machine.layer().FindState(stateHash);
    // With a time, the state is entered even if it is the current one; without, a layer already in
    // it is left alone. Both count as found, so Play("run") during "run" gives no warning.
    if (normalizedTime || state != machine.state()) machine.Enter(state, normalizedTime.value_or(0), fadeSeconds);
    found = true;
  }
  return found;
}

void Animator::WarnOfMissing(std::string_view what, std::string_view name) const {
  Console::Warning(fmt::format("the animator of \"{}\" has no {} \"{}\"", transform().path(), what, name));
}

StateMachine& Animator::LayerAt(int layer) {
  if (!m_Controller || layer < 0 || layer >= layerCount()) {
    throw Error("the animator of \"{}\" has no layer {}", name(), layer);
  }
  return m_Layers[layer];
}

double Animator::Get(std::string_view name) const {
  const auto found = m_Parameters.find(name);
  return found == m_Parameters.end() ? 0 : found->second;
}

// Names come only from Restart. A missing one is not added here, so it goes on reading as 0 in
// Get.
void Animator::Set(std::string_view name, double value) {
  const auto found = m_Parameters.find(name);
  if (found == m_Parameters.end()) return WarnOfMissing("parameter", name);
  found->second = value;
}

void Animator::WritePose() {
  const std::shared_ptr<Pose> pose = m_Pose;
  for (const StateMachine& layer : m_Layers) layer.AddTo(*pose, transform());
  pose->Apply();
}

}  // namespace orbis

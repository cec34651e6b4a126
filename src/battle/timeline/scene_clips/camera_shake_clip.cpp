/*
 * Shakes the main camera with a tween that lasts as long as the clip. The asset passes its power
 * to a new behaviour, which starts the tween on play and keeps the handle so that its pause
 * callback can kill it.
 */
#include "battle/timeline/scene_clips/camera_shake_clip.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {

void PlayableCameraShakeBehavior::OnBehaviourPlay(const Playable& playable) {
  // Looked up at play time and then kept, so later plays shake the same camera while the reference
  // holds.
  if (!m_Camera) m_Camera = Camera::main();
  if (!m_Camera) throw Error("there is no main camera to shake");
  Console::Info(m_Camera->name());
  m_Tweener = DOShakePosition(m_Camera->transform(), static_cast<float>(playable.duration), m_Power, 10, 90, true);
  Console::Info(fmt::format("Tween(shake, {:g} s)", playable.duration));
}

void PlayableCameraShakeAsset::Describe(TypeBuilder<PlayableCameraShakeAsset>& type) {
  type.Field("m_Power", &PlayableCameraShakeAsset::m_Power);
}

BehaviourPtr PlayableCameraShakeAsset::CreatePlayable(PlayableGraph&, SceneObject&) {
  return std::make_shared<PlayableCameraShakeBehavior>(m_Power);
}

}  // namespace orbis

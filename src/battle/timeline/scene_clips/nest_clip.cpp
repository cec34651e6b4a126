/*
 * Starts a copy of another object beside the owner of the running timeline. The asset resolves the
 * object and passes both flags to the behaviour, whose three callbacks cover the clip's start, its
 * end and the end of the run. All of them go through `StartNested`, which first checks that the
 * copy still has somewhere to live. The behaviour keeps no handle to a copy, so nothing here stops
 * or destroys it later.
 */
#include "battle/timeline/scene_clips/nest_clip.h"

#include "battle/timeline/control/playable_none.h"
#include "battle/timeline/scene_clips/clip_end.h"
#include "engine/base/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/timeline/playable_director.h"

namespace orbis {
namespace {

/// A run also ends when the parent or the scene that would hold the copy goes away.
bool HasPlaceBeside(const SceneObject& owner) {
  // With a parent, only the parent's active state counts; the scene check below is for an owner at
  // the root.
  if (const Transform* parent = owner.transform().parent()) return parent->object().activeInHierarchy();
  const Scenes& scenes = Engine::current().scenes();
  const auto holdsOwner = [&](const auto& scene) { return scene.get() == &owner.scene(); };
  return &owner.scene() == &scenes.persistent() ||
         std::any_of(scenes.loaded().begin(), scenes.loaded().end(), holdsOwner);
}

}  // namespace

void PlayableNest::Initialize(Ref<SceneObject> playableObject, Ref<SceneObject> owner, bool playOnStart,
                              bool playOnEnd) {
  m_PlayableObject = std::move(playableObject);
  m_Owner = std::move(owner);
  m_PlayOnStart = playOnStart;
  m_PlayOnEnd = playOnEnd;
}

void PlayableNest::OnBehaviourPlay(const Playable& playable) {
  // Resuming from a pause is not a new start, and would otherwise add a second copy.
  if (playable.resumed) return;
  // Lets the end of a further lap start a copy again.
  m_End = false;
  if (m_PlayOnStart) StartNested();
}

void PlayableNest::ProcessFrame(const Playable& playable) {
  // Either flag rules out this path. `m_End` limits it to once per lap: of two frames at 0.995 and
  // 0.998, only the first starts a copy.
  if (m_PlayOnStart || m_PlayOnEnd || m_End || !IsAtItsEnd(playable)) return;
  m_End = true;
  StartNested();
}

void PlayableNest::OnPlayableDestroy(const Playable&) {
  // Independent of `playOnStart`: with both flags set, a run can leave one copy from the clip's
  // start and another from here.
  if (m_PlayOnEnd) StartNested();
}

void PlayableNest::StartNested() const {
  // This may run during teardown, when the object or the owner may be gone already, so both are
  // checked before use.
  if (!m_PlayableObject || !m_Owner || !HasPlaceBeside(*m_Owner)) return;
  Transform* parent = m_Owner->transform().parent();
  SceneObject& copy = Instantiate(*m_PlayableObject);
  copy.transform().SetParent(parent);
  // A copy without a director is still placed in the scene; it just has nothing to play.
  if (auto* director = copy.GetComponent<PlayableDirector>()) director->Play();
}

void PlayableNestAsset::Describe(TypeBuilder<PlayableNestAsset>& type) {
  type.Stored("_refObject", &PlayableNestAsset::m_RefObject)
      .Field("playOnStart", &PlayableNestAsset::playOnStart)
      .Field("playOnEnd", &PlayableNestAsset::playOnEnd);
}

BehaviourPtr PlayableNestAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto* tree = owner.GetComponent<ReferenceDataTreeBase>();
  // Only reports the missing tree and carries on; what decides on an empty clip is whether the
  // object resolves.
  if (!tree) Console::Error("can not find data tree on " + owner.name());
  const Ref<SceneObject> nested = m_RefObject.Resolve(tree);
  if (!nested) return EmptyClip();
  const auto behaviour = std::make_shared<PlayableNest>();
  behaviour->Initialize(nested, owner, playOnStart, playOnEnd);
  return behaviour;
}

}  // namespace orbis

/*
 * Drives a line effect from one progress value, which is written into the materials of its nodes.
 * The texture offset of `m_EffectNode` doubles as the memory of that value: `Twinkle` reads it
 * back to time the flash. `Awake` finds the nodes by path, so it has to run before the other
 * methods.
 */
#include "map/lines/line_grow_twinkle.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"

namespace orbis {
namespace {

template <class T>
T& PartOfEffect(const Ref<Transform>& node) {
  return *Ref<T>(node->object().GetComponent<T>());
}

Ref<Material> OwnMaterial(const Ref<Transform>& node) { return PartOfEffect<Renderer>(node).material(); }

}  // namespace

void LineGrowTwinkle::Describe(TypeBuilder<LineGrowTwinkle>& type) {
  type.Method("SetProgress", &LineGrowTwinkle::SetProgress)
      .Method("Replay", &LineGrowTwinkle::Replay)
      .Method("OnLoop2Event", &LineGrowTwinkle::OnLoop2Event);
}

void LineGrowTwinkle::Awake() {
  m_Loop = transform().Find("Timeline/Loop");
  m_EffectNode = transform().Find("effectNode");
  m_LineGrow = transform().Find("line_glow");
  m_EffectNode2 = transform().Find("effectNode/effectNode_2");
  m_EffectNodeLoop = transform().Find("effectNode_loop");
}

void LineGrowTwinkle::SetProgress(float progress) {
  for (const Ref<Transform>& node : {m_LineGrow, m_EffectNode, m_EffectNode2}) {
    OwnMaterial(node)->SetTextureOffset(kMainTexId, {0, progress});
  }
  OwnMaterial(m_EffectNodeLoop)->SetFloat("_VLimit", progress);
}

void LineGrowTwinkle::Replay() { PartOfEffect<PlayableDirector>(m_Loop).Play(); }

void LineGrowTwinkle::OnLoop2Event() {
  const double duration = PartOfEffect<PlayableDirector>(m_Loop).duration();
  // Ends a wait left over from the previous loop, so that it can't set off a second flash.
  StopAllCoroutines();
  StartCoroutine(Twinkle(duration));
}

Routine LineGrowTwinkle::Twinkle(double duration) {
  const Ref<Material> grown = OwnMaterial(m_EffectNode);
  // The offset is read again every frame, so progress made during the wait moves the flash. A
  // timeline of 2 seconds at progress 0.25 flashes after about 0.5 seconds; at progress 0 it
  // flashes at once.
  for (double elapsed = 0; elapsed < duration * grown->GetTextureOffset(kMainTexId).y;) {
    elapsed += Time().deltaTime();
    co_await NextFrame();
  }
  PartOfEffect<Animator>(m_LineGrow).SetTrigger("Play");
}

}  // namespace orbis

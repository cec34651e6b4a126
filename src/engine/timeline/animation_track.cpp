/*
 * Plays animation clips on a track's bound object. One mixer poses the object, blending two clips
 * at most, while a separate sender for each clip with events raises these as time passes them.
 * Both get their place in the animation from `PlayheadAt`, so that speed and looping act on pose
 * and events alike.
 */
#include "engine/timeline/animation_track.h"

#include "engine/animation/animator.h"
#include "engine/animation/pose.h"
#include "engine/reflect/type_builder.h"
#include "engine/timeline/clip_finder.h"
#include "engine/timeline/track_binding.h"

namespace orbis {
namespace {

// The cast is unchecked: call it only for clips that hold an `AnimationPlayableAsset`, as those
// kept by `WithAnimation` do.
const AnimationPlayableAsset& AssetOf(const TimelineClip& clip) {
  return static_cast<const AnimationPlayableAsset&>(*clip.asset);
}

std::vector<TimelineClip> WithAnimation(std::vector<TimelineClip> clips) {
  // The type test has to come first, since `AssetOf` relies on it.
  std::erase_if(
      clips, [](const TimelineClip& clip) { return !clip.asset.As<AnimationPlayableAsset>() || !AssetOf(clip).clip; });
  return clips;
}

class AnimationMixer : public PlayableBehaviour {
 public:
  AnimationMixer(const PlayableGraph& graph, AnimationTrack& track)
      : m_Clips(WithAnimation(track.clips), graph.duration()), m_Binding(graph, track) {}

  void ProcessFrame(const Playable& playable) override {
    if (m_Binding.Refresh()) TakeOver();
    const TimelineClip* nearest = m_Clips.Nearest(playable.time);
    if (!m_Binding.object() || !nearest) return;
    const std::vector<const TimelineClip*>& playing = m_Clips.PlayingAt(playable.time);
    if (playing.size() < 2) {
      // In a gap the nearest clip is used at full weight. `Add` stops its time at the clip's end,
      // which holds the last pose; before the first clip, `PlayheadAt` raises the negative time to
      // 0, which shows the first pose.
      Add(playing.empty() ? *nearest : *playing[0], playable.time, 1);
    } else {
      const TimelineClip& leaving = *playing[playing.size() - 2];
      const TimelineClip& coming = *playing.back();
      // With one clip from 0 to 4 and the next from 3 to 6, the fade runs from 3 to 4 and is 0.5
      // at 3.5. The earlier end counts, so a clip that lies wholly inside another reaches full
      // weight at its own end.
      const float fade = InverseLerp(coming.start, std::min(leaving.end(), coming.end()), playable.time);
      Add(leaving, playable.time, 1 - fade);
      Add(coming, playable.time, fade);
    }
    m_Pose.EndLayer();
    m_Pose.Apply();
  }

 private:
  void TakeOver() {
    Animator* animator = m_Binding.object() ? m_Binding.object()->GetComponent<Animator>() : nullptr;
    m_Takeover = animator ? animator->TakeOver() : nullptr;
    // Starts afresh so that nothing gathered for the previous object is applied to the new one.
    m_Pose = Pose();
  }

  void Add(const TimelineClip& clip, double time, float weight) {
    const AnimationPlayableAsset& asset = AssetOf(clip);
    m_Pose.Add(m_Binding.object()->transform(), asset.PlayheadAt(std::min(time, clip.end()) - clip.start), weight);
  }

  ClipFinder m_Clips;
  TrackBinding m_Binding;
  Pose m_Pose;
  Animator::Takeover m_Takeover;
};

/// Raises the events of an animation as its clip on the timeline passes them.
class AnimationEventSender : public PlayableBehaviour {
 public:
  AnimationEventSender(const TimelineClip& clip, TrackBinding binding)
      : m_Asset(clip.asset), m_Binding(std::move(binding)) {}

  void OnBehaviourPlay(const Playable& playable) override {
    // A resumed clip keeps `m_Time` from its last frame, so it neither begins again nor repeats
    // events.
    if (playable.resumed) return;
    // Goes back by one step so that the first frame covers events passed on the way in: at 0.3
    // with a step of 0.1 it starts from 0.2. The limit of 0 keeps it inside the clip.
    m_Time = std::max(0.0, playable.time - playable.frame.deltaTime);
    m_Began = true;
  }

  void ProcessFrame(const Playable& playable) override {
    const auto& asset = static_cast<const AnimationPlayableAsset&>(*m_Asset);
    // Moves on even when no object is bound, so events missed meanwhile are not sent in a burst
    // later.
    const double from = std::exchange(m_Time, playable.time);
    const bool began = std::exchange(m_Began, false);
    m_Binding.Refresh();
    if (!m_Binding.object()) return;
    // The earlier time is scaled by speed here because `PlayheadAt` does so for the current one.
    SendAnimationEvents(*m_Binding.object(), asset.PlayheadAt(playable.time), from * asset.speed, began);
  }

 private:
  Ref<PlayableAsset> m_Asset;
  TrackBinding m_Binding;
  double m_Time = 0;
  bool m_Began = false;
};

}  // namespace

void AnimationPlayableAsset::Describe(TypeBuilder<AnimationPlayableAsset>& type) {
  type.Field("clip", &AnimationPlayableAsset::clip)
      .Field("speed", &AnimationPlayableAsset::speed)
      .Field("loop", &AnimationPlayableAsset::loop);
}

double AnimationPlayableAsset::duration() const {
  // A clip of 3 seconds at speed 2 lasts 1.5. Without a clip, or at a speed of 0 or less, the
  // default length avoids a division that has no useful result.
  return clip && speed > 0 ? clip->length() / speed : kDefaultClipDuration;
}

Playhead AnimationPlayableAsset::PlayheadAt(double time) const {
  return {clip, std::max(0.0, time * speed), loop.value_or(clip && clip->loop)};
}

void AnimationTrack::Populate(PlayableGraph& graph, SceneObject&) {
  for (const TimelineClip& clip : WithAnimation(clips)) {
    // `WithAnimation` has dropped entries without a clip, so this dereference needs no test of its
    // own.
    if (AssetOf(clip).clip->events.empty()) continue;
    graph.AddClip(clip.span(),
                  [&] { return std::make_shared<AnimationEventSender>(clip, TrackBinding(graph, *this)); });
  }
  graph.AddMixer([&] { return std::make_shared<AnimationMixer>(graph, *this); });
}

}  // namespace orbis

/*
 * Finds the clips that play at a given time. The index narrows them to candidates, and `Covers`
 * then decides, knowing where the timeline ends.
 */
#include "engine/timeline/clip_finder.h"

#include <algorithm>

namespace orbis {

// The index sorts `m_Clips` in place, so that member must be declared before `m_Index`.
ClipFinder::ClipFinder(std::vector<TimelineClip> clips, double timelineEnd)
    : m_Clips(std::move(clips)),
      m_TimelineEnd(timelineEnd),
      m_Index(SpanIndex::Sorting(m_Clips, &TimelineClip::span)) {}

const std::vector<const TimelineClip*>& ClipFinder::PlayingAt(double time) {
  m_Touched.clear();
  m_Playing.clear();
  m_Index.Find(time, time, m_Touched);
  for (const size_t index : m_Touched) {
    if (m_Clips[index].span().Covers(time, m_TimelineEnd)) m_Playing.push_back(&m_Clips[index]);
  }
  return m_Playing;
}

const TimelineClip* ClipFinder::Nearest(double time) const {
  if (m_Clips.empty()) return nullptr;
  // The search skips the first clip, so `later - 1` always exists. With starts 2 and 5, time 1
  // gives the clip at 2 and time 5 the one at 5.
  const auto later = std::partition_point(m_Clips.begin() + 1, m_Clips.end(),
                                          [&](const TimelineClip& clip) { return clip.start <= time; });
  return &*(later - 1);
}

}  // namespace orbis

#pragma once

#include "engine/timeline/track_asset.h"

namespace orbis {

/// A track's clips in order of their starts, for a mixer that asks every frame which ones play.
class ClipFinder {
 public:
  ClipFinder(std::vector<TimelineClip> clips, double timelineEnd);

  /// Valid until the next call.
  const std::vector<const TimelineClip*>& PlayingAt(double time);
  /// The last to start by then, or else the first of all; null on an empty track.
  const TimelineClip* Nearest(double time) const;

 private:
  std::vector<TimelineClip> m_Clips;
  double m_TimelineEnd;
  SpanIndex m_Index;
  std::vector<size_t> m_Touched;
  std::vector<const TimelineClip*> m_Playing;
};

}  // namespace orbis

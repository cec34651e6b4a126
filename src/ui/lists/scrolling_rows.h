#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"
#include "ui/panels/sounds.h"
#include "ui/rows/row_sequence.h"

namespace orbis {

class AudioClip;

namespace detail {
/// Through the root's sounds.
void PlayRootClip(const Ref<AudioClip>& clip);
}  // namespace detail

/// What every list that sits in a scrolling view adds to the Lua side of its rows: sounds, and the view's drags and
/// moves handed to the list table's "OnEndDrag" and "OnValueChange". `Rows` is the kind of row host underneath.
template <class Rows>
class ScrollEvents : public Rows {
 public:
  void PlaySound(const std::optional<std::string>& soundName) { PlayNamedSound(soundName); }
  void PlayAudioClip(const Ref<AudioClip>& clip) { detail::PlayRootClip(clip); }
  /// Co-calls "OnEndDrag" without arguments.
  void OnEndDrag() const { this->CoCallHandler("OnEndDrag"); }

 protected:
  using Rows::Rows;

  /// Co-calls "OnValueChange" with the part of the position that the view scrolls along.
  void ReportValue(Vector2 value, bool vertical) const {
    this->CoCallHandler("OnValueChange", {vertical ? value.y : value.x});
  }
};

/// A scrolling list that keeps its rows in the order in which they came.
class ScrollingRows : public ScrollEvents<RowSequence> {
 protected:
  using ScrollEvents::ScrollEvents;

  /// Moves `content` along x so that the row at 1-based `index` stands at the viewport's left edge, or second from it
  /// with `headTwo`. Rows are taken as equally wide; the content's end never passes the viewport's. A content no wider
  /// than the viewport stays, and an index without a row is an error.
  void MoveToRow(RectTransform& content, const RectTransform& viewport, int index, bool headTwo) const;
};

}  // namespace orbis

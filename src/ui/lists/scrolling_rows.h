#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"
#include "ui/rows/row_sequence.h"

namespace orbis {

class AudioClip;

/// What the lists that sit in a scrolling view add to a row sequence: sounds, and the view's drags and moves handed to
/// the list table's "OnEndDrag" and "OnValueChange".
class ScrollingRows : public RowSequence {
 public:
  /// Once, through the root's sounds. A missing name is an error.
  void PlaySound(const std::optional<std::string>& soundName);
  void PlayAudioClip(const Ref<AudioClip>& clip);
  /// Co-calls "OnEndDrag" without arguments.
  void OnEndDrag() const { CoCallHandler("OnEndDrag"); }

 protected:
  using RowSequence::RowSequence;

  /// Co-calls "OnValueChange" with the part of the position that the view scrolls along.
  void ReportValue(Vector2 value, bool vertical) const {
    CoCallHandler("OnValueChange", {vertical ? value.y : value.x});
  }

  /// Moves `content` along x so that the row at 1-based `index` stands at the viewport's left edge, or second from it
  /// with `headTwo`. Rows are taken as equally wide; the content's end never passes the viewport's. A content no wider
  /// than the viewport stays, and an index without a row is an error.
  void MoveToRow(RectTransform& content, const RectTransform& viewport, int index, bool headTwo) const;
};

}  // namespace orbis

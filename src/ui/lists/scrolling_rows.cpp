/*
 * Plays clips for the lists and works out how far a content must shift to show a row.
 */
#include "ui/lists/scrolling_rows.h"

#include "core/audio/audio_controller.h"

namespace orbis {

void detail::PlayRootClip(const Ref<AudioClip>& clip) { AudioController::Required().PlaySound(clip); }

void ScrollingRows::MoveToRow(RectTransform& content, const RectTransform& viewport, int index, bool headTwo) const {
  float x = 0;
  if (!headTwo || index != 1) {
    const float contentWidth = content.sizeDelta().x, viewWidth = viewport.sizeDelta().x;
    if (contentWidth <= viewWidth) return;
    const ListRow* row = RowAt(index - 1);
    const auto* rect = row ? RectTransform::Of(&row->transform()) : nullptr;
    const float before = static_cast<float>(index - (headTwo ? 2 : 1)) * (rect ? rect->sizeDelta().x : 0);
    // With content 1000, viewport 300 and rows 100 wide, row 4 gives -300, or -200 with `headTwo`.
    // Row 9 would need -800, so it stops at -700, where the right edges meet.
    x = viewWidth < contentWidth - before ? -before : viewWidth - contentWidth;
  }
  content.SetAnchoredPosition({x, content.localPosition().y});
}

}  // namespace orbis

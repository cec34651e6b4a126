/*
 * Keeps a column of children closed up when their heights change or some are hidden. Record stores
 * the order, place and height of each child and the own height as a baseline; Resize works from
 * that baseline, so calling it repeatedly does not add up. A new Record takes the current layout
 * as the next baseline.
 */
#include "ui/fitting/size_controls.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void ChildInfo::Describe(TypeBuilder<ChildInfo>& type) {
  type.Field("rect", &ChildInfo::rect).Field("pos", &ChildInfo::pos).Field("size", &ChildInfo::size);
}

void SizeControl::Describe(TypeBuilder<SizeControl>& type) {
  type.Field("mSizeRecord", &SizeControl::mSizeRecord)
      .Field("mChildren", &SizeControl::mChildren)
      .Method("Record", &SizeControl::Record)
      .Method("Resize", &SizeControl::Resize);
}

void SizeControl::Record() {
  if (!rect()) return;
  // Must precede the sort, which reads the position of every remaining child.
  std::erase_if(mChildren, [](const ChildInfo& child) { return !child.rect; });
  // Fractions are cut off, so 10.9 and 10.2 rank as equal and their order among themselves is not
  // fixed.
  const auto top = [](const ChildInfo& child) { return std::trunc(child.rect->localPosition().y); };
  std::sort(mChildren.begin(), mChildren.end(),
            [&](const ChildInfo& a, const ChildInfo& b) { return top(a) > top(b); });
  for (ChildInfo& child : mChildren) {
    child.pos = child.rect->anchoredPosition().y;
    child.size = child.rect->rect().height;
  }
  mSizeRecord = rect()->rect().height;
}

void SizeControl::Resize() {
  if (!rect()) return;
  // How far the children so far have grown in total. Heights 100, 50 and 30 recorded at 0, -100
  // and -150: if the first grows to 120 and the second is hidden, the shift is 20 - 50 = -30, the
  // third moves to -120 and the own height goes from 180 to 150.
  float shift = 0;
  for (const ChildInfo& child : mChildren) {
    if (!child.rect) continue;
    if (!child.rect->object().activeSelf()) {
      shift -= child.size;
      continue;
    }
    child.rect->SetAnchoredPosition({child.rect->anchoredPosition().x, child.pos - shift});
    shift += child.rect->rect().height - child.size;
  }
  rect()->SetSizeWithCurrentAnchors(kVertical, mSizeRecord + shift);
}

void VerticalSizeControl::Describe(TypeBuilder<VerticalSizeControl>& type) {
  type.Method("CollectChildren", &VerticalSizeControl::CollectChildren);
}

void VerticalSizeControl::CollectChildren() {
  for (int index = 0; index < transform().childCount(); ++index) {
    if (RectTransform* child = RectTransform::Of(&transform().GetChild(index))) mChildren.push_back({child, 0, 0});
  }
}

}  // namespace orbis

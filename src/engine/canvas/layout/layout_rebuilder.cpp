#include "engine/canvas/layout/layout_rebuilder.h"

#include "engine/base/scoped_value.h"
#include "engine/canvas/canvas_system.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// One layout can dirty another below it. What is still dirty after this many rounds waits for the next frame.
constexpr int kRounds = 8;

bool Plays(const RectTransform* rect, LayoutRole role) {
  return rect && std::any_of(rect->behaviours().begin(), rect->behaviours().end(),
                             [&](const UIBehaviour* behaviour) { return behaviour->layoutRole() == role; });
}

bool Arranges(const RectTransform* rect) { return Plays(rect, LayoutRole::Children) || Plays(rect, LayoutRole::Self); }

// These go by index, as a component may add or remove others while it arranges.
void Apply(RectTransform& rect, LayoutRole role, Axis axis) {
  for (size_t index = 0; index < rect.behaviours().size(); ++index) {
    if (UIBehaviour* behaviour = rect.behaviours()[index]; behaviour->layoutRole() == role)
      behaviour->ApplyLayout(axis);
  }
}

void ForArrangingChildren(RectTransform& rect, Axis axis, void (*visit)(RectTransform&, Axis)) {
  for (int index = 0; index < rect.childCount(); ++index) {
    if (RectTransform* child = RectTransform::Of(rect.children()[index]); Arranges(child)) visit(*child, axis);
  }
}

/// From the inside out, so that a group which leaves its children's sizes alone finds them settled.
void FitSizes(RectTransform& rect, Axis axis) {
  ForArrangingChildren(rect, axis, FitSizes);
  Apply(rect, LayoutRole::Self, axis);
}

void PlaceChildren(RectTransform& rect, Axis axis) {
  Apply(rect, LayoutRole::Children, axis);
  ForArrangingChildren(rect, axis, PlaceChildren);
}

}  // namespace

void LayoutRebuilder::Describe(TypeBuilder<LayoutRebuilder>& type) {
  type.Static("MarkLayoutForRebuild", &MarkLayoutForRebuild)
      .Static("ForceRebuildLayoutImmediate", &ForceRebuildLayoutImmediate)
      .Static("GetPreferredWidth", &GetPreferredWidth)
      .Static("GetPreferredHeight", &GetPreferredHeight);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  while (Plays(RectTransform::Of(root->parent()), LayoutRole::Children)) root = RectTransform::Of(root->parent());
  if (Arranges(root) && !std::exchange(root->m_LayoutQueued, true)) {
    CanvasSystem::Get().layouts().m_Queued.emplace_back(root);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // The changes that a layout makes must not ask for it again.
  const ScopedValue queued(rect.m_LayoutQueued, true);
  for (const Axis axis : {kHorizontal, kVertical}) {
    FitSizes(rect, axis);
    PlaceChildren(rect, axis);
  }
}

LayoutSize LayoutRebuilder::Measure(const RectTransform& rect, Axis axis) {
  constexpr float LayoutSize::*kValues[] = {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible};
  constexpr int kLowest = std::numeric_limits<int>::min();
  std::array<int, 3> priorities{kLowest, kLowest, kLowest};
  LayoutSize all{0, 0, 0};
  for (UIBehaviour* behaviour : rect.behaviours()) {
    const LayoutSize wish = behaviour->MeasureLayout(axis);
    const int priority = behaviour->layoutPriority();
    for (size_t index = 0; index < std::size(kValues); ++index) {
      const float value = wish.*kValues[index];
      if (!(value >= 0) || std::pair(priority, value) < std::pair(priorities[index], all.*kValues[index])) continue;
      priorities[index] = priority;
      all.*kValues[index] = value;
    }
  }
  all.preferred = std::max(all.preferred, all.min);
  return all;
}

void LayoutRebuilder::RebuildQueued() {
  for (int round = 0; round < kRounds && !m_Queued.empty(); ++round) {
    m_Running.swap(m_Queued);
    for (const Ref<RectTransform>& root : m_Running) {
      if (!root) continue;
      root->m_LayoutQueued = false;
      // A group above it may have been enabled since, and is then queued itself.
      if (Plays(RectTransform::Of(root->parent()), LayoutRole::Children)) {
        MarkLayoutForRebuild(*root);
      } else {
        Guarded([&] { ForceRebuildLayoutImmediate(*root); });
      }
    }
    m_Running.clear();
  }
}

}  // namespace orbis

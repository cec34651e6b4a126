#include <fmt/format.h>

#include "app/registration.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/mask.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "engine/canvas/virtual/virtual_grid_view.h"
#include "engine/canvas/virtual/virtual_list_view.h"
#include "engine/scene/engine.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr int kFew = 100;
constexpr int kMany = 1'000'000;

enum class Kind { List, Grid };

/// A list of rows 400 x 100 or a grid of cells 120 x 100, three a row, in a view 400 x 1000, each item a picture with a
/// text, as a ranking or a bag shows them.
struct Views {
  Views(Kind kind, int count) {
    RegisterAllTypes();
    canvas = SceneObject::Create().AddComponent<Canvas>();
    for (int index = 0; index < kFew; ++index) labels.push_back(fmt::format("No. {}", index));

    if (kind == Kind::List) {
      list = &MakeView<VirtualListView>("List", {400, 100});
      list->InitListView(
          count, [this](VirtualListView& view, int index) { return Fill(view.NewListViewItem("Item"), index); });
    } else {
      grid = &MakeView<VirtualGridView>("Grid", {120, 100});
      grid->fixedColumnCount = 3;
      grid->InitGridView(count, [this](VirtualGridView& view, int index, int, int) {
        return Fill(view.NewListViewItem("Item"), index);
      });
    }
    for (int frame = 0; frame < 3; ++frame) Step();
  }

  template <class View>
  View& MakeView(const char* name, Vector2 itemSize) {
    RectTransform& rect = RectTransform::Create(name, &canvas->transform(), {400, 1000});
    rect.object().AddComponent<RectMask2D>();
    View& view = rect.object().AddComponent<View>();
    ScrollRect& scroll = *rect.object().GetComponent<ScrollRect>();
    RectTransform& content = RectTransform::Create("Content", &rect);
    scroll.content = &content;
    scroll.horizontal = false;
    RectTransform& item = RectTransform::Create("Item", &content, itemSize);
    item.object().AddComponent<Image>();
    RectTransform::Create("Label", &item, itemSize).object().AddComponent<Text>();
    return view;
  }

  VirtualItem* Fill(VirtualItem* item, int index) {
    item->object().GetComponentInChildren<Text>()->SetText(labels[index % kFew]);
    return item;
  }

  void Step() { engine.Step(1.0 / 60); }

  VirtualView& view() const { return list ? static_cast<VirtualView&>(*list) : *grid; }

  /// Glides over `span` units and back about the item at `middle`, `kStep` units a frame, and draws each frame. Far
  /// down a long list a glide of that span makes the view move its content window now and then.
  void StartGlide(int middle, float span) {
    Jump(middle);
    framesPerLeg = std::max(static_cast<int>(span / kStep), 1);
    frame = framesPerLeg / 2;
  }

  void Scroll() {
    RectTransform& content = *view().scrollRect()->content;
    const float step = frame++ / framesPerLeg % 2 ? -kStep : kStep;
    const Vector2 before = content.anchoredPosition() + Vector2(0, step);
    content.SetAnchoredPosition(before);
    Step();
    if (std::abs(content.anchoredPosition().y - before.y) > 1) ++windowMoves;
  }

  void Jump(int index) {
    if (list) list->MovePanelToItemIndex(index, 0);
    if (grid) grid->MovePanelToItemIndex(index, 0);
    Step();
  }

  int created() const { return view().createdItemCount(); }

  /// A fast glide, a little over two rows a frame.
  static constexpr float kStep = 211;

  Engine engine;
  Ref<Canvas> canvas;
  std::vector<std::string> labels;
  VirtualListView* list = nullptr;
  VirtualGridView* grid = nullptr;
  int frame = 0;
  int framesPerLeg = 1;
  int windowMoves = 0;
};

void ScrollFrames(benchmark::State& state, Kind kind, int count) {
  Views views(kind, count);
  // The short list glides over all but its ends, and the long one over more than its content window moves by.
  const int rows = kind == Kind::List ? count : (count + 2) / 3;
  const float span = std::min(60'000.0f, static_cast<float>(rows) * 100 - 2'200);
  views.StartGlide(count / 2, span);
  for (int frame = 0; frame < 3 * views.framesPerLeg; ++frame) views.Scroll();
  const int created = views.created();
  views.windowMoves = 0;
  for (auto _ : state) views.Scroll();
  if (views.created() != created) state.SkipWithError("an item was made once the pool was warm");
  if (count == kMany && state.iterations() > 2 * views.framesPerLeg && views.windowMoves == 0) {
    state.SkipWithError("the long list glided without moving its content window");
  }
}

void JumpFrames(benchmark::State& state, Kind kind, int count) {
  Views views(kind, count);
  for (int frame = 0; frame < 4; ++frame) views.Jump(frame % 2 ? 0 : count - 1);
  const int created = views.created();
  bool last = true;
  for (auto _ : state) views.Jump((last = !last) ? count - 1 : 0);
  if (views.created() != created) state.SkipWithError("an item was made once the pool was warm");
}

Claim Compare(std::string name, void (*frames)(benchmark::State&, Kind, int), Kind kind) {
  return {.name = std::move(name),
          .ours = [frames, kind](benchmark::State& state) { frames(state, kind, kMany); },
          .baseline = [frames, kind](benchmark::State& state) { frames(state, kind, kFew); },
          .atMost = 1.2};
}

const Benchmark kListScroll(Compare("A scrolling frame of a virtual list: 1,000,000 rows against 100", ScrollFrames,
                                    Kind::List));
const Benchmark kGridScroll(Compare("A scrolling frame of a virtual grid: 1,000,000 items against 100", ScrollFrames,
                                    Kind::Grid));
const Benchmark kListJump(Compare("A jump to the last row of a virtual list and back: 1,000,000 rows against 100",
                                  JumpFrames, Kind::List));
const Benchmark kGridJump(Compare("A jump to the last row of a virtual grid and back: 1,000,000 items against 100",
                                  JumpFrames, Kind::Grid));

}  // namespace
}  // namespace orbis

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

/// A list of rows 400 x 100 and a grid of cells 120 x 100, three a row, each in a view 400 x 1000 and each item a
/// picture with a text, as a ranking or a bag shows them.
struct Views {
  explicit Views(int count) {
    RegisterAllTypes();
    canvas = SceneObject::Create().AddComponent<Canvas>();
    for (int index = 0; index < kFew; ++index) labels.push_back(fmt::format("No. {}", index));

    list = &MakeView<VirtualListView>("List", -250, {400, 100});
    list->InitListView(count,
                       [this](VirtualListView& view, int index) { return Fill(view.NewListViewItem("Item"), index); });
    grid = &MakeView<VirtualGridView>("Grid", 250, {120, 100});
    grid->fixedColumnCount = 3;
    grid->InitGridView(count, [this](VirtualGridView& view, int index, int, int) {
      return Fill(view.NewListViewItem("Item"), index);
    });
    for (int frame = 0; frame < 3; ++frame) Step();
  }

  template <class View>
  View& MakeView(const char* name, float x, Vector2 itemSize) {
    RectTransform& rect = RectTransform::Create(name, &canvas->transform(), {400, 1000});
    rect.SetAnchoredPosition({x, 0});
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

  /// Scrolls both views a little further down their first rows, which even the smaller grid has, and draws the frame.
  void Scroll() {
    offset = offset > 2000 ? 0 : offset + 37;
    for (RectTransform* content : {list->scrollRect()->content.get(), grid->scrollRect()->content.get()}) {
      content->SetAnchoredPosition({0, offset});
    }
    Step();
  }

  void Jump(int index) {
    list->MovePanelToItemIndex(index, 0);
    grid->MovePanelToItemIndex(index, 0);
    Step();
  }

  int created() const { return list->createdItemCount() + grid->createdItemCount(); }

  Engine engine;
  Ref<Canvas> canvas;
  std::vector<std::string> labels;
  VirtualListView* list = nullptr;
  VirtualGridView* grid = nullptr;
  float offset = 0;
};

void ScrollFrames(benchmark::State& state, int count) {
  Views views(count);
  for (int frame = 0; frame < 300; ++frame) views.Scroll();
  const int created = views.created();
  for (auto _ : state) views.Scroll();
  if (views.created() != created) state.SkipWithError("an item was made once the pool was warm");
}

void JumpFrames(benchmark::State& state, int count) {
  Views views(count);
  for (int frame = 0; frame < 4; ++frame) views.Jump(frame % 2 ? 0 : count - 1);
  const int created = views.created();
  bool last = true;
  for (auto _ : state) views.Jump((last = !last) ? count - 1 : 0);
  if (views.created() != created) state.SkipWithError("an item was made once the pool was warm");
}

const Benchmark kScroll({.name = "A scrolling frame of a virtual list and grid: 1,000,000 items against 100",
                         .ours = [](benchmark::State& state) { ScrollFrames(state, kMany); },
                         .baseline = [](benchmark::State& state) { ScrollFrames(state, kFew); },
                         .atMost = 1.2});
const Benchmark kJump(
    {.name = "A jump to the last item and back of a virtual list and grid: 1,000,000 items against 100",
     .ours = [](benchmark::State& state) { JumpFrames(state, kMany); },
     .baseline = [](benchmark::State& state) { JumpFrames(state, kFew); },
     .atMost = 1.2});

}  // namespace
}  // namespace orbis

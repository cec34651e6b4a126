#include <fmt/format.h>

#include "app/registration.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_store.h"
#include "harness/bench.h"
#include "ui/lists/loop_scroll_controller.h"
#include "ui/lists/loop_scroll_pool.h"

namespace orbis {
namespace {

/// A recycling list 1,200 high of cells 100 high, each a picture with a text on it.
struct RecyclingList {
  explicit RecyclingList(int rows) {
    RegisterAllTypes();
    Canvas& canvas = SceneObject::Create().AddComponent<Canvas>();
    RectTransform& view = RectTransform::Create("List", &canvas.transform(), {600, 1200});
    view.object().AddComponent<Image>();
    RectTransform& content = RectTransform::Create("Content", &view, {600, 0});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    RectTransform& pool = RectTransform::Create("Pool", &view, {600, 100});
    pool.SetAnchoredPosition({4000, 0});
    RectTransform& cell = RectTransform::Create("Cell", &pool, {600, 100});
    cell.object().AddComponent<Image>();
    cell.object().AddComponent<LoopScrollItem>();
    RectTransform::Create("Label", &cell, {600, 100}).object().AddComponent<Text>().SetText("Mail");
    auto& cells = pool.object().AddComponent<LoopScrollItemPoolManager>();
    list = view.object().AddComponent<LoopScrollController>();
    list->content = content;
    list->cellPool = cells;
    list->horizontal = false;
    list->totalCount = rows;
    list->RefillCells(0);
    Step();
  }

  void Step() { engine.Step(1.0 / 60); }

  /// Glides the view back and forth over 40 rows around `middle`, one frame at a time.
  void Scroll(benchmark::State& state, int middle) {
    list->ScrollToCell(middle);
    for (int frame = 0; frame < 240; ++frame) Frame(frame);  // the pool fills up to what a glide needs
    const size_t made = CurrentObjects().adoptedCount();
    int frame = 0;
    for (auto _ : state) Frame(frame++);
    Check(state, made);
  }

  /// Fails the run when an object was made since `made`, or when the cell list holds more than the cells shown.
  void Check(benchmark::State& state, size_t made) {
    if (CurrentObjects().adoptedCount() != made) state.SkipWithError("objects were made while the pool was warm");
    if (list->GetItemCount() != list->content->childCount()) state.SkipWithError("the cell list grew");
  }

  void Frame(int frame) {
    list->velocity = {0, frame / 120 % 2 ? -2000.0f : 2000.0f};
    Step();
  }

  /// Jumps to the last row and back to the first.
  void Jump(benchmark::State& state) {
    for (int warm = 0; warm < 3; ++warm) {
      list->ScrollToCell(list->totalCount - 1);
      list->ScrollToCell(0);
    }
    const size_t made = CurrentObjects().adoptedCount();
    for (auto _ : state) {
      list->ScrollToCell(list->totalCount - 1);
      Step();
      list->ScrollToCell(0);
      Step();
    }
    Check(state, made);
  }

  Engine engine;
  Ref<LoopScrollController> list;
};

void ScrollMillion(benchmark::State& state) { RecyclingList(1'000'000).Scroll(state, 500'000); }
void ScrollHundred(benchmark::State& state) { RecyclingList(100).Scroll(state, 50); }
void JumpMillion(benchmark::State& state) { RecyclingList(1'000'000).Jump(state); }
void JumpHundred(benchmark::State& state) { RecyclingList(100).Jump(state); }

const Benchmark kScroll({.name = "A scrolling frame of a recycling list of 1,000,000 rows, against 100 rows",
                         .ours = ScrollMillion,
                         .baseline = ScrollHundred,
                         .atMost = 1.2});
const Benchmark kJump({.name = "A jump to the last row of 1,000,000 and back, against 100 rows",
                       .ours = JumpMillion,
                       .baseline = JumpHundred,
                       .atMost = 1.2});

}  // namespace
}  // namespace orbis

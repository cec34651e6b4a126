/*
 * Builds one canvas of 500 picture-and-text cells in a private engine and times frames of it in
 * three ways: with nothing changed, with one text changed, and with all graphics marked dirty. The
 * unchanged run is judged on the canvas system's own counters, its number of draws and its heap
 * allocations. The other two form a ratio.
 */
#include <fmt/format.h>

#include "app/registration.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/canvas_batch.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/engine.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr int kCells = 500;
constexpr size_t kMostDraws = 4;

/// 1,000 graphics: 500 cells, each a sliced picture from one atlas with a text on it.
struct Panel {
  Panel() {
    RegisterAllTypes();
    canvas = SceneObject::Create().AddComponent<Canvas>();
    const Ref<Texture> atlas = Texture::Create(Picture::Filled(128, 32, {}));
    for (int cell = 0; cell < kCells; ++cell) {
      RectTransform& rect = RectTransform::Create("Cell", &canvas->transform(), {104, 36});
      // Lays the cells out in 10 columns and 50 rows around the centre: cell 0 lands at (-486,
      // -940) and cell 499 at (486, 922).
      rect.SetAnchoredPosition({cell % 10 * 108 - 486, cell / 10 * 38 - 940});
      auto& image = rect.object().AddComponent<Image>();
      image.SetSprite(Sprite::Create(atlas, {32.0f * (cell % 4), 0, 32, 32}, Vector2(0.5f), 100, Vector4(8)));
      image.SetImageType(ImageType::Sliced);
      label = RectTransform::Create("Label", &rect, {104, 36}).object().AddComponent<Text>();
      label->SetText(fmt::format("Gold {}", cell * 37));
    }
    // The first builds and batchings happen here, outside all timed loops.
    for (int frame = 0; frame < 3; ++frame) Step();
  }

  void Step() { engine.Step(1.0 / 60); }

  Engine engine;
  Ref<Canvas> canvas;
  Ref<Text> label;
};

void UnchangedFrame(benchmark::State& state) {
  Panel panel;
  // Zeroes the counters after the warm-up and keeps a reference, so the check below the loop reads
  // what the timed frames added.
  CanvasSystem::Statistics& work = CanvasSystem::Get().statistics = {};
  {
    const NoAllocation check(state);
    for (auto _ : state) panel.Step();
  }
  if (work.meshesRebuilt + work.meshesPlaced + work.batchings != 0) state.SkipWithError("something was rebuilt");
  if (panel.canvas->batch().Draws().size() > kMostDraws) state.SkipWithError("too many draws");
}

void ChangeOneText(benchmark::State& state) {
  Panel panel;
  int64_t gold = 0;
  for (auto _ : state) {
    // Consecutive values differ (0, 7919, 15838), so the label gets a new text in each frame.
    panel.label->SetText(fmt::format("Gold {}", gold++ * 7919 % 1'000'000));
    panel.Step();
  }
}

void RebuildAll(benchmark::State& state) {
  Panel panel;
  const std::vector<Graphic*> graphics = panel.canvas->graphics();
  for (auto _ : state) {
    for (Graphic* graphic : graphics) graphic->SetVerticesDirty();
    panel.Step();
  }
}

const Benchmark kUnchanged({.name = "An unchanged panel of 1,000 graphics: no rebuild, at most 4 draws",
                            .ours = UnchangedFrame});
const Benchmark kOneText({.name = "Changing one text of 1,000 graphics, against rebuilding all",
                          .ours = ChangeOneText,
                          .baseline = RebuildAll,
                          .atMost = 1.0 / 20});

}  // namespace
}  // namespace orbis

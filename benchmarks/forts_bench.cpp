#include <chrono>

#include "engine/base/random.h"
#include "harness/bench.h"
#include "map/forts/border_pass.h"

namespace orbis {
namespace {

constexpr int kRadius = 10;
constexpr int kTile = 10;

/// One fort to 25 by 25 tiles, so that most of them overlap with some.
std::vector<std::shared_ptr<Fort>> Scatter(int count) {
  Random random(1);
  const int side = RoundToInt(std::sqrt(count) * 25);
  std::vector<std::shared_ptr<Fort>> forts;
  for (int index = 0; index < count; ++index) {
    const auto fort = forts.emplace_back(std::make_shared<Fort>());
    fort->Index = index;
    fort->LID = index % 2 ? "red" : "blue";
    fort->Position = Vector3(random.Range(0, side) * kTile, 0, random.Range(0, side) * kTile);
  }
  return forts;
}

/// Finds the slowest step, each taken at its best of a few passes, and then repeats just that one.
template <int Count>
void SlowestStep(benchmark::State& state) {
  const auto forts = Scatter(Count);
  std::vector<std::chrono::steady_clock::duration> best(3 * Count, std::chrono::hours(1));
  for (int round = 0; round < 3; ++round) {
    BorderPass pass(forts);
    for (auto& time : best) {
      const auto start = std::chrono::steady_clock::now();
      pass.Step(kRadius, kTile);
      time = std::min(time, std::chrono::steady_clock::now() - start);
    }
  }
  const auto slowest = std::max_element(best.begin(), best.end()) - best.begin();

  BorderPass before(forts);
  for (int step = 0; step < slowest; ++step) before.Step(kRadius, kTile);
  std::vector<Fort> saved;
  for (const auto& fort : forts) saved.push_back(*fort);
  BorderPass pass = before;
  for (auto _ : state) {
    state.PauseTiming();
    // Only a step for an own border changes what a repeat of it would find.
    for (int index = 0; slowest < 2 * Count && index < Count; ++index) *forts[index] = saved[index];
    pass = before;
    state.ResumeTiming();
    pass.Step(kRadius, kTile);
  }
}

const Benchmark kPass({.name = "The slowest step of a pass over 1,000 forts / over 100",
                       .ours = SlowestStep<1000>,
                       .baseline = SlowestStep<100>,
                       .atMost = 3});

}  // namespace
}  // namespace orbis

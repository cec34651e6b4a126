#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

// A benchmark file declares its claims as constants:
//
//   void Frame(benchmark::State& state) {
//     ...set up and warm up...
//     const NoAllocation check(state);
//     for (auto _ : state) engine.Step();
//   }
//   const Benchmark kFrame({.name = "A frame", .ours = Frame, .baseline = PlainLoop, .atMost = 2});
namespace orbis {

/// One claim about speed: a line of the report.
struct Claim {
  static constexpr double kNoTarget = std::numeric_limits<double>::infinity();
  using Body = std::function<void(benchmark::State&)>;

  std::string name;
  Body ours;
  /// Without one, our time is only reported.
  Body baseline;
  /// The limit of ours / baseline: "5 times faster" is 1.0 / 5.
  double atMost = kNoTarget;
  /// For work that other threads do. Otherwise the calling thread's CPU time counts, which a busy machine sways less.
  bool realTime = false;
};

/// Adds a claim to this program's report.
struct Benchmark {
  explicit Benchmark(Claim claim) { all().push_back(std::move(claim)); }

  static std::vector<Claim>& all();
};

/// Claims that nothing allocates on the heap while it lives. Declare it last, just before the timed loop.
class NoAllocation {
 public:
  static constexpr const char* kCounter = "allocations";

  explicit NoAllocation(benchmark::State& state);
  NoAllocation(const NoAllocation&) = delete;
  NoAllocation& operator=(const NoAllocation&) = delete;
  ~NoAllocation();

 private:
  benchmark::State& m_State;
  int64_t m_Before;
};

}  // namespace orbis

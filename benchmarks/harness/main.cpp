// Runs every claim of one benchmark file, prints a line for each, and exits 1 if any target is missed.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "app/registration.h"
#include "engine/base/console.h"
#include "harness/bench.h"

namespace orbis {
namespace {

// Ours and the baseline take turns and the best round of each counts, so a passing load on the machine favours neither.
constexpr int kRounds = 3;
constexpr double kSecondsARound = 0.2;
constexpr std::string_view kLine = "{:<58} {:>10} {:>10} {:>7} {:>8}  {}\n";

// The best time, worst allocation count and last error of one benchmark over all rounds.
struct Measurement {
  // Starts at infinity so that the first run's time replaces it.
  double seconds = std::numeric_limits<double>::infinity();
  std::optional<double> allocations;
  std::string error;
};

// Prints nothing itself. It merges the runs of all rounds by benchmark name, and the report is
// made from it afterwards.
class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      Measurement& measurement = m_Measurements[run.run_name.function_name];
      // The time type is empty unless the benchmark asked for something other than CPU time, such
      // as real time.
      const double seconds = run.run_name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
      // The accumulated time covers all iterations: 0.3 s over 600 of them is 0.5 ms each.
      measurement.seconds = std::min(measurement.seconds, seconds / static_cast<double>(run.iterations));
      // A later round without an error does not clear this, so one failed round fails the claim.
      if (run.error_occurred) measurement.error = run.error_message;
      if (const auto counter = run.counters.find(NoAllocation::kCounter); counter != run.counters.end()) {
        measurement.allocations = std::max(measurement.allocations.value_or(0), counter->second.value);
      }
    }
  }

  // Null when no run of that name was reported. The pointer leads into the map, so use it while
  // the collector lives.
  const Measurement* Find(const std::string& name) const {
    const auto found = m_Measurements.find(name);
    return found == m_Measurements.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Measurement> m_Measurements;
};

std::string BaselineName(const Claim& claim) { return claim.name + " (baseline)"; }

void Register(const std::string& name, const Claim::Body& body, bool realTime) {
  auto* registered = benchmark::RegisterBenchmark(name.c_str(), body)->MinTime(kSecondsARound);
  if (realTime) registered->UseRealTime();
}

std::string Duration(double seconds) {
  if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
  if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
  return fmt::format("{:.2f} ms", seconds * 1e3);
}

/// Answers whether the claim holds.
bool Print(const Claim& claim, const Measurement& ours, const Measurement* baseline) {
  if (const std::string error = ours.error + (baseline ? baseline->error : ""); !error.empty()) {
    fmt::print("{}: FAILED: {}\n", claim.name, error);
    return false;
  }
  // Without a baseline the ratio is 0, which meets the default limit of infinity, so the verdict
  // then rests on allocations alone. With one, 1 ms against 25 ms gives 0.04 and meets a limit of
  // 0.05.
  const double ratio = baseline ? ours.seconds / baseline->seconds : 0;
  const bool holds = ratio <= claim.atMost && ours.allocations.value_or(0) == 0;
  std::string verdict = holds ? "ok" : "MISSED";
  if (ours.allocations) verdict += fmt::format(", {:.0f} allocations", *ours.allocations);
  fmt::print(kLine, claim.name, Duration(ours.seconds), baseline ? Duration(baseline->seconds) : "-",
             baseline ? fmt::format("{:.3f}", ratio) : "-",
             claim.atMost == Claim::kNoTarget ? "-" : fmt::format("<= {:.3g}", claim.atMost), verdict);
  return holds;
}

bool RunClaims() {
  // All claims are registered before the first round, so that a round runs each of ours next to
  // its baseline.
  for (const Claim& claim : Benchmark::all()) {
    Register(claim.name, claim.ours, claim.realTime);
    if (claim.baseline) Register(BaselineName(claim), claim.baseline, claim.realTime);
  }
  Collector collector;
  for (int round = 0; round < kRounds; ++round) benchmark::RunSpecifiedBenchmarks(&collector);

  fmt::print(kLine, "", "ours", "baseline", "ratio", "target", "");
  bool allHold = true;
  for (const Claim& claim : Benchmark::all()) {
    // A claim that was not run, for instance because of a filter on the command line, is left out
    // and does not count as missed.
    if (const Measurement* ours = collector.Find(claim.name)) {
      // The operator does not short-circuit, so the claims after a missed one are still printed.
      allHold &= Print(claim, *ours, collector.Find(BaselineName(claim)));
    }
  }
  return allHold;
}

}  // namespace
}  // namespace orbis

int main(int argc, char** argv) {
  using namespace orbis;
  setenv("ALSOFT_DRIVERS", "null", 1);
  benchmark::Initialize(&argc, argv);
  // Exit code 2 keeps a bad command line apart from a missed target, which is 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Console::SetEcho(false);
  // With the echo off, errors still reach stderr and stay out of the table on stdout.
  const Console::Subscription errors = Console::Subscribe([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) fmt::print(stderr, "{}\n", text);
  });
  RegisterAllTypes();
  return RunClaims() ? 0 : 1;
}

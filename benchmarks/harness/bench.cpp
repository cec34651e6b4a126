/*
 * Holds the shared list of claims and turns two allocation counts into a benchmark counter.
 */
#include "harness/bench.h"

#include "harness/allocations.h"

namespace orbis {

std::vector<Claim>& Benchmark::all() {
  // Built on first use, so constants in other files can register during static initialisation in
  // whatever order.
  static std::vector<Claim> claims;
  return claims;
}

NoAllocation::NoAllocation(benchmark::State& state) : m_State(state), m_Before(AllocationCount()) {}

NoAllocation::~NoAllocation() {
  const int64_t count = AllocationCount() - m_Before;
  m_State.counters[kCounter] = static_cast<double>(count);
}

}  // namespace orbis

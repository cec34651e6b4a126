#pragma once

#include <cstdint>
#include <string>

namespace orbis {

/// The memory of this process in bytes; 0 where the system does not tell.
struct MemoryUsage {
  /// What the allocator has handed out, and what it holds in all.
  uint64_t heapInUse = 0;
  uint64_t heapReserved = 0;
  /// What lies in physical memory, and what the process may write to without asking for more.
  uint64_t allocated = 0;
  uint64_t reserved = 0;

  static MemoryUsage Measure();
};

/// Whole megabytes, rounded down: "4MB".
std::string MegabytesText(uint64_t bytes);

}  // namespace orbis

/*
 * Measures process memory from two sources, the allocator's own counters and the kernel's page
 * counts.
 */
#include "ui/debug/memory_usage.h"

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace orbis {

MemoryUsage MemoryUsage::Measure() {
  enum Column { kResident = 1, kData = 5, kColumns };
  std::array<uint64_t, kColumns> pages{};
  std::ifstream file("/proc/self/statm");
  // If the file cannot be read, the counts stay 0.
  for (uint64_t& count : pages) file >> count;

  // The file counts pages, so 1000 pages of 4096 bytes become 4096000 bytes.
  const uint64_t pageSize = sysconf(_SC_PAGESIZE);
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped one by one, and the allocator counts them apart.
  return {.heapInUse = heap.uordblks + heap.hblkhd,
          .heapReserved = heap.arena + heap.hblkhd,
          .allocated = pages[kResident] * pageSize,
          .reserved = pages[kData] * pageSize};
}

// Integer division drops the remainder: 5000000 bytes give "4MB".
std::string MegabytesText(uint64_t bytes) { return std::to_string(bytes / 1024 / 1024) + "MB"; }

}  // namespace orbis

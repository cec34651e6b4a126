/*
 * Replaces the global allocation operators with ones over malloc and free that count each
 * successful allocation in one shared atomic.
 */
#include "harness/allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> allocations = 0;

void* Counted(void* memory) {
  if (!memory) throw std::bad_alloc();
  // Relaxed order is enough, as the count guards no other data.
  allocations.fetch_add(1, std::memory_order_relaxed);
  return memory;
}

}  // namespace

int64_t orbis::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

// The standard library's array and no-throw forms call these.
void* operator new(size_t size) { return Counted(std::malloc(std::max<size_t>(size, 1))); }

void* operator new(size_t size, std::align_val_t alignment) {
  const auto step = static_cast<size_t>(alignment);
  // The size must be a multiple of the alignment: 100 bytes at 64 become 128, and 0 become 64.
  return Counted(std::aligned_alloc(step, (size / step + 1) * step));
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

#include "engine/base/object_pool.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace orbis::pool {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;  // the sanitizers must see each object's own allocation to catch its misuse
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGranule = 16;
constexpr size_t kLargest = 1024;
constexpr size_t kBlockBytes = 64 * 1024;

struct FreeSlot {
  FreeSlot* next;
};

class SizeClass {
 public:
  void* Take(size_t slotBytes) {
    const std::scoped_lock lock(m_Mutex);
    if (!m_Free) Grow(slotBytes);
    return std::exchange(m_Free, m_Free->next);
  }

  void Give(void* address) {
    const std::scoped_lock lock(m_Mutex);
    m_Free = new (address) FreeSlot{m_Free};
  }

 private:
  // The slots of a new block are handed out in address order, which is what keeps a batch of objects together.
  void Grow(size_t slotBytes) {
    auto& block = m_Blocks.emplace_back(std::make_unique<std::byte[]>(kBlockBytes));
    for (size_t offset = kBlockBytes / slotBytes * slotBytes; offset >= slotBytes; offset -= slotBytes) {
      m_Free = new (block.get() + offset - slotBytes) FreeSlot{m_Free};
    }
  }

  std::mutex m_Mutex;
  FreeSlot* m_Free = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
};

// Objects may still be freed while statics are torn down, so the classes are never destroyed.
std::array<SizeClass, kLargest / kGranule>& Classes() {
  static auto* classes = new std::array<SizeClass, kLargest / kGranule>;
  return *classes;
}

size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Allocate(size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const size_t index = ClassOf(size);
  return Classes()[index].Take((index + 1) * kGranule);
}

void Free(void* address, size_t size) {
  if (!address) return;
  if (!kPooled || size == 0 || size > kLargest) return ::operator delete(address);
  Classes()[ClassOf(size)].Give(address);
}

}  // namespace orbis::pool

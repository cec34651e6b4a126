#include "engine/script/bridge/entry_points.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace orbis {
namespace {

/// Room for one entry's code and, at `kTargetAt`, its target's address; what is left of it traps.
constexpr size_t kCodeSize = 32;
constexpr size_t kTargetAt = 24;

#if defined(__x86_64__)
constexpr bool kCanMake = true;

/// The code of one entry, whose pointer lies at `data`: endbr64, so that a machine that checks where indirect calls
/// land takes it; mov rsi, [rip + data], the target's second argument; and a jump to the target, direct where it lies
/// near enough, and otherwise jmp [rip + the address kept in the entry itself].
void WriteCode(unsigned char* code, EntryPoints::Target target, const void* const* data) {
  std::memset(code, 0xcc, kCodeSize);
  std::memcpy(code + kTargetAt, &target, sizeof target);
  unsigned char* at = code;
  // Appends an instruction that ends in the distance from its end to `to`, and answers whether that distance fits.
  const auto emit = [&](std::initializer_list<unsigned char> bytes, const void* to) {
    at = std::copy(bytes.begin(), bytes.end(), at);
    const int64_t distance = static_cast<const unsigned char*>(to) - (at + sizeof(int32_t));
    const auto near = static_cast<int32_t>(distance);
    std::memcpy(at, &near, sizeof near);
    at += sizeof near;
    return distance == near;
  };
  constexpr unsigned char kLanding[] = {0xf3, 0x0f, 0x1e, 0xfa};
  at = std::copy(std::begin(kLanding), std::end(kLanding), at);
  emit({0x48, 0x8b, 0x35}, data);
  unsigned char* const jump = at;
  if (!emit({0xe9}, reinterpret_cast<const void*>(target))) {
    at = jump;
    emit({0xff, 0x25}, code + kTargetAt);
  }
}
#else
constexpr bool kCanMake = false;
void WriteCode(unsigned char*, EntryPoints::Target, const void* const*) {}
#endif

size_t PageSize() {
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

size_t SlotsOfAPage() { return std::min(PageSize() / kCodeSize, PageSize() / sizeof(void*)); }

/// Claims `size` bytes below the last pages asked for near the program's code, starting below `code`, or answers 0. The
/// place is shared by every state, so that their pages do not all ask for the same one.
uintptr_t ClaimNear(EntryPoints::Target code, size_t size) {
  // Below a program's code there is room, where nothing grows.
  constexpr uintptr_t kBelow = uintptr_t{256} << 20;
  static std::atomic<uintptr_t> next = 0;
  const auto address = reinterpret_cast<uintptr_t>(code);
  uintptr_t expected = 0;
  if (address > kBelow) next.compare_exchange_strong(expected, (address - kBelow) & ~(PageSize() - 1));
  uintptr_t at = next.load();
  while (at > size && !next.compare_exchange_weak(at, at - size)) {
  }
  return at > size ? at - size : 0;
}

}  // namespace

EntryPoints::EntryPoints(bool nearCode)
    : m_NearCode(nearCode), m_Refused(!kCanMake || std::getenv("ORBIS_NO_ENTRY_POINTS") != nullptr) {}

unsigned char* EntryPoints::Map(Target target) const {
  constexpr int kAttempts = 64;
  const size_t size = 2 * PageSize();
  for (int attempt = 0; m_NearCode && attempt < kAttempts; ++attempt) {
    void* const wish = reinterpret_cast<void*>(ClaimNear(target, size));
    if (!wish) break;
    void* const start =
        mmap(wish, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (start == wish) return static_cast<unsigned char*>(start);
    // A system that takes the wish only as a hint may have put the pages elsewhere.
    if (start != MAP_FAILED) munmap(start, size);
  }
  void* const start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return start == MAP_FAILED ? nullptr : static_cast<unsigned char*>(start);
}

EntryPoints::~EntryPoints() {
  for (const Pool& pool : m_Pools) {
    for (unsigned char* code : pool.pages) munmap(code, 2 * PageSize());
  }
}

lua_CFunction EntryPoints::Make(Target target, const void* data) {
  if (m_Refused || m_Count == kMost) return nullptr;
  auto pool = std::find_if(m_Pools.begin(), m_Pools.end(), [&](const Pool& each) { return each.target == target; });
  if (pool == m_Pools.end()) pool = m_Pools.insert(m_Pools.end(), Pool{target, {}, 0});
  if (pool->pages.empty() || pool->used == SlotsOfAPage()) {
    // A page of code serves one target and is written whole, once, before it runs; making an entry then only fills
    // in its pointer, in the page after, and changes no protection.
    pool->pages.reserve(pool->pages.size() + 1);
    unsigned char* const code = Map(target);
    if (!code) {
      m_Refused = true;
      return nullptr;
    }
    const auto* const pointers = reinterpret_cast<const void* const*>(code + PageSize());
    for (size_t slot = 0; slot < SlotsOfAPage(); ++slot) WriteCode(code + slot * kCodeSize, target, &pointers[slot]);
    if (mprotect(code, PageSize(), PROT_READ | PROT_EXEC) != 0) {
      munmap(code, 2 * PageSize());
      m_Refused = true;
      return nullptr;
    }
    __builtin___clear_cache(reinterpret_cast<char*>(code), reinterpret_cast<char*>(code + PageSize()));
    pool->pages.push_back(code);
    pool->used = 0;
  }
  const size_t slot = pool->used++;
  unsigned char* const code = pool->pages.back();
  reinterpret_cast<const void**>(code + PageSize())[slot] = data;
  ++m_Count;
  unsigned char* const entry = code + slot * kCodeSize;
  lua_CFunction function = nullptr;
  static_assert(sizeof function == sizeof entry);
  std::memcpy(&function, &entry, sizeof function);
  return function;
}

}  // namespace orbis

#include "engine/script/bridge/entry_points.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace orbis {
namespace {

/// Room for one entry's code; the rest of it traps.
constexpr size_t kCodeSize = 32;

/// What an entry reads when it runs, in the page after its code's, slot for slot.
struct Words {
  const void* data;
  EntryPoints::Target target;
};

#if defined(__x86_64__)
constexpr bool kCanMake = true;

/// The code of one slot: endbr64, so that a machine that checks where indirect calls land takes it; mov rsi,
/// [rip + data], the target's second argument; and a jump to the target, direct where it lies near enough, which the
/// processor predicts better than one through memory, and otherwise jmp [rip + target].
void WriteCode(unsigned char* code, const Words& words) {
  std::memset(code, 0xcc, kCodeSize);
  unsigned char* at = code;
  // Appends an instruction that ends in the distance to `to` from its end, and answers whether that distance fits.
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
  emit({0x48, 0x8b, 0x35}, &words.data);
  unsigned char* const jump = at;
  if (!emit({0xe9}, reinterpret_cast<const void*>(words.target))) {
    at = jump;
    emit({0xff, 0x25}, &words.target);
  }
}
#else
constexpr bool kCanMake = false;
void WriteCode(unsigned char*, const Words&) {}
#endif

/// Profilers and debuggers know no names for code made while the program runs; this leaves it out.
bool SwitchedOff() { return std::getenv("ORBIS_NO_ENTRY_POINTS") != nullptr; }

size_t PageSize() {
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

size_t SlotsOfAPage() { return std::min(PageSize() / kCodeSize, PageSize() / sizeof(Words)); }

}  // namespace

unsigned char* EntryPoints::MapNear(Target target) {
  // Below a program's code there is room, and each page is asked for below the last, so that jumps reach the target
  // directly. Where another state's pages lie there, or none are free near, any place serves, with jumps through
  // memory.
  constexpr uintptr_t kBelow = uintptr_t{256} << 20;
  constexpr int kAttempts = 64;
  const size_t size = 2 * PageSize();
  const auto address = reinterpret_cast<uintptr_t>(target);
  if (!m_Wish && address > kBelow) m_Wish = (address - kBelow) & ~(PageSize() - 1);
  for (int attempt = 0; attempt < kAttempts && m_Wish > size; ++attempt) {
    void* const wish = reinterpret_cast<void*>(m_Wish);
    m_Wish -= size;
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
  if (!kCanMake || m_Refused || SwitchedOff()) return nullptr;
  auto pool = std::find_if(m_Pools.begin(), m_Pools.end(), [&](const Pool& each) { return each.target == target; });
  if (pool == m_Pools.end()) pool = m_Pools.insert(m_Pools.end(), Pool{target, {}, 0});
  if (pool->pages.empty() || pool->used == SlotsOfAPage()) {
    // A page of code serves one target and is written whole, once, before it runs; making an entry then only fills
    // in its data, in the page after, and changes no protection.
    unsigned char* const code = MapNear(target);
    if (!code) {
      m_Refused = true;
      return nullptr;
    }
    auto* const words = reinterpret_cast<Words*>(code + PageSize());
    for (size_t slot = 0; slot < SlotsOfAPage(); ++slot) {
      words[slot] = {nullptr, target};
      WriteCode(code + slot * kCodeSize, words[slot]);
    }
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
  reinterpret_cast<Words*>(code + PageSize())[slot].data = data;
  ++m_Count;
  unsigned char* const entry = code + slot * kCodeSize;
  lua_CFunction function = nullptr;
  static_assert(sizeof function == sizeof entry);
  std::memcpy(&function, &entry, sizeof function);
  return function;
}

}  // namespace orbis

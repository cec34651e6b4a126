#pragma once

#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <vector>

namespace orbis {

/// A native function of the bridge's that serves many closures, each of which it is given the data of.
using EntryTarget = int (*)(lua_State* L, const void* data);

/// The same as a function that Lua calls, which finds the data in its closure's first upvalue.
template <EntryTarget Target>
int FromUpvalue(lua_State* L) {
  return Target(L, lua_touserdata(L, lua_upvalueindex(1)));
}

/// A target and its twin that reads the upvalue, for where no entry point can be made.
struct EntryRoad {
  EntryTarget target;
  lua_CFunction fromUpvalue;
};

template <EntryTarget Target>
inline constexpr EntryRoad kEntryRoad{Target, FromUpvalue<Target>};

/// Native functions made while the program runs, each of which calls its target with a pointer of its own: a member's
/// binding, so that the native side finds it without reading anything from Lua. Reading the binding back from the
/// stack or an upvalue is what kept a call above a hand-written function's cost.
///
/// Each entry marks itself as a place that indirect calls may land, loads its pointer and jumps on, so that it is never
/// on the stack when the target runs, raises or unwinds. A page of entries leads to one target; its code, the target's
/// address included, is written whole before it runs and never changes after, and only the pointers lie in the
/// writable page after it. The pages go with the state's core. Where this machine's code cannot be made, or its system
/// refuses pages that run, no entry is made and the upvalue serves; so it does where the environment held
/// `ORBIS_NO_ENTRY_POINTS` as the state began, for tools that cannot name such code. Entries are never freed, as a
/// closure that a finaliser brings back may still call one; so that a script that has members bound over and over
/// cannot make them without end, a state makes at most `kMost`.
class EntryPoints {
 public:
  using Target = EntryTarget;
  static constexpr size_t kMost = size_t{1} << 16;

  /// Where `nearCode`, entries are placed where a direct jump reaches the program's code, which the processor predicts
  /// better than a jump through memory.
  explicit EntryPoints(bool nearCode = true);
  EntryPoints(const EntryPoints&) = delete;
  EntryPoints& operator=(const EntryPoints&) = delete;
  ~EntryPoints();

  /// A function that Lua can call and that calls `target(L, data)`, or null. It lives as long as this.
  lua_CFunction Make(Target target, const void* data);
  /// The function of a closure whose first upvalue holds `data`: an entry point, or else the road's twin.
  lua_CFunction FunctionFor(const EntryRoad& road, const void* data) {
    const lua_CFunction entry = Make(road.target, data);
    return entry ? entry : road.fromUpvalue;
  }

  size_t count() const { return m_Count; }

 private:
  /// The entries that lead to one target. Each page of code is followed by the page of their pointers.
  struct Pool {
    Target target;
    std::vector<unsigned char*> pages;
    /// Of the last page's entries.
    size_t used;
  };

  /// Two pages, of code and of its entries' pointers, where there is room.
  unsigned char* Map(Target target) const;

  std::vector<Pool> m_Pools;
  size_t m_Count = 0;
  bool m_NearCode;
  /// Set where entries are not to be made, or once the system has refused a page, so that no later binding asks again.
  bool m_Refused;
};

}  // namespace orbis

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
/// Each entry is two instructions that load the pointer and jump on, so that it is never on the stack when the target
/// runs, raises or unwinds. A page of entries leads to one target; its code is written whole before it runs and never
/// changes after, and the pointers lie in the page after it. The pages belong to one Lua state and go when it does.
/// Where this machine's code cannot be made, or its system refuses pages that run, no entry is made and the upvalue
/// serves; so it does while the environment holds `ORBIS_NO_ENTRY_POINTS`, for tools that cannot name such code.
class EntryPoints {
 public:
  using Target = EntryTarget;

  EntryPoints() = default;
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
  /// The entries that lead to one target. Each page of code is followed by the page of what its entries read.
  struct Pool {
    Target target;
    std::vector<unsigned char*> pages;
    /// Of the last page's entries.
    size_t used;
  };

  /// Two pages, of code and of what its entries read, as near the target as there is room.
  unsigned char* MapNear(Target target);

  std::vector<Pool> m_Pools;
  /// Where the next pages are asked for.
  uintptr_t m_Wish = 0;
  size_t m_Count = 0;
  /// Set once the system has refused a page, so that no later binding asks again.
  bool m_Refused = false;
};

}  // namespace orbis

/*
 * Times small Lua scripts that reach C++ through the engine's type descriptions against scripts
 * bound by hand with the Lua C API. Against turns a Script into a Claim with two sides: Described
 * registers Counter and publishes the globals through the bridge, and HandWritten builds globals
 * of the same names from userdata and C functions. Both end in Run, which compiles the script once
 * and times calling it. One timed iteration is thus a thousand operations and a single entry into
 * Lua.
 */
#include <array>
#include <cstring>
#include <lua.hpp>

#include "engine/base/geometry.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_vm.h"
#include "harness/bench.h"

namespace orbis {
namespace {

/// What scripts do a thousand times, through our bridge and through the hand-written baseline, which sees the same
/// globals: `Counter` a class, `counter` an instance and `point` a vector.
struct Script {
  const char* ours;
  // Null when the baseline runs the same text as `ours`.
  const char* byHand;
};

constexpr Script kStatic{"for i = 1, 1000 do Counter.Scale(i, 0.5) end", nullptr};
// A member with overloads takes the general road, which chooses one by the arguments; the baseline is as above.
constexpr Script kOverloaded{"for i = 1, 1000 do Counter.Mix(i, 0.5) end",
                             "for i = 1, 1000 do Counter.Scale(i, 0.5) end"};
// The local copy spares the loop a global lookup per pass, which would blur the cost of the call
// itself.
constexpr Script kMethod{"local counter = counter for _ = 1, 1000 do counter:Add(1.5) end", nullptr};
constexpr Script kVector{"local counter, point = counter, point for _ = 1, 1000 do counter:Offset(point) end", nullptr};
// HandWritten recognises this script by its address, so it has to be passed on itself and not as a
// copy.
constexpr Script kRead{"local counter, sum = counter, 0 for _ = 1, 1000 do sum = sum + counter.total end", nullptr};
// The table escapes, as a new value does that a script keeps, so that the compiler cannot sink its allocation.
constexpr Script kVector3{"local keep, New = {}, Engine.Vector3 for i = 1, 1000 do keep[i] = New(i, 2, 3) end",
                          "local keep = {} for i = 1, 1000 do keep[i] = {x = i, y = 2, z = 3} end"};
constexpr Script kQuaternion{"local keep, New = {}, Engine.Quaternion for i = 1, 1000 do keep[i] = New(0, i, 0, 1) end",
                             "local keep = {} for i = 1, 1000 do keep[i] = {x = 0, y = i, z = 0} end"};
constexpr Script kColor{"local keep, New = {}, Engine.Color for i = 1, 1000 do keep[i] = New(i, 0.5, 0.25) end",
                        "local keep = {} for i = 1, 1000 do keep[i] = {r = i, g = 0.5, b = 0.25} end"};

// The described side of the comparison. Its members do the same arithmetic as the ByHand functions
// below, so a change to one needs the same change to the other. Of the two Mix overloads, the
// scripts' two numbers select the first.
struct Counter : Component {
  static void Describe(TypeBuilder<Counter>& type) {
    type.Property("total", &Counter::total)
        .Method("Add", &Counter::Add)
        .Method("Offset", [](const Counter&, Vector3 point) { return point + kRight; })
        .Static("Scale", [](double value, double factor) { return value * factor; })
        .Static("Mix", [](double value, double factor) { return value * factor; })
        .Static("Mix", [](const std::string& text) { return static_cast<double>(text.size()); });
  }
  double Add(double amount) { return total += amount; }

  // Carries over between iterations: a run of kMethod adds 1,000 times 1.5, so it grows by 1,500
  // each time.
  double total = 0;
};

/// Out of line, so that a profile shows the cost of one run of a script by itself.
[[gnu::noinline]] void RunScript(const LuaFunctionRef& function) { function.Call(); }

void Run(benchmark::State& state, LuaVM& vm, const char* script) {
  // Compiled ahead of the loop, so that parsing is not timed.
  const LuaFunctionRef function = vm.Compile(script, "bench");
  for (auto _ : state) RunScript(function);
}

void Described(benchmark::State& state, const char* script) {
  // The type is registered before a Counter is created and handed to Lua.
  TypeRegistry::global().Add<Counter, Component>("Counter");
  Engine engine;
  // Declared after the engine and so destroyed first, while the scene that owns the counter still
  // exists.
  LuaVM vm;
  vm.globals().Set("counter", SceneObject::Create().AddComponent<Counter>());
  vm.globals().Set("point", Vector3(1, 2, 3));
  Run(state, vm, script);
}

using Point = std::array<float, 3>;

// Raises a Lua error unless argument 1 is userdata with the "Plain" metatable, which is what makes
// the cast valid. Returning a reference lets AddByHand change the total in place.
double& CheckTotal(lua_State* L) { return *static_cast<double*>(luaL_checkudata(L, 1, "Plain")); }

int ScaleByHand(lua_State* L) {
  lua_pushnumber(L, luaL_checknumber(L, 1) * luaL_checknumber(L, 2));
  // The number of results on top of the stack, as Lua expects from a C function.
  return 1;
}

int AddByHand(lua_State* L) {
  lua_pushnumber(L, CheckTotal(L) += luaL_checknumber(L, 2));
  return 1;
}

// Checks the counter although its total is not needed, since a bound method has to check its
// object too. The point (1, 2, 3) comes back as a new userdata (2, 2, 3).
int OffsetByHand(lua_State* L) {
  CheckTotal(L);
  // Stays valid through the allocation below, because the argument is still on the stack and Lua
  // does not move userdata.
  const Point& point = *static_cast<Point*>(luaL_checkudata(L, 2, "Point"));
  *static_cast<Point*>(lua_newuserdata(L, sizeof(Point))) = {point[0] + 1, point[1], point[2]};
  // Without this metatable the result would be refused by luaL_checkudata if it were passed on as
  // a point.
  luaL_getmetatable(L, "Point");
  lua_setmetatable(L, -2);
  return 1;
}

int IndexByHand(lua_State* L) {
  const double total = CheckTotal(L);
  // Any other key returns no results, which the script reads as nil.
  if (std::strcmp(luaL_checkstring(L, 2), "total") != 0) return 0;
  lua_pushnumber(L, total);
  return 1;
}

/// Each baseline gets the fastest form for its purpose: methods in a plain table, a property in one function.
void HandWritten(benchmark::State& state, const Script& script) {
  LuaVM vm;
  lua_State* L = vm.state();
  // From here on each setfield, setmetatable and setglobal pops its value, so the stack is level
  // again after each global.
  lua_newtable(L);
  lua_pushcfunction(L, ScaleByHand);
  lua_setfield(L, -2, "Scale");
  lua_setglobal(L, "Counter");

  *static_cast<double*>(lua_newuserdata(L, sizeof(double))) = 0;
  luaL_newmetatable(L, "Plain");
  // Compares addresses, not text. Only the property script gets a function as `__index`; for the
  // rest Lua finds the method in a table without calling C.
  if (&script == &kRead) {
    lua_pushcfunction(L, IndexByHand);
  } else {
    lua_newtable(L);
    lua_pushcfunction(L, AddByHand);
    lua_setfield(L, -2, "Add");
    lua_pushcfunction(L, OffsetByHand);
    lua_setfield(L, -2, "Offset");
  }
  // Takes whichever value the branch left on top, the function or the method table.
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "counter");

  *static_cast<Point*>(lua_newuserdata(L, sizeof(Point))) = {1, 2, 3};
  // Stays empty, as it serves only as the type tag that luaL_checkudata looks for.
  luaL_newmetatable(L, "Point");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "point");
  Run(state, vm, script.byHand ? script.byHand : script.ours);
}

// The lambdas keep a reference to `script` and run later, so it must outlive the Claim, as the
// constants above do; a temporary would dangle.
Claim Against(std::string name, const Script& script, double atMost) {
  return {.name = std::move(name),
          .ours = [&script](benchmark::State& state) { Described(state, script.ours); },
          .baseline = [&script](benchmark::State& state) { HandWritten(state, script); },
          .atMost = atMost};
}

// A ratio of 1.05 leaves the bridge five percent over the C function.
const Benchmark kStatics(Against("1,000 static calls, 2 numbers / a checked lua_CFunction", kStatic, 1.05));
// The baseline calls the plain Scale, so the ratio shows what choosing an overload costs; no bound
// is set on it.
const Benchmark kOverloads(Against("1,000 calls of 2 overloads / a checked lua_CFunction", kOverloaded,
                                   Claim::kNoTarget));
const Benchmark kMethods(Against("1,000 method calls, a number / a checked lua_CFunction", kMethod, 1.05));
const Benchmark kVectors(Against("1,000 calls, Vector3 in and out / a checked lua_CFunction", kVector, 1.05));
// At 1.0 the bridge may not be slower than the C function at all.
const Benchmark kReads(Against("1,000 property reads / a hand-written __index", kRead, 1.0));
const Benchmark kNewVector3(Against("1,000 new Vector3 kept / tables of 3 fields", kVector3, 1.5));
const Benchmark kNewQuaternion(Against("1,000 new Quaternion kept / tables of 3 fields", kQuaternion, 1.5));
const Benchmark kNewColor(Against("1,000 new Color kept / tables of 3 fields", kColor, 1.5));

}  // namespace
}  // namespace orbis

#include <cstring>
#include <lua.hpp>

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_vm.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr const char* kCalls = "local counter = ... for _ = 1, 1000 do counter:Add(1.5) end";
constexpr const char* kReads = "local counter, sum = ..., 0 for _ = 1, 1000 do sum = sum + counter.total end";

struct Counter : Component {
  static void Describe(TypeBuilder<Counter>& type) {
    type.Property("total", &Counter::total).Method("Add", &Counter::Add);
  }
  double Add(double amount) { return total += amount; }

  double total = 0;
};

void Run(benchmark::State& state, LuaVM& vm, const char* script) {
  const LuaFunctionRef function = vm.Compile(script, "bench");
  const LuaValue counter = vm.globals().Get("counter");
  for (auto _ : state) function.Call(counter);
}

void Described(benchmark::State& state, const char* script) {
  TypeRegistry::global().Add<Counter, Component>("Counter");
  Engine engine;
  LuaVM vm;
  vm.globals().Set("counter", SceneObject::Create().AddComponent<Counter>());
  Run(state, vm, script);
}

double& CheckTotal(lua_State* L) { return *static_cast<double*>(luaL_checkudata(L, 1, "Plain")); }

int AddByHand(lua_State* L) {
  lua_pushnumber(L, CheckTotal(L) += luaL_checknumber(L, 2));
  return 1;
}

int IndexByHand(lua_State* L) {
  const double total = CheckTotal(L);
  if (std::strcmp(luaL_checkstring(L, 2), "total") != 0) return 0;
  lua_pushnumber(L, total);
  return 1;
}

/// Each baseline gets the fastest form for its purpose: methods in a plain table, a property in one function.
void HandWritten(benchmark::State& state, const char* script) {
  LuaVM vm;
  lua_State* L = vm.state();
  *static_cast<double*>(lua_newuserdata(L, sizeof(double))) = 0;
  luaL_newmetatable(L, "Plain");
  if (script == kCalls) {
    lua_newtable(L);
    lua_pushcfunction(L, AddByHand);
    lua_setfield(L, -2, "Add");
  } else {
    lua_pushcfunction(L, IndexByHand);
  }
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "counter");
  Run(state, vm, script);
}

Claim Against(std::string name, const char* script) {
  return {.name = std::move(name),
          .ours = [=](benchmark::State& state) { Described(state, script); },
          .baseline = [=](benchmark::State& state) { HandWritten(state, script); },
          .atMost = 1.5};
}

const Benchmark kMethod(Against("1,000 method calls from Lua / a hand-written lua_CFunction", kCalls));
const Benchmark kProperty(Against("1,000 property reads from Lua / a hand-written __index", kReads));

}  // namespace
}  // namespace orbis

/*
 * Checks the bridge between Lua and C++ by describing small native types to the type registry and
 * running scripts against them. The fixture registers the types, then makes a guard that scripts
 * and C++ code both hold, so a change made on one side can be read on the other. Tests of member
 * calls run twice, with native entry points made for members and without them, and both ways must
 * give the same answers and messages. The rest covers object lifetime, events and coroutines,
 * handles to Lua values, script loading, the debug library, and the evaluation of data under
 * limits.
 */
#include <optional>
#include <set>
#include <thread>

#include "engine/reflect/type_builder.h"
#include "engine/script/bridge/entry_points.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The gap between 0 and 5 matters: a script that assigns 3 must get an error, and `mood.value`
// must give 5 and not the position in the list.
enum class Mood { Calm, Angry = 5 };

class Wallet {
 public:
  static void Describe(TypeBuilder<Wallet>& type) {
    type.Constructor<int>().Property("coins", &Wallet::coins).Method("Take", [](Wallet& self, Wallet& from) {
      // The right side is evaluated first, so a wallet that takes from itself is emptied, gets its
      // own coins back and ends unchanged.
      self.coins += std::exchange(from.coins, 0);
    });
  }
  explicit Wallet(int initial) : coins(initial) {}

  int coins;
};

// Each member stands for one kind of value or signature that the bridge has to carry, and the
// scripts below call them by the names given in Describe.
class Guard : public Component {
 public:
  static void Describe(TypeBuilder<Guard>& type) {
    // The five `Name` overloads answer with the kind of argument they were chosen for. `Divide`
    // returns the quotient after setting `rest`, which Lua gets as a second result; Defaults(10)
    // belongs to its last parameter, so 47 alone gives 4 and 7. `Count` adds as double, because in
    // 32-bit unsigned arithmetic -1 plus 0 would become 4294967295.
    type.Field("mood", &Guard::mood)
        .Field("onAlarm", &Guard::onAlarm)
        .Property("id", &Guard::rid)
        .Property("route", &Guard::route)
        .Property("loot", &Guard::loot)
        .Property("wallet", &Guard::wallet)
        .Property("judge", &Guard::judge)
        .Method("Patrol", &Guard::CoPatrol)
        .Method("Alarm", [](Guard& self, int level) { self.onAlarm.Invoke(level, "intruder"); })
        .Method("Ask", [](Guard& self, int number) { return self.judge(number); })
        .Method("Aim", [](Guard&, float bearing, double range) { return bearing + range; })
        .Method("Reach", [](const Guard&, const Transform& to, Vector3 step,
                            bool twice) { return to.position() + step * (twice ? 2.0f : 1.0f); })
        .Method("Count", [](const Guard&, int8_t small, uint32_t large) { return small + static_cast<double>(large); })
        .Static("Name", [](int) { return "integer"; })
        .Static("Name", [](float) { return "real"; })
        .Static("Name", [](const std::string&) { return "text"; })
        .Static("Name", [](Transform&) { return "transform"; })
        .Static("Name", [](Vector3, std::optional<bool>) { return "vector"; })
        .Static("Divide", [](int value, int& rest, int by) { return rest = value % by, value / by; })
        .Defaults(10)
        .Static("Pair", [] { return std::tuple(1, std::string("two")); })
        .Static("Call", [](const LuaFunctionRef& function) { return function.Call<LuaValue>(); })
        .Static("Fail", [] { throw Error("the gate is stuck"); })
        .Static("Mean", [](double a, double b) { return (a + b) / 2; })
        .Static("Half", [](int value) { return value / 2; })
        .Static("Spot", [](float x, int y) { return Vector3(x, static_cast<float>(y), 0); })
        .Static("Sound", [](double level) {
          // Levels 0 to 9 return nothing and higher ones throw, so one member serves both the
          // cases that succeed and those that fail.
          if (level > 9) throw Error("the horn bursts");
        });
  }

  Routine CoPatrol(int frames) {
    co_await Frames(frames);
    // This reaches the guard through `this` after a wait, so the routine must not be resumed once
    // its guard is destroyed, even when another object runs it.
    mood = Mood::Angry;
  }

  Mood mood = Mood::Calm;
  Event<int, const std::string&> onAlarm;
  // Crosses to Lua as a decimal string, since a Lua number is a double and cannot hold every
  // 64-bit integer.
  int64_t rid = 0;
  std::vector<Vector3> route;
  std::map<std::string, int> loot;
  std::shared_ptr<Wallet> wallet;
  // Can hold a Lua function or a native one. Scripts call either through the same property.
  std::function<std::string(int)> judge;
};

// The instances differ in nothing but their address, so a binding that mixed them up would show as
// a wrong product.
template <int Factor>
double Times(double value) {
  return value * Factor;
}

/// Many plain functions of doubles, which share the one native function of their signature.
struct Tables {
  static void Describe(TypeBuilder<Tables>& type) {
    // The lambda is called at once with 0 to 39, and the fold registers Times0 to Times39 one
    // after the other.
    [&]<int... Factor>(std::integer_sequence<int, Factor...>) {
      (type.Static(fmt::format("Times{}", Factor), &Times<Factor>), ...);
    }
    (std::make_integer_sequence<int, 40>());
  }
};

class LuaBridge : public EngineTest {
 protected:
  LuaBridge() {
    // The registry is global, while the fixture is built anew for each test, so these
    // registrations are repeated with the same names. They have to come before the script below,
    // which looks up Test.Guard.
    TypeRegistry::global().AddEnum<Mood>("Test.Guard.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    TypeRegistry::global().Add<Wallet>("Test.Wallet");
    TypeRegistry::global().Add<Guard, Component>("Test.Guard");
    TypeRegistry::global().Add<Tables>("Test.Tables");
    // Leaves `Guard`, the class, and `guard`, the component, as Lua globals. The scripts of the
    // tests rely on both.
    guard = Lua<Ref<Guard>>("Guard = Test.Guard; guard = Engine.SceneObject('Gate'):AddComponent(Guard); return guard");
  }

  Ref<Guard> guard;
};

TEST_F(LuaBridge, ValuesCrossBothWays) {
  Lua(R"(
    guard.mood = Guard.Mood.Angry
    guard.id = "9007199254740993"
    guard.route = {Engine.Vector3(1, 2, 3), 2 * -Engine.Vector3.up}
    guard.loot = {gold = 7}
    guard.wallet = Test.Wallet(3)
    guard.wallet:Take(Test.Wallet(4))
    guard.judge = function(number) return number > 1 and "many" or "few" end

    assert(guard.mood == Guard.Mood.Angry and guard.mood.value == 5 and tostring(guard.mood) == "Angry")
    assert(guard.id == "9007199254740993" and guard.route[2] == Engine.Vector3(0, -2, 0) and guard.loot.gold == 7)
    assert(guard:Ask(2) == "many" and guard.judge(1) == "few" and guard.wallet == guard.wallet)
    assert(guard:Aim(1.5, 2) == 3.5)
    assert(guard.object:GetComponent("Guard") == guard and guard.name == "Gate"))");
  // This is 2^53 + 1, the first whole number that a double cannot hold; a detour through a Lua
  // number would change it.
  EXPECT_EQ(guard->rid, 9007199254740993);
  // The 3 coins of the first wallet and the 4 taken from the second.
  EXPECT_EQ(guard->wallet->coins, 7);

  guard->judge = [](int number) { return std::to_string(number); };
  EXPECT_EQ(Lua<std::string>("return guard.judge(8)"), "8");
}

TEST_F(LuaBridge, OverloadsDefaultsAndFurtherResults) {
  const std::pair<const char*, const char*> cases[] = {
      {"Guard.Name(1)", "integer"},   {"Guard.Name(1.5)", "real"},
      {"Guard.Name('1')", "text"},    {"Guard.Name(guard.transform)", "transform"},
      {"Guard.Divide(47)", "4 7"},    {"Guard.Name(Engine.Vector3())", "vector"},
      {"Guard.Divide(47, 5)", "9 2"}, {"Guard.Divide(47, nil, 5)", "9 2"},
      {"Guard.Pair()", "1 two"}};
  for (const auto& [call, expected] : cases) {
    // The call is wrapped in a table constructor, which collects every result, so a call with two
    // results gives both, joined by a space.
    EXPECT_EQ(Lua<std::string>(fmt::format("return table.concat({{{}}}, ' ')", call)), expected) << call;
  }
}

/// Sets or clears a variable of the environment while it lives, and then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : m_Name(name) {
    // The old value is copied, because the pointer from getenv may stop being valid once the
    // variable is set. An empty `m_Old` means that the variable was not set, which differs from an
    // empty string.
    if (const char* old = std::getenv(name)) m_Old = old;
    // A null value removes the variable.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A copy would put the old value back a second time, at the wrong moment.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* m_Name;
  std::optional<std::string> m_Old;
};

constexpr const char* kNoEntryPoints = "ORBIS_NO_ENTRY_POINTS";

/// Switches entry points on or off by the test's parameter, before the fixture makes its Lua state.
struct EntryPointsByParameter : ScopedVariable {
  // True clears the variable and false sets it. GetParam is static, so it can be read before the
  // fixture's WithParamInterface base is built. The fixture must list this struct ahead of
  // LuaBridge, since bases are built in that order and the variable has to be in place first.
  EntryPointsByParameter()
      : ScopedVariable(kNoEntryPoints, testing::WithParamInterface<bool>::GetParam() ? nullptr : "1") {}
};

/// Runs a test once with each member's native function made for it and once with the twin that reads its binding from
/// Lua, as a machine that cannot make such functions does.
class LuaBridgeRoads : EntryPointsByParameter, public LuaBridge, public testing::WithParamInterface<bool> {
 protected:
  // Proves that the test really took the way its parameter asks for; otherwise both runs could
  // pass on the same one.
  void TearDown() override { EXPECT_EQ(lua().entryPointCount() > 0, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, LuaBridgeRoads, testing::Bool(),
                         [](const auto& info) { return info.param ? "MadeEntryPoints" : "BindingsFromLua"; });

// The data is a small integer stored in the pointer itself. The Lua state is not used, so the test
// can pass null for it.
int AnswerData(lua_State*, const void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }
int AnswerNegatedData(lua_State*, const void* data) { return -static_cast<int>(reinterpret_cast<intptr_t>(data)); }

// Entries near the program's code jump to their target directly, the others through the address that they keep.
TEST(EntryPoints, EachCallsItsTargetWithItsOwnDataOverManyPagesNearTheCodeOrNot) {
  const ScopedVariable on(kNoEntryPoints, nullptr);
  for (const bool nearCode : {true, false}) {
    EntryPoints entries(nearCode);
    std::vector<lua_CFunction> functions;
    for (intptr_t at = 0; at < 1000; ++at) {
      // Two targets take turns, so that an entry with the right data but the wrong target is
      // noticed: 3 must give -3, and 4 must give 4.
      functions.push_back(entries.Make(at % 3 ? AnswerData : AnswerNegatedData, reinterpret_cast<void*>(at)));
    }
#if defined(__x86_64__)
    ASSERT_EQ(entries.count(), 1000u);
    for (int at = 0; at < static_cast<int>(functions.size()); ++at) {
      EXPECT_EQ(functions[at](nullptr), at % 3 ? at : -at) << nearCode;
    }
    // A direct jump on x86-64 holds a signed 32-bit distance, so the entry has to lie within 2 GiB
    // of its target.
    if (nearCode) {
      EXPECT_LT(std::abs(reinterpret_cast<intptr_t>(functions.back()) - reinterpret_cast<intptr_t>(AnswerData)),
                intptr_t{1} << 31);
    }
#else
    // On other processors Make returns null and nothing is counted.
    EXPECT_EQ(entries.count(), 0u);
    EXPECT_EQ(functions.front(), nullptr);
#endif
  }
  // Declared after `on` and so destroyed before it: this one clears the variable again, then `on`
  // puts back what the environment had at first.
  const ScopedVariable off(kNoEntryPoints, "1");
  EXPECT_EQ(EntryPoints().Make(AnswerData, nullptr), nullptr);
}

// Members with one overload of plain parameters take a road of their own, which a loop soon compiles; each case runs
// often enough for that, and must give the same answer or the same error every time.
TEST_P(LuaBridgeRoads, PlainMembersAnswerAlikeBeforeAndAfterTheCompilerSeesThem) {
  Lua("far = Engine.SceneObject('Far').transform; far.position = Engine.Vector3(1, 2, 3)");
  // The expressions may use the loop variable `i`. In the first call of Reach, far's (1, 2, 3)
  // plus twice (1, 0, 0) gives (3, 2, 3). Count drops the fraction of -128.9, which leaves -128,
  // the least int8_t, and adds 4294967295.
  const std::pair<const char*, const char*> cases[] = {
      {"tostring(Engine.Vector3())", "(0, 0, 0)"},
      {"tostring(Engine.Vector3(1, nil, 3))", "(1, 0, 3)"},
      {"tostring(Engine.Color(0.5, 0.5, 0.5))", "(0.5, 0.5, 0.5, 1)"},
      {"Engine.Quaternion(0, 0, 0).w", "1"},
      {"tostring(guard:Reach(far, Engine.Vector3(1, 0, 0), true))", "(3, 2, 3)"},
      {"guard:Aim(1.5, 2)", "3.5"},
      {"Guard.Mean(i, 2 * i) / i", "1.5"},
      {"select('#', Guard.Sound(i % 10))", "0"},
      {"guard:Count(-128.9, 4294967295)", "4294967167"},
      {"Guard.Half(9)", "4"},
      {"tostring(Guard.Spot(1.5, 2))", "(1.5, 2, 0)"},
      {"Engine.Vector3(1, 2, 3).magnitude > 3.7", "true"},
      {"select('#', Engine.Vector3.Dot(Engine.Vector3.up, Engine.Vector3.up))", "1"}};
  for (const auto& [expression, expected] : cases) {
    const auto answers = Lua<std::vector<std::string>>(
        fmt::format("local answers = {{}} for i = 1, 300 do answers[i] = tostring({}) end return answers", expression));
    // The set holds one string only if all 300 answers agree, before and after compilation.
    EXPECT_EQ(std::set(answers.begin(), answers.end()), std::set<std::string>{expected}) << expression;
  }

  // Many of these sit just outside a range: 2^31 for int, 128 for int8_t, -1 and 2^32 for
  // uint32_t. A nil after the last parameter still counts as an argument, hence "too many
  // arguments".
  const std::pair<const char*, const char*> errors[] = {
      {"Engine.Vector3(1, 2, 3, 4)", "Engine.Vector3."},
      {"Engine.Vector3('1')", "argument 1: expected number, got string"},
      {"Engine.Vector3(1, 0/0)", "argument 2"},
      {"guard:Aim(1, 2, nil)", "Test.Guard.Aim: too many arguments"},
      {"Guard.Mean(1)", "Test.Guard.Mean: argument 2: expected number, got nothing"},
      {"Guard.Mean(1, '2')", "Test.Guard.Mean: argument 2: expected number, got string"},
      {"Guard.Mean(1, 2, 3)", "Test.Guard.Mean: too many arguments"},
      {"Guard.Mean(1, 2, nil)", "Test.Guard.Mean: too many arguments"},
      {"Guard.Sound(i + 9)", "the horn bursts"},
      {"guard:Aim(1)", "Test.Guard.Aim: argument 2: expected number, got nothing"},
      {"guard:Aim(1, true)", "Test.Guard.Aim: argument 2: expected number, got boolean"},
      {"guard:Alarm(2^31)", "Test.Guard.Alarm: argument 1"},
      {"Guard.Half(2^31)", "Test.Guard.Half: argument 1: expected integer, got the number 2147483648"},
      {"Guard.Spot(1, 2^31)", "Test.Guard.Spot: argument 2: expected integer, got the number 2147483648"},
      {"guard:Count(128, 1)", "Test.Guard.Count: argument 1"},
      {"guard:Count(1, -1)", "Test.Guard.Count: argument 2"},
      {"guard:Count(1, 2^32)", "Test.Guard.Count: argument 2"},
      {"guard:Reach(far, Engine.Vector3(), 1)", "Test.Guard.Reach: argument 3: expected boolean, got the number 1"},
      {"guard:Reach(far, Engine.Vector2(), true)", "Test.Guard.Reach: argument 2: expected Engine.Vector3"},
      {"guard:Reach(guard, Engine.Vector3(), true)", "Test.Guard.Reach: argument 1: expected Engine.Transform"},
      {"guard:Reach(nil, Engine.Vector3(), true)", "Test.Guard.Reach: argument 1"},
      {"guard.Reach(far, far, Engine.Vector3(), true)",
       "Test.Guard.Reach: self: expected Test.Guard, got Engine.Transform"}};
  for (const auto& [call, expected] : errors) {
    const auto messages =
        Lua<std::vector<std::string>>(fmt::format("local messages = {{}} for i = 1, 300 do messages[i] = "
                                                  "tostring(select(2, pcall(function() return {} end))) end "
                                                  "return messages",
                                                  call));
    // One distinct message in 300 calls means that compiled and interpreted code word the error
    // alike. It is then enough to look at the first.
    EXPECT_EQ(std::set(messages.begin(), messages.end()).size(), 1u) << call;
    EXPECT_THAT(messages.front(), HasSubstr(expected)) << call;
  }

  EXPECT_TRUE(
      Lua<bool>("for i = 1, 300 do for factor = 0, 39 do "
                "  assert(Test.Tables['Times' .. factor](i) == factor * i, factor) "
                "end end return true"));

  // A destroyed object, as self and as an argument, and scripts that replace the functions which the checks use.
  Lua("type, select = nil, nil");
  // From here on `type` and `select` are gone, so this part has to follow the loops above, which
  // use `select` themselves. Each call gives 1 + 1, so 300 of them make 600.
  EXPECT_EQ(Lua<double>("local sum = 0 for i = 1, 300 do sum = sum + guard:Aim(1, 1) end return sum"), 600);
  Lua("Engine.Object.DestroyImmediate(far.object)");
  EXPECT_THAT(LuaError("guard:Reach(far, Engine.Vector3(), true)"),
              HasSubstr("Test.Guard.Reach: argument 1: expected Engine.Transform, got a destroyed Engine.Transform"));
  // The guard goes last, because the check before needs it alive as self for the call to get as
  // far as its first argument.
  Lua("Engine.Object.DestroyImmediate(guard.object)");
  EXPECT_THAT(LuaError("for i = 1, 300 do guard:Aim(1, 2) end"),
              HasSubstr("Test.Guard.Aim: self: expected Test.Guard, got a destroyed Test.Guard"));
}

TEST_P(LuaBridgeRoads, MisuseIsAnErrorThatNamesClassAndMember) {
  // Covers wrong types, numbers out of range, a dot in place of a colon, unknown or read-only
  // members, and ways to reach what scripts may not have. The recursion through Guard.Call passes
  // through native code at every level and must still end as a Lua error.
  const std::pair<const char*, const char*> cases[] = {
      {"guard:Alarm('high')", "test:1: Test.Guard.Alarm: argument 1: expected integer, got string"},
      {"guard:Alarm(1e30)", "Test.Guard.Alarm: argument 1"},
      {"guard:Alarm(0/0)", "Test.Guard.Alarm: argument 1"},
      {"guard:Alarm(1, 2)", "Test.Guard.Alarm: too many arguments"},
      {"guard:Aim(1)", "Test.Guard.Aim: argument 2: expected number, got nothing"},
      {"guard:Aim('1', 2)", "Test.Guard.Aim: argument 1: expected number, got string"},
      {"guard:Aim(0/0, 2)", "Test.Guard.Aim: argument 1"},
      {"guard:Aim(1, 2, 3)", "Test.Guard.Aim: too many arguments"},
      {"guard.Aim(1, 2)", "Test.Guard.Aim: self: expected Test.Guard"},
      {"guard.Alarm(1)", "Test.Guard.Alarm: self: expected Test.Guard"},
      {"guard.Alarm(guard.transform, 1)", "got Engine.Transform"},
      {"guard.Alarm(io.stdout, 1)", "got userdata"},
      {"guard.wallet = Test.Wallet(1); guard.wallet:Take(nil)", "Test.Wallet.Take: argument 1"},
      {"Guard.Name({})", "Test.Guard.Name: no overload takes (table)"},
      {"return guard.speed", "Test.Guard has no member speed"},
      {"guard.speed = 1", "Test.Guard has no member speed"},
      {"return Guard.Speed", "Test.Guard has no member Speed"},
      {"guard.transform = nil", "Test.Guard.transform cannot be set"},
      {"guard.mood = 3", "Test.Guard.mood"},
      {"guard.route = {1}", "expected list of Engine.Vector3"},
      {"Guard()", "Test.Guard cannot be constructed"},
      {"Guard.Fail()", "the gate is stuck"},
      {"local function f() return Guard.Call(f) end f()", "stack overflow"},
      {"assert(loadstring(string.dump(function() end)))", "wrong mode"},
      {"require('ffi')", "not found"},
      {"getmetatable(guard).__gc(guard)", "attempt to call"}};
  for (const auto& [script, expected] : cases) EXPECT_THAT(LuaError(script), HasSubstr(expected)) << script;
  // A failed call must leave nothing behind on the Lua stack.
  EXPECT_EQ(lua().stackTop(), 0);
}

TEST_F(LuaBridge, ADestroyedObjectIsAnErrorNotACrash) {
  Lua("Engine.Object.DestroyImmediate(guard.object)");
  Step();
  EXPECT_FALSE(Lua<bool>("return Engine.Object.IsAlive(guard)"));
  EXPECT_THAT(LuaError("return guard.mood"), HasSubstr("a destroyed Test.Guard"));
  EXPECT_THAT(LuaError("Engine.Object.Instantiate(guard)"), HasSubstr("a destroyed Test.Guard"));
}

TEST_F(LuaBridge, ScriptsListenToEventsAndRunRoutines) {
  Lua(R"(
    heard = {}
    local function once(level, what) heard[#heard + 1] = what .. level; guard.onAlarm:RemoveListener(once) end
    guard.onAlarm:AddListener(function() error("deaf") end)
    guard.onAlarm:AddListener(once)
    guard:Alarm(1)
    guard:Alarm(2)
    patrol = guard:StartCoroutine(guard:Patrol(2)))");
  // The failing listener is called for both alarms, and its error does not keep the next listener
  // from running.
  console.ExpectError("deaf", 2);
  // `once` removes itself while the event is being invoked, so it hears the first alarm and misses
  // the second.
  EXPECT_EQ(Lua<std::vector<std::string>>("return heard"), std::vector<std::string>{"intruder1"});
  Step();
  EXPECT_FALSE(Lua<bool>("return patrol.isDone"));
  Step();
  EXPECT_TRUE(Lua<bool>("return patrol.isDone and guard.mood == Guard.Mood.Angry"));

  // A routine can be started once, so the second start has to fail. The patrol runs on another
  // object here, yet it must end with the guard whose member it is.
  Lua(R"(
    local routine, host = guard:Patrol(1), Engine.SceneObject().transform
    patrol = host:StartCoroutine(routine)
    assert(not pcall(host.StartCoroutine, host, routine))
    Engine.Object.DestroyImmediate(guard))");
  EXPECT_TRUE(Lua<bool>("return patrol.isDone"));
  // Runs past the frame in which the patrol would have written to the destroyed guard.
  Step(2);
}

TEST_F(LuaBridge, TablesFunctionsAndCoroutinesFromNativeCode) {
  // The metatable answers missing keys with nil and raises an error for "bad", which shows that
  // reads from C++ go through __index.
  const auto table = Lua<LuaTableRef>(R"(
    return setmetatable({10, 20, owner = guard}, {__index = function(_, key) return assert(key ~= "bad", "no") and nil end}))");
  EXPECT_EQ(table.Get<int>(2), 20);
  EXPECT_EQ(table.Get("missing", 4), 4);
  // The guard can be read as its base class Component. As a Transform it gives an empty result and
  // no error.
  EXPECT_EQ(table.Get("owner").TryAs<Ref<Component>>(), guard);
  EXPECT_FALSE(table.Get("owner").TryAs<Ref<Transform>>());
  EXPECT_THAT(ErrorOf([&] { table.Get<bool>(1); }), HasSubstr("invalid cast"));
  EXPECT_THAT(ErrorOf([&] { table.Get("bad"); }), HasSubstr("no"));
  table.Set(3, LuaValue(*guard));
  // Index 3 extends the list, while `owner` is a named key and does not count.
  EXPECT_EQ(table.length(), 3);

  const auto thread = Lua<LuaThreadRef>(R"(
    local function walk() coroutine.yield(); error("tripped") end
    return coroutine.create(function() walk() end))");
  EXPECT_TRUE(thread.Resume());
  // The first Resume stops at the yield and the second runs into the error. The message must carry
  // the traceback of the coroutine, which names `walk`.
  EXPECT_THAT(ErrorOf([&] { thread.Resume(); }), AllOf(HasSubstr("tripped"), HasSubstr("in function 'walk'")));
  EXPECT_FALSE(thread.suspended());
}

TEST_F(LuaBridge, HandlesOutliveTheirStateAndDropOnAnyThread) {
  auto other = std::make_unique<LuaVM>();
  const size_t before = other->referenceCount();
  // The handle is moved into the thread and dropped there. After the join, the state must count as
  // many references as before.
  std::thread([table = other->NewTable()]() mutable { LuaTableRef(std::move(table)).Reset(); }).join();
  EXPECT_EQ(other->referenceCount(), before);

  const LuaTableRef table = other->NewTable();
  // A table belongs to the state that made it and cannot be stored in another.
  EXPECT_THAT(ErrorOf([&] { lua().globals().Set("foreign", table); }), HasSubstr("another"));
  other->globals().Set("guard", guard);
  // Lets a script drop the owner of the state it is running in. The call below must still finish
  // and return 2.
  other->globals().Set("close", std::function<void()>([&] { other = nullptr; }));
  const auto script = other->Compile("guard.onAlarm:AddListener(error); close(); return 1 + 1", "closing");
  EXPECT_EQ(script.Call<int>(), 2);
  EXPECT_FALSE(table);
  EXPECT_THAT(ErrorOf([&] { table.length(); }), HasSubstr("closed"));
  // The listener's function went with its state, so invoking the event calls nothing and removes
  // the listener.
  guard->onAlarm.Invoke(1, "late");
  EXPECT_TRUE(guard->onAlarm.empty());
}

TEST_F(LuaBridge, ModulesComeFromTheLoaderAndPrintGoesToTheConsole) {
  // An empty optional tells `require` that there is no such script, which becomes the error
  // checked below.
  lua().SetFileLoader([](std::string_view name) -> std::optional<std::string> {
    return name == "rules.units" ? std::optional("return {count = 3}") : std::nullopt;
  });
  Lua(R"(print(require("rules.units").count, nil, require("cjson").encode({1}), require("lpeg").P("a"):match("a")))");
  // print joins its arguments with tabs, nil included. The final 2 is the position after the "a"
  // that lpeg matched.
  EXPECT_THAT(console.lines(), testing::ElementsAre("3\tnil\t[1]\t2"));
  EXPECT_THAT(LuaError("require('rules.none')"), HasSubstr("no script 'rules.none'"));
}

TEST_F(LuaBridge, TheDebugLibraryServesDebuggersOfScripts) {
  // setlocal changes `b` from 20 to 30, so body(10, 20) returns 40. All strings share one
  // metatable; the script takes it away to see that methods on strings fail, and must put it back
  // because later code depends on it.
  Lua(R"(
    local upvalue = 1
    local function f() return upvalue end
    local function body(a, b)
      local name, value = debug.getlocal(1, 1)
      assert(name == "a" and value == 10 and debug.setlocal(1, 2, 30) == "b" and b == 30)
      -- A temporary: here, getlocal itself.
      assert(select("#", debug.getlocal(1, 5)) == 1 and debug.getlocal(1, 5) == nil)
      return a + b
    end
    assert(body(10, 20) == 40 and debug.getlocal(body, 2) == "b")
    assert(debug.getupvalue(f, 1) == "upvalue" and debug.setupvalue(f, 1, 2) == "upvalue" and f() == 2)
    local g = function() return upvalue end
    debug.upvaluejoin(g, 1, f, 1)
    assert(debug.upvalueid(g, 1) == debug.upvalueid(f, 1))

    local lines = 0
    debug.sethook(function() lines = lines + 1 end, "l")
    upvalue = upvalue + 1
    upvalue = upvalue + 1
    debug.sethook()
    assert(lines >= 2 and debug.gethook() == nil and debug.getinfo(1, "S").source == "@test")

    local env, mt = {}, {}
    assert(debug.setfenv(f, env) == f and debug.getfenv(f) == env)
    assert(debug.getmetatable(setmetatable({}, mt)) == mt and debug.getmetatable(guard) == "Test.Guard")
    local strings = debug.getmetatable("")
    debug.setmetatable("", nil)
    assert(not pcall(function() return ("x"):rep(2) end))
    debug.setmetatable("", strings)
    assert(("x"):rep(2) == "xx")
  )");
}

// Each of these would hand a script the registry, a native function's upvalues, a proxy's finaliser or a loader of
// bytecode, and with any of them memory that no script may touch.
TEST_F(LuaBridge, TheDebugLibraryKeepsScriptsOutOfTheBridge) {
  // With a loader that finds nothing, the `require` under the hook below fails in a known way, and
  // its pcall catches that.
  lua().SetFileLoader([](std::string_view) { return std::nullopt; });
  // In the last two cases pcall calls the debug function directly, so level 1 is pcall itself, a
  // native function whose slots must stay hidden. The assert turns its false result into an error
  // with the message.
  const std::pair<const char*, const char*> cases[] = {
      {"debug.getregistry()", "attempt to call"},
      {"debug.getmetatable(guard).__gc(guard)", "attempt to call"},
      {"debug.setmetatable(guard, nil)", "sealed"},
      {"debug.setmetatable(Guard, {})", "sealed"},
      {"debug.getupvalue(guard.Aim, 1)", "not the framework's"},
      {"debug.getupvalue(print, 1)", "not the framework's"},
      {"debug.setupvalue(require, 1, {})", "not the framework's"},
      {"local y; debug.upvaluejoin(function() return y end, 1, print, 1)", "not the framework's"},
      {"debug.setfenv(guard, {})", "keep their environments"},
      {"debug.setfenv(print, {})", "keep their environments"},
      {"assert(pcall(debug.getlocal, 1, 1))", "a function of the framework's"},
      {"assert(pcall(debug.setlocal, 1, 1, 0))", "a function of the framework's"},
  };
  for (const auto& [script, expected] : cases) EXPECT_THAT(LuaError(script), HasSubstr(expected)) << script;

  // A hook sees every function that is called, the loaders' helpers too.
  Lua(R"(
    local seen = {}
    debug.sethook(function()
      local info = debug.getinfo(2, "f")
      if info then seen[#seen + 1] = info.func end
    end, "c")
    load("return 1") loadstring("return 1") load(function() return nil end) pcall(dofile, "/none") pcall(require, "none")
    debug.sethook()
    local bytecode = string.dump(function() end)
    for _, f in ipairs(seen) do
      local _, chunk = pcall(f, bytecode)
      assert(type(chunk) ~= "function", tostring(f))
    end
  )");
}

TEST_F(LuaBridge, DataIsEvaluatedWithoutPowerOverTheGame) {
  // The backslash is doubled for C++, so Lua reads the escape \0 and the name has three
  // characters, with a zero byte that must survive the trip.
  lua().globals().Set("data",
                      lua().EvaluateData("return {1/0, name = 'a\\0b', {mood = Test.Guard.Mood.Angry}}", "save"));
  EXPECT_TRUE(Lua<bool>("return data[1] == math.huge and #data.name == 3 and data[2].mood == Guard.Mood.Angry"));
  // Each table holds the one before it twice. A check that followed every path would take 2^100
  // steps, so tables already seen must not be walked again.
  EXPECT_FALSE(lua().EvaluateData("local t = {} for i = 1, 100 do t = {t, t} end return t", "save").isNil());

  // The scripts are std::string because the dumped bytecode in the last case may contain zero
  // bytes, where a C string would end. The endless loop and the doubling string must be stopped by
  // the limits on time and memory, or the test would not return.
  const std::pair<std::string, const char*> cases[] = {
      {"return print('x')", "attempt to call"},
      {"return guard.name", "attempt to index"},
      {"return ('x'):rep(9)", "attempt to index"},
      {"while true do end", "too long"},
      {"local s = 'x' while true do s = s .. s end", "too much memory"},
      {"return {function() end}", "cannot hold a function"},
      {"local t = {} for i = 1, 999 do t = {t} end return t", "too deeply"},
      {Lua<std::string>("return string.dump(function() end)"), "wrong mode"}};
  for (const auto& entry : cases) {
    EXPECT_THAT(ErrorOf([&] { lua().EvaluateData(entry.first, "save"); }), HasSubstr(entry.second)) << entry.first;
  }
}

}  // namespace
}  // namespace orbis

/*
 * Goes through the type registry and, for each type, lists constructors, properties and methods in
 * C++, while a Lua chunk picks the arguments and makes the calls. `AttackType` hands each member
 * to `Attack`, which turns its parameter shapes into kind names and calls `Sweep.Attack` in Lua,
 * where a pcall catches script errors. `m_Armed` ties the halves together: it refers to that Lua
 * function, and when it is empty the engine is started again and the chunk reloaded.
 */
#include <unistd.h>

#include "core/lua/lua_host.h"
#include "engine/base/error.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_registry.h"
#include "support/game_test.h"

// Calls every member that scripts can reach with arguments that no careful script would give. Errors are fine; a crash
// or a hang is not. With ORBIS_TEST_ECHO set, the last line shown is the call that did it.
namespace orbis {
namespace {

// The Lua half, loaded into each new engine. An argument fits its kind in 8 of 12 cases; otherwise
// it is nil, something unfitting, the owner itself, or a fitting value passed to
// `DestroyImmediate` just before the call. Instances that calls answer are kept in `seen`, for
// kinds that `make` cannot build. Arguments may be nil and leave holes, so their count comes from
// `#kinds` and not from the table's own length. The call is printed before it is made, or a crash
// would leave no trace of it.
constexpr std::string_view kAttacker = R"lua(
local make, huge, seen = Sweep.make, math.huge, {}
local function Pick(list) return list[math.random(#list)] end

-- No text may name a host beyond this machine, so none is a number or a word.
local texts = {"", "127.0.0.1", "\255\0 {9}<b>[1]%", ("127.0.0.1 "):rep(300)}
local numbers = {0, 1, -1, 0.5, 3, 1e9, 1e30, -1e30, 1e-30, huge, -huge}
local plain = {
  boolean = function() return math.random(2) == 1 end,
  integer = function() return Pick{0, 0, 1, 1, 2, -1, 255, 65535, 2^31 - 1, -2^31, 2^53} end,
  number = function() return Pick(numbers) end,
  string = function() return Pick(texts) end,
  class = function() return Pick{"Transform", "RectTransform", "Camera", "Text", "Component", "Vector3"} end,
  table = function() return Pick{{}, {1, "", {}}, {{}, {}}, setmetatable({}, {__index = error, __newindex = error})} end,
  ["function"] = function() return Pick{function() end, error, function(...) return ... end} end,
  coroutine = function() return coroutine.create(error) end,
}
for name, size in pairs{Vector2 = 2, Vector3 = 3, Vector4 = 4, Quaternion = 4, Color = 4, Rect = 4} do
  plain["Engine." .. name] = function()
    return Engine[name](unpack({Pick(numbers), Pick(numbers), Pick(numbers), Pick(numbers)}, 1, size))
  end
end
function plain.value() return plain[Pick{"boolean", "string", "table", "function", "Engine.Vector3"}]() end

local function Fitting(kind)
  local element = kind:match("^list of (.*)")
  if element then return {Fitting(element), math.random(2) == 1 and Fitting(element) or nil} end
  if plain[kind] then return plain[kind]() end
  return make(kind) or seen[kind]
end

local function Argument(kind, self)
  local dice, value = math.random(12), Fitting(kind)
  if dice == 1 then return nil end
  if dice == 2 then return Pick{true, {}, print, io.stdout, texts[3]} end
  if dice == 3 then return self end
  if dice == 4 then pcall(Engine.Object.DestroyImmediate, value) end
  return value
end

--- Keeps what a call answers, as that is the only way to some classes' instances.
local function Keep(_, ...)
  for _, value in pairs{...} do
    if type(value) == "userdata" then seen[getmetatable(value)] = value end
  end
end

local uses = {
  call = function(owner, name, ...) return owner[name](...) end,
  method = function(owner, name, ...) return owner[name](owner, ...) end,
  new = function(owner, _, ...) return owner(...) end,
  get = function(owner, name) return owner[name] end,
  set = function(owner, name, value) owner[name] = value end,
}

local subjects = {}
function Sweep.Attack(class, isStatic, use, name, kinds)
  local owner = _G
  if isStatic then
    for step in class:gmatch("[^.]+") do owner = rawget(owner or {}, step) end
  else
    -- The same instance throughout, so that each member meets what the others have done to it.
    owner = subjects[class]
    if not owner or tostring(owner):find("^a destroyed") then owner = seen[class] or make(class) end
    subjects[class], seen[class] = owner, nil
  end
  if not owner then return end
  local arguments = {}
  for index, kind in ipairs(kinds) do arguments[index] = Argument(kind, owner) end
  local shown = {}
  for index = 1, #kinds do shown[index] = tostring(arguments[index]):sub(1, 40) end
  print(("%s %s %s(%s)"):format(use, class, name, table.concat(shown, ", ")))
  Keep(pcall(uses[use], owner, name, unpack(arguments, 1, #kinds)))
end

for _, name in ipairs(Sweep.rootProperties) do Keep(pcall(uses.get, GameController.instance, name)) end
seen.GameController = GameController.instance
)lua";

// The types are dealt out in turn, so share 3 takes positions 3, 19, 35 and so on. Each share is a
// test of its own.
constexpr int kShares = 16;
constexpr int kTriesPerMember = 8;

class Sweep : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Members that write or delete files get odd paths, so they run in the throwaway folder and never as root.
  Sweep() {
    std::filesystem::current_path(folder.path());
    // Only root needs the rest, as only root can change to another user.
    if (geteuid() != 0) return;
    // Root made the folder, so the new user would be shut out unless it is opened up first. After
    // the change of user the process could no longer alter these permissions.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      std::filesystem::permissions(entry, std::filesystem::perms::all);
    }
    // Changes the effective user alone; the real one stays root, which lets the destructor change
    // back.
    m_WasRoot = seteuid(65534) == 0;
  }

  ~Sweep() override {
    // Stops the engine first, while the process is still in the throwaway folder and not root, so
    // that whatever it writes on its way out is confined in the same way as the calls.
    StopEngine();
    console.TakeErrors("");
    EXPECT_TRUE(!m_WasRoot || seteuid(0) == 0);
    std::filesystem::current_path(m_StartedIn);
  }

  void AttackType(const TypeInfo& type) {
    // Makes the first call on this type start a new engine.
    m_Armed = {};
    for (const Callable& overload : type.constructor.overloads) Attack(type, true, "new", "", overload);
    for (const PropertyInfo& property : type.properties) {
      // The setter goes first, so that the getter meets whatever odd value it left behind.
      if (property.set) Attack(type, property.isStatic, "set", property.name, property.set);
      Attack(type, property.isStatic, "get", property.name, property.get);
    }
    for (const MethodInfo& method : type.methods) {
      for (const Callable& overload : method.overloads) {
        Attack(type, method.isStatic, method.isStatic ? "call" : "method", method.name, overload);
      }
    }
    // A component without members of its own still has to survive bare.
    if (type.isObject) Attack(type, false, "get", "name", type.FindProperty("name")->get);
  }

 private:
  // Builds a value for a kind name that the Lua side has no generator for. An enum gives a random
  // one of its values, an object type a new instance, and a plain value type a freshly created
  // one. An empty answer makes the Lua side fall back on an instance it has seen.
  static LuaValue Make(std::string_view name) {
    const TypeInfo* type = TypeRegistry::global().Find(name);
    if (!type) return {};
    if (type->isEnum)
      return static_cast<double>(type->values[Engine::current().random().Next() % type->values.size()].value);
    if (type == &TypeOf<SceneObject>() || type == &TypeOf<Object>()) return SceneObject::Create("Victim");
    for (const auto& entry : TypeRegistry::global().types()) {
      // A type that can be created is taken itself in the first turn. For any other, the loop goes
      // on to the first registered type that derives from it and can be created.
      const TypeInfo& concrete = type->createObject ? *type : *entry.second;
      if (!concrete.createObject || !concrete.IsA(*type)) continue;
      if (concrete.IsA(TypeOf<Asset>())) return CreateAsset(concrete);
      return SceneObject::Create("Victim").AddComponent(concrete);
    }
    if (!type->shape || !type->shape->assign) return {};
    const auto instance = type->createShared();
    const ValueView value{type->shape, instance.get()};
    LuaValue copy;
    // A chunk that returns its argument turns the raw instance into a `LuaValue`, which is what
    // this function has to answer.
    LuaHost::Require().lua().Compile("return ...", "copy").CallWith({&value, 1}, ViewOf(copy));
    return copy;
  }

  /// A new game for each class, and again whenever a call has brought the game down.
  void Arm() {
    RestartEngine();
    Boot();
    std::vector<std::string> rootProperties;
    for (const PropertyInfo& property : TypeOf<GameController>().properties) rootProperties.push_back(property.name);
    // The table needs `make` and `rootProperties` before the chunk is loaded, as the chunk reads
    // both while it runs. `Attack` exists only after that.
    Lua("Sweep = {}");
    const auto sweep = lua().globals().Get<LuaTableRef>("Sweep");
    sweep.Set("make", std::function<LuaValue(std::string_view)>(&Make));
    sweep.Set("rootProperties", rootProperties);
    Lua(kAttacker);
    m_Armed = sweep.Get<LuaFunctionRef>("Attack");
  }

  // Out parameters are left out of the kinds, as a caller does not pass them. A member without
  // arguments has nothing to vary and is tried once, the others 8 times with new picks. Each try
  // checks `m_Armed` again, because the one before may have ended the game, and steps a frame so
  // that work which a call put off is run too.
  void Attack(const TypeInfo& type, bool isStatic, std::string_view use, std::string_view name,
              const Callable& member) {
    std::vector<std::string> kinds;
    for (const Parameter& parameter : member.signature->parameters) {
      if (!parameter.out) kinds.push_back(ShapeName(*parameter.shape));
    }
    for (int tries = kinds.empty() ? 1 : kTriesPerMember; tries > 0; --tries) {
      if (!m_Armed) Arm();
      Guarded([&] { m_Armed.Call(type.name, isStatic, use, name, kinds); });
      Step();
    }
  }

  LuaFunctionRef m_Armed;
  // Initialised before the constructor's body changes the folder, so it holds the one to go back
  // to.
  Path m_StartedIn = std::filesystem::current_path();
  bool m_WasRoot = false;
};

TEST_P(Sweep, NoCallCrashesOrHangs) {
  for (int position = 0; const auto& entry : TypeRegistry::global().types()) {
    if (position++ % kShares == GetParam()) AttackType(*entry.second);
  }
  // Fails a share that called nothing: the Lua side prints a line with this word for each call of
  // an instance method.
  EXPECT_GT(console.Count("method "), 0);
}

INSTANTIATE_TEST_SUITE_P(Exports, Sweep, testing::Range(0, kShares));

}  // namespace
}  // namespace orbis

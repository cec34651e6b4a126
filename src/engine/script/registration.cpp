/*
 * Lets scripts listen to native events under `Engine.Event`. A Lua function is wrapped in a
 * handler that hands the event's raw arguments on as typed views, and its identity is the key by
 * which it is removed again.
 */
#include "engine/script/registration.h"

#include "engine/reflect/event.h"
#include "engine/reflect/type_builder.h"
#include "engine/script/lua_value.h"

namespace orbis {
namespace {

void AddListener(EventListeners& event, const LuaFunctionRef& function, const Object* owner) {
  if (!function) throw Error("Engine.Event.AddListener: argument 1: expected function, got nil");
  // Taken up front, so that the handler can still name itself once its function handle has become
  // empty.
  const void* key = function.identity();
  const auto handler = [function, key, &event](void** arguments) {
    // The listener of a state that has closed, as after a restart, removes itself.
    if (!function) return event.RemoveByKey(key);
    std::vector<ValueView> views;
    // Pointers and parameters advance together, so the order of the signature must be that of the
    // arguments.
    for (const Parameter& parameter : event.signature().parameters) views.push_back({parameter.shape, *arguments++});
    function.CallWith(views, {});
  };
  event.Add(handler, owner, key);
}

}  // namespace

void RegisterScriptTypes(TypeRegistry& types) {
  types.Add<EventListeners>("Engine.Event")
      .Method("AddListener", &AddListener)
      .Method("RemoveListener",
              [](EventListeners& event, LuaFunctionRef function) { event.RemoveByKey(function.identity()); })
      .Method("RemoveAllListeners", &EventListeners::RemoveAll);
}

}  // namespace orbis

/*
 * Keeps a list of shared handlers for each event name; looking a name up creates its list, even
 * for a removal or an invocation.
 */
#include "core/objects/event_dict.h"

namespace orbis {

void EventDict::AddAction(const std::string& name, Action action, int count) {
  GetHandlerList(name).push_back(std::make_shared<EventHandler>(EventHandler{name, std::move(action), count}));
}

void EventDict::RemoveAction(const std::string& name, const Action& action) {
  std::erase_if(GetHandlerList(name), [action](const auto& handler) { return handler->action == action; });
}

void EventDict::RemoveAction(const Action& action) {
  for (const auto& entry : m_HandlerDict) RemoveAction(entry.first, action);
}

void EventDict::InvokeEvent(const std::string& name) {
  HandlerList& handlers = GetHandlerList(name);
  // Walks a copy, so a handler may add or remove others meanwhile; one removed during the pass
  // still gets its call.
  for (const auto& handler : HandlerList(handlers)) {
    (*handler->action)();
    if (handler->count > 0) --handler->count;
  }
  // A count of 2 becomes 1 after the first call and 0 after the second, which drops the handler
  // here.
  std::erase_if(handlers, [](const auto& handler) { return handler->count == 0; });
}

}  // namespace orbis

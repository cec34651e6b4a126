#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orbis {

/// Named events whose handlers can be limited to a number of calls.
class EventDict {
 public:
  /// Shared, so that it can be recognised when it is to be removed.
  using Action = std::shared_ptr<const std::function<void()>>;

  struct EventHandler {
    std::string name;
    Action action;
    /// The calls that it still gets; 0 counts as 1, and a negative number as no limit.
    int count = 0;
  };
  using HandlerList = std::vector<std::shared_ptr<EventHandler>>;

  static Action MakeAction(std::function<void()> work) {
    return std::make_shared<std::function<void()>>(std::move(work));
  }

  void AddAction(const std::string& name, Action action, int count);
  void RemoveAction(const std::string& name, const Action& action);
  void RemoveAction(const Action& action);
  /// Calls the handlers that there are now, in order. An error in one ends the pass.
  void InvokeEvent(const std::string& name);
  HandlerList& GetHandlerList(const std::string& name) { return m_HandlerDict[name]; }

 private:
  std::map<std::string, HandlerList> m_HandlerDict;
};

}  // namespace orbis

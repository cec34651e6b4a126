#pragma once

#include <deque>
#include <functional>

namespace orbis {

/// Runs handlers one after another; each calls `Next` when its work is done.
class OrderController {
 public:
  using Handler = std::function<void()>;

  /// Runs it at once if no other is waiting or running.
  void Register(Handler handler);
  /// Throws when none is running.
  void Next();
  void Clear() { m_HandlerList.clear(); }

 private:
  void RunFirst() const;

  std::deque<Handler> m_HandlerList;
};

}  // namespace orbis

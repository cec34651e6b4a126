#pragma once

#include <functional>
#include <memory>

#include "engine/scene/operation.h"

namespace orbis {

/// A load that the bundle manager advances once a frame, and that a routine can wait for.
class AssetBundleLoadOperation : public Waitable, public std::enable_shared_from_this<AssetBundleLoadOperation> {
 public:
  /// One step; true while it must stay in the manager's queue.
  virtual bool Update() = 0;
  /// No kind of load reports steps along its way.
  float Progress() const { return 0; }
};

/// An operation with a `completed` event, which reaches each handler at most once.
template <class Operation>
class CompletingOperation : public AssetBundleLoadOperation {
 public:
  /// Calls at once if the operation is done.
  ListenerId AddCompleted(std::function<void(Operation&)> handler) {
    const auto call = [this, handler] { handler(static_cast<Operation&>(*this)); };
    if (!IsDone()) return m_Completed.Subscribe(call);
    call();
    return {};
  }
  void RemoveCompleted(ListenerId id) { m_Completed.Unsubscribe(id); }

 protected:
  void InvokeCompletionEvent() { Event<>(std::move(m_Completed)).Invoke(); }

 private:
  Event<> m_Completed;
};

}  // namespace orbis

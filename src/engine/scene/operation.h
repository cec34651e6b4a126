#pragma once

#include "engine/reflect/event.h"

namespace orbis {

/// Anything that a routine can wait for by `co_await` on a shared pointer to it, and a script by polling `isDone`.
class Waitable {
 public:
  static void Describe(TypeBuilder<Waitable>& type);

  virtual ~Waitable() = default;
  virtual bool IsDone() = 0;
};

/// Work that ends in a later frame, and says so on the main thread.
class AsyncOperation : public Waitable {
 public:
  static void Describe(TypeBuilder<AsyncOperation>& type);

  bool IsDone() final { return m_Done; }
  float progress() const { return m_Done ? 1 : 0; }

  /// Calls at once if the operation has ended already.
  void OnCompleted(std::function<void()> handler);
  void Complete();

 private:
  Event<> m_Completed;
  bool m_Done = false;
};

}  // namespace orbis

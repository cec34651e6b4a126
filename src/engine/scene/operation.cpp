#include "engine/scene/operation.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void Waitable::Describe(TypeBuilder<Waitable>& type) { type.Property("isDone", &Waitable::IsDone); }

void AsyncOperation::Describe(TypeBuilder<AsyncOperation>& type) {
  type.Property("progress", &AsyncOperation::progress).Method("OnCompleted", &AsyncOperation::OnCompleted);
}

void AsyncOperation::OnCompleted(std::function<void()> handler) {
  if (!handler) return;
  if (m_Done) return handler();
  m_Completed.Subscribe(std::move(handler));
}

void AsyncOperation::Complete() {
  if (std::exchange(m_Done, true)) return;
  // Moved out, since a handler may drop the last pointer to this operation, and often holds one itself.
  Event<>(std::move(m_Completed)).Invoke();
}

}  // namespace orbis

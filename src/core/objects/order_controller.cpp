#include "core/objects/order_controller.h"

#include "engine/base/error.h"

namespace orbis {

void OrderController::Register(Handler handler) {
  m_HandlerList.push_back(std::move(handler));
  if (m_HandlerList.size() == 1) RunFirst();
}

void OrderController::Next() {
  if (m_HandlerList.empty()) throw Error("index out of range: the OrderController has no handler");
  m_HandlerList.pop_front();
  if (!m_HandlerList.empty()) RunFirst();
}

void OrderController::RunFirst() const {
  // A copy, since it may take itself off the list.
  const Handler first = m_HandlerList.front();
  first();
}

}  // namespace orbis

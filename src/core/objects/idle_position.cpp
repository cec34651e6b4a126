/*
 * Lends parking positions from a shared queue: waking takes the front one, and destruction appends
 * the object's current position at the back. With A, B, C free, the next object gets A; if it is
 * destroyed at D, the queue is B, C, D.
 */
#include "core/objects/idle_position.h"

#include "engine/base/error.h"
#include "engine/scene/transform.h"

namespace orbis {

Vector3 IdlePositionManager::GetIdlePosition() {
  if (UsedPositions.empty()) throw Error("index out of range: \"{}\" has no idle position left", name());
  const Vector3 position = UsedPositions.front();
  UsedPositions.erase(UsedPositions.begin());
  return position;
}

void IdlePosition::Awake() {
  transform().SetPosition(IdlePositionManager::Instance()->GetIdlePosition());
  // Set only after a position was obtained, so an object whose request threw gives nothing back.
  m_Parked = true;
}

void IdlePosition::OnDestroy() {
  const Ref<IdlePositionManager> manager = IdlePositionManager::Instance();
  if (manager && m_Parked) manager->UsedPositions.push_back(transform().position());
}

}  // namespace orbis

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/reflect/event.h"

// What the cameras that fingers move have in common.
namespace orbis {

bool IsInputLocked();

/// The nearest point in the collider's world bounds; the position itself without a collider.
Vector3 ClampIntoBox(const Ref<BoxCollider>& box, Vector3 position);
/// Nothing unless the plane is ahead of the ray.
std::optional<Vector3> PointOnPlane(const Plane& plane, const Ray& ray);
Plane LevelPlane(float height);
/// Where an eye that is turned like `eye` must be, at that height, to look at `point`.
std::optional<Vector3> ViewpointOver(Vector3 point, const Transform& eye, float height);
/// The level direction in which an eye without roll looks, even one that looks straight down.
Vector3 Heading(const Transform& eye);
/// A normalised linear blend, the shorter way round.
Quaternion BlendRotations(Quaternion from, Quaternion to, float t);

/// Listeners that come and go together; the events may be gone by then.
class EventBindings {
 public:
  template <class Handler, class... P>
  void Bind(const Object& owner, Event<P...>& event, Handler handler) {
    m_Bound.emplace_back(event.listeners(), event.Subscribe(owner, std::move(handler)));
  }
  void Clear();

 private:
  std::vector<std::pair<std::shared_ptr<EventListeners>, ListenerId>> m_Bound;
};

}  // namespace orbis

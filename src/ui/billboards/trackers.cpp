/*
 * Holds interface elements over something else: a world object, another rectangle or the pointer.
 * The first and last turn a screen point into the local space of the parent rectangle through
 * `PlaceAtScreenPoint`, while the rectangle tracker becomes a child and returns to the origin
 * every frame.
 */
#include "ui/billboards/trackers.h"

#include "core/objects/root_objects.h"
#include "core/scene/placement.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

constexpr float kLeastSquaredMove = 1e-10f;

// Leaves the element where it is when there is no parent rectangle or the point gives no hit on
// it. Otherwise the local depth is set to 0.
void PlaceAtScreenPoint(Transform& element, const RectTransform* parent, Vector2 point, const Ref<Camera>& uiCamera) {
  Vector2 local;
  if (parent && ScreenPointHit(*parent, point, uiCamera.get(), local)) element.SetLocalPosition({local, 0});
}

}  // namespace

void ObjectTracker3::Describe(TypeBuilder<ObjectTracker3>& type) {
  type.NotExported()
      .Stored("mSceneCamera", &ObjectTracker3::mSceneCamera)
      .Stored("mUICamera", &ObjectTracker3::mUICamera)
      .Stored("mTarget", &ObjectTracker3::mTarget)
      .Stored("mReposition", &ObjectTracker3::reposition);
}

ObjectTracker3::DefaultCameras& ObjectTracker3::defaults() { return Service<DefaultCameras>(); }

// Turning `reposition` on makes the change show even when the target stands still.
void ObjectTracker3::SetSceneCamera(Ref<Camera> camera) {
  mSceneCamera = std::move(camera);
  reposition = true;
}

void ObjectTracker3::SetUICamera(Ref<Camera> camera) {
  mUICamera = std::move(camera);
  reposition = true;
}

void ObjectTracker3::SetTargetTransform(Ref<Transform> target) {
  mTarget = std::move(target);
  reposition = true;
}

void ObjectTracker3::SetPosition() {
  const Ref<Camera> sceneCamera = SceneCamera();
  if (!mTarget || !sceneCamera) return;
  // Recorded before the placing, so a point that misses the parent is not tried again until the
  // target moves, unless `reposition` is on.
  mLastTargetPos = mTarget->position();
  const Vector2 point = sceneCamera->WorldToScreenPoint(mLastTargetPos);
  PlaceAtScreenPoint(transform(), RectTransform::Of(transform().parent()), point, UICamera());
}

void ObjectTracker3::Update() {
  if (!mTarget) return;
  // Measured from the last recorded position and not from the last frame, so a slow drift adds up
  // until it passes the threshold.
  const Vector3 moved = mTarget->position() - mLastTargetPos;
  if (reposition || glm::dot(moved, moved) >= kLeastSquaredMove) SetPosition();
}

void RectTracker::Describe(TypeBuilder<RectTracker>& type) {
  type.NotExported().Stored("m_RectTracking", &RectTracker::m_RectTracking);
}

void RectTracker::SetRectTracking(Ref<RectTransform> rect) {
  m_RectTracking = std::move(rect);
  transform().SetParent(m_RectTracking.get(), false);
  transform().SetLocalPosition({});
}

// Puts the element back each frame, which undoes whatever else moved it.
void RectTracker::Update() {
  if (m_RectTracking) transform().SetLocalPosition({});
}

void TouchTracker::Update() {
  // The camera is read every frame, so a replaced one is used at once; the parent rectangle is
  // taken only in `Start`.
  const Ref<Camera> uiCamera = RootObjects::instance().uiCamera;
  PlaceAtScreenPoint(transform(), mRectParent.get(), Input::current().mousePosition(), uiCamera);
}

}  // namespace orbis

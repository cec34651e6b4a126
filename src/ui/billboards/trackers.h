#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace orbis {

/// Keeps an element of a screen canvas over an object of the world.
class ObjectTracker3 : public Component {
 public:
  /// For the trackers that have no camera of their own.
  struct DefaultCameras {
    Ref<Camera> sDefaultUICamera;
    Ref<Camera> sDefaultSceneCamera;
  };

  static void Describe(TypeBuilder<ObjectTracker3>& type);
  static DefaultCameras& defaults();

  // Each setter turns `reposition` on.
  Ref<Camera> SceneCamera() const { return mSceneCamera ? mSceneCamera : defaults().sDefaultSceneCamera; }
  void SetSceneCamera(Ref<Camera> camera);
  Ref<Camera> UICamera() const { return mUICamera ? mUICamera : defaults().sDefaultUICamera; }
  void SetUICamera(Ref<Camera> camera);
  const Ref<Transform>& TargetTransform() const { return mTarget; }
  void SetTargetTransform(Ref<Transform> target);

  /// Does nothing without a target or a scene camera.
  void SetPosition();

  /// Has it place itself in every frame, and not only when the target has moved.
  bool reposition = false;

 private:
  void Update() override;

  Ref<Camera> mSceneCamera;
  Ref<Camera> mUICamera;
  Ref<Transform> mTarget;
  Vector3 mLastTargetPos;
};

/// Keeps an element at the origin of another rectangle.
class RectTracker : public Component {
 public:
  static void Describe(TypeBuilder<RectTracker>& type);

  const Ref<RectTransform>& RectTracking() const { return m_RectTracking; }
  /// Becomes its child.
  void SetRectTracking(Ref<RectTransform> rect);

 private:
  void Update() override;

  Ref<RectTransform> m_RectTracking;
};

/// Keeps an element under the pointer.
class TouchTracker : public Component {
 private:
  void Start() override { mRectParent = RectTransform::Of(transform().parent()); }
  void Update() override;

  Ref<RectTransform> mRectParent;
};

}  // namespace orbis

#pragma once

#include "engine/gestures/finger_motion.h"
#include "engine/gestures/gesture.h"

namespace orbis {

/// The kinds of change, as bits of a mask.
enum TransformType { kTranslation = 1, kRotation = 2, kScaling = 4 };

/// Reports how the fingers move, turn and spread; it moves nothing itself. The deltas are those since the last
/// `transformed`, and hold while that and the change of state are being raised.
class TransformGestureBase : public Gesture {
 public:
  static void Describe(TypeBuilder<TransformGestureBase>& type);

  /// The kinds that it looks for.
  int types = kTranslation | kRotation | kScaling;
  /// Pixels that the fingers must travel before a kind of change counts.
  float screenThreshold = 10;

  /// The kinds that this change has.
  int transformMask() const { return m_Mask; }
  Vector3 deltaPosition() const { return m_DeltaPosition; }
  /// Degrees about `rotationAxis`, which is anticlockwise on the screen.
  float deltaRotation() const { return m_DeltaRotation; }
  /// A ratio: 1 for no change.
  float deltaScale() const { return m_DeltaScale; }
  Vector3 rotationAxis() const;

  /// Where the object is taken to be: its position, unless whoever moves it with a lag has said where it is going.
  Vector3 targetPosition() const;
  /// Holds until the next first finger.
  void OverrideTargetPosition(Vector3 position) { m_TargetPosition = position; }

  Event<Gesture&> transformStarted;
  Event<Gesture&> transformed;
  Event<Gesture&> transformCompleted;

 private:
  /// What a movement of the middle of the fingers by so many pixels comes to.
  virtual Vector3 Translation(Vector2 pixels) const = 0;
  /// The screen point that a single finger turns and spreads against; without one it can only move.
  virtual std::optional<Vector2> Pin() const { return std::nullopt; }

  void OnFirstPointer() override;
  void OnPointersUpdated() override;
  void OnLastPointerReleased() override;
  void MeasureMove();
  void MeasureTurnAndSpread(const Stroke& a, const Stroke& b);

  Threshold<Vector2> m_Move;
  Threshold<float> m_Turn;
  /// Of the ratio's logarithm, which adds up.
  Threshold<float> m_Spread;
  int m_Mask = 0;
  Vector3 m_DeltaPosition;
  float m_DeltaRotation = 0;
  float m_DeltaScale = 1;
  std::optional<Vector3> m_TargetPosition;
};

/// Moves in screen pixels.
class ScreenTransformGesture : public TransformGestureBase {
 private:
  Vector3 Translation(Vector2 pixels) const override { return {pixels, 0}; }
};

/// Moves in the world, at the object's distance from the camera, so that the object can stay under the fingers. Where
/// no camera is involved it moves in pixels.
class TransformGesture : public TransformGestureBase {
 private:
  Vector3 Translation(Vector2 pixels) const override;
};

/// Never moves: one finger turns and scales about the object's position.
class PinnedTransformGesture : public TransformGestureBase {
 private:
  Vector3 Translation(Vector2) const override { return {}; }
  std::optional<Vector2> Pin() const override;
};

}  // namespace orbis

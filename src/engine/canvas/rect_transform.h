#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/scene/scene_object.h"

namespace orbis {

class Canvas;
class UIBehaviour;

/// Indexes a vector's components.
enum Axis { kHorizontal, kVertical };
enum class RectEdge { Left, Right, Top, Bottom };

/// A transform with a rectangle that hangs between two anchors in its parent's. Anchors and the pivot run from (0, 0)
/// at the lower left to (1, 1) at the upper right. Every change takes effect at once, in the descendants too.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  /// Null for null and for a plain transform.
  static RectTransform* Of(Transform* transform) {
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
  }
  /// A new object with a rectangle, in the middle of its parent.
  static RectTransform& Create(std::string name, Transform* parent, Vector2 size = {100, 100});

  /// In its own space, where the pivot is the origin.
  const Rect& rect() const { return m_Rect; }
  Vector2 anchorMin() const { return m_AnchorMin; }
  Vector2 anchorMax() const { return m_AnchorMax; }
  Vector2 pivot() const { return m_Pivot; }
  /// From the pivot's place between the anchors to the pivot.
  Vector2 anchoredPosition() const { return m_AnchoredPosition; }
  Vector3 anchoredPosition3D() const { return {m_AnchoredPosition, localPosition().z}; }
  /// The size less the distance between the anchors.
  Vector2 sizeDelta() const { return m_SizeDelta; }
  /// From the lower left anchor to the lower left corner.
  Vector2 offsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
  /// From the upper right anchor to the upper right corner.
  Vector2 offsetMax() const { return offsetMin() + m_SizeDelta; }

  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_AnchorMax); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(m_AnchorMin, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredPosition3D(Vector3 position);
  void SetSizeDelta(Vector2 size);
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors it to that edge of the parent.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  /// Makes it cover its parent.
  void Stretch();

  /// Clockwise from the lower left.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  /// The enabled interface components of the object, in their order.
  const std::vector<UIBehaviour*>& behaviours() const { return m_Behaviours; }
  /// The canvas on this object, enabled or not, once it has woken.
  Canvas* ownCanvas() const { return m_Canvas; }

 private:
  friend class Canvas;
  friend class LayoutRebuilder;
  friend class UIBehaviour;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChildrenChanged() override;
  void OnLocalPositionSet() override;
  void OnParentSet() override { Refresh(); }
  void OnWorldChanged() override;

  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  void Refresh();

  Vector2 m_AnchorMin{0.5f};
  Vector2 m_AnchorMax{0.5f};
  Vector2 m_Pivot{0.5f};
  Vector2 m_AnchoredPosition;
  Vector2 m_SizeDelta{100};

  Rect m_Rect{-50, -50, 100, 100};
  std::vector<UIBehaviour*> m_Behaviours;
  Canvas* m_Canvas = nullptr;
  bool m_LayoutQueued = false;
};

}  // namespace orbis

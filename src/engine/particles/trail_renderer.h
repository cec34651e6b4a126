#pragma once

#include "engine/particles/effect_renderer.h"

namespace orbis {

/// A ribbon along the way that its object has lately come, turned towards the camera. Disabling it removes the ribbon.
class TrailRenderer : public EffectRenderer {
 public:
  static void Describe(TypeBuilder<TrailRenderer>& type);

  /// Seconds for which a point of the way is kept.
  float time = 0.5f;
  float width = 0.2f;
  /// How far the object moves before another point is kept.
  float minVertexDistance = 0.1f;
  bool emitting = true;
  /// The colours, and factors of the width, at even steps from the head to the tail.
  std::vector<Color> colors{kWhite, kWhite.WithAlpha(0)};
  std::vector<float> widths;

  int positionCount() const { return static_cast<int>(m_Points.size()); }
  /// Call it after moving the object at a stroke, or the ribbon spans the jump.
  void Clear() { m_Points.clear(); }

  Bounds bounds() override;

 private:
  struct Point {
    Vector3 position;
    double time = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Build(const View& view, MeshData& mesh) const override;
  void Follow();
  void Expire(double before);

  /// From the tail to the head, which keeps up with the object until it is far enough from the point before.
  std::vector<Point> m_Points;
  ListenerId m_Listener = 0;
};

}  // namespace orbis

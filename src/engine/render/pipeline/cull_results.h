#pragma once

#include "engine/render/draw_item.h"
#include "engine/render/pipeline/frustum.h"

namespace orbis {

class Camera;
class Renderer;

/// What one camera sees, and what may throw a shadow into its view.
class CullResults {
 public:
  /// One copy of an item.
  struct Draw {
    Matrix4 matrix;
    uint32_t item = 0;
    int layer = 0;
    int queue = 0;
    int sortingOrder = 0;
    /// Ahead of the camera.
    float distance = 0;
    bool seen = false;
    bool castsShadow = false;
    /// One of several that must be drawn in the order of their arrival.
    bool ordered = false;
  };

  /// Starts afresh. Objects out of sight are kept if they cast shadows and are within `shadowDistance`.
  void Begin(const Camera& camera, float shadowDistance);
  /// Lets go of the meshes and materials.
  void Clear();

  /// Answers whether the camera sees it.
  bool Add(Renderer& renderer, const Camera& camera);
  void Add(const DrawItem& item, std::span<const Matrix4> matrices);
  void AddOrdered(std::span<const DrawItem> items, Vector3 position);

  const Frustum& frustum() const { return m_Frustum; }
  const std::vector<Draw>& draws() const { return m_Draws; }
  const DrawItem& ItemOf(const Draw& draw) const { return m_Items[draw.item]; }
  bool HasShadowCasters() const;

 private:
  /// How an object within these bounds counts; the caller says what it is.
  Draw Place(const Bounds& bounds, ShadowCastingMode shadows) const;
  /// Gives the draw the last item.
  void AddDraw(Draw draw, const Matrix4& matrix);

  Frustum m_Frustum;
  Vector3 m_Position;
  Vector3 m_Forward;
  int m_LayerMask = 0;
  float m_ShadowDistance = 0;
  std::vector<DrawItem> m_Items;
  std::vector<Draw> m_Draws;
};

}  // namespace orbis

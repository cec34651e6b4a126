/*
 * Records the way of its object as points and builds a ribbon from them that faces the camera.
 * Each Effects phase first expires old points and then, while emitting, lets `Follow` move or add
 * the head. `Build` turns every point into two vertices and every gap into two triangles. All of
 * it shares `m_Points`, whose order from tail to head is also the order of time.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/particles/gradient.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

constexpr size_t kMostPoints = 2048;

}  // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("colors", &TrailRenderer::colors)
      .Field("widths", &TrailRenderer::widths)
      .Property("positionCount", &TrailRenderer::positionCount)
      .Method("Clear", &TrailRenderer::Clear);
}

Bounds TrailRenderer::bounds() {
  // Starts from a real point, because the ribbon may lie away from where the object is now.
  Bounds bounds{m_Points.empty() ? transform().position() : m_Points[0].position, Vector3(0)};
  for (const Point& point : m_Points) bounds.Encapsulate(point.position);
  // `max_element` must not be read from an empty list, hence the factor of 1.
  bounds.extents += std::abs(width) * (widths.empty() ? 1 : *std::max_element(widths.begin(), widths.end()));
  return bounds;
}

void TrailRenderer::OnEnable() {
  EffectRenderer::OnEnable();
  m_Listener = Engine::current().On(FramePhase::Effects).Subscribe(*this, [this] {
    // Runs even when not emitting, so that a ribbon left behind still shrinks away.
    Expire(Time().time() - time);
    if (emitting) Follow();
  });
}

void TrailRenderer::OnDisable() {
  EffectRenderer::OnDisable();
  Engine::current().On(FramePhase::Effects).Unsubscribe(m_Listener);
  Clear();
}

void TrailRenderer::Build(const View& view, MeshData& mesh) const {
  const size_t count = m_Points.size();
  // One point has no direction, and the division by `count - 1` below would be by zero.
  if (count < 2) return;
  for (size_t index = 0; index < count; ++index) {
    const Point& point = m_Points[index];
    // From the neighbour before to the neighbour after, held at both ends: three points use 0 to
    // 1, 0 to 2 and 1 to 2.
    const Vector3 along = m_Points[std::min(index + 1, count - 1)].position - m_Points[index - (index > 0)].position;
    // Goes by the point's place, not its time: 1 at the tail, 0 at the head, and 0.75 for index 1
    // of 5.
    const float age = 1 - static_cast<float>(index) / static_cast<float>(count - 1);
    const Vector3 across = view.Across(point.position, along) * (width * SampleGradient(widths, age) / 2);
    for (const float side : {0.0f, 1.0f}) {
      mesh.vertices.push_back(point.position + across * (side * 2 - 1));
      // The head shows the middle of the texture and the tail its edge, so that a round dot makes a comet.
      mesh.uv.emplace_back(0.5f + age / 2, side);
      mesh.colors.push_back(Color32::From(SampleGradient(colors, age)));
    }
    // At index 1 this is 2, and the triangles are 0, 1, 3 and 0, 3, 2.
    const auto last = static_cast<uint32_t>(index * 2);
    if (index > 0)
      mesh.triangles().insert(mesh.triangles().end(), {last - 2, last - 1, last + 1, last - 2, last + 1, last});
  }
}

void TrailRenderer::Follow() {
  const Point head{transform().position(), Time().time()};
  const size_t count = m_Points.size();
  // An object at rest adds nothing, so its ribbon runs out. A lone point is renewed so that it
  // does not expire before the object moves on.
  if (count > 0 && SamePoint(m_Points.back().position, head.position)) {
    if (count == 1) m_Points[0] = head;
    return;
  }
  // The head is provisional until it is far enough from the point before. With a distance of 0.1
  // and steps of 0.04 from 0, the heads at 0.04 and 0.08 are replaced, and the one at 0.12 stays.
  if (count >= 2 && glm::distance(m_Points[count - 2].position, m_Points.back().position) < minVertexDistance) {
    m_Points.pop_back();
  }
  if (m_Points.size() >= kMostPoints) m_Points.erase(m_Points.begin());
  m_Points.push_back(head);
}

void TrailRenderer::Expire(double before) {
  // The binary search relies on rising times, which `Follow` keeps by adding at the end.
  const auto kept =
      std::partition_point(m_Points.begin(), m_Points.end(), [&](const Point& point) { return point.time < before; });
  m_Points.erase(m_Points.begin(), kept);
}

}  // namespace orbis

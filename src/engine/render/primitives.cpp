/*
 * Builds the meshes of the basic shapes in code. PrimitiveMeshData puts flat shapes together from
 * AddFace and round ones from outlines that AddTurned sweeps about the y axis. The helpers append
 * to the same MeshData and take their indices from its current vertex count, so several pieces can
 * share one mesh.
 */
#include "engine/render/primitives.h"

#include <span>

namespace orbis {
namespace {

constexpr uint32_t kSegments = 24;
constexpr int kSphereRings = 12;

void AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
  mesh.vertices.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uv.push_back(uv);
  mesh.uv2.push_back(uv);
}

void AddFace(MeshData& mesh, Vector3 normal, float distance, float size) {
  // The up vector must not be parallel to the normal, or the cross product would be zero.
  const Vector3 up = normal.y == 0 ? kUp : kForward;
  const Vector3 right = glm::cross(normal, up);
  // Must come before the vertices are added, because the count at this point is the index of the
  // face's first corner.
  mesh.AddQuadTriangles(mesh.vertices.size());
  for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    AddVertex(mesh, normal * distance + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv);
  }
}

/// A point of an outline that is turned about y; x is the distance from the axis.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
};

/// The outline runs upwards.
void AddTurned(MeshData& mesh, std::span<const OutlinePoint> outline) {
  for (size_t ring = 0; ring < outline.size(); ++ring) {
    // One vertex more than there are segments: the last lies on the first but has uv x 1 instead
    // of 0, so the texture does not run backwards across the seam.
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const Vector2 uv(1.0f * segment / kSegments, ring / (outline.size() - 1.0f));
      const auto turn = [angle = uv.x * 2 * kPi](Vector2 point) {
        return Vector3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
      };
      const auto here = static_cast<uint32_t>(mesh.vertices.size());
      AddVertex(mesh, turn(outline[ring].position), glm::normalize(turn(outline[ring].normal)), uv);
      if (ring == 0 || segment == 0) continue;
      // The same segment one ring lower, 25 vertices back. In an empty mesh, ring 1 and segment 1
      // give here 26 and below 1, hence the triangles 0, 25, 26 and 0, 26, 1.
      const uint32_t below = here - kSegments - 1;
      mesh.triangles().insert(mesh.triangles().end(), {below - 1, here - 1, here, below - 1, here, below});
    }
  }
}

void AddBand(MeshData& mesh, Vector2 from, Vector2 to) {
  // Points outwards if the outline climbs the outside: from (0.5, -1) to (0.5, 1) it is (2, 0).
  // Both ends share it, and bands share no vertices, so edges between bands stay sharp.
  const Vector2 normal(to.y - from.y, from.x - to.x);
  const OutlinePoint outline[] = {{from, normal}, {to, normal}};
  AddTurned(mesh, outline);
}

void AddSphere(MeshData& mesh) {
  std::vector<OutlinePoint> outline;
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    const float angle = kPi * ring / kSphereRings;
    const Vector2 normal(std::sin(angle), -std::cos(angle));
    outline.push_back({normal / 2.0f, normal});
  }
  AddTurned(mesh, outline);
}

}  // namespace

MeshData PrimitiveMeshData(PrimitiveType type) {
  MeshData mesh;
  switch (type) {
    case PrimitiveType::Quad:
      AddFace(mesh, -kForward, 0, 1);
      break;
    case PrimitiveType::Plane:
      AddFace(mesh, kUp, 0, 10);
      break;
    case PrimitiveType::Cube:
      for (const Vector3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) AddFace(mesh, normal, 0.5f, 1);
      break;
    case PrimitiveType::Sphere:
      AddSphere(mesh);
      break;
    case PrimitiveType::Cylinder:
      AddBand(mesh, {0, -1}, {0.5f, -1});
      AddBand(mesh, {0.5f, -1}, {0.5f, 1});
      AddBand(mesh, {0.5f, 1}, {0, 1});
      break;
    case PrimitiveType::Cone:
      AddBand(mesh, {0, -1}, {0.5f, -1});
      AddBand(mesh, {0.5f, -1}, {0, 1});
      break;
  }
  return mesh;
}

}  // namespace orbis

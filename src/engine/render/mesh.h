#pragma once

#include "engine/render/device/device_copy.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/asset.h"

namespace orbis {

/// Geometry that can be drawn; it may be rebuilt every frame.
class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);
  static Ref<Mesh> Create(MeshData data = {});

  const MeshData& data() const { return m_Data; }
  /// Call it anew for each round of changes: the bounds and the next draw follow.
  MeshData& Edit();
  /// For changing a few vertices and indices where they are, leaving the length of every list: only they are measured
  /// and sent to the device again, and the bounds can only grow.
  MeshData& EditRange(size_t firstVertex, size_t vertexCount, int subMesh, size_t firstIndex, size_t indexCount);
  int vertexCount() const { return static_cast<int>(m_Data.vertices.size()); }
  int subMeshCount() const { return static_cast<int>(m_Data.subMeshes.size()); }
  const Bounds& bounds() const;
  /// Whether the sub-mesh has triangles. A mesh with an index beyond its vertices has none, and says so once.
  bool CanDraw(int subMesh) const;

  DeviceCopy& deviceCopy() const { return m_Copy; }

 private:
  void CopyUnstored(const Asset& original) override { m_Data = static_cast<const Mesh&>(original).m_Data; }
  void Measure() const;

  MeshData m_Data;
  mutable DeviceCopy m_Copy;
  mutable Bounds m_Bounds;
  mutable ChangedRange m_UnmeasuredVertices;
  mutable ChangedRange m_UnmeasuredIndices;
  mutable bool m_Measured = false;
  mutable bool m_Sound = false;
};

}  // namespace orbis

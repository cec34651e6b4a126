/*
 * Holds a mesh's data and notes what changes in it, for two users: the copy tracked by `m_Copy`,
 * and Measure, which works out the bounds and checks the indices. Edit marks the whole mesh as
 * changed, EditRange only a part. Measuring waits until bounds or CanDraw asks for it.
 */
#include "engine/render/mesh.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

template <auto kList>
void DescribeList(TypeBuilder<Mesh>& type, std::string_view name) {
  using List = std::remove_reference_t<decltype(std::declval<MeshData>().*kList)>;
  // The getter returns a copy, so a changed list has to be assigned back; the setter goes through
  // Edit, which marks the mesh.
  type.Property(
      name, [](const Mesh& mesh) { return mesh.data().*kList; },
      [](Mesh& mesh, List list) { mesh.Edit().*kList = std::move(list); });
}

}  // namespace

Ref<Mesh> Mesh::Create(MeshData data) {
  const Ref<Mesh> mesh = CreateAsset<Mesh>();
  mesh->m_Data = std::move(data);
  return mesh;
}

// The marks are set before the caller writes, so the reference should not be kept: a write after
// the next Measure would go unnoticed.
MeshData& Mesh::Edit() {
  m_Copy.stale = true;
  m_Measured = false;
  return m_Data;
}

// `firstIndex` counts within the sub-mesh, but the ranges count through all sub-meshes in a row.
// With sub-meshes of 6 and 12 indices, index 3 of sub-mesh 1 is 6 + 3 = 9, and the end is 18. A
// sub-mesh that does not exist throws before anything is marked.
MeshData& Mesh::EditRange(size_t firstVertex, size_t vertexCount, int subMesh, size_t firstIndex, size_t indexCount) {
  size_t start = 0;
  for (int i = 0; i < subMesh; ++i) start += m_Data.subMeshes.at(i).size();
  const size_t end = start + m_Data.subMeshes.at(subMesh).size();
  // Each user has its own ranges, because Measure clears its own without regard to the copy.
  for (ChangedRange* range : {&m_Copy.changed, &m_UnmeasuredVertices}) {
    range->Add(firstVertex, vertexCount, m_Data.vertices.size());
  }
  for (ChangedRange* range : {&m_Copy.changedIndices, &m_UnmeasuredIndices})
    range->Add(start + firstIndex, indexCount, end);
  return m_Data;
}

const Bounds& Mesh::bounds() const {
  Measure();
  return m_Bounds;
}

bool Mesh::CanDraw(int subMesh) const {
  Measure();
  return m_Sound && subMesh >= 0 && subMesh < subMeshCount() && !m_Data.subMeshes[subMesh].empty();
}

void Mesh::Measure() const {
  if (m_Measured && m_UnmeasuredVertices.size() + m_UnmeasuredIndices.size() == 0) return;
  // Checking just the changes is enough only if the rest was found sound. The bounds can only grow
  // here: a vertex moved inwards leaves them as they were until Edit forces a full measurement.
  if (m_Measured && m_Sound) {
    for (size_t i = m_UnmeasuredVertices.begin; i < m_UnmeasuredVertices.end; ++i)
      m_Bounds.Encapsulate(m_Data.vertices[i]);
    m_Sound = m_Data.IndicesInRange(m_UnmeasuredIndices.begin, m_UnmeasuredIndices.end);
  } else {
    m_Bounds = m_Data.CalculateBounds();
    m_Sound = m_Data.IndicesInRange();
  }
  m_Measured = true;
  m_UnmeasuredVertices = m_UnmeasuredIndices = {};
  // Reported once per measurement, not at each call, as the early return above skips an unchanged
  // mesh.
  if (!m_Sound) Console::Error(fmt::format("the mesh '{}' has a triangle with a vertex that it does not have", name()));
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  // "triangles" reads the first sub-mesh alone, but setting it replaces all sub-meshes with one.
  type.Constructor([] { return Create(); })
      .Stored("data", &Mesh::m_Data)
      .Property("vertexCount", &Mesh::vertexCount)
      .Property("subMeshCount", &Mesh::subMeshCount)
      .Property("bounds", &Mesh::bounds)
      .Property(
          "triangles",
          [](const Mesh& self) { return self.subMeshCount() > 0 ? self.m_Data.subMeshes[0] : std::vector<uint32_t>(); },
          [](Mesh& self, std::vector<uint32_t> indices) { self.Edit().subMeshes = {std::move(indices)}; })
      .Method("Clear", [](Mesh& self) { self.Edit().Clear(); })
      .Method("RecalculateNormals", [](Mesh& self) { self.Edit().RecalculateNormals(); });
  DescribeList<&MeshData::vertices>(type, "vertices");
  DescribeList<&MeshData::normals>(type, "normals");
  DescribeList<&MeshData::colors>(type, "colors");
  DescribeList<&MeshData::uv>(type, "uv");
  DescribeList<&MeshData::uv2>(type, "uv2");
}

}  // namespace orbis

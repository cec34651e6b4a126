/*
 * Bends a mesh by its bones. Both PosedMesh and bounds first call FollowBones, which refreshes
 * `m_Matrices` and notes in `m_PoseChanged` whether anything moved. PosedMesh then skins again if
 * so, while bounds gets by with the boxes in `m_Reach` and moves no vertex. SetSharedMesh empties
 * the matrices, which makes the next FollowBones measure the new mesh.
 */
#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// The weights of a vertex, made to add up to 1. One that has none follows no bone.
BoneWeight WeightOf(const MeshData& mesh, size_t vertex) {
  BoneWeight weight = vertex < mesh.boneWeights.size() ? mesh.boneWeights[vertex] : BoneWeight();
  const float total = weight.weights[0] + weight.weights[1] + weight.weights[2] + weight.weights[3];
  // Bone -1 with full weight leads, through SlotOf, to the last matrix, which is the object's own.
  if (!(total > 0)) return {{-1}, {1}};
  for (float& share : weight.weights) share /= total;
  return weight;
}

void Include(std::optional<Bounds>& bounds, Vector3 point) {
  if (!bounds) bounds = Bounds{point, Vector3(0)};
  bounds->Encapsulate(point);
}

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Stored("mesh", &SkinnedMeshRenderer::m_Mesh)
      .Field("bones", &SkinnedMeshRenderer::bones)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone)
      .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh);
}

void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
  m_Mesh = std::move(mesh);
  m_Posed = nullptr;
  m_Matrices.clear();
}

Ref<Mesh> SkinnedMeshRenderer::PosedMesh() {
  if (!m_Mesh) return nullptr;
  FollowBones();
  // The exchange stands first so that the flag is cleared even when there is no posed mesh yet.
  if (std::exchange(m_PoseChanged, false) || !m_Posed) Skin();
  return m_Posed;
}

Bounds SkinnedMeshRenderer::bounds() {
  std::optional<Bounds> whole;
  if (m_Mesh) FollowBones();
  for (size_t slot = 0; slot < m_Matrices.size(); ++slot) {
    if (!m_Reach[slot]) continue;
    // A skinned vertex is a weighted average of its places under each bone, so it lies within the
    // box around all the moved boxes.
    const Bounds moved = m_Reach[slot]->Transformed(m_Matrices[slot]);
    Include(whole, moved.min());
    Include(whole, moved.max());
  }
  return whole.value_or(Bounds{transform().position(), Vector3(0)});
}

void SkinnedMeshRenderer::FollowBones() {
  const std::vector<Matrix4>& bindposes = m_Mesh->data().bindposes;
  if (m_Matrices.size() != bindposes.size() + 1) {
    m_Matrices.resize(bindposes.size() + 1);
    m_PoseChanged = true;
    MeasureReach();
  }
  for (size_t slot = 0; slot < m_Matrices.size(); ++slot) {
    const bool hasBone = slot < std::min(bones.size(), bindposes.size()) && bones[slot];
    const Matrix4 matrix =
        hasBone ? bones[slot]->localToWorldMatrix() * bindposes[slot] : transform().localToWorldMatrix();
    // The flag is set here but not cleared, so a change first seen by bounds still reaches
    // PosedMesh.
    if (std::exchange(m_Matrices[slot], matrix) != matrix) m_PoseChanged = true;
  }
}

void SkinnedMeshRenderer::MeasureReach() {
  const MeshData& mesh = m_Mesh->data();
  m_Reach.assign(m_Matrices.size(), std::nullopt);
  for (size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
    const BoneWeight weight = WeightOf(mesh, vertex);
    for (size_t i = 0; i < weight.bones.size(); ++i) {
      if (weight.weights[i] > 0) Include(m_Reach[SlotOf(weight.bones[i])], mesh.vertices[vertex]);
    }
  }
}

size_t SkinnedMeshRenderer::SlotOf(int bone) const {
  // As a size_t, -1 is huge, so it is cut to the last slot, like an index past the bind poses:
  // with 3 of them, -1 and 5 both give 3.
  return std::min(static_cast<size_t>(bone), m_Matrices.size() - 1);
}

void SkinnedMeshRenderer::Skin() {
  const MeshData& mesh = m_Mesh->data();
  if (!m_Posed || m_Posed->vertexCount() != m_Mesh->vertexCount()) m_Posed = Mesh::Create(mesh);
  MeshData& posed = m_Posed->Edit();
  posed.normals.resize(mesh.normals.size());
  for (size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
    const BoneWeight weight = WeightOf(mesh, vertex);
    Matrix4 matrix(0);
    for (size_t i = 0; i < weight.bones.size(); ++i) {
      if (weight.weights[i] > 0) matrix += m_Matrices[SlotOf(weight.bones[i])] * weight.weights[i];
    }
    posed.vertices[vertex] = MultiplyPoint(matrix, mesh.vertices[vertex]);
    // A blend of matrices can change a normal's length, so it is brought back to 1.
    if (vertex < mesh.normals.size()) posed.normals[vertex] = Normalized(MultiplyVector(matrix, mesh.normals[vertex]));
  }
}

}  // namespace orbis

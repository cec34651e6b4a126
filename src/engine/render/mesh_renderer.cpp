/*
 * Hands a filter's mesh to the renderer, and gives the filter a copy of its own on demand. A
 * renderer in a static batch takes its bounds, matrix and sub-meshes from the batch, and otherwise
 * from the filter's mesh and the base class.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void MeshFilter::SetSharedMesh(Ref<Mesh> mesh) {
  m_Mesh = std::move(mesh);
  m_OwnsMesh = false;
}

const Ref<Mesh>& MeshFilter::mesh() {
  if (m_OwnsMesh && m_Mesh) return m_Mesh;
  // Held in a local because SetMesh overwrites `m_Mesh`, while the old name is still needed
  // afterwards.
  const Ref<Mesh> shared = m_Mesh;
  SetMesh(Mesh::Create(shared ? shared->data() : MeshData()));
  if (shared) m_Mesh->SetName(shared->name());
  return m_Mesh;
}

void MeshFilter::SetMesh(Ref<Mesh> mesh) {
  m_Mesh = std::move(mesh);
  m_OwnsMesh = true;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
  type.Stored("mesh", &MeshFilter::m_Mesh)
      .Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh)
      .Property("mesh", &MeshFilter::mesh, &MeshFilter::SetMesh);
}

Ref<Mesh> MeshRenderer::filterMesh() {
  // A filter that was found is kept; while there is none, each call looks again.
  if (!m_Filter) m_Filter = object().GetComponent<MeshFilter>();
  return m_Filter ? m_Filter->sharedMesh() : Ref<Mesh>();
}

Bounds MeshRenderer::bounds() {
  if (isPartOfStaticBatch()) return m_Batch.bounds.Transformed(meshToWorld());
  const Ref<Mesh> mesh = filterMesh();
  return (mesh ? mesh->bounds() : Bounds()).Transformed(meshToWorld());
}

Matrix4 MeshRenderer::meshToWorld() const {
  return isPartOfStaticBatch() ? m_Batch.root->localToWorldMatrix() : Renderer::meshToWorld();
}

int MeshRenderer::SubMeshFor(int material, const Mesh& mesh) const {
  if (!isPartOfStaticBatch()) return Renderer::SubMeshFor(material, mesh);
  // Surplus materials share the last entry: with two entries, materials 0, 1 and 2 take entries 0,
  // 1 and 1. The list must not be empty.
  return m_Batch.subMeshes[std::min<size_t>(material, m_Batch.subMeshes.size() - 1)];
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Property("isPartOfStaticBatch", &MeshRenderer::isPartOfStaticBatch);
}

}  // namespace orbis

#pragma once

#include "engine/render/renderer.h"

namespace orbis {

/// Holds the mesh that the `MeshRenderer` beside it draws.
class MeshFilter : public Component {
 public:
  static void Describe(TypeBuilder<MeshFilter>& type);

  const Ref<Mesh>& sharedMesh() const { return m_Mesh; }
  void SetSharedMesh(Ref<Mesh> mesh);
  /// A copy that only this filter uses, made at the first call; an empty mesh if it had none.
  const Ref<Mesh>& mesh();
  /// Takes the mesh as its own.
  void SetMesh(Ref<Mesh> mesh);

 private:
  Ref<Mesh> m_Mesh;
  bool m_OwnsMesh = false;
};

/// Draws the mesh of the `MeshFilter` beside it.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Bounds bounds() override;
  Ref<Mesh> MeshFor(const Camera&) override { return isPartOfStaticBatch() ? m_Batch.mesh : filterMesh(); }
  Matrix4 meshToWorld() const override;
  int SubMeshFor(int material, const Mesh& mesh) const override;
  /// Null without a filter.
  Ref<Mesh> filterMesh();

  /// This renderer's share of a mesh that holds many, in the space of their common root.
  struct StaticBatch {
    Ref<Mesh> mesh;
    Ref<Transform> root;
    Bounds bounds;
    /// One for each material.
    std::vector<int> subMeshes;
  };

  bool isPartOfStaticBatch() const { return m_Batch.mesh && m_Batch.root; }
  void JoinStaticBatch(StaticBatch batch) { m_Batch = std::move(batch); }

 private:
  Ref<MeshFilter> m_Filter;
  StaticBatch m_Batch;
};

}  // namespace orbis

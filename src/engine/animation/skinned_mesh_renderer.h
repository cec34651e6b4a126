#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace orbis {

/// Draws a mesh that bones bend. The vertices are moved on the processor, and only for a pose that is new and in view,
/// so that every shader and pass draws it as it draws any mesh.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  /// In the order of the mesh's bind poses. For one that is missing, its vertices go with the renderer's object.
  std::vector<Ref<Transform>> bones;
  /// The top of the skeleton, for those who attach things to it.
  Ref<Transform> rootBone;

  const Ref<Mesh>& sharedMesh() const { return m_Mesh; }
  /// To be called again after the mesh has been edited.
  void SetSharedMesh(Ref<Mesh> mesh);
  /// The mesh in its present pose, in world space; null without one. It is changed by the next pose.
  Ref<Mesh> PosedMesh();

  Bounds bounds() override;
  Ref<Mesh> MeshFor(const Camera&) override { return PosedMesh(); }
  Matrix4 meshToWorld() const override { return Matrix4(1); }

 private:
  /// Brings the matrices up to date, and with them whether the posed mesh still is.
  void FollowBones();
  void MeasureReach();
  /// The place in `m_Matrices` for a bone index of the mesh.
  size_t SlotOf(int bone) const;
  void Skin();

  Ref<Mesh> m_Mesh;
  Ref<Mesh> m_Posed;
  /// From the mesh's space to the world: one for each bone, and a last for the object itself.
  std::vector<Matrix4> m_Matrices;
  /// For each matrix, the box in the mesh's space around the vertices that it moves.
  std::vector<std::optional<Bounds>> m_Reach;
  bool m_PoseChanged = true;
};

}  // namespace orbis

/*
 * Gathers the renderers below a root that can join, notes a piece for each of their material
 * slots, sorts the pieces by material and appends each as its own sub-mesh of one shared mesh in
 * the root's space. Last, the renderers receive that mesh with a table from slot to sub-mesh.
 */
#include "engine/render/static_batching.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

/// One material of one renderer.
struct Piece {
  int material;
  size_t member;
  int slot;
  int subMesh;
};

struct Member {
  Ref<MeshRenderer> renderer;
  Ref<Mesh> mesh;
  Matrix4 toRoot;
  MeshRenderer::StaticBatch batch;
};

bool CanJoin(MeshRenderer& renderer) {
  const Ref<Mesh> mesh = renderer.filterMesh();
  return !renderer.isPartOfStaticBatch() && !renderer.sharedMaterials().empty() && mesh && mesh->CanDraw(0);
}

}  // namespace

void CombineStaticMeshes(SceneObject& root) {
  const Ref<Mesh> combined = Mesh::Create();
  combined->SetName(root.name());
  std::vector<Member> members;
  std::vector<Piece> pieces;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (!CanJoin(*renderer)) continue;
    const Ref<Mesh> mesh = renderer->filterMesh();
    const Matrix4 toRoot = root.transform().worldToLocalMatrix() * renderer->meshToWorld();
    const auto& materials = renderer->sharedMaterials();
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
      // `members.size()` is the index this renderer's member is about to get, so the member must
      // be pushed after its pieces. A slot without a material sorts as 0.
      pieces.push_back(
          {materials[slot] ? materials[slot]->id() : 0, members.size(), slot, renderer->SubMeshFor(slot, *mesh)});
    }
    members.push_back(
        {renderer,
         mesh,
         toRoot,
         {combined, root.transform(), mesh->bounds().Transformed(toRoot), std::vector<int>(materials.size())}});
  }

  // Only sub-meshes that follow one another can be drawn as one.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.material < b.material; });
  MeshData& data = combined->Edit();
  for (const Piece& piece : pieces) {
    Member& member = members[piece.member];
    // The count before the addition is the new index: pieces of materials 3, 3 and 7 become
    // sub-meshes 0, 1 and 2, so those of material 3 are neighbours.
    member.batch.subMeshes[piece.slot] = static_cast<int>(data.subMeshes.size());
    data.subMeshes.emplace_back();
    data.Append(member.mesh->data(), piece.subMesh, member.toRoot);
  }
  for (Member& member : members) member.renderer->JoinStaticBatch(std::move(member.batch));
}

}  // namespace orbis

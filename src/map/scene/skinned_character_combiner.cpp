/*
 * Merges a character's separate skinned meshes into one renderer on the character's own object.
 * Combine first finds the base skin, whose bones define the order of the merged skeleton, then
 * walks the fixed list of pieces. AppendSkin squeezes each piece's texture coordinates into one
 * half, bakes its vertices into world space and translates its bone indexes through BaseBoneIndex.
 * A missing piece is logged and passed over, but without a usable base nothing is merged.
 */
#include "map/scene/skinned_character_combiner.h"

#include <fmt/format.h>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/console.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

struct CharacterPiece {
  std::string_view word;
  /// Where its half of the shared texture begins.
  float textureLeft;
};

constexpr std::string_view kHeadWord = "cabeca";
constexpr CharacterPiece kCharacterPieces[] = {{"body", 0}, {kHeadWord, 0}, {"uniform", 0.5f}, {"shirt", 0.5f}};

SkinnedMeshRenderer* FindSkin(const SceneObject& character, std::string_view word) {
  for (SkinnedMeshRenderer* skin : character.GetComponentsInChildren<SkinnedMeshRenderer>()) {
    // The character itself is excluded, since the merged renderer sits there.
    if (&skin->object() != &character && skin->name().find(word) != std::string::npos) return skin;
  }
  Console::Error(fmt::format("SkinnedMeshRenderer {} not found.", word));
  return nullptr;
}

/// Where a piece's bone stands among the base's bones: the same transform, or else one of the same name, or else the
/// root, so that a piece rigged to a copy of the skeleton still bends with the base.
int BaseBoneIndex(const SkinnedMeshRenderer& skin, int index, const std::vector<Ref<Transform>>& baseBones) {
  if (index < 0 || static_cast<size_t>(index) >= skin.bones.size() || !skin.bones[index]) return 0;
  const Transform& bone = *skin.bones[index];
  // Identity is tried over the whole list before names: if the bone is entry 5 and entry 2 merely
  // shares its name, the answer is 5.
  for (size_t each = 0; each < baseBones.size(); ++each) {
    if (baseBones[each].get() == &bone) return static_cast<int>(each);
  }
  for (size_t each = 0; each < baseBones.size(); ++each) {
    if (baseBones[each] && baseBones[each]->name() == bone.name()) return static_cast<int>(each);
  }
  return 0;
}

void AppendSkin(MeshData& merged, const SkinnedMeshRenderer& skin, float textureLeft,
                const std::vector<Ref<Transform>>& baseBones) {
  if (!skin.sharedMesh()) return;
  const MeshData& source = skin.sharedMesh()->data();
  MeshData piece = source;
  piece.subMeshes = {{}};
  for (const auto& indices : source.subMeshes) {
    piece.triangles().insert(piece.triangles().end(), indices.begin(), indices.end());
  }
  // Expects x from 0 to 1: 0.5 becomes 0.25 in the left half and 0.75 in the right, while 1.2 in
  // the left half would spill over to 0.6.
  for (Vector2& uv : piece.uv) uv.x = uv.x * 0.5f + textureLeft;
  merged.Append(piece, 0, skin.transform().localToWorldMatrix());
  for (size_t vertex = 0; vertex < source.vertices.size(); ++vertex) {
    // One entry per vertex, weighted or not, keeps this list in step with the merged vertices.
    BoneWeight& weight = merged.boneWeights.emplace_back();
    // A vertex without weights follows no bone, in the piece as in the whole.
    if (vertex >= source.boneWeights.size()) continue;
    const BoneWeight& own = source.boneWeights[vertex];
    weight.weights = own.weights;
    for (size_t slot = 0; slot < own.bones.size(); ++slot) {
      if (own.weights[slot] > 0) weight.bones[slot] = BaseBoneIndex(skin, own.bones[slot], baseBones);
    }
  }
}

}  // namespace

void SkinnedCharacterCombiner::Start() {
  const Vector3 position = transform().position();
  // AppendSkin works in world space, so the merge is done at the origin to leave the character's
  // position out of the vertices.
  transform().SetPosition({});
  Combine();
  transform().SetPosition(position);
}

void SkinnedCharacterCombiner::Combine() {
  const SkinnedMeshRenderer* base = FindSkin(object(), "base");
  if (!base || base->bones.empty()) return Console::Error("Base mesh is invalid.");
  Console::Info(fmt::format("Base mesh successfully loaded with {} bones.", base->bones.size()));

  auto& combined = object().GetOrAddComponent<SkinnedMeshRenderer>();
  MeshData merged;
  for (const Ref<Transform>& bone : base->bones) {
    merged.bindposes.push_back((bone ? bone->worldToLocalMatrix() : Matrix4(1)) * transform().worldToLocalMatrix());
  }
  for (const CharacterPiece& piece : kCharacterPieces) {
    const SkinnedMeshRenderer* skin = FindSkin(object(), piece.word);
    if (!skin) continue;
    AppendSkin(merged, *skin, piece.textureLeft, base->bones);
    // The first piece found supplies the material unless the renderer already has one; the
    // materials of later pieces are dropped.
    if (!combined.sharedMaterial()) combined.SetSharedMaterial(skin->sharedMaterial());
    Destroy(skin->object());
    const Transform& holder = *skin->transform().parent();
    if (piece.word == kHeadWord && &holder != &transform()) Destroy(holder.object());
  }
  // In the same order as the bind poses above, which the translated indexes rely on.
  combined.bones = base->bones;
  combined.rootBone = base->bones.front();
  combined.SetSharedMesh(Mesh::Create(std::move(merged)));
  Destroy(base->object());
}

}  // namespace orbis

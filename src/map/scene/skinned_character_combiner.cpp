#include "map/scene/skinned_character_combiner.h"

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
    if (&skin->object() != &character && skin->name().find(word) != std::string::npos) return skin;
  }
  Console::Error(fmt::format("SkinnedMeshRenderer {} not found.", word));
  return nullptr;
}

void AppendSkin(MeshData& merged, const SkinnedMeshRenderer& skin, float textureLeft) {
  if (!skin.sharedMesh()) return;
  const MeshData& source = skin.sharedMesh()->data();
  MeshData piece = source;
  piece.subMeshes = {{}};
  for (const auto& indices : source.subMeshes) {
    piece.triangles().insert(piece.triangles().end(), indices.begin(), indices.end());
  }
  for (Vector2& uv : piece.uv) uv.x = uv.x * 0.5f + textureLeft;
  merged.Append(piece, 0, skin.transform().localToWorldMatrix());
  for (size_t vertex = 0; vertex < source.vertices.size(); ++vertex) {
    BoneWeight& weight = merged.boneWeights.emplace_back();
    if (vertex < source.boneWeights.size()) weight.bones = source.boneWeights[vertex].bones;
  }
}

}  // namespace

void SkinnedCharacterCombiner::Start() {
  const Vector3 position = transform().position();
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
    AppendSkin(merged, *skin, piece.textureLeft);
    if (!combined.sharedMaterial()) combined.SetSharedMaterial(skin->sharedMaterial());
    Destroy(skin->object());
    const Transform& holder = *skin->transform().parent();
    if (piece.word == kHeadWord && &holder != &transform()) Destroy(holder.object());
  }
  combined.bones = base->bones;
  combined.rootBone = base->bones.front();
  combined.SetSharedMesh(Mesh::Create(std::move(merged)));
  Destroy(base->object());
}

}  // namespace orbis

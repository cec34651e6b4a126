/*
 * Fits an imported model out for animation. AddSkinsAndAnimations first gives each node with a
 * mesh and bones a skinned renderer, and stops there if the model has no animations. Otherwise it
 * makes the node names distinct, builds a clip per animation whose curves address nodes by path,
 * and links the clips as states of a single layer for an animator on the root. Nodes in the model
 * data and their scene objects share one index.
 */
#include "engine/animation/model_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/error.h"
#include "engine/render/import/model_importer.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

using Target = ModelData::Channel::Target;

void AddSkin(const ModelImport& import, const ModelData::Node& node, SceneObject& object) {
  auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
  renderer.SetSharedMesh(import.meshes[node.mesh]);
  renderer.SetSharedMaterials(import.meshMaterials[node.mesh]);
  // Keeps the order of `node.bones`, since the renderer pairs bones with the mesh's bind poses by
  // index. The caller has checked that there is at least one, which front() needs.
  for (const int bone : node.bones) renderer.bones.emplace_back(import.nodes[bone]->transform());
  renderer.rootBone = renderer.bones.front();
}

/// Curves find their nodes by path, so each node needs a name that none of its siblings has.
void NameApart(const ModelImport& import) {
  for (size_t index = 0; index < import.nodes.size(); ++index) {
    SceneObject& node = *import.nodes[index];
    std::string name = node.name();
    std::replace(name.begin(), name.end(), '/', '_');
    node.SetName(name);
    // A node that gets another one back shares its name and takes its index, so a second "Arm" at
    // index 7 becomes "Arm_7".
    if (node.transform().parent()->Find(name) != &node.transform()) node.SetName(fmt::format("{}_{}", name, index));
  }
}

ClipCurve MakeCurve(const ModelImport& import, const ModelData::Channel& channel) {
  const bool turns = channel.target == Target::Rotation;
  ClipCurve curve;
  // Cuts the root's name and the slash after it: "Knight/Hips/Spine" becomes "Hips/Spine". Names
  // must be final by now.
  curve.path = import.nodes[channel.node]->transform().path().substr(import.root.name().size() + 1);
  curve.property = turns ? "localRotation" : channel.target == Target::Position ? "localPosition" : "localScale";
  curve.interpolation = channel.stepped ? Interpolation::Step : Interpolation::Linear;
  for (size_t key = 0; key < std::min(channel.times.size(), channel.values.size()); ++key) {
    const Vector4 value = channel.values[key];
    curve.keys.push_back({channel.times[key], value.x, value.y, value.z});
    // The fourth number matters, since Pose reads a rotation curve of width 3 as Euler angles.
    if (turns) curve.keys.back().push_back(value.w);
  }
  curve.Compile();
  return curve;
}

Ref<AnimationClip> MakeClip(const ModelImport& import, const ModelData::Animation& animation) {
  const auto clip = CreateAsset<AnimationClip>();
  clip->SetName(animation.name);
  for (const ModelData::Channel& channel : animation.channels) {
    if (channel.node >= 0) clip->curves.push_back(MakeCurve(import, channel));
  }
  clip->Measure();
  return clip;
}

}  // namespace

void AddSkinsAndAnimations(ModelImport& import) {
  for (size_t index = 0; index < import.nodes.size(); ++index) {
    const ModelData::Node& node = import.model.nodes[index];
    if (node.mesh >= 0 && !node.bones.empty()) AddSkin(import, node, *import.nodes[index]);
  }
  if (import.model.animations.empty()) return;

  NameApart(import);
  const auto controller = CreateAsset<AnimatorController>();
  AnimatorLayer& layer = controller->layers.emplace_back();
  for (const ModelData::Animation& animation : import.model.animations) {
    const Ref<AnimationClip> clip = MakeClip(import, animation);
    layer.states.push_back({.name = animation.name, .clip = clip, .loop = true});
    import.result.parts.emplace_back(animation.name, clip);
  }
  controller->Link();
  import.root.AddComponent<Animator>().SetController(controller);
}

}  // namespace orbis

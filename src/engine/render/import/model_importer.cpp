/*
 * Turns a glTF file into a template in two stages. ImportModel first reads the files that the
 * model refers to and decodes everything, so a bad file throws there. The closure it returns then
 * makes the engine's objects: materials, meshes, nodes, whatever the extension adds, and last a
 * plain renderer for each mesh node still without one. A ModelImport carries the work between
 * these steps, and its lists are indexed like those of ModelData.
 */
#include "engine/render/import/model_importer.h"

#include "engine/assets/asset_source.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tree_builder.h"

namespace orbis {
namespace {

// Empty until SetModelExtension fills it. As a local static it is built at the first call, so it
// does not depend on the order in which source files initialise their globals.
std::function<void(ModelImport&)>& Extension() {
  static std::function<void(ModelImport&)> extension;
  return extension;
}

// The returned list runs parallel to `model.materials`, so that a sub-mesh's index can be used on
// it directly.
std::vector<Ref<Material>> MakeMaterials(const ModelData& model, ImportedAsset& result) {
  std::vector<Ref<Texture>> textures;
  for (const Picture& picture : model.pictures) {
    textures.push_back(Texture::Create(picture));
    textures.back()->SetWrapMode(TextureWrapMode::Repeat);
    textures.back()->SetFilterMode(FilterMode::Trilinear);
  }
  std::vector<Ref<Material>> materials;
  for (const ModelData::Material& source : model.materials) {
    // Transparency is decided first: a lit material that is transparent still gets
    // "Unlit/Transparent", and `unlit` matters for opaque ones only.
    const std::string_view opaqueShader = source.unlit ? "Unlit" : "Lit";
    const Ref<Material> material =
        Material::Create(Shader::Find(source.transparent ? "Unlit/Transparent" : opaqueShader));
    material->SetName(source.name);
    material->SetMainColor(source.color);
    if (source.picture >= 0) material->SetMainTexture(textures[source.picture]);
    material->SetVector("_MainTex_ST", source.pictureTransform);
    if (source.alphaCutoff) {
      material->EnableKeyword("_ALPHATEST_ON");
      material->SetFloat("_Cutoff", *source.alphaCutoff);
    }
    // The keyword and the flag are independent, and neither sets the other, so both are needed.
    if (source.doubleSided) {
      material->EnableKeyword("_DOUBLESIDED");
      material->SetDoubleSided(true);
    }
    // glTF multiplies the emissive picture by the factor, whose default is black.
    if (source.emission != kBlack) {
      material->EnableKeyword("_EMISSION");
      material->SetColor("_EmissionColor", source.emission);
      // Under a black factor the picture would be multiplied to nothing, so it is left out
      // together with the keyword.
      if (source.emissionPicture >= 0) material->SetTexture("_EmissionMap", textures[source.emissionPicture]);
    }
    materials.push_back(material);
    result.parts.emplace_back(source.name, material);
  }
  return materials;
}

void MakeMeshes(ModelImport& import) {
  const std::vector<Ref<Material>> materials = MakeMaterials(import.model, import.result);
  for (const ModelData::Mesh& source : import.model.meshes) {
    import.meshes.push_back(Mesh::Create(source.data));
    import.meshes.back()->SetName(source.name);
    import.result.parts.emplace_back(source.name, import.meshes.back());
    // A sub-mesh without a material takes the built-in one, which keeps the list as long as the
    // source's: {2, -1} becomes material 2, then "Lit".
    auto& used = import.meshMaterials.emplace_back();
    for (const int index : source.materials)
      used.push_back(index < 0 ? BuiltinAssets::Get().MaterialOf("Lit") : materials[index]);
  }
}

/// Parents first, whatever the order of the file.
SceneObject& MakeNode(ModelImport& import, TreeBuilder& builder, int index) {
  if (index < 0) return import.root;
  // Already made, as the parent of an earlier node.
  if (import.nodes[index]) return *import.nodes[index];
  const ModelData::Node& node = import.model.nodes[index];
  // The recursion ends because no node is its own ancestor. If node 0 has parent 2 and node 2 has
  // none, the call for 0 makes 2 under the root, then 0; the later call for 2 just returns it.
  SceneObject& object = builder.AddObject(&MakeNode(import, builder, node.parent).transform());
  object.SetName(node.name);
  object.transform().SetLocalPosition(node.position);
  object.transform().SetLocalRotation(node.rotation);
  object.transform().SetLocalScale(node.scale);
  import.nodes[index] = &object;
  return object;
}

ImportedAsset MakeTemplate(const ModelData& model, const std::string& name) {
  TreeBuilder builder;
  ModelImport import{model, builder.AddObject(nullptr), std::vector<SceneObject*>(model.nodes.size())};
  import.root.SetName(name);
  MakeMeshes(import);
  for (int index = 0; index < std::ssize(model.nodes); ++index) MakeNode(import, builder, index);
  // Runs once all nodes and meshes exist, and before the loop below, which must see the renderers
  // that it added.
  if (Extension()) Extension()(import);
  for (size_t index = 0; index < model.nodes.size(); ++index) {
    const int mesh = model.nodes[index].mesh;
    SceneObject& object = *import.nodes[index];
    if (mesh < 0 || object.GetComponent<Renderer>()) continue;
    object.AddComponent<MeshFilter>().SetSharedMesh(import.meshes[mesh]);
    object.AddComponent<MeshRenderer>().SetSharedMaterials(import.meshMaterials[mesh]);
  }
  import.result.asset = builder.KeepAsTemplate();
  return std::move(import.result);
}

}  // namespace

// There is one slot: a second call replaces the first extension.
void SetModelExtension(std::function<void(ModelImport&)> extension) { Extension() = std::move(extension); }

namespace {

/// The file that a URI names, relative to the model's folder. A model must not reach the files of the machine that
/// loads it, nor those of another bundle.
std::string FileOfUri(const AssetFile& file, const std::string& uri) {
  // Decoded before the checks, so that an escaped "%2e%2e/" is judged as "../".
  const std::string decoded = PercentDecoded(uri);
  const size_t colon = decoded.find(':');
  // Folds ".." by text alone, without the disk. For "props/chair.gltf", "../tex/a.png" becomes
  // "tex/a.png", while "../../a.png" becomes "../a.png" and is refused by its first element. A
  // colon before any slash, as in "C:x", marks a scheme or drive.
  const Path path = (Path(file.path).parent_path() / decoded).lexically_normal();
  if ((colon != std::string::npos && colon < decoded.find('/')) || decoded.starts_with('/') || path.empty() ||
      *path.begin() == "..") {
    throw Error("the model refers to \"{}\", which lies outside {}", uri, file.source.label());
  }
  const std::string* found = file.source.FindFileNamed(path.generic_string());
  if (!found) throw Error("the model refers to \"{}\", and {} has no such file", uri, file.source.label());
  return *found;
}

}  // namespace

std::vector<std::string> FilesOfModel(const AssetFile& file) {
  std::vector<std::string> files;
  for (const std::string& uri : ModelData::ExternalUris(file.bytes)) files.push_back(FileOfUri(file, uri));
  return files;
}

DecodedAsset ImportModel(AssetFile file) {
  std::map<std::string, std::string> external;
  for (const std::string& uri : ModelData::ExternalUris(file.bytes)) {
    // Keyed by the URI as written, not by the file found, since that is how Decode expects them.
    external[uri] = file.source.Read(FileOfUri(file, uri));
  }
  // Shared, so that copying the closure does not copy the model.
  const auto model = std::make_shared<const ModelData>(ModelData::Decode(file.bytes, external));
  return {[model, name = file.assetName(), label = file.label()] {
    // An artist learns here why a model looks flatter, or moves less, than in a viewer.
    for (const std::string& warning : model->warnings) Console::Warning(fmt::format("{}: {}", label, warning));
    return MakeTemplate(*model, name);
  }};
}

}  // namespace orbis

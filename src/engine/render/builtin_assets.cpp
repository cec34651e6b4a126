/*
 * Makes the engine's shaders, materials and meshes on first request and keeps them in maps, so
 * that later requests share one instance. A material pulls in its shader, and `CreatePrimitive`
 * combines a cached mesh with the "Lit" material.
 */
#include "engine/render/builtin_assets.h"

#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {

BuiltinAssets& BuiltinAssets::Get() { return Service<BuiltinAssets>(); }

Ref<Shader> BuiltinAssets::ShaderOf(std::string_view name) {
  if (const auto found = m_Shaders.find(name); found != m_Shaders.end() && found->second) return found->second;
  const std::string text = BuiltinShaderText(name);
  // Unknown names return before the map is touched, so they leave no empty entry.
  if (text.empty()) return {};
  return m_Shaders[std::string(name)] = Shader::Create(std::string(name), text);
}

Ref<Material> BuiltinAssets::MaterialOf(std::string_view shader) {
  if (const auto found = m_Materials.find(shader); found != m_Materials.end() && found->second) return found->second;
  return m_Materials[std::string(shader)] = Material::Create(ShaderOf(shader));
}

Ref<Mesh> BuiltinAssets::MeshOf(PrimitiveType type) {
  // `[]` inserts a null entry for a new type, and the reference lets the lines below fill it in
  // place.
  Ref<Mesh>& mesh = m_Meshes[type];
  if (!mesh) {
    mesh = Mesh::Create(PrimitiveMeshData(type));
    mesh->SetName(std::string(kPrimitiveNames[static_cast<size_t>(type)]));
  }
  return mesh;
}

SceneObject& CreatePrimitive(PrimitiveType type) {
  const Ref<Mesh> mesh = BuiltinAssets::Get().MeshOf(type);
  SceneObject& object = SceneObject::Create(mesh->name());
  object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  object.AddComponent<MeshRenderer>().SetSharedMaterial(BuiltinAssets::Get().MaterialOf("Lit"));
  return object;
}

}  // namespace orbis

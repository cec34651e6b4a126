#pragma once

#include <map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace orbis {

/// The engine's own shaders, materials and meshes, each made when first asked for and then shared.
class BuiltinAssets {
 public:
  static BuiltinAssets& Get();

  /// Null for a name that is not built in.
  Ref<Shader> ShaderOf(std::string_view name);
  /// A material with the shader's defaults.
  Ref<Material> MaterialOf(std::string_view shader);
  Ref<Mesh> MeshOf(PrimitiveType type);

 private:
  std::map<std::string, Ref<Shader>, std::less<>> m_Shaders;
  std::map<std::string, Ref<Material>, std::less<>> m_Materials;
  std::map<PrimitiveType, Ref<Mesh>> m_Meshes;
};

class SceneObject;

/// A new object in the active scene that shows the shape with the material "Lit".
SceneObject& CreatePrimitive(PrimitiveType type);

}  // namespace orbis

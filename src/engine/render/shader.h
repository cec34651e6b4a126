#pragma once

#include "engine/render/device/shader_source.h"
#include "engine/render/property_block.h"

namespace orbis {

/// The tags of the passes that the standard pipeline draws.
inline const ShaderId kForwardShadingTag = "ForwardShading";
inline const ShaderId kPlainUnlitTag = "PlainUnlit";
inline const ShaderId kShadowCasterTag = "ShadowCaster";
inline const ShaderId kDepthOnlyTag = "DepthOnly";

/// A GLSL program with tagged passes and keywords. See builtin_shaders.cpp for examples, and shader_prelude.cpp for
/// what every shader may use.
class Shader : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type);
  /// Throws for a wrong pragma. The GLSL itself is compiled when first drawn; if that fails, the error names the
  /// shader, once, and it draws nothing.
  static Ref<Shader> Create(std::string name, std::string_view text);
  static Ref<Shader> Create(std::string name, ShaderSource source);
  /// A built-in shader, or null: "Lit", "Unlit", "Unlit/Transparent", "Unlit/Additive", "Skybox".
  static Ref<Shader> Find(std::string_view name);

  const ShaderSource& source() const { return m_Source; }
  const PropertyBlock& defaults() const { return m_Defaults; }

 private:
  void CopyUnstored(const Asset& original) override;

  ShaderSource m_Source;
  PropertyBlock m_Defaults;
};

}  // namespace orbis

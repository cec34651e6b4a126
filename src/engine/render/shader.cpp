/*
 * Builds shader assets from parsed source and opens the shader functions to the type system. Both
 * ways of creating one end in the same Create, which keeps the source and derives the default
 * property values from it. Keywords and global values belong to Graphics rather than to any
 * shader, so the static functions for them pass straight through.
 */
#include "engine/render/shader.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/graphics.h"

namespace orbis {

// Parsing comes before the asset is made, so text that fails to parse leaves no half-built shader
// behind.
Ref<Shader> Shader::Create(std::string name, std::string_view text) {
  return Create(std::move(name), ShaderSource::Parse(text));
}

Ref<Shader> Shader::Create(std::string name, ShaderSource source) {
  const Ref<Shader> shader = CreateAsset<Shader>();
  shader->SetName(std::move(name));
  // Has to run before the source is moved from in the next step, which would leave no properties
  // to read.
  for (const ShaderProperty& property : source.properties) shader->m_Defaults.SetNumbers(property.id, property.numbers);
  shader->m_Source = std::move(source);
  return shader;
}

Ref<Shader> Shader::Find(std::string_view name) { return BuiltinAssets::Get().ShaderOf(name); }

// Describe lists neither of these members as stored, so a copy gets them here. The original must
// be a Shader, as the casts do not check it.
void Shader::CopyUnstored(const Asset& original) {
  m_Source = static_cast<const Shader&>(original).m_Source;
  m_Defaults = static_cast<const Shader&>(original).m_Defaults;
}

void Shader::Describe(TypeBuilder<Shader>& type) {
  using Name = std::string_view;
  // The lambdas ask for Graphics when they are called, so describing the type does not need it to
  // exist.
  type.Static("Find", &Shader::Find)
      .Static("EnableKeyword", [](Name name) { Graphics::Get().globalKeywords().Set(name, true); })
      .Static("DisableKeyword", [](Name name) { Graphics::Get().globalKeywords().Set(name, false); })
      .Static("IsKeywordEnabled", [](Name name) { return Graphics::Get().globalKeywords().Contains(name); })
      .Static("GetGlobalFloat", [](Name name) { return Graphics::Get().globals().GetFloat(name); })
      .Static("SetGlobalFloat", [](Name name, float value) { Graphics::Get().globals().SetFloat(name, value); })
      .Static("SetGlobalColor", [](Name name, Color value) { Graphics::Get().globals().SetColor(name, value); })
      .Static("SetGlobalVector", [](Name name, Vector4 value) { Graphics::Get().globals().SetVector(name, value); })
      .Static("SetGlobalTexture",
              [](Name name, Ref<Texture> value) { Graphics::Get().globals().SetTexture(name, value); });
}

}  // namespace orbis

/*
 * Keeps a material's own values in a property block and a keyword set, and falls back on its
 * shader for numbers that it has not set. The `m_Stored` members are only a passage to and from
 * content: WriteValues fills them from the live values before a write, and ReadValues applies them
 * after a read and empties them. Drawing values should therefore be changed through the setters,
 * not there.
 */
#include "engine/render/material.h"

#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

// "_MainTex" gives "_MainTex_ST".
ShaderId ScaleAndOffsetId(ShaderId texture) { return texture.name() + "_ST"; }

}  // namespace

Ref<Material> Material::Create(Ref<Shader> shader) {
  const Ref<Material> material = CreateAsset<Material>();
  // Must come before the move below, which empties `shader`. Without a shader the material gets no
  // name here.
  if (shader) material->SetName(shader->name());
  material->m_Shader = std::move(shader);
  return material;
}

// Every setting is copied by hand, so a new member has to be added here too. The `m_Stored`
// members are left out, as they hold nothing that the live values lack. The shader itself is
// shared.
Ref<Material> Material::Clone() const {
  const Ref<Material> copy = Create(m_Shader);
  copy->SetName(name());
  copy->m_RenderQueue = m_RenderQueue;
  copy->m_Stencil = m_Stencil;
  copy->m_ColorWrite = m_ColorWrite;
  copy->m_DoubleSided = m_DoubleSided;
  copy->m_Properties = m_Properties;
  copy->m_Keywords = m_Keywords;
  return copy;
}

// Any queue from 0 up is the material's own; a negative one defers to the shader, and without a
// shader to the geometry queue.
int Material::renderQueue() const {
  if (m_RenderQueue >= 0) return m_RenderQueue;
  return m_Shader ? m_Shader->source().renderQueue : kGeometryQueue;
}

// The block to ask for a value: the material's own if it has the value or there is no shader,
// otherwise the shader's defaults. Those may lack it as well, so Find on the result can still give
// null.
const PropertyBlock& Material::Holder(ShaderId id) const {
  return m_Shader && !m_Properties.Find(id) ? m_Shader->defaults() : m_Properties;
}

Vector4 Material::ScaleAndOffset(ShaderId texture) const {
  const ShaderId id = ScaleAndOffsetId(texture);
  // With neither a set value nor a default, the texture is left as it is: scale 1, offset 0.
  return HasProperty(id) ? GetVector(id) : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureScale(ShaderId texture) const { return ScaleAndOffset(texture); }

Vector2 Material::GetTextureOffset(ShaderId texture) const {
  const Vector4 both = ScaleAndOffset(texture);
  return {both.z, both.w};
}

// Both halves share one vector, so the other half is read and written back. On a texture with
// nothing set, a scale of (2, 2) stores (2, 2, 0, 0); an offset of (0.5, 0) after that gives (2,
// 2, 0.5, 0). A half that came from the shader's default becomes the material's own this way.
void Material::SetTextureScale(ShaderId texture, Vector2 scale) {
  SetVector(ScaleAndOffsetId(texture), {scale, GetTextureOffset(texture)});
}

void Material::SetTextureOffset(ShaderId texture, Vector2 offset) {
  SetVector(ScaleAndOffsetId(texture), {GetTextureScale(texture), offset});
}

void Material::WriteValues() {
  // The keywords are appended below, so without this a second write would list them twice.
  ForgetStoredValues();
  for (const PropertyBlock::Property& property : m_Properties.all()) {
    const std::string& key = property.id.name();
    if (property.texture) m_StoredTextures[key] = property.texture;
    if (property.numbers.size() == 1) m_StoredFloats[key] = property.numbers[0];
    // Whatever has more than one number goes here, colours and matrices included; the map for
    // colours is not filled on writing.
    if (property.numbers.size() > 1) m_StoredVectors[key] = property.numbers;
  }
  for (const ShaderId keyword : m_Keywords.all()) m_StoredKeywords.push_back(keyword.name());
}

void Material::ReadValues() {
  for (const auto& [key, value] : m_StoredFloats) SetFloat(key, value);
  // Content may still give colours by themselves, though WriteValues puts them among the vectors.
  for (const auto& [key, value] : m_StoredColors) SetColor(key, value);
  // SetNumbers takes the list at its own length, where SetVector would take just four numbers.
  for (const auto& [key, value] : m_StoredVectors) m_Properties.SetNumbers(key, value);
  for (const auto& [key, value] : m_StoredTextures) SetTexture(key, value);
  for (const std::string& keyword : m_StoredKeywords) EnableKeyword(keyword);
  // Also lets go of the textures that the map refers to, which would otherwise be held a second
  // time.
  ForgetStoredValues();
}

void Material::ForgetStoredValues() {
  m_StoredFloats.clear();
  m_StoredColors.clear();
  m_StoredVectors.clear();
  m_StoredTextures.clear();
  m_StoredKeywords.clear();
}

void Material::Describe(TypeBuilder<Material>& type) {
  using Name = std::string_view;
  // The queue appears twice: content stores the raw member, so that -1 survives, while the
  // property reads the resolved queue.
  type.Field("shader", &Material::m_Shader)
      .Stored("renderQueue", &Material::m_RenderQueue)
      .Field("stencil", &Material::m_Stencil)
      .Field("colorWrite", &Material::m_ColorWrite)
      .Field("doubleSided", &Material::m_DoubleSided)
      .Stored("floats", &Material::m_StoredFloats)
      .Stored("colors", &Material::m_StoredColors)
      .Stored("vectors", &Material::m_StoredVectors)
      .Stored("textures", &Material::m_StoredTextures)
      .Stored("keywords", &Material::m_StoredKeywords)
      .BeforeWrite(&Material::WriteValues)
      .AfterRead(&Material::ReadValues)
      .Constructor([](Shader& shader) { return Create(shader); })
      .Constructor([](Material& source) { return source.Clone(); })
      .Property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue)
      .Property("color", &Material::color, &Material::SetMainColor)
      .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture)
      .Method("HasProperty", [](Material& self, Name name) { return self.HasProperty(name); })
      .Method("GetFloat", [](Material& self, Name name) { return self.GetFloat(name); })
      .Method("GetVector", [](Material& self, Name name) { return self.GetVector(name); })
      .Method("GetColor", [](Material& self, Name name) { return self.GetColor(name); })
      .Method("GetTexture", [](Material& self, Name name) { return self.GetTexture(name); })
      .Method("GetTextureScale", [](Material& self, Name name) { return self.GetTextureScale(name); })
      .Method("GetTextureOffset", [](Material& self, Name name) { return self.GetTextureOffset(name); })
      .Method("SetFloat", [](Material& self, Name name, float value) { self.SetFloat(name, value); })
      .Method("SetVector", [](Material& self, Name name, Vector4 value) { self.SetVector(name, value); })
      .Method("SetColor", [](Material& self, Name name, Color value) { self.SetColor(name, value); })
      .Method("SetTexture", [](Material& self, Name name, Ref<Texture> value) { self.SetTexture(name, value); })
      .Method("SetTextureScale", [](Material& self, Name name, Vector2 value) { self.SetTextureScale(name, value); })
      .Method("SetTextureOffset", [](Material& self, Name name, Vector2 value) { self.SetTextureOffset(name, value); })
      .Method("IsKeywordEnabled", [](Material& self, Name name) { return self.IsKeywordEnabled(name); })
      .Method("EnableKeyword", [](Material& self, Name name) { self.EnableKeyword(name); })
      .Method("DisableKeyword", [](Material& self, Name name) { self.DisableKeyword(name); });
}

}  // namespace orbis

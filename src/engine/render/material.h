#pragma once

#include <map>
#include <optional>

#include "engine/render/shader.h"

namespace orbis {

/// A shader with the values to draw with. A value that it has not set is the shader's default, or else the global one.
class Material : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);
  /// Named after the shader.
  static Ref<Material> Create(Ref<Shader> shader);
  /// A copy of the same name that can be changed by itself.
  Ref<Material> Clone() const;

  const Ref<Shader>& shader() const { return m_Shader; }
  void SetShader(Ref<Shader> shader) { m_Shader = std::move(shader); }
  int renderQueue() const;
  /// -1 goes back to the shader's.
  void SetRenderQueue(int queue) { m_RenderQueue = queue; }
  /// When set, replaces the stencil state of every pass.
  const std::optional<StencilState>& stencil() const { return m_Stencil; }
  void SetStencil(std::optional<StencilState> stencil) { m_Stencil = stencil; }
  /// While off, a draw changes only depth and stencil.
  bool colorWrite() const { return m_ColorWrite; }
  void SetColorWrite(bool write) { m_ColorWrite = write; }
  /// Draws the backs of triangles too, whatever the shader's passes cull.
  bool doubleSided() const { return m_DoubleSided; }
  void SetDoubleSided(bool doubleSided) { m_DoubleSided = doubleSided; }

  bool HasProperty(ShaderId id) const { return Holder(id).Find(id) != nullptr; }
  float GetFloat(ShaderId id) const { return Holder(id).GetFloat(id); }
  Vector4 GetVector(ShaderId id) const { return Holder(id).GetVector(id); }
  Color GetColor(ShaderId id) const { return Holder(id).GetColor(id); }
  Matrix4 GetMatrix(ShaderId id) const { return Holder(id).GetMatrix(id); }
  Ref<Texture> GetTexture(ShaderId id) const { return m_Properties.GetTexture(id); }
  void SetFloat(ShaderId id, float value) { m_Properties.SetFloat(id, value); }
  void SetVector(ShaderId id, Vector4 value) { m_Properties.SetVector(id, value); }
  void SetColor(ShaderId id, Color value) { m_Properties.SetColor(id, value); }
  void SetMatrix(ShaderId id, const Matrix4& value) { m_Properties.SetMatrix(id, value); }
  void SetTexture(ShaderId id, Ref<Texture> texture) { m_Properties.SetTexture(id, std::move(texture)); }

  /// A texture's scale and offset are the vector of its name with "_ST" added.
  Vector2 GetTextureScale(ShaderId texture) const;
  Vector2 GetTextureOffset(ShaderId texture) const;
  void SetTextureScale(ShaderId texture, Vector2 scale);
  void SetTextureOffset(ShaderId texture, Vector2 offset);

  Color color() const { return GetColor(kColorId); }
  void SetMainColor(Color color) { SetColor(kColorId, color); }
  Ref<Texture> mainTexture() const { return GetTexture(kMainTexId); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexId, std::move(texture)); }

  bool IsKeywordEnabled(ShaderId keyword) const { return m_Keywords.Contains(keyword); }
  void EnableKeyword(ShaderId keyword) { m_Keywords.Set(keyword, true); }
  void DisableKeyword(ShaderId keyword) { m_Keywords.Set(keyword, false); }

  const PropertyBlock& properties() const { return m_Properties; }

 private:
  void WriteValues();
  void ReadValues();
  void ForgetStoredValues();
  const PropertyBlock& Holder(ShaderId id) const;
  Vector4 ScaleAndOffset(ShaderId texture) const;

  Ref<Shader> m_Shader;
  int m_RenderQueue = -1;
  std::optional<StencilState> m_Stencil;
  bool m_ColorWrite = true;
  bool m_DoubleSided = false;
  PropertyBlock m_Properties;
  KeywordSet m_Keywords;

  // The values as content holds them.
  std::map<std::string, float> m_StoredFloats;
  std::map<std::string, Color> m_StoredColors;
  std::map<std::string, std::vector<float>> m_StoredVectors;
  std::map<std::string, Ref<Texture>> m_StoredTextures;
  std::vector<std::string> m_StoredKeywords;
};

}  // namespace orbis

/*
 * Holds a set of shader values that can be filled, read back by id and walked through as a whole.
 * Typed setters all narrow down to SetNumbers or to the texture, so a property does not remember
 * which type it was set as.
 */
#pragma once

#include <span>

#include "engine/render/shader_id.h"
#include "engine/render/texture.h"

namespace orbis {

inline const ShaderId kColorId = "_Color";
inline const ShaderId kMainTexId = "_MainTex";

/// Values for shader uniforms, by name. Setting a value again allocates nothing.
class PropertyBlock {
 public:
  struct Property {
    ShaderId id;
    std::vector<float> numbers;
    Ref<Texture> texture;
  };

  const std::vector<Property>& all() const { return m_Properties; }
  bool empty() const { return m_Properties.empty(); }
  void Clear() { m_Properties.clear(); }
  // Null if the id is not set. The pointer goes stale once a new id is added or the block is
  // cleared.
  const Property* Find(ShaderId id) const;

  void SetNumbers(ShaderId id, std::span<const float> numbers);
  // The span covers just the parameter, which is enough because SetNumbers copies the numbers
  // before it returns.
  void SetFloat(ShaderId id, float value) { SetNumbers(id, {&value, 1}); }
  void SetVector(ShaderId id, Vector4 value) { SetVectors(id, {&value, 1}); }
  void SetColor(ShaderId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
  void SetMatrix(ShaderId id, const Matrix4& value) { SetMatrices(id, {&value, 1}); }
  void SetVectors(ShaderId id, std::span<const Vector4> values);
  void SetMatrices(ShaderId id, std::span<const Matrix4> values);
  void SetTexture(ShaderId id, Ref<Texture> texture) { Slot(id).texture = std::move(texture); }

  /// What is not set reads as zeros, the identity or null.
  float GetFloat(ShaderId id) const { return GetVector(id).x; }
  Vector4 GetVector(ShaderId id) const;
  Color GetColor(ShaderId id) const;
  Matrix4 GetMatrix(ShaderId id) const;
  Ref<Texture> GetTexture(ShaderId id) const;

 private:
  // Adds an empty entry if there is none, so ids stay unique in the list.
  Property& Slot(ShaderId id);

  std::vector<Property> m_Properties;
};

}  // namespace orbis

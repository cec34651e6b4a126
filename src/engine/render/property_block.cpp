/*
 * Stores uniforms as a flat list searched from the front, with vectors and matrices laid out as
 * plain floats. The setters go through Slot, which finds or adds an entry, and the getters read
 * back through Find.
 */
#include "engine/render/property_block.h"

namespace orbis {

const PropertyBlock::Property* PropertyBlock::Find(ShaderId id) const {
  for (const Property& property : m_Properties) {
    if (property.id == id) return &property;
  }
  return nullptr;
}

PropertyBlock::Property& PropertyBlock::Slot(ShaderId id) {
  // Find answers a const pointer; its offset in the vector gives the same entry in writable form.
  if (const Property* found = Find(id)) return m_Properties[found - m_Properties.data()];
  return m_Properties.emplace_back(Property{id});
}

void PropertyBlock::SetNumbers(ShaderId id, std::span<const float> numbers) {
  Slot(id).numbers.assign(numbers.begin(), numbers.end());
}

void PropertyBlock::SetVectors(ShaderId id, std::span<const Vector4> values) {
  SetNumbers(id, {reinterpret_cast<const float*>(values.data()), values.size() * 4});
}

void PropertyBlock::SetMatrices(ShaderId id, std::span<const Matrix4> values) {
  SetNumbers(id, {reinterpret_cast<const float*>(values.data()), values.size() * 16});
}

Vector4 PropertyBlock::GetVector(ShaderId id) const {
  Vector4 vector;
  const Property* property = Find(id);
  for (int i = 0; property && i < 4 && i < std::ssize(property->numbers); ++i) vector[i] = property->numbers[i];
  return vector;
}

Color PropertyBlock::GetColor(ShaderId id) const {
  const Vector4 vector = GetVector(id);
  return {vector.r, vector.g, vector.b, vector.a};
}

Matrix4 PropertyBlock::GetMatrix(ShaderId id) const {
  Matrix4 matrix;
  const Property* property = Find(id);
  for (int i = 0; property && i < 16 && i < std::ssize(property->numbers); ++i)
    matrix[i / 4][i % 4] = property->numbers[i];
  return matrix;
}

Ref<Texture> PropertyBlock::GetTexture(ShaderId id) const {
  const Property* property = Find(id);
  return property ? property->texture : Ref<Texture>();
}

}  // namespace orbis

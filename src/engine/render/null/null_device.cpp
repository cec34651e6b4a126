/*
 * Records marks and draws in lists whose used length is a separate count, so a new frame resets
 * the counts and writes over the old entries.
 */
#include "engine/render/null/null_device.h"

namespace orbis {

void NullDevice::Mark(std::string_view name) {
  if (m_MarkCount == m_Marks.size()) m_Marks.emplace_back();
  m_Marks[m_MarkCount++] = name;
}

void NullDevice::Draw(const DrawCall& call) {
  if (m_DrawCount == m_Draws.size()) m_Draws.emplace_back();
  RecordedDraw& draw = m_Draws[m_DrawCount++];
  draw.mark = marks().empty() ? std::string_view() : marks().back();
  draw.mesh = call.mesh.name();
  draw.material = call.materialName;
  draw.tag = call.shader.source().passes[call.pass].tag;
  draw.state = call.state;
  draw.instances = call.instances.size();
  // Read without a check: a draw call must carry at least one instance.
  draw.matrix = call.instances[0].objectToWorld;
}

Picture NullDevice::ReadPixels(const TextureData& texture) {
  return Picture::Filled(texture.descriptor.width, texture.descriptor.height, {});
}

}  // namespace orbis

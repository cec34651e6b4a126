/*
 * Keeps a mesh in one vertex buffer and one index buffer and draws it instanced. Upload sizes both
 * buffers and records where the sub-meshes start, then hands over to UploadRanges, which
 * UploadChanges also uses to rewrite a part in place. The vertex buffer holds one list after
 * another, not whole vertices. Upload must come before UploadChanges or Draw, since both rely on
 * the storage it made.
 */
#include "engine/render/gles/gles_mesh.h"

namespace orbis {
namespace {

// The locations that the shader prelude declares.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUV, kUV2, kFirstInstanceVector };
constexpr GLuint kInstanceVectors = sizeof(Instance) / sizeof(Vector4);

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Moves `offset` on by the whole list even when only a range is sent, so the next list finds its
// place. With 100 vertices and a range of 10 to 20, normals begin at byte 1200 and the write
// starts at 1320.
template <class T>
void UploadAttribute(Attribute attribute, const std::vector<T>& values, size_t vertexCount, ChangedRange range,
                     size_t& offset) {
  // A list in use has one value per vertex. Any other takes no room, and shaders read the constant
  // from SetDefaultAttributes.
  if (values.size() != vertexCount) return glDisableVertexAttribArray(attribute);
  constexpr bool kBytes = std::is_same_v<T, Color32>;
  glBufferSubData(GL_ARRAY_BUFFER, offset + range.begin * sizeof(T), range.size() * sizeof(T),
                  values.data() + range.begin);
  // Bytes are normalised, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, kBytes ? 4 : sizeof(T) / sizeof(float), kBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, kBytes,
                        0, BufferOffset(offset));
  glEnableVertexAttribArray(attribute);
  offset += values.size() * sizeof(T);
}

}  // namespace

GlesMesh::GlesMesh() {
  glGenVertexArrays(1, &m_VertexArray);
  glGenBuffers(1, &m_Vertices);
  glGenBuffers(1, &m_Indices);
}

GlesMesh::~GlesMesh() {
  if (device.expired()) return;
  glDeleteVertexArrays(1, &m_VertexArray);
  glDeleteBuffers(1, &m_Vertices);
  glDeleteBuffers(1, &m_Indices);
}

void GlesMesh::SetDefaultAttributes() {
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

void GlesMesh::Upload(const MeshData& data) {
  // A mesh that is uploaded a second time is expected to change again.
  const GLenum usage = m_Starts.empty() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  // Room for all five lists; those not in use leave their share free at the end.
  const size_t vertexSize = sizeof(Vector3) * 2 + sizeof(Color32) + sizeof(Vector2) * 2;
  m_Starts.assign(1, 0);
  for (const auto& indices : data.subMeshes) m_Starts.push_back(m_Starts.back() + indices.size());
  glBindVertexArray(m_VertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
  glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * vertexSize, nullptr, usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_Starts.back() * sizeof(uint32_t), nullptr, usage);
  UploadRanges(data, {0, data.vertices.size()}, {0, m_Starts.back()});
}

void GlesMesh::UploadChanges(const MeshData& data, const DeviceCopy& changes) const {
  // The vertex array remembers its index buffer, so only the vertex buffer needs binding. The
  // vertex count and the lists in use must be those of the last Upload, or the offsets would
  // shift.
  glBindVertexArray(m_VertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
  UploadRanges(data, changes.changed, changes.changedIndices);
}

void GlesMesh::UploadRanges(const MeshData& data, ChangedRange vertices, ChangedRange indices) const {
  const size_t count = data.vertices.size();
  size_t offset = 0;
  UploadAttribute(kPosition, data.vertices, count, vertices, offset);
  UploadAttribute(kNormal, data.normals, count, vertices, offset);
  UploadAttribute(kColor, data.colors, count, vertices, offset);
  UploadAttribute(kUV, data.uv, count, vertices, offset);
  UploadAttribute(kUV2, data.uv2, count, vertices, offset);
  data.ForIndices(indices.begin, indices.end, [](size_t position, std::span<const uint32_t> share) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, position * sizeof(uint32_t), share.size_bytes(), share.data());
  });
}

void GlesMesh::Draw(const DrawCall& call, GLuint instanceBuffer) const {
  glBindVertexArray(m_VertexArray);
  // The mesh's own attributes keep the buffer that was bound when they were set, so this binding
  // does not disturb them.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, call.instances.size_bytes(), call.instances.data(), GL_STREAM_DRAW);
  for (GLuint i = 0; i < kInstanceVectors; ++i) {
    const GLuint attribute = kFirstInstanceVector + i;
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(i * sizeof(Vector4)));
    // Moves on once per instance instead of once per vertex.
    glVertexAttribDivisor(attribute, 1);
    glEnableVertexAttribArray(attribute);
  }
  // Sub-meshes of 6, 3 and 12 indices give starts of 0, 6, 9 and 21. Drawing the second and third
  // takes 21 - 6 = 15 indices from byte 24.
  const size_t start = m_Starts[call.firstSubMesh];
  glDrawElementsInstanced(GL_TRIANGLES, m_Starts[call.lastSubMesh + 1] - start, GL_UNSIGNED_INT,
                          BufferOffset(start * sizeof(uint32_t)), call.instances.size());
}

}  // namespace orbis

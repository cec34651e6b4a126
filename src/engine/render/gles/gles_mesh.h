#pragma once

#include <GLES3/gl3.h>

#include "engine/render/device/graphics_device.h"

namespace orbis {

/// A mesh on the device.
class GlesMesh : public DeviceObject {
 public:
  GlesMesh();
  ~GlesMesh() override;

  /// Sets what shaders read for a list that a mesh does not use; once for a context.
  static void SetDefaultAttributes();

  void Upload(const MeshData& data);
  void UploadChanges(const MeshData& data, const DeviceCopy& changes) const;
  void Draw(const DrawCall& call, GLuint instanceBuffer) const;

 private:
  void UploadRanges(const MeshData& data, ChangedRange vertices, ChangedRange indices) const;

  GLuint m_VertexArray = 0;
  GLuint m_Vertices = 0;
  GLuint m_Indices = 0;
  /// Where each sub-mesh's indices begin, and where the last one's end.
  std::vector<size_t> m_Starts;
};

}  // namespace orbis

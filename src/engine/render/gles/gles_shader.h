#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/render/device/shader_source.h"

namespace orbis {

/// One pass of a shader, linked for one set of keywords.
struct GlesProgram {
  struct Uniform {
    ShaderId id;
    GLint location = 0;
    GLenum type = 0;
    GLint count = 0;
    /// What the program holds now, so that an unchanged value is not sent again.
    std::vector<float> numbers;

    bool isSampler() const { return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE; }
    /// Numbers that are missing are zero. The program must be in use.
    void Set(const std::vector<float>& given);
  };

  GLuint name = 0;
  /// Samplers read the texture units from 0 up, in this order.
  std::vector<Uniform> uniforms;
};

/// A shader on the device: the programs that have been needed so far.
class GlesShader : public DeviceObject {
 public:
  ~GlesShader() override;

  /// Forgets the programs of the former text.
  void Upload(const ShaderSource&);
  /// Null if the shader does not compile, which is reported once under `name`.
  GlesProgram* Program(const ShaderSource& source, std::string_view name, size_t pass, uint32_t variant);

 private:
  void DeletePrograms();

  std::map<std::pair<size_t, uint32_t>, GlesProgram> m_Programs;
  bool m_Broken = false;
};

}  // namespace orbis

/*
 * Builds shader programs on demand, one for each pair of pass and keyword set, and remembers the
 * uniform values each one holds. GlesShader::Program looks in its map first; for a new pair it
 * compiles and links both stages, then lists the uniforms. Errors thrown on the way are caught
 * there and mark the whole shader as broken until the next Upload.
 */
#include "engine/render/gles/gles_shader.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "engine/render/shader_prelude.h"

namespace orbis {
namespace {

constexpr GLsizei kLongestText = 2048;

// Zero stands for types that hold no settable numbers, samplers among them.
size_t NumbersOf(GLenum type) {
  switch (type) {
    case GL_FLOAT:
    case GL_INT:
    case GL_BOOL:
      return 1;
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    case GL_FLOAT_MAT4:
      return 16;
    default:
      return 0;
  }
}

void AttachStage(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // The version has to be the first line. The `#line` makes compile errors count from the shader's
  // own text, not from the prelude.
  const std::string text =
      fmt::format("#version 300 es\n#define {}\n{}{}#line 1\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                  defines, ShaderPrelude(), body);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char log[kLongestText] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, kLongestText, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the stage for deletion: it lives on while attached and goes with the program, even
  // when the throw below is taken.
  glDeleteShader(shader);
  if (!compiled) throw Error(std::string(Trim(log)));
}

void Link(GLuint program, const ShaderSource& source, size_t pass, uint32_t variant) {
  std::string defines = fmt::format("#define PASS_{}\n", source.passes[pass].tag.name());
  for (size_t i = 0; i < source.keywords.size(); ++i) {
    // Bit i of the variant switches on keyword i: variant 5, binary 101, defines the first and
    // third.
    if (variant >> i & 1) defines += fmt::format("#define {}\n", source.keywords[i].name());
  }
  AttachStage(program, GL_VERTEX_SHADER, defines, source.text);
  AttachStage(program, GL_FRAGMENT_SHADER, defines, source.text);
  glLinkProgram(program);
  GLint linked = 0;
  char log[kLongestText] = "";
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, kLongestText, nullptr, log);
  if (!linked) throw Error(std::string(Trim(log)));
}

void FindUniforms(GlesProgram& program) {
  // Setting the sampler units below acts on the program in use.
  glUseProgram(program.name);
  GLint count = 0;
  GLint units = 0;
  glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    GlesProgram::Uniform& uniform = program.uniforms.emplace_back();
    char name[kLongestText] = "";
    glGetActiveUniform(program.name, i, kLongestText, nullptr, &uniform.count, &uniform.type, name);
    // An array is reported as `name[0]`; materials know it without the brackets.
    uniform.id = Split(name, '[')[0];
    uniform.location = glGetUniformLocation(program.name, name);
    // A vec4 array of 8 gets 32 zeros, which matches the program, as linking sets uniforms to
    // zero.
    uniform.numbers.resize(NumbersOf(uniform.type) * uniform.count);
    // Has to be tested first, since samplers have no numbers either.
    if (uniform.isSampler()) {
      glUniform1i(uniform.location, units++);
    } else if (uniform.numbers.empty()) {
      throw Error("the uniform {} has a type that materials cannot set", name);
    }
  }
}

}  // namespace

void GlesProgram::Uniform::Set(const std::vector<float>& given) {
  bool changed = false;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const float number = i < given.size() ? given[i] : 0;
    // The exchange runs for every number, even after a change is found, so the copy is complete
    // before it is sent.
    changed |= std::exchange(numbers[i], number) != number;
  }
  if (!changed) return;
  switch (type) {
    case GL_FLOAT:
      return glUniform1fv(location, count, numbers.data());
    case GL_FLOAT_VEC2:
      return glUniform2fv(location, count, numbers.data());
    case GL_FLOAT_VEC3:
      return glUniform3fv(location, count, numbers.data());
    case GL_FLOAT_VEC4:
      return glUniform4fv(location, count, numbers.data());
    case GL_FLOAT_MAT4:
      return glUniformMatrix4fv(location, count, GL_FALSE, numbers.data());
    default:
      // Integers and booleans end up here. Samplers do not: without numbers, nothing has changed
      // and they return above.
      return glUniform1i(location, TruncateToInt(numbers[0]));
  }
}

GlesShader::~GlesShader() {
  if (!device.expired()) DeletePrograms();
}

void GlesShader::Upload(const ShaderSource&) {
  DeletePrograms();
  m_Broken = false;
}

void GlesShader::DeletePrograms() {
  for (const auto& entry : m_Programs) glDeleteProgram(entry.second.name);
  m_Programs.clear();
}

GlesProgram* GlesShader::Program(const ShaderSource& source, std::string_view name, size_t pass, uint32_t variant) {
  // Has to precede the lookup, because a failed program stays in the map with a name and would be
  // taken for a good one.
  if (m_Broken) return nullptr;
  // The map does not move its entries, so the returned pointer holds until the next Upload. A
  // program found here is not put in use, so callers cannot count on that.
  GlesProgram& program = m_Programs[{pass, variant}];
  if (program.name) return &program;
  program.name = glCreateProgram();
  try {
    Link(program.name, source, pass, variant);
    FindUniforms(program);
    return &program;
  } catch (const Error& error) {
    m_Broken = true;
    Console::Error(fmt::format("shader '{}', pass {}: {}", name, source.passes[pass].tag.name(), error.what()));
    return nullptr;
  }
}

}  // namespace orbis

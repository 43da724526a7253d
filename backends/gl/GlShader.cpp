/*
 * Compiles a vertex and a fragment source behind a common header and links them into one program,
 * logging the driver's message when a step fails.
 */
#include "backends/gl/GlShader.h"

#include <vector>

#include "engine/core/Log.h"

namespace sc::gl {
namespace {
// GLSL wants #version first, so sources bring none; ES fragment shaders have no default precision
// for float or sampler2DArray.
const char* Header(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DArray;\n" : "#version 330 core\n";
}

GLuint Compile(const std::string& name, GLenum kind, const char* src, bool gles) {
  GLuint s = CreateShader(kind);
  const char* parts[2] = {Header(gles), src};
  ShaderSource(s, 2, parts, nullptr);
  CompileShader(s);
  GLint ok = 0;
  GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    GetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed char, so a reported length of 0 still logs as an empty string.
    std::vector<char> log(size_t(std::max(len, 1)));
    GetShaderInfoLog(s, len, nullptr, log.data());
    Log::Error("shader {} ({}): {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
    DeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

bool Program::Build(const std::string& name, const char* vs, const char* fs, bool gles) {
  // Goes first, so a failed rebuild leaves id_ at 0, not the old program.
  Destroy();
  GLuint v = Compile(name, GL_VERTEX_SHADER, vs, gles);
  // Compiled even when the vertex stage failed, so one run logs both errors.
  GLuint f = Compile(name, GL_FRAGMENT_SHADER, fs, gles);
  if (!v || !f) {
    if (v) DeleteShader(v);
    if (f) DeleteShader(f);
    return false;
  }
  id_ = CreateProgram();
  AttachShader(id_, v);
  AttachShader(id_, f);
  LinkProgram(id_);
  // Still attached, so they are only marked here and go with the program.
  DeleteShader(v);
  DeleteShader(f);
  GLint ok = 0;
  GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    GetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(size_t(std::max(len, 1)));
    GetProgramInfoLog(id_, len, nullptr, log.data());
    Log::Error("shader {} (link): {}", name, log.data());
    Destroy();
    return false;
  }
  return true;
}

void Program::Destroy() {
  if (id_) DeleteProgram(id_);
  id_ = 0;
}

}  // namespace sc::gl

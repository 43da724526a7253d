#pragma once
// Shader programs written once in the common subset of GLSL 3.30 core and GLSL ES
// 3.00; the version line (and the precision line on phones) is put in front when
// they are compiled.
#include <string>

#include "backends/gl/GlApi.h"

namespace sc::gl {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { Destroy(); }

  // False with a log line carrying the compiler's message.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource, bool gles);
  void Use() const { UseProgram(id_); }
  GLint Loc(const char* uniform) const { return GetUniformLocation(id_, uniform); }
  GLuint id() const { return id_; }
  void Destroy();

 private:
  GLuint id_ = 0;
};

}  // namespace sc::gl

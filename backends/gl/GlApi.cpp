/*
 * Each pointer starts as null and is filled in list order through the caller's loader.
 */
#include "backends/gl/GlApi.h"

#include "engine/core/Log.h"

namespace sc::gl {

#define SC_GL_DEFINE(type, name, sym) type name = nullptr;
SC_GL_FUNCTIONS(SC_GL_DEFINE)
#undef SC_GL_DEFINE

bool Load(ProcLoader loader) {
  if (!loader) return false;
// Stops at the first missing name; pointers already filled keep their values, and those after it
// stay null.
#define SC_GL_LOAD(type, name, sym)                                                       \
  name = reinterpret_cast<type>(loader(#sym));                                            \
  if (!(name)) {                                                                          \
    Log::Error("OpenGL: the driver has no {} (needs OpenGL 3.3 or OpenGL ES 3.0)", #sym); \
    return false;                                                                         \
  }
  SC_GL_FUNCTIONS(SC_GL_LOAD)
#undef SC_GL_LOAD
  return true;
}

}  // namespace sc::gl

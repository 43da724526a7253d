/*
 * Declares the renderer's OpenGL calls as function pointers, all generated from one list. The same
 * list is expanded here for the declarations and twice in the source file, for the definitions and
 * for the loading, so the three cannot drift apart. The pointers are null until Load fills them,
 * so Load must have returned true before a call is made through them. StreamData is built on two
 * of those pointers and has the same precondition; it keeps no state of its own, since the
 * buffer's size lives in a variable of the caller.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded at start through the window's
// loader (SDL_GL_GetProcAddress). Only the GL 3.3 core / GLES 3.0 common subset is
// listed, so the same calls run on the desktop and on phones. Names drop the "gl"
// prefix and live in sc::gl so they never clash with a system GL library.
#include <GL/glcorearb.h>

// Each row holds the pointer type, the name used in sc::gl and the driver's symbol. The Enable
// row, for example, becomes "extern PFNGLENABLEPROC Enable;" in this header, the same variable set
// to nullptr in the source file, and in Load a call of the loader with the string "glEnable".
// Adding a row is enough to add a function, but it also makes that function mandatory: Load fails
// on a driver without it, so a row must exist in both desktop GL 3.3 and GLES 3.0. Every row
// except the last needs its trailing backslash, or the list ends early.
#define SC_GL_FUNCTIONS(X)                                                                \
  X(PFNGLGETSTRINGPROC, GetString, glGetString)                                           \
  X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                     \
  X(PFNGLGETERRORPROC, GetError, glGetError)                                              \
  X(PFNGLENABLEPROC, Enable, glEnable)                                                    \
  X(PFNGLDISABLEPROC, Disable, glDisable)                                                 \
  X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                                           \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                   \
  X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                           \
  X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                           \
  X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                              \
  X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                           \
  X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                              \
  X(PFNGLSCISSORPROC, Scissor, glScissor)                                                 \
  X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                        \
  X(PFNGLCLEARPROC, Clear, glClear)                                                       \
  X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                  \
  X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                  \
  X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                               \
  X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                     \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                      \
  X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                  \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                               \
  X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                  \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                \
  X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                     \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                  \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                   \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                               \
  X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                        \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                \
  X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                           \
  X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                           \
  X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                           \
  X(PFNGLUNIFORM2FVPROC, Uniform2fv, glUniform2fv)                                        \
  X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                           \
  X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                           \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                      \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                         \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                         \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                \
  X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                        \
  X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                        \
  X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                        \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                               \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                               \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)             \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)             \
  X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                        \
  X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                  \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)       \
  X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                     \
  X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                     \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                        \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                               \
  X(PFNGLTEXIMAGE3DPROC, TexImage3D, glTexImage3D)                                        \
  X(PFNGLTEXSUBIMAGE3DPROC, TexSubImage3D, glTexSubImage3D)                               \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                               \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)                            \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                               \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                            \
  X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                     \
  X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                        \
  X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                        \
  X(PFNGLFINISHPROC, Finish, glFinish)                                                    \
  X(PFNGLFLUSHPROC, Flush, glFlush)                                                       \
  X(PFNGLCOLORMASKPROC, ColorMask, glColorMask)                                           \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                         \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                         \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)          \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)    \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                         \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, glPolygonOffset)

namespace sc::gl {

// Only extern here, because many sources may include this header while each pointer may be defined
// just once. The semicolon belongs to the helper macro, since the rows of the list have no
// separator.
#define SC_GL_DECLARE(type, name, sym) extern type name;
// The helper macro is removed right after this expansion, while SC_GL_FUNCTIONS stays defined
// because the source file expands it again.
SC_GL_FUNCTIONS(SC_GL_DECLARE)
#undef SC_GL_DECLARE

using ProcLoader = void* (*)(const char* name);

// Streams per-frame data (instances, UI and effect vertices) into a buffer that
// only grows: the storage is kept between frames and just overwritten.
inline void StreamData(GLenum target, GLsizeiptr& capacity, GLsizeiptr bytes, const void* data) {
  // The capacity must describe the buffer now bound to the target. With a capacity of 0 the first
  // non-empty stream allocates; data of exactly the capacity still fits without a new allocation.
  if (bytes > capacity) {
    // Half as much again plus 4096 bytes, so a slowly growing load does not reallocate every
    // frame: 10000 bytes reserve 10000 + 5000 + 4096 = 19096, and later streams up to that size
    // reuse the storage.
    capacity = bytes + bytes / 2 + 4096;
    // A null pointer reserves storage without filling it, and the old contents are dropped. That
    // loses nothing, as the whole stream is written just below.
    BufferData(target, capacity, nullptr, GL_STREAM_DRAW);
  }
  // Writing starts at offset 0 each time, so a second stream into the same buffer replaces the
  // first; draw from one before sending the next. Bytes past the new data are left over from
  // earlier streams, so draw counts must come from the current data, not from the capacity.
  BufferSubData(target, 0, bytes, data);
}
// Loads every entry point; false (with a log line naming the first one missing)
// when the driver lacks one.
bool Load(ProcLoader loader);

}  // namespace sc::gl

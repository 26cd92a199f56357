/*
 * Holds one function pointer for each listed OpenGL entry point, all driven by a single macro
 * list. The struct expands the list to declare its members and load() expands it again to fill
 * them, so the two cannot drift apart. load() needs a current context and has to return true
 * before the pointers are used: on failure it stops early, and in a fresh object the missing entry
 * and those after it are still null.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses beyond GL 1.1, looked up through SDL once a
// context exists.
#include <GL/gl.h>
#include <GL/glext.h>

namespace engine {

// Each entry pairs a pointer type from glext.h with the function's name less its gl prefix, which
// load() puts back for the lookup. A new entry point needs only a line here, with a backslash on
// every line but the last.
#define CUBILOOM_GL_FUNCTIONS(X)                                 \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)         \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                   \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                   \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)

struct GlApi {
// The entry for Uniform1i, for example, becomes PFNGLUNIFORM1IPROC Uniform1i = nullptr, called as
// gl.Uniform1i(...) on an object named gl.
#define CUBILOOM_GL_DECLARE(type, name) type name = nullptr;
    CUBILOOM_GL_FUNCTIONS(CUBILOOM_GL_DECLARE)
#undef CUBILOOM_GL_DECLARE
    // Looks every entry point up in the current context; false names the first one missing.
    bool load(const char** missing = nullptr);
};

}  // namespace engine

#pragma once
// The GL entry points and the dialect the renderer writes for: OpenGL 3.3 core on the desktop,
// linked through GLVND's libOpenGL so one binary draws with a GLX or an EGL context, and OpenGL
// ES 3.0 (WebGL 2) in the browser. The shaders are written once, in the subset both dialects share;
// only the lines that open them differ.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace Baizora::render {

#ifdef __EMSCRIPTEN__
inline constexpr int kGlVersionNeeded = 30;  // major * 10 + minor, as GL_MAJOR/MINOR_VERSION give it
inline constexpr const char* kGlNeededName = "WebGL 2 (OpenGL ES 3.0)";
inline constexpr const char* kGlslVersion = "#version 300 es";  // for ImGui, which adds the newline
// ES has no default float precision in fragment shaders; highp keeps the lighting and the shadow
// depths as exact as on the desktop.
inline constexpr const char* kGlslPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
inline constexpr GLenum kTargetPixelFormat = GL_RGBA;  // ES uploads and stores only red-first pixels
#else
inline constexpr int kGlVersionNeeded = 33;
inline constexpr const char* kGlNeededName = "OpenGL 3.3";
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr const char* kGlslPreamble = "#version 330 core\n";
// Render targets given blue-first data let Mesa pick the window's own blue-first layout.
inline constexpr GLenum kTargetPixelFormat = GL_BGRA;
#endif

}  // namespace Baizora::render

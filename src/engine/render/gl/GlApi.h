#pragma once
// The OpenGL 3.3 core entry points, linked through GLVND's libOpenGL so that the same binary
// draws with a GLX (X11) or an EGL (offscreen, Wayland) context.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

/*
 * Gives GL object names single ownership through one template, instantiated per kind of object
 * with a pair of make and free functions. A name enters through `make`, passes on by move, and is
 * freed by `reset`, which the destructor and move assignment both go through. Zero means empty
 * throughout. Making and freeing call GL, so the owning context must be current at both moments,
 * including when a handle is destroyed.
 */
#pragma once
// Move-only owners of GL object names: each deletes its object when it goes or is reset, so no
// path through the renderer can leave one behind or delete one twice.
#include <utility>

#include "engine/render/gl/GlApi.h"

namespace Baizora::render {

// The functions are template arguments, so a handle stores nothing but its name, and handles of
// different kinds are different types that cannot be mixed up.
template <void (*Make)(GLuint&), void (*Free)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    ~GlHandle() { reset(); }
    // The source is left at 0, so its destructor frees nothing.
    GlHandle(GlHandle&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this test, moving a handle onto itself would delete the object it holds.
        if (this != &other) {
            reset();
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    // A new object, named by the driver.
    static GlHandle make() {
        GlHandle h;
        Make(h.m_id);
        return h;
    }
    // Lends the name without giving up ownership; it must not be deleted elsewhere or used after
    // the handle lets go.
    GLuint id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    // Clearing the name makes a second call harmless.
    void reset() {
        if (m_id) Free(m_id);
        m_id = 0;
    }

private:
    GLuint m_id = 0;
};

namespace gl_handle {
inline void makeTexture(GLuint& id) {
    // This only reserves a name; the texture comes into being when first bound.
    glGenTextures(1, &id);
}
inline void freeTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void makeBuffer(GLuint& id) {
    glGenBuffers(1, &id);
}
inline void freeBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void makeVertexArray(GLuint& id) {
    glGenVertexArrays(1, &id);
}
inline void freeVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void makeFramebuffer(GLuint& id) {
    glGenFramebuffers(1, &id);
}
inline void freeFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void makeRenderbuffer(GLuint& id) {
    glGenRenderbuffers(1, &id);
}
inline void freeRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
inline void makeSampler(GLuint& id) {
    glGenSamplers(1, &id);
}
inline void freeSampler(GLuint id) {
    glDeleteSamplers(1, &id);
}
inline void makeProgram(GLuint& id) {
    // Programs are created one at a time and returned by value; a failed creation gives 0, which
    // leaves the handle empty.
    id = glCreateProgram();
}
inline void freeProgram(GLuint id) {
    glDeleteProgram(id);
}
}  // namespace gl_handle

using GlTexture = GlHandle<gl_handle::makeTexture, gl_handle::freeTexture>;
using GlBuffer = GlHandle<gl_handle::makeBuffer, gl_handle::freeBuffer>;
using GlVertexArray = GlHandle<gl_handle::makeVertexArray, gl_handle::freeVertexArray>;
using GlFramebuffer = GlHandle<gl_handle::makeFramebuffer, gl_handle::freeFramebuffer>;
using GlRenderbuffer = GlHandle<gl_handle::makeRenderbuffer, gl_handle::freeRenderbuffer>;
using GlSampler = GlHandle<gl_handle::makeSampler, gl_handle::freeSampler>;
using GlProgramName = GlHandle<gl_handle::makeProgram, gl_handle::freeProgram>;

}  // namespace Baizora::render

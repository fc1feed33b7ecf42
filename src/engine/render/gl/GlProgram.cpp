/*
 * Compiles and links shader pairs, then finds uniforms by name. Any failure leaves the program
 * handle empty and puts the log in `error`, which success does not touch. Uniform setters go
 * through a location cache and write to whichever program is current, so `use` must come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace Baizora::render {
namespace {

GLuint compile(GLenum stage, const char* source, const std::string& name, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // The preamble goes first because GLSL wants the version line ahead of other code.
    const char* parts[] = {kGlslPreamble, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = "shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
                     std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name, error);
    // Skipped after a vertex failure, so that first log is not overwritten.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, name, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    m_program = GlProgramName::make();
    glAttachShader(m_program.id(), vs);
    glAttachShader(m_program.id(), fs);
    glLinkProgram(m_program.id());
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(m_program.id(), sizeof log, nullptr, log);
        error = "shader " + name + " (link): " + log;
        // Emptying the handle is what makes `valid()` false.
        m_program.reset();
    }
}

GLint GlProgram::location(const char* uniform) {
    if (auto it = m_locations.find(uniform); it != m_locations.end()) return it->second;
    const GLint at = glGetUniformLocation(m_program.id(), uniform);
    // A missing uniform is cached as -1 too, which GL ignores when set.
    m_locations.emplace(uniform, at);
    return at;
}

void GlProgram::set(const char* uniform, const glm::mat3& m) {
    // No transpose: glm stores columns first, as GL expects.
    glUniformMatrix3fv(location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::set(const char* uniform, const glm::mat4& m) {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace Baizora::render

#pragma once
// A linked GLSL program and its uniform locations. Shader sources are written for GLSL 3.30
// core with nothing that GLSL ES 3.00 lacks, so only the version line differs between the two.
#include <map>
#include <optional>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/GlHandle.h"

namespace Baizora::render {

class GlProgram {
public:
    // Compiles and links; on failure `error` holds the driver's log and the program is invalid.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
              std::string& error);

    bool valid() const { return static_cast<bool>(m_program); }
    void use() const { glUseProgram(m_program.id()); }
    GLint location(const char* uniform);
    void set(const char* uniform, int value) { glUniform1i(location(uniform), value); }
    void set(const char* uniform, float value) { glUniform1f(location(uniform), value); }
    void set(const char* uniform, const glm::vec2& v) { glUniform2f(location(uniform), v.x, v.y); }
    void set(const char* uniform, const glm::vec3& v) { glUniform3f(location(uniform), v.x, v.y, v.z); }
    void set(const char* uniform, const glm::vec4& v) { glUniform4f(location(uniform), v.x, v.y, v.z, v.w); }
    // The first elements of a uniform array, as many as given.
    void set(const char* uniform, std::span<const float> values) {
        glUniform1fv(location(uniform), static_cast<GLsizei>(values.size()), values.data());
    }
    void set(const char* uniform, std::span<const glm::vec2> values) {
        glUniform2fv(location(uniform), static_cast<GLsizei>(values.size()), &values.data()->x);
    }
    void set(const char* uniform, std::span<const glm::vec3> values) {
        glUniform3fv(location(uniform), static_cast<GLsizei>(values.size()), &values.data()->x);
    }
    void set(const char* uniform, const glm::mat3& m);
    void set(const char* uniform, const glm::mat4& m);

private:
    GlProgramName m_program;
    std::map<std::string, GLint, std::less<>> m_locations;
};

}  // namespace Baizora::render

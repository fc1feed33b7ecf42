#pragma once
// The bloom image effect: bright parts of the frame, blurred at a quarter of its size, added back.
#include <memory>
#include <string>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"

namespace Baizora::render {

class GlBloom {
public:
    explicit GlBloom(std::string& error);
    // Draws `sceneTexture` with its glow into `target` (0 for the window) of `size` pixels.
    void apply(GLuint sceneTexture, glm::ivec2 size, GLuint target);

private:
    std::unique_ptr<GlProgram> m_bright, m_blur, m_composite;
    GlTarget m_a, m_b;
    GLuint m_emptyVao = 0;
};

}  // namespace Baizora::render

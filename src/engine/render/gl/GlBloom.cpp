#include "engine/render/gl/GlBloom.h"

#include <algorithm>

#include "engine/render/gl/GlShaders.h"

namespace Baizora::render {

GlBloom::GlBloom(std::string& error) {
    m_bright = std::make_unique<GlProgram>("bloom bright", shaders::kFullscreenVertex,
                                           shaders::kBrightFragment, error);
    m_blur =
        std::make_unique<GlProgram>("bloom blur", shaders::kFullscreenVertex, shaders::kBlurFragment, error);
    m_composite = std::make_unique<GlProgram>("bloom composite", shaders::kFullscreenVertex,
                                              shaders::kCompositeFragment, error);
    glGenVertexArrays(1, &m_emptyVao);
}

void GlBloom::apply(GLuint sceneTexture, glm::ivec2 size, GLuint target) {
    const glm::ivec2 small = glm::max(size / 4, glm::ivec2(1));
    m_a.ensure(small, 0, false);
    m_b.ensure(small, 0, false);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(m_emptyVao);
    glActiveTexture(GL_TEXTURE0);

    m_a.bind();
    m_bright->use();
    m_bright->set("uMap", 0);
    m_bright->set("uTexel", glm::vec2(1.0f) / glm::vec2(size));
    m_bright->set("uThreshold", 0.62f);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    m_blur->use();
    m_blur->set("uMap", 0);
    for (int pass = 0; pass < 2; ++pass) {
        m_b.bind();
        m_blur->set("uStep",
                    glm::vec2(1.0f / static_cast<float>(small.x), 0.0f) * (1.0f + static_cast<float>(pass)));
        glBindTexture(GL_TEXTURE_2D, m_a.colourTexture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        m_a.bind();
        m_blur->set("uStep",
                    glm::vec2(0.0f, 1.0f / static_cast<float>(small.y)) * (1.0f + static_cast<float>(pass)));
        glBindTexture(GL_TEXTURE_2D, m_b.colourTexture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    m_composite->use();
    m_composite->set("uScene", 0);
    m_composite->set("uBloom", 1);
    m_composite->set("uStrength", 0.9f);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_a.colourTexture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Baizora::render

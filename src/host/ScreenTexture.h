#pragma once
// A picture drawn on the screen at a pixel rectangle, tinted. Grey (0.5, 0.5, 0.5, 1) shows the
// picture as it is; the renderer doubles the tint.
#include <glm/glm.hpp>

#include "host/Component.h"
#include "host/Texture.h"

namespace Baizora {

class ScreenTexture final : public Component {
public:
    TextureRef texture;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 pixelInset{0.0f, 0.0f, 32.0f, 32.0f};  // x, y (origin bottom-left), width, height

    void visitFields(FieldVisitor& v) override;

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora

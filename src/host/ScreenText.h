#pragma once
// A line of text drawn on the screen at a pixel position. The renderer draws it; with no window it
// is state that tests read.
#include <string>

#include <glm/glm.hpp>

#include "host/Component.h"

namespace Baizora {

class ScreenText final : public Component {
public:
    enum class Alignment { LEFT, CENTRE, RIGHT };  // which end of the text sits at the position

    std::string text;
    glm::vec2 position{0.0f};   // pixels, origin bottom-left: the baseline's anchor
    float pixelHeight = 24.0f;  // height of a capital letter's line, in pixels
    glm::vec4 color{1.0f};
    Alignment alignment = Alignment::LEFT;

    void visitFields(FieldVisitor& v) override;

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora

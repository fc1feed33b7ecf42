#include "game/screens/ScreenPlacement.h"

#include <algorithm>

#include "host/Fields.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "host/World.h"

namespace Baizora {

void ScreenPlacement::visitFields(FieldVisitor& v) {
    v.field("keepAspect", keepAspect);
    v.field("textHeight", textHeight, Bounds::above(0.0));
}

void ScreenPlacement::place() {
    const Screen& screen = world().screen();
    if (!screen.shown) return;
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    const glm::vec3 p = transform().position();
    const glm::vec3 k = transform().localScale();
    const glm::vec2 centre{p.x * sw, p.y * sh};

    // A picture without a scale keeps its own pixel rectangle.
    if (ScreenTexture* tex = gameObject().getComponent<ScreenTexture>().get(); tex && k.x != 0 && k.y != 0) {
        glm::vec2 size{k.x * sw, k.y * sh};
        if (keepAspect && tex->texture && tex->texture->width > 0 && tex->texture->height > 0) {
            const float aspect =
                static_cast<float>(tex->texture->width) / static_cast<float>(tex->texture->height);
            size = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                            : glm::vec2(size.x, size.x / aspect);
        }
        tex->pixelInset = {centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y};
    }
    if (ScreenText* text = gameObject().getComponent<ScreenText>().get()) {
        text->pixelHeight = std::max(1.0f, textHeight * sh);
        text->position = {centre.x, centre.y - 0.5f * text->pixelHeight};
    }
}

}  // namespace Baizora

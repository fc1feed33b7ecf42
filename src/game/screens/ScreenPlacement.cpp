/*
 * Turns an anchor, an offset and a size into window pixels and lays the object's picture and text
 * around the same centre. rect() does the conversion and also serves TouchButton2 as its touch
 * zone; place() applies it at start and again in every lateUpdate while a screen is shown, so
 * moved anchors and resized windows are followed.
 */
#include "game/screens/ScreenPlacement.h"

#include <algorithm>
#include <cmath>

#include "host/Fields.h"
#include "host/HudLayout.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "host/World.h"

namespace Baizora {

void ScreenPlacement::visitFields(FieldVisitor& v) {
    v.field("offset", offset);
    v.field("size", size);
    v.field("keepAspect", keepAspect);
    v.field("textHeight", textHeight, Bounds::above(0.0));
    v.field("textWidth", textWidth, Bounds::atLeast(0.0));
    v.field("inColumn", inColumn);
}

glm::vec4 ScreenPlacement::rect() {
    const glm::vec3 anchor = transform().position();
    const Screen& screen = world().screen();
    const glm::vec2 from = offset + glm::vec2(inColumn ? HudLayout::columnLeft(screen) : 0.0f, 0.0f);
    return HudLayout::centred(screen, {anchor.x, anchor.y}, from, size);
}

void ScreenPlacement::lateUpdate() {
    if (!world().screen().shown) return leaveFrameHooks();
    place();
}

void ScreenPlacement::place() {
    if (!world().screen().shown) return;
    const glm::vec4 r = rect();
    const glm::vec2 centre{r.x + 0.5f * r.z, r.y + 0.5f * r.w};
    // A zero size skips the picture, but the text below is still placed, centred on the offset
    // point.
    if (ScreenTexture* tex = gameObject().getComponent<ScreenTexture>().get();
        tex && size.x > 0 && size.y > 0) {
        glm::vec2 drawn{r.z, r.w};
        if (keepAspect && tex->texture && tex->texture->width > 0 && tex->texture->height > 0) {
            const float aspect =
                static_cast<float>(tex->texture->width) / static_cast<float>(tex->texture->height);
            // The tighter side decides: a square picture in a 200 x 100 rectangle is drawn 100 x
            // 100, centred.
            drawn = drawn.x / drawn.y > aspect ? glm::vec2(drawn.y * aspect, drawn.y)
                                               : glm::vec2(drawn.x, drawn.x / aspect);
        }
        tex->pixelInset = {centre.x - 0.5f * drawn.x, centre.y - 0.5f * drawn.y, drawn.x, drawn.y};
    }
    if (ScreenText* text = gameObject().getComponent<ScreenText>().get()) {
        const float s = HudLayout::scale(world().screen());
        float height = textHeight * s;
        if (textWidth > 0.0f && !text->text.empty()) {
            const float width = world().textMetrics().width(text->text, height);
            if (width > textWidth * s) height *= textWidth * s / width;
        }
        // Whole pixels, as the font is drawn, so the text measured is the text shown.
        text->pixelHeight = std::max(1.0f, std::floor(height));
        const float descent = 1.0f - world().textMetrics().ascent();
        // Sets the baseline so that the whole line, descent included, straddles the centre: with
        // an ascent of 0.8 it lies 0.3 of the height below.
        text->position = {centre.x, centre.y + (descent - 0.5f) * text->pixelHeight};
    }
}

}  // namespace Baizora

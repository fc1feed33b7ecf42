// The one look of the menu and HUD pictures: rounded faces with a rim, a soft shadow and a gloss,
// white DejaVu Sans Bold labels, and helpers to paint shapes onto them.
#pragma once

#include <functional>
#include <string>

#include "art/Canvas.h"
#include "art/Shapes.h"

namespace Baizora::Art {

class Font;

struct ButtonColours {
    Rgb top, bottom, rim, text;
};

// Menu buttons: dark slate with a brass rim, so they stand out against the green table behind the menu.
constexpr ButtonColours kMenuButton{hex(0x34464e), hex(0x131b1f), hex(0xd9b25a), hex(0xffffff)};
// The one action that starts a game: warm amber, dark text.
constexpr ButtonColours kPrimaryButton{hex(0xf7c95c), hex(0xd0861a), hex(0xfff1c7), hex(0x2a1805)};
// Round HUD buttons over the table: near-black with a white rim and a white pictogram.
constexpr ButtonColours kHudButton{hex(0x3a4146), hex(0x101315), hex(0xf2f2f2), hex(0xffffff)};

// A face of `radius` filling a width x height picture less a margin for its shadow.
Canvas buttonFace(int width, int height, float radius, const ButtonColours& colours);
// Paints where `distance` (pixels, negative inside) covers, at `alpha`, with a soft dark drop shadow if
// asked.
void fillShape(Canvas& canvas, const std::function<float(vec2)>& distance, Rgb colour, float alpha = 1.0f,
               bool shadow = false);
// `label` centred on (cx, cy), `height` pixels tall, with a soft shadow for contrast.
void drawLabel(Canvas& canvas, const Font& font, const std::string& label, float height, float cx, float cy,
               Rgb colour);

}  // namespace Baizora::Art

/*
 * Paints the menu and HUD pictures in memory and returns them with their file names. Each helper
 * builds one kind of picture: buttons start from a shared face and get a label, pictogram or ball
 * on top, while the panel and power track are computed pixel by pixel from signed distances. The
 * spin ball and the power knob go through the same sphere shading as the ball icons. The order of
 * drawing matters, since later shapes cover earlier ones, and the font is needed just for the
 * pictures that carry text.
 */
#include "art/GuiPictures.h"

#include <cmath>

#include "art/ButtonStyle.h"
#include "art/Font.h"
#include "art/Pictograms.h"
#include "art/ShadedBall.h"

namespace Baizora::Art {

namespace {

constexpr int kTextWidth = 512, kTextHeight = 128, kRound = 128;
constexpr float kTextRadius = 40.0f;
constexpr Rgb kWhite{1, 1, 1};

// Text width grows in proportion to height, so 60 * 380 / (width at 60) is the height at which the
// label is 380 pixels wide. A label measuring 475 drops to height 48, and one of 380 or less stays
// at 60.
Canvas textButton(const Font& font, const std::string& label, const ButtonColours& colours) {
    Canvas face = buttonFace(kTextWidth, kTextHeight, kTextRadius, colours);
    // Long labels shrink to stay clear of the rounded ends.
    const float height = std::min(60.0f, 60.0f * 380.0f / font.widthOf(label, 60.0f));
    drawLabel(face, font, label, height, kTextWidth / 2.0f, kTextHeight / 2.0f - 2, colours.text);
    return face;
}

// A choice button: a small caption in the rim colour over the current value.
Canvas choiceButton(const Font& font, const std::string& caption, const std::string& value) {
    Canvas face = buttonFace(kTextWidth, kTextHeight, kTextRadius, kMenuButton);
    drawLabel(face, font, caption, 24.0f, kTextWidth / 2.0f, 36.0f, kMenuButton.rim);
    // The value is fitted to 380 pixels like a text button's label, but from a height of 50, as
    // the caption takes up the top of the face.
    const float height = std::min(50.0f, 50.0f * 380.0f / font.widthOf(value, 50.0f));
    drawLabel(face, font, value, height, kTextWidth / 2.0f, 78.0f, kMenuButton.text);
    return face;
}

// Takes a callable with the arguments (point, centre, scale), so most pictogram functions can be
// passed as they are. The speaker has an extra on/off flag and needs a lambda to bind it. The
// scale is 1 because the pictograms are laid out for this face size of 128.
template <class Distance>
Canvas hudButton(Distance pictogram) {
    Canvas face = buttonFace(kRound, kRound, kRound / 2.0f, kHudButton);
    const vec2 c(kRound / 2.0f, kRound / 2.0f - 2);
    fillShape(
        face, [&](vec2 p) { return pictogram(p, c, 1.0f); }, kHudButton.text, 1.0f, true);
    return face;
}

// The game choice: a big ball of that game over its name.
Canvas gameButton(const Font& font, int ball, const std::string& label) {
    constexpr int kSize = 256;
    Canvas face = buttonFace(kSize, kSize, 44.0f, kMenuButton);
    // The margin is (256 - 144) / 2 = 56 on the left and right. From 22 down, the icon ends at
    // 166, which leaves room for the name centred at 204.
    face.draw(ballIcon(font, ball, 144), (kSize - 144) / 2, 22);
    drawLabel(face, font, label, 46.0f, kSize / 2.0f, 204.0f, kMenuButton.text);
    return face;
}

// A 9-slice panel: keep 64-pixel borders, stretch the flat middle.
Canvas panel() {
    constexpr int kSize = 256;
    Canvas out(kSize, kSize);
    // The edge lies 2 pixels inside the canvas and the corner radius is 40, so the corners end 42
    // pixels in, within the 64-pixel border. A larger radius or inset must stay below 64, or
    // stretching would distort the corners.
    const vec2 c(kSize / 2.0f, kSize / 2.0f), half(kSize / 2.0f - 2, kSize / 2.0f - 2);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d =
                roundedBoxDistance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, c, half, 40);
            // This is the weight of the dark fill, not of the rim: it is 0 from the edge to 2.5
            // pixels inside, where the rim colour shows, and reaches 1 at 3.5 pixels inside. The
            // opacity below follows it, from 0.96 on the rim to 0.9 in the middle.
            const float rim = coverageOf(d + 3);
            out.blend(x, y, mix(kMenuButton.rim, hex(0x10181c), rim),
                      coverageOf(d) * (0.9f + 0.06f * (1 - rim)));
        }
    return out;
}

Canvas powerTrack() {
    constexpr int kWidth = 512, kHeight = 64;
    const Rgb low = hex(0x41c46b), middle = hex(0xf2c94c), high = hex(0xe2483a);
    Canvas out(kWidth, kHeight);
    const vec2 c(kWidth / 2.0f, kHeight / 2.0f);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The inner shape is 7 pixels smaller on every side than the outer one, which leaves a
            // dark casing around the coloured groove.
            const float outer = roundedBoxDistance(p, c, {kWidth / 2.0f - 2, 26}, 26);
            const float inner = roundedBoxDistance(p, c, {kWidth / 2.0f - 9, 19}, 19);
            // The groove runs from x = 9 to 503, so t goes from 0 to 1 over exactly its 494
            // pixels. At x = 132.5, t is 0.25 and the fill is halfway from low to middle; both
            // halves of the gradient meet at the middle colour when t is 0.5.
            const float t = std::clamp((p.x - 9) / (kWidth - 18), 0.0f, 1.0f);
            Rgb fill = t < 0.5f ? mix(low, middle, t * 2) : mix(middle, high, t * 2 - 1);
            // Lit from above: lighter at the top of the groove, darker at the bottom.
            fill = fill * (1.12f - 0.35f * (p.y - 13) / 38.0f);
            // The groove spans y = 13 to 51, so the shading factor above falls from 1.12 to 0.77
            // across it.
            out.blend(x, y, mix(hex(0x0c1113), fill, coverageOf(inner)), 0.92f * coverageOf(outer));
        }
    return out;
}

Canvas spinBall() {
    constexpr int kSize = 256;
    Coverage cross(kSize, kSize);
    // Whole pixel coordinates about (size - 1) / 2, as in shadedBall, so that the mark sits in the
    // exact middle of the ball.
    const vec2 c((kSize - 1) / 2.0f, (kSize - 1) / 2.0f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const vec2 p(static_cast<float>(x), static_cast<float>(y));
            const float reach = circleDistance(p, c, kSize * 0.36f);
            // The smaller of the two axis distances joins both lines into a cross, each 2.4 pixels
            // thick, and the maximum with reach cuts its arms off at 0.36 of the size, about 92
            // pixels from the centre.
            const float lines = std::max(std::min(std::abs(p.x - c.x), std::abs(p.y - c.y)) - 1.2f, reach);
            const float ring = std::abs(circleDistance(p, c, kSize * 0.2f)) - 1.2f;
            cross.at(x, y) = 0.8f * coverageOf(std::min(lines, ring));
        }
    return shadedBall(kSize, cross, hex(0x8a9096), [](float, float) -> Rgb { return {0.96f, 0.96f, 0.94f}; });
}

Canvas spinDot() {
    constexpr int kSize = 32;
    Canvas out(kSize, kSize);
    const vec2 c(kSize / 2.0f, kSize / 2.0f);
    fillShape(
        out, [&](vec2 p) { return circleDistance(p, c, 12); }, kWhite, 1.0f, true);
    // Drawn second, so the red disc of radius 9 leaves a 3-pixel white rim of the larger one.
    fillShape(
        out, [&](vec2 p) { return circleDistance(p, c, 9); }, hex(0xd8201a));
    return out;
}

Canvas powerKnob() {
    // shadedBall reads the mask at every pixel it paints, so even a ball without a label needs one
    // of the full size.
    const Coverage none(96, 96);
    return shadedBall(96, none, kWhite, [](float, float) -> Rgb { return hex(0xe9dcb8); });
}

}  // namespace

std::vector<NamedPicture> guiPictures(const Font& font) {
    std::vector<NamedPicture> out;
    // Adds the folder and the extension, so "GUI_start" becomes "GUI/GUI_start.png". The picture
    // is taken by value and moved into the list.
    auto add = [&](const std::string& name, Canvas picture) {
        out.push_back({"GUI/" + name + ".png", std::move(picture)});
    };
    add("GUI_opponent_practice", choiceButton(font, "OPPONENT", "Practice"));
    add("GUI_opponent_computer", choiceButton(font, "OPPONENT", "vs Computer"));
    add("GUI_opponent_2players", choiceButton(font, "OPPONENT", "2 Players"));
    add("GUI_quality_low", choiceButton(font, "GRAPHICS", "Low"));
    add("GUI_quality_medium", choiceButton(font, "GRAPHICS", "Medium"));
    add("GUI_quality_high", choiceButton(font, "GRAPHICS", "High"));
    add("GUI_start", textButton(font, "Start", kPrimaryButton));
    add("GUI_play", textButton(font, "Play", kPrimaryButton));
    add("GUI_demo_table", textButton(font, "New Demo Game", kMenuButton));
    add("GUI_options", textButton(font, "Options", kMenuButton));
    add("GUI_back", textButton(font, "Back", kMenuButton));
    add("GUI_8ball", gameButton(font, 8, "8-Ball"));
    add("GUI_9ball", gameButton(font, 9, "9-Ball"));
    add("GUI_sound_on", hudButton([](vec2 p, vec2 c, float s) { return speakerDistance(p, c, s, true); }));
    add("GUI_sound_off", hudButton([](vec2 p, vec2 c, float s) { return speakerDistance(p, c, s, false); }));
    add("GUI_pause", hudButton(pauseDistance));
    add("GUI_view", hudButton(viewDistance));
    add("GUI_resume", hudButton(resumeDistance));
    add("GUI_restart", hudButton(restartDistance));
    add("GUI_menu", hudButton(homeDistance));
    add("GUI_panel", panel());
    add("GUI_power_track", powerTrack());
    add("GUI_power_knob", powerKnob());
    add("GUI_spin_ball", spinBall());
    add("GUI_spin_dot", spinDot());
    return out;
}

}  // namespace Baizora::Art

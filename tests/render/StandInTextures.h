/*
 * Each picture is described by a function from pixel to colour: writeTexture calls it for every
 * pixel, packs the results as opaque RGBA and saves a PNG, creating the folder first.
 * writeStandInTextures is the entry point and fills table, room and balls under the given folder.
 * The colours come from fixed formulas with no random seed, so repeated runs draw the same
 * pictures.
 */
#pragma once
// Small pictures written into a temporary content folder, so the renderer can be checked and
// measured without the game's own textures: plain colours with a little noise, and ball maps
// laid out as the game's are (equirectangular, stripe band, white discs at u 0.25 and 0.75).
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image_write.h>
#include <stb_perlin.h>
#include <glm/glm.hpp>

namespace Baizora::test {

// The usual pool set, balls 1 to 8 (9 to 15 repeat 1 to 7 as stripes), linear-ish sRGB bytes.
inline glm::u8vec3 ballColour(int number) {
    static const std::array<glm::u8vec3, 8> colours{{{250, 200, 20},
                                                     {20, 60, 190},
                                                     {210, 30, 25},
                                                     {95, 35, 150},
                                                     {245, 115, 15},
                                                     {15, 135, 60},
                                                     {135, 25, 25},
                                                     {15, 15, 15}}};
    // The cue ball must leave before the table lookup: 0 - 1 is negative and would become a huge
    // index.
    if (number == 0) return {245, 242, 232};
    // Ball 9 gives 8 % 8 = 0, the yellow of ball 1; ball 15 gives 14 % 8 = 6, the colour of ball
    // 7.
    return colours[static_cast<std::size_t>((number - 1) % 8)];
}

// `colourAt(x, y)` returns a colour on the 0 to 255 scale, not 0 to 1; row 0 is the top of the
// picture.
inline void writeTexture(const std::filesystem::path& file, int w, int h, auto colourAt) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Clamped before the casts below, since converting a float outside the range of a byte
            // is undefined.
            const glm::vec3 c = glm::clamp(colourAt(x, y), glm::vec3(0.0f), glm::vec3(255.0f));
            const std::size_t at = static_cast<std::size_t>((y * w + x) * 4);
            px[at] = static_cast<unsigned char>(c.r);
            px[at + 1] = static_cast<unsigned char>(c.g);
            px[at + 2] = static_cast<unsigned char>(c.b);
            px[at + 3] = 255;
        }
    }
    stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4);
}

// Ball maps of `w` x w/2; a number's disc is left white (the game's maps carry the digits).
inline void writeBallTexture(const std::filesystem::path& dir, int number, int w) {
    const int h = w / 2;
    const glm::vec3 colour(ballColour(number));
    const bool stripe = number >= 9;
    writeTexture(dir / ("balls/ball" + std::to_string(number) + ".png"), w, h, [&](int x, int y) {
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        const float lat = (0.5f - v) * 3.14159265f, lon = u * 6.2831853f;
        // The point of the unit sphere under this pixel, y up: u 0.25 gives (0, 0, -1) and u 0.75
        // gives (0, 0, 1), the centres of the two discs below.
        const glm::vec3 p(std::cos(lon) * std::cos(lat), std::sin(lat), -std::sin(lon) * std::cos(lat));
        const glm::vec3 white(245.0f, 242.0f, 232.0f);
        if (number == 0) return white;
        for (const glm::vec3 disc : {glm::vec3(0, 0, -1), glm::vec3(0, 0, 1)})
            if (glm::dot(p, disc) > 0.93f) return white;
        // p.y is the sine of the latitude, so the coloured band reaches about 21 degrees either
        // side of the equator.
        if (stripe && std::abs(p.y) > 0.36f) return white;
        return colour;
    });
}

inline void writeStandInTextures(const std::filesystem::path& dir, int ballWidth = 128) {
    auto noise = [](float x, float y, float scale) {
        return stb_perlin_noise3(x * scale, y * scale, 0.5f, 0, 0, 0);
    };
    writeTexture(dir / "table/cloth.png", 128, 128, [&](int x, int y) {
        // The second term is a one-pixel checkerboard: where the noise is 0, odd pixels have green
        // 107 and even ones 102.
        const float n =
            noise(static_cast<float>(x), static_cast<float>(y), 0.25f) * 6.0f + ((x + y) % 2) * 5.0f;
        return glm::vec3(18.0f, 102.0f + n, 62.0f + n * 0.5f);
    });
    writeTexture(dir / "table/wood.png", 256, 64, [&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // Noise bends the sine's rows into wavy grain between 0 and 1, so the wood's brightness
        // runs from 0.75 to 1.10.
        const float grain = std::sin(fy * 0.9f + noise(fx, fy, 0.04f) * 8.0f) * 0.5f + 0.5f;
        return glm::vec3(92.0f, 38.0f, 20.0f) * (0.75f + 0.35f * grain);
    });
    writeTexture(dir / "table/leather.png", 64, 64, [&](int x, int y) {
        return glm::vec3(40.0f, 26.0f, 18.0f) *
               (0.9f + 0.2f * noise(static_cast<float>(x), static_cast<float>(y), 0.3f));
    });
    writeTexture(dir / "table/sight.png", 16, 16, [](int, int) { return glm::vec3(236.0f, 226.0f, 200.0f); });
    writeTexture(dir / "room/floor.png", 256, 256, [&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // Planks are 32 rows high in three repeating shades, and the first row of each is a dark
        // seam: y = 32 gives 0.08 - 0.4 = -0.32.
        const float plank = static_cast<float>((y / 32) % 3) * 0.08f + (y % 32 == 0 ? -0.4f : 0.0f);
        // y runs six times faster through the noise than x, which draws it out into streaks along
        // the planks.
        return glm::vec3(120.0f, 74.0f, 42.0f) * (0.85f + plank + 0.15f * noise(fx, fy * 6.0f, 0.03f));
    });
    writeTexture(dir / "room/wall.png", 128, 128, [&](int x, int y) {
        return glm::vec3(118.0f, 70.0f, 48.0f) *
               (0.9f + 0.1f * noise(static_cast<float>(x), static_cast<float>(y), 0.1f));
    });
    for (int i = 0; i < 16; ++i) writeBallTexture(dir, i, ballWidth);
}

}  // namespace Baizora::test

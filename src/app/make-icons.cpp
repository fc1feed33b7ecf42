// baizora-make-icons: draws the ball icons content/textures/GUI/GUI_ballNN.png (1 to 15): a shaded
// ball in its colour, a white band for the stripes, and its number on a white disc.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>
#include <stb_truetype.h>

namespace {

constexpr int kSize = 64;

struct Rgb {
    float r, g, b;
};

// The usual colours of a pool set, 1 to 8; 9 to 15 repeat 1 to 7 as stripes.
constexpr std::array<Rgb, 8> kColours{{{0.98f, 0.80f, 0.10f},
                                       {0.10f, 0.25f, 0.75f},
                                       {0.85f, 0.12f, 0.10f},
                                       {0.40f, 0.15f, 0.60f},
                                       {0.98f, 0.45f, 0.05f},
                                       {0.05f, 0.55f, 0.25f},
                                       {0.55f, 0.10f, 0.10f},
                                       {0.06f, 0.06f, 0.06f}}};

std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Coverage (0..1) of `label` rendered at `height` pixels, centred on the square picture.
std::vector<float> inkOf(const stbtt_fontinfo& info, const std::string& label, float height) {
    std::vector<float> ink(kSize * kSize, 0.0f);
    const float scale = stbtt_ScaleForPixelHeight(&info, height);
    const float c = (kSize - 1) / 2.0f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float width = 0;
    for (char ch : label) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, ch, &adv, &lsb);
        width += adv * scale;
    }
    float pen = c - width / 2.0f;
    const int baseline = static_cast<int>(c + (ascent + descent) * scale / 2.0f);
    for (char ch : label) {
        int adv = 0, lsb = 0, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(&info, ch, &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&info, ch, scale, scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        std::vector<unsigned char> glyph(static_cast<std::size_t>(std::max(w * h, 1)));
        stbtt_MakeCodepointBitmap(&info, glyph.data(), w, h, w, scale, scale, ch);
        const int ox = static_cast<int>(std::lround(pen)) + x0, oy = baseline + y0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int X = ox + x, Y = oy + y;
                if (X >= 0 && X < kSize && Y >= 0 && Y < kSize)
                    ink[Y * kSize + X] = std::max(ink[Y * kSize + X], glyph[y * w + x] / 255.0f);
            }
        pen += adv * scale;
    }
    return ink;
}

// Draws a lit sphere; `surface` gives the colour at a pixel (before the ink of the label).
template <class Surface>
std::vector<unsigned char> sphere(const std::vector<float>& ink, Rgb inkColour, Surface surface) {
    std::vector<unsigned char> px(kSize * kSize * 4, 0);
    const float c = (kSize - 1) / 2.0f, radius = kSize / 2.0f - 1.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = x - c, dy = y - c, d = std::sqrt(dx * dx + dy * dy);
            const float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);  // anti-aliased rim
            if (cover <= 0) continue;
            Rgb col = surface(dx / radius, dy / radius);
            const float t = ink[y * kSize + x];
            col = {col.r * (1 - t) + inkColour.r * t, col.g * (1 - t) + inkColour.g * t,
                   col.b * (1 - t) + inkColour.b * t};
            // Light from the upper left, a highlight and a darker rim.
            const float nz = std::sqrt(std::max(0.0f, 1.0f - (d / radius) * (d / radius)));
            const float light =
                0.55f + 0.45f * std::clamp((-dx * 0.5f - dy * 0.6f) / radius * 0.6f + nz * 0.8f, 0.0f, 1.0f);
            const float shine = std::pow(
                std::max(0.0f, 1.0f - std::hypot(dx + radius * 0.35f, dy + radius * 0.4f) / (radius * 0.3f)),
                2.0f);
            auto channel = [&](float v) {
                return static_cast<unsigned char>(std::clamp(v * light + shine * 0.6f, 0.0f, 1.0f) * 255.0f +
                                                  0.5f);
            };
            unsigned char* p = &px[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = channel(col.r);
            p[1] = channel(col.g);
            p[2] = channel(col.b);
            p[3] = static_cast<unsigned char>(cover * 255.0f + 0.5f);
        }
    return px;
}

bool writePng(const std::filesystem::path& dir, const std::string& name,
              const std::vector<unsigned char>& px) {
    const std::string out = (dir / name).string();
    if (stbi_write_png(out.c_str(), kSize, kSize, 4, px.data(), kSize * 4)) return true;
    std::fprintf(stderr, "baizora-make-icons: cannot write %s\n", out.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: baizora-make-icons FONT.ttf OUT_DIR\n");
        return 2;
    }
    const std::vector<unsigned char> font = readFile(argv[1]);
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        std::fprintf(stderr, "baizora-make-icons: cannot read the font %s\n", argv[1]);
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    const std::filesystem::path dir = argv[2];
    for (int n = 1; n <= 15; ++n) {
        const Rgb base = kColours[static_cast<std::size_t>(n <= 8 ? n - 1 : n - 9)];
        const bool stripe = n > 8;
        const auto ink = inkOf(info, std::to_string(n), n < 10 ? 22.0f : 19.0f);
        const auto ball = sphere(ink, {0, 0, 0}, [&](float u, float v) -> Rgb {
            if (std::hypot(u, v) < 0.42f) return {0.98f, 0.98f, 0.95f};  // the number disc
            if (stripe && std::abs(v) > 0.45f) return {0.96f, 0.95f, 0.90f};
            return base;
        });
        char name[64];
        std::snprintf(name, sizeof name, "GUI_ball%02d.png", n);
        if (!writePng(dir, name, ball)) return 1;
    }
    // The fire button: a red knob with its word in white.
    const auto fire = sphere(inkOf(info, "FIRE", 17.0f), {1, 1, 1}, [](float, float) -> Rgb {
        return {0.80f, 0.08f, 0.06f};
    });
    if (!writePng(dir, "GUI_fire.png", fire)) return 1;
    return 0;
}

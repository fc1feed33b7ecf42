// baizora-make-icons: draws the ball icons content/textures/GUI/GUI_ballNN.png (1 to 15): a shaded
// ball in its colour, a white band for the stripes, and its number on a white disc; and the fire button.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/Font.h"
#include "art/ShadedBall.h"

namespace {

constexpr int kSize = 64;

bool write(const Baizora::Art::Canvas& picture, const std::filesystem::path& file) {
    std::string error;
    if (picture.writePng(file, error)) return true;
    std::fprintf(stderr, "baizora-make-icons: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Baizora::Art;
    if (argc != 3) {
        std::fprintf(stderr, "usage: baizora-make-icons FONT.ttf OUT_DIR\n");
        return 2;
    }
    std::string error;
    const auto font = Font::load(argv[1], error);
    if (!font) {
        std::fprintf(stderr, "baizora-make-icons: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path dir = argv[2];
    for (int n = 1; n <= 15; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "GUI_ball%02d.png", n);
        if (!write(ballIcon(*font, n, kSize), dir / name)) return 1;
    }
    // The fire button: a red knob with its word in white.
    const auto fire = shadedBall(kSize, font->ink("FIRE", 17.0f, kSize), {1, 1, 1}, [](float, float) -> Rgb {
        return {0.80f, 0.08f, 0.06f};
    });
    return write(fire, dir / "GUI_fire.png") ? 0 : 1;
}

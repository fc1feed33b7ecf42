// baizora-make-textures: draws every picture of the game from code into content/textures: the table's
// cloth, wood, leather and sights, the room, the ball maps, the menu and HUD pictures and the
// application icon. With --preview FILE it also writes a sheet of the ball maps wrapped on spheres.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "art/AppIcon.h"
#include "art/BallMap.h"
#include "art/BallPreview.h"
#include "art/Font.h"
#include "art/GuiPictures.h"
#include "art/RoomTextures.h"
#include "art/TableTextures.h"

namespace {

bool write(const Baizora::Art::Canvas& picture, const std::filesystem::path& file, bool keepAlpha = false) {
    std::string error;
    if (picture.writePng(file, error, keepAlpha)) return true;
    std::fprintf(stderr, "baizora-make-textures: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Baizora::Art;
    const bool preview = argc == 5 && std::strcmp(argv[3], "--preview") == 0;
    if (argc != 3 && !preview) {
        std::fprintf(stderr, "usage: baizora-make-textures FONT.ttf OUT_DIR [--preview SHEET.png]\n");
        return 2;
    }
    std::string error;
    const auto font = Font::load(argv[1], error);
    if (!font) {
        std::fprintf(stderr, "baizora-make-textures: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path dir = argv[2];
    const std::pair<const char*, Canvas> surfaces[] = {
        {"table/cloth.png", clothTexture()},     {"table/wood.png", woodTexture()},
        {"table/leather.png", leatherTexture()}, {"table/sight.png", sightTexture()},
        {"room/floor.png", floorTexture()},      {"room/wall.png", wallTexture()},
    };
    for (const auto& [name, picture] : surfaces)
        if (!write(picture, dir / name)) return 1;
    std::vector<Canvas> balls;
    for (int n = 0; n <= 15; ++n) {
        balls.push_back(ballMap(*font, n));
        // Ball maps stay RGBA, as the 3D view's ball material expects.
        if (!write(balls.back(), dir / "balls" / ("ball" + std::to_string(n) + ".png"), true)) return 1;
    }
    for (const NamedPicture& gui : guiPictures(*font))
        if (!write(gui.picture, dir / gui.name)) return 1;
    for (int size : {16, 32, 48, 64, 128, 256, 512})
        if (!write(appIcon(*font, size), dir / "icon" / ("baizora-" + std::to_string(size) + ".png")))
            return 1;
    if (preview && !write(ballContactSheet(balls, 96), argv[4])) return 1;
    return 0;
}

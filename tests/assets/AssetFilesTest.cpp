// Every asset the game names is committed and decodes: the pictures at their stated sizes, the sounds
// and music as Ogg Vorbis of a sensible length; and every texture a scene or template names exists.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/ContentFiles.h"

namespace {

using namespace Baizora;
namespace fs = std::filesystem;

// One entry is a path under content/textures without its ".png", and the exact pixel size the
// decoded file must have.
struct NamedPicture {
    std::string name;
    int width, height;
};

// Builds the list from a fixed table plus families of names made by loops, so a new picture is
// checked at its size only once it is added here.
std::vector<NamedPicture> namedPictures() {
    std::vector<NamedPicture> out = {
        {"table/cloth", 512, 512},      {"table/wood", 1024, 256},       {"table/leather", 256, 256},
        {"table/sight", 128, 64},       {"room/floor", 512, 512},        {"room/wall", 512, 512},
        {"GUI/GUI_fire", 64, 64},       {"GUI/GUI_panel", 256, 256},     {"GUI/GUI_power_track", 512, 64},
        {"GUI/GUI_power_knob", 96, 96}, {"GUI/GUI_spin_ball", 256, 256}, {"GUI/GUI_spin_dot", 32, 32},
        {"GUI/GUI_8ball", 256, 256},    {"GUI/GUI_9ball", 256, 256},
    };
    for (int n = 0; n <= 15; ++n) out.push_back({"balls/ball" + std::to_string(n), 256, 128});
    // Single digits are padded here, unlike the ball maps above: n = 7 gives "GUI/GUI_ball07" but
    // "balls/ball7". There is no GUI picture for 0.
    for (int n = 1; n <= 15; ++n)
        out.push_back({std::string("GUI/GUI_ball") + (n < 10 ? "0" : "") + std::to_string(n), 64, 64});
    for (const char* name : {"opponent_practice", "opponent_computer", "opponent_2players", "quality_low",
                             "quality_medium", "quality_high", "start", "options", "back"})
        out.push_back({std::string("GUI/GUI_") + name, 512, 128});
    for (const char* name : {"sound_on", "sound_off", "pause", "resume", "restart", "menu"})
        out.push_back({std::string("GUI/GUI_") + name, 128, 128});
    // Icons are square and carry their size in the name, so 48 expects "icon/baizora-48" to be 48
    // by 48.
    for (int size : {16, 32, 48, 64, 128, 256, 512})
        out.push_back({"icon/baizora-" + std::to_string(size), size, size});
    return out;
}

TEST(AssetFiles, EveryNamedPictureDecodesAtItsSize) {
    for (const NamedPicture& named : namedPictures()) {
        const auto picture =
            ContentFiles::loadPicture(ContentFiles::contentDir() / "textures" / (named.name + ".png"));
        // A missing picture has to end the test, because the lines below dereference it; a wrong
        // size is only recorded and the loop goes on.
        ASSERT_TRUE(picture) << named.name << ".png is missing or broken";
        EXPECT_EQ(picture->width, named.width) << named.name;
        EXPECT_EQ(picture->height, named.height) << named.name;
    }
    // The loop above has already decoded these sixteen maps, or the test would have ended, so the
    // result is dereferenced unchecked. The decoded pixels have four channels whatever the file
    // holds, so only fileChannels can show a map saved without alpha.
    for (int n = 0; n <= 15; ++n)  // the ball material reads RGBA straight from the file
        EXPECT_EQ(ContentFiles::loadPicture(ContentFiles::contentDir() / "textures/balls" /
                                            ("ball" + std::to_string(n) + ".png"))
                      ->fileChannels,
                  4);
}

TEST(AssetFiles, SoundsAreShortAndTunesLongEnoughToLoop) {
    // The name is a path under content without ".ogg", and both bounds are inclusive.
    struct Clip {
        std::string name;
        double minSeconds, maxSeconds;
    };
    const Clip clips[] = {
        {"sounds/strike", 0.02, 1},      {"sounds/ball", 0.02, 1},    {"sounds/cushion", 0.02, 1},
        {"sounds/pocket", 0.02, 1.5},    {"sounds/foul", 0.1, 2},     {"sounds/button", 0.01, 0.5},
        {"music/corner-pocket", 40, 90}, {"music/side-spin", 40, 90}, {"music/blue-chalk", 40, 90},
    };
    for (const Clip& clip : clips) {
        const fs::path file = ContentFiles::contentDir() / (clip.name + ".ogg");
        const auto seconds = ContentFiles::oggSeconds(file);
        // Stops before the length is dereferenced and before file_size, which throws for a file
        // that does not exist.
        ASSERT_TRUE(seconds) << file << " is missing or not Ogg Vorbis";
        EXPECT_GE(*seconds, clip.minSeconds) << clip.name;
        EXPECT_LE(*seconds, clip.maxSeconds) << clip.name;
        // The limit is 1,048,576 bytes, and a file of exactly that size fails.
        EXPECT_LT(fs::file_size(file), 1u << 20) << clip.name;
        // Each tune must also have a MIDI file of the same name beside its Ogg file.
        if (clip.name.starts_with("music/")) {
            EXPECT_TRUE(fs::exists(ContentFiles::contentDir() / (clip.name + ".mid"))) << clip.name;
        }
    }
}

// Walks the whole tree instead of a list, so it also covers files that the tests above do not
// name. Extensions are compared exactly, and other kinds of file are passed over.
TEST(AssetFiles, EveryPictureAndSoundUnderContentDecodes) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ContentFiles::contentDir())) {
        const fs::path& file = entry.path();
        if (file.extension() == ".png") {
            EXPECT_TRUE(ContentFiles::loadPicture(file)) << file;
            ++checked;
        } else if (file.extension() == ".ogg") {
            EXPECT_TRUE(ContentFiles::oggSeconds(file)) << file;
            ++checked;
        }
    }
    // Without this, a content folder holding no pictures or sounds would pass, since the loop
    // would check nothing.
    EXPECT_GT(checked, 0);
}

// A string such as "GUI/GUI_fire" whose first part is a folder of content/textures names a picture.
void expectTexturesExist(const nlohmann::json& node, const fs::path& source) {
    // Objects and arrays both recurse. Iterating an object yields its values, so its keys are not
    // taken for picture names.
    if (node.is_structured()) {
        for (const auto& child : node) expectTexturesExist(child, source);
        return;
    }
    if (!node.is_string()) return;
    const std::string value = node.get<std::string>();
    const auto slash = value.find('/');
    // A leading slash leaves an empty first part, and textures / "" is the textures folder itself,
    // which would pass the folder test below.
    if (slash == std::string::npos || slash == 0) return;
    const fs::path textures = ContentFiles::contentDir() / "textures";
    // This tells picture names from other strings with a slash: "GUI/GUI_fire" is checked if
    // textures/GUI is a folder, and then needs textures/GUI/GUI_fire.png.
    if (!fs::is_directory(textures / value.substr(0, slash))) return;
    EXPECT_TRUE(fs::exists(textures / (value + ".png"))) << source << " names the missing picture " << value;
}

TEST(AssetFiles, EveryTextureThatAScenesOrTemplateNamesExists) {
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::directory_iterator(ContentFiles::contentDir() / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // The last argument turns parse exceptions off, so bad JSON comes back as a discarded
            // value and the next line can name the file.
            const auto json = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << entry.path();
            expectTexturesExist(json, entry.path());
        }
}

}  // namespace

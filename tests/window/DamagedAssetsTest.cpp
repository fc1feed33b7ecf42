// Damaged fonts and pictures too large to hold: each is refused with one line naming the file, and
// the game goes on with ImGui's own font, texts not drawn, or the picture plain, never a crash.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/ImGuiBackend.h"
#include "engine/render/FontFile.h"
#include "host/Input.h"
#include "host/Screen.h"
#include "render/RenderRig.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

const std::string kDejaVu = render::RendererOptions{}.fontFile.string();

std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(random() & 0xFF);
    return out;
}

struct DamagedFont {
    const char* name;
    std::string bytes;
    const char* problem;  // part of the reason given
};

std::uint32_t bigEndian(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// The font with its last Unicode character map (the one stb_truetype reads) sent far beyond the file,
// the others left sound.
std::string lastCharacterMapAstray(std::string font) {
    std::size_t cmap = 0;
    for (std::uint32_t i = 0; i < bigEndian(font, 4, 2); ++i)
        if (font.compare(12 + 16 * i, 4, "cmap") == 0) cmap = bigEndian(font, 12 + 16 * i + 8, 4);
    std::size_t last = 0;
    for (std::uint32_t i = 0; i < bigEndian(font, cmap + 2, 2); ++i) {
        const std::size_t record = cmap + 4 + 8 * i;
        const std::uint32_t platform = bigEndian(font, record, 2), encoding = bigEndian(font, record + 2, 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) last = record;
    }
    font.replace(last + 4, 4, std::string("\x7F\xFF\xFF\x00", 4));
    return font;
}

// Every outline of two contours or more with its last point made a contour of its own: where that
// point lies off the curve, stb_truetype would read the point after it, beyond the outline (found by
// the font fuzzer).
std::string lastPointsAlone(std::string font) {
    std::size_t head = 0, loca = 0, glyf = 0, maxp = 0;
    for (std::uint32_t i = 0; i < bigEndian(font, 4, 2); ++i) {
        const std::size_t record = 12 + 16 * i;
        const std::size_t offset = bigEndian(font, record + 8, 4);
        for (auto [tag, where] :
             {std::pair{"head", &head}, {"loca", &loca}, {"glyf", &glyf}, {"maxp", &maxp}})
            if (font.compare(record, 4, tag) == 0) *where = offset;
    }
    const bool longOffsets = bigEndian(font, head + 50, 2) == 1;
    for (std::uint32_t g = 0; g < bigEndian(font, maxp + 4, 2); ++g) {
        const std::size_t at =
            glyf + (longOffsets ? bigEndian(font, loca + 4 * g, 4) : 2 * bigEndian(font, loca + 2 * g, 2));
        const std::uint32_t contours = bigEndian(font, at, 2);
        if (contours < 2 || contours >= 0x8000) continue;
        const std::uint32_t points = bigEndian(font, at + 10 + 2 * (contours - 1), 2) + 1;
        font[at + 10 + 2 * (contours - 2)] = static_cast<char>((points - 2) >> 8);
        font[at + 10 + 2 * (contours - 2) + 1] = static_cast<char>((points - 2) & 0xFF);
    }
    return font;
}

std::vector<DamagedFont> damagedFonts() {
    const std::string real = TempDir::read(kDejaVu);
    std::string badTable = real;
    badTable[12 + 8] = '\x7F';  // the first table's offset, far beyond the file
    return {
        {"empty", "", "too short"},
        {"cut in its header", real.substr(0, 100), "truncated"},
        {"cut in half", real.substr(0, real.size() / 2), "truncated"},
        {"missing its last byte", real.substr(0, real.size() - 1), "truncated"},
        {"garbage", noise(64 * 1024, 1), "not a TrueType font"},
        {"real header over garbage", real.substr(0, 12) + noise(real.size() - 12, 2), "truncated"},
        {"a table beyond the file", badTable, "ends beyond the file"},
        {"its last character map beyond the file", lastCharacterMapAstray(real), "no Unicode character map"},
        {"outlines ending in a contour of one point", lastPointsAlone(real), "one point off the curve"},
    };
}

TEST(DamagedFont, EachIsRefusedWithItsReasonAndTheRealOneIsTaken) {
    ASSERT_TRUE(std::filesystem::exists(kDejaVu));
    const std::string real = TempDir::read(kDejaVu);
    EXPECT_EQ(render::fontProblem(std::vector<unsigned char>(real.begin(), real.end())), "");
    for (const DamagedFont& f : damagedFonts()) {
        TempDir dir;
        auto read = render::readFontFile(dir.write("DejaVuSans.ttf", f.bytes));
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << f.name;
        EXPECT_NE(std::get<std::string>(read).find(f.problem), std::string::npos)
            << f.name << ": " << std::get<std::string>(read);
    }
}

// The renderer's screen texts and the GUI each say once that the font is not used, naming it, and
// go on drawing: no texts, and ImGui's built-in font.
TEST(DamagedFont, RendererAndGuiGoOnWithoutIt) {
    for (const DamagedFont& f : damagedFonts()) {
        TempDir dir;
        const auto file = dir.write("DejaVuSans.ttf", f.bytes);
        RenderRig rig({320, 180}, true, file);
        ASSERT_TRUE(rig.ready()) << f.name;
        render::RenderScene scene = rig.tableScene();
        scene.texts.push_back(
            {"Computer turn!", {160.0f, 90.0f}, 30.0f, {1, 1, 1, 1}, render::TextAlign::Centre});
        rig.draw(scene);
        rig.draw(scene);
        std::vector<std::string> reports;
        {
            ImGuiBackend gui(
                file, [](std::string_view) { return TextureRef(); },
                [&](const std::string& line) { reports.push_back(line); });
            Input input;
            const Screen screen{320, 180};
            for (int pass = 0; pass < 2; ++pass) {
                gui.beginPass(input, screen);
                gui.button({10, 10, 120, 40}, "FIRE");
                gui.endPass();
                gui.draw();
            }
        }
        ASSERT_EQ(rig.reports.size(), 1u) << f.name;
        EXPECT_EQ(rig.reports[0].rfind("font " + file.string() + ": ", 0), 0u) << rig.reports[0];
        EXPECT_NE(rig.reports[0].find("; texts are not drawn"), std::string::npos) << rig.reports[0];
        ASSERT_EQ(reports.size(), 1u) << f.name;
        EXPECT_EQ(reports[0].rfind("gui: font " + file.string() + ": ", 0), 0u) << reports[0];
        EXPECT_NE(reports[0].find("; using ImGui's own"), std::string::npos) << reports[0];
    }
}

// A PNG header claiming a grey picture of `side` pixels square, with no pixels behind it: the size
// alone must refuse it, before anything is decoded. (stb_image refuses RGBA this large on its own, not grey.)
std::string claimedPng(std::uint32_t side) {
    auto word = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + word(13) + "IHDR" + word(side) + word(side) +
           std::string("\x08\x00\x00\x00\x00", 5) + word(0) + noise(512 * 1024, 3);
}

TEST(OversizedPicture, TheRendererDrawsItPlainAfterOneLine) {
    RenderRig rig({320, 180}, true);
    ASSERT_TRUE(rig.ready());
    const auto file = rig.dir().write("table/cloth.png", claimedPng(23000));
    rig.draw(rig.tableScene());
    int cloth = 0;
    for (const std::string& r : rig.reports)
        if (r.find("\"table/cloth\"") != std::string::npos) {
            ++cloth;
            EXPECT_NE(r.find(file.string() + " is 23000 x 23000 pixels, more than 4096 on a side"),
                      std::string::npos)
                << r;
        }
    EXPECT_EQ(cloth, 1);
}

// Named by a content file, it stops the load as a missing picture does, with the reason.
TEST(OversizedPicture, AContentFileNamingItFailsToLoad) {
    const struct {
        const char* picture;
        const char* error;
    } cases[] = {
        {nullptr, "scenes/0.json: Logo: ScreenTexture.texture: no texture \"logo\" in content/textures"},
        {"side", "scenes/0.json: Logo: ScreenTexture.texture: texture \"logo\" in content/textures: "},
    };
    for (const auto& c : cases) {
        TestEngine t;
        t.dir.write(
            "content/scenes/0.json",
            R"({"objects": [{"name": "Logo", "components": [{"type": "ScreenTexture", "texture": "logo"}]}]})");
        if (c.picture) t.dir.write("content/textures/logo.png", claimedPng(23000));
        auto error = t->loadSceneNow(0);
        ASSERT_TRUE(error) << c.error;
        EXPECT_EQ(error->message().rfind(c.error, 0), 0u) << error->message();
        if (c.picture) {
            EXPECT_NE(error->message().find("is 23000 x 23000 pixels"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Baizora::test

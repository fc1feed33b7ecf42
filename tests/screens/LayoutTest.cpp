// The HUD's one layout on real scenes at the window sizes players use: the reference pixels exactly
// at 1280 x 720, the same anchors scaled elsewhere, no HUD element over another or over what the
// player must see of the table, and every text inside its panel.
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScreenLayout.h"
#include "game/GameComponents.h"
#include "game/cue/PoolCue.h"
#include "game/display/CameraRig.h"
#include "game/hub/BaseGameManager.h"
#include "game/table/WhiteBall.h"
#include "host/Camera.h"
#include "host/HudLayout.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

constexpr std::array<glm::ivec2, 5> kSizes{
    {{1280, 720}, {1920, 1080}, {800, 600}, {2400, 1080}, {720, 1280}}};

std::string sizeName(glm::ivec2 s) {
    return std::to_string(s.x) + "x" + std::to_string(s.y);
}

// A real scene at a window size: one person against the computer in a match, the demonstration
// behind the menu in scene 0.
struct LayoutRig {
    LayoutRig(int scene, glm::ivec2 size) : t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR) {
        t->screen().width = size.x;
        t->screen().height = size.y;
        t->settings().setInt("nomHumans", scene == 0 ? 0 : 1);
        t->settings().setInt("nomAI", scene == 0 ? 2 : 1);
        loadError = t->loadSceneNow(scene).has_value();
        t.frames(90);
    }
    ScreenLayout layout() { return collectLayout(*t.engine); }

    TestEngine t;
    bool loadError = false;
};

const LayoutElement* find(const ScreenLayout& layout, const std::string& name) {
    for (const LayoutElement& e : layout.elements)
        if (e.name == name) return &e;
    return nullptr;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Panels that come over the table on purpose, for a moment or while the game is paused.
bool passing(const LayoutElement& e) {
    return startsWith(e.name, "MatchScreens/PauseSlide") || startsWith(e.name, "MatchScreens/TitleCard") ||
           startsWith(e.name, "MatchScreens/GameOverPanel") || startsWith(e.name, "MenuScreens/");
}

bool overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

bool inside(const glm::vec4& inner, const glm::vec4& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.z <= outer.x + outer.z + slack && inner.y + inner.w <= outer.y + outer.w + slack;
}

// Separating axes: a rectangle and a convex polygon meet unless some edge of either separates them.
bool meets(const glm::vec4& r, const std::vector<glm::vec2>& polygon) {
    const std::vector<glm::vec2> box{{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    for (const auto* shape : {&box, &polygon})
        for (std::size_t i = 0; i < shape->size(); ++i) {
            const glm::vec2 edge = (*shape)[(i + 1) % shape->size()] - (*shape)[i];
            const glm::vec2 axis{-edge.y, edge.x};
            auto span = [&](const std::vector<glm::vec2>& pts) {
                glm::vec2 s(1e30f, -1e30f);
                for (const glm::vec2& p : pts)
                    s = {std::min(s.x, glm::dot(p, axis)), std::max(s.y, glm::dot(p, axis))};
                return s;
            };
            const glm::vec2 a = span(box), b = span(polygon);
            if (a.y <= b.x || b.y <= a.x) return false;
        }
    return true;
}

// The playing area with its rim taken off: each corner a tenth of the way in toward the middle, so
// the pockets and cushions may lie under the HUD's corners but the cloth between them may not.
std::vector<glm::vec2> innerPart(const std::vector<glm::vec2>& corners) {
    glm::vec2 middle(0.0f);
    for (const glm::vec2& c : corners) middle += c / static_cast<float>(corners.size());
    std::vector<glm::vec2> out;
    for (const glm::vec2& c : corners) out.push_back(glm::mix(c, middle, 0.1f));
    return out;
}

// In the aim view: a strip from the cue ball (a ball's width either side) to the ball the guide
// meets, on the screen.
std::vector<glm::vec2> aimGuide(const Engine& engine) {
    const Ref<Camera> camera = Camera::main(engine);
    const Ref<PoolCue> cue = engine.findFirst<PoolCue>();
    if (!camera || !cue || !cue->whiteBall() || !cue->lineRenderer) return {};
    const glm::vec3 from = cue->whiteBall()->transform().position();
    glm::vec3 to = cue->lineRenderer->position(1);
    const glm::vec3 along = glm::normalize(to - from);
    to += along;  // the ball met, beyond the ghost ball
    const glm::vec3 side = glm::cross(along, glm::vec3(0.0f, 1.0f, 0.0f));
    std::vector<glm::vec2> out;
    for (const glm::vec3& p : {from - along - side, to - side, to + side, from - along + side})
        out.emplace_back(camera->worldToScreenPoint(p));
    return out;
}

}  // namespace

TEST(HudLayout, OneScaleFollowsTheHeightHeldBackByTheWidthAndTheDensity) {
    const struct {
        int width, height;
        float density, scale;
    } cases[] = {
        {1280, 720, 1, 1.0f},  {1920, 1080, 1, 1.5f}, {2400, 1080, 1, 1.5f},
        {800, 600, 1, 0.8f},    // 1000 reference pixels across are needed: held back by the width
        {720, 1280, 1, 0.72f},  // a tall window, likewise
        {2560, 1440, 2, 2.0f},  // a 1280 x 720 window on a high-density display
        {640, 360, 2, 1.0f},    // a small window there: never below half the density
    };
    for (const auto& c : cases) {
        Screen screen;
        screen.width = c.width;
        screen.height = c.height;
        screen.pixelDensity = c.density;
        EXPECT_FLOAT_EQ(HudLayout::scale(screen), c.scale)
            << c.width << "x" << c.height << " at " << c.density;
    }
    // The fire button of the rules at 1280 x 720: x = width - 200, y = height - 70 from the top, 64 square.
    const Screen reference;
    const GuiRect fire = HudLayout::toGui(reference, HudLayout::rect(reference, {1, 0}, {-200, 6}, {64, 64}));
    EXPECT_FLOAT_EQ(fire.x, 1080.0f);
    EXPECT_FLOAT_EQ(fire.y, 650.0f);
    EXPECT_FLOAT_EQ(fire.width, 64.0f);
    EXPECT_FLOAT_EQ(fire.height, 64.0f);
}

// Texts are measured with the screen font; without it they are estimated, and the log says where
// the font should have been.
TEST(HudLayout, TextWidthsComeFromTheScreenFontOrAnEstimateWhenItIsMissing) {
    TempDir dir;
    EngineConfig config;
    config.contentDir = BAIZORA_DEFAULT_CONTENT_DIR;
    config.settingsFile = dir / "settings.json";
    config.logToStderr = false;
    Engine withFont(config, gameComponents());
    // DejaVu Sans: "i" is narrow and "W" wide; a 20-pixel "Player 1" is about 76 pixels across.
    EXPECT_LT(withFont.textMetrics().width("i", 20), withFont.textMetrics().width("W", 20) / 2);
    EXPECT_NEAR(withFont.textMetrics().width("Player 1", 20), 76.0f, 8.0f);
    EXPECT_FLOAT_EQ(withFont.textMetrics().width("Player 1", 40),
                    2 * withFont.textMetrics().width("Player 1", 20));

    config.fontFile = dir / "no-font.ttf";
    Engine without(config, gameComponents());
    EXPECT_FLOAT_EQ(without.textMetrics().width("Player 1", 20), 8 * 0.6f * 20);
    const auto& lines = without.log().lines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "font " + (dir / "no-font.ttf").string() + ": cannot be read; text widths are estimated"),
        lines.end());

    // A damaged font (the real one cut short) is measured as a missing one, never read past its end.
    std::ifstream real(render::kScreenFontFile, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(real)), {});
    ASSERT_GT(bytes.size(), 4096u);
    bytes.resize(bytes.size() / 3);
    config.fontFile = dir.write("cut.ttf", bytes);
    Engine damaged(config, gameComponents());
    EXPECT_FLOAT_EQ(damaged.textMetrics().width("Player 1", 20), 8 * 0.6f * 20);
    EXPECT_TRUE(damaged.log().contains("font " + config.fontFile.string() + ": cannot be read"));
}

// At 1280 x 720 the pixel values of the rules come out unchanged; elsewhere the same anchors with
// every size scaled by the one factor.
TEST(HudLayout, ReferencePixelsAt1280x720AndTheSameAnchorsScaledAtEverySize) {
    for (const glm::ivec2 size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        LayoutRig rig(1, size);
        ASSERT_FALSE(rig.loadError);
        const ScreenLayout layout = rig.layout();
        const float s = layout.scale;
        const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        EXPECT_FLOAT_EQ(s, HudLayout::scale(rig.t->screen()));
        if (size == glm::ivec2(1280, 720)) {
            EXPECT_FLOAT_EQ(s, 1.0f);
        }

        const LayoutElement* slider = find(layout, "PowerSlider");
        const LayoutElement* fire = find(layout, "Fire");
        const LayoutElement* nine = find(layout, "BallIcons/9");
        const LayoutElement* eight = find(layout, "BallIcons/8");
        ASSERT_TRUE(slider && fire && nine && eight);
        const glm::vec4 slider720{20, 0, 400, 32}, fire720{1080 - 1280, 6, 64, 64};
        EXPECT_NEAR(slider->rect.x, slider720.x * s, 0.01f);
        EXPECT_NEAR(slider->rect.y, 0.0f, 0.01f);
        EXPECT_NEAR(slider->rect.z, slider720.z * s, 0.01f);
        EXPECT_NEAR(slider->rect.w, slider720.w * s, 0.01f);
        EXPECT_NEAR(fire->rect.x, w + fire720.x * s, 0.01f);
        EXPECT_NEAR(fire->rect.y, fire720.y * s, 0.01f);
        EXPECT_NEAR(fire->rect.z, 64.0f * s, 0.01f);
        // Open table: balls 9 to 15 in the left block from x 100, the 8 at 500, 40 square, 20 below the
        // top, counted from the reference screen's width: centred on a screen wider than 16:9.
        const float column = w / s > 1280.0f ? 0.5f * (w / s - 1280.0f) : 0.0f;
        EXPECT_NEAR(HudLayout::columnLeft(rig.t->screen()), column, 0.01f);
        if (size == glm::ivec2(2400, 1080)) {
            EXPECT_NEAR(column, 160.0f, 0.01f);
        }
        EXPECT_NEAR(nine->rect.x, (100.0f + column) * s, 0.01f);
        EXPECT_NEAR(eight->rect.x, (500.0f + column) * s, 0.01f);
        const LayoutElement* plate = find(layout, "MatchScreens/NamePlates/Seat0/Plate");
        ASSERT_TRUE(plate);
        EXPECT_NEAR(plate->rect.x, (100.0f + column) * s, 0.01f) << "the plate under its icons";
        EXPECT_NEAR(h - (nine->rect.y + nine->rect.w), 20.0f * s, 0.01f);
        EXPECT_NEAR(nine->rect.z, 40.0f * s, 0.01f);
    }
}

// The HUD against what a player must see: in the overview and the view from above the cloth between
// the cushions; in the aim view, where the near cloth fills the bottom of the screen, the cue ball,
// the aim line and the ball it meets. And no HUD element off the screen or over another.
TEST(HudLayout, NothingOverlapsTheScreenEdgeAnotherHudElementOrWhatThePlayerMustSee) {
    for (const int scene : {1, 2})
        for (const glm::ivec2 size : kSizes)
            for (const CameraRig::View view : {CameraRig::OVERVIEW, CameraRig::TOP, CameraRig::AIM}) {
                SCOPED_TRACE("scene " + std::to_string(scene) + " at " + sizeName(size) + " in view " +
                             std::to_string(view));
                LayoutRig rig(scene, size);
                ASSERT_FALSE(rig.loadError);
                CameraRig* cameras = rig.t.engine->findFirst<CameraRig>().get();
                ASSERT_NE(cameras, nullptr);
                for (int i = 0; i < 3 && cameras->view() != view; ++i) cameras->cycleView();
                ASSERT_EQ(cameras->view(), view);
                rig.t.frames(40);  // the change of view glides in
                const ScreenLayout layout = rig.layout();
                ASSERT_FALSE(layout.playingArea.empty());
                std::vector<glm::vec2> mustSee;
                if (view == CameraRig::AIM) {
                    mustSee = aimGuide(*rig.t.engine);
                    ASSERT_EQ(mustSee.size(), 4u);
                } else {
                    mustSee = innerPart(layout.playingArea);
                }
                const glm::vec4 screen{0, 0, size.x, size.y};
                std::vector<const LayoutElement*> hud;
                for (const LayoutElement& e : layout.elements)
                    if (!passing(e)) hud.push_back(&e);
                // The slider, the fire button, the spin control, the pause and view buttons, the
                // icons and the plates.
                EXPECT_GE(hud.size(), scene == 1 ? 23u : 17u);
                for (const LayoutElement* e : hud) {
                    EXPECT_TRUE(inside(e->rect, screen)) << e->name;
                    EXPECT_FALSE(meets(e->rect, mustSee)) << e->name << " lies over what the player must see";
                }
                // Parts of one thing (a plate's name, the spin control's marker) lie within it.
                for (std::size_t i = 0; i < hud.size(); ++i)
                    for (std::size_t j = i + 1; j < hud.size(); ++j) {
                        const LayoutElement &a = *hud[i], &b = *hud[j];
                        if (inside(a.rect, b.rect) || inside(b.rect, a.rect)) continue;
                        EXPECT_FALSE(overlap(a.rect, b.rect)) << a.name << " overlaps " << b.name;
                    }
            }
}

// Every text lies within its panel's background (or its plate) at every size, the longest result
// of a match included: it shrinks rather than spill.
TEST(HudLayout, TextsStayInsideTheirPanelsAtEverySize) {
    const auto check = [](const ScreenLayout& layout, int& texts) {
        for (const LayoutElement& e : layout.elements) {
            if (e.kind != "text") continue;
            const std::string parent = e.name.substr(0, e.name.rfind('/'));
            const LayoutElement* panel = find(layout, parent + "/Background");
            if (!panel) panel = find(layout, parent + "/Plate");
            ASSERT_TRUE(panel) << e.name << " has no panel";
            EXPECT_TRUE(inside(e.rect, panel->rect))
                << e.name << " \"" << e.text << "\" spills out of its panel";
            ++texts;
        }
    };
    for (const glm::ivec2 size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        int texts = 0;
        {
            LayoutRig menu(0, size);
            check(menu.layout(), texts);
        }
        LayoutRig match(1, size);
        BaseGameManager::buttonPress("Pause");
        match.t.frames(90);
        check(match.layout(), texts);
        BaseGameManager::buttonPress("Pause");
        BaseGameManager::gameover("Computer 2 Wins!");
        match.t.frames(90);
        const ScreenLayout over = match.layout();
        check(over, texts);
        const LayoutElement* result = find(over, "MatchScreens/GameOverPanel/WinnerText");
        ASSERT_TRUE(result);
        EXPECT_LT(result->rect.w, 57.6f * over.scale) << "the result is drawn smaller to fit";
        // Title and plates in the menu, heading, four captions and the plates when paused, the result.
        EXPECT_GE(texts, 12);
    }
}

}  // namespace Baizora::test

// The SDL window on its own: how input reaches the game, and what a machine with no display gets.
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/SdlWindow.h"
#include "support/OffscreenWindow.h"

namespace Baizora::test {
namespace {

TEST(WindowTest, EventsArriveInPixelsFromTheBottomLeft) {
    const auto window = openOffscreenWindow({400, 200});
    ASSERT_TRUE(window);
    // Drains whatever opening the window queued, so the count of two below covers the pushed
    // events alone.
    window->pollEvents();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // Touches come as fractions from the top left: x is 0.25 * 400 = 100, y is (1 - 0.25) * 200 =
    // 150.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    finger.tfinger.fingerId = 7;
    SDL_PushEvent(&finger);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Mouse positions are window points instead, so only y is flipped: 200 - 50 = 150, the same
    // spot as the finger.
    click.button.x = 100;
    click.button.y = 50;
    SDL_PushEvent(&click);
    const auto events = window->pollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::FingerDown);
    EXPECT_EQ(events[0].fingerId, 7);
    EXPECT_FLOAT_EQ(events[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(events[0].position.y, 150.0f);
    EXPECT_EQ(events[1].kind, PlatformEvent::Kind::MouseDown);
    EXPECT_EQ(events[1].button, 1);
    EXPECT_FLOAT_EQ(events[1].position.y, 150.0f);
}

TEST(WindowTest, NoDisplayIsAnErrorCarryingSdlsReason) {
    const char* display = std::getenv("DISPLAY");
    // Copied, because changing the environment may invalidate the pointer from getenv.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    auto opened = SdlWindow::open({});
    // Put back before the first ASSERT, which would return early and leave later tests in this
    // process on x11.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_TRUE(std::holds_alternative<WindowError>(opened));
    const std::string message = std::get<WindowError>(opened).message();
    EXPECT_EQ(message.rfind("baizora: cannot open a window (", 0), 0u) << message;
    EXPECT_NE(message.find("); use --headless"), std::string::npos) << message;
    // The checks above would also pass with empty parentheses; this one demands a reason.
    EXPECT_GT(std::get<WindowError>(opened).reason.size(), 3u);
}

}  // namespace
}  // namespace Baizora::test

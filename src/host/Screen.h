#pragma once
// The drawable area in pixels and which way round the device may show it. Headless runs use a fixed
// 1280 x 720 unless a test sets another.

namespace Baizora {

enum class ScreenOrientation {
    LANDSCAPE_LEFT,
    LANDSCAPE_RIGHT,
    PORTRAIT,
    PORTRAIT_UPSIDE_DOWN,
    AUTO_ROTATION
};

struct Screen {
    int width = 1280;
    int height = 720;
    // Drawable pixels per point of the window: 2 on a high-density display.
    float pixelDensity = 1.0f;
    // A fixed orientation, or AUTO_ROTATION among those allowed below. The window passes it on to
    // the platform (phones); a desktop window ignores it.
    ScreenOrientation orientation = ScreenOrientation::AUTO_ROTATION;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;

    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace Baizora

#pragma once
// The drawable area in pixels. Headless runs use a fixed 1280 x 720 unless a test sets another.

namespace Baizora {

struct Screen {
    int width = 1280;
    int height = 720;
    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace Baizora

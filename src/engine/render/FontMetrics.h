#pragma once
// The screen font's advance widths, read with stb_truetype from the same TrueType file the renderer
// draws with. Without the file, widths are estimated from the height, and the log says so once.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/TextMetrics.h"

namespace Baizora::render {

inline const std::filesystem::path kScreenFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontMetrics final : public TextMetrics {
public:
    // `report` hears once why the font could not be read.
    FontMetrics(const std::filesystem::path& fontFile, const std::function<void(const std::string&)>& report);

    float width(std::string_view utf8, float pixelHeight) const override;
    float ascent() const override { return m_ascent; }

private:
    std::vector<float> m_advance;  // per Latin-1 code, in fractions of the pixel height
    float m_ascent = 0.8f;
};

}  // namespace Baizora::render

#include "engine/render/FontMetrics.h"

#include <variant>

#include <stb_truetype.h>

#include "engine/render/FontFile.h"
#include "engine/render/Latin1.h"

namespace Baizora::render {
namespace {

constexpr int kCodes = kFirstLatin1 + kLatin1Count;
constexpr float kEstimatedAdvance = 0.6f;  // DejaVu Sans' average, for when the font is missing

}  // namespace

FontMetrics::FontMetrics(const std::filesystem::path& fontFile,
                         const std::function<void(const std::string&)>& report)
    : m_advance(kCodes, kEstimatedAdvance) {
    // Checked before stb_truetype reads it, which trusts every offset in the file.
    auto read = readFontFile(fontFile);
    const auto* bytes = std::get_if<std::vector<unsigned char>>(&read);
    stbtt_fontinfo info;
    if (!bytes || !stbtt_InitFont(&info, bytes->data(), stbtt_GetFontOffsetForIndex(bytes->data(), 0))) {
        if (report) report("font " + fontFile.string() + ": cannot be read; text widths are estimated");
        return;
    }
    // The renderer bakes glyphs at stbtt_ScaleForPixelHeight, so one pixel of height is this scale.
    const float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    m_ascent = static_cast<float>(ascent) * scale;
    for (int code = kFirstLatin1; code < kCodes; ++code) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, code, &advance, &bearing);
        m_advance[static_cast<std::size_t>(code)] = static_cast<float>(advance) * scale;
    }
}

float FontMetrics::width(std::string_view utf8, float pixelHeight) const {
    float em = 0.0f;
    for (int code : latin1Codes(utf8)) em += m_advance[static_cast<std::size_t>(code)];
    return em * pixelHeight;
}

}  // namespace Baizora::render

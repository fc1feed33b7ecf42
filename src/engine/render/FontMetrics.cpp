#include "engine/render/FontMetrics.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace Baizora::render {
namespace {

constexpr int kCodes = 256;
constexpr float kEstimatedAdvance = 0.6f;  // DejaVu Sans' average, for when the font is missing

// Latin-1 codes of `utf8`, as the renderer's atlas decodes it: anything else is one '?'.
template <class Visit>
void forEachCode(std::string_view utf8, Visit&& visit) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int code = '?';
        std::size_t len = 1;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
        }
        if (code < 32 || code >= kCodes) code = '?';
        visit(code);
        i += len;
    }
}

}  // namespace

FontMetrics::FontMetrics(const std::filesystem::path& fontFile,
                         const std::function<void(const std::string&)>& report)
    : m_advance(kCodes, kEstimatedAdvance) {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    stbtt_fontinfo info;
    if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        if (report) report("font " + fontFile.string() + ": cannot be read; text widths are estimated");
        return;
    }
    // The renderer bakes glyphs at stbtt_ScaleForPixelHeight, so one pixel of height is this scale.
    const float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    m_ascent = static_cast<float>(ascent) * scale;
    for (int code = 32; code < kCodes; ++code) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, code, &advance, &bearing);
        m_advance[static_cast<std::size_t>(code)] = static_cast<float>(advance) * scale;
    }
}

float FontMetrics::width(std::string_view utf8, float pixelHeight) const {
    float em = 0.0f;
    forEachCode(utf8, [&](int code) { em += m_advance[static_cast<std::size_t>(code)]; });
    return em * pixelHeight;
}

}  // namespace Baizora::render

/*
 * Walks UTF-8 text by its lead bytes and gives one drawable code per sequence, which indexes the
 * font's tables without further checks.
 */
#include "engine/render/Latin1.h"

namespace Baizora::render {

std::vector<int> latin1Codes(std::string_view utf8) {
    std::vector<int> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int code = '?';
        std::size_t len = 1;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // For é, bytes C3 A9: 3 << 6 is 192, plus 0x29 makes 233.
            code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
        }
        // Control characters such as a newline also become '?' here.
        if (code < kFirstLatin1 || code >= kFirstLatin1 + kLatin1Count) code = '?';
        out.push_back(code);
        i += len;
    }
    return out;
}

}  // namespace Baizora::render

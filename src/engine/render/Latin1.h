#pragma once
// The Latin-1 codes (32 to 255) of UTF-8 text, as the screen font draws it: every other character,
// and every malformed sequence, is one '?'. The font atlas and the text measure share it, so a text
// is measured exactly as it is drawn.
#include <string_view>
#include <vector>

namespace Baizora::render {

inline constexpr int kFirstLatin1 = 32, kLatin1Count = 224;  // space to ÿ

std::vector<int> latin1Codes(std::string_view utf8);

}  // namespace Baizora::render

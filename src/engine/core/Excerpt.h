#pragma once
// Text from a file quoted in a message, cut short so that a huge name cannot flood the log or the
// terminal. Cuts fall on a UTF-8 character boundary.
#include <cstddef>
#include <string>
#include <string_view>

namespace Baizora {

inline std::string excerpt(std::string_view text, std::size_t maxBytes = 60) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Baizora

/*
 * Accepts a text only when strtoll or strtod stops at its very end, so "12x" gives nothing.
 */
#include "app/OptionValues.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Baizora {

std::optional<long long> wholeNumber(const std::string& text, long long min, long long max) {
    char* end = nullptr;
    // Cleared first because strtoll sets errno on overflow but never resets it. Without that test
    // a 30-digit --seed would pass as the largest long long.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<std::pair<int, int>> pixelSize(const std::string& text, int max) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = wholeNumber(text.substr(0, x), 1, max);
    const auto h = wholeNumber(text.substr(x + 1), 1, max);
    if (!w || !h) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(*w), static_cast<int>(*h));
}

std::optional<double> positiveNumber(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // "nan" fails v > 0, and "1e999" overflows to infinity, which isfinite refuses.
    if (text.empty() || *end || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace Baizora

#include "app/OptionValues.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Baizora {

std::optional<long long> wholeNumber(const std::string& text, long long min, long long max) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<double> positiveNumber(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace Baizora

#pragma once
// Readers for the numbers given on a command line: the whole text must be the number, in range.
#include <optional>
#include <string>

namespace Baizora {

// A whole number in [min, max], or nothing.
std::optional<long long> wholeNumber(const std::string& text, long long min, long long max);

// A finite number above zero, or nothing.
std::optional<double> positiveNumber(const std::string& text);

}  // namespace Baizora

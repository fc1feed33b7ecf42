#pragma once
// Readers for the numbers given on a command line: the whole text must be the number, in range.
#include <optional>
#include <string>
#include <utility>

namespace Baizora {

// A whole number in [min, max], or nothing.
std::optional<long long> wholeNumber(const std::string& text, long long min, long long max);

// A size written WIDTHxHEIGHT in whole pixels, each in [1, max], or nothing.
std::optional<std::pair<int, int>> pixelSize(const std::string& text, int max);

// A finite number above zero, or nothing.
std::optional<double> positiveNumber(const std::string& text);

}  // namespace Baizora

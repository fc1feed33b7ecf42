#pragma once
// Words for JSON values in content error messages ("found a string", "0.5 is out of range").
#include <string>

#include <nlohmann/json.hpp>

namespace Baizora {

// What kind of value `v` is, as a message says it: "a string", "a number with a fraction", ...
std::string describe(const nlohmann::json& v);
// A number as the message shows it, with up to six significant digits.
std::string numberText(double v);

}  // namespace Baizora

/*
 * Puts the kind of a JSON value, or a number, into words for error messages.
 */
#include "engine/core/JsonDescribe.h"

#include <sstream>

namespace Baizora {

using nlohmann::json;

std::string describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number with a fraction";
        // Signed and unsigned integers end here. A 2.0 in a file does not: the parser makes it a
        // float, so it counts as having a fraction.
        default:
            return "a number";
    }
}

std::string numberText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace Baizora

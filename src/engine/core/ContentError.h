#pragma once
// A content file that cannot be loaded, located as `file: object: field: what is wrong`.
#include <string>

namespace Baizora {

struct ContentError {
    std::string file;
    std::string object;  // slash path of the object within the file, or "-"
    std::string field;   // "Component.field", a property such as "position", or "-"
    std::string what;

    std::string message() const { return file + ": " + object + ": " + field + ": " + what; }
};

}  // namespace Baizora

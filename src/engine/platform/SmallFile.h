#pragma once
// Reads a whole file that a player may have damaged or replaced: only a regular file, only up to a
// stated size, and never blocking (a FIFO or a device in its place is refused, not waited on).
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace Baizora {

struct SmallFileError {
    bool missing = false;  // no file at all, as opposed to one that cannot be read
    std::string what;      // "cannot open the file: ...", "is a folder, not a file", ...
};

std::variant<std::string, SmallFileError> readSmallFile(const std::filesystem::path& file,
                                                        std::size_t maxBytes);

}  // namespace Baizora

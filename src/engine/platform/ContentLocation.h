#pragma once
// Where a running program finds the game's content (scenes, templates, textures, sounds, music):
// a program in the build tree uses the source tree's content folder, an installed or unpacked one
// the folder ../share/baizora beside its bin/, and BAIZORA_CONTENT_DIR overrides both.
#include <filesystem>
#include <string>
#include <variant>

namespace Baizora {

struct ContentSearch {
    std::filesystem::path executable;       // the running program, symbolic links resolved
    std::filesystem::path buildBinDir;      // where the build puts its programs
    std::filesystem::path buildContentDir;  // the content the build's programs use
    std::string overrideDir;                // BAIZORA_CONTENT_DIR; empty when unset
};

// The content folder, or a one-line message naming the folder looked in and what it lacks.
std::variant<std::filesystem::path, std::string> findContentDir(const ContentSearch& search);

// The search for this process: /proc/self/exe, this build's folders and the environment.
ContentSearch contentSearchForThisProgram();

}  // namespace Baizora

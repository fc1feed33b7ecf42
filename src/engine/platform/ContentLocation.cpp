/*
 * Chooses one folder for the game's content and checks it before handing it out.
 * contentSearchForThisProgram gathers the facts about the process, and findContentDir decides from
 * those facts and the file system, so it also works on a ContentSearch filled in by hand. The
 * first rule that fits wins, and a folder that fails its check is reported rather than replaced by
 * the next candidate.
 */
#include "engine/platform/ContentLocation.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace Baizora {

namespace {

// Every program starts from the menu scene, so a folder without it is not the game's content.
constexpr const char* kMarker = "scenes/0.json";

// False when either path cannot be resolved, so an error never selects the build's content.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2;
    return fs::weakly_canonical(a, ec1) == fs::weakly_canonical(b, ec2) && !ec1 && !ec2;
}

}  // namespace

std::variant<fs::path, std::string> findContentDir(const ContentSearch& search) {
    fs::path dir;
    std::string why;
    if (!search.overrideDir.empty()) {
        dir = search.overrideDir;
        why = "named by BAIZORA_CONTENT_DIR";
    } else if (search.executable.empty()) {
        return std::string(
            "cannot tell where this program is installed; set BAIZORA_CONTENT_DIR to the "
            "folder of the game's content");
    } else if (sameFolder(search.executable.parent_path(), search.buildBinDir)) {
        dir = search.buildContentDir;
        why = "the build's content";
    } else {
        // /opt/game/bin/baizora gives /opt/game/share/baizora.
        dir = (search.executable.parent_path() / ".." / "share" / "baizora").lexically_normal();
        why = "beside " + search.executable.string();
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return "no game content in " + dir.string() + " (" + why + "): the folder does not exist";
    if (!fs::is_regular_file(dir / kMarker, ec))
        return "no game content in " + dir.string() + " (" + why + "): " + kMarker + " is missing";
    return dir;
}

ContentSearch contentSearchForThisProgram() {
    ContentSearch search;
    std::error_code ec;
    // On failure the path stays empty, which findContentDir reports unless the override is set.
    search.executable = fs::read_symlink("/proc/self/exe", ec);
    search.buildBinDir = BAIZORA_BUILD_BIN_DIR;
    search.buildContentDir = BAIZORA_DEFAULT_CONTENT_DIR;
    // A variable set to nothing counts as unset, since findContentDir tests for an empty string.
    if (const char* dir = std::getenv("BAIZORA_CONTENT_DIR")) search.overrideDir = dir;
    return search;
}

}  // namespace Baizora

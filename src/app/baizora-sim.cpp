// baizora-sim: the game with no window, as fast as the machine allows.
//   baizora-sim shot FILE.json    fires one shot on a fresh table and prints what happened as JSON
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/sim/ShotRunner.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: baizora-sim shot FILE.json\n");
    return 2;
}

std::filesystem::path contentDir() {
    if (const char* dir = std::getenv("BAIZORA_CONTENT_DIR"); dir && *dir) return dir;
    return BAIZORA_DEFAULT_CONTENT_DIR;
}

int shot(const char* file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "baizora-sim: cannot read %s\n", file);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = Baizora::ShotScenario::parse(text.str());
    if (auto* err = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "baizora-sim: %s: %s\n", file, err->c_str());
        return 2;
    }
    const auto& scenario = std::get<Baizora::ShotScenario>(parsed);
    auto result = Baizora::runShot(scenario, contentDir());
    if (auto* err = std::get_if<std::string>(&result)) {
        std::fprintf(stderr, "baizora-sim: %s: %s\n", file, err->c_str());
        return 2;
    }
    std::printf("%s\n", std::get<Baizora::ShotResult>(result).toJson(scenario.trace.has_value()).dump().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "shot") return shot(argv[2]);
    return usage();
}

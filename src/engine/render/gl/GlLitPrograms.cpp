/*
 * Builds lit shader programs on demand and keeps one for each combination of shape, lamp count and
 * fill count. The counts are written as defines ahead of the shared lighting source.
 */
#include "engine/render/gl/GlLitPrograms.h"

#include <algorithm>

#include "engine/render/RenderScene.h"
#include "engine/render/gl/GlShaders.h"

namespace Baizora::render {

GlProgram* GlLitPrograms::get(bool spheres, std::size_t lamps, std::size_t fills, std::string& error) {
    lamps = std::min(lamps, LightSetup::kMaxLamps);
    fills = std::min(fills, LightSetup::kMaxFills);
    // The empty entry goes in before compiling, so a failed build stays null and later calls
    // return at once without compiling again.
    auto [it, made] = m_programs.try_emplace({spheres, lamps, fills});
    if (!made) return it->second.get();
    auto define = [](const char* name, std::size_t n) {
        return "#define " + std::string(name) + " " + std::to_string(n) + "\n";
    };
    const std::string fragment =
        define("LAMPS", lamps) + define("LAMP_SLOTS", std::max<std::size_t>(lamps, 1)) +
        define("FILLS", fills) + define("FILL_SLOTS", std::max<std::size_t>(fills, 1)) + shaders::kLighting +
        (spheres ? shaders::kBallFragment : shaders::kMeshFragment);
    const std::string name = std::string(spheres ? "ball" : "mesh") + " with " + std::to_string(lamps) +
                             " lamps and " + std::to_string(fills) + " fills";
    auto program = std::make_unique<GlProgram>(name, spheres ? shaders::kBallVertex : shaders::kMeshVertex,
                                               fragment.c_str(), error);
    if (program->valid()) it->second = std::move(program);
    return it->second.get();
}

}  // namespace Baizora::render

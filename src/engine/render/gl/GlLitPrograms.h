#pragma once
// The lit programs, for meshes and for traced balls, made for each number of lamps and fills a
// frame has when it is first drawn. The lighting shader's loops then run a fixed count, which the
// compiler unrolls: a count read at run time made a software rasteriser's full redraw about a
// fifth slower with the game's one lamp and one fill.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/gl/GlProgram.h"

namespace Baizora::render {

class GlLitPrograms {
public:
    // The program for meshes (or traced balls) under `lamps` lamps and `fills` fills, held to
    // LightSetup's limits. Null if it does not compile; `error` then holds the driver's log, given
    // at the first try only.
    GlProgram* get(bool spheres, std::size_t lamps, std::size_t fills, std::string& error);

private:
    std::map<std::tuple<bool, std::size_t, std::size_t>, std::unique_ptr<GlProgram>> m_programs;
};

}  // namespace Baizora::render

#pragma once
// Ear clipping of a simple polygon (no holes, no self-crossings), either winding.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora::render {

// Indices into `outline`, three per triangle, each triangle wound like the outline. Empty when the
// outline has fewer than three points or is not simple enough to clip.
std::vector<std::uint32_t> triangulatePolygon(const std::vector<glm::vec2>& outline);

}  // namespace Baizora::render

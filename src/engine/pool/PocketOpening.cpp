/*
 * Tests points against pocket openings, first by world bounds and then by exact shape in the
 * opening's own frame. The bounds are stored, not derived, so whoever fills in an opening must
 * keep them in step with its placement and size.
 */
#include "engine/pool/PocketOpening.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

bool PocketOpening::contains(glm::vec3 q) const {
    if (!withinBounds(q)) return false;
    // Into the opening's own frame: along each axis, the point's offset from the centre.
    const glm::vec3 d = q - centre;
    // Dot products with the axes undo the rotation, which holds only while the axes are
    // perpendicular and of unit length.
    const glm::vec3 p(glm::dot(axes[0], d), glm::dot(axes[1], d), glm::dot(axes[2], d));
    switch (shape) {
        case Shape::CYLINDER:
            return p.x * p.x + p.z * p.z <= halfSize.x * halfSize.x && std::abs(p.y) <= halfSize.y;
        case Shape::BOX:
            return std::abs(p.x) <= halfSize.x && std::abs(p.y) <= halfSize.y && std::abs(p.z) <= halfSize.z;
        case Shape::SPHERE:
            return glm::dot(p, p) <= halfSize.x * halfSize.x;
    }
    return false;
}

void PocketOpenings::set(std::uint64_t id, const PocketOpening& opening) {
    for (Entry& e : m_entries)
        if (e.id == id) {
            // Replacing in place keeps each id to one entry.
            e.opening = opening;
            return;
        }
    m_entries.push_back({id, opening});
}

void PocketOpenings::remove(std::uint64_t id) {
    // An unknown id changes nothing.
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

bool PocketOpenings::covers(glm::vec3 point) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [point](const Entry& e) {
        return e.opening.withinBounds(point) && e.opening.contains(point);
    });
}

}  // namespace Baizora

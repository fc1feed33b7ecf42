#pragma once
// The openings of a table's pockets: where the cloth ends and a ball's centre has passed over the edge
// into the pocket, so that nothing carries the ball any more and it drops. An opening is no solid
// body; it only answers whether a point lies inside it.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora {

struct PocketOpening {
    enum class Shape { CYLINDER, BOX, SPHERE };
    Shape shape = Shape::BOX;
    // Placed by its centre and its axes in the world (the columns of its rotation), in units.
    glm::vec3 centre{0.0f};
    glm::mat3 axes{1.0f};
    // A box's half size along its axes; a cylinder's radius in x and z and half height in y; a
    // sphere's radius in x.
    glm::vec3 halfSize{0.5f};
    // Its bounds in the world, which a point must lie within first.
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};

    bool contains(glm::vec3 point) const;
    // Inline: most points asked about lie on the open cloth, outside every opening's bounds.
    bool withinBounds(glm::vec3 q) const {
        return q.x >= boundsMin.x && q.y >= boundsMin.y && q.z >= boundsMin.z && q.x <= boundsMax.x &&
               q.y <= boundsMax.y && q.z <= boundsMax.z;
    }
};

// Every opening of the table, each under the id its owner gives it.
class PocketOpenings {
public:
    // Adds the opening `id`, or restates it where it was added before.
    void set(std::uint64_t id, const PocketOpening& opening);
    void remove(std::uint64_t id);
    // Whether the point lies within any opening.
    bool covers(glm::vec3 point) const;

private:
    struct Entry {
        std::uint64_t id;
        PocketOpening opening;
    };
    std::vector<Entry> m_entries;
};

}  // namespace Baizora

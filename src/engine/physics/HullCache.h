#pragma once
// The rounded convex hulls of colliders, computed once for every set of points and kept: the table's
// rails and cushions are the same hulls in every game a process plays. One thread at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

class btConvexHullShape;

namespace Baizora {

class HullCache {
public:
    HullCache();
    ~HullCache();
    HullCache(const HullCache&) = delete;
    HullCache& operator=(const HullCache&) = delete;

    // A new shape: the hull of the points (times the scale) with its edges rounded as a box's are.
    // Bullet keeps a margin round every convex shape, so the hull is shrunk by it first and its
    // surface lies where the points put it. Equal points give a shape equal to the bit.
    std::unique_ptr<btConvexHullShape> shape(const std::vector<glm::vec3>& points, glm::vec3 scale);
    std::size_t size() const { return m_hulls.size(); }

private:
    struct Hull;
    std::map<std::vector<std::uint32_t>, std::unique_ptr<Hull>> m_hulls;  // by the scaled points' bits
};

}  // namespace Baizora

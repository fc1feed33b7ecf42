#include "engine/physics/HullCache.h"

#include <cstring>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/BulletConvert.h"

namespace Baizora {

namespace {

// std::bit_cast, which the browser build's library lacks.
std::uint32_t bitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

struct HullCache::Hull {
    btAlignedObjectArray<btVector3> points;
    btScalar margin = 0.0f;
};

HullCache::HullCache() = default;
HullCache::~HullCache() = default;

std::unique_ptr<btConvexHullShape> HullCache::shape(const std::vector<glm::vec3>& points, glm::vec3 scale) {
    std::vector<btVector3> scaled;
    std::vector<std::uint32_t> key;  // the bits: -0 and 0 are other points to Bullet
    for (const glm::vec3& p : points) {
        scaled.push_back(bt(p * scale));
        for (const float c : {scaled.back().x(), scaled.back().y(), scaled.back().z()})
            key.push_back(bitsOf(c));
    }
    std::unique_ptr<Hull>& hull = m_hulls[key];
    if (!hull) {
        hull = std::make_unique<Hull>();
        btConvexHullComputer core;
        // At most a quarter of the solid's inner radius, so a thin one keeps its shape.
        hull->margin = core.compute(&scaled[0].x(), sizeof(btVector3), static_cast<int>(scaled.size()),
                                    CONVEX_DISTANCE_MARGIN, 0.25f);
        if (hull->margin > 0.0f) {
            hull->points = core.vertices;
        } else {
            for (const btVector3& p : scaled) hull->points.push_back(p);
            hull->margin = 0.0f;
        }
    }
    auto made = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull->points.size(); ++i) made->addPoint(hull->points[i], false);
    made->setMargin(hull->margin);
    made->recalcLocalAabb();
    return made;
}

}  // namespace Baizora

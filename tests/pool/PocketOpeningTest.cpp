// A pocket's opening holds the points inside its solid, placed and turned as it lies on the table.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/pool/PocketOpening.h"

namespace Baizora::test {
namespace {

// Builds an opening turned about the vertical by the given degrees. halfSize is measured along the
// solid's own axes, not the world's.
PocketOpening turned(PocketOpening::Shape shape, glm::vec3 centre, float degrees, glm::vec3 half) {
    PocketOpening o;
    o.shape = shape;
    o.centre = centre;
    // The columns of the matrix are the solid's own directions in the world, so axes[0] is the way
    // its local x points once turned.
    o.axes = glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0)));
    o.halfSize = half;
    // Generous bounds: the solid itself must decide.
    o.boundsMin = centre - glm::vec3(3.0f);
    o.boundsMax = centre + glm::vec3(3.0f);
    return o;
}

TEST(PocketOpening, HoldsWhatItsTurnedSolidHolds) {
    const glm::vec3 c(20.0f, -0.5f, 10.0f);
    const PocketOpening box = turned(PocketOpening::Shape::BOX, c, 45.0f, {2.0f, 0.5f, 0.25f});
    // The box's long direction, 2 units to each side; at 45 degrees it lies halfway between world
    // x and z.
    const glm::vec3 along = box.axes[0];
    struct Case {
        // Held by reference, so the openings have to outlive the table of cases.
        const PocketOpening& opening;
        glm::vec3 point;
        bool inside;
    };
    const PocketOpening cylinder = turned(PocketOpening::Shape::CYLINDER, c, 30.0f, {1.0f, 0.5f, 1.0f});
    const PocketOpening sphere = turned(PocketOpening::Shape::SPHERE, c, 0.0f, glm::vec3(1.0f));
    // The points sit just either side of each surface. For the cylinder of radius 1, 0.7 on x and
    // z is 0.99 from the axis and 0.72 is 1.02. For the sphere, 0.57 on each axis is 0.987 from
    // the centre and 0.58 is 1.005.
    const Case cases[] = {
        {box, c + 1.9f * along, true},
        {box, c + glm::vec3(1.9f, 0.0f, 0.0f), false},  // inside the box's extents, were it not turned
        {box, c + glm::vec3(0.0f, 0.6f, 0.0f), false},
        {cylinder, c + glm::vec3(0.7f, 0.4f, 0.7f), true},
        {cylinder, c + glm::vec3(0.72f, 0.0f, 0.72f), false},
        {cylinder, c + glm::vec3(0.0f, -0.6f, 0.0f), false},
        {sphere, c + glm::vec3(0.57f, 0.57f, 0.57f), true},
        {sphere, c + glm::vec3(0.58f, 0.58f, 0.58f), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.opening.contains(k.point), k.inside)
            << k.point.x << ", " << k.point.y << ", " << k.point.z;
    PocketOpening outOfBounds = box;
    // The point tested next is inside the box, half a unit along its length, but its x is above
    // 20, so the bounds alone turn it away.
    outOfBounds.boundsMax = c;  // the point beyond its bounds is not looked at further
    EXPECT_FALSE(outOfBounds.contains(c + 0.5f * along));
}

TEST(PocketOpening, TheTableCoversWhatItsOpeningsHoldUntilOneIsRemoved) {
    const glm::vec3 c(20.0f, -0.5f, 10.0f);
    PocketOpenings table;
    table.set(1, turned(PocketOpening::Shape::SPHERE, c, 0.0f, glm::vec3(1.0f)));
    table.set(2, turned(PocketOpening::Shape::SPHERE, -c, 0.0f, glm::vec3(1.0f)));
    EXPECT_TRUE(table.covers(c));
    EXPECT_TRUE(table.covers(-c));
    EXPECT_FALSE(table.covers(glm::vec3(0.0f)));
    // Setting an id that is already there replaces its opening; were the old one kept, c would
    // still be covered.
    table.set(1, turned(PocketOpening::Shape::SPHERE, glm::vec3(0.0f), 0.0f, glm::vec3(1.0f)));  // moved
    EXPECT_TRUE(table.covers(glm::vec3(0.0f)));
    EXPECT_FALSE(table.covers(c));
    table.remove(2);
    EXPECT_FALSE(table.covers(-c));
}

}  // namespace
}  // namespace Baizora::test

// The meshes made in code: the ball map layout and the table's dimensions.
#include <gtest/gtest.h>

#include "engine/pool/mesh/TableBuilder.h"
#include "engine/render/mesh/MeshShapes.h"
#include "engine/render/mesh/Triangulate.h"

namespace Baizora::render {
namespace {

// Adds up half the cross product of two edges for each triangle. The winding does not matter, and
// a mesh without indices gives 0.
float area(const MeshData& mesh) {
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                        b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        total += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return total;
}

// Tells whether some triangle lies over or under the point when seen from above. Height is
// dropped, so p.y stands for the mesh's z.
bool faceCoversPoint(const MeshData& mesh, glm::vec2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec2 t[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 v = mesh.vertices[mesh.indices[i + static_cast<std::size_t>(k)]].position;
            t[k] = {v.x, v.z};
        }
        // Twice the signed area of a, b and q: its sign says on which side of the edge from a to b
        // the point lies, and 0 means on the line.
        auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
            return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        };
        const float s0 = side(t[0], t[1], p), s1 = side(t[1], t[2], p), s2 = side(t[2], t[0], p);
        // The point is inside when it is on the same side of all three edges. Both signs are
        // accepted, so the winding is free, and a point on an edge counts as covered.
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
    }
    return false;
}

TEST(MeshTest, SphereMapsLongitudeAroundUpAndPutsTheNorthPoleAtVZero) {
    const MeshData sphere = makeSphere(0.5f, 48, 24);
    for (const Vertex& v : sphere.vertices) {
        const bool equator = std::abs(v.uv.y - 0.5f) < 1e-4f;
        // A quarter of the way round the map faces -z and three quarters faces +z, which fixes
        // both where the map starts and which way it runs.
        if (equator && std::abs(v.uv.x - 0.25f) < 1e-4f) {
            EXPECT_NEAR(v.position.z, -0.5f, 1e-4f);
        }
        if (equator && std::abs(v.uv.x - 0.75f) < 1e-4f) {
            EXPECT_NEAR(v.position.z, 0.5f, 1e-4f);
        }
        if (v.uv.y < 1e-4f) {
            EXPECT_NEAR(v.position.y, 0.5f, 1e-4f);
        }
    }
    // Every triangle faces outward.
    for (std::size_t i = 0; i + 2 < sphere.indices.size(); i += 3) {
        const glm::vec3 a = sphere.vertices[sphere.indices[i]].position,
                        b = sphere.vertices[sphere.indices[i + 1]].position,
                        c = sphere.vertices[sphere.indices[i + 2]].position;
        // The sphere is centred on the origin, so the sum of the corners points outward and the
        // face normal must agree with it. A triangle with no area gives 0 and fails too.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f);
    }
    EXPECT_NEAR(area(sphere), 3.14159f, 0.02f);  // 4 pi r^2 for r 0.5
}

TEST(MeshTest, EarClippingCoversAConcaveOutlineExactly) {
    // An L of area 3, clockwise.
    const std::vector<glm::vec2> outline{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // An outline of six corners takes four triangles, hence 12 indices.
    const std::vector<std::uint32_t> tris = triangulatePolygon(outline);
    ASSERT_EQ(tris.size(), 12u);
    float total = 0.0f;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const glm::vec2 a = outline[tris[i]], b = outline[tris[i + 1]], c = outline[tris[i + 2]];
        // Negative for a clockwise triangle. With each one wound like the outline and their areas
        // adding up to 3, a triangle that overlapped another would push the total over.
        const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_LT(signedArea, 0.0f);  // wound like the outline
        total += -signedArea;
    }
    EXPECT_NEAR(total, 3.0f, 1e-5f);
}

TEST(MeshTest, TableFollowsItsDimensions) {
    const TableDimensions t;
    const std::vector<pool::TablePart> parts = pool::buildTable(t);
    // Finds the first part of a kind. The reference points into parts, which must stay unchanged
    // while it is used; a missing kind throws and so fails the test.
    auto part = [&](pool::TablePartKind kind) -> const MeshData& {
        for (const pool::TablePart& p : parts)
            if (p.kind == kind) return p.mesh;
        throw std::runtime_error("missing part");
    };
    const MeshData& cloth = part(pool::TablePartKind::Cloth);
    // The cloth is open over every hole and covers the bed between them.
    for (const pool::PocketHole& hole : pool::pocketHoles(t))
        EXPECT_FALSE(faceCoversPoint(cloth, hole.centre));
    EXPECT_TRUE(faceCoversPoint(cloth, {0.0f, 0.0f}));
    EXPECT_TRUE(faceCoversPoint(cloth, {t.halfLength - 1.5f, t.halfWidth - 0.3f}));
    // The full rectangle, reaching under the cushions on all sides; the factor 4 turns two half
    // lengths into whole ones.
    const float bed = 4.0f * (t.halfLength + t.cushionWidth) * (t.halfWidth + t.cushionWidth);
    EXPECT_LT(area(cloth), bed);
    // The six holes together may take away at most 21 square units, so cloth missing elsewhere
    // shows up here.
    EXPECT_GT(area(cloth), bed - 6.0f * 3.5f);

    // Cushion noses stand at the nose height on the bed's edge; the corner jaws are a mouth apart.
    const MeshData& cushions = part(pool::TablePartKind::Cushion);
    // Starting below the table means that finding no nose vertex fails the height check.
    float noseY = -1.0f, jawX = 0.0f, jawZ = 0.0f;
    for (const Vertex& v : cushions.vertices) {
        // Vertices on the long rail's nose line, in the +x half: the farthest along x is where
        // that cushion ends at the corner. The end rail's jaw is found the same way along z.
        if (std::abs(v.position.z - t.halfWidth) < 1e-4f && v.position.x > 0.0f) {
            noseY = std::max(noseY, v.position.y);
            jawX = std::max(jawX, v.position.x);
        }
        if (std::abs(v.position.x - t.halfLength) < 1e-4f) jawZ = std::max(jawZ, v.position.z);
    }
    EXPECT_NEAR(noseY, t.noseHeight, 1e-4f);
    // The jaws are at (jawX, halfWidth) and (halfLength, jawZ), so these two differences are the
    // sides of the right triangle whose long side is the mouth.
    EXPECT_NEAR(glm::length(glm::vec2(t.halfLength - jawX, t.halfWidth - jawZ)), t.cornerMouth, 1e-3f);

    // Sights: 3 per half long rail and 3 per end rail, 18 diamonds of two triangles.
    EXPECT_EQ(part(pool::TablePartKind::Sight).indices.size(), 18u * 6u);
}

}  // namespace
}  // namespace Baizora::render

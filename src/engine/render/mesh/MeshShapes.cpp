/*
 * Generates the vertices and triangles of simple solids. Spheres and boxes are computed directly,
 * while sweepProfile() carries a 2D outline along a path and makeLathe() turns one about the y
 * axis; the rail and the pocket cup are outlines handed to these two. In an outline x is the
 * distance sideways or from the axis and y is height. A sharp edge is written as two points at one
 * position with different normals. Apart from the sphere, winding is left to the facing methods of
 * MeshData, so the normals must point outward from the visible side.
 */
#include "engine/render/mesh/MeshShapes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Baizora::render {
namespace {

Vertex vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 colour = glm::vec4(1.0f)) {
    return Vertex{p, n, uv, colour};
}

}  // namespace

// Rows run from the +y pole down and each has segments + 1 vertices, the last repeating the first
// position with u = 1 so that the texture does not run backwards at the seam. With 4 segments and
// 2 rings that is 15 vertices and 8 triangles. Both counts must be at least 1.
MeshData makeSphere(float radius, int segments, int rings) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float theta = v * glm::pi<float>();
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float phi = u * glm::two_pi<float>();
            const glm::vec3 n(std::cos(phi) * std::sin(theta), std::cos(theta),
                              -std::sin(phi) * std::sin(theta));
            mesh.vertices.push_back(vertex(n * radius, n, {u, v}));
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // a and d lie on the upper row, b and c below them: with 5 vertices in a row, r = 1
            // and s = 2 give a = 7, b = 12, c = 13, d = 8.
            const std::uint32_t a = r * row + s, b = a + row, c = b + 1, d = a + 1;
            // Counter-clockwise seen from outside: longitude grows counter-clockwise seen from +y.
            if (r != 0) mesh.indices.insert(mesh.indices.end(), {a, b, d});
            // In the last ring b and c meet at the pole, as a and d do in the first, so the
            // triangle using both would have no area.
            if (r + 1 != static_cast<std::uint32_t>(rings))
                mesh.indices.insert(mesh.indices.end(), {d, b, c});
        }
    }
    // Appended to another mesh, even an empty one, the sphere loses this mark and counts as plain
    // triangles.
    mesh.sphereRadius = radius;
    return mesh;
}

MeshData makeBox(const glm::vec3& size) {
    MeshData mesh;
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            // The other two axes span the face. Their corner order is counter-clockwise for the
            // positive side only, and addQuadFacing() turns the negative one.
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            glm::vec3 corners[4];
            glm::vec2 uvs[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 p(0.0f);
                p[axis] = sign * h[axis];
                p[ua] = su[i] * h[ua];
                p[va] = sv[i] * h[va];
                corners[i] = p;
                // Texture coordinates are lengths from the middle of the face, so a side of 2 runs
                // from -1 to 1 and texture keeps its scale on boxes of any size.
                uvs[i] = {p[ua], p[va]};
            }
            mesh.addQuadFacing(vertex(corners[0], n, uvs[0]), vertex(corners[1], n, uvs[1]),
                               vertex(corners[2], n, uvs[2]), vertex(corners[3], n, uvs[3]));
        }
    }
    return mesh;
}

MeshData sweepProfile(const std::vector<ProfilePoint>& profile, const std::vector<glm::vec3>& path,
                      bool closedPath) {
    MeshData mesh;
    const std::size_t n = path.size();
    if (n < 2 || profile.size() < 2) return mesh;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Gives the horizontal direction to the right of travel: +z for a path along +x. Neighbouring
    // points must differ and no leg may be vertical, or normalising a zero vector yields NaN; a
    // closed path must therefore not repeat its first point at the end.
    auto sideOf = [&](std::size_t from, std::size_t to) {
        const glm::vec3 t = glm::normalize(path[to] - path[from]);
        return glm::normalize(glm::cross(t, up));
    };
    // Per path point: the mitred side offset (scaled so walls keep their thickness) and its direction.
    std::vector<glm::vec3> offset(n), direction(n);
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = i > 0 || closedPath, hasNext = i + 1 < n || closedPath;
        const glm::vec3 prev = hasPrev ? sideOf((i + n - 1) % n, i) : sideOf(i, i + 1);
        const glm::vec3 next = hasNext ? sideOf(i, (i + 1) % n) : prev;
        // A path that doubles straight back makes this sum zero, which cannot be normalised.
        const glm::vec3 mid = glm::normalize(prev + next);
        direction[i] = mid;
        // At a right-angled corner the dot product is 0.707, so the offset grows to 1.414 and both
        // walls keep their width. The floor of 0.2 limits the stretch at sharp corners to 5 times.
        offset[i] = mid / std::max(glm::dot(mid, next), 0.2f);
        if (i > 0) along[i] = along[i - 1] + glm::length(path[i] - path[i - 1]);
    }
    std::vector<float> across(profile.size(), 0.0f);
    for (std::size_t j = 1; j < profile.size(); ++j)
        across[j] = across[j - 1] + glm::length(profile[j].position - profile[j - 1].position);

    auto at = [&](std::size_t i, std::size_t j, float u) {
        const ProfilePoint& p = profile[j];
        const glm::vec3 pos = path[i] + offset[i] * p.position.x + up * p.position.y;
        const glm::vec3 nrm = glm::normalize(direction[i] * p.normal.x + up * p.normal.y);
        return vertex(pos, nrm, {u, across[j]}, p.colour);
    };
    const std::size_t segments = closedPath ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t i0 = s, i1 = (s + 1) % n;
        // The closing segment ends at point 0, whose `along` is 0, so its end is worked out as the
        // full length. A square path with sides of 2 runs from 6 to 8 there, not from 6 back to 0.
        const float u0 = along[i0],
                    u1 = i1 == 0 ? along[n - 1] + glm::length(path[0] - path[n - 1]) : along[i1];
        for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
            mesh.addQuadFacing(at(i0, j, u0), at(i1, j, u1), at(i1, j + 1, u1), at(i0, j + 1, u0));
        }
    }
    return mesh;
}

// Here u goes from 0 to 1 once round, while v is the length along the outline.
MeshData makeLathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData mesh;
    std::vector<float> along(profile.size(), 0.0f);
    for (std::size_t j = 1; j < profile.size(); ++j)
        along[j] = along[j - 1] + glm::length(profile[j].position - profile[j - 1].position);
    auto at = [&](int s, std::size_t j) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 radial(std::cos(a), 0.0f, -std::sin(a));
        const ProfilePoint& p = profile[j];
        const glm::vec3 pos = radial * p.position.x + glm::vec3(0.0f, p.position.y, 0.0f);
        const glm::vec3 nrm = glm::normalize(radial * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f));
        return vertex(pos, nrm, {static_cast<float>(s) / static_cast<float>(segments), along[j]}, p.colour);
    };
    for (int s = 0; s < segments; ++s) {
        for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
            // Such a pair only marks a sharp edge; the quad between its points would have no area.
            if (profile[j].position == profile[j + 1].position) continue;
            mesh.addQuadFacing(at(s, j), at(s + 1, j), at(s + 1, j + 1), at(s, j + 1));
        }
    }
    return mesh;
}

void appendArc(std::vector<ProfilePoint>& out, glm::vec2 centre, float radius, float a0, float a1, int steps,
               const glm::vec4& colour) {
    // Both ends are included, giving steps + 1 points, with angles in radians from +x towards +y.
    // `steps` must not be 0.
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec2 n(std::cos(a), std::sin(a));
        out.push_back({centre + n * radius, n, colour});
    }
}

MeshData makeRoundedRail(float length, float width, float height, float edgeRadius) {
    // The radius is held to half the width and to the height so the two arcs cannot overlap: width
    // 0.1, height 0.04 and edge 0.06 give 0.04.
    const float hw = width * 0.5f, r = std::min(edgeRadius, std::min(hw, height));
    std::vector<ProfilePoint> profile;
    profile.push_back({{hw, 0.0f}, {1.0f, 0.0f}});
    appendArc(profile, {hw - r, height - r}, r, 0.0f, glm::half_pi<float>(), 6);
    appendArc(profile, {-hw + r, height - r}, r, glm::half_pi<float>(), glm::pi<float>(), 6);
    // The outline stops at the other foot and is not closed, so the swept rail has no underside.
    profile.push_back({{-hw, 0.0f}, {-1.0f, 0.0f}});
    MeshData mesh = sweepProfile(profile, {{-length * 0.5f, 0.0f, 0.0f}, {length * 0.5f, 0.0f, 0.0f}}, false);
    // End caps: the profile's outline as a fan about the middle of its base.
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec3 n(sign, 0.0f, 0.0f);
        // The fan's hub is halfway up the end face.
        const Vertex centre = vertex({sign * length * 0.5f, height * 0.5f, 0.0f}, n, {0.0f, height * 0.5f});
        for (std::size_t j = 0; j < profile.size(); ++j) {
            const ProfilePoint& a = profile[j];
            // The wrap joins the last foot to the first, closing the cap along its base.
            const ProfilePoint& b = profile[(j + 1) % profile.size()];
            const Vertex va =
                vertex({sign * length * 0.5f, a.position.y, a.position.x}, n, {a.position.x, a.position.y});
            const Vertex vb =
                vertex({sign * length * 0.5f, b.position.y, b.position.x}, n, {b.position.x, b.position.y});
            mesh.addTriangleFacing(centre, va, vb);
        }
    }
    return mesh;
}

MeshData makePocketCup(float radius, float depth, float rimWidth) {
    // Normals point inward and up: the cup is only ever seen from inside.
    std::vector<ProfilePoint> profile;
    // The outline runs from the rim inward and down to the axis. For radius 0.05 and depth 0.1 the
    // wall narrows to 0.046 at -0.085, then to a floor of radius 0.04 at -0.1. The repeated points
    // keep the lip and the floor's edge sharp, and the normals need not be of unit length because
    // makeLathe() normalises them.
    profile.push_back({{radius + rimWidth, 0.0f}, {0.0f, 1.0f}});
    profile.push_back({{radius, 0.0f}, {0.0f, 1.0f}});
    profile.push_back({{radius, 0.0f}, {-1.0f, 0.0f}});
    profile.push_back({{radius * 0.92f, -depth * 0.85f}, {-1.0f, 0.15f}});
    profile.push_back({{radius * 0.8f, -depth}, {-0.4f, 1.0f}});
    profile.push_back({{radius * 0.8f, -depth}, {0.0f, 1.0f}});
    profile.push_back({{0.0f, -depth}, {0.0f, 1.0f}});
    return makeLathe(profile, 40);
}

}  // namespace Baizora::render

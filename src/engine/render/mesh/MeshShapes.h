#pragma once
// Meshes made in code: the primitives the table, the balls and the cue are built from.
#include <vector>

#include "engine/render/mesh/MeshData.h"

namespace Baizora::render {

// A point of a cross-section: where it is, which way its surface faces, and its colour.
struct ProfilePoint {
    glm::vec2 position{0.0f};
    glm::vec2 normal{0.0f, 1.0f};
    glm::vec4 colour{1.0f};
};

// Sphere about the origin, texture coordinates as an equirectangular map: u is the longitude / 360
// around +y, counter-clockwise seen from above starting at +x (u 0.25 faces -z, 0.75 faces +z); v is
// 0 at the north pole (+y) and 1 at the south pole.
MeshData makeSphere(float radius, int segments = 48, int rings = 24);

// Box about the origin; texture coordinates in world units, so a material's uvScale sets the grain.
MeshData makeBox(const glm::vec3& size);

// Sweeps a cross-section along a path in a horizontal plane. A profile point (a, h) lands at
// a along the path's left-hand side (the side vector is tangent x up) and h up. Corners are mitred.
// u runs along the path and v along the profile, both in world units.
MeshData sweepProfile(const std::vector<ProfilePoint>& profile, const std::vector<glm::vec3>& path,
                      bool closedPath);

// Turns a profile of (radius, height) points about the +y axis.
MeshData makeLathe(const std::vector<ProfilePoint>& profile, int segments);

// A straight bar along x with its two upper long edges rounded by `edgeRadius`; its base is at y 0.
MeshData makeRoundedRail(float length, float width, float height, float edgeRadius);

// The leather cup of a pocket, seen from inside: a rim ring at y 0 from `radius` to
// `radius + rimWidth`, a wall down to -depth and a floor.
MeshData makePocketCup(float radius, float depth, float rimWidth);

// A quarter circle of profile points from angle a0 to a1 (radians) about `centre`, facing outward.
void appendArc(std::vector<ProfilePoint>& out, glm::vec2 centre, float radius, float a0, float a1, int steps,
               const glm::vec4& colour = glm::vec4(1.0f));

}  // namespace Baizora::render

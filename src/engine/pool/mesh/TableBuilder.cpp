#include "engine/pool/mesh/TableBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshShapes.h"
#include "engine/render/mesh/Triangulate.h"

namespace Baizora::pool {

using namespace Baizora::render;

namespace {

constexpr float kPi = glm::pi<float>();

// The table's outlines in the +x +z quarter; the other quarters are mirror images.
struct Quarter {
    float xi, zi;      // inner edge of the rails (the cushions' backs)
    float xo, zo;      // outer edge of the rails' flat tops
    float rc;          // corner radius of that outer edge
    float lip;         // rounding of the rails' outer edge, below that outline
    glm::vec2 corner;  // corner hole centre
    float cornerR;
    glm::vec2 side;  // side hole centre
    float sideR;
    float aEnd;   // angle about `corner` where the hole crosses the end rail's inner line x = xi
    float aLong;  // where it crosses the long rail's inner line z = zi
    float aSide;  // angle about `side` where that hole crosses z = zi
};

Quarter quarterOf(const TableDimensions& t) {
    Quarter q{};
    q.xi = t.halfLength + t.cushionWidth;
    q.zi = t.halfWidth + t.cushionWidth;
    q.lip = t.railEdgeRadius;
    q.xo = q.xi + t.railWidth - q.lip;
    q.zo = q.zi + t.railWidth - q.lip;
    q.rc = t.railCornerRadius - q.lip;
    const std::array<PocketHole, 6> holes = pocketHoles(t);
    q.corner = holes[1].centre;  // foot-top
    q.cornerR = holes[1].radius;
    q.side = holes[4].centre;  // top side
    q.sideR = holes[4].radius;
    auto chord = [](float r, float d) { return std::sqrt(std::max(r * r - d * d, 1e-4f)); };
    const float z1 = q.corner.y - chord(q.cornerR, q.xi - q.corner.x);
    q.aEnd = std::atan2(z1 - q.corner.y, q.xi - q.corner.x);
    const float x2 = q.corner.x - chord(q.cornerR, q.zi - q.corner.y);
    q.aLong = std::atan2(q.zi - q.corner.y, x2 - q.corner.x);
    q.aSide = std::atan2(q.zi - q.side.y, chord(q.sideR, q.zi - q.side.y));
    return q;
}

void arc(std::vector<glm::vec2>& out, glm::vec2 c, float r, float a0, float a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
}

glm::vec2 mirror(glm::vec2 p, glm::vec2 s) {
    return p * s;
}
constexpr glm::vec2 kQuarters[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// A flat, upward-facing polygon at height y; texture coordinates are (x, z), or (z, x) when
// `swapUv` (wood grain along an end rail).
void addFlat(MeshData& mesh, const std::vector<glm::vec2>& outline, float y, bool swapUv) {
    const std::vector<std::uint32_t> tris = triangulatePolygon(outline);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    auto v = [&](glm::vec2 p) {
        return Vertex{{p.x, y, p.y}, up, swapUv ? glm::vec2(p.y, p.x) : p, glm::vec4(1.0f)};
    };
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        mesh.addTriangleFacing(v(outline[tris[i]]), v(outline[tris[i + 1]]), v(outline[tris[i + 2]]));
}

MeshData clothBed(const Quarter& q) {
    MeshData mesh;
    for (glm::vec2 s : kQuarters) {
        std::vector<glm::vec2> outline{{0.0f, 0.0f}, {q.xi, 0.0f}};
        arc(outline, q.corner, q.cornerR, q.aEnd, q.aLong - 2.0f * kPi, 28);
        arc(outline, q.side, q.sideR, q.aSide, -0.5f * kPi, 16);
        for (glm::vec2& p : outline) p = mirror(p, s);
        addFlat(mesh, outline, 0.0f, false);
    }
    return mesh;
}

void railTops(MeshData& mesh, const Quarter& q, float height) {
    const glm::vec2 outerCentre(q.xo - q.rc, q.zo - q.rc);
    const float diag = 0.25f * kPi;
    for (glm::vec2 s : kQuarters) {
        std::vector<glm::vec2> longPiece{{0.0f, q.zo}};
        arc(longPiece, outerCentre, q.rc, 0.5f * kPi, diag, 6);
        arc(longPiece, q.corner, q.cornerR, diag, q.aLong, 12);
        arc(longPiece, q.side, q.sideR, q.aSide, 0.5f * kPi, 12);
        std::vector<glm::vec2> endPiece;
        arc(endPiece, outerCentre, q.rc, diag, 0.0f, 6);
        endPiece.push_back({q.xo, 0.0f});
        endPiece.push_back({q.xi, 0.0f});
        arc(endPiece, q.corner, q.cornerR, q.aEnd, diag, 12);
        for (glm::vec2& p : longPiece) p = mirror(p, s);
        for (glm::vec2& p : endPiece) p = mirror(p, s);
        addFlat(mesh, longPiece, height, false);
        addFlat(mesh, endPiece, height, true);
    }
}

// The rail's rounded outer edge and the apron below it, swept round the whole table.
MeshData apron(const TableDimensions& t, const Quarter& q) {
    const float railHeight = t.railHeight, lip = q.lip, depth = t.apronDepth;
    std::vector<glm::vec3> path;
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 s = kQuarters[k];
        const glm::vec2 c(s.x * (q.xo - q.rc), s.y * (q.zo - q.rc));
        const float a0 = 0.5f * kPi * static_cast<float>(k);
        for (int i = 0; i <= 6; ++i) {
            const float a = a0 + 0.5f * kPi * static_cast<float>(i) / 6.0f;
            path.push_back({c.x + q.rc * std::cos(a), 0.0f, c.y + q.rc * std::sin(a)});
        }
    }
    // The path runs counter-clockwise seen from above, so its left-hand side is inward: outward
    // offsets are negative.
    std::vector<ProfilePoint> profile;
    profile.push_back({{0.0f, railHeight}, {0.0f, 1.0f}});
    for (int i = 0; i <= 5; ++i) {
        const float a = 0.5f * kPi * (1.0f - static_cast<float>(i) / 5.0f);
        profile.push_back(
            {{-lip * std::cos(a), railHeight - lip + lip * std::sin(a)}, {-std::cos(a), std::sin(a)}});
    }
    profile.push_back({{-lip, -0.6f}, {-1.0f, 0.0f}});
    profile.push_back({{-lip + 0.12f, -0.75f}, {-0.7f, -0.7f}});
    profile.push_back({{-lip + 0.12f, -depth + 0.3f}, {-1.0f, 0.0f}});
    profile.push_back({{-lip + 0.35f, -depth}, {-0.5f, -0.85f}});
    profile.push_back({{1.6f, -depth}, {0.0f, -1.0f}});
    return sweepProfile(profile, path, true);
}

MeshData cushions(const TableDimensions& t) {
    MeshData mesh;
    const float g = t.cornerMouth / std::sqrt(2.0f), sideHalf = t.sideMouth * 0.5f;
    const float hx = t.halfLength, hz = t.halfWidth, cf = glm::radians(t.cornerFacingDeg),
                sf = glm::radians(t.sideFacingDeg);
    struct Segment {
        glm::vec2 a, b;
        float facingA, facingB;
        glm::vec2 outward;
    };
    const Segment segments[6] = {
        {{-hx + g, hz}, {-sideHalf, hz}, cf, sf, {0, 1}},
        {{sideHalf, hz}, {hx - g, hz}, sf, cf, {0, 1}},
        {{-hx + g, -hz}, {-sideHalf, -hz}, cf, sf, {0, -1}},
        {{sideHalf, -hz}, {hx - g, -hz}, sf, cf, {0, -1}},
        {{hx, -hz + g}, {hx, hz - g}, cf, cf, {1, 0}},
        {{-hx, -hz + g}, {-hx, hz - g}, cf, cf, {-1, 0}},
    };
    // Cross-section from the nose outward (d) and up (h): undercut below the nose, nose at its
    // height, a rounded top rising to the rail.
    const float w = t.cushionWidth, top = t.railHeight, nose = t.noseHeight;
    const std::vector<glm::vec2> section{{0.30f, 0.0f},        {0.07f, nose * 0.62f},
                                         {0.0f, nose},         {0.05f, nose + (top - nose) * 0.6f},
                                         {0.25f, top - 0.01f}, {w, top}};
    std::vector<glm::vec2> normals(section.size());
    for (std::size_t j = 0; j < section.size(); ++j) {
        const glm::vec2 d = section[std::min(j + 1, section.size() - 1)] - section[j == 0 ? 0 : j - 1];
        normals[j] = glm::normalize(glm::vec2(-d.y, d.x));
    }
    for (const Segment& s : segments) {
        const glm::vec2 tan = glm::normalize(s.b - s.a);
        const glm::vec3 t3(tan.x, 0.0f, tan.y), n3(s.outward.x, 0.0f, s.outward.y), up(0.0f, 1.0f, 0.0f);
        const float shiftA = -std::cos(s.facingA) / std::sin(s.facingA);
        const float shiftB = -std::cos(s.facingB) / std::sin(s.facingB);
        const float length = glm::length(s.b - s.a);
        auto point = [&](glm::vec2 end, float along, float shift, glm::vec2 p) {
            const glm::vec2 flat = end + tan * (along * shift * p.x) + s.outward * p.x;
            return glm::vec3(flat.x, p.y, flat.y);
        };
        float v = 0.0f;
        for (std::size_t j = 0; j + 1 < section.size(); ++j) {
            const float v1 = v + glm::length(section[j + 1] - section[j]);
            auto vert = [&](glm::vec2 end, float along, float shift, std::size_t k, float u, float vv) {
                const glm::vec3 nrm = glm::normalize(n3 * normals[k].x + up * normals[k].y);
                return Vertex{point(end, along, shift, section[k]), nrm, {u, vv}, glm::vec4(1.0f)};
            };
            mesh.addQuadFacing(vert(s.a, -1.0f, shiftA, j, 0.0f, v), vert(s.b, 1.0f, shiftB, j, length, v),
                               vert(s.b, 1.0f, shiftB, j + 1, length, v1),
                               vert(s.a, -1.0f, shiftA, j + 1, 0.0f, v1));
            v = v1;
        }
        // The pocket facings: planar caps at both ends, fanned from the section's middle.
        for (int end = 0; end < 2; ++end) {
            const glm::vec2 e = end == 0 ? s.a : s.b;
            const float along = end == 0 ? -1.0f : 1.0f, shift = end == 0 ? shiftA : shiftB;
            const glm::vec3 facing =
                glm::normalize(point(e, along, shift, {1.0f, 0.0f}) - point(e, along, shift, {}));
            glm::vec3 capNormal = glm::normalize(glm::cross(facing, up));
            if (glm::dot(capNormal, t3 * along) < 0.0f) capNormal = -capNormal;
            std::vector<glm::vec2> ring = section;
            ring.push_back({w, 0.0f});
            glm::vec2 mid(0.0f);
            for (glm::vec2 p : ring) mid += p / static_cast<float>(ring.size());
            auto cv = [&](glm::vec2 p) {
                return Vertex{point(e, along, shift, p), capNormal, {p.x, p.y}, glm::vec4(1.0f)};
            };
            for (std::size_t j = 0; j < ring.size(); ++j)
                mesh.addTriangleFacing(cv(mid), cv(ring[j]), cv(ring[(j + 1) % ring.size()]));
        }
    }
    return mesh;
}

// Cups under the holes and the leather-lined cut-outs of the rails around them.
MeshData pocketLiners(const TableDimensions& t, const Quarter& q) {
    MeshData mesh;
    for (const PocketHole& hole : pocketHoles(t)) {
        mesh.append(makePocketCup(hole.radius, t.pocketDepth, 0.35f),
                    glm::translate(glm::mat4(1.0f), glm::vec3(hole.centre.x, -0.004f, hole.centre.y)));
    }
    auto wall = [&](glm::vec2 centre, float radius, float a0, float a1, glm::vec2 s) {
        std::vector<glm::vec2> pts;
        arc(pts, centre, radius, a0, a1, 14);
        const glm::vec2 c = mirror(centre, s);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const glm::vec2 p0 = mirror(pts[i], s), p1 = mirror(pts[i + 1], s);
            const glm::vec3 n0 = glm::normalize(glm::vec3(c.x - p0.x, 0.0f, c.y - p0.y));
            const glm::vec3 n1 = glm::normalize(glm::vec3(c.x - p1.x, 0.0f, c.y - p1.y));
            const float u0 = static_cast<float>(i) * 0.2f, u1 = u0 + 0.2f;
            mesh.addQuadFacing(Vertex{{p0.x, -0.3f, p0.y}, n0, {u0, 0.0f}, glm::vec4(1.0f)},
                               Vertex{{p1.x, -0.3f, p1.y}, n1, {u1, 0.0f}, glm::vec4(1.0f)},
                               Vertex{{p1.x, t.railHeight, p1.y}, n1, {u1, 1.0f}, glm::vec4(1.0f)},
                               Vertex{{p0.x, t.railHeight, p0.y}, n0, {u0, 1.0f}, glm::vec4(1.0f)});
        }
    };
    for (glm::vec2 s : kQuarters) {
        wall(q.corner, q.cornerR, q.aEnd, q.aLong, s);
        wall(q.side, q.sideR, q.aSide, 0.5f * kPi, s);
    }
    return mesh;
}

// Brass plates over the rails' outer corners, wrapped over the rounded edge, framing the corner
// pockets: a little proud of the wood so that they read as fitted parts.
MeshData castings(const TableDimensions& t, const Quarter& q) {
    MeshData mesh;
    constexpr float kProud = 0.025f, kReach = 0.35f, kSkirt = 0.5f;
    const glm::vec2 outerCentre(q.xo - q.rc, q.zo - q.rc);
    const float zEnd = q.corner.y + q.cornerR * std::sin(q.aEnd) - kReach;   // along the end rail
    const float xEnd = q.corner.x + q.cornerR * std::cos(q.aLong) - kReach;  // along the long rail
    const float top = t.railHeight + kProud;
    // The plate: out along the end rail, round the corner, back along the long rail, and in
    // round the far side of the pocket's cut-out.
    std::vector<glm::vec2> plate{{q.xi, zEnd}, {q.xo, zEnd}};
    arc(plate, outerCentre, q.rc, 0.0f, 0.5f * kPi, 10);
    plate.push_back({xEnd, q.zo});
    plate.push_back({xEnd, q.zi});
    arc(plate, q.corner, q.cornerR, q.aLong, q.aEnd, 16);
    // The skirt over the rail's rounded lip, along the outer edge in the apron's direction.
    std::vector<glm::vec2> edge{{q.xo, zEnd}};
    arc(edge, outerCentre, q.rc, 0.0f, 0.5f * kPi, 10);
    edge.push_back({xEnd, q.zo});
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= 5; ++i) {
        const float a = 0.5f * kPi * (1.0f - static_cast<float>(i) / 5.0f);
        const float r = q.lip + kProud;
        profile.push_back({{q.lip - r * std::cos(a) - q.lip, t.railHeight - q.lip + r * std::sin(a)},
                           {-std::cos(a), std::sin(a)}});
    }
    profile.push_back({{-q.lip - kProud, t.railHeight - q.lip - kSkirt}, {-1.0f, 0.0f}});
    for (glm::vec2 s : kQuarters) {
        std::vector<glm::vec2> p = plate;
        for (glm::vec2& v : p) v = mirror(v, s);
        addFlat(mesh, p, top, false);
        std::vector<glm::vec3> path;
        for (glm::vec2 v : edge) {
            const glm::vec2 m = mirror(v, s);
            path.push_back({m.x, 0.0f, m.y});
        }
        // Mirrored once, the path runs the other way round the table: keep its left side inward.
        if (s.x * s.y < 0.0f) std::reverse(path.begin(), path.end());
        mesh.append(sweepProfile(profile, path, false));
    }
    return mesh;
}

MeshData sights(const TableDimensions& t, const Quarter& q) {
    MeshData mesh;
    const float y = t.railHeight + 0.004f;
    auto diamond = [&](glm::vec2 c, bool alongX) {
        const glm::vec2 l = alongX ? glm::vec2(0.24f, 0.0f) : glm::vec2(0.0f, 0.24f);
        const glm::vec2 w = alongX ? glm::vec2(0.0f, 0.12f) : glm::vec2(0.12f, 0.0f);
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        auto v = [&](glm::vec2 p, glm::vec2 uv) { return Vertex{{p.x, y, p.y}, up, uv, glm::vec4(1.0f)}; };
        mesh.addQuadFacing(v(c - l, {0.0f, 0.5f}), v(c - w, {0.5f, 1.0f}), v(c + l, {1.0f, 0.5f}),
                           v(c + w, {0.5f, 0.0f}));
    };
    // A diamond on every eighth of the long rails (the side pocket takes the middle one) and every
    // quarter of the end rails, on the middle of the rail.
    const float zs = (q.zi + q.zo + q.lip) * 0.5f, xs = (q.xi + q.xo + q.lip) * 0.5f;
    for (int k : {-3, -2, -1, 1, 2, 3}) {
        const float x = static_cast<float>(k) * t.halfLength / 4.0f;
        diamond({x, zs}, true);
        diamond({x, -zs}, true);
    }
    for (int k : {-1, 0, 1}) {
        const float z = static_cast<float>(k) * t.halfWidth / 2.0f;
        diamond({xs, z}, false);
        diamond({-xs, z}, false);
    }
    return mesh;
}

MeshData frame(const TableDimensions& t, const Quarter& q) {
    MeshData mesh = apron(t, q);
    // Turned-looking square legs, a little in from the corners, and one under each side pocket.
    const float legTop = -t.apronDepth, floor = -t.bedHeight, legH = legTop - floor;
    const float lx = q.xo - 2.6f, lz = q.zo - 2.2f;
    for (glm::vec2 p : {glm::vec2(lx, lz), glm::vec2(-lx, lz), glm::vec2(lx, -lz), glm::vec2(-lx, -lz),
                        glm::vec2(0.0f, lz), glm::vec2(0.0f, -lz)}) {
        mesh.append(makeBox({2.4f, legH, 2.4f}),
                    glm::translate(glm::mat4(1.0f), glm::vec3(p.x, floor + legH * 0.5f, p.y)));
        mesh.append(makeBox({3.0f, 0.8f, 3.0f}),
                    glm::translate(glm::mat4(1.0f), glm::vec3(p.x, floor + 0.4f, p.y)));
    }
    // The slate's underside between the aprons, seen only from low cameras.
    mesh.append(makeBox({2.0f * q.xo, 0.4f, 2.0f * q.zo}),
                glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -t.apronDepth + 0.6f, 0.0f)));
    return mesh;
}

MeshData floorPlane(const TableDimensions& t) {
    MeshData mesh;
    const float y = -t.bedHeight, hx = 110.0f, hz = 80.0f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    auto v = [&](float x, float z) { return Vertex{{x, y, z}, up, {x, z}, glm::vec4(1.0f)}; };
    mesh.addQuadFacing(v(-hx, -hz), v(hx, -hz), v(hx, hz), v(-hx, hz));
    return mesh;
}

MeshData room(const TableDimensions& t) {
    // Walls and ceiling facing inward, around the floor; a hall's high ceiling (5 m) leaves room
    // for the camera to see the whole table from straight above on a tall screen.
    MeshData mesh;
    const float y0 = -t.bedHeight, y1 = y0 + 88.0f, hx = 110.0f, hz = 80.0f;
    auto wall = [&](glm::vec3 a, glm::vec3 b, glm::vec3 n) {
        const float w = glm::length(b - a), h = y1 - y0;
        mesh.addQuadFacing(Vertex{a, n, {0.0f, 0.0f}, glm::vec4(1.0f)},
                           Vertex{b, n, {w, 0.0f}, glm::vec4(1.0f)},
                           Vertex{b + glm::vec3(0, h, 0), n, {w, h}, glm::vec4(1.0f)},
                           Vertex{a + glm::vec3(0, h, 0), n, {0.0f, h}, glm::vec4(1.0f)});
    };
    wall({-hx, y0, -hz}, {hx, y0, -hz}, {0, 0, 1});
    wall({hx, y0, hz}, {-hx, y0, hz}, {0, 0, -1});
    wall({-hx, y0, hz}, {-hx, y0, -hz}, {1, 0, 0});
    wall({hx, y0, -hz}, {hx, y0, hz}, {-1, 0, 0});
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    mesh.addQuadFacing(Vertex{{-hx, y1, -hz}, down, {0, 0}, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f)},
                       Vertex{{hx, y1, -hz}, down, {2 * hx, 0}, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f)},
                       Vertex{{hx, y1, hz}, down, {2 * hx, 2 * hz}, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f)},
                       Vertex{{-hx, y1, hz}, down, {0, 2 * hz}, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f)});
    return mesh;
}

}  // namespace

std::vector<TablePart> buildTable(const TableDimensions& t) {
    const Quarter q = quarterOf(t);
    std::vector<TablePart> parts;
    parts.push_back({TablePartKind::Cloth, clothBed(q)});
    parts.push_back({TablePartKind::Cushion, cushions(t)});
    MeshData rails;
    railTops(rails, q, t.railHeight);
    parts.push_back({TablePartKind::Rail, std::move(rails)});
    parts.push_back({TablePartKind::Sight, sights(t, q)});
    parts.push_back({TablePartKind::PocketLiner, pocketLiners(t, q)});
    parts.push_back({TablePartKind::Casting, castings(t, q)});
    parts.push_back({TablePartKind::Frame, frame(t, q)});
    parts.push_back({TablePartKind::Floor, floorPlane(t)});
    parts.push_back({TablePartKind::Room, room(t)});
    return parts;
}

Material tableMaterial(TablePartKind kind) {
    Material m;
    switch (kind) {
        case TablePartKind::Cloth:
        case TablePartKind::Cushion:
            m.texture = "table/cloth";
            m.uvScale = glm::vec2(0.25f);
            m.specular = 0.02f;
            m.shininess = 6.0f;
            m.sheen = 0.35f;
            break;
        case TablePartKind::Rail:
            m.texture = "table/wood";
            m.uvScale = {0.06f, 0.25f};
            m.specular = 0.18f;
            m.shininess = 60.0f;
            m.gloss = 0.05f;
            break;
        case TablePartKind::Sight:
            m.texture = "table/sight";
            m.specular = 0.6f;
            m.shininess = 90.0f;
            break;
        case TablePartKind::PocketLiner:
            m.texture = "table/leather";
            m.uvScale = glm::vec2(0.5f);
            m.colour = glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
            m.specular = 0.12f;
            m.shininess = 20.0f;
            break;
        case TablePartKind::Casting:
            // Brushed brass: warm, bright where the lamp catches it, dark elsewhere.
            m.colour = glm::vec4(0.14f, 0.078f, 0.018f, 1.0f);
            m.specular = 0.8f;
            m.shininess = 40.0f;
            m.gloss = 0.5f;
            m.metal = 1.0f;
            break;
        case TablePartKind::Frame:
            m.texture = "table/wood";
            m.uvScale = {0.06f, 0.25f};
            m.colour = glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
            m.specular = 0.25f;
            m.shininess = 50.0f;
            break;
        case TablePartKind::Floor:
            m.texture = "room/floor";
            m.uvScale = glm::vec2(1.0f / 24.0f);
            m.specular = 0.12f;
            m.shininess = 24.0f;
            break;
        case TablePartKind::Room:
            m.texture = "room/wall";
            m.uvScale = glm::vec2(1.0f / 24.0f);
            m.specular = 0.0f;
            break;
    }
    return m;
}

}  // namespace Baizora::pool

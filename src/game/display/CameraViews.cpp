#include "game/display/CameraViews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Baizora {
namespace {

// The aim view as a player standing over the shot sees it: this far behind the ball and this high
// above the bed (about 70 cm and 41 cm), looking at a point this far ahead of the ball on the bed,
// through a lens that narrows the camera's angle. Nearer, the cue ball filled the lower screen and
// the rack was small; from here the cue ball is about 100 pixels across at 1280 x 720, the rack's
// balls over 30, and the foot rail with its pockets shows below the HUD's top strip.
constexpr float kAimBehind = 12.0f, kAimHeight = 7.0f, kAimAhead = 10.5f, kAimMagnification = 1.4f;
// The top view leaves this much of the screen round the table.
constexpr float kTopMargin = 1.04f;
// On a wide screen the HUD's strip of ball icons and name plates runs along the top edge, and the
// pause and view buttons down the left: the table takes at most these shares of the screen's height
// and width, and sits this share of the height below the middle.
constexpr float kWideTableHeight = 0.8f, kWideTableWidth = 0.84f, kWideTableDrop = 0.05f;

// The overview fits the table inside this part of the screen, in normalised device coordinates: below
// the strip of ball icons and name plates, clear of the lower edge and of the sides.
constexpr float kOverviewTop = 0.7f, kOverviewBottom = -0.72f, kOverviewSide = 0.94f;

}  // namespace

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-5f) x = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

CameraPose aimViewPose(glm::vec3 ball, glm::vec3 forward, float zoom) {
    glm::vec3 flat(forward.x, 0.0f, forward.z);
    flat = glm::length(flat) > 1e-5f ? glm::normalize(flat) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 bed(ball.x, 0.0f, ball.z);
    CameraPose pose;
    pose.eye = bed - flat * (kAimBehind * zoom) + glm::vec3(0.0f, kAimHeight * zoom, 0.0f);
    pose.rotation = lookRotation(bed + flat * kAimAhead - pose.eye);
    pose.magnification = kAimMagnification;
    return pose;
}

CameraPose topViewPose(const ViewBounds& bounds, float fovDeg, float aspect, float zoom) {
    const float t = std::tan(glm::radians(fovDeg) * 0.5f);
    const bool tall = aspect < 1.0f;
    // Half of the table along the screen's width and along its height.
    const float across = tall ? bounds.tableHalfExtent.y : bounds.tableHalfExtent.x;
    const float upDown = tall ? bounds.tableHalfExtent.x : bounds.tableHalfExtent.y;
    const float heightShare = tall ? 1.0f : kWideTableHeight, widthShare = tall ? 1.0f : kWideTableWidth;
    const float height =
        std::max(across / (t * std::max(aspect, 1e-3f) * widthShare), upDown / (t * heightShare)) *
        kTopMargin;
    CameraPose pose;
    pose.eye = {0.0f, bounds.railHeight + height * zoom, 0.0f};
    // The screen's up on a wide screen is -z: the eye moved that way lowers the table on the screen.
    if (!tall) pose.eye.z -= 2.0f * kWideTableDrop * height * zoom * t;
    // The head end at the bottom of a tall screen, the head end on the left of a wide one.
    pose.rotation = lookRotation({0.0f, -1.0f, 0.0f}, tall ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, -1));
    return pose;
}

CameraPose overviewPose(const ViewBounds& bounds, float fovDeg, float aspect, float pitchDeg, float zoom) {
    const bool tall = aspect < 1.0f;
    const glm::vec3 heading = tall ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, -1.0f);
    const float pitch = glm::radians(pitchDeg);
    const glm::vec3 sight = heading * std::cos(pitch) - glm::vec3(0.0f, std::sin(pitch), 0.0f);
    const glm::vec3 across = glm::normalize(glm::cross(sight, glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 up = glm::cross(across, sight);
    const float tanY = std::tan(glm::radians(fovDeg) * 0.5f), tanX = tanY * std::max(aspect, 1e-3f);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {(i & 1 ? 1.0f : -1.0f) * bounds.tableHalfExtent.x, i & 2 ? bounds.railHeight : 0.0f,
                      (i & 4 ? 1.0f : -1.0f) * bounds.tableHalfExtent.y};
    // How far the corners reach on the screen seen from `distance` before `target`: across either
    // way, then lowest and highest; an empty reach when a corner is behind the eye.
    struct Reach {
        float across = 0.0f, low = 0.0f, high = 0.0f;
        bool seen = true;
    };
    const auto reachOf = [&](glm::vec3 target, float distance) {
        const glm::vec3 eye = target - sight * distance;
        Reach r{0.0f, 1e9f, -1e9f, true};
        for (const glm::vec3& c : corners) {
            const glm::vec3 v = c - eye;
            const float depth = glm::dot(v, sight);
            if (depth <= 0.0f) return Reach{0.0f, 0.0f, 0.0f, false};
            const float y = glm::dot(v, up) / (depth * tanY);
            r.across = std::max(r.across, std::abs(glm::dot(v, across)) / (depth * tanX));
            r.low = std::min(r.low, y);
            r.high = std::max(r.high, y);
        }
        return r;
    };
    const auto inBox = [](const Reach& r) {
        return r.seen && r.across <= kOverviewSide && r.low >= kOverviewBottom && r.high <= kOverviewTop;
    };
    const auto fits = [&](glm::vec3 target, float distance) { return inBox(reachOf(target, distance)); };
    // Seen from farther every corner closes in on the screen's middle, which lies inside the box, so
    // the nearest distance that fits is found by halving, for each point looked at along the heading.
    const float reach = glm::length(bounds.tableHalfExtent) * 2.0f;
    constexpr int kSlides = 64;
    const auto targetAt = [&](int i) { return heading * (reach * (static_cast<float>(i) / kSlides - 0.5f)); };
    float best = reach * 20.0f;
    for (int i = 0; i <= kSlides; ++i) {
        float lo = 0.0f, hi = reach * 20.0f;
        if (!fits(targetAt(i), hi)) continue;
        for (int step = 0; step < 32; ++step) {
            const float mid = 0.5f * (lo + hi);
            (fits(targetAt(i), mid) ? hi : lo) = mid;
        }
        best = std::min(best, hi);
    }
    // Where the width decides the distance, several points fit: the one leaving as much of the box
    // above the table as below centres it.
    best *= 1.001f;
    glm::vec3 bestTarget(0.0f);
    float balance = std::numeric_limits<float>::max();
    for (int i = 0; i <= kSlides; ++i) {
        const Reach r = reachOf(targetAt(i), best);
        if (!inBox(r)) continue;
        const float gap = std::abs((kOverviewTop - r.high) - (r.low - kOverviewBottom));
        if (gap < balance) balance = gap, bestTarget = targetAt(i);
    }
    CameraPose pose;
    pose.eye = bestTarget - sight * (best * zoom);
    pose.rotation = lookRotation(sight);
    return pose;
}

glm::vec3 keepClear(glm::vec3 eye, const ViewBounds& bounds) {
    const glm::vec3 margin(kCameraClearance);
    eye = glm::clamp(eye, bounds.roomMin + margin, bounds.roomMax - margin);
    const glm::vec2 e = bounds.tableHalfExtent + glm::vec2(kCameraClearance);
    if (std::abs(eye.x) < e.x && std::abs(eye.z) < e.y)
        eye.y = std::max(eye.y, bounds.railHeight + kCameraClearance);
    return eye;
}

CameraPose blendPoses(const CameraPose& from, const CameraPose& to, float t, const ViewBounds& bounds) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float eased = t * t * (3.0f - 2.0f * t);
    CameraPose pose;
    pose.eye = keepClear(glm::mix(from.eye, to.eye, eased), bounds);
    pose.rotation = glm::slerp(from.rotation, to.rotation, eased);
    pose.magnification = glm::mix(from.magnification, to.magnification, eased);
    return pose;
}

}  // namespace Baizora

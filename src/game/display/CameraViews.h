#pragma once
// Where the camera stands in each of the match's views, as plain geometry: the aim view behind the
// cue ball, the view from straight above, and the keep-out rules that hold the camera inside the
// room and above the table. World units, y 0 on the bed; the table's long axis is x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Baizora {

// A camera placement: its eye and the rotation whose +z is the line of sight and +y the screen's up.
struct CameraPose {
    glm::vec3 eye{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float magnification = 1.0f;  // the lens: above 1 narrows the camera's field of view
};

// What the views keep clear of and fit on screen.
struct ViewBounds {
    glm::vec2 tableHalfExtent{25.3f, 14.2f};     // bed, cushions and rails, from the middle along x and z
    float railHeight = 1.05f;                    // the rails' top above the bed
    glm::vec3 roomMin{-110.0f, -13.4f, -80.0f};  // inside faces of the floor and walls
    glm::vec3 roomMax{110.0f, 74.6f, 80.0f};     // and of the walls and ceiling
};

// The eye at least this far inside the room's walls and above the rails.
constexpr float kCameraClearance = 0.8f;

// A rotation that looks along `forward` with the screen's up as close to `up` as possible.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

// Behind and above the cue ball at `ball`, looking along the aim `forward` (horizontal) over the ball
// to the table beyond through a narrowed lens; `zoom` scales the distance and height (1 as a player
// stands, below 1 nearer).
CameraPose aimViewPose(glm::vec3 ball, glm::vec3 forward, float zoom);

// Straight down over the middle of the table, high enough for the whole table with its rails to fit
// a screen of `aspect` (width / height) at the vertical field of view `fovDeg`; the table's long side
// lies along the screen's long side. `zoom` below 1 comes nearer.
CameraPose topViewPose(const ViewBounds& bounds, float fovDeg, float aspect, float zoom);

// Raised over the middle of a long side (over the head end on a screen taller than wide), looking
// down `pitchDeg` below the horizontal with the head end on the left, as near as lets the whole table
// with its rails fit the screen of `aspect` at the vertical field of view `fovDeg` between the HUD's
// top strip and the screen's lower edge. `zoom` scales the distance (below 1 nearer).
CameraPose overviewPose(const ViewBounds& bounds, float fovDeg, float aspect, float pitchDeg, float zoom);

// The eye moved to the nearest place inside the room and above the rails (by kCameraClearance).
glm::vec3 keepClear(glm::vec3 eye, const ViewBounds& bounds);

// Part way (t from 0 to 1, eased) from one pose to another, kept clear as above.
CameraPose blendPoses(const CameraPose& from, const CameraPose& to, float t, const ViewBounds& bounds);

}  // namespace Baizora

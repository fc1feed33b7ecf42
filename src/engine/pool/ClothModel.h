#pragma once
// How the cloth moves a ball that lies on it: it carries a ball that touches nothing else (no bounce,
// sliding friction until the ball rolls) and then slows a rolling ball, turns its spin with its speed
// and stops it once it has all but stopped. Plain values in world units (one ball diameter), per body
// of mass 1; the physics bridge hands the ball's state in and writes the result back.
#include <optional>

#include <glm/glm.hpp>

namespace Baizora {

// The numbers of the cloth's rolling-ball model.
struct ClothSettings {
    // A ball whose contact point slides over the cloth is left to the cloth's sliding friction; once it
    // rolls (the contact point slips slower than rollingSlip) it slows by the rolling resistance and
    // its spin follows its speed.
    float rollingSlip = 0.02f;        // units/s
    float rollingResistance = 0.01f;  // times g: a rolling ball slows by 1.7 units/s^2
    float spinDecay = 10.0f;          // rad/s^2 of spin about the vertical axis lost, whether it rolls or not
    // Below both of these a ball on the cloth is stopped outright, so it never creeps.
    float restSpeed = 0.02f;         // units/s
    float restAngularSpeed = 0.05f;  // rad/s
    // A ball held still this long (seconds) sleeps: no cost until it is touched or moved again.
    float sleepAfter = 0.1f;
    // A ball resting on the cloth hovers within this much (units) of it between solver corrections.
    float contactSlack = 0.02f;
    // The cloth carries a ball itself only while the ball lies within this much (units) of its surface.
    float carrySink = 0.002f;
};

// A ball's linear velocity (units/s) and angular velocity (rad/s).
struct BallMotion {
    glm::vec3 velocity{0.0f};
    glm::vec3 spin{0.0f};
};

class ClothModel {
public:
    explicit ClothModel(ClothSettings settings = {}) : m_settings(settings) {}

    const ClothSettings& settings() const { return m_settings; }

    // Whether a ball this far (units, negative when sunk in) from the cloth lies on it.
    bool holds(float distance) const { return distance <= m_settings.contactSlack; }

    // The motion of a ball of `radius` that touches the cloth alone, at `distance` from it along
    // `normal` (cloth to ball), once the cloth has carried it through a sub-step: its weight taken
    // (no bounce) and the slip of its contact point worn by the sliding friction `friction`. `motion`
    // already holds what the sub-step's forces give. Empty when the contact is no resting one (a
    // landing, a ball clear of the cloth or leaving it), which the solver's contact then handles.
    std::optional<BallMotion> carry(BallMotion motion, glm::vec3 normal, float distance, float friction,
                                    float radius) const;

    // One sub-step of `dt` seconds of the rolling model for a ball of `radius` on the cloth: vertical
    // spin dies away; a rolling ball slows and its spin keeps pace with its speed; a ball all but still
    // is stopped, and `stillSteps` counts the sub-steps it has been. True when the ball has now lain
    // still long enough to sleep.
    bool roll(BallMotion& motion, float radius, float dt, float gravity, int& stillSteps) const;

private:
    ClothSettings m_settings;
};

}  // namespace Baizora

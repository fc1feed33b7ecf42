#pragma once
// The cue of a player: rides under the cue ball while aiming, draws the aiming guide (aim line to
// the ghost point, deflection line coloured by whether the ball is a legal first target), pulls
// back with the power, offers the power slider, fires, and returns when every ball has stopped.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/table/PoolBall.h"
#include "host/AudioClip.h"
#include "host/Component.h"
#include "host/LineRenderer.h"
#include "host/Physics.h"

namespace Baizora {

class WhiteBall;

class PoolCue : public Component {
public:
    enum State : std::int32_t { ROTATE = 0, ROLL = 1 };

    static constexpr glm::vec4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 kGreen{0, 1, 0, 1};
    static constexpr glm::vec4 kBlue{0, 0, 1, 1};
    static constexpr glm::vec4 kGhostWhite{1.0f, 1.0f, 1.0f, 0.85f};
    static constexpr glm::vec4 kRed{1, 0, 0, 1};
    static constexpr glm::vec4 kMagenta{1, 0, 1, 1};

    Ref<LineRenderer> lineRenderer;  // the aim line
    LayerMask layerMask = 0;         // what the aiming cast can hit
    float ballScalarRadius = 20.0f;  // cue ball collider radius (unscaled) to cast radius
    float reflectDistance = 2.0f;    // length of the deflection line
    float angleReflect = 180.0f;     // degrees the reflected direction is turned about the vertical
    float power = 100.0f;            // impulse at full power
    Ref<GameObject> poolCueGO;       // the visible cue model
    AudioClipRef onHitCueAC;         // sound of the tip on the ball
    float minPowerScalar = 0.125f;
    std::string skin0;             // look of the power slider
    bool areAllBallsDown = false;  // set by the player at each turn start
    int greaterThen8 = 0;          // the player's eight-ball group: 0 none, 1 stripes, -1 solids
    // Set by the player at each turn start: whether the power slider takes input. The computer's
    // power is shown on it but is not the person's to change.
    bool powerFromSlider = true;

    void visitFields(FieldVisitor& v) override;

    void requestRotate() { requestRotateRPC(); }
    void requestFire() { requestFireRPC(); }
    void fireBall() { fireBallRPC(); }
    virtual void ballStopRPC();
    virtual void requestRotateRPC() { m_requestRotate = true; }
    virtual void requestFireRPC() { m_requestFire = true; }
    // Whether the ball is a legal first target; the base cue accepts every ball.
    virtual bool isBallOkay(const Ref<PoolBall>& ball);
    // Whether `ball` would be a legal first target if the guide struck it now. The rules judge the
    // ball of the last aim update, so it stands in as that ball for the question.
    bool wouldBeLegal(const Ref<PoolBall>& ball);

    void fireBallRPC();
    void setPower(float p) { m_powerScalar = p * 0.01f; }
    // A person's own power fraction, given back to the cue at their turn.
    void setPowerScalar(float s) { m_powerScalar = s; }
    // Where the tip meets the cue ball (WhiteBall::_fireBall): the centre unless a person chooses;
    // back to the centre once the shot is fired. A new tip redraws the guide, which follows the squirt.
    void setTipOffset(glm::vec2 tip);
    glm::vec2 tipOffset() const { return m_tipOffset; }
    // Shows a chosen shot: aim line to the ball's centre, deflection line from it to p2.
    void setTarget(const Ref<PoolBall>& ball, glm::vec3 p2);
    void onStartGame();
    void onBallStop() { ballStopRPC(); }

    State state() const { return m_state; }
    float powerScalar() const { return m_powerScalar; }
    const Ref<PoolBall>& targetBall() const { return m_targetBall; }
    glm::vec3 targetPos() const { return m_targetPos; }
    const Ref<LineRenderer>& deflectionLine() const { return m_lr2; }
    // The cue ball's outline where the aim line ends, shown while a person or the guide aims.
    const Ref<LineRenderer>& ghostRing() const { return m_ghost; }
    const Ref<WhiteBall>& whiteBall() const { return m_whiteBall; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;
    void onGui() override;

    // A line of the guide under the cue model, drawn like the aim line.
    Ref<LineRenderer> guideLine(const std::string& name, float width, glm::vec4 colour);
    // The aim update: one sphere cast from the cue ball along its forward axis.
    void handleRotate();
    Ref<WhiteBall> findWhiteBall() const;
    void returnToBall();

    Ref<WhiteBall> m_whiteBall;
    Ref<LineRenderer> m_lr2;
    Ref<LineRenderer> m_ghost;
    glm::vec3 m_ghostCentre{0.0f};
    float m_ghostRadius = 0.0f;
    State m_state = ROTATE;
    bool m_carried = false;  // the cue ball was carried in hand in the last frame
    glm::quat m_initalRot{1, 0, 0, 0};
    glm::vec3 m_initalPos{0.0f};
    float m_powerScalar = 1.0f;
    glm::vec2 m_tipOffset{0.0f};
    Ref<PoolBall> m_targetBall;
    glm::vec3 m_targetPos{0.0f};
    bool m_requestRotate = false;
    bool m_requestFire = false;
};

}  // namespace Baizora

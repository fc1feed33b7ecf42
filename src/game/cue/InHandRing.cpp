#include "game/cue/InHandRing.h"

#include "game/cue/GhostRing.h"
#include "game/hub/BaseGameManager.h"
#include "game/players/HumanPlayer.h"
#include "host/Fields.h"
#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

namespace {

// Just above the cloth, so that the bed does not hide the ring.
constexpr float kAboveCloth = 0.02f;

}  // namespace

void InHandRing::visitFields(FieldVisitor& v) {
    v.field("radius", radius, Bounds{0.5, 5.0});
}

void InHandRing::awake() {
    m_line = gameObject().getComponent<LineRenderer>();
    if (LineRenderer* line = m_line.get()) line->setEnabled(false);
}

void InHandRing::onEnable() {
    subscribe<&InHandRing::onPlayerTurn>(Hub::onPlayerTurn);
    subscribe<&InHandRing::onGameOver>(Hub::onGameOver);
}

void InHandRing::onPlayerTurn(int playerIndex) {
    m_personsTurn = HumanPlayer::plays(world(), playerIndex);
    // The match hands the turn's cue ball over before it announces the turn.
    m_ball = world().findFirst<WhiteBall>();
}

void InHandRing::onGameOver(const std::string&) {
    m_over = true;
}

// After the ball has been carried in this frame's pointer events and updates.
void InHandRing::lateUpdate() {
    LineRenderer* line = m_line.get();
    if (!line) return;
    const WhiteBall* ball = m_ball.get();
    const bool shown =
        m_personsTurn && !m_over && ball && ball->gameObject().activeInHierarchy() && ball->canPlace();
    if (line->enabled() != shown) line->setEnabled(shown);
    if (!shown) return;
    const glm::vec3 p = ball->transform().position();
    const glm::vec3 centre(p.x, kAboveCloth, p.z);
    placeGhostRing(*line, centre, radius, centre);  // an eye at the centre lays it flat
}

}  // namespace Baizora

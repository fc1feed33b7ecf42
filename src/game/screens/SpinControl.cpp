#include "game/screens/SpinControl.h"

#include <algorithm>

#include "game/table/WhiteBall.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void SpinControl::visitFields(FieldVisitor& v) {
    v.field("dot", dot);
    v.field("dotSize", dotSize, Bounds{0.0, 1.0});
}

void SpinControl::awake() {
    m_picture = gameObject().getComponent<ScreenTexture>();
    show(false);
}

// The cue and the players arrive with the match, after the screens, so they are looked up late:
// the players once each time the cue begins to wait, since a search of the world every frame costs
// a computer-only game a tenth of its time.
bool SpinControl::inUse() {
    const PoolCue* cue = m_cue.get();
    const bool waits = cue && cue->state() == PoolCue::ROTATE;
    if (waits && !m_cueWaited) m_people = world().findAll<HumanPlayer>();
    m_cueWaited = waits;
    if (!waits) return false;
    for (const Ref<HumanPlayer>& player : m_people)
        if (player && player->isMyTurn() && !player->isGameOver()) return true;
    return false;
}

glm::vec2 SpinControl::centre() const {
    const ScreenTexture* picture = m_picture.get();
    if (!picture) return glm::vec2(0.0f);
    const glm::vec4 r = picture->pixelInset;
    return {r.x + 0.5f * r.z, r.y + 0.5f * r.w};
}

float SpinControl::radius() const {
    const ScreenTexture* picture = m_picture.get();
    return picture ? 0.5f * std::min(picture->pixelInset.z, picture->pixelInset.w) : 0.0f;
}

bool SpinControl::over(glm::vec2 p) const {
    return radius() > 0.0f && glm::length(p - centre()) <= radius();
}

bool SpinControl::holdsPointer(glm::vec2 p) const {
    return m_shown && (m_dragging || over(p));
}

void SpinControl::update() {
    // Nobody can see it, so nobody can drag it.
    if (!world().screen().shown) return leaveFrameHooks();
    if (!m_cue) m_cue = world().findFirst<PoolCue>();
    show(inUse());
    const Pointer pointer = world().input().primaryPointer();
    if (!m_shown || !pointer.down) {
        m_dragging = false;
        return;
    }
    if (pointer.pressed && over(pointer.position)) m_dragging = true;
    if (!m_dragging) return;
    glm::vec2 tip = (pointer.position - centre()) / radius();
    if (glm::length(tip) > WhiteBall::kMaxTipOffset) tip *= WhiteBall::kMaxTipOffset / glm::length(tip);
    m_cue->setTipOffset(tip);
}

void SpinControl::lateUpdate() {
    ScreenTexture* marker = dot.get();
    const PoolCue* cue = m_cue.get();
    if (!marker || !m_picture) return;
    const float size = dotSize * 2.0f * radius();
    const glm::vec2 at = centre() + (cue ? cue->tipOffset() : glm::vec2(0.0f)) * radius();
    marker->pixelInset = {at.x - 0.5f * size, at.y - 0.5f * size, size, size};
}

void SpinControl::show(bool shown) {
    m_shown = shown;
    if (ScreenTexture* picture = m_picture.get()) picture->setEnabled(shown);
    if (ScreenTexture* marker = dot.get()) marker->setEnabled(shown);
}

}  // namespace Baizora

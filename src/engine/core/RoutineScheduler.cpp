#include "engine/core/RoutineScheduler.h"

#include "host/GameObject.h"

namespace Baizora {

RoutineScheduler::~RoutineScheduler() {
    clear();
}

void RoutineScheduler::clear() {
    for (auto& e : m_routines) e.handle.destroy();
    m_routines.clear();
}

bool RoutineScheduler::step(Entry& e, double gameTime, long frame) {
    e.handle.resume();
    if (e.handle.done()) return false;
    e.wakeAt = gameTime + e.handle.promise().pendingWait;
    e.lastFrame = frame;
    return true;
}

void RoutineScheduler::start(Component& owner, Routine routine, double gameTime, long frame) {
    Entry e{owner.weak_from_this(), routine.release(), 0.0, frame};
    if (!e.handle) return;
    if (step(e, gameTime, frame))
        m_routines.push_back(e);
    else
        e.handle.destroy();
}

void RoutineScheduler::resume(double gameTime, long frame) {
    // Routines started while we resume are appended; the index loop reaches them but their
    // lastFrame keeps them waiting for the next frame.
    for (std::size_t i = 0; i < m_routines.size();) {
        Entry e = m_routines[i];
        auto owner = e.owner.lock();
        const bool alive =
            owner && owner->gameObject().activeInHierarchy() && !owner->gameObject().destroyRequested();
        bool keep = alive;
        if (alive && e.lastFrame < frame && gameTime >= e.wakeAt) {
            keep = step(e, gameTime, frame);
        }
        if (keep) {
            m_routines[i] = e;
            ++i;
        } else {
            e.handle.destroy();
            m_routines.erase(m_routines.begin() + static_cast<long>(i));
        }
    }
}

}  // namespace Baizora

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

std::optional<double> RoutineScheduler::step(Routine::Handle handle) {
    handle.resume();
    if (handle.done()) return std::nullopt;
    return handle.promise().pendingWait;
}

void RoutineScheduler::start(Component& owner, Routine routine, double gameTime, long frame) {
    Routine::Handle handle = routine.release();  // not const: the browser build's destroy() is not
    if (!handle) return;
    if (const auto wait = step(handle))
        m_routines.push_back({owner.weak_from_this(), handle, gameTime + *wait, frame});
    else
        handle.destroy();
}

void RoutineScheduler::resume(double gameTime, long frame) {
    // Routines started while one resumes are appended, which may move the list: entries are reached
    // by index. The loop reaches the new ones, but their lastFrame keeps them waiting for the next frame.
    for (std::size_t i = 0; i < m_routines.size();) {
        const auto owner = m_routines[i].owner.lock();
        bool keep =
            owner && owner->gameObject().activeInHierarchy() && !owner->gameObject().destroyRequested();
        if (keep && m_routines[i].lastFrame < frame && gameTime >= m_routines[i].wakeAt) {
            const auto wait = step(m_routines[i].handle);
            keep = wait.has_value();
            if (keep) {
                m_routines[i].wakeAt = gameTime + *wait;
                m_routines[i].lastFrame = frame;
            }
        }
        if (keep) {
            ++i;
        } else {
            m_routines[i].handle.destroy();
            m_routines.erase(m_routines.begin() + static_cast<long>(i));
        }
    }
}

}  // namespace Baizora

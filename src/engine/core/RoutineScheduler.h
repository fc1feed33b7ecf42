#pragma once
// Runs timed routines: each waits in scaled game time and resumes after the frame's updates.
#include <memory>
#include <optional>
#include <vector>

#include "host/Component.h"
#include "host/Routine.h"

namespace Baizora {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; it then belongs to the scheduler.
    void start(Component& owner, Routine routine, double gameTime, long frame);
    // Resumes every routine whose wait ran out by `gameTime`, except those started or resumed in
    // `frame` itself (a wait of 0 means the next frame). Routines whose owner's object is gone or
    // inactive are dropped without resuming.
    void resume(double gameTime, long frame);
    std::size_t count() const { return m_routines.size(); }
    void clear();

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        Routine::Handle handle;
        double wakeAt = 0.0;
        long lastFrame = 0;
    };
    // Runs the coroutine until its next wait, and gives the wait; nothing once it has finished.
    static std::optional<double> step(Routine::Handle handle);
    std::vector<Entry> m_routines;
};

}  // namespace Baizora

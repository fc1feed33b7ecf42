#pragma once
// Timed routines: C++ coroutines that wait in scaled game time. A component starts one with
// startRoutine(); the engine resumes it after the frame's updates once its wait has run out.
//
//   Routine changeTurn(float wait) { co_await WaitSeconds{wait}; ... }
//   startRoutine(changeTurn(2.0f));
#include <coroutine>
#include <utility>

namespace Baizora {

// Suspends the routine for this many seconds of scaled game time (0: until the next frame).
struct WaitSeconds {
    float seconds = 0.0f;
};

class Routine {
public:
    struct promise_type {
        float pendingWait = 0.0f;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Suspended until the scheduler takes it, which runs it at once up to its first wait.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct WaitAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitSeconds wait) {
            pendingWait = wait.seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    // Gives up ownership of the coroutine frame (to the scheduler).
    Handle release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    void destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

}  // namespace Baizora

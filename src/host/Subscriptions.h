#pragma once
// The event subscriptions a component holds while it is enabled. Each is undone, in the order it
// was made, when the component is disabled, so a listener can never be left behind.
#include <functional>
#include <vector>

namespace Baizora {

class Subscriptions {
public:
    // Subscribes `handler` to `event` (anything with subscribe and unsubscribe of a handler).
    template <class Event, class Handler>
    void add(Event& event, const Handler& handler) {
        event.subscribe(handler);
        m_undo.push_back([&event, handler] { event.unsubscribe(handler); });
    }
    // Unsubscribes everything, oldest first.
    void clear() {
        auto undo = std::move(m_undo);
        m_undo.clear();
        for (auto& u : undo) u();
    }
    bool empty() const { return m_undo.empty(); }

private:
    std::vector<std::function<void()>> m_undo;
};

}  // namespace Baizora

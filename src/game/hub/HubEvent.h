#pragma once
// One event of the hub: an immutable list of handlers swapped in with compare-and-swap, so
// subscribing and unsubscribing are safe from any thread, and a raise calls the snapshot it read.
#include <atomic>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Baizora {

template <class R, class... Args>
class HubEvent {
public:
    // A target object plus one of its member functions. Two handlers are equal when both match.
    class Handler {
    public:
        template <auto Method, class T>
        static Handler of(T* target) {
            return Handler(target, &thunk<Method, T>);
        }
        R operator()(Args... args) const { return m_call(m_target, args...); }
        bool operator==(const Handler& o) const { return m_target == o.m_target && m_call == o.m_call; }

    private:
        using Call = R (*)(void*, Args...);
        Handler(void* target, Call call) : m_target(target), m_call(call) {}
        template <auto Method, class T>
        static R thunk(void* target, Args... args) {
            return (static_cast<T*>(target)->*Method)(args...);
        }
        void* m_target;
        Call m_call;
    };
    using List = std::vector<Handler>;

    HubEvent() = default;
    HubEvent(const HubEvent&) = delete;
    HubEvent& operator=(const HubEvent&) = delete;

    // Appends the handler; the same handler subscribed twice runs twice.
    void subscribe(const Handler& h) {
        update([&](const List* old) -> std::optional<std::shared_ptr<const List>> {
            auto next = std::make_shared<List>(old ? *old : List{});
            next->push_back(h);
            return next;
        });
    }
    // Removes the most recently added equal handler; no change when none is subscribed.
    void unsubscribe(const Handler& h) {
        update([&](const List* old) -> std::optional<std::shared_ptr<const List>> {
            if (!old) return std::nullopt;
            for (auto it = old->rbegin(); it != old->rend(); ++it)
                if (*it == h) {
                    auto next = std::make_shared<List>(*old);
                    next->erase(next->begin() + (old->rend() - it - 1));
                    if (next->empty()) return std::shared_ptr<const List>();  // no subscribers: no list
                    return next;
                }
            return std::nullopt;
        });
    }
    template <auto Method, class T>
    void subscribe(T* target) {
        subscribe(Handler::template of<Method>(target));
    }
    template <auto Method, class T>
    void unsubscribe(T* target) {
        unsubscribe(Handler::template of<Method>(target));
    }

    // Calls every handler of the list as it is now, oldest first. For a query the last handler's
    // answer is the result (a default R when nobody listens).
    R raise(Args... args) const {
        const std::shared_ptr<const List> list = m_slot.load();
        if (!list) return R();
        if constexpr (std::is_void_v<R>) {
            for (const Handler& h : *list) h(args...);
        } else {
            R result{};
            for (const Handler& h : *list) result = h(args...);
            return result;
        }
    }

    // The current list; empty (null) when nobody listens.
    std::shared_ptr<const List> snapshot() const { return m_slot.load(); }
    std::size_t size() const {
        auto s = snapshot();
        return s ? s->size() : 0;
    }

private:
    // The compare-and-swap loop: build from the list read, store only if the slot still holds it;
    // otherwise build again from what the slot held. `build` returns nullopt for "no change".
    template <class Build>
    void update(Build build) {
        std::shared_ptr<const List> seen = m_slot.load();
        for (;;) {
            auto next = build(seen.get());
            if (!next) return;
            if (m_slot.compare_exchange_strong(seen, *next)) return;
        }
    }
    std::atomic<std::shared_ptr<const List>> m_slot;
};

}  // namespace Baizora

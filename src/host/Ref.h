#pragma once
// Weak handle to a scene-owned object or component. The scene owns everything; a Ref only
// observes it and tests absent once the object has been destroyed (at the end of the frame).
// Everything runs on one thread, so a Ref that has not expired gives its pointer without locking.
#include <memory>

#include "host/Assert.h"

namespace Baizora {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : m_ptr(p), m_raw(p.get()) {}
    Ref(std::weak_ptr<T> p) : m_ptr(std::move(p)), m_raw(m_ptr.lock().get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_ptr(other.weak()), m_raw(other.get()) {}

    // The object, or nullptr once it is gone. Valid until the end of the current frame; never store it.
    T* get() const { return m_ptr.expired() ? nullptr : m_raw; }
    // Only on a live object: test the Ref first.
    T* operator->() const {
        T* p = get();
        BAIZORA_ASSERT(p, "an absent Ref was dereferenced");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return !m_ptr.expired(); }

    const std::weak_ptr<T>& weak() const { return m_ptr; }
    void reset() {
        m_ptr.reset();
        m_raw = nullptr;
    }

    // Same live object, or both absent.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

    // Downcast; empty when the object is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::weak_ptr<U>(std::dynamic_pointer_cast<U>(m_ptr.lock())));
    }

private:
    std::weak_ptr<T> m_ptr;
    T* m_raw = nullptr;  // what m_ptr points to, read only while it has not expired
};

}  // namespace Baizora

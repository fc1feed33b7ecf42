#pragma once
// C++20's std::atomic<std::shared_ptr<T>> for the browser build, whose libc++ (Emscripten 3.1.6)
// does not have it yet: the members the game uses, on the library's atomic shared_ptr functions.
// The browser build includes this file first in every source; later libc++ versions have their own.
#include <atomic>
#include <memory>

#if !defined(__cpp_lib_atomic_shared_ptr)
namespace std {

template <class T>
struct atomic<shared_ptr<T>> {
    atomic() noexcept = default;
    atomic(shared_ptr<T> value) noexcept : m_value(std::move(value)) {}
    atomic(const atomic&) = delete;
    atomic& operator=(const atomic&) = delete;

    shared_ptr<T> load(memory_order = memory_order_seq_cst) const noexcept {
        return std::atomic_load(&m_value);
    }
    void store(shared_ptr<T> value, memory_order = memory_order_seq_cst) noexcept {
        std::atomic_store(&m_value, std::move(value));
    }
    bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired,
                                 memory_order = memory_order_seq_cst) noexcept {
        return std::atomic_compare_exchange_strong(&m_value, &expected, std::move(desired));
    }

private:
    shared_ptr<T> m_value;
};

}  // namespace std
#endif

#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "base/Exceptions.h"

namespace Client {

// The one process-wide T, made on the first read of Instance by T's parameterless
// constructor. Concurrent first readers wait for that one construction. A constructor
// that fails is remembered: every later read rethrows that failure and nothing is retried
// (a function-local static or std::call_once would try again).
template <typename T>
class SingletonMandatory {
public:
    static T& Instance() {
        auto& state = GetState();
        if (T* ready = state.ready.load(std::memory_order_acquire)) {
            return *ready;
        }
        if (state.creator.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
            // T's constructor reads its own Instance: waiting would never end.
            throw Ember::InvalidOperationException(
                "ValueFactory attempted to access the Value property of this instance.");
        }
        std::lock_guard lock(state.lock);
        if (state.failure) {
            std::rethrow_exception(state.failure);
        }
        if (!state.value) {
            state.creator.store(std::this_thread::get_id(), std::memory_order_relaxed);
            try {
                state.value = std::make_unique<T>();
            } catch (...) {
                state.failure = std::current_exception();
                state.creator.store(std::thread::id(), std::memory_order_relaxed);
                throw;
            }
            state.creator.store(std::thread::id(), std::memory_order_relaxed);
            state.ready.store(state.value.get(), std::memory_order_release);
        }
        return *state.value;
    }

protected:
    SingletonMandatory() = default;

private:
    struct State {
        std::mutex lock;
        std::unique_ptr<T> value;
        std::exception_ptr failure;
        std::atomic<T*> ready{nullptr};
        std::atomic<std::thread::id> creator{};
    };

    static State& GetState() {
        static State state;
        return state;
    }
};

}  // namespace Client

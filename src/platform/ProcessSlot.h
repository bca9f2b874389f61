#pragma once
// The process slot of one facility kind: Current() makes the default on first use, Install(next)
// returns the previous one, and null goes back to the default on next use. Any thread.

#include <memory>
#include <mutex>
#include <utility>

namespace Platform {

template <typename Interface>
class ProcessSlot {
public:
    template <typename MakeDefault>
    static std::shared_ptr<Interface> Current(MakeDefault&& makeDefault) {
        std::lock_guard lock(Lock());
        auto& slot = Slot();
        if (!slot) slot = makeDefault();
        return slot;
    }
    static std::shared_ptr<Interface> Install(std::shared_ptr<Interface> next) {
        std::lock_guard lock(Lock());
        return std::exchange(Slot(), std::move(next));
    }

private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> slot;
        return slot;
    }
};

}  // namespace Platform

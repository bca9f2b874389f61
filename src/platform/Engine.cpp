/*
 * Holds the process's engine in a shared pointer under a mutex and mirrors it in an atomic raw
 * pointer, updated before the lock is released.
 */
#include "platform/Engine.h"

#include <mutex>

#include "platform/EngineSlot.h"
#include "platform/HeadlessEngine.h"

namespace Platform {

std::atomic<IEngine*> Detail::InstalledEngine{nullptr};

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IEngine>& Slot() {
    static std::shared_ptr<IEngine> engine;
    return engine;
}

}  // namespace

std::shared_ptr<IEngine> Engine::Current() {
    std::lock_guard lock(Lock());
    auto& engine = Slot();
    if (!engine) {
        // The constructor runs under the lock, so it must not call Engine::Current(): the mutex is
        // not recursive.
        engine = std::make_shared<HeadlessEngine>();
        Detail::InstalledEngine.store(engine.get(), std::memory_order_release);
    }
    return engine;
}

std::shared_ptr<IEngine> Engine::Install(std::shared_ptr<IEngine> engine) {
    std::lock_guard lock(Lock());
    auto previous = std::move(Slot());
    Slot() = std::move(engine);
    Detail::InstalledEngine.store(Slot().get(), std::memory_order_release);
    return previous;
}

}  // namespace Platform

#include "platform/Engine.h"

#include <mutex>

#include "platform/HeadlessEngine.h"

namespace Platform {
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
        engine = std::make_shared<HeadlessEngine>();
    }
    return engine;
}

std::shared_ptr<IEngine> Engine::Install(std::shared_ptr<IEngine> engine) {
    std::lock_guard lock(Lock());
    auto previous = std::move(Slot());
    Slot() = std::move(engine);
    return previous;
}

}  // namespace Platform

#include "platform/Application.h"

#include <mutex>
#include <utility>

namespace Platform {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

ApplicationPaths& Slot() {
    static ApplicationPaths paths;
    return paths;
}

}  // namespace

ApplicationPaths Application::Paths() {
    std::lock_guard lock(Lock());
    return Slot();
}

ApplicationPaths Application::Install(ApplicationPaths paths) {
    std::lock_guard lock(Lock());
    return std::exchange(Slot(), std::move(paths));
}

}  // namespace Platform

/*
 * Keeps one process-wide locale state behind a mutex; Current copies it out and Install swaps it,
 * handing back the old state so a caller can restore it.
 */
#include "platform/app/NativeLocale.h"

#include <mutex>
#include <utility>

namespace Platform {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

NativeLocaleState& Slot() {
    static NativeLocaleState state;
    return state;
}

}  // namespace

NativeLocaleState NativeLocale::Current() {
    std::lock_guard lock(Lock());
    return Slot();
}

NativeLocaleState NativeLocale::Install(NativeLocaleState state) {
    std::lock_guard lock(Lock());
    return std::exchange(Slot(), std::move(state));
}

}  // namespace Platform

/*
 * Keeps the application's process-wide state in function-local statics: the folders, an optional
 * loading priority, a count of quit calls and the display settings asked for. One mutex guards
 * these slots; the public methods take it before touching a slot and hand out copies, so no
 * reference outlives the lock. The identifier, the version and a priority nobody has set come from
 * the current platform settings at the time of the call. Reachability is a separate atomic and
 * needs no lock.
 */
#include "platform/Application.h"

#include <atomic>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/PlatformSettings.h"

#include <mutex>
#include <optional>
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

std::optional<std::string>& Priority() {
    static std::optional<std::string> priority;
    return priority;
}

int32_t& QuitCount() {
    static int32_t count = 0;
    return count;
}

int32_t& FrameRate() {
    static int32_t rate = -1;
    return rate;
}

std::optional<int32_t>& Sleep() {
    static std::optional<int32_t> timeout;
    return timeout;
}

}  // namespace

ApplicationPaths Application::Paths() {
    std::lock_guard lock(Lock());
    return Slot();
}

ApplicationPaths Application::Install(ApplicationPaths paths) {
    std::lock_guard lock(Lock());
    // The swap happens in one locked step, so a reader gets the old set of folders or the new one,
    // not a mix.
    return std::exchange(Slot(), std::move(paths));
}

std::string Application::Identifier() { return PlatformSettings::Current()->ApplicationId; }

std::string Application::Version() { return PlatformSettings::Current()->ApplicationVersion; }

std::string Application::BackgroundLoadingPriority() {
    {
        // The lock ends with this block, before the settings are asked: the mutex is not recursive
        // and should not be held across another module's call.
        std::lock_guard lock(Lock());
        if (Priority()) return *Priority();
    }
    return PlatformSettings::Current()->BackgroundLoadingPriority;
}

void Application::SetBackgroundLoadingPriority(std::string priority) {
    // Checked before the slot is touched, so a refused value leaves the earlier priority in place.
    // The comparison is case-sensitive: "Low" throws.
    if (priority != "low" && priority != "belowNormal" && priority != "normal" && priority != "high") {
        throw Ember::ArgumentException(Ember::Format("Unknown background loading priority \"{0}\"", priority),
                                       "priority");
    }
    std::lock_guard lock(Lock());
    Priority() = std::move(priority);
}

void Application::ResetBackgroundLoadingPriority() {
    std::lock_guard lock(Lock());
    Priority().reset();
}

void Application::Quit() {
    std::lock_guard lock(Lock());
    ++QuitCount();
}

int32_t Application::QuitCalls() {
    std::lock_guard lock(Lock());
    return QuitCount();
}

void Application::ResetQuitCalls() {
    std::lock_guard lock(Lock());
    QuitCount() = 0;
}

void Application::SetTargetFrameRate(int32_t frameRate) {
    std::lock_guard lock(Lock());
    FrameRate() = frameRate;
}

int32_t Application::TargetFrameRate() {
    std::lock_guard lock(Lock());
    return FrameRate();
}

void Application::SetSleepTimeout(int32_t timeout) {
    std::lock_guard lock(Lock());
    Sleep() = timeout;
}

std::optional<int32_t> Application::SleepTimeout() {
    std::lock_guard lock(Lock());
    return Sleep();
}

void Application::ResetDisplaySettings() {
    std::lock_guard lock(Lock());
    // Must match the initial value in FrameRate(). The sleep timeout goes back to empty, which
    // differs from a stored NeverSleep (-1).
    FrameRate() = -1;
    Sleep().reset();
}

namespace {
std::atomic<Application::NetworkReachability>& Reachability() {
    static std::atomic<Application::NetworkReachability> reachability{
        Application::NetworkReachability::ReachableViaLocalAreaNetwork};
    return reachability;
}
}  // namespace

Application::NetworkReachability Application::InternetReachability() { return Reachability().load(); }

void Application::SetInternetReachability(NetworkReachability reachability) { Reachability().store(reachability); }

}  // namespace Platform

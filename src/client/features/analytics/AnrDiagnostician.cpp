/*
 * Detects main-thread stalls and turns them into error logs and metrics events. The static calls
 * go through one process-wide instance, made on first use, and pass it OnAnr as the callback. In
 * the watchdog variant a shared Pending queue joins two threads: the watchdog pushes stalls into
 * it and a frame hook empties it. The editor variant calls back directly, and the dummy one just
 * logs a warning.
 */
#include "client/features/analytics/AnrDiagnostician.h"

#include <deque>
#include <mutex>
#include <utility>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {
namespace {

// The logger is fetched on the first call and kept, so nothing is asked of LogManager during
// static initialisation.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("AnrDiagnostician");
    return logger;
}

std::unique_ptr<AnrDiagnostician>& InstanceSlot() {
    static std::unique_ptr<AnrDiagnostician> instance;
    return instance;
}

}  // namespace

AnrDiagnostician::~AnrDiagnostician() = default;

AnrDiagnostician& AnrDiagnostician::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<AndroidAnrDiagnostician>();
    return *slot;
}

// Installing null empties the slot, so the next Instance() call builds a fresh watchdog variant.
void AnrDiagnostician::SetInstance(std::unique_ptr<AnrDiagnostician> instance) { InstanceSlot() = std::move(instance); }

void AnrDiagnostician::StartTracking() {
    Instance().StartTracking(TrackedAnrDurationMs, &AnrDiagnostician::OnAnr);
    Logger()->Info(Ember::Format("Started tracking ANRs of {0}ms", TrackedAnrDurationMs));
}

void AnrDiagnostician::SimulateAnr() {
    Logger()->Info(Ember::Format("ANR simulation if {0} is called", SimulatedAnrDurationMs));
    Instance().SimulateAnr(SimulatedAnrDurationMs);
}

void AnrDiagnostician::OnAnr(int64_t durationMs, const std::string& callStack) {
    Logger()->Error(Ember::Format("ANR of {0}ms is detected. Callstack: {1}", durationMs, callStack));
    MetricsWrapper::Instance().ReportEvent("ANR", AnalyticsPayload{{"duration", durationMs}, {"callStack", callStack}});
}

// The stalls the watchdog's thread has handed over, waiting for the main thread.
struct AndroidAnrDiagnostician::Pending {
    std::mutex lock;
    std::deque<std::pair<int64_t, std::string>> stalls;
    AnrCallback callback;

    // Runs on the watchdog's thread, so it touches the deque under the lock and leaves callback
    // alone.
    void Push(int64_t durationMs, const std::string& callStack) {
        std::lock_guard guard(lock);
        stalls.emplace_back(durationMs, callStack);
    }
    void Deliver() {
        {
            // Asked every frame, and an empty deque allocates: look before making one.
            std::lock_guard guard(lock);
            if (stalls.empty()) return;
        }
        std::deque<std::pair<int64_t, std::string>> taken;
        {
            std::lock_guard guard(lock);
            // Swapping keeps the lock short: logging and the callback run without it, so a slow
            // report does not hold up Push. A stall pushed during the loop below waits for the
            // next frame.
            taken.swap(stalls);
        }
        for (const auto& [durationMs, callStack] : taken) {
            Logger()->Error(Ember::Format("ANR detected. Duration {0}, callstack: {1}", durationMs, callStack));
            if (callback) callback(durationMs, callStack);
        }
    }
};

AndroidAnrDiagnostician::AndroidAnrDiagnostician() : pending_(std::make_shared<Pending>()) {}

AndroidAnrDiagnostician::~AndroidAnrDiagnostician() = default;

void AndroidAnrDiagnostician::StartTracking(int32_t durationMs, AnrCallback anrCallback) {
    // Stored before the hook and the watchdog exist, because Deliver reads it without the lock.
    pending_->callback = std::move(anrCallback);
    // Both lambdas hold their own share of the queue, so a late call still finds it after this
    // object is gone.
    hook_ = Platform::Engine::Current()->AddFrameHook(Platform::FrameStep::Tasks, [pending = pending_] { pending->Deliver(); });
    // Any thread: only the queue is touched there.
    Platform::AnrTracking::Current()->Start(durationMs, [pending = pending_](int64_t duration, const std::string& stack) {
        pending->Push(duration, stack);
    });
}

void AndroidAnrDiagnostician::SimulateAnr(int32_t simulatedAnrDurationMs) {
    Platform::AnrTracking::Current()->Simulate(simulatedAnrDurationMs);
}

EngineEditorAnrDiagnostician::~EngineEditorAnrDiagnostician() = default;

// The duration is ignored because nothing is measured here; the callback is kept for SimulateAnr.
void EngineEditorAnrDiagnostician::StartTracking(int32_t, AnrCallback anrCallback) { anrCallback_ = std::move(anrCallback); }

void EngineEditorAnrDiagnostician::SimulateAnr(int32_t simulatedAnrDurationMs) {
    // An empty std::function throws when called, so a simulation before StartTracking does
    // nothing. Otherwise the callback runs on the caller's stack with the requested length, such
    // as 10000, and a fixed call stack text.
    if (anrCallback_) anrCallback_(simulatedAnrDurationMs, "at Client.AnrDiagnostician.SimulateAnr()");
}

DummyAnrDiagnostician::~DummyAnrDiagnostician() = default;

// The callback is dropped, so no stall is reported from this variant.
void DummyAnrDiagnostician::StartTracking(int32_t, AnrCallback) {
    Logger()->Warning(Ember::Format("`{0}` is not supported for current platform: `{1}`", "AnrDiagnostician",
                                    Platform::PlatformSettings::Current()->PlatformName));
}

void DummyAnrDiagnostician::SimulateAnr(int32_t) {
    Logger()->Warning(Ember::Format("`{0}` is not supported for current platform: `{1}`", "AnrDiagnostician",
                                    Platform::PlatformSettings::Current()->PlatformName));
}

AnrSimulatorFromDiagnostician::~AnrSimulatorFromDiagnostician() = default;

}  // namespace Client

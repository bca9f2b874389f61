#pragma once
// App-not-responding tracking over the platform's watchdog: each detected stall becomes an
// error log and the analytics event "ANR". The watchdog calls back from a thread of its own,
// while reporting reads main-thread state: its callback only queues the stall, and the next
// frame on the main thread logs and reports it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/IAnrSimulator.h"
#include "platform/IEngine.h"

namespace Client {

class AnrDiagnostician {
public:
    static constexpr int32_t TrackedAnrDurationMs = 4000;
    static constexpr int32_t SimulatedAnrDurationMs = 10000;

    using AnrCallback = std::function<void(int64_t durationMs, const std::string& callStack)>;

    virtual ~AnrDiagnostician();
    virtual void StartTracking(int32_t durationMs, AnrCallback anrCallback) = 0;
    virtual void SimulateAnr(int32_t simulatedAnrDurationMs) = 0;

    // The process's variant: the watchdog one unless a test installed another.
    static AnrDiagnostician& Instance();
    static void SetInstance(std::unique_ptr<AnrDiagnostician> instance);

    // Starts the watchdog with 4000 ms and logs "Started tracking ANRs of 4000ms".
    static void StartTracking();
    // Logs "ANR simulation if 10000 is called" and asks for a simulated stall.
    static void SimulateAnr();
    // Logs the error and reports "ANR" {"duration", "callStack"}; main thread.
    static void OnAnr(int64_t durationMs, const std::string& callStack);
};

// Over the platform's native watchdog.
class AndroidAnrDiagnostician final : public AnrDiagnostician {
public:
    AndroidAnrDiagnostician();
    ~AndroidAnrDiagnostician() override;
    // The stalls reach anrCallback on the main thread, at the engine's next task step.
    void StartTracking(int32_t durationMs, AnrCallback anrCallback) override;
    void SimulateAnr(int32_t simulatedAnrDurationMs) override;

private:
    struct Pending;
    std::shared_ptr<Pending> pending_;
    Platform::HookHandle hook_;
};

// In the editor: a simulation reports at once, once tracking has started.
class EngineEditorAnrDiagnostician final : public AnrDiagnostician {
public:
    ~EngineEditorAnrDiagnostician() override;
    void StartTracking(int32_t durationMs, AnrCallback anrCallback) override;
    void SimulateAnr(int32_t simulatedAnrDurationMs) override;

private:
    AnrCallback anrCallback_;
};

class DummyAnrDiagnostician final : public AnrDiagnostician {
public:
    ~DummyAnrDiagnostician() override;
    void StartTracking(int32_t durationMs, AnrCallback anrCallback) override;
    void SimulateAnr(int32_t simulatedAnrDurationMs) override;
};

// The developer tools' stall button, over the process's diagnostician.
class AnrSimulatorFromDiagnostician final : public IAnrSimulator {
public:
    ~AnrSimulatorFromDiagnostician() override;
    void SimulateAnr() override { AnrDiagnostician::SimulateAnr(); }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AnrSimulatorFromDiagnostician, "Client.AnrSimulatorFromDiagnostician")

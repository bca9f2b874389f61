#pragma once
// The client's named timers outside the battle: one-shot delays (optionally with progress
// calls), repeating ticks and finish-at timers on the server clock, each under a string id.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "math/OrderedDictionary.h"
#include "platform/time/FrameClock.h"

namespace Client {

// The server-synchronised date-time that finish-at timers compare with.
class ITimerServerClock {
public:
    virtual ~ITimerServerClock();
    virtual Platform::UtcTime Now() const = 0;
};

class AbstractTimerEntry {
public:
    virtual ~AbstractTimerEntry();
    AbstractTimerEntry(const AbstractTimerEntry&) = delete;
    AbstractTimerEntry& operator=(const AbstractTimerEntry&) = delete;

    bool IsCompleted() const { return isCompleted_; }
    // A completed entry stays alive until the service removes it.
    bool IsAlive() const { return isAlive_; }
    bool IsPaused() const { return isPaused_; }
    bool UseScaledTime() const { return useScaledTime_; }

    // Re-arms the entry; given the real time since start-up, which no kind reads.
    virtual void Reset(float realtimeSinceStartup) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual float RemainingTime() const = 0;

    void Kill() { isAlive_ = false; }
    void SetPause(bool paused) { isPaused_ = paused; }

protected:
    explicit AbstractTimerEntry(bool useScaledTime) : useScaledTime_(useScaledTime) {}
    void SetCompleted() { isCompleted_ = true; }

private:
    bool isCompleted_ = false;
    bool isAlive_ = true;
    bool isPaused_ = false;
    bool useScaledTime_;
};

// Completes once its delay has run out, looked at on each progress tick; without progress
// calls the interval is -1 and it looks every frame.
class TimerEntryDelayed final : public AbstractTimerEntry {
public:
    TimerEntryDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                      std::function<void(float)> onUpdate, bool useScaledTime);
    ~TimerEntryDelayed() override;

    void Reset(float realtimeSinceStartup) override;
    void Update(float deltaTime) override;
    float RemainingTime() const override { return remaining_; }

private:
    float delay_;
    std::function<void()> onComplete_;
    float updateInterval_;
    std::function<void(float)> onUpdate_;
    float update_ = 0.0f;
    float remaining_;
};

// Fires once the remaining time, after the frame's delta, is at most that delta; the
// overshoot carries into the next period. A repeat count below 1 repeats for ever.
class TimerEntryRepeated final : public AbstractTimerEntry {
public:
    TimerEntryRepeated(float interval, std::function<void()> updateAction, int32_t repeatCount, bool useScaledTime);
    ~TimerEntryRepeated() override;

    void Reset(float realtimeSinceStartup) override;
    void Update(float deltaTime) override;
    float RemainingTime() const override { return remaining_; }

private:
    float interval_;
    std::function<void()> updateAction_;
    int32_t repeatCount_;
    float remaining_;
    int32_t counter_ = 0;
};

// Fires in the first frame in which the server clock has reached its time.
class TimerEntryFinishAt final : public AbstractTimerEntry {
public:
    TimerEntryFinishAt(Platform::UtcTime finishAt, std::function<void()> onComplete, bool useScaledTime,
                       std::shared_ptr<const ITimerServerClock> clock);
    ~TimerEntryFinishAt() override;

    void Reset(float realtimeSinceStartup) override;
    void Update(float deltaTime) override;
    // Seconds until the finish time; negative once it has passed.
    float RemainingTime() const override;

private:
    Platform::UtcTime finishAt_;
    std::function<void()> onComplete_;
    std::shared_ptr<const ITimerServerClock> clock_;
};

// A one-shot delay that stays registered: armed again for every use and idle in between, so
// a delay that repeats all through a battle registers (and allocates) once. Killing it ends it.
class TimerEntryRearmable final : public AbstractTimerEntry {
public:
    TimerEntryRearmable(std::function<void()> onComplete, bool useScaledTime);
    ~TimerEntryRearmable() override;

    // Starts the delay over; it fires once, when the delay has run out.
    void Arm(float delay);
    void Disarm() { armed_ = false; }
    bool IsArmed() const { return armed_; }

    // Registration leaves the arming alone.
    void Reset(float realtimeSinceStartup) override;
    void Update(float deltaTime) override;
    float RemainingTime() const override { return armed_ ? remaining_ : 0.0f; }

private:
    std::function<void()> onComplete_;
    float remaining_ = 0.0f;
    bool armed_ = false;
};

// An owner's one re-armable entry in the live timer service: registered on the first arming
// (and again once the service was replaced), then only armed and disarmed. Destroying it ends
// the entry, which never calls back after that.
class RearmableTimer final {
public:
    RearmableTimer() = default;
    ~RearmableTimer();
    RearmableTimer(const RearmableTimer&) = delete;
    RearmableTimer& operator=(const RearmableTimer&) = delete;

    // onComplete is taken when the entry is registered; without a service nothing happens.
    void Arm(float delay, const std::function<void()>& onComplete, bool useScaledTime = true);
    void Disarm();
    // Takes the entry out of the service.
    void Kill();

private:
    std::shared_ptr<TimerEntryRearmable> entry_;
    std::string id_;
};

// Entries registered in a frame become active at the end of the service's next update and are
// first advanced the frame after. During a pass the active map is only read: killing and
// pausing set flags, registering touches the staged map. A callback that throws kills its
// entry, is logged and is published as EventTimerFailed. Main thread only.
class CentralizedTimerService final : public SceneSingleton<CentralizedTimerService> {
public:
    static constexpr float Second = 1.0f;

    CentralizedTimerService();
    ~CentralizedTimerService() override;

    // interval -1 with repeatCount -1 fires every frame.
    void RegisterEntry(float interval, std::function<void()> updateAction, int32_t repeatCount,
                       std::string entryId, bool useScaledTime);
    void RegisterDelayed(float delay, std::function<void()> onComplete, std::string entryId, bool useScaledTime);
    // onUpdate receives the remaining seconds at each progress tick.
    void RegisterDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                         std::function<void(float)> onUpdate, std::string entryId, bool useScaledTime);
    void RegisterFinishAt(Platform::UtcTime finishAt, std::function<void()> onComplete, std::string entryId,
                          bool useScaledTime);
    // An empty id gets the next automatic one.
    void Register(std::string entryId, std::shared_ptr<AbstractTimerEntry> entry);

    // isOnlyActive leaves an entry still staged under that id alone.
    void Kill(const std::string& entryId, bool isOnlyActive);
    // Only active entries; a staged one is not affected.
    void Pause(const std::string& entryId, bool state);
    // False and 0 when no map holds the id (dead and completed entries still count).
    bool TryGetRemaining(const std::string& entryId, float& remainingTime) const;
    std::string GetNextEntryId();

    // The clock of finish-at entries registered from now on; by default the program's
    // CloudTimeManager.
    void SetServerClock(std::shared_ptr<const ITimerServerClock> clock);

protected:
    void Update() override;

private:
    using EntryMap =
        Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<AbstractTimerEntry>>;

    void Advance(const std::string& entryId, AbstractTimerEntry& entry);

    EntryMap activeEntries_;
    // The active map's pairs in its order, changed only where the map is, at the end of a pass.
    std::vector<std::pair<std::string, std::shared_ptr<AbstractTimerEntry>>> activeOrder_;
    EntryMap addEntries_;
    std::vector<std::string> removeList_;
    int32_t defaultCounter_ = 0;
    std::shared_ptr<const ITimerServerClock> serverClock_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CentralizedTimerService, "Client.CentralizedTimerService")

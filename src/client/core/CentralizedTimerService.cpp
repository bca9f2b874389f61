/*
 * Runs the client's named timers by giving each active entry an update per frame. Registering
 * wraps a callback in an entry and stages it in addEntries_; Update walks activeOrder_, lets
 * Advance feed live, unpaused entries their frame delta, then drops finished entries and moves the
 * staged ones in. Kill and Pause only set flags on active entries, so a callback may call them in
 * the middle of a pass. RearmableTimer sits on top and keeps one entry registered, arming it again
 * for each use.
 */
#include "client/core/CentralizedTimerService.h"

#include <chrono>
#include <exception>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "battle/world/BusEvents.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

// The program's server clock, read from the program-wide locator at every look.
class CloudTimerServerClock final : public ITimerServerClock {
public:
    Platform::UtcTime Now() const override {
        auto cloud = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
        if (cloud == nullptr) {
            // Thrown during a finish-at entry's update, this is caught in Advance, which kills
            // that timer; thrown through TryGetRemaining, it reaches the caller.
            throw Ember::InvalidOperationException("No CloudTimeManager is registered");
        }
        // The clock moves in whole seconds, so finish-at timers have no finer resolution than
        // that.
        return Platform::UtcTime(std::chrono::seconds(cloud->Timestamp()));
    }
};

}  // namespace

ITimerServerClock::~ITimerServerClock() = default;

AbstractTimerEntry::~AbstractTimerEntry() = default;

// ---- delayed

TimerEntryDelayed::TimerEntryDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                                     std::function<void(float)> onUpdate, bool useScaledTime)
    : AbstractTimerEntry(useScaledTime),
      delay_(delay),
      onComplete_(std::move(onComplete)),
      updateInterval_(updateInterval),
      onUpdate_(std::move(onUpdate)),
      remaining_(delay) {}

TimerEntryDelayed::~TimerEntryDelayed() = default;

// Register calls this, so the first progress tick waits a full interval instead of starting from
// update_ at 0. It does not clear the completed flag, so a finished entry stays finished.
void TimerEntryDelayed::Reset(float) {
    update_ = updateInterval_;
    remaining_ = delay_;
}

void TimerEntryDelayed::Update(float deltaTime) {
    if (IsCompleted()) {
        return;
    }
    update_ -= deltaTime;
    remaining_ -= deltaTime;
    // The delay is checked only on a tick. With unscaled time, a delay of 1, an interval of 0.75
    // and frames of 0.25, the ticks come at 0.75 and 1.5, so the entry completes at 1.5 and the
    // last onUpdate gets -0.5.
    if (update_ > 0.0f) {
        return;
    }
    float interval = updateInterval_;
    if (UseScaledTime()) {
        // At a scale of 0 the divided interval would put the next tick at infinity for good.
        const float scale = Platform::Time::TimeScale();
        if (scale > 0.0f) {
            interval /= scale;
        }
    }
    update_ += interval;
    if (onUpdate_) {
        onUpdate_(remaining_);
    }
    if (remaining_ > 0.0f) {
        return;
    }
    // The entry still counts as alive here and until the pass removes it, so registering its own
    // id from onComplete is refused unless the callback kills that id first.
    if (onComplete_) {
        onComplete_();
    }
    SetCompleted();
}

// ---- re-armable

TimerEntryRearmable::TimerEntryRearmable(std::function<void()> onComplete, bool useScaledTime)
    : AbstractTimerEntry(useScaledTime), onComplete_(std::move(onComplete)) {}

TimerEntryRearmable::~TimerEntryRearmable() = default;

void TimerEntryRearmable::Arm(float delay) {
    remaining_ = delay;
    armed_ = true;
}

void TimerEntryRearmable::Reset(float) {}

// Never marks the entry completed, so the service keeps it registered while it idles.
void TimerEntryRearmable::Update(float deltaTime) {
    if (!armed_) {
        return;
    }
    remaining_ -= deltaTime;
    if (remaining_ > 0.0f) {
        return;
    }
    // Cleared before the callback, so that an Arm made inside onComplete_ holds; clearing it
    // afterwards would cancel the new delay.
    armed_ = false;
    if (onComplete_) {
        onComplete_();
    }
}

// ---- repeated

TimerEntryRepeated::TimerEntryRepeated(float interval, std::function<void()> updateAction, int32_t repeatCount,
                                       bool useScaledTime)
    : AbstractTimerEntry(useScaledTime),
      interval_(interval),
      updateAction_(std::move(updateAction)),
      repeatCount_(repeatCount),
      remaining_(interval) {}

TimerEntryRepeated::~TimerEntryRepeated() = default;

void TimerEntryRepeated::Reset(float) {
    counter_ = 0;
    remaining_ = interval_;
}

// Fires at most once per update. After a long frame remaining_ stays negative, and the missed
// calls are made up one per frame.
void TimerEntryRepeated::Update(float deltaTime) {
    if (IsCompleted()) {
        return;
    }
    remaining_ -= deltaTime;
    // With an interval of 1 and frames of 0.25, remaining_ goes 0.75, 0.5, 0.25 and fires in the
    // third frame. Adding the interval gives 1.25, so later calls come every fourth frame.
    if (remaining_ > deltaTime) {
        return;
    }
    if (updateAction_) {
        updateAction_();
    }
    ++counter_;
    // With a count of 3, the first two calls start a new period and the third completes the entry.
    if (repeatCount_ < 1 || counter_ < repeatCount_) {
        remaining_ += interval_;
    } else {
        SetCompleted();
    }
}

// ---- finish at

TimerEntryFinishAt::TimerEntryFinishAt(Platform::UtcTime finishAt, std::function<void()> onComplete,
                                       bool useScaledTime, std::shared_ptr<const ITimerServerClock> clock)
    : AbstractTimerEntry(useScaledTime),
      finishAt_(finishAt),
      onComplete_(std::move(onComplete)),
      clock_(std::move(clock)) {}

TimerEntryFinishAt::~TimerEntryFinishAt() = default;

void TimerEntryFinishAt::Reset(float) {}

// The frame delta is ignored, so neither time scale nor pausing moves the finish time. An entry
// paused past it fires in the first pass after it is resumed.
void TimerEntryFinishAt::Update(float) {
    if (IsCompleted()) {
        return;
    }
    if (clock_->Now() < finishAt_) {
        return;
    }
    if (onComplete_) {
        onComplete_();
    }
    SetCompleted();
}

// Worked out from the clock at each call, not counted down: a finish 30 seconds ahead gives 30,
// also while the entry is staged or paused.
float TimerEntryFinishAt::RemainingTime() const {
    return std::chrono::duration<float>(finishAt_ - clock_->Now()).count();
}

// ---- the service

CentralizedTimerService::CentralizedTimerService()
    : SceneSingleton(Platform::ComponentUpdates::Update), serverClock_(std::make_shared<CloudTimerServerClock>()) {}

CentralizedTimerService::~CentralizedTimerService() = default;

void CentralizedTimerService::RegisterEntry(float interval, std::function<void()> updateAction, int32_t repeatCount,
                                            std::string entryId, bool useScaledTime) {
    Register(std::move(entryId),
             std::make_shared<TimerEntryRepeated>(interval, std::move(updateAction), repeatCount, useScaledTime));
}

void CentralizedTimerService::RegisterDelayed(float delay, std::function<void()> onComplete, std::string entryId,
                                              bool useScaledTime) {
    // An interval of -1 keeps update_ below 0, so every update gets as far as the delay check.
    Register(std::move(entryId),
             std::make_shared<TimerEntryDelayed>(delay, std::move(onComplete), -1.0f, nullptr, useScaledTime));
}

void CentralizedTimerService::RegisterDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                                              std::function<void(float)> onUpdate, std::string entryId,
                                              bool useScaledTime) {
    Register(std::move(entryId), std::make_shared<TimerEntryDelayed>(delay, std::move(onComplete), updateInterval,
                                                                     std::move(onUpdate), useScaledTime));
}

void CentralizedTimerService::RegisterFinishAt(Platform::UtcTime finishAt, std::function<void()> onComplete,
                                               std::string entryId, bool useScaledTime) {
    Register(std::move(entryId),
             std::make_shared<TimerEntryFinishAt>(finishAt, std::move(onComplete), useScaledTime, serverClock_));
}

// Stages the entry under its id, or logs and drops it when the id is already staged or belongs to
// a live active entry. The caller gets no result, and an automatic id is not handed back; to use
// one later, take it from GetNextEntryId first, as RearmableTimer does.
void CentralizedTimerService::Register(std::string entryId, std::shared_ptr<AbstractTimerEntry> entry) {
    if (entryId.empty()) {
        entryId = GetNextEntryId();
    }
    auto engine = Platform::Engine::Current();
    if (addEntries_.ContainsKey(entryId)) {
        engine->LogError("Can't register add, already in list, entryId= " + entryId);
        return;
    }
    if (const auto* active = activeEntries_.ValueOrNull(entryId)) {
        if ((*active)->IsAlive()) {
            engine->LogError("Can't register add, entry with same key is alive, entryId= " + entryId);
            return;
        }
        // The old entry is dead but not yet removed; the end of the next pass puts the new one
        // under this id.
        engine->LogWarning("Entry will be replaced later in frame, entryId= " + entryId);
    }
    entry->Reset(Platform::Time::RealtimeSinceStartup());
    addEntries_.Add(entryId, std::move(entry));
}

void CentralizedTimerService::Kill(const std::string& entryId, bool isOnlyActive) {
    if (entryId.empty()) {
        return;
    }
    if (const auto* active = activeEntries_.ValueOrNull(entryId)) {
        (*active)->Kill();
    }
    if (!isOnlyActive) {
        addEntries_.Remove(entryId);
    }
}

void CentralizedTimerService::Pause(const std::string& entryId, bool state) {
    if (const auto* active = activeEntries_.ValueOrNull(entryId)) {
        (*active)->SetPause(state);
    }
}

bool CentralizedTimerService::TryGetRemaining(const std::string& entryId, float& remainingTime) const {
    remainingTime = 0.0f;
    if (entryId.empty()) {
        return false;
    }
    // While a dead entry and its staged successor share an id, the active one answers.
    const auto* found = activeEntries_.ValueOrNull(entryId);
    if (found == nullptr) {
        found = addEntries_.ValueOrNull(entryId);
    }
    if (found == nullptr) {
        return false;
    }
    remainingTime = (*found)->RemainingTime();
    return true;
}

std::string CentralizedTimerService::GetNextEntryId() {
    ++defaultCounter_;
    return Ember::Format("Default_id_{0}", defaultCounter_);
}

void CentralizedTimerService::SetServerClock(std::shared_ptr<const ITimerServerClock> clock) {
    // Entries already registered hold their own pointer to the earlier clock and go on using it.
    serverClock_ = std::move(clock);
}

void CentralizedTimerService::Update() {
    // The pass reads the active map only, so its entries in order stand still meanwhile.
    for (const auto& [entryId, entry] : activeOrder_) {
        // Comes before the pause check, so a killed entry is removed even while paused.
        if (!entry->IsAlive() || entry->IsCompleted()) {
            removeList_.push_back(entryId);
            continue;
        }
        if (entry->IsPaused()) {
            continue;
        }
        Advance(entryId, *entry);
        if (!entry->IsAlive() || entry->IsCompleted()) {
            removeList_.push_back(entryId);
        }
    }
    // Removal comes before the staged entries move in; the other way round, it would delete a new
    // entry registered under an id that has just ended.
    for (const auto& entryId : removeList_) {
        activeEntries_.Remove(entryId);
    }
    if (!removeList_.empty()) {
        std::erase_if(activeOrder_, [&](const auto& active) { return !activeEntries_.ContainsKey(active.first); });
    }
    removeList_.clear();
    // An id can still be active here if its entry was killed after its turn in this pass and then
    // registered again.
    for (auto [entryId, entry] : addEntries_) {
        if (activeEntries_.ContainsKey(entryId)) {
            // Replaced in its place, as the map keeps it.
            for (auto& active : activeOrder_) {
                if (active.first == entryId) active.second = entry;
            }
        } else {
            activeOrder_.emplace_back(entryId, entry);
        }
        activeEntries_.SetItem(entryId, entry);
    }
    addEntries_.Clear();
}

void CentralizedTimerService::Advance(const std::string& entryId, AbstractTimerEntry& entry) {
    if (!entry.IsAlive()) {
        return;
    }
    const float delta = entry.UseScaledTime() ? Platform::Time::DeltaTime() : Platform::Time::UnscaledDeltaTime();
    // Catching everything here keeps one failing callback from stopping the timers after it in the
    // pass.
    try {
        entry.Update(delta);
    } catch (...) {
        const auto failure = std::current_exception();
        // Only the active entry is killed, so a successor that the callback staged under the same
        // id survives.
        Kill(entryId, true);
        Platform::Engine::Current()->LogError(
            Ember::Format("Timer '{0}' thrown exception {1}", entryId, Ember::ExceptionText(failure)));
        BusEvents::EventTimerFailed failed(entryId, failure);
        ServiceBus::Instance().Publish(failed);
    }
}

// ---- an owner's re-armable timer

RearmableTimer::~RearmableTimer() {
    if (entry_) {
        entry_->Disarm();
        entry_->Kill();
    }
}

// While the entry is registered and alive, only the delay takes effect: a different onComplete or
// useScaledTime is ignored until Kill makes the next call register a new entry.
void RearmableTimer::Arm(float delay, const std::function<void()>& onComplete, bool useScaledTime) {
    auto* timers = CentralizedTimerService::Instance();
    if (timers == nullptr) {
        return;
    }
    float remaining = 0.0f;
    // A new service (after a scene load) has not heard of the entry yet.
    if (!entry_ || !entry_->IsAlive() || !timers->TryGetRemaining(id_, remaining)) {
        if (entry_) {
            entry_->Kill();
        }
        entry_ = std::make_shared<TimerEntryRearmable>(onComplete, useScaledTime);
        id_ = timers->GetNextEntryId();
        timers->Register(id_, entry_);
    }
    entry_->Arm(delay);
}

void RearmableTimer::Disarm() {
    if (entry_) {
        entry_->Disarm();
    }
}

void RearmableTimer::Kill() {
    if (!entry_) {
        return;
    }
    entry_->Disarm();
    entry_->Kill();
    if (CentralizedTimerService::HasInstance()) {
        // Passing false also takes out an entry that is still staged.
        CentralizedTimerService::Instance()->Kill(id_, false);
    }
    // An active entry is still held by the service until its pass removes it, so calling Kill from
    // the entry's own callback does not destroy the function that is running.
    entry_.reset();
    id_.clear();
}

}  // namespace Client

#include "battle/kernel/BattleTimerService.h"

#include "base/Format.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

using FixMath::F64;

BattleTimerService::~BattleTimerService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerResetArmy>(this, &BattleTimerService::OnArmyReset);
    }
}

std::string_view BattleTimerService::GetSystemTypeName() const {
    return Ember::TypeName<BattleTimerService>();
}

void BattleTimerService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    log_ = locator.GetInstance<ILogger>();
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    bus_->Subscribe<EventWarManagerResetArmy>(this, &BattleTimerService::OnArmyReset);
}

void BattleTimerService::RegisterEntry(F64 interval, std::function<void()> updateAction, int32_t repeatCount,
                                       const std::string& entryId) {
    Register(entryId, std::make_shared<TimerEntryRepeated>(*timeManager_, interval, std::move(updateAction),
                                                           repeatCount));
}

void BattleTimerService::RegisterDelayed(F64 delay, std::function<void()> onComplete, const std::string& entryId) {
    Register(entryId, std::make_shared<TimerEntryDelayed>(*timeManager_, delay, std::move(onComplete)));
}

void BattleTimerService::RegisterDelayed(F64 delay, std::function<void()> onComplete, F64 updateInterval,
                                         std::function<void(F64)> onUpdate, const std::string& entryId) {
    Register(entryId, std::make_shared<TimerEntryDelayed>(*timeManager_, delay, std::move(onComplete),
                                                          updateInterval, std::move(onUpdate)));
}

void BattleTimerService::RegisterFinishAt(std::chrono::system_clock::time_point finishAt,
                                          std::function<void()> onComplete, const std::string& entryId) {
    Register(entryId, std::make_shared<TimerEntryFinishAt>(*timeManager_, finishAt, std::move(onComplete)));
}

void BattleTimerService::Register(std::string entryId, std::shared_ptr<AbstractTimerEntry> entry) {
    if (entryId.empty()) {
        defaultCounter_ += 1;
        entryId = Ember::Format("Default_id_{0}", defaultCounter_);
    }
    if (addEntries_.ContainsKey(entryId)) {
        log_->LogError("Can't register add, already in list, entryId= " + entryId);
        return;
    }
    std::shared_ptr<AbstractTimerEntry> active;
    if (activeEntries_.TryGetValue(entryId, active)) {
        if (active->IsAlive()) {
            log_->LogError("Can't register add, entry with same key is alive, entryId= " + entryId);
            return;
        }
        log_->LogWarning("Entry will be replaced later in frame, entryId= " + entryId);
    }
    entry->Reset();
    addEntries_.Add(entryId, std::move(entry));
}

void BattleTimerService::Kill(const std::string& entryId, bool isOnlyActive) {
    if (entryId.empty()) {
        return;
    }
    std::shared_ptr<AbstractTimerEntry> entry;
    if (activeEntries_.TryGetValue(entryId, entry)) {
        entry->Kill();
    }
    if (!isOnlyActive) {
        addEntries_.Remove(entryId);
    }
}

void BattleTimerService::Pause(const std::string& entryId, bool paused) {
    std::shared_ptr<AbstractTimerEntry> entry;
    if (activeEntries_.TryGetValue(entryId, entry)) {
        entry->SetPause(paused);
    }
}

bool BattleTimerService::TryGetRemaining(const std::string& entryId, F64& remaining) const {
    std::shared_ptr<AbstractTimerEntry> entry;
    if (!entryId.empty() && (activeEntries_.TryGetValue(entryId, entry) || addEntries_.TryGetValue(entryId, entry))) {
        remaining = entry->RemainingTime();
        return true;
    }
    remaining = F64::Zero;
    return false;
}

void BattleTimerService::UpdateSystem() {
    // A re-registered id replaces its dead predecessor in place, keeping its position.
    for (const auto& [id, entry] : addEntries_) {
        activeEntries_.SetItem(id, entry);
    }
    addEntries_.Clear();

    // A failing callback propagates to the step driver, but the finished and dead timers
    // found so far are still dropped, so none of them is removed later under a reused id.
    struct CompleteOnExit {
        BattleTimerService& self;
        ~CompleteOnExit() { self.RemoveFinished(); }
    } complete{*this};

    // Callbacks may register (pending), kill or pause (flags); the active map stays as is.
    for (const auto& [id, entry] : activeEntries_) {
        if (!entry->IsAlive() || entry->IsCompleted()) {
            removeList_.push_back(id);
            continue;
        }
        if (!entry->IsPaused()) {
            entry->Update();
        }
        if (!entry->IsAlive() || entry->IsCompleted()) {
            removeList_.push_back(id);
        }
    }
}

void BattleTimerService::RemoveFinished() {
    for (const auto& id : removeList_) {
        activeEntries_.Remove(id);
    }
    removeList_.clear();
}

int32_t BattleTimerService::GetSystemHashCode() {
    return static_cast<int32_t>(activeEntries_.Count() + addEntries_.Count());
}

void BattleTimerService::OnArmyReset(const EventWarManagerResetArmy&) {
    activeEntries_.Clear();
    addEntries_.Clear();
    removeList_.clear();
}

}  // namespace Battle

#pragma once
// Deterministic timers on battle time, keyed by string ids. The service is the second
// system of the step, so every timer of a step fires, in activation order, before the
// player commands and the unit actions of that step.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/TimerEntries.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattleTimeManager;
class IBattleServiceBus;
class EventWarManagerResetArmy;

class BattleTimerService final : public IBaseSystem {
public:
    static inline const FixMath::F64 Second = FixMath::F64::One;

    BattleTimerService() = default;
    ~BattleTimerService() override;

    // A repeating timer; repeatCount below 1 repeats until killed.
    void RegisterEntry(FixMath::F64 interval, std::function<void()> updateAction, int32_t repeatCount,
                       const std::string& entryId = {});
    void RegisterDelayed(FixMath::F64 delay, std::function<void()> onComplete, const std::string& entryId = {});
    void RegisterDelayed(FixMath::F64 delay, std::function<void()> onComplete, FixMath::F64 updateInterval,
                         std::function<void(FixMath::F64)> onUpdate, const std::string& entryId = {});
    void RegisterFinishAt(std::chrono::system_clock::time_point finishAt, std::function<void()> onComplete,
                          const std::string& entryId = {});

    void Kill(const std::string& entryId, bool isOnlyActive = false);
    void Pause(const std::string& entryId, bool paused);
    bool TryGetRemaining(const std::string& entryId, FixMath::F64& remaining) const;

    void Initialize(IServiceLocator& locator) override;
    void UpdateSystem() override;
    int32_t GetSystemHashCode() override;
    void Dispose() override {}
    std::string_view GetSystemTypeName() const override;

    void OnArmyReset(const EventWarManagerResetArmy& event);

    // A text unique among the ids of this battle's timers, for callers that build ids of
    // their own ("{state}_{unique}"). A counter, so runs stay reproducible.
    std::string NewUniqueIdText() { return std::to_string(++uniqueCounter_); }

private:
    using Entries = Battle::Utils::OrderedCollections::OrderedDictionary<std::string,
                                                                         std::shared_ptr<AbstractTimerEntry>>;

    void Register(std::string entryId, std::shared_ptr<AbstractTimerEntry> entry);
    void RemoveFinished();

    Entries activeEntries_;
    Entries addEntries_;
    std::vector<std::string> removeList_;
    int32_t defaultCounter_ = 0;
    uint64_t uniqueCounter_ = 0;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<ILogger> log_;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleTimerService, "Battle.BattleTimerService")

#pragma once
// The per-mode rules that run while a war lasts. The battle service makes one controller per
// limited mode when it starts and reuses it for every battle of that mode: the arena lasts at
// most 300 s of battle time, a boss battle at most its boss's BattleTimer.

#include <memory>
#include <string_view>

#include "battle/kernel/Services.h"
#include "math/F64.h"

namespace Model::Configs {
class IConfigManager;
}

namespace BusEvents {
class EventBattlePaused;
}

namespace Battle {

class BattleBossManager;
class BattleTimerService;
class IBattleService;
class IBattleServiceBus;

class AbstractWarModeController {
public:
    explicit AbstractWarModeController(IBattleService& warManager) : WarManager(&warManager) {}
    virtual ~AbstractWarModeController() = default;
    virtual void HandleWarStarted() = 0;
    virtual void HandleWarEnded() = 0;

protected:
    IBattleService* WarManager;
};

// Ends the war with the enemy as winner once MatchDurationSeconds of battle time have run.
class TimeRestrictedWarModeController : public AbstractWarModeController {
public:
    static constexpr std::string_view TimerEntryId = "TimeRestrictedWarModeController";
    static inline const FixMath::F64 TimerUpdateInterval = FixMath::F64::Half;

    TimeRestrictedWarModeController(IBattleService& battleService, IServiceLocator& locator);
    ~TimeRestrictedWarModeController() override;

    void HandleWarStarted() override;
    void HandleWarEnded() override;

    // The remaining battle time as the timer last reported it; kept after the war.
    FixMath::F64 TimeRemaining() const { return timeRemaining_; }
    virtual FixMath::F64 MatchDurationSeconds() const = 0;

    void OnGameStateChanged(const BusEvents::EventBattlePaused& event);

private:
    void HandleWarUpdate(FixMath::F64 remaining);
    void OnTimerEnd();

    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<BattleTimerService> timerService_;
    FixMath::F64 timeRemaining_ = FixMath::F64::Zero;
};

class WarModeControllerPvp final : public TimeRestrictedWarModeController {
public:
    using TimeRestrictedWarModeController::TimeRestrictedWarModeController;
    FixMath::F64 MatchDurationSeconds() const override { return FixMath::F64(300); }
};

// Reads the current boss's BattleTimer when the war starts; an unknown boss fails there.
class WarModeControllerBoss final : public TimeRestrictedWarModeController {
public:
    WarModeControllerBoss(IBattleService& battleService, IServiceLocator& locator);
    FixMath::F64 MatchDurationSeconds() const override;

private:
    std::shared_ptr<BattleBossManager> bossManager_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Battle

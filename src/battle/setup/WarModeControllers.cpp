#include "battle/setup/WarModeControllers.h"

#include <string>

#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "config/ConfigRows.h"
#include "config/IConfigManager.h"

namespace Battle {

using FixMath::F64;

TimeRestrictedWarModeController::TimeRestrictedWarModeController(IBattleService& battleService,
                                                                 IServiceLocator& locator)
    : AbstractWarModeController(battleService),
      _bus(locator.GetInstance<IBattleServiceBus>()),
      _timerService(locator.GetInstance<BattleTimerService>()) {}

TimeRestrictedWarModeController::~TimeRestrictedWarModeController() {
    _bus->Unsubscribe<BusEvents::EventBattlePaused>(this, &TimeRestrictedWarModeController::OnGameStateChanged);
}

void TimeRestrictedWarModeController::HandleWarStarted() {
    _bus->Subscribe<BusEvents::EventBattlePaused>(this, &TimeRestrictedWarModeController::OnGameStateChanged);
    const F64 duration = MatchDurationSeconds();
    _timeRemaining = duration;
    _timerService->RegisterDelayed(
        duration, [this] { OnTimerEnd(); }, TimerUpdateInterval, [this](F64 remaining) { HandleWarUpdate(remaining); },
        std::string(TimerEntryId));
}

void TimeRestrictedWarModeController::HandleWarEnded() {
    _bus->Unsubscribe<BusEvents::EventBattlePaused>(this, &TimeRestrictedWarModeController::OnGameStateChanged);
    _timerService->Kill(std::string(TimerEntryId), true);
}

void TimeRestrictedWarModeController::HandleWarUpdate(F64 remaining) {
    if (!WarManager->IsWarRunning()) {
        return;
    }
    _timeRemaining = remaining;
    if (remaining <= F64::Zero) {
        OnTimerEnd();
    }
}

void TimeRestrictedWarModeController::OnTimerEnd() { _bus->Publish(BusEvents::EventBattleTimePassed{}); }

void TimeRestrictedWarModeController::OnGameStateChanged(const BusEvents::EventBattlePaused& event) {
    _timerService->Pause(std::string(TimerEntryId), event.Paused);
}

WarModeControllerBoss::WarModeControllerBoss(IBattleService& battleService, IServiceLocator& locator)
    : TimeRestrictedWarModeController(battleService, locator),
      _bossManager(locator.GetInstance<BattleBossManager>()),
      _configManager(locator.GetInstance<::Model::Configs::IConfigManager>()) {}

F64 WarModeControllerBoss::MatchDurationSeconds() const {
    return F64(_configManager->BossTable()->Item(_bossManager->BossId())->BattleTimer());
}

}  // namespace Battle

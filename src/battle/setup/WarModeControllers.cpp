/*
 * Runs the time limit of a war on one named timer entry. HandleWarStarted subscribes to pause
 * events and registers the entry with the duration the derived mode returns. Its reports refresh
 * the remaining time, and its end publishes the event that battle time has passed. HandleWarEnded
 * removes both the subscription and the entry, which lets the same controller start again.
 */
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
      bus_(locator.GetInstance<IBattleServiceBus>()),
      timerService_(locator.GetInstance<BattleTimerService>()) {}

TimeRestrictedWarModeController::~TimeRestrictedWarModeController() {
    // Covers a controller destroyed during a war, whose address the bus would otherwise still
    // hold.
    bus_->Unsubscribe<BusEvents::EventBattlePaused>(this, &TimeRestrictedWarModeController::OnGameStateChanged);
}

void TimeRestrictedWarModeController::HandleWarStarted() {
    bus_->Subscribe<BusEvents::EventBattlePaused>(this, &TimeRestrictedWarModeController::OnGameStateChanged);
    const F64 duration = MatchDurationSeconds();
    // Set before the timer's first report, so TimeRemaining starts at the full duration, 300 in
    // the arena, and not at the last battle's value.
    timeRemaining_ = duration;
    timerService_->RegisterDelayed(
        duration, [this] { OnTimerEnd(); }, TimerUpdateInterval, [this](F64 remaining) { HandleWarUpdate(remaining); },
        TimerEntryId);
}

void TimeRestrictedWarModeController::HandleWarEnded() {
    bus_->Unsubscribe<BusEvents::EventBattlePaused>(this, &TimeRestrictedWarModeController::OnGameStateChanged);
    timerService_->Kill(TimerEntryId, true);
}

void TimeRestrictedWarModeController::HandleWarUpdate(F64 remaining) {
    // A report outside a running war is dropped, which keeps the last value of the war in
    // timeRemaining_.
    if (!WarManager->IsWarRunning()) {
        return;
    }
    timeRemaining_ = remaining;
    if (remaining <= F64::Zero) {
        OnTimerEnd();
    }
}

void TimeRestrictedWarModeController::OnTimerEnd() { bus_->Publish(BusEvents::EventBattleTimePassed{}); }

void TimeRestrictedWarModeController::OnGameStateChanged(const BusEvents::EventBattlePaused& event) {
    // The flag is passed through, so one handler serves both pausing and resuming.
    timerService_->Pause(TimerEntryId, event.Paused);
}

WarModeControllerBoss::WarModeControllerBoss(IBattleService& battleService, IServiceLocator& locator)
    : TimeRestrictedWarModeController(battleService, locator),
      bossManager_(locator.GetInstance<BattleBossManager>()),
      configManager_(locator.GetInstance<::Model::Configs::IConfigManager>()) {}

F64 WarModeControllerBoss::MatchDurationSeconds() const {
    // Looked up at the call, so the boss manager must know the battle's boss before
    // HandleWarStarted asks for the duration.
    return F64(configManager_->BossTable()->Item(bossManager_->BossId())->BattleTimer());
}

}  // namespace Battle

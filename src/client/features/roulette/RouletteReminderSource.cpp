/*
 * Combines the roulette services into one badge and raises Updated every 2.5 seconds, so listeners
 * ask Get again instead of being told what changed.
 */
#include "client/features/roulette/RouletteReminderSource.h"

#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "meta/progression/RouletteService.h"

namespace Client {

RouletteReminderSource::RouletteReminderSource(const std::string& reminderKey)
    : rouletteService_(ServiceLocator::Instance().GetInstance<Meta::Managers::RouletteService>()),
      rouletteServiceClient_(ServiceLocator::Instance().GetInstance<RouletteServiceClient>()),
      timerKey_(TimerKeyPrefix + reminderKey) {
    // Runs without end on unscaled time. Without a timer service nothing is raised by itself, but
    // Get still answers.
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(RouletteReminderUpdateInterval, [this] { Update(); }, -1, timerKey_, false);
    }
}

// Passing false to Kill drops a staged entry too, which matters if the source ends before its
// entry went live.
RouletteReminderSource::~RouletteReminderSource() {
    // The entry calls into this source: it goes with it.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(timerKey_, false);
}

ReminderData RouletteReminderSource::Get() {
    // Asked first, because the free roll and the new mark do not look at availability themselves.
    if (!rouletteServiceClient_->IsRouletteAvailable()) return ReminderData::CreateEmpty();
    return {false, rouletteServiceClient_->GetAvailableRewardsCount(), rouletteServiceClient_->IsFreeRollAvailable(),
            false, rouletteService_->IsNewRoulette()};
}

}  // namespace Client

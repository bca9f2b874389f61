/*
 * Runs the daily reset across a fixed list of services. Initialize resolves that list through the
 * locator into entries sorted by order, and IsNewDay and ProcessNewDay both walk the entries. Each
 * service judges for itself whether its day has changed. When the walk is over, one event on the
 * bus announces the new day.
 */
#include "meta/lifecycle/NewDayManager.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/VipService.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MidnightEventManager.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/RouletteService.h"
#include "meta/progression/SchedulerService.h"
#include "services/AbstractInstanceEvent.h"

namespace Meta::Managers {

using Core::ServiceLocation::ServiceType;

// Built once, on the first call. DefaultOrder has to be greater than 1 for the first two rows to
// keep their lead; rows with equal order run in the sequence listed here.
const std::vector<NewDayManager::Participant>& NewDayManager::Participants() {
    // The pass renewal comes first, the daily quests next: both reset before every other feature.
    static const std::vector<Participant> participants{
        {ServiceType::Of<BattlePassManager>(), 0},
        {ServiceType::Of<DailyQuestManager>(), 1},
        {ServiceType::Of<OfferService>(), DefaultOrder},
        {ServiceType::Of<SchedulerService>(), DefaultOrder},
        {ServiceType::Of<ExpeditionService>(), DefaultOrder},
        {ServiceType::Of<Missions2::MissionsManager2>(), DefaultOrder},
        {ServiceType::Of<VipService>(), DefaultOrder},
        {ServiceType::Of<CampaignChestManager>(), DefaultOrder},
        {ServiceType::Of<RouletteService>(), DefaultOrder},
        {ServiceType::Of<MidnightEventManager>(), DefaultOrder},
        {ServiceType::Of<LibraryService>(), DefaultOrder},
        {ServiceType::Of<LimitManager>(), DefaultOrder},
        {ServiceType::Of<RaceService>(), DefaultOrder},
    };
    return participants;
}

std::vector<NewDayManager::Entry> NewDayManager::BuildEntries(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                              const std::vector<Participant>& participants) {
    std::vector<Entry> entries;
    entries.reserve(participants.size());
    for (const auto& participant : participants) {
        // A listed service must also implement INewDayManagerPeon; otherwise the cast gives null
        // and start-up fails with the type's name instead of silently skipping its reset.
        auto service = std::dynamic_pointer_cast<INewDayManagerPeon>(serviceLocator.GetInstance(participant.Type));
        if (service == nullptr) {
            throw Ember::InvalidOperationException(participant.Type.FullName() +
                                                   " is registered but takes no part in the daily reset.");
        }
        entries.emplace_back(std::move(service), participant.Order);
    }
    // Stability matters because most rows share one order: orders 5, 0, 5, 1 become 0, 1, 5, 5
    // with the two fives still in list order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Order < b.Order; });
    return entries;
}

void NewDayManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    timeManager_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    services_ = BuildEntries(serviceLocator, Participants());
}

bool NewDayManager::IsNewDay(int64_t timestamp) {
    for (const auto& entry : services_) {
        // One service with a due reset is enough, and the rest are then not asked.
        if (entry.Service->IsNewDay(timestamp)) return true;
    }
    return false;
}

void NewDayManager::ProcessNewDay() {
    // Read once so that all services judge the same moment, even if the clock moves during the
    // loop.
    const int64_t timestamp = timeManager_->Timestamp();
    for (const auto& entry : services_) {
        // Asked again per service, so one that has no new day is left alone while others reset.
        if (entry.Service->IsNewDay(timestamp)) entry.Service->ProcessNewDay(timestamp);
    }
    // Comes last so that listeners see the finished resets; an exception in the loop prevents it.
    bus_->Publish(BusEvents::EventNewDay::Instance());
}

}  // namespace Meta::Managers

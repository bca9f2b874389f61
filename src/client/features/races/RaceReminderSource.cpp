/*
 * Works out the race badge's value and says when to read it again. Points, chest, reward and drop
 * events and a five-second timer all end in Track, which raises the update; Get then computes the
 * value afresh from the race service. One constructor ties the source to a single race, the other
 * leaves raceServerId_ empty, and Track and Get branch on that emptiness to work over dictionary_
 * instead. The bus and the timer hold this object's address, so the destructor has to detach both.
 */
#include "client/features/races/RaceReminderSource.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/net/responses/RaceResponses.h"
#include "meta/economy/GachaEvents.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/RaceService.h"
#include "records/progression/DelayedRewardEvents.h"

namespace Client::Races {

int32_t RaceReminderSource::counter_ = 0;

RaceReminderSource::RaceReminderSource(const std::string& raceId)
    : raceService_(ServiceLocator::Instance().GetInstance<Meta::Managers::RaceService>()),
      raceServerId_(raceId),
      raceExperienceLineProvider_(std::make_unique<RaceExperienceLineProvider>(raceId, ServiceLocator::Instance())),
      counterValue_(counter_++) {
    Subscribe();
}

RaceReminderSource::RaceReminderSource()
    : raceService_(ServiceLocator::Instance().GetInstance<Meta::Managers::RaceService>()), counterValue_(counter_++) {
    Subscribe();
}

RaceReminderSource::~RaceReminderSource() { Unsubscribe(); }

void RaceReminderSource::Subscribe() {
    // A repeated call stops here, so the handlers and the timer are registered once until
    // Unsubscribe clears the flag.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetRacePointsResponse>(this, &RaceReminderSource::OnPoints);
    bus.Subscribe<Meta::BusEvents::EventRaceChest>(this, &RaceReminderSource::OnChest);
    bus.Subscribe<Meta::BusEvents::EventRewardLineDelayed>(this, &RaceReminderSource::OnRewardLine);
    bus.Subscribe<Meta::Managers::EventGachaDrop>(this, &RaceReminderSource::OnGachaDrop);
    bus.Subscribe<Meta::BusEvents::EventRaceChanged>(this, &RaceReminderSource::PruneExpiredRaces);
    // The counter value keeps the key apart from other sources' keys: the first source made gets
    // "RaceReminderSource_0", the next "RaceReminderSource_1". Killing one timer therefore leaves
    // the others running.
    timerName_ = Ember::Format("{0}_{1}", "RaceReminderSource", counterValue_);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(UpdateInterval, [this] { Track(std::nullopt); }, -1, timerName_, false);
    }
}

void RaceReminderSource::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetRacePointsResponse>(this, &RaceReminderSource::OnPoints);
    bus.Unsubscribe<Meta::BusEvents::EventRaceChest>(this, &RaceReminderSource::OnChest);
    bus.Unsubscribe<Meta::BusEvents::EventRewardLineDelayed>(this, &RaceReminderSource::OnRewardLine);
    bus.Unsubscribe<Meta::Managers::EventGachaDrop>(this, &RaceReminderSource::OnGachaDrop);
    bus.Unsubscribe<Meta::BusEvents::EventRaceChanged>(this, &RaceReminderSource::PruneExpiredRaces);
    // Asks HasInstance first, as a source may be destroyed after the timer service.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(timerName_, false);
}

void RaceReminderSource::OnPoints(const Net::NetRacePointsResponse& response) { Track(response.RaceId); }

void RaceReminderSource::OnChest(Meta::BusEvents::EventRaceChest& event) { Track(event.RaceId); }

// A source for every race adds a provider when it first meets an id, while a one-race source
// ignores ids other than its own. None or an empty id goes straight to the update, because Get
// also depends on the clock.
void RaceReminderSource::Track(const std::optional<std::string>& raceId) {
    if (raceId.has_value() && !raceId->empty()) {
        if (raceServerId_.empty()) {
            if (!dictionary_.contains(*raceId)) {
                // Fails for a race the meta has not registered; a later event tries again.
                auto provider = std::make_unique<RaceExperienceLineProvider>(*raceId, ServiceLocator::Instance());
                // The provider is built before the insert, so a constructor that throws leaves no
                // null entry for Get to call.
                dictionary_.emplace(*raceId, std::move(provider));
            }
        } else if (*raceId != raceServerId_) {
            return;
        }
    }
    RaiseUpdated();
}

// Drops providers whose race is not in the event's active list. A one-race source never fills
// dictionary_, so nothing happens there. No update is raised here; the next tracked event or timer
// tick does that.
void RaceReminderSource::PruneExpiredRaces(Meta::BusEvents::EventRaceChanged& event) {
    for (auto it = dictionary_.begin(); it != dictionary_.end();) {
        const auto& active = event.ActiveServerIdRaces;
        if (std::find(active.begin(), active.end(), it->first) == active.end()) {
            it = dictionary_.erase(it);
        } else {
            ++it;
        }
    }
}

ReminderData RaceReminderSource::Get() {
    const int64_t now = ServiceLocator::Instance().GetInstance<CloudTimeManager>()->Timestamp();
    if (raceServerId_.empty()) {
        if (raceService_->AnyChestAvailable(now)) return ReminderData::CreateFree(true);
        int32_t count = 0;
        for (const auto& [raceId, provider] : dictionary_) {
            // A race can leave the service before its provider is pruned, so it is checked here
            // and adds nothing. Two known races with 2 and 3 rewards ready give 5.
            if (raceService_->Exists(raceId)) count += provider->GetAvailableRewardsCount();
        }
        return ReminderData::CreateCounter(count);
    }
    bool isAnnounce = false;
    const bool active = raceService_->IsRaceActive(now, raceServerId_, isAnnounce);
    // A race still in its announcement falls through to the counter, even though its chest is not
    // taken.
    if (active && !isAnnounce && !raceService_->IsChestGathered(raceServerId_)) return ReminderData::CreateFree(true);
    return ReminderData::CreateCounter(raceExperienceLineProvider_->GetAvailableRewardsCount());
}

}  // namespace Client::Races

#pragma once
// The race badge: for one race of the lobby's race widget, or for every race the events name.
// Free while a running race's chest waits, else the count of reward levels ready to take.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/ReminderModel.h"

namespace Meta::BusEvents {
class EventRaceChanged;
class EventRaceChest;
class EventRewardLineDelayed;
}  // namespace Meta::BusEvents
namespace Meta::Managers {
class EventGachaDrop;
class RaceService;
}  // namespace Meta::Managers
namespace Client::Net {
struct NetRacePointsResponse;
}

namespace Client::Races {

class RaceExperienceLineProvider;

class RaceReminderSource final : public ReminderSourceBase {
public:
    static constexpr float UpdateInterval = 5.0f;

    // One race; fails for a race the meta has not registered.
    explicit RaceReminderSource(const std::string& raceId);
    // Every race named by a points or chest event.
    RaceReminderSource();
    ~RaceReminderSource() override;

    void Subscribe();
    void Unsubscribe();
    // A race id of the events, or none for the timer and the other events.
    void Track(const std::optional<std::string>& raceId);
    void PruneExpiredRaces(Meta::BusEvents::EventRaceChanged& event);

    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }

    // "RaceReminderSource_" and this source's counter value.
    const std::string& TimerName() const { return timerName_; }
    size_t TrackedCount() const { return dictionary_.size(); }

private:
    void OnPoints(const Net::NetRacePointsResponse& response);
    void OnChest(Meta::BusEvents::EventRaceChest& event);
    void OnRewardLine(Meta::BusEvents::EventRewardLineDelayed&) { Track(std::nullopt); }
    void OnGachaDrop(Meta::Managers::EventGachaDrop&) { Track(std::nullopt); }

    // Shared by every source of the process; names each source's timer.
    static int32_t counter_;

    std::shared_ptr<Meta::Managers::RaceService> raceService_;
    std::string raceServerId_;
    std::unique_ptr<RaceExperienceLineProvider> raceExperienceLineProvider_;
    std::map<std::string, std::unique_ptr<RaceExperienceLineProvider>> dictionary_;
    int32_t counterValue_ = 0;
    std::string timerName_;
    bool subscribed_ = false;
};

}  // namespace Client::Races

EMBER_TYPE_NAME(Client::Races::RaceReminderSource, "Client.Races.RaceReminderSource")

#pragma once
// The player's clan actions as "clan_action" reports: each clan event names its action word,
// the other user and the cost, and the manager's clan action sender fetches what the event
// leaves out. A won clan revenge battle is reported too.

#include <functional>

#include "client/core/AnalyticsManager.h"
#include "records/modes/BattleMode.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventBattleFinished;
}

namespace Client {

class EventClanCreated;
class EventClanUserJoined;
class EventClanUserLeft;
class EventClanUserKicked;
class EventClanOwnershipTransferred;
class EventClanUserRoleChanged;
class EventClanInfoChanged;
class EventClanRevengeRequested;
class EventClanRevengeTake;

class ClanActionAnalytics final {
public:
    // currentArenaBattleType reads the battle the finish event belongs to; the configs and the
    // player's id come from the locator on each use.
    ClanActionAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator,
                        std::function<Meta::Modes::ArenaBattleType()> currentArenaBattleType);
    ~ClanActionAnalytics();
    ClanActionAnalytics(const ClanActionAnalytics&) = delete;
    ClanActionAnalytics& operator=(const ClanActionAnalytics&) = delete;

    // Once; a second call does nothing.
    void Subscribe();

    void OnEventClanCreated(const EventClanCreated& event);
    void OnEventClanUserJoined(const EventClanUserJoined& event);
    void OnEventClanUserLeft(const EventClanUserLeft& event);
    void OnEventClanUserKicked(const EventClanUserKicked& event);
    void OnEventClanOwnershipTransferred(const EventClanOwnershipTransferred& event);
    // KeyNotFoundException for a role without a row: nothing is reported.
    void OnEventClanUserRoleChanged(const EventClanUserRoleChanged& event);
    void OnEventClanInfoChanged(const EventClanInfoChanged& event);
    void OnEventClanRevengeRequested(const EventClanRevengeRequested& event);
    void OnEventClanRevengeTake(const EventClanRevengeTake& event);
    void OnEventBattleFinishedForClanAction(const Battle::EventBattleFinished& event);

private:
    void Send(const char* action, const std::string& otherUserId = {}, int32_t cost = 0);

    AnalyticsManager& manager_;
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    std::function<Meta::Modes::ArenaBattleType()> currentArenaBattleType_;
    bool subscribed_ = false;
};

}  // namespace Client

#pragma once
// The league table of the boss season's rewards, fetched by config name and kept for a day.
// A held table serves any name. Of the config answers, only the one named as the pending
// request (or "bossLeague" with nothing pending) is taken: the other "GetConfig" answers are the
// server's reward configs, not this table.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/boss/BossCachedResult.h"
#include "client/features/boss/BossLeagueConfig.h"
#include "client/features/boss/BossServiceBase.h"
#include "services/IServiceLocator.h"

namespace Client {
class EventBossSeasonExpired;
namespace Net {
struct NetGetConfigResult;
}
}  // namespace Client

namespace Client::Boss {

class BossSeasonConfigManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                                public BossServiceBase {
public:
    static constexpr const char* TimerId = "BossSeasonConfig-Tick";
    static constexpr const char* LeagueConfigName = "bossLeague";
    static constexpr int64_t KeepAfterRequest = 60;
    static constexpr int64_t KeepAfterFailure = 5;
    static constexpr int64_t KeepAfterAnswer = 86400;

    BossSeasonConfigManager();
    ~BossSeasonConfigManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // Fails with NoServerResponseException "Boss Season Config Exception" when the batch brought
    // no table, or InternalLogicErrorException "Season Config Unavailable" (c502) when the
    // result was dropped while its batch ran.
    Tasks::Task<BossLeagueConfig> RequestConfig(std::string name);
    // Forgets the table; a request still waiting is cancelled. No event.
    void Expire();
    int64_t KeepUntil() const { return current_.KeepUntil(); }

private:
    void OnConfig(const Net::NetGetConfigResult& answer);
    void OnSeasonExpired(const EventBossSeasonExpired& event);
    void Tick();

    BossCachedResult<BossLeagueConfig> current_;
    // The name the held result was asked or answered under.
    std::string heldName_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossSeasonConfigManager, "Client.Boss.BossSeasonConfigManager")

#pragma once
// The current boss season as the server last told it: one shared answer, kept until a little
// after the season's end (staggered per client), announced with EventBossSeasonExpired
// whenever it changes or runs out. Every season record received is also kept by number.

#include <cstdint>
#include <map>
#include <optional>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/boss/BossCachedResult.h"
#include "client/features/boss/BossServiceBase.h"
#include "client/net/responses/BossResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Boss {

enum class BossSeasonAvailable : int32_t { Available = 0, NotAvailable = 1, Unknown = 2 };

class BossSeasonManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                          public BossServiceBase {
public:
    using Season = Net::NetGetBossSeasonInfoResult;

    static constexpr const char* TimerId = "BossSeason-Tick";
    static constexpr int64_t KeepAfterRequest = 60;
    static constexpr int64_t KeepAfterFailure = 5;
    static constexpr int64_t KeepAfterFinish = 180;
    // The stagger after the end is a whole draw below this.
    static constexpr int32_t FinishSpread = 30;
    static constexpr int64_t KeepWhileUnavailable = 180;

    BossSeasonManager();
    ~BossSeasonManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    // Stops listening and the tick.
    void TearDown() override;

    // The running season; fails with NoServerResponseException "Boss Season Exception" when
    // the batch brought no running season, SeasonUnavailableException while the seasons are
    // recalculated, InternalLogicErrorException "Season Unavailable" (c505) when the result
    // was dropped while its batch ran, or the batch's failure.
    Tasks::Task<Season> RequestCurrentSeason();
    BossSeasonAvailable SeasonAvailability() const;
    const std::map<int32_t, Season>& Seasons() const { return seasons_; }

    // The held result's task, none when nothing is held; never starts a request.
    std::optional<Tasks::Task<Season>> CurrentResult() const;
    int64_t KeepUntil() const { return current_.KeepUntil(); }

private:
    void OnSeasonInfo(const Net::NetGetBossSeasonInfoResult& answer);
    void OnSeasonUnavailable(const Net::NetGetBossSeasonUnavailableResult& answer);
    void Tick();

    BossCachedResult<Season> current_;
    std::map<int32_t, Season> seasons_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossSeasonManager, "Client.Boss.BossSeasonManager")

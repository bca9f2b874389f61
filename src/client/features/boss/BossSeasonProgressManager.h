#pragma once
// The player's progress in the boss season (damage, place, attempts): one shared answer, kept
// until the attempts reset, announced with EventBossSeasonProgressExpired when it changes or
// runs out.

#include <cstdint>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/boss/BossCachedResult.h"
#include "client/features/boss/BossServiceBase.h"
#include "client/net/responses/BossResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Boss {

class BossSeasonProgressManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                  public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                                  public BossServiceBase {
public:
    using Progress = Net::NetGetBossProgressResult;

    static constexpr const char* TimerId = "BossSeasonProgress-Tick";
    static constexpr int64_t KeepAfterRequest = 60;
    static constexpr int64_t KeepAfterFailure = 5;

    BossSeasonProgressManager();
    ~BossSeasonProgressManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // The season number is sent only with a new request: a held answer serves any season.
    // Fails with SeasonUnavailableException when the batch brought no progress, or with
    // InternalLogicErrorException "Season Progress Unavailable" (c506) when the result was
    // dropped while its batch ran.
    Tasks::Task<Progress> RequestCurrentProgress(int32_t seasonNumber);
    int64_t KeepUntil() const { return current_.KeepUntil(); }

private:
    void OnProgress(const Net::NetGetBossProgressResult& answer);
    void Tick();

    BossCachedResult<Progress> current_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossSeasonProgressManager, "Client.Boss.BossSeasonProgressManager")

#pragma once
// The damage ranking of the current boss season: one answer for the whole table, kept until
// the server's expiry time. The first request asks for the users' infos too, until a batch
// has once gone through. An answer publishes nothing.

#include <cstdint>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/boss/BossCachedResult.h"
#include "client/features/boss/BossServiceBase.h"
#include "client/net/responses/BossResponses.h"
#include "services/IServiceLocator.h"

namespace Client {
class EventBossSeasonExpired;
}

namespace Client::Boss {

class BossLeaderBoardManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                               public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                               public BossServiceBase {
public:
    using LeaderBoard = Net::NetGetBossLeaderBoardResult;

    static constexpr const char* TimerId = "BossLeaderBoard-Tick";
    static constexpr int64_t KeepAfterRequest = 60;
    static constexpr int64_t KeepAfterFailure = 5;

    BossLeaderBoardManager();
    ~BossLeaderBoardManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // Fails with NoServerResponseException "NetGetBossLeaderBoardResult" when the batch brought
    // no table, InternalLogicErrorException "_currentLeaderBoardResult is null" (c501) when the
    // result was dropped while its batch ran, or the batch's failure.
    Tasks::Task<LeaderBoard> RequestLeaderBoard();
    // Forgets the table; a request still waiting is cancelled.
    void Expire();
    int64_t KeepUntil() const { return current_.KeepUntil(); }

private:
    void OnLeaderBoard(const Net::NetGetBossLeaderBoardResult& answer);
    void OnSeasonExpired(const EventBossSeasonExpired& event);
    void Tick();

    BossCachedResult<LeaderBoard> current_;
    // A batch has once gone through: later requests leave the users' infos out.
    bool requestSent_ = false;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossLeaderBoardManager, "Client.Boss.BossLeaderBoardManager")

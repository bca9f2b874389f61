#pragma once
// The boss battle's token: asked of the server before a battle, then kept for an hour or until
// a battle set-up, a finished report or the season's end drops it. Every drop or replacement is
// announced with EventStartBattleTokenExpired. The token is never logged.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/boss/BossCachedResult.h"
#include "client/features/boss/BossServiceBase.h"
#include "services/IServiceLocator.h"

namespace Client {
class EventBossSeasonExpired;
namespace Net {
struct NetBossStartBattleResult;
struct NetBossStartBattleLimitFailed;
struct NetGetBossSeasonUnavailableResult;
}  // namespace Net
}  // namespace Client

namespace Client::Boss {

class BossStartBattleManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                               public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                               public BossServiceBase {
public:
    static constexpr const char* TimerId = "BossStartBattle-Tick";
    static constexpr int64_t KeepAfterRequest = 60;
    static constexpr int64_t KeepAfterFailure = 5;
    static constexpr int64_t TokenLifetime = 3600;

    BossStartBattleManager();
    ~BossStartBattleManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // The held token whatever season is asked, else a new one. Fails with
    // BossBattleLimitException, SeasonUnavailableException, NoServerResponseException
    // "Boss Start Battle Exception" or InternalLogicErrorException "Can't start battle" (c507).
    Tasks::Task<std::string> StartBattle(int32_t seasonNumber);
    // Drops the token (a request still waiting is cancelled) and announces it when one was held.
    void Expire();
    int64_t KeepUntil() const { return current_.KeepUntil(); }

private:
    void OnToken(const Net::NetBossStartBattleResult& answer);
    void OnSeasonUnavailable(const Net::NetGetBossSeasonUnavailableResult& answer);
    void OnBattleLimit(const Net::NetBossStartBattleLimitFailed& answer);
    void OnSeasonExpired(const EventBossSeasonExpired& event);
    void Tick();

    BossCachedResult<std::string> current_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossStartBattleManager, "Client.Boss.BossStartBattleManager")

#pragma once
// Reports a finished boss battle: the damage (capped for the player's army power) goes into the
// journal as a BossFinishBattleCommand, the journal is flushed, and the server's signed result,
// which arrives during the flush, is returned. The result is kept only until the next tick.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/boss/BossCachedResult.h"
#include "client/features/boss/BossServiceBase.h"
#include "client/net/responses/BossResponses.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Client {
class EventBossSeasonExpired;
class IArmyPowerCache;
class JournalSaveService;
}  // namespace Client

namespace Client::Boss {

class BossStartBattleManager;

class BossFinishBattleManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                                public BossServiceBase {
public:
    using Result = Net::NetBossFinishBattleResult;

    static constexpr const char* TimerId = "BossFinishBattle-Tick";
    static constexpr int64_t KeepAfterReport = 30;
    static constexpr int64_t KeepAfterFailure = 5;

    BossFinishBattleManager();
    ~BossFinishBattleManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // A report made while a result is held gets that result. Fails with the command's or the
    // flush's failure, OnFailedResponseException ("s" and the server's code),
    // SeasonUnavailableException, NoServerResponseException "Boss Finish Battle Exception" or
    // InternalLogicErrorException "Can't finish battle" (c500).
    Tasks::Task<Result> FinishBattle(std::string token, std::string bossId, int32_t damage, int32_t seasonNumber,
                                     int32_t durationSeconds);
    // Forgets the result; a report still waiting fails as dropped. No event.
    void Expire();
    int64_t KeepUntil() const { return current_.KeepUntil(); }

    // The damage reported for the boss at the player's cached army power.
    int32_t CapDamage(const std::string& bossId, int32_t damage) const;

private:
    void OnFinished(const Net::NetBossFinishBattleResult& answer);
    void OnFinishFailed(const Net::NetBossFinishBattleFailed& answer);
    void OnSeasonUnavailable(const Net::NetGetBossSeasonUnavailableResult& answer);
    void OnSeasonExpired(const EventBossSeasonExpired& event);
    void Tick();

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<BossStartBattleManager> start_;
    std::shared_ptr<JournalSaveService> journal_;
    std::shared_ptr<IArmyPowerCache> power_;
    std::shared_ptr<Model::Configs::IConfigManager> config_;
    BossCachedResult<Result> current_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossFinishBattleManager, "Client.Boss.BossFinishBattleManager")

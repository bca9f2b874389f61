#pragma once
// The client side of campaign battles: it sets up the battle of the current campaign level and,
// as the battle's finisher, turns the outcome into the campaign's meta commands. It also labels
// both sides of the battle report with the level.

#include <memory>

#include "base/TypeName.h"
#include "battle/setup/BattleContext.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class LevelService;
}

namespace Client::Managers {

class LevelServiceClient final : public IBattleServiceFinisherClient,
                                 public Battle::IBattleReportServiceSessionStarter,
                                 public Meta::Core::ServiceLocation::IServiceLocation,
                                 public std::enable_shared_from_this<LevelServiceClient> {
public:
    LevelServiceClient();
    ~LevelServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The battle of the current campaign level, handed to the battle service.
    void SetupArmies();

    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    // Already complete: the level service's saved rewards after the command ran.
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;

    Meta::Modes::BattleMode GetMode() const override { return Meta::Modes::BattleMode::Campaign; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override;
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;
    void ContextChangedEnemy(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::LevelService> levelService_;
};

}  // namespace Client::Managers

EMBER_TYPE_NAME(Client::Managers::LevelServiceClient, "Client.Managers.LevelServiceClient")

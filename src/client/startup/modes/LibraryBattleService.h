#pragma once
// The client side of the library tower's battles: it sets up the battle of the current floor
// and, as the battle's finisher, turns the outcome into the tower's meta commands. There is no
// server request: the outcome reaches the server through the journal only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/setup/BattleContext.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class LibraryService;
}

namespace Model::Configs {
class BattleEffectSetNestedConfig;
class LibraryLevelCombatConfig;
}  // namespace Model::Configs

namespace Battle {
class UnitArmy;
}

namespace Client::Managers {

class LibraryBattleService final : public IBattleServiceFinisherClient,
                                   public Battle::IBattleReportServiceSessionStarter,
                                   public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                   public std::enable_shared_from_this<LibraryBattleService> {
public:
    // The battle context of a level; by default the library shortcut over the locator.
    using ContextFactory = std::function<std::shared_ptr<Battle::BattleContext>(std::shared_ptr<LibraryBattleService>)>;

    LibraryBattleService();
    ~LibraryBattleService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void SetContextFactory(ContextFactory factory) { contextFactory_ = std::move(factory); }

    // The current floor's combat level; a treasure level, a missing floor or level starts nothing.
    void StartCurrentLevel();
    // Fixes the season and the level, then hands the battle to the battle service.
    void StartLevel(const Model::Configs::LibraryLevelCombatConfig& levelConfig);

    const Model::Configs::LibraryLevelCombatConfig* CurrentLevelConfig() const { return currentLevelConfig_; }
    const std::optional<std::string>& CurrentSeasonId() const { return currentSeasonId_; }

    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    // Already complete: the library's saved rewards after the command ran.
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    // After a win the floor is also finished for the season of the set-up.
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;

    // Not used by the set-up, which reads the floor itself: the level's enemy army with its
    // troop and hero power recomputed, and one ability state per member of an effect set.
    std::shared_ptr<Battle::UnitArmy> CreateArmy(const Model::Configs::LibraryLevelCombatConfig& levelConfig);
    Battle::BattlefieldAbilities CreateBattlefieldAbilities(
        const std::vector<::Model::Configs::BattleEffectSetNestedConfig*>& members);

    Meta::Modes::BattleMode GetMode() const override { return Meta::Modes::BattleMode::Library; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override;
    // Also the level of the formation's first hero, 0 without one.
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::LibraryService> library_;
    ContextFactory contextFactory_;
    const Model::Configs::LibraryLevelCombatConfig* currentLevelConfig_ = nullptr;
    std::optional<std::string> currentSeasonId_;
};

}  // namespace Client::Managers

EMBER_TYPE_NAME(Client::Managers::LibraryBattleService, "Client.Managers.LibraryBattleService")

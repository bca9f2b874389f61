/*
 * Runs a library battle by remembering the level and season it started with and turning its
 * outcome into commands. StartCurrentLevel resolves the floor to a combat level and passes it to
 * StartLevel, which stores both values and hands a context to the battle service. After the
 * battle, CreateRewardsAsync issues the create command and returns what the library service saved,
 * then ApplyRewards pays out and, on a win, finishes the floor. The floor number is not stored: it
 * is read from the library service each time it is needed.
 */
#include "client/startup/modes/LibraryBattleService.h"

#include "base/Exceptions.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/Formation.h"
#include "battle/setup/FormationsBuilder.h"
#include "battle/world/IBattleService.h"
#include "client/battle/BattleContextShortcuts.h"
#include "client/core/IClientCommandProcessor.h"
#include "config/battle/IUnitStats.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/modes/LibraryService.h"
#include "records/modes/ModesCommands.h"

namespace Client::Managers {

namespace Commands = Meta::CommandProcessor::Commands::Library;

LibraryBattleService::LibraryBattleService() = default;
LibraryBattleService::~LibraryBattleService() = default;

void LibraryBattleService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    library_ = locator.GetInstance<Meta::Managers::LibraryService>();
    // A factory set before Initialize is kept. The default one receives the service as an argument
    // instead of capturing it, since a captured shared_ptr to the owner would keep this object
    // alive forever.
    if (!contextFactory_) {
        contextFactory_ = [&locator](std::shared_ptr<LibraryBattleService> self) {
            return BattleContextShortcuts::CreateForLibrary(locator, self, self);
        };
    }
}

void LibraryBattleService::StartCurrentLevel() {
    const auto* floor = library_->GetFloor(library_->CurrentFloor());
    if (floor == nullptr) return;
    // The cast gives null both for a missing level and for a level of another type, so one check
    // below covers the two cases.
    const auto* level = dynamic_cast<const Model::Configs::LibraryLevelCombatConfig*>(floor->LevelIdRef());
    if (level != nullptr) StartLevel(*level);
}

void LibraryBattleService::StartLevel(const Model::Configs::LibraryLevelCombatConfig& levelConfig) {
    const auto* scheduler = library_->CurrentSeasonScheduler();
    // Stored for ApplyRewards: if a battle starts in season A and ends after B has begun, the
    // finish command still names A. Without a scheduler it stays empty.
    currentSeasonId_ = scheduler != nullptr ? std::optional<std::string>(scheduler->Key()) : std::nullopt;
    // Only the address is kept, so the config must outlive the battle. It is set before the
    // context is made, so the factory already sees the new level.
    currentLevelConfig_ = &levelConfig;
    locator_->GetInstance<Battle::IBattleService>()->SetupContext(contextFactory_(shared_from_this()));
}

void LibraryBattleService::CreateRewards(Battle::BattleContext& battleContext,
                                         const Battle::BattleResult& battleResult) {
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Commands::LibraryCreateRewardsCommand(battleResult.IsCancelled, battleResult.IsPlayerWin,
                                                         battleContext.MoneyRewardFromBattle,
                                                         library_->CurrentFloor()));
}

Tasks::Task<IBattleServiceFinisherClient::Rewards> LibraryBattleService::CreateRewardsAsync(
    Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    CreateRewards(battleContext, battleResult);
    const auto* saved = library_->GetSavedRewards();
    // None waiting (a cancelled battle): no result popup.
    co_return saved != nullptr ? Rewards(*saved) : Rewards();
}

void LibraryBattleService::ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    ServiceLocatorExtensions::ProcessCommand(*locator_,
                                             Meta::CommandProcessor::Commands::Levels::LibraryApplyRewardsCommand(useAds, useX2, useX4, isPlayerWin));
    // A loss sends just the reward command above; after a win the floor is finished second, once
    // the rewards have been applied.
    if (isPlayerWin) {
        ServiceLocatorExtensions::ProcessCommand(*locator_, Commands::LibraryFinishBattleCommand(currentSeasonId_));
    }
}

std::shared_ptr<Battle::UnitArmy> LibraryBattleService::CreateArmy(
    const Model::Configs::LibraryLevelCombatConfig& levelConfig) {
    // A level without a formation is an error here, whereas EnrichEnemyMeta accepts it and reports
    // hero level 0.
    if (!levelConfig.FormationKey()) throw Ember::ArgumentNullException("formationKey");
    auto formation = locator_->GetInstance<Battle::FormationsBuilder>()->GetFormation(*levelConfig.FormationKey());
    formation->UnitStatsMode = Battle::UnitStatsMode::Levels;
    auto armies = locator_->GetInstance<Battle::Setup::ArmyFactory>();
    // Both totals must be written before the formation is moved into Create below, as it can't be
    // used here afterwards.
    formation->TotalPowerTroops = armies->CalculatePower(formation->Units);
    formation->TotalPowerHeroes = armies->CalculatePower(formation->Heroes);
    return armies->Create(std::move(formation), Battle::CharacterGroup::Enemy);
}

Battle::BattlefieldAbilities LibraryBattleService::CreateBattlefieldAbilities(
    const std::vector<::Model::Configs::BattleEffectSetNestedConfig*>& members) {
    return Battle::BattleContext::CreateBattlefieldAbilities(members, *locator_);
}

void LibraryBattleService::EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) {
    meta.FloorLevel = library_->CurrentFloor();
}

void LibraryBattleService::EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) {
    meta.FloorLevel = library_->CurrentFloor();
    // Set first so that each early exit leaves a defined level.
    meta.HeroLevel = 0;
    if (currentLevelConfig_ == nullptr || !currentLevelConfig_->FormationKey()) return;
    auto formation =
        locator_->GetInstance<Battle::FormationsBuilder>()->GetFormation(*currentLevelConfig_->FormationKey());
    // The empty check must precede front(), which is undefined on an empty list. With heroes of
    // levels 12 and 7 in that order, the report gets 12.
    if (formation != nullptr && !formation->Heroes.empty() && formation->Heroes.front().Stats != nullptr) {
        meta.HeroLevel = formation->Heroes.front().Stats->Level();
    }
}

}  // namespace Client::Managers

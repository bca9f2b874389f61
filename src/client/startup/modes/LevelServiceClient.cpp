/*
 * Takes a campaign battle from set-up to payout without working out any reward itself. SetupArmies
 * gives the battle service a context that holds this object in both of its roles, and the outcome
 * later comes back through the reward methods. These send commands and read the result from the
 * level service, which holds the shared state. Initialize has to run first, because the other
 * working methods use the locator and level service it stores.
 */
#include "client/startup/modes/LevelServiceClient.h"

#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "client/battle/BattleContextShortcuts.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/IClientCommandProcessor.h"
#include "meta/progression/LevelService.h"
#include "records/progression/ProgressionCommands.h"

namespace Client::Managers {

LevelServiceClient::LevelServiceClient() = default;
LevelServiceClient::~LevelServiceClient() = default;

void LevelServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept as a plain pointer, so the locator must outlive this object.
    locator_ = &serviceLocator;
    levelService_ = serviceLocator.GetInstance<Meta::Managers::LevelService>();
    // The campaign battle builds the player's army with these; made here when nothing has yet.
    serviceLocator.TryRegister<Battle::PlayerArmyFactory>();
    serviceLocator.TryRegister<Battle::HeroCollectionBattleService>();
}

void LevelServiceClient::SetupArmies() {
    // Needs an owning shared_ptr to exist already; on a stack object shared_from_this throws
    // std::bad_weak_ptr.
    auto self = shared_from_this();
    BattleServiceClient::Instance()->SetupContext(BattleContextShortcuts::CreateForCampaign(*locator_, self, self));
}

void LevelServiceClient::CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    // The level is read now, not remembered from the set-up, so it must not move on before this
    // command is built.
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Levels::LevelServiceCreateRewardsCommand(
                       battleResult.IsCancelled, battleResult.IsPlayerWin,
                       battleContext.MoneyRewardFromBattle, levelService_->CurrentLevel()));
}

Tasks::Task<IBattleServiceFinisherClient::Rewards> LevelServiceClient::CreateRewardsAsync(
    Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    // The command has to run before the saved rewards are read, or the read would miss this
    // battle's result.
    CreateRewards(battleContext, battleResult);
    const auto* saved = levelService_->GetSavedRewards();
    // None waiting (a cancelled battle): no result popup.
    co_return saved != nullptr ? Rewards(*saved) : Rewards();
}

void LevelServiceClient::ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Levels::LevelServiceApplyRewardCommand(useAds, useX2, useX4, isPlayerWin));
}

void LevelServiceClient::EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) {
    meta.CampaignLevel = levelService_->CurrentLevel();
}

void LevelServiceClient::EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) {
    meta.CampaignLevel = levelService_->CurrentLevel();
}

void LevelServiceClient::ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) {}

void LevelServiceClient::ContextChangedEnemy(Battle::BattleReportSessionMeta& meta,
                                             const Battle::BattleContext& context) {
    // The hero's level is known only from the battle context, so it is filled in here rather than
    // together with the campaign level.
    meta.HeroLevel = context.EnemyHeroLevel();
}

}  // namespace Client::Managers

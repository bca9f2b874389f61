/*
 * Carries a missions battle from the choice of difficulty to its reward commands. SelectMission
 * stores the difficulty and gives the battle service a context built around this object; the
 * war-started event then records the level, and the reward and report methods work from this
 * stored state. Initialize has to run first, because SelectMission and the reward methods use the
 * locator without testing it.
 */
#include "client/ui/modes/head_hunt/MissionsManager2Client.h"

#include "battle/kernel/BattleResult.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/world/IBattleService.h"
#include "client/battle/BattleContextShortcuts.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "meta/modes/MissionsManager2.h"
#include "records/modes/BattleMode.h"
#include "records/modes/ModesCommands.h"

namespace Client::HeadHunt {

namespace Commands = Meta::CommandProcessor::Commands::Missions2;
using Meta::Modes::BattleMode;
using Meta::Modes::MissionsDifficultyMode;

MissionsManager2Client::MissionsManager2Client() = default;

// The bus was given a bare this, so the subscription must end before the object does. After an
// earlier TearDown the call does nothing.
MissionsManager2Client::~MissionsManager2Client() { TearDown(); }

void MissionsManager2Client::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    missions_ = locator.GetInstance<Meta::Managers::Missions2::MissionsManager2>();
    // A factory set beforehand is kept. The default one captures the locator by reference, so the
    // locator must outlive it.
    if (!contextFactory_) {
        contextFactory_ = [&locator](std::shared_ptr<MissionsManager2Client> self, MissionsDifficultyMode difficulty) {
            return BattleContextShortcuts::CreateForMissions(locator, self, self, difficulty);
        };
    }
    // A repeated Initialize renews the locator and the manager but must not add a second
    // subscription.
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Battle::EventWarManagerWarStarted>(this, &MissionsManager2Client::OnWarStarted);
    }
}

void MissionsManager2Client::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Battle::EventWarManagerWarStarted>(this, &MissionsManager2Client::OnWarStarted);
}

// Gives 0 as long as no manager has been found.
int32_t MissionsManager2Client::CurrentLevel() const {
    return missions_ != nullptr ? missions_->GetDifficultyLevel(currentDifficultyMode_) : 0;
}

bool MissionsManager2Client::IsCurrentDifficultyAvailable() const {
    return missions_ != nullptr && missions_->IsDifficultyAvailable(currentDifficultyMode_);
}

// The object must already be owned by a shared_ptr, or shared_from_this throws. The difficulty is
// stored before the context is built, so calls back into this object during set-up see the new
// one.
void MissionsManager2Client::SelectMission(MissionsDifficultyMode difficulty) {
    currentDifficultyMode_ = difficulty;
    auto battle = locator_->GetInstance<Battle::IBattleService>();
    battle->SetupContext(contextFactory_(shared_from_this(), difficulty));
    // If the service did not accept the context, the screen stays as it is, though the new
    // difficulty remains selected.
    if (!BattleServiceClient::IsSetUp(*battle)) return;
    GameScreenSwitch::Current()->SwitchToBattleSettings();
}

void MissionsManager2Client::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    auto battle = locator_ != nullptr ? locator_->GetInstance<Battle::IBattleService>() : nullptr;
    // Wars of other modes leave runLevel_ alone. If a missions war starts at level 4 and the
    // manager then moves to 5, CreateRewards still sends 4.
    if (battle != nullptr && Meta::Modes::BattleModeExtensions::IsMissions(battle->CurrentBattleMode())) runLevel_ = CurrentLevel();
}

void MissionsManager2Client::CreateRewards(Battle::BattleContext& battleContext,
                                           const Battle::BattleResult& battleResult) {
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Commands::Missions2CreateRewardsCommand(battleResult.IsCancelled, battleResult.IsPlayerWin,
                                                           battleContext.MoneyRewardFromBattle,
                                                           currentDifficultyMode_, runLevel_));
}

Tasks::Task<IBattleServiceFinisherClient::Rewards> MissionsManager2Client::CreateRewardsAsync(
    Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    // Must come before the read below, so that the saved rewards reflect this battle.
    CreateRewards(battleContext, battleResult);
    const auto* saved = missions_->GetSavedRewards();
    // None waiting (a cancelled battle): no result popup.
    co_return saved != nullptr ? Rewards(*saved) : Rewards();
}

void MissionsManager2Client::ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    ServiceLocatorExtensions::ProcessCommand(*locator_,
                                             Commands::Missions2ApplyRewardCommand(useAds, useX2, useX4, isPlayerWin));
}

// Every difficulty other than Normal counts as MissionsHard, and so would a newly added one.
BattleMode MissionsManager2Client::GetMode() const {
    return currentDifficultyMode_ != MissionsDifficultyMode::Normal ? BattleMode::MissionsHard : BattleMode::Missions;
}

void MissionsManager2Client::EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) {
    meta.MissionsDifficultyMode = currentDifficultyMode_;
}

void MissionsManager2Client::EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) {
    meta.MissionsDifficultyMode = currentDifficultyMode_;
    // Asks the manager at the time of the call; this is not the level kept in runLevel_.
    meta.CampaignLevel = CurrentLevel();
}

void MissionsManager2Client::ContextChangedEnemy(Battle::BattleReportSessionMeta& meta,
                                                 const Battle::BattleContext& context) {
    meta.HeroLevel = context.EnemyHeroLevel();
}

}  // namespace Client::HeadHunt

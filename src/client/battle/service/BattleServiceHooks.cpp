/*
 * Defines out-of-line destructors for the abstract client interfaces and the rewards event, and
 * builds the setup object of the end-of-battle popup. An interface destructor needs a body even
 * when it does nothing, because the destructor of a derived class calls it.
 */
#include "client/battle/service/BattleServiceHooks.h"

#include "client/battle/service/UISetupPopupBattleResult.h"

namespace Client {

IBattleServiceFinisherClient::~IBattleServiceFinisherClient() = default;
IUIArmyInfoController::~IUIArmyInfoController() = default;
IBattleLocationSwitch::~IBattleLocationSwitch() = default;
IBattleCameraTargets::~IBattleCameraTargets() = default;
IHeroPointsSource::~IHeroPointsSource() = default;
IBattleReportSessions::~IBattleReportSessions() = default;
IPlayerFlagPositionSource::~IPlayerFlagPositionSource() = default;
IArenaOpponentSource::~IArenaOpponentSource() = default;
IBattleScreenSwitch::~IBattleScreenSwitch() = default;
IBattleReturn::~IBattleReturn() = default;
IBattleArmyRefill::~IBattleArmyRefill() = default;
EventBattleRewardsGathered::~EventBattleRewardsGathered() = default;

// Rewards and finisher come in by value and are moved on, so a caller that moves its vector in
// pays for no copy. The shared pointer keeps the finisher alive for as long as the setup exists.
UISetupPopupBattleResult::UISetupPopupBattleResult(Battle::BattleResult battleResult,
                                                   std::vector<Meta::Modes::MatchReward> rewards,
                                                   std::shared_ptr<Battle::IBattleServiceFinisher> finisher)
    : BattleResult(battleResult), Rewards(std::move(rewards)), CurrentContextBattleServiceFinisher(std::move(finisher)) {}

UISetupPopupBattleResult::~UISetupPopupBattleResult() = default;

}  // namespace Client

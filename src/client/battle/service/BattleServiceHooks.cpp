#include "client/battle/service/BattleServiceHooks.h"

#include "client/battle/service/UIPopupBattleResult.h"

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

}  // namespace Client

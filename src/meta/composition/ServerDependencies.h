#pragma once
// The game server's composition of the meta: one fresh locator around one player's state.

#include <memory>

#include "config/IConfigManager.h"
#include "meta/modes/MailValidation.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/IRouletteValidator.h"
#include "meta/state/IJWTokenValidator.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "meta/state/IPromoCodesConsumeService.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/IServerTimeManager.h"
#include "services/IAnalyticsManager.h"
#include "services/ICommandTimeManager.h"
#include "services/ILogger.h"
#include "services/IServiceLocator.h"

namespace Meta::ServerDependencies {

// A new locator with the host services (in the meta's fixed order, not this parameter order),
// the whole meta and the server's two placeholders registered. Builds nothing: each given
// instance receives Initialize on its first resolution. A null argument is an
// ArgumentNullException and no locator is returned.
std::unique_ptr<Core::ServiceLocation::IServiceLocator> CreateMeta(
    std::shared_ptr<Model::Configs::IConfigManager> configManager,
    std::shared_ptr<Managers::SaveData::ISaveDataProvider> saveDataProvider,
    std::shared_ptr<Managers::ILogger> logger, std::shared_ptr<Managers::IAnalyticsManager> analyticsManager,
    std::shared_ptr<Managers::ICommandTimeManager> commandTimeManager,
    std::shared_ptr<Managers::IServerTimeManager> serverTimeManager,
    std::shared_ptr<Managers::IQuestPointWatcher> questPointWatcher,
    std::shared_ptr<Managers::IJWTokenValidator> tokenValidator,
    std::shared_ptr<Managers::ISignatureValidator> signatureValidator,
    std::shared_ptr<Managers::IBossBattleFinisher> bossBattleFinisher,
    std::shared_ptr<Managers::MailValidationCollection> mailValidationCollection,
    std::shared_ptr<Managers::IPromoCodesConsumeService> promoCodesConsumeService,
    std::shared_ptr<Managers::IPvpExtraBattles> pvpExtraBattles,
    std::shared_ptr<Managers::IRouletteValidator> rouletteValidator,
    std::shared_ptr<Managers::IPvpEnemyFormationValidator> enemyFormationValidator,
    std::shared_ptr<Managers::IArenaBattleRunner> arenaBattleRunner,
    std::shared_ptr<Managers::IBattlePassArenaValidator> battlePassArenaValidator,
    std::shared_ptr<Managers::IOfferScheduleValidator> offerScheduleValidator,
    std::shared_ptr<Managers::IRaceValidator> raceValidator,
    std::shared_ptr<Managers::IRacePointsValidator> racePointsValidator,
    std::shared_ptr<Managers::IRacePointWatcher> racePointWatcher);

// The client-only services as the server has them: an event publisher that drops every event
// and a quest navigation helper that throws NotImplementedException on every call.
void RegisterServerDummy(Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace Meta::ServerDependencies

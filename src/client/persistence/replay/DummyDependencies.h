#pragma once
// The meta composition as the client builds it for its own diagnostics: every host check,
// finisher, runner and watcher the caller does not supply is one that accepts everything.
// Client only: the game server composes its own checking ones.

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

namespace Client::DummyDependencies {

// The services a caller may supply; each one left empty accepts everything.
struct OptionalServices {
    std::shared_ptr<Meta::Managers::IQuestPointWatcher> QuestPointWatcher;
    std::shared_ptr<Meta::Managers::IJWTokenValidator> TokenValidator;
    std::shared_ptr<Meta::Managers::ISignatureValidator> SignatureValidator;
    std::shared_ptr<Meta::Managers::IBossBattleFinisher> BossBattleFinisher;
    std::shared_ptr<Meta::Managers::MailValidationCollection> MailValidationCollection;
    std::shared_ptr<Meta::Managers::IPromoCodesConsumeService> PromoCodesConsumeService;
    std::shared_ptr<Meta::Managers::IPvpExtraBattles> PvpExtraBattles;
    std::shared_ptr<Meta::Managers::IRouletteValidator> RouletteValidator;
    std::shared_ptr<Meta::Managers::IPvpEnemyFormationValidator> EnemyFormationValidator;
    std::shared_ptr<Meta::Managers::IArenaBattleRunner> ArenaBattleRunner;
    std::shared_ptr<Meta::Managers::IBattlePassArenaValidator> BattlePassArenaValidator;
    std::shared_ptr<Meta::Managers::IOfferScheduleValidator> OfferScheduleValidator;
    std::shared_ptr<Meta::Managers::IOfferPurchaseValidator> OfferPurchaseValidator;
    std::shared_ptr<Meta::Managers::IRaceValidator> RaceValidator;
    std::shared_ptr<Meta::Managers::IRacePointsValidator> RacePointsValidator;
    std::shared_ptr<Meta::Managers::IRacePointWatcher> RacePointWatcher;
};

// A new meta locator over the given host services; a null one among the six fails with
// ArgumentNullException.
std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> CreateMeta(
    std::shared_ptr<Model::Configs::IConfigManager> configManager,
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> saveDataProvider,
    std::shared_ptr<Meta::Managers::ILogger> logger,
    std::shared_ptr<Meta::Managers::IAnalyticsManager> analyticsManager,
    std::shared_ptr<Meta::Managers::ICommandTimeManager> commandTimeManager,
    std::shared_ptr<Meta::Managers::IServerTimeManager> serverTimeManager, OptionalServices optional = {});

}  // namespace Client::DummyDependencies

#pragma once
// The headless program's own host services for replaying a journal: a command clock set to
// each record's time, a server clock set to the last record's, watchers that add nothing, and
// validators, battle runner and finisher that refuse with an error naming the service, so no
// record that needs the server's check passes unchecked.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "config/IConfigManager.h"
#include "meta/modes/MailValidation.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/IRouletteValidator.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/IJWTokenValidator.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "meta/state/IPromoCodesConsumeService.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/IServerTimeManager.h"
#include "services/IAnalyticsManager.h"
#include "services/ILogger.h"
#include "services/IServiceLocator.h"

namespace Ember {

// One fresh set per journal.
struct HeadlessMetaHost {
    HeadlessMetaHost(std::shared_ptr<Model::Configs::IConfigManager> configs, std::ostream& log);

    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager;
    std::shared_ptr<Meta::Managers::ILogger> Logger;
    std::shared_ptr<Meta::Managers::IAnalyticsManager> AnalyticsManager;
    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> CommandClock;
    std::shared_ptr<Meta::Managers::SettableServerTimeManager> ServerClock;
    std::shared_ptr<Meta::Managers::IQuestPointWatcher> QuestPointWatcher;
    std::shared_ptr<Meta::Managers::IJWTokenValidator> TokenValidator;
    std::shared_ptr<Meta::Managers::ISignatureValidator> SignatureValidator;
    std::shared_ptr<Meta::Managers::IBossBattleFinisher> BossBattleFinisher;
    std::shared_ptr<Meta::Managers::MailValidationCollection> MailValidations;
    std::shared_ptr<Meta::Managers::IPromoCodesConsumeService> PromoCodesConsumeService;
    std::shared_ptr<Meta::Managers::IPvpExtraBattles> PvpExtraBattles;
    std::shared_ptr<Meta::Managers::IRouletteValidator> RouletteValidator;
    std::shared_ptr<Meta::Managers::IPvpEnemyFormationValidator> EnemyFormationValidator;
    std::shared_ptr<Meta::Managers::IArenaBattleRunner> ArenaBattleRunner;
    std::shared_ptr<Meta::Managers::IBattlePassArenaValidator> BattlePassArenaValidator;
    std::shared_ptr<Meta::Managers::IOfferScheduleValidator> OfferScheduleValidator;
    // Registered beside the server's meta, which does not take it: a store receipt's check.
    std::shared_ptr<Meta::Managers::IOfferPurchaseValidator> OfferPurchaseValidator;
    std::shared_ptr<Meta::Managers::IRaceValidator> RaceValidator;
    std::shared_ptr<Meta::Managers::IRacePointsValidator> RacePointsValidator;
    std::shared_ptr<Meta::Managers::IRacePointWatcher> RacePointWatcher;
};

// The whole meta over the host's services and the given save.
std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> CreateHeadlessMeta(
    const HeadlessMetaHost& host, std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> save);

// Whether the journal name is a catalogued developer (cheat) command.
bool IsCheatCommandName(std::string_view commandType);

// A journal record's failure as a line that already names the record: the journal's wrapper,
// which only repeats the command's name, is left out.
std::string JournalRecordFailureText(const std::exception_ptr& error);

// The tables of DIR/configs, every one loaded.
std::shared_ptr<Model::Configs::IConfigManager> LoadMetaConfigs(const std::filesystem::path& configsDir,
                                                                std::ostream& log);

}  // namespace Ember

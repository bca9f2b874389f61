#include "tools/meta_host/HeadlessMetaHost.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <utility>

#include "tools/meta_host/StreamLogger.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "meta/composition/ServerDependencies.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/CommandCatalogue.h"
#include "records/core/JournalRecord.h"

namespace Ember {

namespace {

using Meta::CommandProcessor::CommandTask;
using namespace Meta::Managers;

// The error is carried inside the returned task and not thrown at the call, so a refusal reaches
// the caller the way a failed check would. TService serves only to put a name in the message; pass
// the interface, not the refusing class, so that the text names the service the record wanted.
template <class TService>
CommandTask Refuse() {
    return CommandTask::Failed(std::make_exception_ptr(InvalidOperationException(
        Format("{0} refuses: the headless run has no server to check this record with", TypeName<TService>()))));
}

// Both methods return void, so dropping the payload gives the calling code nothing to react to.
class QuietAnalytics final : public IAnalyticsManager {
public:
    void AddPayloadField(const void*, PayloadProperty, std::any) override {}
    void CopyPayloadField(const void*, const void*, PayloadProperty) override {}
};

class QuietQuestPointWatcher final : public IQuestPointWatcher {
public:
    void Add(int32_t) override {}
};

class QuietRacePointWatcher final : public IRacePointWatcher {
public:
    void Add(const std::string&, int32_t) override {}
};

class RefusingTokenValidator final : public IJWTokenValidator {
public:
    CommandTask Validate(const std::string&) override { return Refuse<IJWTokenValidator>(); }
};

// The three overloads give the same message, since each names only the interface; the text does
// not tell which kind of signed data was refused.
class RefusingSignatureValidator final : public ISignatureValidator {
public:
    CommandTask Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand&) override {
        return Refuse<ISignatureValidator>();
    }
    CommandTask Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand&) override {
        return Refuse<ISignatureValidator>();
    }
    CommandTask Validate(const Meta::Modes::BossFightSaveData&) override { return Refuse<ISignatureValidator>(); }
};

class RefusingBossBattleFinisher final : public IBossBattleFinisher {
public:
    CommandTask Finish(const std::optional<std::string>&, const std::optional<std::string>&, int32_t) override {
        return Refuse<IBossBattleFinisher>();
    }
};

// Consume and Remove refuse as well as Validate, so a record that skips validation and goes
// straight to one of them fails too.
class RefusingMailValidation final : public IMailValidationService {
public:
    CommandTask Validate(const std::string&, const Meta::Modes::MailRewardsMeta&) override {
        return Refuse<IMailValidationService>();
    }
    CommandTask Consume(const std::string&) override { return Refuse<IMailValidationService>(); }
    CommandTask Remove(const std::string&) override { return Refuse<IMailValidationService>(); }
};

class RefusingPromoCodes final : public IPromoCodesConsumeService {
public:
    CommandTask Consume(const std::string&, const std::string&) override {
        return Refuse<IPromoCodesConsumeService>();
    }
};

class RefusingPvpExtraBattles final : public IPvpExtraBattles {
public:
    CommandTask AddExtraBattle(int32_t) override { return Refuse<IPvpExtraBattles>(); }
};

class RefusingRouletteValidator final : public IRouletteValidator {
public:
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&,
                         const std::optional<std::string>&) override {
        return Refuse<IRouletteValidator>();
    }
};

class RefusingEnemyFormationValidator final : public IPvpEnemyFormationValidator {
public:
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&) override {
        return Refuse<IPvpEnemyFormationValidator>();
    }
};

// Each step refuses by itself, so RunBattle fails even when no PrepareBattle came before it.
class RefusingArenaBattleRunner final : public IArenaBattleRunner {
public:
    CommandTask PrepareBattle(const std::optional<std::string>&, const Meta::Modes::BattleInfo&) override {
        return Refuse<IArenaBattleRunner>();
    }
    CommandTask RunBattle(const std::optional<std::string>&, bool, int32_t, const std::optional<std::string>&,
                          const std::optional<std::string>&) override {
        return Refuse<IArenaBattleRunner>();
    }
};

class RefusingBattlePassArenaValidator final : public IBattlePassArenaValidator {
public:
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&) override {
        return Refuse<IBattlePassArenaValidator>();
    }
};

class RefusingOfferScheduleValidator final : public IOfferScheduleValidator {
public:
    CommandTask Validate(const std::string&, int64_t, const std::string&) override {
        return Refuse<IOfferScheduleValidator>();
    }
};

// Reaches the meta by another way than the other validators: CreateHeadlessMeta registers it in
// the finished locator.
class RefusingOfferPurchaseValidator final : public IOfferPurchaseValidator {
public:
    CommandTask Validate(const std::string&, const std::string&) override { return Refuse<IOfferPurchaseValidator>(); }
};

class RefusingRaceValidator final : public IRaceValidator {
public:
    CommandTask Validate(const std::string&, const std::string&, int64_t, int64_t, int32_t, int32_t) override {
        return Refuse<IRaceValidator>();
    }
};

class RefusingRacePointsValidator final : public IRacePointsValidator {
public:
    CommandTask Validate(const std::string&, int32_t) override { return Refuse<IRacePointsValidator>(); }
};

// The unnamed parameter is there only so that the compiler can deduce the command types from the
// list. The result holds views and not copies, so each CommandName needs storage that lasts as
// long as the set, which IsCheatCommandName keeps until the program ends.
template <class... Commands>
std::set<std::string_view> CheatNames(const Meta::CommandProcessor::CommandList<Commands...>&) {
    std::set<std::string_view> names;
    // The pack expands to one row for each command, marked or not, and the loop then keeps the
    // marked ones: three commands with one marked give three rows and one name. An array cannot
    // have zero rows, so the list needs at least one command.
    const std::pair<std::string_view, bool> rows[] = {
        {Commands::CommandName, Meta::CommandProcessor::Commands::Cheats::HasCheatCommandAttribute<Commands>}...};
    for (const auto& [name, cheat] : rows) {
        if (cheat) names.insert(name);
    }
    return names;
}

}  // namespace

// The host is only read, while the save pointer is moved into the meta. The caller owns the
// returned locator.
std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> CreateHeadlessMeta(
    const HeadlessMetaHost& host, std::shared_ptr<SaveData::ISaveDataProvider> save) {
    auto locator = Meta::ServerDependencies::CreateMeta(
        host.ConfigManager, std::move(save), host.Logger, host.AnalyticsManager, host.CommandClock, host.ServerClock,
        host.QuestPointWatcher, host.TokenValidator, host.SignatureValidator, host.BossBattleFinisher,
        host.MailValidations, host.PromoCodesConsumeService, host.PvpExtraBattles, host.RouletteValidator,
        host.EnemyFormationValidator, host.ArenaBattleRunner, host.BattlePassArenaValidator,
        host.OfferScheduleValidator, host.RaceValidator, host.RacePointsValidator, host.RacePointWatcher);
    // A store purchase's record resolves it; without it the record fails as an unknown service.
    if (host.OfferPurchaseValidator) locator->Register<IOfferPurchaseValidator>(host.OfferPurchaseValidator);
    return locator;
}

// The match is exact, case included. False also covers names that are in no catalogue, so it does
// not prove that the command exists.
bool IsCheatCommandName(std::string_view commandType) {
    // Built on the first call and only read afterwards; the language makes that first
    // initialization happen once even when several threads arrive together.
    static const std::set<std::string_view> names = CheatNames(Meta::CommandProcessor::CommandCatalogue{});
    return names.contains(commandType);
}

std::shared_ptr<Model::Configs::IConfigManager> LoadMetaConfigs(const std::filesystem::path& configsDir,
                                                                std::ostream& log) {
    auto storage =
        std::make_shared<Config::FileConfigStorage>(configsDir, std::make_shared<Config::CompletedPrewarmer>());
    // StreamLogger keeps a reference to the stream, so log has to outlive whatever still holds
    // this logger.
    auto configs = std::make_shared<Config::ConfigManager>(storage, nullptr, std::make_shared<StreamLogger>(log));
    // Prewarming comes before the return, so no caller receives the manager ahead of this step.
    Model::Configs::ConfigPrewarmer().Prewarm(*configs);
    return configs;
}

HeadlessMetaHost::HeadlessMetaHost(std::shared_ptr<Model::Configs::IConfigManager> configs, std::ostream& log)
    : ConfigManager(std::move(configs)),
      Logger(std::make_shared<StreamLogger>(log)),
      AnalyticsManager(std::make_shared<QuietAnalytics>()),
      CommandClock(std::make_shared<SettableCommandTimeManager>()),
      ServerClock(std::make_shared<SettableServerTimeManager>()),
      QuestPointWatcher(std::make_shared<QuietQuestPointWatcher>()),
      TokenValidator(std::make_shared<RefusingTokenValidator>()),
      SignatureValidator(std::make_shared<RefusingSignatureValidator>()),
      BossBattleFinisher(std::make_shared<RefusingBossBattleFinisher>()),
      MailValidations([] {
          // Called five times below, so each place in the collection gets an object of its own.
          // The outer lambda runs at once and lets a member initializer hold this extra statement.
          auto mail = [] { return std::make_shared<RefusingMailValidation>(); };
          return std::make_shared<Meta::Managers::MailValidationCollection>(mail(), mail(), mail(), mail(), mail());
      }()),
      PromoCodesConsumeService(std::make_shared<RefusingPromoCodes>()),
      PvpExtraBattles(std::make_shared<RefusingPvpExtraBattles>()),
      RouletteValidator(std::make_shared<RefusingRouletteValidator>()),
      EnemyFormationValidator(std::make_shared<RefusingEnemyFormationValidator>()),
      ArenaBattleRunner(std::make_shared<RefusingArenaBattleRunner>()),
      BattlePassArenaValidator(std::make_shared<RefusingBattlePassArenaValidator>()),
      OfferScheduleValidator(std::make_shared<RefusingOfferScheduleValidator>()),
      OfferPurchaseValidator(std::make_shared<RefusingOfferPurchaseValidator>()),
      RaceValidator(std::make_shared<RefusingRaceValidator>()),
      RacePointsValidator(std::make_shared<RefusingRacePointsValidator>()),
      RacePointWatcher(std::make_shared<QuietRacePointWatcher>()) {}

// An exception_ptr does not show its type, so the error is thrown again and sorted by the catch
// clauses. One wrapper is taken off: an ExecuteException around a refusal yields the refusal's
// text, and any other error yields its own.
std::string JournalRecordFailureText(const std::exception_ptr& error) {
    try {
        // The pointer must hold an exception, as rethrowing a null one is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const Meta::Exceptions::Journal::ExecuteException& wrapped) {
        return ExceptionText(wrapped.Error);
    } catch (...) {
        // A catch-all gives no object to read, so the text is taken from the pointer that was
        // passed in.
        return ExceptionText(error);
    }
}

}  // namespace Ember

#pragma once
// The server's host services as tests stand them in: every call is recorded by its service and
// operation, and every check is refused with an error naming it unless the test accepts checks.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "meta/composition/ServerDependencies.h"
#include "meta/modes/MailValidation.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/IRouletteValidator.h"
#include "meta/state/IJWTokenValidator.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "meta/state/IPromoCodesConsumeService.h"

namespace CompositionTesting {

using Meta::CommandProcessor::CommandTask;

struct HostCalls {
    CommandTask Check(const std::string& call) {
        // Recorded before the answer is chosen, so a refused check appears in the list just like
        // an accepted one.
        calls.push_back(call);
        // Read anew at each call, so a test can run one command with checks refused and the next
        // with checks accepted on the same locator.
        if (accept) {
            return CommandTask::Completed();
        }
        // The refusal travels inside the returned task and is not thrown here, so the caller meets
        // it when it looks at the task. For the roulette check the text is
        // "IRouletteValidator.Validate refused", which tells a test which check stopped the
        // command.
        return CommandTask::Failed(
            std::make_exception_ptr(Ember::InvalidOperationException(call + " refused")));
    }
    // For watchers, which return nothing and so have no way to refuse. The accept switch plays no
    // part here.
    void Note(const std::string& call) { calls.push_back(call); }

    // Refusing is the default, so a test that forgets about a check sees it fail by name instead
    // of passing unnoticed.
    bool accept = false;
    // Grows with each call and keeps repeats; nothing here empties it. A test interested in a
    // single step has to clear it or remember its size beforehand.
    std::vector<std::string> calls;
};

using HostCallsPtr = std::shared_ptr<HostCalls>;

// Common base that holds the shared log; the derived types inherit its constructor, so each is
// made from the log alone. The pointer must not be null, as every operation goes straight through
// it.
struct StandIn {
    explicit StandIn(HostCallsPtr host) : host(std::move(host)) {}
    HostCallsPtr host;
};

struct QuestPoints final : StandIn, Meta::Managers::IQuestPointWatcher {
    using StandIn::StandIn;
    void Add(int32_t) override { host->Note("IQuestPointWatcher.Add"); }
};

struct Tokens final : StandIn, Meta::Managers::IJWTokenValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::string&) override { return host->Check("IJWTokenValidator.Validate"); }
};

// All three overloads record the same text. The list shows that a signature was checked, but not
// whether it was for a PvP reward, a boss reward or boss save data.
struct Signatures final : StandIn, Meta::Managers::ISignatureValidator {
    using StandIn::StandIn;
    CommandTask Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand&) override {
        return host->Check("ISignatureValidator.Validate");
    }
    CommandTask Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand&) override {
        return host->Check("ISignatureValidator.Validate");
    }
    CommandTask Validate(const Meta::Modes::BossFightSaveData&) override {
        return host->Check("ISignatureValidator.Validate");
    }
};

struct BossFinisher final : StandIn, Meta::Managers::IBossBattleFinisher {
    using StandIn::StandIn;
    CommandTask Finish(const std::optional<std::string>&, const std::optional<std::string>&,
                       int32_t) override {
        return host->Check("IBossBattleFinisher.Finish");
    }
};

struct ExtraBattles final : StandIn, Meta::Managers::IPvpExtraBattles {
    using StandIn::StandIn;
    CommandTask AddExtraBattle(int32_t) override { return host->Check("IPvpExtraBattles.AddExtraBattle"); }
};

// The three operations have texts of their own, so a test can tell validating a mail from
// consuming or removing it, and see in which order they came.
struct Mail final : StandIn, Meta::Managers::IMailValidationService {
    using StandIn::StandIn;
    CommandTask Validate(const std::string&, const Meta::Modes::MailRewardsMeta&) override {
        return host->Check("IMailValidationService.Validate");
    }
    CommandTask Consume(const std::string&) override { return host->Check("IMailValidationService.Consume"); }
    CommandTask Remove(const std::string&) override { return host->Check("IMailValidationService.Remove"); }
};

struct PromoCodes final : StandIn, Meta::Managers::IPromoCodesConsumeService {
    using StandIn::StandIn;
    CommandTask Consume(const std::string&, const std::string&) override {
        return host->Check("IPromoCodesConsumeService.Consume");
    }
};

struct Roulette final : StandIn, Meta::Managers::IRouletteValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&,
                         const std::optional<std::string>&) override {
        return host->Check("IRouletteValidator.Validate");
    }
};

struct EnemyFormations final : StandIn, Meta::Managers::IPvpEnemyFormationValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&) override {
        return host->Check("IPvpEnemyFormationValidator.Validate");
    }
};

// Preparing and running are recorded apart, so the list shows whether a refusal at PrepareBattle
// kept RunBattle from being asked for.
struct ArenaRunner final : StandIn, Meta::Managers::IArenaBattleRunner {
    using StandIn::StandIn;
    CommandTask PrepareBattle(const std::optional<std::string>&, const Meta::Modes::BattleInfo&) override {
        return host->Check("IArenaBattleRunner.PrepareBattle");
    }
    CommandTask RunBattle(const std::optional<std::string>&, bool, int32_t, const std::optional<std::string>&,
                          const std::optional<std::string>&) override {
        return host->Check("IArenaBattleRunner.RunBattle");
    }
};

struct ArenaPass final : StandIn, Meta::Managers::IBattlePassArenaValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&) override {
        return host->Check("IBattlePassArenaValidator.Validate");
    }
};

struct OfferSchedules final : StandIn, Meta::Managers::IOfferScheduleValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::string&, int64_t, const std::string&) override {
        return host->Check("IOfferScheduleValidator.Validate");
    }
};

// Stands apart from the rest: the server's composition has no parameter for it, so it reaches a
// locator only by being registered directly, as both helpers below do.
struct OfferPurchases final : StandIn, Meta::Managers::IOfferPurchaseValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::string&, const std::string&) override {
        return host->Check("IOfferPurchaseValidator.Validate");
    }
};

struct Races final : StandIn, Meta::Managers::IRaceValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::string&, const std::string&, int64_t, int64_t, int32_t,
                         int32_t) override {
        return host->Check("IRaceValidator.Validate");
    }
};

struct RacePoints final : StandIn, Meta::Managers::IRacePointsValidator {
    using StandIn::StandIn;
    CommandTask Validate(const std::string&, int32_t) override {
        return host->Check("IRacePointsValidator.Validate");
    }
};

// The race counterpart of QuestPoints: added points are noted and cannot be refused. Refusing race
// points is left to RacePoints, which goes through Check.
struct RacePointWatcher final : StandIn, Meta::Managers::IRacePointWatcher {
    using StandIn::StandIn;
    void Add(const std::string&, int32_t) override { host->Note("IRacePointWatcher.Add"); }
};

// The collection takes five mail services, and each gets a Mail of its own. They all write to the
// same log with the same texts, so the list does not show which of the five was called. The lambda
// holds host by reference and is used up before the function returns.
inline std::shared_ptr<Meta::Managers::MailValidationCollection> MailChecks(const HostCallsPtr& host) {
    auto mail = [&] { return std::make_shared<Mail>(host); };
    return std::make_shared<Meta::Managers::MailValidationCollection>(mail(), mail(), mail(), mail(), mail());
}

// The same stand-ins registered on a host's own locator, in the server's order (the client
// registers its own clocks, bus and wallet).
inline void RegisterHostChecks(Meta::Core::ServiceLocation::IServiceLocator& locator,
                               const HostCallsPtr& host) {
    // These are the last 15 of the server's 22 host rows, in the same order, with the purchase
    // check put in after the offer schedules. The seven rows before them, from the configuration
    // to the server time, are for the caller to register.
    locator.Register<Meta::Managers::IQuestPointWatcher>(std::make_shared<QuestPoints>(host));
    locator.Register<Meta::Managers::IJWTokenValidator>(std::make_shared<Tokens>(host));
    locator.Register<Meta::Managers::ISignatureValidator>(std::make_shared<Signatures>(host));
    locator.Register<Meta::Managers::IPvpExtraBattles>(std::make_shared<ExtraBattles>(host));
    locator.Register<Meta::Managers::IBossBattleFinisher>(std::make_shared<BossFinisher>(host));
    locator.Register<Meta::Managers::MailValidationCollection>(MailChecks(host));
    locator.Register<Meta::Managers::IPromoCodesConsumeService>(std::make_shared<PromoCodes>(host));
    locator.Register<Meta::Managers::IRouletteValidator>(std::make_shared<Roulette>(host));
    locator.Register<Meta::Managers::IArenaBattleRunner>(std::make_shared<ArenaRunner>(host));
    locator.Register<Meta::Managers::IPvpEnemyFormationValidator>(std::make_shared<EnemyFormations>(host));
    locator.Register<Meta::Managers::IBattlePassArenaValidator>(std::make_shared<ArenaPass>(host));
    locator.Register<Meta::Managers::IOfferScheduleValidator>(std::make_shared<OfferSchedules>(host));
    locator.Register<Meta::Managers::IOfferPurchaseValidator>(std::make_shared<OfferPurchases>(host));
    locator.Register<Meta::Managers::IRaceValidator>(std::make_shared<Races>(host));
    locator.Register<Meta::Managers::IRacePointWatcher>(std::make_shared<RacePointWatcher>(host));
    locator.Register<Meta::Managers::IRacePointsValidator>(std::make_shared<RacePoints>(host));
}

// The server's composition with these stand-ins for every host check and watcher; with the
// purchase check too unless asked for the composition alone (its parameters do not carry it).
inline std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> CreateMeta(
    std::shared_ptr<Model::Configs::IConfigManager> configManager,
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> saveDataProvider,
    std::shared_ptr<Meta::Managers::ILogger> logger,
    std::shared_ptr<Meta::Managers::IAnalyticsManager> analytics,
    std::shared_ptr<Meta::Managers::ICommandTimeManager> commandTime,
    std::shared_ptr<Meta::Managers::IServerTimeManager> serverTime, const HostCallsPtr& host,
    bool withPurchaseCheck = true) {
    auto meta = Meta::ServerDependencies::CreateMeta(
        std::move(configManager), std::move(saveDataProvider), std::move(logger), std::move(analytics),
        std::move(commandTime), std::move(serverTime), std::make_shared<QuestPoints>(host),
        std::make_shared<Tokens>(host), std::make_shared<Signatures>(host),
        std::make_shared<BossFinisher>(host), MailChecks(host), std::make_shared<PromoCodes>(host),
        std::make_shared<ExtraBattles>(host), std::make_shared<Roulette>(host),
        std::make_shared<EnemyFormations>(host), std::make_shared<ArenaRunner>(host),
        std::make_shared<ArenaPass>(host), std::make_shared<OfferSchedules>(host),
        std::make_shared<Races>(host), std::make_shared<RacePoints>(host),
        std::make_shared<RacePointWatcher>(host));
    // Registered after the composition is finished, so its key comes behind the two placeholders
    // and the total rises from 266 to 267 entries. Tests that check the order or the number of
    // rows must pass false.
    if (withPurchaseCheck) {
        meta->Register<Meta::Managers::IOfferPurchaseValidator>(std::make_shared<OfferPurchases>(host));
    }
    return meta;
}

}  // namespace CompositionTesting

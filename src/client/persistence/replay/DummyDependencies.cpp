#include "client/persistence/replay/DummyDependencies.h"

#include <optional>
#include <string>
#include <utility>

#include "meta/composition/ServerDependencies.h"

namespace Client::DummyDependencies {
namespace {

using Meta::CommandProcessor::CommandTask;

struct AcceptQuestPoints final : Meta::Managers::IQuestPointWatcher {
    void Add(int32_t) override {}
};

struct AcceptTokens final : Meta::Managers::IJWTokenValidator {
    CommandTask Validate(const std::string&) override { return CommandTask::Completed(); }
};

struct AcceptSignatures final : Meta::Managers::ISignatureValidator {
    CommandTask Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand&) override {
        return CommandTask::Completed();
    }
    CommandTask Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand&) override {
        return CommandTask::Completed();
    }
    CommandTask Validate(const Meta::Modes::BossFightSaveData&) override { return CommandTask::Completed(); }
};

struct AcceptBossFinish final : Meta::Managers::IBossBattleFinisher {
    CommandTask Finish(const std::optional<std::string>&, const std::optional<std::string>&, int32_t) override {
        return CommandTask::Completed();
    }
};

struct AcceptExtraBattles final : Meta::Managers::IPvpExtraBattles {
    CommandTask AddExtraBattle(int32_t) override { return CommandTask::Completed(); }
};

struct AcceptMail final : Meta::Managers::IMailValidationService {
    CommandTask Validate(const std::string&, const Meta::Modes::MailRewardsMeta&) override {
        return CommandTask::Completed();
    }
    CommandTask Consume(const std::string&) override { return CommandTask::Completed(); }
    CommandTask Remove(const std::string&) override { return CommandTask::Completed(); }
};

struct AcceptPromoCodes final : Meta::Managers::IPromoCodesConsumeService {
    CommandTask Consume(const std::string&, const std::string&) override { return CommandTask::Completed(); }
};

struct AcceptRoulette final : Meta::Managers::IRouletteValidator {
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&,
                         const std::optional<std::string>&) override {
        return CommandTask::Completed();
    }
};

struct AcceptEnemyFormations final : Meta::Managers::IPvpEnemyFormationValidator {
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&) override {
        return CommandTask::Completed();
    }
};

struct AcceptArenaRuns final : Meta::Managers::IArenaBattleRunner {
    CommandTask PrepareBattle(const std::optional<std::string>&, const Meta::Modes::BattleInfo&) override {
        return CommandTask::Completed();
    }
    CommandTask RunBattle(const std::optional<std::string>&, bool, int32_t, const std::optional<std::string>&,
                          const std::optional<std::string>&) override {
        return CommandTask::Completed();
    }
};

struct AcceptArenaPass final : Meta::Managers::IBattlePassArenaValidator {
    CommandTask Validate(const std::optional<std::string>&, const std::optional<std::string>&) override {
        return CommandTask::Completed();
    }
};

struct AcceptOfferSchedules final : Meta::Managers::IOfferScheduleValidator {
    CommandTask Validate(const std::string&, int64_t, const std::string&) override { return CommandTask::Completed(); }
};

struct AcceptOfferPurchases final : Meta::Managers::IOfferPurchaseValidator {
    CommandTask Validate(const std::string&, const std::string&) override { return CommandTask::Completed(); }
};

struct AcceptRaces final : Meta::Managers::IRaceValidator {
    CommandTask Validate(const std::string&, const std::string&, int64_t, int64_t, int32_t, int32_t) override {
        return CommandTask::Completed();
    }
};

struct AcceptRacePoints final : Meta::Managers::IRacePointsValidator {
    CommandTask Validate(const std::string&, int32_t) override { return CommandTask::Completed(); }
};

struct AcceptRacePointWatcher final : Meta::Managers::IRacePointWatcher {
    void Add(const std::string&, int32_t) override {}
};

template <class Accepting, class T>
std::shared_ptr<T> OrAccepting(std::shared_ptr<T> given) {
    if (given != nullptr) {
        return given;
    }
    return std::make_shared<Accepting>();
}

std::shared_ptr<Meta::Managers::MailValidationCollection> AcceptingMail() {
    auto mail = [] { return std::make_shared<AcceptMail>(); };
    return std::make_shared<Meta::Managers::MailValidationCollection>(mail(), mail(), mail(), mail(), mail());
}

}  // namespace

std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> CreateMeta(
    std::shared_ptr<Model::Configs::IConfigManager> configManager,
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> saveDataProvider,
    std::shared_ptr<Meta::Managers::ILogger> logger,
    std::shared_ptr<Meta::Managers::IAnalyticsManager> analyticsManager,
    std::shared_ptr<Meta::Managers::ICommandTimeManager> commandTimeManager,
    std::shared_ptr<Meta::Managers::IServerTimeManager> serverTimeManager, OptionalServices optional) {
    auto mail = optional.MailValidationCollection != nullptr ? std::move(optional.MailValidationCollection)
                                                             : AcceptingMail();
    auto locator = Meta::ServerDependencies::CreateMeta(
        std::move(configManager), std::move(saveDataProvider), std::move(logger), std::move(analyticsManager),
        std::move(commandTimeManager), std::move(serverTimeManager),
        OrAccepting<AcceptQuestPoints>(std::move(optional.QuestPointWatcher)),
        OrAccepting<AcceptTokens>(std::move(optional.TokenValidator)),
        OrAccepting<AcceptSignatures>(std::move(optional.SignatureValidator)),
        OrAccepting<AcceptBossFinish>(std::move(optional.BossBattleFinisher)), std::move(mail),
        OrAccepting<AcceptPromoCodes>(std::move(optional.PromoCodesConsumeService)),
        OrAccepting<AcceptExtraBattles>(std::move(optional.PvpExtraBattles)),
        OrAccepting<AcceptRoulette>(std::move(optional.RouletteValidator)),
        OrAccepting<AcceptEnemyFormations>(std::move(optional.EnemyFormationValidator)),
        OrAccepting<AcceptArenaRuns>(std::move(optional.ArenaBattleRunner)),
        OrAccepting<AcceptArenaPass>(std::move(optional.BattlePassArenaValidator)),
        OrAccepting<AcceptOfferSchedules>(std::move(optional.OfferScheduleValidator)),
        OrAccepting<AcceptRaces>(std::move(optional.RaceValidator)),
        OrAccepting<AcceptRacePoints>(std::move(optional.RacePointsValidator)),
        OrAccepting<AcceptRacePointWatcher>(std::move(optional.RacePointWatcher)));
    locator->Register<Meta::Managers::IOfferPurchaseValidator>(
        OrAccepting<AcceptOfferPurchases>(std::move(optional.OfferPurchaseValidator)));
    return locator;
}

}  // namespace Client::DummyDependencies

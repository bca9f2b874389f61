#include "client/persistence/replay/DummyDependencies.h"

#include <optional>
#include <string>
#include <utility>

#include "client/persistence/replay/DummyValidators.h"
#include "meta/composition/ServerDependencies.h"

namespace Client::DummyDependencies {
namespace {

template <class Accepting, class T>
std::shared_ptr<T> OrAccepting(std::shared_ptr<T> given) {
    if (given != nullptr) {
        return given;
    }
    return std::make_shared<Accepting>();
}

// One dummy serves all five slots.
std::shared_ptr<Meta::Managers::MailValidationCollection> AcceptingMail() {
    // Sharing one object works because it keeps nothing between calls.
    auto mail = std::make_shared<DummyMailValidationService>();
    return std::make_shared<Meta::Managers::MailValidationCollection>(mail, mail, mail, mail, mail);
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
        OrAccepting<DummyQuestPointWatcher>(std::move(optional.QuestPointWatcher)),
        OrAccepting<DummyJWTokenValidator>(std::move(optional.TokenValidator)),
        OrAccepting<DummySignatureValidator>(std::move(optional.SignatureValidator)),
        OrAccepting<DummyBossBattleFinisher>(std::move(optional.BossBattleFinisher)), std::move(mail),
        OrAccepting<DummyPromoCodesConsumeService>(std::move(optional.PromoCodesConsumeService)),
        OrAccepting<DummyPvpExtraBattles>(std::move(optional.PvpExtraBattles)),
        OrAccepting<DummyRouletteValidator>(std::move(optional.RouletteValidator)),
        OrAccepting<DummyPvpFormationValidator>(std::move(optional.EnemyFormationValidator)),
        OrAccepting<DummyArenaBattleRunner>(std::move(optional.ArenaBattleRunner)),
        OrAccepting<DummyBattlePassArenaValidator>(std::move(optional.BattlePassArenaValidator)),
        OrAccepting<DummyOfferScheduleValidator>(std::move(optional.OfferScheduleValidator)),
        OrAccepting<DummyRaceValidator>(std::move(optional.RaceValidator)),
        OrAccepting<DummyRacePointsValidator>(std::move(optional.RacePointsValidator)),
        OrAccepting<DummyRacePointWatcher>(std::move(optional.RacePointWatcher)));
    // This validator is not among the factory's arguments, so it is registered on the finished
    // locator before the caller receives it.
    locator->Register<Meta::Managers::IOfferPurchaseValidator>(
        OrAccepting<DummyOfferPurchaseValidator>(std::move(optional.OfferPurchaseValidator)));
    return locator;
}

}  // namespace Client::DummyDependencies

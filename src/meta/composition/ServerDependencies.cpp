/*
 * Composes the game server's service locator from host instances, the wallet, the meta and two
 * server placeholders. Control runs once through a fixed sequence: the host services go in first,
 * with the wallet registered among them, then the meta, then the placeholders. The caller owns the
 * finished locator, and nothing here is kept in static state between calls.
 */
#include "meta/composition/ServerDependencies.h"

#include <functional>

#include "meta/composition/Dependencies.h"
#include "meta/core/DummyBusPublisher.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "services/ServiceLocatorCore.h"

namespace Meta::ServerDependencies {

namespace {

// Makes a new publisher on every call; when it runs is up to the locator, which receives this
// function rather than an object.
std::shared_ptr<Core::Bus::IBusPublisher> MakeBusPublisher() {
    return std::make_shared<Core::Bus::DummyBusPublisher>();
}

std::shared_ptr<Managers::ICriteriaUIHelper> MakeCriteriaUIHelper() {
    return std::make_shared<Managers::DummyCriteriaUIHelper>();
}

}  // namespace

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
    std::shared_ptr<Managers::IRacePointWatcher> racePointWatcher) {
    // Held by a unique_ptr, so an exception from a registration below destroys the half-filled
    // locator instead of leaking it.
    auto locator = std::make_unique<Core::ServiceLocation::ServiceLocatorCore>();
    // Each parameter is moved on, so it must not be read again after its Register line.
    locator->Register(std::move(configManager));
    locator->Register(std::move(saveDataProvider));
    locator->Register(std::move(logger));
    locator->Register(std::move(analyticsManager));
    locator->Register(std::move(commandTimeManager));
    Dependencies::RegisterServerWallet(*locator);
    locator->Register(std::move(serverTimeManager));
    locator->Register(std::move(questPointWatcher));
    locator->Register(std::move(tokenValidator));
    locator->Register(std::move(signatureValidator));
    // From here the order departs from the parameter list: this is the thirteenth parameter but
    // the tenth host service registered. Sorting these lines to match the signature would change
    // the meta's order.
    locator->Register(std::move(pvpExtraBattles));
    locator->Register(std::move(bossBattleFinisher));
    locator->Register(std::move(mailValidationCollection));
    locator->Register(std::move(promoCodesConsumeService));
    locator->Register(std::move(rouletteValidator));
    locator->Register(std::move(arenaBattleRunner));
    locator->Register(std::move(enemyFormationValidator));
    locator->Register(std::move(battlePassArenaValidator));
    locator->Register(std::move(offerScheduleValidator));
    locator->Register(std::move(raceValidator));
    locator->Register(std::move(racePointWatcher));
    locator->Register(std::move(racePointsValidator));
    Dependencies::RegisterMeta(*locator);
    RegisterServerDummy(*locator);
    return locator;
}

// Needs just the locator interface, so it also works on a locator that CreateMeta did not make.
void RegisterServerDummy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // The std::function wrapper hands over a factory, so no publisher is built at this line; the
    // template argument names the interface to register it under.
    serviceLocator.Register<Core::Bus::IBusPublisher>(
        std::function<std::shared_ptr<Core::Bus::IBusPublisher>()>(&MakeBusPublisher));
    serviceLocator.Register<Managers::ICriteriaUIHelper>(
        std::function<std::shared_ptr<Managers::ICriteriaUIHelper>()>(&MakeCriteriaUIHelper));
}

}  // namespace Meta::ServerDependencies

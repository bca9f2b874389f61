// The client's composition root: its tables against the committed order, the identities the
// mappings promise, the mail collection's one dummy, and the refusal of a second registration.

#include "client/startup/Dependencies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "../config/ClientConfigFixture.h"
#include "base/Exceptions.h"
#include "battle/kernel/SystemsManager.h"
#include "client/config/Globals.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/navigation/ILocationSkinService.h"
#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/startup/BattleServiceDoors.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineLogger.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/IPlayerDataProvider.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioHeroesShowcaseManager.h"
#include "client/features/player/MetaUIEventsListener.h"
#include "client/features/player/NewDayManagerClient.h"
#include "client/features/player/PlayerDataProvider.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/replay/DummyValidators.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/startup/modes/RewardManagerClient.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/ui/shop/services/TransactionService.h"
#include "meta/composition/Dependencies.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/HeadlessEngine.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Entry::Dependencies;
using Entry::RegistrationTable;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
namespace M = Meta::Managers;
using Tests::ClientConfigTest;
using Tests::SmallData;

// Checks what the client's registration steps put into a service locator, in which order, and
// which objects come back when those types are asked for. Most tests run one or more steps on the
// fixture's own locator, then resolve an interface and its implementation and compare the two
// pointers. Where making a service would need state the test does not have, they look at the raw
// entries in Instances instead. The row tables are also written out as text and compared with a
// committed list. Two locators are in play, the fixture's own and the process-wide one, and both
// are wiped so that no registration passes from test to test.
class NoSettings final : public M::ISettingsLookup {
public:
    std::optional<std::string> Find(const std::string&) const override { return std::nullopt; }
};

// The meta's reward manager as the wrap finds it: it counts its second phase.
class PhasedRewards final : public M::IRewardManager, public Meta::Core::ServiceLocation::IServiceLocationInitialize {
public:
    // The two reward calls do nothing, because the tests ask only which object answers and how
    // often its second phase ran.
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
    void InitializeSystem() override { ++phases; }
    int phases = 0;
};

// Gives each test an empty locator of its own plus an emptied process-wide one. Tests that resolve
// services after the start steps put a settings lookup into the process-wide locator first.
class DependenciesTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        ServiceLocator::Instance().Wipe();
    }
    // Both locators let go of their services before the base fixture is taken down, the reverse of
    // the order in SetUp.
    void TearDown() override {
        locator.Wipe();
        ServiceLocator::Instance().Wipe();
        ClientConfigTest::TearDown();
    }

    // The three start steps in their order.
    void RegisterStart() {
        // The steps share one locator and are not repeatable on it: running RegisterSaveService
        // again throws, as the second registration test shows.
        Dependencies::RegisterSaveService(locator);
        Dependencies::RegisterServerServices(locator);
        Dependencies::RegisterServices(locator);
    }

    // A member and not the singleton, so a test can count, wrap and inspect entries without
    // touching ServiceLocator::Instance().
    ServiceLocatorCore locator;
};

// Builds one text from the tables: a step's name in square brackets, then its row names one per
// line, with no blank line between steps. Nothing is registered here, since the rows are only
// read.
std::string Listing() {
    // The step names are typed by hand as section headings, and the tables are held by pointer so
    // that no rows are copied. A new step needs an entry here as well as a section in the
    // committed list.
    const std::vector<std::pair<std::string, const RegistrationTable*>> steps{
        {"RegisterSaveService", &Dependencies::SaveServiceRows()},
        {"RegisterServerServices", &Dependencies::ServerServicesRows()},
        {"RegisterServices", &Dependencies::ServicesRows()},
        {"RegisterMail", &Dependencies::MailRows()},
        {"RegisterRoulette", &Dependencies::RouletteRows()},
        {"RegisterBattlePass", &Dependencies::BattlePassRows()},
        {"RegisterRace", &Dependencies::RaceRows()},
        {"MetaOfferUIClickDependencies::Register", &Entry::MetaOfferUIClickDependencies::Rows()},
        {"RegisterBattleServicesClient", &Dependencies::BattleServicesClientRows()},
    };
    std::string text;
    for (const auto& [step, rows] : steps) {
        text += "[" + step + "]\n";
        for (const auto& row : *rows) text += std::string(row.Name) + "\n";
    }
    return text;
}

TEST_F(DependenciesTest, EveryStepIsItsTableInTheCommittedOrder) {
    // Binary mode keeps the line endings as they are on disk, so the comparison below is byte for
    // byte, and a file with carriage returns would not match.
    std::ifstream in(std::string(EMBER_SOURCE_DIR) + "/tests/client/startup/RegistrationRows.txt", std::ios::binary);
    // Stops here when the file cannot be opened, which would otherwise show up as a long
    // difference against an empty text.
    ASSERT_TRUE(in) << "the committed list";
    std::stringstream committed;
    committed << in.rdbuf();
    // Adding, moving or renaming a row changes this text, so the committed list has to change with
    // the table, down to the last newline.
    EXPECT_EQ(Listing(), committed.str());
}

// The rows in the next test capture nothing, so they need a list they can reach by a function
// call. It lives as long as the process, which is why the test clears it before and after use.
std::vector<std::string>& RowCalls() {
    static std::vector<std::string> calls;
    return calls;
}

TEST_F(DependenciesTest, AStepRunsEachOfItsRowsOnceInTheTablesOrder) {
    RowCalls().clear();
    // The names are out of alphabetical order on purpose for the check: a run sorted by name would
    // give First, Second, Third and fail.
    const RegistrationTable rows{
        {"Second", [](Meta::Core::ServiceLocation::IServiceLocator&) { RowCalls().push_back("Second"); }},
        {"First", [](Meta::Core::ServiceLocation::IServiceLocator&) { RowCalls().push_back("First"); }},
        {"Third", [](Meta::Core::ServiceLocation::IServiceLocator&) { RowCalls().push_back("Third"); }},
    };
    Dependencies::Run(rows, locator);
    EXPECT_EQ(RowCalls(), (std::vector<std::string>{"Second", "First", "Third"}));
    RowCalls().clear();

    std::vector<std::string> calls;
    // The observer notes the full name of each type as it is registered. It holds calls by
    // reference, so the registrations to be observed have to happen while that vector is alive.
    locator.SetRegistrationObserver(
        [&calls](std::string_view, const Meta::Core::ServiceLocation::ServiceType& type, const auto*) {
            calls.push_back(type.FullName());
        });
    Dependencies::RegisterRoulette(locator);
    // The dummy validator is registered ahead of the interface that maps to it, and both show up
    // as registrations of their own.
    EXPECT_EQ(calls, (std::vector<std::string>{"Client.RouletteServiceClient", "Client.RouletteServiceScheduleClient",
                                               "Client.DummyRouletteValidator", "Meta.Managers.IRouletteValidator"}));
    // The observer stays attached, so the list is emptied to keep the roulette names out of the
    // next comparison.
    calls.clear();
    // One click action per lobby placement kind, under the placement's config type.
    Entry::MetaOfferUIClickDependencies::Register(locator);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementLobbyOfferHeroGiftConfig>",
                         "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementOfferLobbyCurrencyConfig>",
                         "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementOfferLobbyHeroConfig>",
                         "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementOfferLobbySelectableHeroConfig>",
                         "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementOfferLobbyTroopsConfig>",
                         "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementOfferPremiumCampaignConfig>"}));
}

TEST_F(DependenciesTest, MappingsResolveToTheOneObjectOfTheirImplementation) {
    // The stub answers each key with no value. It goes into the process-wide locator, not the
    // fixture's, and has to be there before the services below are made.
    ServiceLocator::Instance().Register<M::ISettingsLookup>(std::make_shared<NoSettings>());
    RegisterStart();
    // The pattern for the rest of this test: resolve the interface, cast back to the concrete
    // class, and compare with the concrete class resolved directly. If the mapping made a second
    // object the pointers would differ, and if another class served the interface the cast would
    // give null.
    EXPECT_EQ(std::dynamic_pointer_cast<SaveService>(locator.GetInstance<M::SaveData::ISaveDataProvider>()),
              locator.GetInstance<SaveService>());
    EXPECT_EQ(std::dynamic_pointer_cast<BufferedBusPublisher>(locator.GetInstance<Meta::Core::Bus::IBusPublisher>()),
              locator.GetInstance<BufferedBusPublisher>());
    EXPECT_EQ(std::dynamic_pointer_cast<ClientCommandTimeManager>(locator.GetInstance<M::ICommandTimeManager>()),
              locator.GetInstance<ClientCommandTimeManager>());
    EXPECT_EQ(std::dynamic_pointer_cast<EngineLogger>(locator.GetInstance<M::ILogger>()),
              locator.GetInstance<EngineLogger>());
    // The processor reads the journal when it is made: the entry itself is shared.
    EXPECT_EQ(locator.Instances[typeid(IClientCommandProcessor)], locator.Instances[typeid(ClientCommandProcessor)]);
    EXPECT_EQ(std::dynamic_pointer_cast<CloudTimeManager>(locator.GetInstance<M::IServerTimeManager>()),
              locator.GetInstance<CloudTimeManager>());
    // Two null pointers would compare equal above, so this shows that a clock was really made.
    ASSERT_NE(locator.GetInstance<CloudTimeManager>(), nullptr);

    // Each interface that follows a dummy is that dummy.
    EXPECT_EQ(std::dynamic_pointer_cast<DummyQuestPointWatcher>(locator.GetInstance<M::IQuestPointWatcher>()),
              locator.GetInstance<DummyQuestPointWatcher>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyJWTokenValidator>(locator.GetInstance<M::IJWTokenValidator>()),
              locator.GetInstance<DummyJWTokenValidator>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummySignatureValidator>(locator.GetInstance<M::ISignatureValidator>()),
              locator.GetInstance<DummySignatureValidator>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyPvpExtraBattles>(locator.GetInstance<M::IPvpExtraBattles>()),
              locator.GetInstance<DummyPvpExtraBattles>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyOfferPurchaseValidator>(locator.GetInstance<M::IOfferPurchaseValidator>()),
              locator.GetInstance<DummyOfferPurchaseValidator>());
    EXPECT_EQ(
        std::dynamic_pointer_cast<DummyPromoCodesConsumeService>(locator.GetInstance<M::IPromoCodesConsumeService>()),
        locator.GetInstance<DummyPromoCodesConsumeService>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyArenaBattleRunner>(locator.GetInstance<M::IArenaBattleRunner>()),
              locator.GetInstance<DummyArenaBattleRunner>());
    EXPECT_EQ(
        std::dynamic_pointer_cast<DummyPvpFormationValidator>(locator.GetInstance<M::IPvpEnemyFormationValidator>()),
        locator.GetInstance<DummyPvpFormationValidator>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyOfferScheduleValidator>(locator.GetInstance<M::IOfferScheduleValidator>()),
              locator.GetInstance<DummyOfferScheduleValidator>());
    // RegisterStart does not name RegisterRoulette, yet the roulette validator that step registers
    // can be resolved here, so the three start steps are enough to provide it.
    EXPECT_EQ(std::dynamic_pointer_cast<DummyRouletteValidator>(locator.GetInstance<M::IRouletteValidator>()),
              locator.GetInstance<DummyRouletteValidator>());
    EXPECT_EQ(
        std::dynamic_pointer_cast<DummyBattlePassArenaValidator>(locator.GetInstance<M::IBattlePassArenaValidator>()),
        locator.GetInstance<DummyBattlePassArenaValidator>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyRaceValidator>(locator.GetInstance<M::IRaceValidator>()),
              locator.GetInstance<DummyRaceValidator>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyRacePointsValidator>(locator.GetInstance<M::IRacePointsValidator>()),
              locator.GetInstance<DummyRacePointsValidator>());
    EXPECT_EQ(std::dynamic_pointer_cast<DummyRacePointWatcher>(locator.GetInstance<M::IRacePointWatcher>()),
              locator.GetInstance<DummyRacePointWatcher>());
}

TEST_F(DependenciesTest, TheClientServicesServeTheirInterfaces) {
    // Same stub and same order as in the mapping test: the settings lookup first, then the start
    // steps, then the first resolve.
    ServiceLocator::Instance().Register<M::ISettingsLookup>(std::make_shared<NoSettings>());
    RegisterStart();
    // With the ISaveDataProvider check of the previous test, this puts one SaveService behind two
    // interfaces, so saving and exiting act on the same state.
    EXPECT_EQ(std::dynamic_pointer_cast<SaveService>(locator.GetInstance<ISaveAndExit>()),
              locator.GetInstance<SaveService>());
    EXPECT_EQ(std::dynamic_pointer_cast<PlayerDataProvider>(locator.GetInstance<IPlayerDataProvider>()),
              locator.GetInstance<PlayerDataProvider>());
    EXPECT_NE(locator.GetInstance<Shop::TransactionService>(), nullptr);
    // These read the player's state or the audio assets when made: registered under their types is
    // what is asked.
    for (const std::type_index type :
         {std::type_index(typeid(LocationManager)), std::type_index(typeid(Battle::ILocationSkinService)),
          std::type_index(typeid(NewDayManagerClient)), std::type_index(typeid(MetaUIEventsListener)),
          std::type_index(typeid(Shop::PlayerWalletManagerClient)), std::type_index(typeid(M::IPlayerWalletManager)),
          std::type_index(typeid(Managers::RewardManagerClient)), std::type_index(typeid(FormationServiceClient)),
          std::type_index(typeid(ArmyPowerCalculatorClient)), std::type_index(typeid(AudioHeroesShowcaseManager))}) {
        // ContainsKey only looks the type up and makes nothing. The type's name is added to the
        // message because the loop would otherwise not tell which entry is absent.
        EXPECT_TRUE(locator.Instances.ContainsKey(type)) << type.name();
    }
    // Until the hero points manager is registered, the formations find no placed hero.
    EXPECT_EQ(locator.GetInstance<IHeroInstanceSource>()->HeroInstance(), nullptr);
    // The reward manager is a wrap of the meta's own, not a mapping.
    const auto rewards = locator.Instances.Item(typeid(M::IRewardManager));
    // WrappedEntry holds the registration that was there before, so the meta's manager stays
    // reachable behind the client's.
    ASSERT_NE(rewards->WrappedEntry, nullptr);
    // A plain mapping shares the entry of its implementation, as the command processor's does. A
    // wrap has an entry of its own, so here the two must differ, although the next test resolves
    // both to one object.
    EXPECT_NE(rewards, locator.Instances.Item(typeid(Managers::RewardManagerClient)));
}

TEST_F(DependenciesTest, TheRewardManagerIsTheClientDecoratorOverTheMetaManager) {
    // Kept under its concrete type so that the test can read phases at the end, while the locator
    // sees it only as the interface.
    auto inner = std::make_shared<PhasedRewards>();
    locator.Register<M::IRewardManager>(std::shared_ptr<M::IRewardManager>(inner));
    // The decorator is registered under its own type first, and the row picked out below then puts
    // it over the interface.
    locator.Register<Managers::RewardManagerClient>();
    // Runs a single row of the large table, so the wrap can be checked without registering the
    // other services. The name is compared by its characters, not by its address.
    for (const auto& row : Dependencies::ServicesRows()) {
        if (std::string_view(row.Name) == "IRewardManager") row.Register(locator);
    }
    const auto client = locator.GetInstance<Managers::RewardManagerClient>();
    // This also fails if no row was called IRewardManager: the interface would still give the
    // inner object, and the cast would turn it into null.
    EXPECT_EQ(std::dynamic_pointer_cast<Managers::RewardManagerClient>(locator.GetInstance<M::IRewardManager>()),
              client);
    // The unwrapped lookup goes past the decorator and must give back the very object registered
    // at the start of the test.
    EXPECT_EQ(locator.GetInstanceUnwrapped<M::IRewardManager>(), inner);
    // The player-state start asks the interface for the second phase: the meta's own runs.
    std::dynamic_pointer_cast<Meta::Core::ServiceLocation::IServiceLocationInitialize>(
        locator.GetInstance<M::IRewardManager>())
        ->InitializeSystem();
    // Exactly one: zero would mean the decorator kept the call to itself, and two would mean that
    // resolving had already run the second phase.
    EXPECT_EQ(inner->phases, 1);
}

TEST_F(DependenciesTest, TheConfigManagerIsTheOneGlobalsHoldsAtTheFirstRequest) {
    // The registration deliberately comes before any config manager exists, so the row cannot have
    // taken hold of one at this point.
    RegisterStart();
    WritePackageFolder("configs", SmallData());
    // Nothing resolved it before the manager exists.
    Globals::Instance().StartPrewarmStorage("configs");
    const auto manager = Globals::Instance().ConfigManager();
    ASSERT_NE(manager, nullptr);
    // Equal only because the row asks Globals when the type is first requested. Resolving it any
    // earlier in this test would come before StartPrewarmStorage has been called.
    EXPECT_EQ(locator.GetInstance<Model::Configs::IConfigManager>(), manager);
    // The prewarm works in the background, so it is stopped and waited for before Globals is
    // reset. Both the prewarmer and the storage task may be absent, hence the two checks.
    if (auto prewarmer = Globals::Instance().ConfigPrewarmer()) {
        if (auto storage = prewarmer->StopStoragePrewarmAsync()) storage->Wait();
    }
    // Globals outlives the test, and without this the next one would start with this test's
    // manager.
    Globals::Instance().Reset();
}

TEST_F(DependenciesTest, EveryMailSlotHoldsTheDummyRegisterMailResolved) {
    Dependencies::RegisterMail(locator);
    // Resolved before the collection, so the slots are compared with the one object the locator
    // holds and not with a copy made for them.
    const auto dummy = locator.GetInstance<DummyMailValidationService>();
    const auto collection = locator.GetInstance<M::MailValidationCollection>();
    // An assertion and not an expectation, since the loop below dereferences the collection.
    ASSERT_NE(collection, nullptr);
    for (const auto& slot : {collection->Standard, collection->Arena, collection->Tournament, collection->Boss,
                             collection->Race}) {
        EXPECT_EQ(slot, dummy);
    }
    EXPECT_EQ(std::dynamic_pointer_cast<DummyMailValidationService>(locator.GetInstance<M::IMailValidationService>()),
              dummy);
}

TEST_F(DependenciesTest, TheStartStepsShareNoTypeWithTheMetaAndASecondRegistrationFails) {
    // The meta registers itself in the middle of RegisterServices: a shared type would throw.
    EXPECT_NO_THROW(RegisterStart());
    // Written as try and catch because the text of the exception is checked, not just its type.
    try {
        Dependencies::RegisterSaveService(locator);
        // Reached only when the second registration is accepted. It returns from the test, so the
        // handler below is not involved.
        FAIL() << "registered twice";
    } catch (const Ember::Exception& e) {
        // The message carries the full name of the type that was already there, which for this
        // step is SaveService.
        EXPECT_STREQ(e.what(),
                     "Client.SaveService is already presented in container. Can't allow more than one instance "
                     "factory!");
    }
}

// The battle's own step list, which the client's registration wraps.
void RegisterBattleSystems(ServiceLocatorCore& locator) {
    // The list is empty, which is enough here: the client's row needs an entry beneath it to wrap,
    // so this has to run before RegisterBattleServicesClient.
    locator.Register<Battle::SystemsManager::GetSystemsDelegate>(std::make_shared<Battle::SystemsManager::GetSystemsDelegate>(
        [] { return std::vector<std::shared_ptr<Battle::IBaseSystem>>(); }));
}

TEST_F(DependenciesTest, TheBattleStepReadsTheSharedDataDocumentsFromTheSettingsAsset) {
    RegisterBattleSystems(locator);
    Dependencies::RegisterBattleServicesClient(locator);
    // Comes before the first resolve below, so the settings asset types are known by the time the
    // documents are asked for.
    RegisterSettingsAssetTypes();
    const auto documents = locator.GetInstance<Battle::IBattleConfigManagerDataProvider>();
    // The provider is not a fresh object but the one that BattleConfigManagerClient::Instance()
    // returns.
    EXPECT_EQ(std::dynamic_pointer_cast<BattleConfigManagerClient>(documents), BattleConfigManagerClient::Instance());
    std::ifstream file(std::string(EMBER_SOURCE_DIR) + "/data/battle/Configs/Formations/DragonFormation.json",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Get takes a folder and a document name without its extension: "Formations" and
    // "DragonFormation" stand for Formations/DragonFormation.json. The text must match the file
    // byte for byte, which is why it was read in binary mode.
    EXPECT_EQ(documents->Get("Formations", "DragonFormation"), text.str());
}

TEST_F(DependenciesTest, TheBattleStepBridgesTheBusesAndGivesTheJobFactory) {
    RegisterBattleSystems(locator);
    Dependencies::RegisterBattleServicesClient(locator);
    // The client's systems follow the battle's: the step list is the wrapped one.
    EXPECT_NE(locator.GetInstance<Battle::SystemsManager::GetSystemsDelegate>(),
              locator.GetInstanceUnwrapped<Battle::SystemsManager::GetSystemsDelegate>());
    // The cast shows that the battle's bus interface is served by the client's class, and a
    // different implementation would give null.
    EXPECT_NE(std::dynamic_pointer_cast<BattleServiceBusClient>(locator.GetInstance<Battle::IBattleServiceBus>()),
              nullptr);
    EXPECT_NE(locator.GetInstance<Battle::IParallelJob::ParallelJobFactory>(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DummyBossBattleFinisher>(locator.GetInstance<M::IBossBattleFinisher>()),
              nullptr);
    // The battle service is the process's one client under both of its names.
    EXPECT_EQ(locator.Instances[typeid(Battle::IBattleService)], locator.Instances[typeid(BattleServiceClient)]);
    // A further key to the same entry, so the flag position goes to the object that also runs the
    // battle. Comparing entries avoids making the client here.
    EXPECT_EQ(locator.Instances[typeid(Battle::IFlagPositionInput)], locator.Instances[typeid(BattleServiceClient)]);
    EXPECT_NE(std::dynamic_pointer_cast<Startup::LocationSwitchFromManager>(locator.GetInstance<IBattleLocationSwitch>()),
              nullptr);
    EXPECT_NE(locator.GetInstance<IBattleCameraTargets>(), nullptr);
}

}  // namespace
}  // namespace Client

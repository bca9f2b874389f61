// The meta's registration as one ordered whole, and the game server's composition around it.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../lifecycle/MetaFixture.h"
#include "base/Exceptions.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/core/DummyBusPublisher.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/CurrencyLimits.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/RewardManager.h"
#include "meta/economy/VipService.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/RouletteService.h"
#include "meta/progression/SchedulerService.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/rules/Processor.h"
#include "meta/state/CounterService.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "records/core/JournalRecord.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace Meta::Core::ServiceLocation;
using namespace Meta::Managers;
namespace Dependencies = Meta::Dependencies;
using Entry = ServiceLocatorCore::ServiceLocatorEntry;

// Several keys can lead to one registration, for instance a class and its interface, so the
// entries are gathered by address and each registration counts once. The 26 criteria processors
// show the difference: they fill 52 keys but give a set of 26. The raw pointers own nothing and
// are good only while the locator lives and keeps its entries.
std::set<const Entry*> Entries(const ServiceLocatorCore& locator) {
    std::set<const Entry*> entries;
    for (const auto& [key, entry] : locator.Instances) {
        entries.insert(entry.get());
    }
    return entries;
}

// An entry counts as built when it is marked initialized, or when it has a constructor and already
// holds an instance. An instance without a constructor is left out on purpose: the host hands over
// ready objects, and those must not look as if the locator had built them. An empty locator gives
// true.
bool NothingBuilt(const ServiceLocatorCore& locator) {
    for (const auto& [key, entry] : locator.Instances) {
        if (entry->IsInitialized || (entry->Constructor && entry->InstancedEntry != nullptr)) {
            return false;
        }
    }
    return true;
}

// The lookup is by the exact type T, with no search through base classes. A class registered under
// its interface alone therefore gives false, which the tests below use to show that a row has no
// key for its class.
template <class T>
bool Has(const ServiceLocatorCore& locator) {
    return locator.Instances.ContainsKey(std::type_index(typeid(T)));
}

// Entries are compared by pointer, so two separate registrations of the same class would give
// false. The interface key is checked first, which makes a missing interface a plain false; T
// itself is expected to be registered by the caller.
template <class TInterface, class T>
bool SameEntry(const ServiceLocatorCore& locator) {
    return Has<TInterface>(locator) && locator.Instances.Item(std::type_index(typeid(TInterface))) ==
                                           locator.Instances.Item(std::type_index(typeid(T)));
}

// Keeps what follows the last dot: for "Meta.Managers.CounterService" the dot is at 13 and the
// result starts at 14, "CounterService". Without a dot rfind gives npos, adding 1 wraps it to 0,
// and the whole name comes back.
std::string ShortName(const std::string& fullName) {
    return fullName.substr(fullName.rfind('.') + 1);
}

// Counts the groups apart first, then registers the whole meta and checks its total, its order,
// its shared entries and what a second registration does. The separate counts come back as the
// terms of the total, so a failure there can be traced to one group.
TEST(RegisterMeta, RegistersTheProcessorsTheServicesAndTheCommandsInOrderAndBuildsNothing) {
    ServiceLocatorCore criteria;
    Dependencies::RegisterCriteriaProcessors(criteria);
    EXPECT_EQ(Entries(criteria).size(), 26u);

    ServiceLocatorCore commands;
    Meta::CommandProcessor::CommandsRegistration::RegisterCommands(commands);
    EXPECT_EQ(Entries(commands).size(), 139u);

    // The expected service rows in registration order, 74 of them. A new, removed or moved service
    // has to be changed here too, and a change in number also touches the 74 in the totals of this
    // test and of the host order test.
    const std::vector<std::string> services{"RandomManager",
                                            "SquadsManager",
                                            "CampaignChestManager",
                                            "CellManager",
                                            "GachaRewardManager",
                                            "NamedRewardsManager",
                                            "CurrencyLimits",
                                            "ArmyPowerCalculator",
                                            "CardsHelper",
                                            "BoxesRewardController",
                                            "CurrencyAlias",
                                            "IProcessor",
                                            "RewardSprites",
                                            "PlayerManager",
                                            "BattlePassManager",
                                            "BattlePassArenaManager",
                                            "TutorialManager",
                                            "LocationSkinService",
                                            "GloryRoadService",
                                            "FormationService",
                                            "ExpeditionService",
                                            "MergeService",
                                            "HeroSkinManager",
                                            "PlayerSquadsManager",
                                            "SchedulerService",
                                            "CounterService",
                                            "RouletteService",
                                            "QuestManager",
                                            "DailyQuestManager",
                                            "ContentManager",
                                            "VipService",
                                            "OfferService",
                                            "OfferPayoutService",
                                            "LuckyChestService",
                                            "CardChestService",
                                            "ExpeditionChestService",
                                            "HeroesManager",
                                            "LevelService",
                                            "CoinsX4Service",
                                            "CoinsX2Service",
                                            "MissionsManager2",
                                            "MatchRewardsManager",
                                            "ApplyRewardsForBattle",
                                            "TransactionHistoryService",
                                            "BossRewardsManager",
                                            "ProfileManager",
                                            "ModesRemindersManager",
                                            "LevelAnalyticsManager",
                                            "PvpRewardManager",
                                            "PassiveRewardManager",
                                            "BrambleSiegeService",
                                            "PromoCodesService",
                                            "JournalHelper",
                                            "MidnightEventManager",
                                            "ISaveDataHashProvider",
                                            "IRewardManager",
                                            "SquadsFuseManager",
                                            "CommunityService",
                                            "StateInitializer",
                                            "CheatCommandValidator",
                                            "NewDayManager",
                                            "ClanChestManager",
                                            "PremiumCampaignService",
                                            "ClanSpendManager",
                                            "BossFightHistoryManager",
                                            "HeroTalentService",
                                            "HeroDataSerializer",
                                            "LibraryService",
                                            "PlayerWalletTimeManager",
                                            "HeroCollectionService",
                                            "OneTimeOfferService",
                                            "LimitManager",
                                            "MailService",
                                            "RaceService"};
    std::vector<std::string> rows;
    // ManagerKeys is the list the meta gives of its own service rows. It is first compared with
    // the names above, and after that its keys serve to find the same rows in a real locator.
    for (const ServiceType& key : Dependencies::ManagerKeys()) {
        rows.push_back(ShortName(key.FullName()));
    }
    // Comparing whole vectors checks length, names and order at once. The names have lost their
    // namespaces, so it is the set of entries further down that proves the rows to be 74 different
    // registrations.
    EXPECT_EQ(rows, services);

    ServiceLocatorCore locator;
    Dependencies::RegisterMeta(locator);
    // Registering must only record how to make a service. If a constructor ran here, it could ask
    // for services whose rows come later, or for host services that this bare locator does not
    // hold.
    EXPECT_TRUE(NothingBuilt(locator));
    // The rows, and the three bridges the game-data rows reach the features through.
    EXPECT_EQ(Entries(locator).size(), 26u + 74u + 3u + 139u);

    // The services follow the processors in their own order, each a registration of its own.
    std::set<const Entry*> serviceEntries;
    for (const ServiceType& key : Dependencies::ManagerKeys()) {
        serviceEntries.insert(locator.Instances.Item(key.Index()).get());
    }
    // A set drops repeats, so 74 means that no two service rows share an entry. If two keys led to
    // one registration, the size would fall to 73 or less.
    EXPECT_EQ(serviceEntries.size(), 74u);
    int position = 0;
    // Minus one stands for "no service met yet". The loop sets it at the first key whose entry
    // belongs to a service and then leaves it alone, while position goes on counting keys from
    // zero.
    int firstService = -1;
    for (const auto& [key, entry] : locator.Instances) {
        if (serviceEntries.count(entry.get()) != 0 && firstService < 0) {
            firstService = position;
        }
        ++position;
    }
    // Each of the 26 processors takes two keys, so they fill positions 0 to 51 and the first
    // service key must stand at 52. This counts keys and not entries, and it relies on Instances
    // being walked in the order of registration.
    EXPECT_EQ(firstService, 26 * 2);
    auto it = locator.Instances.begin();
    for (int i = 0; i < firstService; ++i) {
        ++it;
    }
    // Walks the keys once and moves to the next row only when that row's own key turns up. Other
    // keys in between, such as ISquadsManager beside SquadsManager, are stepped over. The key has
    // to match as well as the entry, because an interface key shares the entry of its class. If a
    // service stands too early, its row is not found later, row stops short of 74 and the check
    // after the loop fails.
    size_t row = 0;
    for (; it != locator.Instances.end() && row < rows.size(); ++it) {
        const auto& [key, entry] = *it;
        if (entry == locator.Instances.Item(Dependencies::ManagerKeys()[row].Index()) &&
            key == Dependencies::ManagerKeys()[row].Index()) {
            ++row;
        }
    }
    EXPECT_EQ(row, rows.size()) << "the services are registered out of order";

    // Three rows are keyed by their interface alone.
    EXPECT_FALSE(Has<Meta::Command::Processor>(locator));
    // Like the processor above, these two can be reached through ISaveDataHashProvider and
    // IRewardManager, the names they carry in the service list. Asking the locator for the class
    // itself would find no key.
    EXPECT_FALSE(Has<SaveDataHashCalculator>(locator));
    EXPECT_FALSE(Has<RewardManager>(locator));
    // The service interfaces are the very entries of their classes.
    EXPECT_TRUE((SameEntry<ISquadsManager, SquadsManager>(locator)));
    // A shared entry means a shared instance. Had the interface and the class separate entries, a
    // caller using one key could change state that a caller using the other would not see.
    EXPECT_TRUE((SameEntry<IPlayerManager, PlayerManager>(locator)));
    EXPECT_TRUE((SameEntry<ICampaignChestManager, CampaignChestManager>(locator)));
    EXPECT_TRUE((SameEntry<ICurrencyLimits, CurrencyLimits>(locator)));
    EXPECT_TRUE((SameEntry<IGachaManager, GachaRewardManager>(locator)));
    EXPECT_TRUE((SameEntry<IVipService, VipService>(locator)));
    EXPECT_TRUE((SameEntry<IOfferService, OfferService>(locator)));
    EXPECT_TRUE((SameEntry<IOneTimeOfferService, OneTimeOfferService>(locator)));
    EXPECT_TRUE((SameEntry<IPremiumCampaignService, PremiumCampaignService>(locator)));

    // Taken before the second attempt, so that the count afterwards can show that the failed call
    // added no key.
    const size_t keys = locator.Instances.Count();
    try {
        // The second run meets a duplicate at its very first row, the WatchAdsCriteriaProcessor
        // named in the message. FAIL is reached only if nothing was thrown; it records the failure
        // and returns from the test.
        Dependencies::RegisterMeta(locator);
        FAIL() << "a second registration must fail";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(
            e.Message(),
            "Meta.Managers.WatchAdsCriteriaProcessor is already presented in container. Can't allow more "
            "than one instance factory!");
    }
    // The count can stay the same because the clash comes at the first row, before anything new is
    // added. A clash further down leaves the earlier rows in place, as the next test shows.
    EXPECT_EQ(locator.Instances.Count(), keys);
    EXPECT_TRUE(NothingBuilt(locator));
}

// CounterService is registered by hand first, so the meta gets through the processors and the
// services before it and then throws at that row. In the service list SchedulerService is row 25,
// CounterService row 26 and RouletteService row 27, so the neighbours on both sides show exactly
// where it stopped. Nothing is rolled back: after such an error the locator holds a part of the
// meta.
TEST(RegisterMeta, AHostThatBroughtAServiceStopsItAtThatRow) {
    ServiceLocatorCore locator;
    locator.Register<CounterService>();
    try {
        Dependencies::RegisterMeta(locator);
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Meta.Managers.CounterService is already presented in container. Can't allow more than one "
                  "instance factory!");
    }
    // The rows before it stay.
    EXPECT_FALSE(Has<RouletteService>(locator));
    EXPECT_TRUE(Has<SchedulerService>(locator));
}

struct ServerMeta : ::testing::Test, LifecycleTesting::WholeMeta {
    ServiceLocatorCore& Core() { return dynamic_cast<ServiceLocatorCore&>(locator); }

    // What asking a locator with only the meta for T says; "registered" when it answers.
    template <class T>
    static std::string AskBareMeta() {
        // A fresh locator with no host services at all, so an answer can come only from the meta's
        // own rows. The fixture's locator would not do, since the composition has already put the
        // host's checks into it.
        ServiceLocatorCore bare;
        Meta::Dependencies::RegisterMeta(bare);
        try {
            // The result is dropped because only the outcome matters. An Ember exception becomes
            // its message; an exception of another kind is not caught and fails the calling test.
            static_cast<void>(bare.GetInstance<T>());
        } catch (const Ember::Exception& error) {
            return error.Message();
        }
        return "registered";
    }

    // The server's composition with every host check but the two given, which may be null.
    void CreateServerMeta(std::shared_ptr<IPromoCodesConsumeService> promoCodes,
                          std::shared_ptr<IRouletteValidator> roulette) {
        using namespace CompositionTesting;
        // The configuration is passed as a shared pointer with an empty owner: it points at the
        // fixture's manager but does not keep it alive or delete it, so the fixture must outlive
        // the result. The locator is dropped at once, as the callers expect an exception. The two
        // given checks are moved in as they are, so a null reaches the composition unchanged.
        static_cast<void>(Meta::ServerDependencies::CreateMeta(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()), provider, logger,
            std::make_shared<LifecycleTesting::QuietAnalytics>(), clock, serverClock, std::make_shared<QuestPoints>(host),
            std::make_shared<Tokens>(host), std::make_shared<Signatures>(host), std::make_shared<BossFinisher>(host),
            MailChecks(host), std::move(promoCodes), std::make_shared<ExtraBattles>(host), std::move(roulette),
            std::make_shared<EnemyFormations>(host), std::make_shared<ArenaRunner>(host),
            std::make_shared<ArenaPass>(host), std::make_shared<OfferSchedules>(host), std::make_shared<Races>(host),
            std::make_shared<RacePoints>(host), std::make_shared<RacePointWatcher>(host)));
    }
};

// Checks the front and the back of the server's locator. The 22 host rows take the first 22 keys,
// the meta follows, and two placeholders close the list. The names and the types are two lists
// that must be kept in step, row for row.
TEST_F(ServerMeta, RegistersTheHostServicesFirstInTheirOwnOrderAndBuildsNothing) {
    const std::vector<std::string> hostRows{"Model.Configs.IConfigManager",
                                            "Meta.Managers.SaveData.ISaveDataProvider",
                                            "Meta.Managers.ILogger",
                                            "Meta.Managers.IAnalyticsManager",
                                            "Meta.Managers.ICommandTimeManager",
                                            "Meta.Managers.IPlayerWalletManager",
                                            "Meta.Managers.IServerTimeManager",
                                            "Meta.Managers.IQuestPointWatcher",
                                            "Meta.Managers.IJWTokenValidator",
                                            "Meta.Managers.ISignatureValidator",
                                            "Meta.Managers.IPvpExtraBattles",
                                            "Meta.Managers.IBossBattleFinisher",
                                            "Meta.Managers.MailValidationCollection",
                                            "Meta.Managers.IPromoCodesConsumeService",
                                            "Meta.Managers.IRouletteValidator",
                                            "Meta.Managers.IArenaBattleRunner",
                                            "Meta.Managers.IPvpEnemyFormationValidator",
                                            "Meta.Managers.IBattlePassArenaValidator",
                                            "Meta.Managers.IOfferScheduleValidator",
                                            "Meta.Managers.IRaceValidator",
                                            "Meta.Managers.IRacePointWatcher",
                                            "Meta.Managers.IRacePointsValidator"};
    // Fresh from the composition (the fixture's bus decorator aside).
    auto fresh = CompositionTesting::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()), provider,
        logger, std::make_shared<LifecycleTesting::QuietAnalytics>(), clock, serverClock, host, false);
    // The composition returns the locator through its interface, while the ordered Instances
    // belong to the core class. A failed cast of a reference throws std::bad_cast and ends the
    // test. The reference is good as long as fresh holds the locator.
    auto& core = dynamic_cast<ServiceLocatorCore&>(*fresh);
    // Holds even though the host's objects already exist, since NothingBuilt does not count an
    // instance that has no constructor beside it.
    EXPECT_TRUE(NothingBuilt(core));
    // The keys are copied into a vector in registration order, so that they can be reached by
    // position from the front and from the back.
    std::vector<std::type_index> keys;
    for (const auto& [key, entry] : core.Instances) {
        keys.push_back(key.Index());
    }
    // An ASSERT and not an EXPECT, because the loop below indexes keys by host row. With too few
    // keys it would read past the end of the vector.
    ASSERT_GT(keys.size(), hostRows.size());
    const std::vector<ServiceType> expected{ServiceType::Of<Model::Configs::IConfigManager>(),
                                            ServiceType::Of<SaveData::ISaveDataProvider>(),
                                            ServiceType::Of<ILogger>(),
                                            ServiceType::Of<IAnalyticsManager>(),
                                            ServiceType::Of<ICommandTimeManager>(),
                                            ServiceType::Of<IPlayerWalletManager>(),
                                            ServiceType::Of<IServerTimeManager>(),
                                            ServiceType::Of<IQuestPointWatcher>(),
                                            ServiceType::Of<IJWTokenValidator>(),
                                            ServiceType::Of<ISignatureValidator>(),
                                            ServiceType::Of<IPvpExtraBattles>(),
                                            ServiceType::Of<IBossBattleFinisher>(),
                                            ServiceType::Of<MailValidationCollection>(),
                                            ServiceType::Of<IPromoCodesConsumeService>(),
                                            ServiceType::Of<IRouletteValidator>(),
                                            ServiceType::Of<IArenaBattleRunner>(),
                                            ServiceType::Of<IPvpEnemyFormationValidator>(),
                                            ServiceType::Of<IBattlePassArenaValidator>(),
                                            ServiceType::Of<IOfferScheduleValidator>(),
                                            ServiceType::Of<IRaceValidator>(),
                                            ServiceType::Of<IRacePointWatcher>(),
                                            ServiceType::Of<IRacePointsValidator>()};
    // The first check ties each type to its written name, the second puts that type at position i.
    // Every host service must take exactly one key: a second key for row 3, say, would push row 4
    // and all later ones one place down.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].FullName(), hostRows[i]);
        EXPECT_TRUE(keys[i] == expected[i].Index()) << "row " << i << " should be " << hostRows[i];
    }
    // Then the meta, then the two placeholders, and nothing else: no check that accepts all.
    EXPECT_EQ(Entries(core).size(), hostRows.size() + 26u + 74u + 3u + 139u + 2u);
    // The two placeholders take the last two places, the bus before the UI helper. Together with
    // the total of 266 entries, 22 + 26 + 74 + 3 + 139 + 2, this leaves no room for an unlisted
    // registration.
    EXPECT_TRUE(keys[keys.size() - 2] == std::type_index(typeid(Meta::Core::Bus::IBusPublisher)));
    EXPECT_TRUE(keys.back() == std::type_index(typeid(ICriteriaUIHelper)));
    // The composition takes no purchase check as a parameter and adds none by itself. That is why
    // fresh was made with false as its last argument; with the default the helper would have
    // registered one after the placeholders.
    EXPECT_FALSE(Has<IOfferPurchaseValidator>(core));
}

// The two placeholders act differently on purpose. Publishing an event must be harmless, since
// meta code may do it at any time, while a request to navigate or translate must fail loudly
// instead of returning a made-up answer.
TEST_F(ServerMeta, ItsPlaceholdersDropEveryEventAndNavigateNowhere) {
    auto fresh = CompositionTesting::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()), provider,
        logger, std::make_shared<LifecycleTesting::QuietAnalytics>(), clock, serverClock, host);
    auto bus = fresh->GetInstance<Meta::Core::Bus::IBusPublisher>();
    ASSERT_NE(std::dynamic_pointer_cast<Meta::Core::Bus::DummyBusPublisher>(bus), nullptr);
    // A type known only inside this test, so the bus cannot have any special handling for it.
    // Publishing it shows that an arbitrary event is accepted.
    struct Ping {};
    EXPECT_NO_THROW(bus->Publish(Ping{}));

    auto ui = fresh->GetInstance<ICriteriaUIHelper>();
    ASSERT_NE(ui, nullptr);
    // Each call is wrapped so that one loop can try them all and name the failing one by its
    // index: call 0 is Go, call 3 is GoUseHero. IsGoAvailable and GetTranslation are among them,
    // so even the calls that return something must throw and not give back false or an empty text.
    // The lambdas hold ui by reference, which is fine as they run before it goes out of scope.
    const std::vector<std::function<void()>> calls{
        [&] { ui->Go(GoCriteriaType{}); },
        [&] { (void)ui->IsGoAvailable(GoCriteriaType{}); },
        [&] { (void)ui->GetTranslation("key"); },
        [&] { ui->GoUseHero(); },
        [&] { ui->GoAcquireHero(); },
        [&] { ui->GoAcquireTroops(); },
        [&] { ui->GoCollectIdleChest(); },
        [&] { ui->GoInappPurchase(); },
        [&] { ui->GoKillUnits(); },
        [&] { ui->GoLvlUpTroops(); },
        [&] { ui->GoOpenChest(); },
        [&] { ui->GoPlayArena(); },
        [&] { ui->GoWatchAds(); },
        [&] { ui->GoHeadhunt(); },
        [&] { ui->GoPlayHonorHunt(); },
        [&] { ui->GoCompleteQuests(); },
        [&] { ui->GoTempleFuse(); },
        [&] { ui->GoUseRoulette(); },
        [&] { ui->GoExpeditions(); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_THROW(calls[i](), Ember::NotImplementedException) << "call " << i;
    }
}

// Follows the shared entries through to real instances. Both pointers are turned into IService
// before comparing, so that one and the same base address is compared whichever key was used. The
// processor and the reward manager have no key for their class, so there the test looks at the
// concrete type behind the interface.
TEST_F(ServerMeta, EachServiceIsBuiltOnceWhateverKeyReachesIt) {
    EXPECT_EQ(std::static_pointer_cast<IService>(locator.GetInstance<ISquadsManager>()),
              std::static_pointer_cast<IService>(locator.GetInstance<SquadsManager>()));
    EXPECT_EQ(std::static_pointer_cast<IService>(locator.GetInstance<IOfferService>()),
              std::static_pointer_cast<IService>(locator.GetInstance<OfferService>()));
    EXPECT_NE(
        std::dynamic_pointer_cast<Meta::Command::Processor>(locator.GetInstance<Meta::Command::IProcessor>()),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RewardManager>(locator.GetInstance<IRewardManager>()), nullptr);
}

// The logger is the one null among valid arguments, so it alone can cause the
// ArgumentNullException. The error has to come from the composition call itself and not from a
// later use of the logger.
TEST_F(ServerMeta, AMissingHostServiceIsRefusedBeforeAnyLocatorIsMade) {
    EXPECT_THROW(
        CompositionTesting::CreateMeta(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()),
            provider, nullptr, std::make_shared<LifecycleTesting::QuietAnalytics>(), clock, serverClock,
            host),
        Ember::ArgumentNullException);
}

TEST_F(ServerMeta, TheMetaRegistersNoRouletteCheckOfItsOwnAndTheServerNeedsOne) {
    // The device's accept-everything check lives with the client; the meta alone has none.
    EXPECT_EQ(AskBareMeta<IRouletteValidator>(), "Meta.Managers.IRouletteValidator not registered!");

    EXPECT_THROW(CreateServerMeta(std::make_shared<CompositionTesting::PromoCodes>(host), nullptr),
                 Ember::ArgumentNullException);
}

// The mirror of the roulette test, with the null in the other argument. If the meta brought a
// consumer of its own, AskBareMeta would return "registered" or another error instead of this
// message.
TEST_F(ServerMeta, TheMetaRegistersNoPromoCodeConsumerOfItsOwnAndTheServerNeedsOne) {
    // Only the server can tell a used code; the meta alone accepts none.
    EXPECT_EQ(AskBareMeta<IPromoCodesConsumeService>(), "Meta.Managers.IPromoCodesConsumeService not registered!");

    EXPECT_THROW(CreateServerMeta(nullptr, std::make_shared<CompositionTesting::Roulette>(host)),
                 Ember::ArgumentNullException);
}

}  // namespace

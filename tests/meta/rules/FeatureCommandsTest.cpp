/*
 * Runs the feature commands (schedules, content, offers, troops, heroes, skins) as JSON rules and
 * checks which services they call and in what order. Most doubles append a line to one shared log,
 * so a single comparison covers calls, arguments and order; where identity matters, a double keeps
 * the pointer instead. Failing rules are turned into text by Error, usually followed by a check
 * that the log is still empty, which shows that lookups come before effects. The first fixture
 * builds its rows by hand, while the second loads the sample data and runs whole bonus and
 * restriction rows.
 */
#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../config/OfferRegistryFakes.h"
#include "../../config/TestRegistry.h"
#include "RulesFixture.h"
#include "base/Exceptions.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/RestrictionConfig.h"
#include "config/economy/ScheduleConfig.h"
#include "meta/army/ArmyServices.h"
#include "meta/core/IAnalyticsManager.h"
#include "meta/economy/EconomyServices.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IShopOffer.h"
#include "meta/modes/ModesServices.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ProgressionServices.h"
#include "records/progression/RouletteSaveData.h"

namespace {

using Meta::Command::BooleanVar;
using Meta::Command::NullVar;
using Meta::Managers::SaveData::OfferData;
using Model::Configs::IConfigManager;
namespace Config = Model::Configs;
namespace Managers = Meta::Managers;

// Every double writes its calls, in order, to one log.
using Log = std::vector<std::string>;

// Holds just enough state for a query to see an earlier activation. Queries are logged as well as
// changes, so a test can tell that a rule asked before it acted.
struct Scheduler final : Managers::SchedulerService {
    explicit Scheduler(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsScheduleActivated(const Config::ScheduleConfig& s) override {
        log.push_back("active? " + s.Key());
        return active.count(s.Key()) != 0;
    }
    void ActivateSchedule(const Config::ScheduleConfig& s) override {
        log.push_back("activate " + s.Key());
        active.insert(s.Key());
    }
    void DeactivateSchedule(const Config::ScheduleConfig& s) override {
        log.push_back("deactivate " + s.Key());
        active.erase(s.Key());
    }
    Log& log;
    std::set<std::string> active;
};
struct Content final : Managers::ContentManager {
    explicit Content(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsUnlocked(const Config::ContentConfig& c) override {
        // Unlike the scheduler's query this one leaves no log line. The row's address is kept
        // instead, which lets a test prove which row was asked about; null means that nothing was
        // asked.
        asked = &c;
        return unlocked.count(c.Key()) != 0;
    }
    void Unlock(const Config::ContentConfig& c) override {
        log.push_back("unlock " + c.Key());
        unlocked.insert(c.Key());
    }
    Log& log;
    std::set<std::string> unlocked;
    const Config::ContentConfig* asked = nullptr;
};
struct Wallet final : Managers::IPlayerWalletManager {
    explicit Wallet(Log& l) : log(l) {}
    void Add(const Config::CurrencyConfig& currency, int32_t count, const Meta::Economy::CurrencyChangeInfo*) override {
        log.push_back("money " + currency.Key() + " +" + std::to_string(count));
    }
    Log& log;
};
struct BattlePass final : Managers::BattlePassManager {
    explicit BattlePass(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    // The line lets the log show that this activation comes before the unlock of the battle pass
    // content.
    void ActivateFirstTime() override { log.push_back("battle pass first time"); }
    Log& log;
};
struct Library final : Managers::LibraryService {
    explicit Library(Log& l) : log(l) {}
    // Records only: needs none of the tower's collaborators.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void ActivateFirstSeason() override { log.push_back("library first season"); }
    Log& log;
};
// Keeps the offers themselves and not log lines, so a test can look inside the offer that was
// built and at the expiry passed with it. A test that expects no offer has to check added, as the
// log stays silent.
struct Offers final : Managers::OfferService {
    // Records only: the real registry's collaborators are not here.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void Add(std::shared_ptr<Managers::IShopOffer> offer, int64_t expireAt) override {
        added.push_back({std::move(offer), expireAt});
    }
    std::vector<std::pair<std::shared_ptr<Managers::IShopOffer>, int64_t>> added;
};
// Exposes the record it was built around, so a test can read back what the command filled in.
struct ShopOffer final : Model::Configs::Testing::ShopOfferSlots {
    explicit ShopOffer(std::shared_ptr<OfferData> d) : data(std::move(d)) {}
    bool IsBought() const override { return false; }
    const Managers::IOfferCriteria* Criteria() const override { return nullptr; }
    const OfferData& SaveData() const override { return *data; }
    std::shared_ptr<OfferData> data;
};
// An offer row that builds a shop offer around the record it is given, or none.
struct OfferRow final : Config::OfferLobbyHeroConfig {
    std::shared_ptr<Managers::IShopOffer> CreateOffer(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                      std::shared_ptr<OfferData> saveData) const override {
        // Noted even when no offer is built; the member is mutable because CreateOffer is const.
        locator = &serviceLocator;
        return buildsNone ? nullptr : std::make_shared<ShopOffer>(std::move(saveData));
    }
    bool buildsNone = false;
    mutable Meta::Core::ServiceLocation::IServiceLocator* locator = nullptr;
};
struct Cards final : Managers::CardsHelper {
    explicit Cards(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddSquad(const Config::TroopsConfig& troops, int32_t stars, int32_t count, int32_t priorityCell) override {
        // All four arguments go into one line, as in "squad archer 3 x1 @2": troop key, stars,
        // count and priority cell.
        log.push_back("squad " + troops.Key() + " " + std::to_string(stars) + " x" + std::to_string(count) + " @" +
                      std::to_string(priorityCell));
    }
    Log& log;
};
struct Races final : Managers::RaceService {
    explicit Races(Log& l) : log(l) {}
    bool Add(const Meta::Progression::TroopsAcquireData& data, int64_t timestamp) override {
        // The source is written as the enum's number, so renumbering its values would change the
        // expected lines. The level row is not part of the line and is kept by address.
        log.push_back("race x" + std::to_string(data.Count) + " source " +
                      std::to_string(static_cast<int32_t>(data.Source)) + " at " + std::to_string(timestamp));
        level = data.TroopsLevelConfig;
        return true;
    }
    Log& log;
    const Config::TroopsLevelConfig* level = nullptr;
};
struct Heroes final : Managers::HeroesManager {
    explicit Heroes(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddHeroCard(const std::string& heroKey, int32_t shards) override {
        log.push_back("hero " + heroKey + " +" + std::to_string(shards));
    }
    Log& log;
};
struct Skins final : Managers::LocationSkinService {
    explicit Skins(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void UnlockSkin(const Config::CampaignLocationSkinConfig& skin) override { log.push_back("skin " + skin.Key()); }
    Log& log;
};
struct Analytics final : Managers::IAnalyticsManager {
    explicit Analytics(Log& l) : log(l) {}
    void CopyPayloadField(const void*, const void*, Managers::PayloadProperty) override {}
    // The value has to hold a std::string, since any_cast throws std::bad_any_cast for any other
    // type. The owner is kept in a list of its own because an address can't be written into an
    // expected line.
    void AddPayloadField(const void* owner, Managers::PayloadProperty property, std::any value) override {
        log.push_back("analytics " + std::to_string(static_cast<int32_t>(property)) + " " +
                      std::any_cast<std::string>(value));
        owners.push_back(owner);
    }
    Log& log;
    std::vector<const void*> owners;
};
// The device's clock between commands.
struct ClosedClock final : Managers::ICommandTimeManager {
    int64_t Timestamp() override {
        throw Ember::Exception("Trying to get not actual timestamp. It is valid only during command execution");
    }
    // Goes through Timestamp so that asking for the day start fails with the same error.
    int64_t DayStartAt(int32_t) override { return Timestamp(); }
};

// Registers a double for each service the commands call and fills the registry with the few rows
// they look up. The doubles given a member of their own are the ones tests inspect or prepare; the
// others are reached through the log alone.
struct FeatureCommandsTest : ::testing::Test, RulesTesting::RulesFixture {
    FeatureCommandsTest() {
        locator.Register<IConfigManager>(registry);
        locator.Register<Managers::SchedulerService>(scheduler);
        locator.Register<Managers::ContentManager>(content);
        locator.Register<Managers::BattlePassManager>(std::make_shared<BattlePass>(log));
        locator.Register<Managers::LibraryService>(std::make_shared<Library>(log));
        locator.Register<Managers::OfferService>(offers);
        locator.Register<Managers::CardsHelper>(std::make_shared<Cards>(log));
        locator.Register<Managers::RaceService>(races);
        locator.Register<Managers::HeroesManager>(std::make_shared<Heroes>(log));
        locator.Register<Managers::LocationSkinService>(std::make_shared<Skins>(log));
        locator.Register<Managers::IAnalyticsManager>(analytics);
        // This time comes back as the RegisteredAt of a new offer and at the end of each race
        // line.
        clock->SetTimestamp(1'700'000'000);
        // Set directly and not through ActivateSchedule, so the log starts empty. arena_shop stays
        // inactive as the counterpart.
        scheduler->active.insert("weekend_sale");
        // The offer composite merges every offer table: those this fixture does not fill get
        // stand-in rows.
        registry->MakeMissingTables = true;

        // The roulette, battle pass and library contents are found through the ids on this row, so
        // a content gets its special treatment from the alias and not from its key. "arena" has no
        // id here and serves as the plain case.
        auto& alias = registry->Single<Config::AliasConfig>("alias");
        alias.SetConfigManager(registry.get());
        alias.SetContentRoulette("roulette");
        alias.SetContentBattlePassId("battle_pass");
        alias.SetContentLibraryId("library");
        auto& contents = registry->Table<Config::ContentConfig>("content");
        for (const char* key : {"roulette", "battle_pass", "library", "arena"}) registry->Add(contents, key);
        auto& schedules = registry->Table<Config::ScheduleConfig>("schedule");
        registry->Add(schedules, "weekend_sale");
        registry->Add(schedules, "arena_shop");
        archer = &registry->Add(registry->Table<Config::TroopsConfig>("troops"), "archer");
        auto& levels = registry->Table<Config::TroopsLevelConfig>("troopsLevel");
        archer3 = &registry->Add(levels, "archer_3");
        archer3->SetTroopId("archer");
        archer3->SetLevel(3);
        // The troop "ghost" is left out of the troops table, which makes this a level row whose
        // troop can't be found.
        registry->Add(levels, "ghost_1").SetTroopId("ghost");
        mira = &registry->Add(registry->Table<Config::HeroConfig>("hero"), "mira");
        registry->Add(registry->Table<Config::CampaignLocationSkinConfig>("campaignLocationSkin"), "skin_ember_valley");
        auto& lobbyHeroOffers = registry->Table<Config::OfferLobbyHeroConfig>("offerLobbyHero");
        for (const char* key : {"hero_offer", "broken_offer"}) {
            // Built by hand because the table has to hold the OfferRow subclass, whose CreateOffer
            // the command ends up calling. The key and the config manager are therefore set here,
            // before the table takes ownership.
            auto row = std::make_unique<OfferRow>();
            row->SetKey(key);
            row->SetConfigManager(registry.get());
            row->buildsNone = std::string(key) == "broken_offer";
            lobbyHeroOffers.Add(key, std::move(row));
        }
    }

    // Wraps ready-made JSON arguments in a command with the global context. The comma is added
    // just when there are arguments: Call("rouletteIsActive", "") gives
    // {"rouletteIsActive":{"context":"global"}}.
    static std::string Call(const std::string& name, const std::string& arguments) {
        return R"({")" + name + R"(":{"context":"global")" + (arguments.empty() ? "" : "," + arguments) + "}}";
    }
    static std::string Id(const std::string& name, const std::string& argument, const std::string& id) {
        return Call(name, "\"" + argument + "\":\"" + id + "\"");
    }
    // The kind and message of the error the rule fails with.
    std::string Error(const std::string& rule, Meta::Command::ExecutionConfig* config = nullptr) {
        try {
            Eval(rule, config);
        } catch (const Ember::Exception& e) {
            return std::string(e.KindName()) + ": " + e.Message();
        }
        return "no error";
    }

    // Declared before the doubles because their initializers bind a reference to it. Tests clear
    // it between phases, so each comparison covers one phase.
    Log log;
    std::shared_ptr<Model::Configs::Testing::TestRegistry> registry =
        std::make_shared<Model::Configs::Testing::TestRegistry>();
    std::shared_ptr<Scheduler> scheduler = std::make_shared<Scheduler>(log);
    std::shared_ptr<Content> content = std::make_shared<Content>(log);
    std::shared_ptr<Offers> offers = std::make_shared<Offers>();
    std::shared_ptr<Races> races = std::make_shared<Races>(log);
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>(log);
    Config::TroopsConfig* archer = nullptr;
    Config::TroopsLevelConfig* archer3 = nullptr;
    Config::HeroConfig* mira = nullptr;
};

TEST_F(FeatureCommandsTest, CommandTablesHoldEveryNameInRegistrationOrder) {
    // The names are spelled out in full, so adding, removing or moving a command calls for the
    // same change here.
    const std::vector<std::string> readOnly{
        "if", "integer", "string", "all", "chance", "weight", "restrictionWeight", "restriction", "and", "or",
        "hasContext", "not", "range", "equal", "equalString", "greater", "greaterOrEqual", "lesser",
        "lesserOrEqual", "sum", "multiplication", "max", "lt", "lte", "eq", "gte", "gt", "executeRestriction",
        "nothing", "random", "scheduleIsActivated", "heroIsAcquired", "heroIsMax", "heroIsMaxOrEnoughShards",
        "heroSkinIsAcquired", "rouletteIsActive", "counterGetOrZero", "isPayer"};
    // The full table is the read-only one followed by the effects, so a new query belongs in the
    // list above and a new effect in the loop below.
    std::vector<std::string> full = readOnly;
    for (const char* effect : {"executeBonus", "unlockTroops", "overrideCardChest", "unlockContent",
                               "addBattlePassPoints", "moneyAdd", "offerAdd", "offerRemove", "showInterface",
                               "addTroops", "addHero", "scheduleActivate", "scheduleDeactivate",
                               "unlockCampaignSkin"}) {
        full.push_back(effect);
    }
    // Collects the names in the table's own iteration order, which makes the comparisons below
    // cover the order too.
    auto names = [](const Meta::Command::CommandTable& table) {
        std::vector<std::string> result;
        for (const auto& [name, command] : table) result.push_back(name);
        return result;
    };
    EXPECT_EQ(names(*processor->ReadOnlyCommandsRepository()), readOnly);
    EXPECT_EQ(names(*processor->CommandRepository()), full);

    // Under the read-only table the queries evaluate and the effects are refused.
    auto config = processor->GetDefaultConfig();
    config->SetTokenProcessor(
        std::make_shared<Meta::Command::TokenProcessorWithCache>(processor->ReadOnlyCommandsRepository()));
    EXPECT_EQ(Eval(Id("scheduleIsActivated", "scheduleId", "weekend_sale"), config.get()), BooleanVar::TRUE);
    EXPECT_EQ(Eval(Call("rouletteIsActive", ""), config.get()), BooleanVar::FALSE);
    EXPECT_EQ(Error(Id("scheduleActivate", "scheduleId", "weekend_sale"), config.get()),
              "Exception: No function [scheduleActivate] found");
    // The "if" is allowed here, yet the effect inside it is refused, so wrapping a command does
    // not get it past the table.
    EXPECT_EQ(Error(R"({"if":{"context":"global","condition":true,"command":)" +
                        Id("unlockContent", "contentId", "arena") + "}}",
                    config.get()),
              "Exception: No function [unlockContent] found");
    // The schedule query alone left a line: the roulette query goes to the content double, which
    // logs no questions, and the refused effects reached no service.
    EXPECT_EQ(log, (Log{"active? weekend_sale"}));
}

TEST_F(FeatureCommandsTest, ScheduleCommandsLookTheScheduleUpAndCallTheScheduler) {
    EXPECT_EQ(Eval(Id("scheduleIsActivated", "scheduleId", "weekend_sale")), BooleanVar::TRUE);
    EXPECT_EQ(Eval(Id("scheduleIsActivated", "scheduleId", "arena_shop")), BooleanVar::FALSE);
    EXPECT_EQ(Eval(Id("scheduleActivate", "scheduleId", "arena_shop")), NullVar::Null);
    EXPECT_EQ(Eval(Id("scheduleDeactivate", "scheduleId", "weekend_sale")), NullVar::Null);
    EXPECT_EQ(log, (Log{"active? weekend_sale", "active? arena_shop", "activate arena_shop",
                        "deactivate weekend_sale"}));

    log.clear();
    for (const char* name : {"scheduleIsActivated", "scheduleActivate", "scheduleDeactivate"}) {
        // Ids are case-sensitive, and the three commands share one message for an unknown
        // schedule.
        EXPECT_EQ(Error(Id(name, "scheduleId", "Weekend_sale")),
                  "Exception: ScheduleCommand failed: no schedule [Weekend_sale] found");
        // With the argument missing altogether, the rule fails with another kind of exception.
        // Searching with rfind from position 0 tests the prefix alone, so the rest of the message
        // is free to change.
        EXPECT_EQ(Error(Call(name, "")).rfind("KeyNotFoundException: ", 0), 0u) << name;
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(FeatureCommandsTest, RouletteIsActiveNeedsItsContentUnlockedAndACurrentRoulette) {
    auto& roulette = Section<Managers::SaveData::RouletteSaveData>();
    struct Case {
        bool unlocked;
        std::optional<std::string> key;
        bool active;
    };
    // Neither condition is enough alone: a current wheel with the content locked gives false, and
    // so does unlocked content with no wheel recorded.
    const Case cases[] = {
        {false, "spring_wheel", false}, {true, std::nullopt, false}, {true, "", false}, {true, "spring_wheel", true}};
    for (const Case& c : cases) {
        // The double keeps its unlocks between cases, so each one starts by clearing them.
        content->unlocked.clear();
        if (c.unlocked) content->unlocked.insert("roulette");
        roulette.CurrenRouletteKey = c.key;
        EXPECT_EQ(Eval(Call("rouletteIsActive", "")), BooleanVar::Of(c.active))
            << c.unlocked << " " << c.key.value_or("<absent>");
    }
    // The content asked about is the content table's own row.
    EXPECT_EQ(content->asked, registry->ContentTable()->Item("roulette"));
}

TEST_F(FeatureCommandsTest, RouletteIsInactiveWhenTheAliasNamesNoRouletteContent) {
    registry->Alias()->SetContentRoulette("no_such_content");
    // Marked as unlocked so that the false below can't come from a locked content; what is left is
    // the missing row.
    content->unlocked.insert("no_such_content");
    Section<Managers::SaveData::RouletteSaveData>().CurrenRouletteKey = "spring_wheel";
    EXPECT_EQ(Eval(Call("rouletteIsActive", "")), BooleanVar::FALSE);
    // The command answered without consulting the content manager at all.
    EXPECT_EQ(content->asked, nullptr);
}

TEST_F(FeatureCommandsTest, UnlockContentActivatesTheBattlePassOrTheLibraryBeforeTheUnlock) {
    // "battle_pass" comes twice to show that an earlier unlock makes no difference to the command:
    // the activation and the unlock both run again.
    for (const char* id : {"battle_pass", "library", "arena", "battle_pass"}) {
        EXPECT_EQ(Eval(Id("unlockContent", "contentId", id)), NullVar::Null);
    }
    EXPECT_EQ(log, (Log{"battle pass first time", "unlock battle_pass", "library first season", "unlock library",
                        "unlock arena", "battle pass first time", "unlock battle_pass"}));

    log.clear();
    // "Arena" differs from the row's key in case alone. The lookup fails before a service is
    // called, so neither an activation nor an unlock is logged.
    EXPECT_EQ(Error(Id("unlockContent", "contentId", "Arena")).rfind("KeyNotFoundException: ", 0), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(FeatureCommandsTest, OfferAddBuildsTheOfferAroundANewRecordAndAddsItWithoutExpiry) {
    EXPECT_EQ(Eval(Id("offerAdd", "offerId", "hero_offer")), NullVar::Null);
    ASSERT_EQ(offers->added.size(), 1u);
    // The command passes -1 as the expiry of an offer that is to stay without one.
    EXPECT_EQ(offers->added[0].second, -1);
    // The cast succeeds for offers made by OfferRow, which proves that the row's own CreateOffer
    // was used and gives access to the record.
    const auto* offer = dynamic_cast<const ShopOffer*>(offers->added[0].first.get());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->data->ConfigKey, "hero_offer");
    // The record is stamped with the command clock, set in the fixture to this value.
    EXPECT_EQ(offer->data->RegisteredAt, 1'700'000'000);
    EXPECT_EQ(offer->data->Data.Count(), 0);
    const auto* row = dynamic_cast<const OfferRow*>(registry->OfferTable()->Item("hero_offer"));
    EXPECT_EQ(row->locator, &locator);

    EXPECT_EQ(Error(Id("offerAdd", "offerId", "x")), "Exception: OfferAddCommand failed: no offer [x] found");
    // A row that returns no offer is an error of its own, raised before the offer service is
    // called; the count below stays at 1 after both failures.
    EXPECT_EQ(Error(Id("offerAdd", "offerId", "broken_offer")), "Exception: Can't create offer [broken_offer]");
    EXPECT_EQ(offers->added.size(), 1u);
}

TEST_F(FeatureCommandsTest, OfferAddAndAddTroopsOutsideACommandFailWithTheClocksError) {
    // The time manager handed out by the locator is replaced for this test, so a command that
    // reads the time throws.
    locator.Wrap<Managers::ICommandTimeManager>([] { return std::make_shared<ClosedClock>(); });
    const std::string expected =
        "Exception: Trying to get not actual timestamp. It is valid only during command execution";
    EXPECT_EQ(Error(Id("offerAdd", "offerId", "hero_offer")), expected);
    EXPECT_EQ(Error(Call("addTroops", R"("troopsLevelId":"archer_3","priorityFieldId":0)")), expected);
    // The offers double does not write to the log, so it is checked separately. For addTroops the
    // empty log shows that the time is read before the squad is added; otherwise a squad line
    // would remain.
    EXPECT_TRUE(offers->added.empty());
    EXPECT_TRUE(log.empty());  // nothing half done
}

TEST_F(FeatureCommandsTest, AddTroopsAddsOneSquadAndCountsItForRaces) {
    // Without "unitSource" nothing goes to analytics.
    Eval(Call("addTroops", R"("troopsLevelId":"archer_3","priorityFieldId":4294967298)"));  // low 32 bits: 2
    EXPECT_EQ(log, (Log{"squad archer 3 x1 @2", "race x1 source 18 at 1700000000"}));
    EXPECT_EQ(races->level, archer3);

    log.clear();
    auto config = processor->GetDefaultConfig();
    config->StatisticData.SetItem("unitSource", std::string("promocode"));
    // A priority cell of -1 is passed on as it is, giving "@-1" in the log.
    Eval(Call("addTroops", R"("troopsLevelId":"archer_3","priorityFieldId":-1)"), config.get());
    EXPECT_EQ(log, (Log{"analytics 0 promocode", "squad archer 3 x1 @-1", "race x1 source 18 at 1700000000"}));
    // The analytics field is attached to the troop row and not to the level row named in the rule.
    EXPECT_EQ(analytics->owners, (std::vector<const void*>{archer}));

    log.clear();
    EXPECT_EQ(Error(Call("addTroops", R"("troopsLevelId":"x","priorityFieldId":0)")),
              "Exception: AddTroopCommand failed: no troop level id [x] found");
    // A level row whose troop is not in the table fails before any effect.
    EXPECT_EQ(Error(Call("addTroops", R"("troopsLevelId":"ghost_1","priorityFieldId":0)"), config.get()),
              "GameDesignException: AddTroopCommand failed: troop level [ghost_1] names no troop");
    EXPECT_TRUE(log.empty());
}

TEST_F(FeatureCommandsTest, AddHeroAddsTheCardAndReportsTheCallersSourceAlsoInsideABonus) {
    Eval(Call("addHero", R"("heroId":"mira","shardsAmount":4294967306)"));  // low 32 bits: 10
    EXPECT_EQ(log, (Log{"hero mira +10"}));

    log.clear();
    auto& bonus = registry->Add(registry->Table<Config::BonusConfig>("bonus"), "promo_hero");
    // The same command stored in a bonus row. Its source has to travel from the caller's config
    // through executeBonus to the nested addHero; if it were lost on the way, the analytics line
    // would be missing.
    bonus.SetCommand(boost::json::parse(Call("addHero", R"("heroId":"mira","shardsAmount":5)")));
    auto config = processor->GetDefaultConfig();
    config->StatisticData.SetItem("unitSource", std::string("promocode"));
    Eval(Id("executeBonus", "bonusId", "promo_hero"), config.get());
    EXPECT_EQ(log, (Log{"analytics 0 promocode", "hero mira +5"}));
    // For heroes the field is attached to the hero row.
    EXPECT_EQ(analytics->owners, (std::vector<const void*>{mira}));

    log.clear();
    EXPECT_EQ(Error(Call("addHero", R"("heroId":"x","shardsAmount":1)")),
              "Exception: AddHeroCommand failed: no hero id [x] found");
    EXPECT_TRUE(log.empty());
}

TEST_F(FeatureCommandsTest, UnlockCampaignSkinUnlocksTheRow) {
    EXPECT_EQ(Eval(Id("unlockCampaignSkin", "campaignLocationSkinId", "skin_ember_valley")), NullVar::Null);
    EXPECT_EQ(log, (Log{"skin skin_ember_valley"}));
    // An unknown skin is reported as an ArgumentException, where the schedule, troop level and
    // hero commands raise a plain Exception.
    EXPECT_EQ(Error(Id("unlockCampaignSkin", "campaignLocationSkinId", "x")),
              "ArgumentException: Campaign location skin id 'x' is not found!");
    EXPECT_EQ(log.size(), 1u);
}

// The sample world's bonus and restriction rows, loaded from data/ through the config manager.
struct SampleFeatureRulesTest : ::testing::Test, RulesTesting::RulesFixture {
    SampleFeatureRulesTest() {
        // The leading :: reaches the global Config namespace; inside this anonymous namespace a
        // plain Config is the alias of Model::Configs.
        manager = std::make_shared<::Config::ConfigManager>(
            std::make_shared<::Config::FileConfigStorage>(
                std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                std::make_shared<::Config::CompletedPrewarmer>()),
            nullptr);
        locator.Register<IConfigManager>(manager);
        locator.Register<Managers::SchedulerService>(scheduler);
        locator.Register<Managers::ContentManager>(content);
        locator.Register<Managers::IPlayerWalletManager>(std::make_shared<Wallet>(log));
        locator.Register<Managers::LocationSkinService>(std::make_shared<Skins>(log));
        locator.Register<Managers::CardsHelper>(std::make_shared<Cards>(log));
        locator.Register<Managers::RaceService>(std::make_shared<Races>(log));
        locator.Register<Managers::IAnalyticsManager>(std::make_shared<Analytics>(log));
        clock->SetTimestamp(1'700'000'000);
    }
    // Evaluates a restriction row with a null config, so it sees no caller data. The key has to
    // exist in the sample data, since the looked-up row is dereferenced.
    Meta::Command::VarPtr Restriction(const std::string& key) {
        return processor->Execute(*manager->RestrictionTable()->Item(key), nullptr);
    }

    Log log;
    std::shared_ptr<::Config::ConfigManager> manager;
    // Starts with no schedule active, unlike the first fixture, so the bonus has something to
    // activate.
    std::shared_ptr<Scheduler> scheduler = std::make_shared<Scheduler>(log);
    std::shared_ptr<Content> content = std::make_shared<Content>(log);
};

TEST_F(SampleFeatureRulesTest, BonusesChangeStateThroughTheServicesAndRestrictionsReadIt) {
    // Both restrictions are false before the bonus runs, so a later true is due to the bonus or to
    // the save change made below.
    EXPECT_EQ(Restriction("weekend_sale_running"), BooleanVar::FALSE);
    EXPECT_EQ(Restriction("roulette_open"), BooleanVar::FALSE);

    const auto& reward = *manager->BonusTable()->Item("valley_reward");
    EXPECT_EQ(processor->Execute(reward, nullptr), NullVar::Null);
    // The first entry is the sale restriction's question above.
    EXPECT_EQ(log, (Log{"active? weekend_sale", "skin skin_ember_valley", "money gold +250", "unlock roulette",
                        "active? weekend_sale", "activate weekend_sale"}));
    // The roulette content is the alias row's own, by identity.
    EXPECT_EQ(manager->Alias()->ContentRouletteRef(), manager->ContentTable()->Item("roulette"));

    EXPECT_EQ(Restriction("weekend_sale_running"), BooleanVar::TRUE);
    EXPECT_EQ(Restriction("roulette_open"), BooleanVar::FALSE);  // no current roulette yet
    // Written straight into the save, because the bonus unlocks the roulette content but does not
    // choose a wheel. With both conditions met the restriction opens.
    Section<Managers::SaveData::RouletteSaveData>().CurrenRouletteKey = "spring_wheel";
    EXPECT_EQ(Restriction("roulette_open"), BooleanVar::TRUE);

    // A second run does not activate the running sale again.
    log.clear();
    // Skin, money and unlock are carried out again. The activation alone depends on a query, which
    // now answers true because the scheduler double remembers the first run.
    processor->Execute(reward, nullptr);
    EXPECT_EQ(log, (Log{"skin skin_ember_valley", "money gold +250", "unlock roulette", "active? weekend_sale"}));

    // A troop gift names its level row; the squad is of that row's troop and level.
    log.clear();
    auto config = processor->GetDefaultConfig();
    config->StatisticData.SetItem("unitSource", std::string("promocode"));
    // The source is handed to the bonus in its config and reaches addTroops inside it, which is
    // why an analytics line comes before the squad.
    processor->Execute(*manager->BonusTable()->Item("recruit_gift"), config.get());
    EXPECT_EQ(log, (Log{"analytics 0 promocode", "squad footman 2 x1 @0", "race x1 source 18 at 1700000000"}));
}

}  // namespace

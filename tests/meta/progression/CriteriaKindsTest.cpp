/*
 * Feeds gameplay events to criteria processors and checks how far the matching quest checkers
 * advance, which screen their button opens and what the processors report as worth collecting. A
 * test makes a checker through the fixture, resolves the processor of the same kind from the
 * shared locator, feeds it and reads the checker's progress. The checker has to exist before the
 * event is fed, and it is torn down before the next case so that it no longer listens. The closing
 * tests cover the container itself: lazy construction, one key per processor, failure on a second
 * registration, and a run of all kinds with the server's UI helper.
 */
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../economy/NoOffers.h"
#include "NoDailyQuests.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/OfferBeginnerConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/QuestConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/state/ICommandProcessor.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "services/ServiceLocatorCore.h"

namespace Meta::Managers {
namespace {

using Core::ServiceLocation::ServiceLocatorCore;
using Model::Configs::Testing::FixtureConfigManager;

// Records which go-to operation a checker's button calls.
class RecordingUIHelper final : public ICriteriaUIHelper {
public:
    // Holds the latest call and is never cleared by the helper. A test that must prove no button
    // call happened has to write a marker here first, otherwise the name left by an earlier case
    // would still be read.
    std::string Last;
    void Go(GoCriteriaType) override { Last = "Go"; }
    bool IsGoAvailable(GoCriteriaType) override { return true; }
    // The key "lvl" yields a template with two placeholders, so a test can see which values are
    // filled in and in what order. Other keys come back unchanged, for example the default
    // description "d".
    std::string GetTranslation(const std::string& key) override { return key == "lvl" ? "{0} at {1}" : key; }
    void GoUseHero() override { Last = "GoUseHero"; }
    void GoAcquireHero() override { Last = "GoAcquireHero"; }
    void GoAcquireTroops() override { Last = "GoAcquireTroops"; }
    void GoCollectIdleChest() override { Last = "GoCollectIdleChest"; }
    void GoInappPurchase() override { Last = "GoInappPurchase"; }
    void GoKillUnits() override { Last = "GoKillUnits"; }
    void GoLvlUpTroops() override { Last = "GoLvlUpTroops"; }
    void GoOpenChest() override { Last = "GoOpenChest"; }
    void GoPlayArena() override { Last = "GoPlayArena"; }
    void GoWatchAds() override { Last = "GoWatchAds"; }
    void GoHeadhunt() override { Last = "GoHeadhunt"; }
    void GoPlayHonorHunt() override { Last = "GoPlayHonorHunt"; }
    void GoCompleteQuests() override { Last = "GoCompleteQuests"; }
    void GoTempleFuse() override { Last = "GoTempleFuse"; }
    void GoUseRoulette() override { Last = "GoUseRoulette"; }
    void GoExpeditions() override { Last = "GoExpeditions"; }
};

// Wires a real locator, the real checker factory and the on-disk fixture configs around a
// recording UI helper. GoogleTest builds a new fixture for each test, so checkers and progress do
// not leak from one test to the next, only between the cases inside one test.
class CriteriaKindsTest : public ::testing::Test {
public:
    // Passing null selects the recording helper. The delegated constructor initialises the members
    // before its body runs, so ui already exists when the body reads it.
    CriteriaKindsTest() : CriteriaKindsTest(nullptr) {}
    explicit CriteriaKindsTest(std::shared_ptr<ICriteriaUIHelper> helper) {
        locator.Register<DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<OfferService>(EconomyTesting::NoOffersFactory());
        // When a subclass passes its own helper, ui is still built but is not registered, so its
        // Last stays empty and must not be asserted on.
        locator.Register<ICriteriaUIHelper>(helper != nullptr ? helper : ui);
        // Not owned: the fixture's manager outlives the locator.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        // Registers factories, not finished objects: a processor is built when it is first
        // resolved, here through Processor or while a checker is being made.
        Dependencies::RegisterCriteriaProcessors(locator);
        // The quest rows make their checkers through the factory.
        Dependencies::RegisterLayerBridges(locator);
    }

    // Resolves a processor by its concrete type. The shared pointer from the locator is a
    // temporary, so the returned reference relies on the locator keeping the instance. Repeated
    // calls give the same object, which is why a checker made earlier sees what is fed here later.
    template <class P>
    P& Processor() {
        return *locator.GetInstance<P>();
    }

    // Makes a checker and starts it, so the caller can feed events at once. A null row means the
    // criterion has no settings of its own. The default target of 100 lies above the amounts the
    // tests feed with it, the largest being 90 gold, so those cases stay short of completion.
    std::shared_ptr<ICriteriaChecker> Make(CriteriaCheckerKind kind, const Model::Configs::IQuestCriteria* row = nullptr,
                                           int32_t target = 100, const std::string& description = "d") {
        auto checker = factory.CreateChecker(kind, "quest", "q", row, 0, target, description, locator);
        // Both this call and the creation above happen inside Make, so a test that expects a bad
        // row to throw wraps the whole helper and does not depend on which of the two steps
        // rejects it.
        checker->Initialize();
        return checker;
    }

    // Declared before the locator on purpose: members are destroyed in reverse order, so the
    // manager the locator points to without owning is still alive while the locator goes away.
    // Moving this line below the locator would break that.
    FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    // Shared with the locator, so the tests read through this pointer what a checker's button did
    // through the registered service.
    std::shared_ptr<RecordingUIHelper> ui = std::make_shared<RecordingUIHelper>();
    ServiceLocatorCore locator;
    CriteriaCheckerFactory factory;
};

// Runs one table row per kind: make the checker, feed its processor, compare the progress, press
// the button. The kind's number is added to a failure message, as the rows share the same
// assertions.
TEST_F(CriteriaKindsTest, BasicKindsCountOnePerPassAndGoWhereTheirButtonSays) {
    using K = CriteriaCheckerKind;
    struct Case {
        K kind;
        // A plain function pointer is enough because the lambdas capture nothing. They take auto&,
        // which makes the fixture a dependent type, hence the "template" keyword before Processor
        // in each of them.
        void (*feed)(CriteriaKindsTest&);
        // The total progress expected after the feed, which may combine several values or events.
        // Killing 3 of "x" and 4 of "y" gives 7, while the lucky chest row feeds three events and
        // expects 2, the argument of the pick; the 3 of the squad event is not added.
        int32_t amount;
        const char* go;
    };
    // Kinds whose feeding call carries no amount advance by 1. The others advance by the amount
    // they are handed, such as 7 arena points, 4 heals or 35 battle gold. The roulette event has
    // several numbers and the last one, 3, is what counts, not the 2 or the 50.
    const std::vector<Case> cases{
        {K::CriteriaPlayArena, [](auto& t) { t.template Processor<BasicCriteriaProcessor<CriteriaPlayArena>>().Process(); }, 1, "GoPlayArena"},
        {K::CriteriaWinArena, [](auto& t) { t.template Processor<BasicCriteriaProcessor<CriteriaWinArena>>().Process(); }, 1, "GoPlayArena"},
        {K::CriteriaWinCampaign, [](auto& t) { t.template Processor<BasicCriteriaProcessor<CriteriaWinCampaign>>().Process(); }, 1, "GoKillUnits"},
        {K::CriteriaWinHeadhuntMissions, [](auto& t) { t.template Processor<BasicCriteriaProcessor<CriteriaWinHeadhuntMissions>>().Process(); }, 1, "GoHeadhunt"},
        {K::CriteriaWinHeadhuntSets, [](auto& t) { t.template Processor<BasicCriteriaProcessor<CriteriaWinHeadhuntSets>>().Process(); }, 1, "GoHeadhunt"},
        {K::CriteriaPlayHonorHunt, [](auto& t) { t.template Processor<BasicCriteriaProcessor<CriteriaPlayHonorHunt>>().Process(); }, 1, "GoPlayHonorHunt"},
        {K::CriteriaInappPurchase, [](auto& t) { t.template Processor<InappPurchaseCriteriaProcessor>().Process(); }, 1, "GoInappPurchase"},
        {K::CriteriaAcquireArenaPoints, [](auto& t) { t.template Processor<AcquireArenaPointsCriteriaProcessor>().Process(7); }, 7, "GoPlayArena"},
        {K::CriteriaBattleHealCount, [](auto& t) { t.template Processor<HealTroopsCriteriaProcessor>().ProcessHeal(4); }, 4, "GoKillUnits"},
        {K::CriteriaAcquireBattleGold, [](auto& t) { t.template Processor<EventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>>().ProcessEvent(EventApplyRewardsForBattleSoft(35)); }, 35, "GoKillUnits"},
        {K::CriteriaAcquireHero, [](auto& t) { t.template Processor<EventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>>().ProcessEvent(EventHeroProgressAdded(nullptr, 12, 1)); }, 12, "GoAcquireHero"},
        {K::CriteriaUseTempleFuse, [](auto& t) { t.template Processor<EventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>>().ProcessEvent(EventTempleFuse({}, nullptr)); }, 1, "GoTempleFuse"},
        {K::CriteriaUseRoulette, [](auto& t) { t.template Processor<EventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>>().ProcessEvent(EventRouletteSpinCall(2, 50, Progression::SpinCallSource{}, 3)); }, 3, "GoUseRoulette"},
        {K::CriteriaKillHero, [](auto& t) { t.template Processor<KillHeroCriteriaProcessor>().ProcessKilledHeroes({{"x", 3}, {"y", 4}}); }, 7, "GoKillUnits"},
        {K::CriteriaOpenExpeditionChest, [](auto& t) { t.template Processor<EventCriteriaProcessor<CriteriaOpenExpeditionChest, EventExpeditionRewardFactionClaimCall>>().ProcessEvent(EventExpeditionRewardFactionClaimCall(nullptr, {})); }, 1, "GoExpeditions"},
        {K::CriteriaLuckyChestUnit, [](auto& t) { auto& p = t.template Processor<EventManyCriteriaProcessor<CriteriaLuckyChestUnit>>(); p.ProcessEvent(EventLuckyChestOpened(nullptr)); p.ProcessEvent(EventLuckyChestPick(2)); p.ProcessEvent(EventSquadGained({}, 3)); }, 2, "GoKillUnits"},
    };
    for (const Case& c : cases) {
        // Has to come before the feed: progress is collected by a live checker, and a processor
        // fed earlier would have nobody to tell.
        auto checker = Make(c.kind);
        c.feed(*this);
        EXPECT_EQ(checker->Progress(), c.amount) << static_cast<int>(c.kind);
        checker->OnGoClick();
        EXPECT_EQ(ui->Last, c.go) << static_cast<int>(c.kind);
        // Acquiring a hero is the one kind in this table with the gacha flag; the remaining rows
        // expect the battle flag. A new row with another flag needs this condition extended.
        EXPECT_EQ(checker->NotificationViewFlags(), c.kind == K::CriteriaAcquireHero
                                                        ? NotificationViewFlags::GachaIsNotVisible
                                                        : NotificationViewFlags::BattleIsNotRunning);
        checker->TearDown();
    }
}

// The processor answers from its registered checkers, so a caller can ask first and skip gathering
// heal data that no quest wants. Before Make the answer is false, afterwards true.
TEST_F(CriteriaKindsTest, HealIsNeededOnlyWhileAHealCheckerIsRegistered) {
    EXPECT_FALSE(Processor<HealTroopsCriteriaProcessor>().NeedHeal());
    auto checker = Make(CriteriaCheckerKind::CriteriaBattleHealCount);
    EXPECT_TRUE(Processor<HealTroopsCriteriaProcessor>().NeedHeal());
    // A heal checker must not make the hero kill processor ask for units: each processor answers
    // for its own kind.
    EXPECT_TRUE(Processor<KillHeroCriteriaProcessor>().NeedUnitInfo("x") == false);
}

// Covers both ways a level is reported, a single squad upgrade and a merge of many, against the
// level and comparison stored in the criterion row.
TEST_F(CriteriaKindsTest, LevelUpCountsLevelsByItsComparison) {
    struct Case {
        int32_t level;
        // Null leaves the comparison unset in the row, which is a different case from a comparison
        // word the criterion does not know.
        const char* compare;
        // The size picks the route: one entry goes in as a squad upgrade, any other number as a
        // merge. Keep two or more entries in a row that is meant to test merging.
        std::list<int32_t> reached;
        int32_t expected;
    };
    // With level 4 and "gte", reaching 5 counts and reaching 4 does not, so a merge to 4 and 5
    // gives 1. With "eq" the same merge also gives 1, this time for the 4. Level 0 accepts any
    // reached level whatever the comparison: "eq" with 4 and 5 gives 2. The word "lt" is not
    // recognised and counts nothing, neither for 1 nor for 9.
    const std::vector<Case> cases{
        {4, "gte", {5}, 1}, {4, "gte", {4}, 0}, {4, "eq", {4}, 1},       {4, "eq", {5}, 0},
        {0, nullptr, {1}, 1}, {4, "gte", {4, 5}, 1}, {4, "eq", {4, 5}, 1}, {0, "eq", {4, 5}, 2},
        {4, "lt", {1, 9}, 0},
    };
    for (const Case& c : cases) {
        Model::Configs::QuestCriteriaLevelUpTroopsConfig row;
        row.SetLevel(c.level);
        row.SetLevelCompare(c.compare == nullptr ? std::nullopt : std::optional<std::string>(c.compare));
        auto checker = Make(CriteriaCheckerKind::CriteriaLevelUpTroops, &row);
        auto& processor = Processor<LevelUpTroopsCriteriaProcessor>();
        // The upgrade call takes a whole squad and the merge call a bare list of levels, so the
        // two routes could drift apart; the table holds them to the same counting rule.
        if (c.reached.size() == 1) {
            processor.ProcessSquadUpgraded(Army::SquadData(1, "footman", c.reached.front(), 0));
        } else {
            processor.ProcessMergeAll(c.reached);
        }
        EXPECT_EQ(checker->Progress(), c.expected) << c.level << " " << (c.compare ? c.compare : "-");
        // Without this the checker would remain registered with the processor, which is the same
        // object in all the cases, and would go on reacting to later feeds.
        checker->TearDown();
    }
}

// The description passed to Make is a translation key. The helper turns "lvl" into "{0} at {1}",
// and the checker fills in the target 6 and then the row's level 4, which gives "6 at 4".
TEST_F(CriteriaKindsTest, LevelUpDescriptionNamesTargetAndLevel) {
    Model::Configs::QuestCriteriaLevelUpTroopsConfig row;
    row.SetLevel(4);
    auto checker = Make(CriteriaCheckerKind::CriteriaLevelUpTroops, &row, 6, "lvl");
    EXPECT_EQ(checker->GetDescriptionLocalized(), "6 at 4");
    checker->OnGoClick();
    EXPECT_EQ(ui->Last, "GoLvlUpTroops");
}

// The set of watched units follows the live checkers: it widens when one is made and shrinks when
// one is torn down. Callers use the answer to decide whether a unit's details are needed.
TEST_F(CriteriaKindsTest, KillTroopsWatchesTheKeysOfItsCheckers) {
    const auto& quests = *config->QuestTable();
    // This row comes from the fixture configs, so the test depends on that quest naming the wolf
    // as its unit.
    auto wolves = Make(CriteriaCheckerKind::CriteriaKillTroops, quests["quest_kill_wolves"]->Criteria());
    auto& processor = Processor<KillTroopsCriteriaProcessor>();
    EXPECT_TRUE(processor.NeedUnitInfo("wolf"));
    EXPECT_FALSE(processor.NeedUnitInfo("footman"));

    // Without a row there is no unit filter, so from here on the footman is wanted as well.
    auto any = Make(CriteriaCheckerKind::CriteriaKillTroops);
    EXPECT_TRUE(processor.NeedUnitInfo("footman"));
    // One call serves both checkers. The wolf checker takes 2 and leaves the 5 footmen, the
    // unfiltered one takes 2 + 5 = 7.
    processor.ProcessKilledTroops({{"wolf", 2}, {"footman", 5}});
    EXPECT_EQ(wolves->Progress(), 2);
    EXPECT_EQ(any->Progress(), 7);
    wolves->OnGoClick();
    EXPECT_EQ(ui->Last, "GoKillUnits");

    // The unfiltered checker goes first so that the two effects can be told apart: the footman
    // stops being watched at once, the wolf only after its own checker is gone.
    any->TearDown();
    EXPECT_FALSE(processor.NeedUnitInfo("footman"));
    wolves->TearDown();
    EXPECT_FALSE(processor.NeedUnitInfo("wolf"));
}

// Takes the path a real quest takes, from config row to checker, where the other tests call the
// factory directly. It therefore also covers the bridges registered by the fixture.
TEST_F(CriteriaKindsTest, AQuestRowBuildsItsCheckerThroughTheRealFactory) {
    const auto& row = *config->QuestTable()->operator[]("quest_level_up_troops");
    // The row's own CreateChecker takes the locator in the middle, while the factory used in Make
    // takes it last.
    auto checker = row.Criteria()->CreateChecker("quest", row.Key(), locator, 0, row.Count(), "d");
    // An assertion that ends the test: the lines below would dereference a null checker if the
    // factory returned nothing.
    ASSERT_NE(std::dynamic_pointer_cast<CriteriaLevelUpTroops>(checker), nullptr);
    checker->Initialize();
    // Two levels are merged but the progress is 1, so the level condition of the row reached the
    // checker and let just one of them through.
    Processor<LevelUpTroopsCriteriaProcessor>().ProcessMergeAll({3, 4});
    EXPECT_EQ(checker->Progress(), 1);
}

// Two criteria with different filters listen to the same calls: one wants a faction and a win, the
// other a given hero whatever the result.
TEST_F(CriteriaKindsTest, UseHeroCountsMatchingHeroesAndLooksKeysUpOnlyWhenWatched) {
    auto& processor = Processor<UseHeroCriteriaProcessor>();
    EXPECT_NO_THROW(processor.SetHeroUsed("no_such_hero", true));  // nobody watches: not looked up

    Model::Configs::QuestCriteriaUseHeroConfig human;
    human.SetFactionId("human");
    human.SetRequireWin(true);
    Model::Configs::QuestCriteriaUseHeroConfig mage;
    mage.SetHeroId("ash_mage");
    auto humans = Make(CriteriaCheckerKind::CriteriaUseHero, &human);
    // No win is required here, so the lost battle of the ash mage further down still counts for
    // this checker.
    auto mages = Make(CriteriaCheckerKind::CriteriaUseHero, &mage);

    processor.SetHeroUsed("ember_knight", false);  // a loss: the win-only criterion skips it
    processor.SetHeroUsed("ember_knight", true);
    // Totals after the three calls: the faction checker has 1, from the knight's win, and the mage
    // checker has 1, from this loss. The faction checker skips this call.
    processor.SetHeroUsed("ash_mage", false);
    EXPECT_EQ(humans->Progress(), 1);
    EXPECT_EQ(mages->Progress(), 1);
    // The same unknown key was harmless at the start of the test. Now checkers are listening, the
    // hero has to be looked up to apply their filters, and the lookup throws.
    EXPECT_THROW(processor.SetHeroUsed("no_such_hero", true), Ember::Exception);

    const auto& heroes = *config->HeroTable();
    EXPECT_TRUE(processor.NeedHeroInfo(*heroes["ember_knight"]));  // RequireWin is not looked at
    // With the mage checker gone the faction filter is the only one left, and the ash mage does
    // not pass it.
    mages->TearDown();
    EXPECT_FALSE(processor.NeedHeroInfo(*heroes["ash_mage"]));
    humans->OnGoClick();
    EXPECT_EQ(ui->Last, "GoUseHero");
}

// Three conditions must hold together: the ad was used, a reward list exists, and it contains a
// money entry with a positive amount. Each failing row breaks exactly one of them.
TEST_F(CriteriaKindsTest, WatchedAdsCountOnlyAnAdRewardThatPaidMoney) {
    using Modes::MatchReward;
    using Modes::MatchRewardType;
    // Money stands second on purpose: a check that looked at the first reward alone would miss it.
    const std::vector<MatchReward> money{{MatchRewardType::Crystals, 5, false, ""}, {MatchRewardType::Money, 1, false, ""}};
    // A money entry of amount 0 does not count, and neither does a positive amount of another
    // reward type.
    const std::vector<MatchReward> noMoney{{MatchRewardType::Money, 0, false, ""}, {MatchRewardType::HeroChest, 3, false, ""}};
    struct Case {
        bool useAds;
        const std::vector<MatchReward>* rewards;
        int32_t expected;
    };
    // A null list stands for a match without rewards and must give 0, not a crash.
    for (const Case& c : {Case{true, &money, 1}, Case{false, &money, 0}, Case{true, &noMoney, 0}, Case{true, nullptr, 0}}) {
        auto checker = Make(CriteriaCheckerKind::CriteriaWatchAds);
        Processor<WatchAdsCriteriaProcessor>().Process(c.useAds, c.rewards);
        EXPECT_EQ(checker->Progress(), c.expected);
        checker->OnGoClick();
        EXPECT_EQ(ui->Last, "GoWatchAds");
        checker->TearDown();
    }
}

// Both offers go through the same call, and the flag on the offer decides. The plain one keeps its
// default flag and adds nothing, so the progress stays at 1.
TEST_F(CriteriaKindsTest, PromoPurchasesCountOnlyPromotions) {
    Model::Configs::OfferBeginnerConfig promo, plain;
    promo.SetIsPromoFlag(true);
    auto checker = Make(CriteriaCheckerKind::CriteriaInappPurchaseFlag);
    auto& processor = Processor<InappPurchaseFlagCriteriaProcessor>();
    processor.Process(promo);
    processor.Process(plain);
    EXPECT_EQ(checker->Progress(), 1);
    checker->OnGoClick();
    EXPECT_EQ(ui->Last, "GoInappPurchase");
}

// The event carries 90 gold and 4 gems, and the criterion's currency picks which number is added.
// A currency the event does not carry, or an empty one, adds 0 and does not throw.
TEST_F(CriteriaKindsTest, IdleChestCountsTheAmountOfItsCurrency) {
    struct Case {
        const char* currency;
        int32_t expected;
    };
    for (const Case& c : {Case{"gems", 4}, Case{"gold", 90}, Case{"shards", 0}, Case{"", 0}}) {
        Model::Configs::QuestCriteriaCollectFromIdleChestConfig row;
        row.SetCurrencyId(std::string(c.currency));
        auto checker = Make(CriteriaCheckerKind::CriteriaCollectFromIdleChest, &row);
        Processor<EventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>>().ProcessEvent(
            EventPassiveReward(90, 4));
        EXPECT_EQ(checker->Progress(), c.expected) << c.currency;
        checker->OnGoClick();
        EXPECT_EQ(ui->Last, "GoCollectIdleChest");
        checker->TearDown();
    }
}

// A row names its chest by a short type word, which is matched to a chest of the campaign table.
// Opening that chest adds the number opened.
TEST_F(CriteriaKindsTest, OpenChestCountsTheAliasChestOfItsType) {
    const auto& chests = *config->CampaignChestTable();
    const auto* troops = chests["campaign_chest_troops"];
    const auto* heroes = chests["campaign_chest_heroes"];
    Model::Configs::QuestCriteriaOpenChestConfig row;
    row.SetType("troops");
    auto checker = Make(CriteriaCheckerKind::CriteriaOpenChest, &row);
    auto& processor = Processor<EventCriteriaProcessor<CriteriaOpenChest, EventCampaignChestOpen>>();
    processor.ProcessEvent(EventCampaignChestOpen(troops, 2));
    // This chest is of the other type, so the progress stays at the 2 from the call before.
    processor.ProcessEvent(EventCampaignChestOpen(heroes, 1));
    EXPECT_EQ(checker->Progress(), 2);
    checker->OnGoClick();
    EXPECT_EQ(ui->Last, "GoOpenChest");

    // The word in the row is "hero", although the chest's key ends in "heroes". The row is reused
    // from here on, so the first checker is not asserted on again.
    row.SetType("hero");
    auto hero = Make(CriteriaCheckerKind::CriteriaOpenChest, &row);
    processor.ProcessEvent(EventCampaignChestOpen(heroes, 1));
    EXPECT_EQ(hero->Progress(), 1);

    // Unknown and empty types are refused while the checker is being made, not when the first
    // chest is opened. The empty word leaves two spaces in a row in the message.
    for (const char* type : {"gold", ""}) {
        row.SetType(std::string(type));
        try {
            // The result is dropped because the call is expected to throw. If it does not, FAIL
            // reports the type and leaves the test.
            Make(CriteriaCheckerKind::CriteriaOpenChest, &row);
            FAIL() << type;
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), "Can't parse " + std::string(type) + " in the QuestCriteriaLootboxOpened class");
        }
    }
}

// The event names the claimed quest, and the criterion counts it if that quest belongs to the
// row's set.
TEST_F(CriteriaKindsTest, CompleteQuestCountsClaimsOfItsSet) {
    struct Case {
        const char* set;
        const char* quest;
        int32_t expected;
    };
    // In the fixture data the wolf quest is in set a and the troop chest quest in set b. A set
    // that does not exist simply matches nothing; it is not an error.
    for (const Case& c : {Case{"quest_set_daily_a", "quest_kill_wolves", 1}, Case{"quest_set_daily_a", "quest_open_troop_chest", 0},
                          Case{"quest_set_daily_b", "quest_open_troop_chest", 1}, Case{"no_such_set", "quest_kill_wolves", 0}}) {
        Model::Configs::QuestCriteriaCompleteQuestConfig row;
        // Rows loaded from the tables are not built by hand like this one, so here the config
        // manager has to be handed over explicitly before the row is used.
        row.SetConfigManager(config.Manager());
        row.SetQuestSetId(std::string(c.set));
        auto checker = Make(CriteriaCheckerKind::CriteriaCompleteQuest, &row);
        Processor<EventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>>().ProcessEvent(
            EventDailyQuestReward(c.quest, Progression::QuestGroupType{}, nullptr));
        EXPECT_EQ(checker->Progress(), c.expected) << c.set << " " << c.quest;
        checker->OnGoClick();
        EXPECT_EQ(ui->Last, "GoCompleteQuests");
        checker->TearDown();
    }
}

// A run counts as 1 when it is not a tutorial and passes the faction, rarity and hero filters that
// are set. The button leads to the expeditions even in the rows where nothing was counted.
TEST_F(CriteriaKindsTest, ExpeditionCountsNonTutorialRunsPassingItsFilters) {
    const auto& heroes = *config->HeroTable();
    const auto* knight = heroes["ember_knight"];  // epic
    struct Case {
        const char* faction;
        const char* rarity;
        const char* hero;
        bool tutorial;
        int32_t expected;
    };
    // A filter that is null or empty lets everything through. Set filters must all agree: in the
    // last row faction and rarity match, but the hero is the ash mage while the knight was sent,
    // so the result is 0.
    const std::vector<Case> cases{
        {nullptr, nullptr, nullptr, false, 1}, {nullptr, nullptr, nullptr, true, 0}, {"", "", "", false, 1},
        {"north", nullptr, nullptr, false, 1}, {"south", nullptr, nullptr, false, 0},
        {nullptr, "epic", nullptr, false, 1},  {nullptr, "rare", nullptr, false, 0},
        {nullptr, nullptr, "ember_knight", false, 1}, {"north", "epic", "ash_mage", false, 0},
    };
    // Keeps null and the empty string apart: null becomes an unset option, "" a set but empty one.
    // Folding them together would leave the all-empty row untested.
    auto text = [](const char* t) { return t == nullptr ? std::nullopt : std::optional<std::string>(t); };
    for (const Case& c : cases) {
        Model::Configs::QuestCriteriaExpeditionConfig row;
        row.SetExpeditionFactionId(text(c.faction));
        row.SetHeroRarityId(text(c.rarity));
        row.SetHeroId(text(c.hero));
        // The faction stays "north" in all cases, so the "south" row is the one that shows the
        // faction filter rejecting a run.
        Model::Configs::ExpeditionConfig expedition;
        expedition.SetFactionId("north");
        expedition.SetIsTutorial(c.tutorial);
        auto checker = Make(CriteriaCheckerKind::CriteriaExpedition, &row);
        Processor<EventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>>().ProcessEvent(
            EventExpeditionCompleted(&expedition, knight, nullptr));
        EXPECT_EQ(checker->Progress(), c.expected)
            << (c.faction ? c.faction : "-") << " " << (c.rarity ? c.rarity : "-") << " " << (c.hero ? c.hero : "-");
        checker->OnGoClick();
        EXPECT_EQ(ui->Last, "GoExpeditions");
        checker->TearDown();
    }
}

// Sends the same six events to a checker for each source and checks after each one how far the
// progress moved, so both the events that count and those that must not are covered.
TEST_F(CriteriaKindsTest, AcquireTroopsCountsTheEventsOfItsSource) {
    const auto& troops = *config->TroopsTable();
    const auto* wolf = troops["wolf"];        // rare
    const auto* footman = troops["footman"];  // common
    auto text = [](const char* t) { return t == nullptr ? std::nullopt : std::optional<std::string>(t); };
    struct Case {
        const char* source;
        const char* rarity;
        const char* compare;
        // Expected change for each event in the order the steps below send them. The fuse has two
        // columns because its outcome depends on the rarity of the troop produced.
        int32_t squad, lucky, fuseWolf, fuseFootman, expedition;
        const char* go;
    };
    // An unset source listens for gained squads, while an empty one listens for nothing and its
    // button goes nowhere. Here "gte" includes equality: the rare wolf passes a "rare" threshold.
    // With "common" and "gte" both troops count, with "common" and "eq" just the footman. A fuse
    // row without a comparison counts nothing, though its button still works.
    const std::vector<Case> cases{
        {nullptr, nullptr, nullptr, 1, 0, 0, 0, 0, "GoAcquireTroops"},
        {"", nullptr, nullptr, 0, 0, 0, 0, 0, "none"},
        {"luckyChest", nullptr, nullptr, 0, 1, 0, 0, 0, "GoKillUnits"},
        {"expeditionChest", nullptr, nullptr, 0, 0, 0, 0, 1, "GoExpeditions"},
        {"fuse", "rare", "gte", 0, 0, 1, 0, 0, "GoTempleFuse"},
        {"fuse", "common", "gte", 0, 0, 1, 1, 0, "GoTempleFuse"},
        {"fuse", "rare", "eq", 0, 0, 1, 0, 0, "GoTempleFuse"},
        {"fuse", "common", "eq", 0, 0, 0, 1, 0, "GoTempleFuse"},
        {"fuse", "common", nullptr, 0, 0, 0, 0, 0, "GoTempleFuse"},
    };
    auto& processor = Processor<EventManyCriteriaProcessor<CriteriaAcquireTroops>>();
    for (const Case& c : cases) {
        Model::Configs::QuestCriteriaAcquireTroopsConfig row;
        row.SetConfigManager(config.Manager());
        row.SetSource(text(c.source));
        row.SetRarityId(text(c.rarity));
        row.SetRarityCompare(text(c.compare));
        auto checker = Make(CriteriaCheckerKind::CriteriaAcquireTroops, &row);
        const std::string label = std::string(c.source ? c.source : "-") + " " + (c.rarity ? c.rarity : "-") + " " +
                                  (c.compare ? c.compare : "-");
        // Measures the change and not the total, because the progress of one checker adds up over
        // all the steps.
        auto step = [&](const Ember::ClassEvent& event, int32_t expected, const char* what) {
            const int32_t before = checker->Progress();
            processor.ProcessEvent(event);
            EXPECT_EQ(checker->Progress() - before, expected) << label << ": " << what;
        };
        // The squad event carries 4, yet one event moves the progress by 1 at most. The 10 in the
        // expedition event is likewise not added.
        step(EventSquadGained({}, 4), c.squad, "squad");
        step(EventLuckyChestPick(1), c.lucky, "pick");
        step(EventTempleFuse({}, wolf), c.fuseWolf, "fuse wolf");
        step(EventTempleFuse({}, footman), c.fuseFootman, "fuse footman");
        step(EventExpeditionRewardFactionSelected(nullptr, "card", 10), c.expedition, "expedition");
        // An event type none of the sources listens to has to pass without effect, whatever the
        // row says.
        step(EventLuckyChestRewardClaimCall(nullptr, {}), 0, "unlisted");
        // Without this marker the empty source, which makes no call, would be compared with the
        // name the previous case left behind.
        ui->Last = "none";
        checker->OnGoClick();
        EXPECT_EQ(ui->Last, c.go) << label;
        EXPECT_EQ(checker->NotificationViewFlags(), NotificationViewFlags::GachaIsNotVisible);
        checker->TearDown();
    }
}

// Builds its own locator to look at the registration alone: nothing may be constructed early, each
// processor must be reachable by class and by interface, and registering twice must fail.
TEST(CriteriaRegistrationTest, RegistersLazilyOneProcessorPerKind) {
    ServiceLocatorCore locator;
    // Counts how often the daily quest factory runs. It must still be 0 after the registration,
    // which shows that registering the processors does not resolve the services they use.
    int built = 0;
    locator.Register<DailyQuestManager>([&] {
        ++built;
        return std::make_shared<ProgressionTesting::NoDailyQuests>();
    });
    locator.Register<OfferService>(EconomyTesting::NoOffersFactory());
    locator.Register<ICriteriaUIHelper>(std::make_shared<DummyCriteriaUIHelper>());
    // Taken before the call under test, so that the difference checked later holds just the
    // entries the processors added.
    const int hostServices = locator.Instances.Count();
    Dependencies::RegisterCriteriaProcessors(locator);
    EXPECT_EQ(built, 0);

    auto play = locator.GetInstance<ICriteriaProcessor<CriteriaPlayArena>>();
    auto win = locator.GetInstance<ICriteriaProcessor<CriteriaWinArena>>();
    ASSERT_NE(play, nullptr);
    // The two interfaces are unrelated types that cannot be compared directly, so the addresses
    // are compared as untyped pointers.
    EXPECT_NE(static_cast<void*>(play.get()), static_cast<void*>(win.get()));
    // The interface key and the class key must lead to one object. With two, a checker registered
    // through one would never hear what is fed through the other.
    EXPECT_EQ(play, locator.GetInstance<BasicCriteriaProcessor<CriteriaPlayArena>>());

    // Rows 10 to 26: every closed form of a generic processor is a key of its own.
    const std::vector<std::string> generic{
        Ember::TypeName<BasicCriteriaProcessor<CriteriaPlayArena>>(),
        Ember::TypeName<BasicCriteriaProcessor<CriteriaWinArena>>(),
        Ember::TypeName<BasicCriteriaProcessor<CriteriaWinCampaign>>(),
        Ember::TypeName<BasicCriteriaProcessor<CriteriaWinHeadhuntMissions>>(),
        Ember::TypeName<BasicCriteriaProcessor<CriteriaWinHeadhuntSets>>(),
        Ember::TypeName<BasicCriteriaProcessor<CriteriaPlayHonorHunt>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaOpenChest, EventCampaignChestOpen>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaOpenExpeditionChest, EventExpeditionRewardFactionClaimCall>>(),
        Ember::TypeName<EventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>>(),
        Ember::TypeName<EventManyCriteriaProcessor<CriteriaAcquireTroops>>(),
        Ember::TypeName<EventManyCriteriaProcessor<CriteriaLuckyChestUnit>>()};
    // A set drops duplicates, so 17 proves that the names differ: 6 basic, 9 single-event and 2
    // many-event processors. Equal names would collide as container keys.
    EXPECT_EQ(std::set<std::string>(generic.begin(), generic.end()).size(), 17u);
    // Each of the 26 rows adds its processor and its interface.
    EXPECT_EQ(locator.Instances.Count() - hostServices, 26 * 2);
    EXPECT_NE(locator.GetInstance<ICriteriaProcessor<CriteriaAcquireBattleGold>>(), nullptr);

    try {
        // The failure names the first key that is already taken, so the expected text also pins
        // the WatchAds processor as the first one registered.
        Dependencies::RegisterCriteriaProcessors(locator);
        FAIL() << "a second registration must fail";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Meta.Managers.WatchAdsCriteriaProcessor is already presented in container. Can't allow more "
                  "than one instance factory!");
    }
}

// Starts from an empty locator without the services a host adds, so it shows that the whole layer
// can be registered before those exist.
TEST(CriteriaRegistrationTest, RegisterMetaAddsTheProcessorsAndTheCommandsOnce) {
    ServiceLocatorCore locator;
    Dependencies::RegisterMeta(locator);
    int built = 0;
    for (const auto& [type, entry] : locator.Instances) {
        // The entry holds an instance once something has been resolved. This must be counted
        // before the GetInstance call below, which builds one.
        built += entry->InstancedEntry != nullptr ? 1 : 0;
    }
    EXPECT_EQ(built, 0);
    EXPECT_NE(locator.GetInstance<CommandProcessor::ICommandProcessor<
                  CommandProcessor::Commands::Managers::InitializePlayerStateCommand>>(),
              nullptr);
    try {
        Dependencies::RegisterMeta(locator);
        FAIL() << "a second registration must fail";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Meta.Managers.WatchAdsCriteriaProcessor is already presented in container. Can't allow more "
                  "than one instance factory!");
    }
}

// The server's helper navigates and translates nothing: no feeding operation may ask it to.
class ServerCriteriaKindsTest : public CriteriaKindsTest {
public:
    ServerCriteriaKindsTest() : CriteriaKindsTest(std::make_shared<DummyCriteriaUIHelper>()) {}
};

// Makes one checker of each kind and calls the feeding operations and the questions that go with
// them. None may throw, and the final count shows that the events really arrived.
TEST_F(ServerCriteriaKindsTest, EveryFeedingOperationRunsWithTheServerHelper) {
    using K = CriteriaCheckerKind;
    Model::Configs::QuestCriteriaOpenChestConfig chest;
    chest.SetType("troops");
    Model::Configs::QuestCriteriaCompleteQuestConfig quests;
    quests.SetConfigManager(config.Manager());
    quests.SetQuestSetId("quest_set_daily_a");
    Model::Configs::QuestCriteriaCollectFromIdleChestConfig gold;
    gold.SetCurrencyId("gold");
    // These three kinds are given a row with settings that match the events fed below. The rest
    // run with null, which means without filters.
    const std::map<K, const Model::Configs::IQuestCriteria*> rows{
        {K::CriteriaOpenChest, &chest}, {K::CriteriaCompleteQuest, &quests}, {K::CriteriaCollectFromIdleChest, &gold}};
    std::vector<std::shared_ptr<ICriteriaChecker>> checkers;
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on this
    // kind staying the last. A kind added behind it would be left out unnoticed.
    for (int kind = 0; kind <= static_cast<int>(K::CriteriaWinHeadhuntSets); ++kind) {
        const auto k = static_cast<K>(kind);
        checkers.push_back(Make(k, rows.contains(k) ? rows.at(k) : nullptr, 1000));
    }
    const auto* wolf = (*config->TroopsTable())["wolf"];
    // Left at its defaults, it must not count as a tutorial, or the expedition checker would not
    // move and the total would be one short.
    Model::Configs::ExpeditionConfig expedition;
    Model::Configs::OfferBeginnerConfig offer;
    offer.SetIsPromoFlag(true);
    const std::vector<Modes::MatchReward> money{{Modes::MatchRewardType::Money, 1, false, ""}};
    auto feedAll = [&] {
        Processor<WatchAdsCriteriaProcessor>().Process(true, &money);
        Processor<UseHeroCriteriaProcessor>().SetHeroUsed("ember_knight", true);
        (void)Processor<UseHeroCriteriaProcessor>().NeedHeroInfo(*(*config->HeroTable())["ember_knight"]);
        (void)Processor<KillTroopsCriteriaProcessor>().NeedUnitInfo("wolf");
        Processor<KillTroopsCriteriaProcessor>().ProcessKilledTroops({{"wolf", 1}});
        (void)Processor<KillHeroCriteriaProcessor>().NeedUnitInfo("x");
        Processor<KillHeroCriteriaProcessor>().ProcessKilledHeroes({{"x", 1}});
        (void)Processor<HealTroopsCriteriaProcessor>().NeedHeal();
        Processor<HealTroopsCriteriaProcessor>().ProcessHeal(1);
        Processor<LevelUpTroopsCriteriaProcessor>().ProcessSquadUpgraded(Army::SquadData(1, "footman", 2, 0));
        Processor<LevelUpTroopsCriteriaProcessor>().ProcessMergeAll({2, 3});
        Processor<InappPurchaseCriteriaProcessor>().Process();
        Processor<InappPurchaseFlagCriteriaProcessor>().Process(offer);
        // Zero points are accepted without an error and add nothing, which is why this kind is
        // missing from the total at the end.
        Processor<AcquireArenaPointsCriteriaProcessor>().Process(0);
        Processor<BasicCriteriaProcessor<CriteriaPlayArena>>().Process();
        Processor<BasicCriteriaProcessor<CriteriaWinArena>>().Process();
        Processor<BasicCriteriaProcessor<CriteriaWinCampaign>>().Process();
        Processor<BasicCriteriaProcessor<CriteriaWinHeadhuntMissions>>().Process();
        Processor<BasicCriteriaProcessor<CriteriaWinHeadhuntSets>>().Process();
        Processor<BasicCriteriaProcessor<CriteriaPlayHonorHunt>>().Process();
        Processor<EventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>>().ProcessEvent(
            EventHeroProgressAdded(nullptr, 1, 1));
        Processor<EventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>>().ProcessEvent(
            EventPassiveReward(1, 1));
        Processor<EventCriteriaProcessor<CriteriaOpenChest, EventCampaignChestOpen>>().ProcessEvent(
            EventCampaignChestOpen((*config->CampaignChestTable())["campaign_chest_troops"], 1));
        Processor<EventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>>().ProcessEvent(
            EventDailyQuestReward("quest_kill_wolves", Progression::QuestGroupType{}, nullptr));
        Processor<EventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>>().ProcessEvent(
            EventApplyRewardsForBattleSoft(1));
        Processor<EventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>>().ProcessEvent(
            EventRouletteSpinCall(0, 1, Progression::SpinCallSource{}, 1));
        // The hero is null here. The checker has no row and so no hero or rarity filter, and the
        // run must still count.
        Processor<EventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>>().ProcessEvent(
            EventExpeditionCompleted(&expedition, nullptr, nullptr));
        Processor<EventCriteriaProcessor<CriteriaOpenExpeditionChest, EventExpeditionRewardFactionClaimCall>>()
            .ProcessEvent(EventExpeditionRewardFactionClaimCall(nullptr, {}));
        Processor<EventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>>().ProcessEvent(
            EventTempleFuse({}, wolf));
        Processor<EventManyCriteriaProcessor<CriteriaAcquireTroops>>().ProcessEvent(EventSquadGained({}, 1));
        Processor<EventManyCriteriaProcessor<CriteriaLuckyChestUnit>>().ProcessEvent(EventLuckyChestPick(1));
    };
    EXPECT_NO_THROW(feedAll());
    int advanced = 0;
    for (const auto& checker : checkers) {
        // Counts checkers that moved, not how far. The level-up checker is fed twice and still
        // adds 1.
        advanced += checker->Progress() > 0 ? 1 : 0;
    }
    // Every kind but the arena points, handed 0, moved.
    EXPECT_EQ(advanced, 25);
}

}  // namespace
}  // namespace Meta::Managers

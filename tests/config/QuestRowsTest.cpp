// Quest and criteria rows: a criterion parsed once into its kind, the checker each kind asks
// the factory for, the quest set maps and the daily node graph.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "config/ConfigPrewarmer.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/CriteriaConfig.h"
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "config/economy/QuestNodeConfig.h"
#include "config/economy/QuestNodeNestedConfig.h"
#include "config/economy/QuestRatioScheduleConfig.h"
#include "config/economy/QuestRatioScheduleNestedConfig.h"
#include "config/economy/QuestSetConfig.h"
#include "config/economy/QuestSetNestedConfig.h"
#include "config/economy/QuestSetSpecialConfig.h"
#include "config/economy/QuestSetSpecialNestedConfig.h"
#include "services/ServiceLocatorCore.h"
#include "services/progression/ICriteriaCheckerFactory.h"

namespace Model::Configs {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Managers::CriteriaCheckerKind;
using Meta::Managers::ICriteriaChecker;
using Meta::Managers::ICriteriaCheckerFactory;
using Testing::FixtureConfigManager;

// The tests on this fixture hand in each table they read through SetTable, so their expectations
// rest on the rows written in the test and not on the bundled data.
constexpr const char* kEmpty = EMBER_SOURCE_DIR "/tests/config/no-such-folder";

// A missing criterion reads as "none", so one string comparison covers both outcomes. The cast is
// to a reference: a criterion that is no IConfig throws std::bad_cast instead of passing under
// some name.
std::string NameOf(const IQuestCriteria* criteria) {
    return criteria == nullptr ? "none" : std::string(dynamic_cast<const IConfig&>(*criteria).ConfigName());
}

class QuestRowsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so tables set and reads counted in one test
    // don't show in the next.
    FixtureConfigManager manager{kEmpty};

    // The key has to be in the quest table, as the looked-up pointer is dereferenced unchecked.
    // The table is read here, so each test calls SetTable first.
    const QuestConfig& Quest(const std::string& key) { return *manager->QuestTable()->operator[](key); }
};

// Which member of the criteria object decides the kind: the first one, with its name matched by
// case. A null body under a known name still gives a criterion.
TEST_F(QuestRowsTest, CriterionIsTheFirstMemberNamedExactlyAsAKind) {
    struct Case {
        const char* row;  // the quest row's members after its key
        const char* expected;
    };
    // The second row expects "none" although a known kind follows: an unknown first member is not
    // skipped in favour of the next. The last three rows show that an empty object, a null and an
    // absent criteria member come to the same.
    const std::vector<Case> cases{
        {R"("criteria": {"questCriteriaWinArena": {}, "questCriteriaWatchAds": {}})",
         "questCriteriaWinArena"},
        {R"("criteria": {"questCriteriaUnknown": {}, "questCriteriaWinArena": {}})", "none"},
        {R"("criteria": {"questcriteriawinarena": {}})", "none"},
        {R"("criteria": {"questCriteriaWinCampaign": null})", "questCriteriaWinCampaign"},
        {R"("criteria": {"questCriteriaKillTroops": {"TroopsId": "wolf"}})", "questCriteriaKillTroops"},
        {R"("criteria": {})", "none"},
        {R"("criteria": null)", "none"},
        {R"("Count": 3)", "none"},
    };
    std::string table = "{";
    // Joins the cases into one table. For i = 1 it adds a comma and then "q1": {"Key": "q1", ...};
    // for i = 0 the comma is left out, as JSON allows no leading one. The std::string is needed
    // because two character pointers can't be added.
    for (size_t i = 0; i < cases.size(); ++i) {
        table += (i ? ", " : "") + std::string("\"q") + std::to_string(i) + "\": {\"Key\": \"q" +
                 std::to_string(i) + "\", " + cases[i].row + "}";
    }
    manager.SetTable("quest", table + "}");

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].row);
        const QuestConfig& quest = Quest("q" + std::to_string(i));
        IQuestCriteria* first = quest.Criteria();
        EXPECT_EQ(NameOf(first), cases[i].expected);
        // The same address on the second read shows that the criterion is parsed once and then
        // kept by the row.
        EXPECT_EQ(quest.Criteria(), first);
        if (first != nullptr) {
            // The criterion finds the rows its ids name through this manager, so the quest row has
            // to hand it over when the criterion is made.
            EXPECT_EQ(first->ConfigManager(), manager.Manager());
        }
    }
}

// The criteria table has its own row class, so the choice of kind and the passing on of the
// manager are checked here again. Count sits beside the criterion and must be read independently
// of it.
TEST_F(QuestRowsTest, OfferConditionRowsParseTheirCriterionTheSameWay) {
    manager.SetTable("criteria",
                     R"({"c": {"Key": "c", "criteria": {"questCriteriaInAppPurchase": {}}, "Count": 2}})");
    const CriteriaConfig& row = *manager->CriteriaTable()->operator[]("c");
    EXPECT_EQ(NameOf(row.Criteria()), "questCriteriaInAppPurchase");
    EXPECT_EQ(row.Criteria()->ConfigManager(), manager.Manager());
    EXPECT_EQ(row.Count(), 2);
}

// An id that is left out must give a null reference without touching its table, while a named id
// must give the very row of that table.
TEST_F(QuestRowsTest, CriterionFieldsResolveThroughTheQuestsManagerAndOnlyWhenNamed) {
    manager.SetTable("hero", R"({"knight": {"key": "knight"}})");
    manager.SetTable("quest", R"({
        "bare": {"Key": "bare", "criteria": {"questCriteriaUseHero": {"RequireWin": true}}},
        "named": {"Key": "named", "criteria": {"questCriteriaUseHero": {"HeroId": "knight"}}}})");

    const auto* bare = dynamic_cast<const QuestCriteriaUseHeroConfig*>(Quest("bare").Criteria());
    // ASSERT and not EXPECT: a criterion of another class gives null here, and the next lines
    // would dereference it.
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->RequireWin());
    EXPECT_EQ(bare->HeroIdRef(), nullptr);
    EXPECT_EQ(bare->RarityIdRef(), nullptr);
    EXPECT_EQ(bare->FactionIdRef(), nullptr);
    // Has to stand before the "named" half, which reads the hero table and would raise the count.
    // Three null references above therefore cost no table read.
    EXPECT_EQ(manager.Reads("hero") + manager.Reads("rarity") + manager.Reads("faction"), 0);

    const auto* named = dynamic_cast<const QuestCriteriaUseHeroConfig*>(Quest("named").Criteria());
    ASSERT_NE(named, nullptr);
    EXPECT_FALSE(named->RequireWin());
    // Compares addresses: the reference is the row held by the hero table, not an equal copy.
    EXPECT_EQ(named->HeroIdRef(), manager->HeroTable()->operator[]("knight"));
}

// A missing Source and a null Source both read as no value, but "" is a value of its own. Code
// that tests only for an empty string would lose that difference.
TEST_F(QuestRowsTest, AcquireTroopsSourceKeepsNullApartFromEmpty) {
    manager.SetTable("quest", R"({
        "missing": {"Key": "missing", "criteria": {"questCriteriaAcquireTroops": {"RarityCompare": "eq"}}},
        "null": {"Key": "null", "criteria": {"questCriteriaAcquireTroops": {"Source": null}}},
        "empty": {"Key": "empty", "criteria": {"questCriteriaAcquireTroops": {"Source": ""}}},
        "fuse": {"Key": "fuse", "criteria": {"questCriteriaAcquireTroops": {"Source": "fuse"}}}})");
    // Casting to a reference makes a criterion of the wrong class throw std::bad_cast. The auto
    // return type drops references, so the comparisons work on a copy.
    auto source = [&](const std::string& key) {
        return dynamic_cast<const QuestCriteriaAcquireTroopsConfig&>(*Quest(key).Criteria()).Source();
    };
    EXPECT_EQ(source("missing"), std::nullopt);
    EXPECT_EQ(source("null"), std::nullopt);
    // An optional holding "" is not equal to std::nullopt, so this line and the one before it
    // can't both pass if the two cases are merged.
    EXPECT_EQ(source("empty"), std::optional<std::string>(""));
    EXPECT_EQ(source("fuse"), std::optional<std::string>("fuse"));
}

// Two wrong shapes: text where Level needs a number, and a number where the criterion's own object
// belongs.
TEST_F(QuestRowsTest, CriterionOfTheWrongShapeFailsEveryReadFromTheKeptRawObject) {
    manager.SetTable("quest",
                     R"({"q": {"Key": "q", "criteria": {"questCriteriaLevelUpTroops": {"Level": "three"}}},
                                  "n": {"Key": "n", "criteria": {"questCriteriaOpenChest": 4}}})");
    for (const char* key : {"q", "n"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(Quest(key).Criteria(), Ember::FormatException);
        // The second read has to fail like the first. Were the row to count as parsed after the
        // failure, this read would return null and the quest would look like one without a
        // criterion.
        EXPECT_THROW(Quest(key).Criteria(), Ember::FormatException);
    }
}

// Unlike a bad body inside the criteria object, an array in its place fails as the table itself is
// read, before a single row can be asked for its criterion.
TEST_F(QuestRowsTest, ACriterionThatIsNoObjectFailsTheTable) {
    manager.SetTable("quest", R"({"q": {"Key": "q", "criteria": ["questCriteriaWinArena"]}})");
    EXPECT_THROW(manager->QuestTable(), Ember::Exception);
}

// What the factory was asked for, with a checker the row must not keep.
class RecordingFactory final : public ICriteriaCheckerFactory {
public:
    // One recorded request. The strings are copies, while Criteria and Locator are bare addresses
    // kept only to compare identity, so nothing here prolongs the life of a row or locator.
    struct Call {
        CriteriaCheckerKind Kind;
        std::string Group, Key;
        const IQuestCriteria* Criteria;
        int32_t Start, Target;
        std::string Description;
        const IServiceLocator* Locator;
    };
    std::vector<Call> Calls;
    // Weak, so that the factory is no owner of the checker and the test can count the owners that
    // are left.
    std::weak_ptr<ICriteriaChecker> Last;

    std::shared_ptr<ICriteriaChecker> CreateChecker(CriteriaCheckerKind kind, const std::string& group,
                                                    const std::string& key, const IQuestCriteria* criteria,
                                                    int32_t startProgress, int32_t targetProgress,
                                                    const std::string& descriptionLocalized,
                                                    IServiceLocator& serviceLocator) override {
        // The braces fill Call in the order of its members, so the members and this list must be
        // reordered together. Start and Target have the same type, and a swap between them would
        // still compile.
        Calls.push_back({kind, group, key, criteria, startProgress, targetProgress, descriptionLocalized,
                         &serviceLocator});
        // Checker is declared further down, which works because member function bodies are
        // compiled as if the class were already complete.
        auto checker = std::make_shared<Checker>();
        Last = checker;
        return checker;
    }

private:
    // Inert: the rows never call their checker.
    class Checker final : public ICriteriaChecker {
    public:
        SubscriptionToken SubscribeProgressChanged(ProgressHandler) override { return 0; }
        void UnsubscribeProgressChanged(SubscriptionToken) override {}
        void OnGoClick() override {}
        int32_t Progress() const override { return 0; }
        int32_t TargetProgress() const override { return 0; }
        void Initialize() override {}
        void TearDown() override {}
        std::string GetDescriptionLocalized() override { return {}; }
        bool IsCompleted() const override { return true; }
        Meta::Managers::NotificationViewFlags NotificationViewFlags() const override {
            return Meta::Managers::NotificationViewFlags::BattleIsNotRunning;
        }
        void IncreaseProgress(int32_t) override {}
    };
};

// Each kind maps to one checker kind, and some kinds pass themselves along while others pass null.
// Adding a kind means adding a row here with both facts.
TEST_F(QuestRowsTest, EveryKindAsksTheFactoryForItsCheckerWithTheRowOnlyWhereItIsPassed) {
    struct Case {
        const char* kind;
        CriteriaCheckerKind checker;
        bool rowPassed;
    };
    using K = CriteriaCheckerKind;
    // The pairs are written out because the names can't be derived from each other:
    // questCriteriaInAppPurchase asks for CriteriaInappPurchase, and
    // questCriteriaInAppPurchasePromo for CriteriaInappPurchaseFlag.
    const std::vector<Case> cases{
        {"questCriteriaAcquireArenaPoints", K::CriteriaAcquireArenaPoints, false},
        {"questCriteriaAcquireBattleGold", K::CriteriaAcquireBattleGold, false},
        {"questCriteriaAcquireHero", K::CriteriaAcquireHero, true},
        {"questCriteriaAcquireTroops", K::CriteriaAcquireTroops, true},
        {"questCriteriaBattleHealCount", K::CriteriaBattleHealCount, false},
        {"questCriteriaCollectFromIdleChest", K::CriteriaCollectFromIdleChest, true},
        {"questCriteriaCompleteQuest", K::CriteriaCompleteQuest, true},
        {"questCriteriaExpedition", K::CriteriaExpedition, true},
        {"questCriteriaInAppPurchase", K::CriteriaInappPurchase, true},
        {"questCriteriaInAppPurchasePromo", K::CriteriaInappPurchaseFlag, true},
        {"questCriteriaKillHero", K::CriteriaKillHero, false},
        {"questCriteriaKillTroops", K::CriteriaKillTroops, true},
        {"questCriteriaLevelUpTroops", K::CriteriaLevelUpTroops, true},
        {"questCriteriaLuckyChestUnit", K::CriteriaLuckyChestUnit, false},
        {"questCriteriaOpenChest", K::CriteriaOpenChest, true},
        {"questCriteriaOpenExpeditionChest", K::CriteriaOpenExpeditionChest, false},
        {"questCriteriaPlayArena", K::CriteriaPlayArena, true},
        {"questCriteriaPlayHonorHunt", K::CriteriaPlayHonorHunt, false},
        {"questCriteriaUseHero", K::CriteriaUseHero, true},
        {"questCriteriaUseRoulette", K::CriteriaUseRoulette, false},
        {"questCriteriaUseTempleFuse", K::CriteriaUseTempleFuse, false},
        {"questCriteriaWatchAds", K::CriteriaWatchAds, true},
        {"questCriteriaWinArena", K::CriteriaWinArena, true},
        {"questCriteriaWinCampaign", K::CriteriaWinCampaign, true},
        {"questCriteriaWinHeadhuntMissions", K::CriteriaWinHeadhuntMissions, true},
        {"questCriteriaWinHeadhuntSets", K::CriteriaWinHeadhuntSets, true},
    };
    std::string table = "{";
    for (size_t i = 0; i < cases.size(); ++i) {
        // The kind's name serves as table key, Key and criterion member at once, for example
        // "questCriteriaKillHero": {"Key": "questCriteriaKillHero", "criteria":
        // {"questCriteriaKillHero": {}}}. The loop below can then look a quest up by its kind
        // alone.
        table += (i ? ", \"" : "\"") + std::string(cases[i].kind) + "\": {\"Key\": \"" + cases[i].kind +
                 "\", \"criteria\": {\"" + cases[i].kind + "\": {}}}";
    }
    manager.SetTable("quest", table + "}");
    ServiceLocatorCore locator;
    auto factory = std::make_shared<RecordingFactory>();
    // The test keeps its own pointer to the factory, since it reads Calls and Last after the rows
    // have used the service through its interface.
    locator.Register<ICriteriaCheckerFactory>(factory);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const IQuestCriteria* criteria = Quest(c.kind).Criteria();
        // Stops the test on a missing or different criterion, as the next line calls through the
        // pointer.
        ASSERT_EQ(NameOf(criteria), c.kind);
        // 4 and 9 differ so that a row mixing up start and target progress is caught below.
        auto checker = criteria->CreateChecker("quest", c.kind, locator, 4, 9, "quest_description");

        // The reference points into a vector and is good only until the next CreateChecker call
        // appends to it, so it is taken anew in each round.
        const RecordingFactory::Call& call = factory->Calls.back();
        EXPECT_EQ(call.Kind, c.checker);
        EXPECT_EQ(call.Group, "quest");
        EXPECT_EQ(call.Key, c.kind);
        // A kind that doesn't pass its row must hand over null, not merely some other pointer.
        EXPECT_EQ(call.Criteria, c.rowPassed ? criteria : nullptr);
        EXPECT_EQ(call.Start, 4);
        EXPECT_EQ(call.Target, 9);
        EXPECT_EQ(call.Description, "quest_description");
        EXPECT_EQ(call.Locator, &locator);
        EXPECT_EQ(checker, factory->Last.lock());
        // The factory holds only a weak pointer, and the shared one from lock() is gone at the end
        // of the line above. One owner therefore means the local variable alone: a row that kept
        // the checker would make it 2.
        EXPECT_EQ(checker.use_count(), 1);
    }
    // The loop looks at the last call only; the total shows that no row asked the factory twice.
    EXPECT_EQ(factory->Calls.size(), cases.size());
}

TEST_F(QuestRowsTest, CreatingACheckerWithoutAFactoryFailsWithTheLocatorsError) {
    manager.SetTable("quest", R"({"q": {"Key": "q", "criteria": {"questCriteriaWinArena": {}}}})");
    ServiceLocatorCore locator;
    // The locator is left empty. Only Ember::Exception is caught, so an error of an unrelated type
    // fails the test, and the text has to name the absent service.
    try {
        Quest("q").Criteria()->CreateChecker("quest", "q", locator, 0, 1, "d");
        FAIL() << "no error";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Meta.Managers.ICriteriaCheckerFactory not registered!");
    }
}

// Of the five links, n1 and n5 count for "daily". n2 belongs to another set, n3 names a quest that
// doesn't exist and is dropped without an error, and n4 says "Daily", which doesn't match by case.
TEST_F(QuestRowsTest, QuestSetQuestsAreKeyedByQuestKeyAndLinkedByTheSetRow) {
    manager.SetTable("quest", R"({"b": {"Key": "b"}, "a": {"Key": "a"}, "c": {"Key": "c"}})");
    manager.SetTable("questSet", R"({"daily": {"Key": "daily"}, "other": {"Key": "other"}})");
    manager.SetTable("questSetNested", R"({
        "n1": {"Key": "n1", "QuestSetId": "daily", "QuestId": "b"},
        "n2": {"Key": "n2", "QuestSetId": "other", "QuestId": "c"},
        "n3": {"Key": "n3", "QuestSetId": "daily", "QuestId": "gone"},
        "n4": {"Key": "n4", "QuestSetId": "Daily", "QuestId": "c"},
        "n5": {"Key": "n5", "QuestSetId": "daily", "QuestId": "a"}})");
    const auto& quests = manager->QuestSetTable()->operator[]("daily")->Quests();

    std::vector<std::string> keys;
    for (auto&& entry : quests)
        keys.push_back(entry.first);
    // b comes before a, so the map keeps the order of the link rows and doesn't sort by key.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(quests["a"], &Quest("a"));
    // Equal addresses: the map is built once and kept by the set row, so a reference to it stays
    // good across reads.
    EXPECT_EQ(&manager->QuestSetTable()->operator[]("daily")->Quests(), &quests);
}

// A quest listed twice in a set: every read fails with the map's error, none returns half a map.
TEST_F(QuestRowsTest, AQuestListedTwiceFailsEveryReadOfTheSet) {
    manager.SetTable("quest", R"({"a": {"Key": "a"}, "b": {"Key": "b"}})");
    manager.SetTable("questSet", R"({"daily": {"Key": "daily"}})");
    // The repeated "a" comes last, after two links that fit. A set that kept its map while filling
    // it would fail once and then return a and b on the second read.
    manager.SetTable("questSetNested", R"({
        "n1": {"Key": "n1", "QuestSetId": "daily", "QuestId": "a"},
        "n2": {"Key": "n2", "QuestSetId": "daily", "QuestId": "b"},
        "n3": {"Key": "n3", "QuestSetId": "daily", "QuestId": "a"}})");
    // Fetched outside the try block, as the duplicate must not stop the tables from loading; it
    // counts only once Quests() is read.
    const QuestSetConfig& set = *manager->QuestSetTable()->operator[]("daily");
    for (int read = 0; read < 2; ++read) {
        try {
            (void)set.Quests();
            FAIL() << "read " << read << " returned a map";
        } catch (const Ember::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
        }
    }
}

// Both maps are keyed by the nested row's own key and hold the nested rows themselves. The rows
// linked to "S" and "R" must stay out, as ids are compared by case.
TEST_F(QuestRowsTest, SpecialQuestsAndRatiosLinkByExactIdTextInFileOrder) {
    manager.SetTable("questSetSpecial", R"({"s": {"Key": "s"}})");
    manager.SetTable("questSetSpecialNested", R"({
        "late": {"Key": "late", "QuestSetSpecialId": "s", "Day": 5},
        "upper": {"Key": "upper", "QuestSetSpecialId": "S"},
        "early": {"Key": "early", "QuestSetSpecialId": "s", "Day": 0}})");
    manager.SetTable("questRatioSchedule", R"({"r": {"Key": "r"}})");
    manager.SetTable("questRatioScheduleNested", R"({
        "rest": {"Key": "rest", "SheduleId": "r", "DayStart": 7, "DayEnd": 29, "Free": 2, "Premium": 1},
        "upper": {"Key": "upper", "SheduleId": "R"},
        "week": {"Key": "week", "SheduleId": "r", "DayStart": 0, "DayEnd": 6, "Free": 1, "Premium": 1}})");

    const auto& quests = manager->QuestSetSpecialTable()->operator[]("s")->Quests();
    std::vector<std::string> questKeys;
    for (auto&& entry : quests)
        questKeys.push_back(entry.first);
    // "late" has Day 5 and "early" has Day 0, yet "late" is first: file order decides and not the
    // day.
    EXPECT_EQ(questKeys, (std::vector<std::string>{"late", "early"}));
    EXPECT_EQ(quests["late"], manager->QuestSetSpecialNestedTable()->operator[]("late"));
    EXPECT_EQ(quests["late"]->Day(), 5);

    const auto& ratios = manager->QuestRatioScheduleTable()->operator[]("r")->Ratios();
    std::vector<std::string> ratioKeys;
    for (auto&& entry : ratios)
        ratioKeys.push_back(entry.first);
    // The same for ratios: "rest" starts on day 7 and still precedes "week", which starts on day
    // 0. Code that needs them by day has to sort or search.
    EXPECT_EQ(ratioKeys, (std::vector<std::string>{"rest", "week"}));
    EXPECT_EQ(ratios["week"], manager->QuestRatioScheduleNestedTable()->operator[]("week"));
    EXPECT_EQ(ratios["rest"]->DayEnd(), 29);
}

// Edges are neither merged nor filtered. Node a has four: two to b, one with an empty id and one
// to an unknown id. The last two become null entries, so callers must check each entry before
// using it.
TEST_F(QuestRowsTest, NextNodesHaveOneEntryPerEdge) {
    manager.SetTable("questNode", R"({"a": {"Key": "a"}, "b": {"Key": "b"}, "end": {"Key": "end"}})");
    manager.SetTable("questNodeNested", R"({
        "ab": {"Key": "ab", "QuestNodeId": "a", "NextQuestNodeId": "b"},
        "ab2": {"Key": "ab2", "QuestNodeId": "a", "NextQuestNodeId": "b"},
        "a-empty": {"Key": "a-empty", "QuestNodeId": "a", "NextQuestNodeId": ""},
        "a-gone": {"Key": "a-gone", "QuestNodeId": "a", "NextQuestNodeId": "gone"},
        "ba": {"Key": "ba", "QuestNodeId": "b", "NextQuestNodeId": "a"}})");
    auto node = [&](const std::string& key) { return manager->QuestNodeTable()->operator[](key); };

    EXPECT_EQ(node("a")->NextPossibleQuestNodes(),
              (std::vector<QuestNodeConfig*>{node("b"), node("b"), nullptr, nullptr}));
    // a leads to b and b back to a, so the graph may hold cycles, and a walk over it needs its own
    // stopping rule.
    EXPECT_EQ(node("b")->NextPossibleQuestNodes(), std::vector<QuestNodeConfig*>{node("a")});
    EXPECT_TRUE(node("end")->NextPossibleQuestNodes().empty());
}

// The bundled data after a full walk: every criterion parsed (its raw object gone) and every
// criterion class reached through its members.
TEST(QuestDataTest, PrewarmParsesEveryCriterionOfTheBundledData) {
    FixtureConfigManager manager{EMBER_SOURCE_DIR "/data/configs"};
    // Must run before the checks: they look for the trace that parsing leaves in each row, and
    // reading Criteria() first would leave it there too.
    ConfigPrewarmer().Prewarm(*manager);

    // Without rows the loop below would pass while checking nothing.
    ASSERT_GT(manager->QuestTable()->Count(), 0);
    for (auto&& entry : *manager->QuestTable()) {
        SCOPED_TRACE(entry.first);
        // Writing the row back shows whether the raw object is still there. The check comes before
        // the Criteria() call, which would itself parse and so hide a row that the walk had
        // missed.
        EXPECT_TRUE(QuestConfig::Declaration().Write(*entry.second).at("criteria").is_null());
        EXPECT_NE(entry.second->Criteria(), nullptr);
    }
    for (auto&& entry : *manager->CriteriaTable()) {
        SCOPED_TRACE(entry.first);
        EXPECT_TRUE(CriteriaConfig::Declaration().Write(*entry.second).at("criteria").is_null());
        // A null raw object alone could also mean that the row had no criterion, so the parsed one
        // has to exist as well.
        EXPECT_NE(entry.second->Criteria(), nullptr);
    }
}

}  // namespace
}  // namespace Model::Configs

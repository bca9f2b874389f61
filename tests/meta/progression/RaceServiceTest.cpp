// Races: the activity window, scoring troop acquisitions by source and points row, the
// entrance chest, level rewards through the host's points check, and the daily removal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattlePassFixture.h"
#include "NoDailyQuests.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/processors/RaceReceiveChestCommandProcessor.h"
#include "meta/progression/processors/RaceReceiveRewardCommandProcessor.h"
#include "meta/progression/processors/RaceRegisterCommandProcessor.h"
#include "records/MetaSaveDataList.h"
#include "records/RecordJson.h"
#include "records/progression/RaceSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "services/IAnalyticsManager.h"

namespace {

using Meta::CommandProcessor::CommandTask;
using Meta::Managers::RaceService;
using Meta::Progression::TroopsAcquireData;
using Meta::Progression::TroopsAcquireSource;
using namespace Meta::CommandProcessor::Commands::Race;

// Keeps the points passed on for each race id, in call order, so a test sees which races scored
// and how much.
struct PointWatcher final : Meta::Managers::IRacePointWatcher {
    void Add(const std::string& raceId, int32_t points) override { added.emplace_back(raceId, points); }
    std::vector<std::pair<std::string, int32_t>> added;
};

// Plays the host that approves registrations. It notes its arguments and answers with whatever
// task the test has put into result, so approval, refusal and waiting can be tried without a
// server.
struct RaceValidator final : Meta::Managers::IRaceValidator {
    CommandTask Validate(const std::string& serverId, const std::string& configId, int64_t startAt, int64_t finishAt,
                         int32_t announceDuration, int32_t groupIndex) override {
        // All six arguments go into one line separated by spaces, which lets a test check their
        // values and order with a single comparison.
        calls.push_back(serverId + " " + configId + " " + std::to_string(startAt) + " " + std::to_string(finishAt) +
                        " " + std::to_string(announceDuration) + " " + std::to_string(groupIndex));
        return result;
    }
    std::vector<std::string> calls;
    CommandTask result = CommandTask::Completed();
};

// The same arrangement for the points check: it records race id and required points, and answers
// with the preset result.
struct PointsValidator final : Meta::Managers::IRacePointsValidator {
    CommandTask Validate(const std::string& serverId, int32_t points) override {
        calls.emplace_back(serverId, points);
        return result;
    }
    std::vector<std::pair<std::string, int32_t>> calls;
    CommandTask result = CommandTask::Completed();
};

// Replaces the real chest opening. Initialize is empty so that no services are looked up, and
// AddChest merely notes the chest, its count and the numeric source.
struct Gacha final : Meta::Managers::GachaRewardManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddChest(const Model::Configs::RewardChestConfig& chest, int32_t count, Source source) override {
        chests.push_back(chest.Key() + " x" + std::to_string(count) + " source " +
                         std::to_string(static_cast<int32_t>(source)));
    }
    std::vector<std::string> chests;
};

struct Analytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override {
        // The cast expects exactly a std::string inside the any; another type, such as a string
        // literal, throws std::bad_any_cast. The owner is kept as an address and serves purely for
        // identity.
        fields.emplace_back(owner, std::to_string(static_cast<int32_t>(property)) + " " +
                                       std::any_cast<std::string>(value));
    }
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
    std::vector<std::pair<const void*, std::string>> fields;
};

// GoogleTest builds a new fixture for each test, so races, recorded calls and preset answers don't
// carry over. The tables and recorders are put in place before a test first asks for the race
// service.
struct RaceTest : ::testing::Test, BattlePassTesting::BattlePasses {
    RaceTest() {
        // Both races share the entrance chest and the reward line and differ in their activities,
        // so a difference in scoring can only come from the troop source.
        config.SetTable("race", R"({
            "cards": {"Key": "cards", "Name": "race_temple_name", "EntranceChestId": "chest_troops_small",
                      "RouletteLinkId": "line", "activities": ["CardChest", "TempleFuse"], "hints": []},
            "shop": {"Key": "shop", "Name": "race_temple_name", "EntranceChestId": "chest_troops_small",
                     "RouletteLinkId": "line", "activities": ["Shop"], "hints": []}})");
        config.SetTable("rouletteLink", R"({"line": {"key": "line"}})");
        // The rows are written with 150 before 50, but level 1 must need 50 and level 2 must need
        // 150. Numbering levels in the written order would fail the reward test.
        config.SetTable("rouletteLevel", R"({
            "line_b": {"Key": "line_b", "RouletteLinkId": "line", "RollAmount": 150, "RewardId": "reward_gold_large"},
            "line_a": {"Key": "line_a", "RouletteLinkId": "line", "RollAmount": 50, "RewardId": "reward_gold_small"}})");
        locator.Register<Meta::Managers::IRacePointWatcher>(watcher);
        locator.Register<Meta::Managers::IRaceValidator>(raceValidator);
        locator.Register<Meta::Managers::IRacePointsValidator>(pointsValidator);
        locator.Register<Meta::Managers::IAnalyticsManager>(analytics);
        // The factory returns the fixture's own object, so the chests noted by the service are
        // those the test reads through gacha.
        locator.Wrap<Meta::Managers::GachaRewardManager>(
            std::function<std::shared_ptr<Meta::Managers::GachaRewardManager>()>([this] { return gacha; }));
    }

    template <class P>
    P& Processor() {
        // The processor is stored in the fixture, which keeps the returned reference valid until
        // the test ends.
        auto processor = std::make_shared<P>();
        processor->Initialize(locator);
        processors.push_back(processor);
        return *processor;
    }
    RaceService& Races() { return Get<RaceService>(); }
    // The live section, not a copy: tests change entries here and the service sees it.
    Meta::Managers::SaveData::Race::RaceSaveData& Save() {
        return Section<Meta::Managers::SaveData::Race::RaceSaveData>();
    }
    // The key names a troop and its level, such as footman_2, and must exist in the table because
    // the row is dereferenced.
    TroopsAcquireData Troops(const std::string& key, int32_t count, TroopsAcquireSource source) {
        return TroopsAcquireData(*config->TroopsLevelTable()->Item(key), count, source);
    }

    std::shared_ptr<PointWatcher> watcher = std::make_shared<PointWatcher>();
    std::shared_ptr<RaceValidator> raceValidator = std::make_shared<RaceValidator>();
    std::shared_ptr<PointsValidator> pointsValidator = std::make_shared<PointsValidator>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Gacha> gacha = std::make_shared<Gacha>();
    std::vector<std::shared_ptr<Meta::Core::ServiceLocation::IService>> processors;
};

TEST_F(RaceTest, TheWindowAnnouncesThenScoresUntilTheFinish) {
    // The arguments are configuration key, race id, start, finish, announce duration and group
    // index. The first two are both strings, so swapping them would still compile.
    Races().Activate("cards", "quiet", 2000, 5000, 0, 1);
    Races().Activate("cards", "loud", 2000, 5000, 50, 1);
    struct Case {
        std::string race;
        int64_t at;
        bool active;
        bool announced;
    };
    // The start is exclusive and the finish closes the window. With an announcement of 50, "loud"
    // is announced from 2001 to 2049, scores from 2050 (2000 + 50) to 4999 and is over at 5000.
    // "quiet" has no announcement and scores from 2001 on.
    for (const Case& c : std::vector<Case>{{"quiet", 2000, false, false},
                                           {"quiet", 2001, true, false},
                                           {"loud", 2000, false, false},
                                           {"loud", 2001, false, true},
                                           {"loud", 2049, false, true},
                                           {"loud", 2050, true, false},
                                           {"loud", 4999, true, false},
                                           {"loud", 5000, false, false}}) {
        SCOPED_TRACE(c.race + " at " + std::to_string(c.at));
        // Starts as true so that the expected false values prove the call writes the output,
        // including when the race is not active.
        bool announced = true;
        EXPECT_EQ(Races().IsRaceActive(c.at, c.race, announced), c.active);
        EXPECT_EQ(announced, c.announced);
    }
    // An unknown id is an error and not simply an inactive race, so callers have to know the race
    // is registered.
    EXPECT_THROW(Races().IsRaceActive(2001, "nobody"), Ember::ArgumentException);
    // The reminder sees only chests of races inside their active window.
    EXPECT_FALSE(Races().AnyChestAvailable(2000));
    // At 2001 "quiet" is active and makes the answer true; "loud" is still being announced.
    EXPECT_TRUE(Races().AnyChestAvailable(2001));
    EXPECT_FALSE(Races().AnyChestAvailable(5000));
}

TEST_F(RaceTest, TheDailyResetRemovesRacesOnlyAfterTheirFinish) {
    Races().Activate("cards", "r1", 1000, 5000, 100, 0);
    // The finish itself doesn't count as past. At 5000 the race has stopped scoring but remains
    // registered, and it can be removed from 5001 on.
    EXPECT_FALSE(Races().IsNewDay(5000));
    // Called although IsNewDay said no, to show that the removal checks the finish by itself and
    // doesn't depend on the caller having asked first.
    Races().ProcessNewDay(5000);
    EXPECT_TRUE(Races().Contains("r1"));
    EXPECT_TRUE(Races().IsNewDay(5001));
    bus->messages.clear();
    Races().ProcessNewDay(5001);
    EXPECT_FALSE(Races().Contains("r1"));
    ASSERT_EQ(bus->All<Meta::BusEvents::EventRaceChanged>().size(), 1U);
    // The event lists the races that are left, so removing the last one publishes an empty list.
    EXPECT_TRUE(bus->All<Meta::BusEvents::EventRaceChanged>()[0]->ActiveServerIdRaces.empty());
}

TEST_F(RaceTest, RegisteringAKnownIdKeepsItsEntryAndStillPublishes) {
    Races().Activate("cards", "r1", 1000, 5000, 0, 3);
    // A mark on the stored entry: if the second registration replaced it, this reward would be
    // lost and could be claimed again.
    Save().Races[0].GatheredRewards.push_back(1);
    // Everything but the id differs from the first registration, so an overwritten field would
    // show up in the checks of the configuration key and the group index.
    Races().Activate("shop", "r1", 7, 8, 9, 10);
    ASSERT_EQ(Save().Races.size(), 1U);
    EXPECT_EQ(Save().Races[0].RaceConfigId, "cards");
    EXPECT_EQ(Save().Races[0].GatheredRewards, std::vector<int32_t>{1});
    const auto changed = bus->All<Meta::BusEvents::EventRaceChanged>();
    // The event is published for the repeated registration too, so listeners must cope with an
    // unchanged list.
    ASSERT_EQ(changed.size(), 2U);
    EXPECT_EQ(changed[1]->ActiveServerIdRaces, std::vector<std::string>{"r1"});
    EXPECT_EQ(Races().GetRaceEntry("r1"), (RaceService::RaceEntry{"r1", 3}));
    try {
        // The configuration key is checked on registration, with a different exception type from
        // the lookup of an unregistered id below.
        Races().Activate("no_race", "r2", 1, 2, 0, 0);
        FAIL();
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Can't find race with key: no_race");
    }
    try {
        Races().GetRace("r2");
        FAIL();
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Server race id r2 is not registered");
    }
}

TEST_F(RaceTest, OnlyActiveRacesListingTheSourceScoreByThePointsRow) {
    Races().Activate("cards", "c", 1000, 5000, 0, 0);
    Races().Activate("shop", "s", 1000, 5000, 0, 0);
    Races().Activate("cards", "late", 3000, 5000, 0, 0);
    // footman level 2 is common: 2 points each.
    EXPECT_TRUE(Races().Add(Troops("footman_2", 3, TroopsAcquireSource::CardChest), 2000));
    EXPECT_EQ(watcher->added, (std::vector<std::pair<std::string, int32_t>>{{"c", 6}}));
    const auto points = bus->All<Meta::BusEvents::EventRaceAddPoints>();
    ASSERT_EQ(points.size(), 1U);
    EXPECT_EQ(points[0]->ServerIdsOfRacesAffected, std::vector<std::string>{"c"});
    EXPECT_EQ(points[0]->Source, TroopsAcquireSource::CardChest);
    EXPECT_EQ(points[0]->Points, 6);

    // No points row for common level 5; no race takes lucky chests.
    EXPECT_FALSE(Races().Add(Troops("footman_5", 1, TroopsAcquireSource::CardChest), 2000));
    EXPECT_FALSE(Races().Add(Troops("footman_2", 1, TroopsAcquireSource::LuckyChest), 2000));
    EXPECT_EQ(watcher->added.size(), 1U);
    EXPECT_EQ(bus->All<Meta::BusEvents::EventRaceAddPoints>().size(), 1U);

    // Both card races once the second has started.
    EXPECT_TRUE(Races().Add(Troops("footman_1", 2, TroopsAcquireSource::CardChest), 3001));
    EXPECT_EQ(bus->All<Meta::BusEvents::EventRaceAddPoints>().back()->ServerIdsOfRacesAffected,
              (std::vector<std::string>{"c", "late"}));
}

TEST_F(RaceTest, TheEntranceChestOpensOnceWithTheRaceSource) {
    Races().Activate("cards", "r1", 1000, 5000, 0, 0);
    auto& command = Processor<RaceReceiveChestCommandProcessor>();
    // The window is not checked.
    EXPECT_TRUE(command.Process(RaceReceiveChestCommand("r1")).IsCompletedSuccessfully());
    EXPECT_EQ(gacha->chests, std::vector<std::string>{"chest_troops_small x1 source 20"});
    ASSERT_EQ(analytics->fields.size(), 1U);
    // The owner is compared by address, so the payload field has to be attached to the table's own
    // chest row; a copy with equal content would not match.
    EXPECT_EQ(analytics->fields[0].first,
              Meta::Managers::IAnalyticsManager::OwnerOf(*config->RewardChestTable()->Item("chest_troops_small")));
    EXPECT_EQ(analytics->fields[0].second, "0 race_announce");
    EXPECT_TRUE(Races().IsChestGathered("r1"));
    ASSERT_EQ(bus->All<Meta::BusEvents::EventRaceChest>().size(), 1U);

    // Both refusals arrive as exceptions thrown from Process, not as a failed task. The first
    // relies on r1 having been opened above.
    for (const auto& [id, message] : std::vector<std::pair<std::string, std::string>>{
             {"r1", "Reward chest is already gathered"}, {"r9", "No active race found: r9"}}) {
        try {
            command.Process(RaceReceiveChestCommand(id));
            ADD_FAILURE() << id;
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // Still one chest: the repeated and the unknown request were refused before anything was
    // granted.
    EXPECT_EQ(gacha->chests.size(), 1U);
}

TEST_F(RaceTest, ALevelRewardAsksTheHostForItsPointsThenGrantsOnce) {
    Races().Activate("cards", "r1", 1000, 5000, 0, 0);
    auto& command = Processor<RaceReceiveRewardCommandProcessor>();
    const int32_t gold = Balance("gold");

    // A pending answer leaves the command unfinished and the level unmarked, so nothing is given
    // out until the host has confirmed the points.
    pointsValidator->result = CommandTask::Pending();
    EXPECT_FALSE(command.Process(RaceReceiveRewardCommand("r1", 2)).IsCompleted());
    // The host is asked for the RollAmount of the level, here 150 for level 2, and not for the
    // level number.
    EXPECT_EQ(pointsValidator->calls.back(), (std::pair<std::string, int32_t>{"r1", 150}));
    EXPECT_FALSE(Races().IsRewardGathered("r1", 2));

    pointsValidator->result = CommandTask::Completed();
    EXPECT_TRUE(command.Process(RaceReceiveRewardCommand("r1", 1)).IsCompletedSuccessfully());
    EXPECT_EQ(pointsValidator->calls.back(), (std::pair<std::string, int32_t>{"r1", 50}));
    EXPECT_TRUE(Races().IsRewardGathered("r1", 1));
    // Checks for an increase instead of an exact sum, so the test doesn't depend on the amount
    // configured for the reward.
    EXPECT_GT(Balance("gold"), gold);

    Meta::Managers::SaveData::Race::RaceServiceSaveDataEntry orphan;
    orphan.RaceId = "orphan";
    orphan.RaceConfigId = "gone";
    // Put into the section directly, because Activate would refuse a race whose configuration key
    // isn't in the table.
    Save().Races.push_back(orphan);
    const size_t asked = pointsValidator->calls.size();
    // Levels count from 1 and the table has two, so 0 and 3 are the nearest values outside the
    // range.
    for (const auto& [id, level, message] : std::vector<std::tuple<std::string, int32_t, std::string>>{
             {"r9", 1, "Can't find race with serverId: r9"},
             {"orphan", 1, "Can't find race with configId: gone"},
             {"r1", 3, "Level 3 is not exists"},
             {"r1", 0, "Level 0 is not exists"}}) {
        try {
            command.Process(RaceReceiveRewardCommand(id, level));
            ADD_FAILURE() << message;
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // The four invalid requests failed before the host was asked, so it never sees a request for a
    // race or level that can't be resolved.
    EXPECT_EQ(pointsValidator->calls.size(), asked);
    try {
        // Level 1 was granted above, so a second claim throws. The number of host calls is not
        // checked after this point, which leaves open whether the host is asked again.
        command.Process(RaceReceiveRewardCommand("r1", 1));
        ADD_FAILURE();
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Reward is already gathered: 1");
    }
}

TEST_F(RaceTest, RegistrationWaitsForTheHost) {
    auto& command = Processor<RaceRegisterCommandProcessor>();
    raceValidator->result = CommandTask::Failed(std::make_exception_ptr(std::runtime_error("refused")));
    // A refusal comes back as a faulted task and isn't thrown. No entry may be stored, since the
    // race would otherwise exist without the host's consent.
    EXPECT_TRUE(command.Process(RaceRegisterCommand("r1", "cards", 1000, 5000, 10, 2)).IsFaulted());
    EXPECT_TRUE(Save().Races.empty());
    raceValidator->result = CommandTask::Completed();
    EXPECT_TRUE(command.Process(RaceRegisterCommand("r1", "cards", 1000, 5000, 10, 2)).IsCompletedSuccessfully());
    // The host receives the race id before the configuration key, the reverse of the order that
    // Activate takes.
    EXPECT_EQ(raceValidator->calls.back(), "r1 cards 1000 5000 10 2");
    // The announcement ends at start plus duration: 1000 + 10.
    EXPECT_EQ(Races().GetAnnounceFinishAt("r1"), 1010);
    // Moves the finish from 5000 to 1500 on the registered entry.
    Races().CheatSetExpirationTime("r1", 1500);
    EXPECT_EQ(Races().GetFinishAt("r1"), 1500);
}

TEST_F(RaceTest, TheSectionHashesItsContentAndReadsBackAlike) {
    Races().Activate("cards", "r1", 1000, 5000, 10, 2);
    Save().Races[0].GatheredRewards = {1, 2};
    Save().Races[0].IsChestReceived = true;
    using Meta::Managers::SaveData::Race::RaceSaveData;
    Meta::Utils::Serialization::HashEncoder encoder;
    const auto hash = encoder.CalcHash(Save());
    std::unique_ptr<Meta::Managers::SaveData::AbstractSaveData> read;
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        // The section is found by its save path; if that path were to change, read would stay
        // null.
        if (std::string(type.Entry.SavablePath) == "race") read = type.Read(type.Write(Save()));
    }
    // Has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Meta::Utils::Serialization::HashEncoder().CalcHash(*read), hash);
    EXPECT_NE(Meta::Utils::Serialization::HashEncoder().CalcHash(RaceSaveData()), hash);
    // The group index goes from 2 to 3 while all else stays the same, so the different hash comes
    // from this field alone.
    Save().Races[0].GroupIndex = 3;
    EXPECT_NE(Meta::Utils::Serialization::HashEncoder().CalcHash(Save()), hash);
}

}  // namespace

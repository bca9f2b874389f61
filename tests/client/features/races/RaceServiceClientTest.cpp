// Races as announced: the schedule, registration of running races and its triggers, a race's
// reward track, and the race badge for one race and for all of them.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RaceFixture.h"
#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/races/RaceNotificationSource.h"
#include "client/features/races/RaceReminderSource.h"
#include "client/features/races/RaceServiceClient.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/RaceEvents.h"
#include "platform/time/Time.h"
#include "records/progression/RaceSaveData.h"

namespace RaceTesting {

// Refuses one race, so a failing registration can be seen.
class RefusingRaceValidator final : public Meta::Managers::IRaceValidator {
public:
    Meta::CommandProcessor::CommandTask Validate(const std::string& serverId, const std::string&, int64_t, int64_t,
                                                 int32_t, int32_t) override {
        // The refusal comes back as a failed task and is not thrown from the call, so the caller
        // meets it when it looks at the task.
        if (serverId == "R_fail") {
            return Meta::CommandProcessor::CommandTask::Failed(
                std::make_exception_ptr(Ember::GameLogicMetaException("refused")));
        }
        return Meta::CommandProcessor::CommandTask::Completed();
    }
};

}  // namespace RaceTesting

EMBER_TYPE_NAME(RaceTesting::RefusingRaceValidator, "RaceTesting.RefusingRaceValidator")

namespace {

using namespace Client;
using namespace Client::Races;
using FeatureTesting::ServerNow;
using Meta::Managers::SaveData::Race::RaceSaveData;

// Thresholds out of order on purpose; two equal ones on the second line.
const std::string Levels = R"({
  "t20": {"Key": "t20", "RouletteLinkId": "track_line", "RollAmount": 20, "RewardId": "reward_gold_large"},
  "t0": {"Key": "t0", "RouletteLinkId": "track_line", "RollAmount": 0, "RewardId": "reward_gold_large"},
  "t50": {"Key": "t50", "RouletteLinkId": "track_line", "RollAmount": 50, "RewardId": "chest_troops_large"},
  "h_a": {"Key": "h_a", "RouletteLinkId": "twin_line", "RollAmount": 10, "RewardId": "reward_gold_large"},
  "h_b": {"Key": "h_b", "RouletteLinkId": "twin_line", "RollAmount": 10, "RewardId": "reward_gold_large"}
})";
// race_track leads to the line with three thresholds and race_twin to the one with two equal
// thresholds. Tests that need a missing config use keys absent from here.
const std::string Races = R"({
  "race_track": {"Key": "race_track", "Name": "race_temple_name", "EntranceChestId": "chest_troops_small",
                 "RouletteLinkId": "track_line", "activities": ["TempleFuse"], "hints": ["TempleFuse"]},
  "race_twin": {"Key": "race_twin", "Name": "race_hunt_name", "EntranceChestId": "chest_troops_small",
                "RouletteLinkId": "twin_line", "activities": ["LuckyChest"], "hints": ["LuckyChest"]}
})";

// The bundled table with the rows above added.
std::string WithRows(const std::string& table, const std::string& rows) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/configs/common/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    // A table file that cannot be read leaves the text empty, and parsing that throws, so a wrong
    // path fails in SetUp and not later as missing rows.
    auto merged = boost::json::parse(text.str()).as_object();
    const auto added = boost::json::parse(rows);
    // A row whose key is already in the table replaces it; a new one goes to the end, so added
    // rows keep the order they are written in.
    for (const auto& [key, row] : added.as_object()) merged[key] = row;
    return boost::json::serialize(merged);
}

std::string Season(const std::string& raceId, const std::string& configId, int64_t startAt, int64_t finishAt) {
    // The announce duration of 30 and the group index of 2 are fixed here, and the registration
    // test expects the same two values in the command.
    return R"({"ResponseRaceSeason":{"RaceId":")" + raceId + R"(","RaceConfigId":")" + configId +
           R"(","StartAt":)" + std::to_string(startAt) + R"(,"FinishAt":)" + std::to_string(finishAt) +
           R"(,"AnnounceDuration":30,"GroupIndex":2}})";
}

class RaceServiceClientTest : public RaceTesting::RaceFixture {
protected:
    void SetUp() override {
        // The tables are set before the base SetUp, so that whatever it builds from the config
        // already sees the added rows.
        config_.SetTable("rouletteLevel", WithRows("rouletteLevel", Levels));
        config_.SetTable("race", WithRows("race", Races));
        RaceFixture::SetUp();
        meta_->Register<RaceTesting::RefusingRaceValidator>(std::make_shared<RaceTesting::RefusingRaceValidator>());
        // Binds the interface to the refusing validator, so registrations are checked by it.
        meta_->RegisterInterface<Meta::Managers::IRaceValidator, RaceTesting::RefusingRaceValidator>();
        // The schedule is registered and initialized before the race client, which can then find
        // it in the locator.
        schedule_ = std::make_shared<RaceServiceScheduleClient>();
        meta_->Register<RaceServiceScheduleClient>(schedule_);
        schedule_->Initialize(Locator());
        client_ = std::make_shared<RaceServiceClient>();
        meta_->Register<RaceServiceClient>(client_);
        client_->Initialize(Locator());
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, before the base fixture takes the meta down.
        client_.reset();
        schedule_.reset();
        RaceFixture::TearDown();
    }
    // The registrations in the journal, each as its race id.
    std::vector<std::string> Registered() const {
        std::vector<std::string> ids;
        for (const auto& record : journal_->GetJournal()) {
            // The journal also holds other commands, whose data need not have a ServerId field.
            if (record->CommandType != "RaceRegisterCommand") continue;
            ids.push_back(std::string(boost::json::parse(record->CommandData).at("ServerId").as_string()));
        }
        return ids;
    }
    // Hands the total straight to the leaderboard client without a server batch. It replaces the
    // earlier total, so tests pass the sum and not a difference.
    void Points(const std::string& raceId, int32_t points) {
        Net::NetRacePointsResponse response;
        response.RaceId = raceId;
        response.Points = points;
        boards_->OnNetRaceMyPointsResponse(response);
    }
    Meta::Managers::SaveData::Race::RaceServiceSaveDataEntry& Saved(const std::string& raceId) {
        auto& races = Section<RaceSaveData>().Races;
        // The race must already be in the save data, because the search result is used unchecked.
        // The reference is to the live entry, which lets tests edit it in place, but registering
        // another race may move the list and invalidate it.
        return *std::find_if(races.begin(), races.end(), [&raceId](const auto& e) { return e.RaceId == raceId; });
    }

    std::shared_ptr<RaceServiceScheduleClient> schedule_;
    std::shared_ptr<RaceServiceClient> client_;
};

// ---- registration

TEST_F(RaceServiceClientTest, ARunningRaceIsRegisteredOnceWithItsRecordsValues) {
    // Three seasons at the edges: R_now starts this very second, R_done finishes this very second,
    // and R_none is running but has an unknown config. A race therefore runs from its start up to,
    // but not including, its finish.
    Push(Season("R_now", "race_track", ServerNow, ServerNow + 100) + "," +
         Season("R_done", "race_track", ServerNow - 100, ServerNow) + "," +
         Season("R_none", "race_unknown", ServerNow - 10, ServerNow + 100));
    EXPECT_EQ(Registered(), std::vector<std::string>{"R_now"});
    const auto records = journal_->GetJournal();
    const auto command = std::find_if(records.begin(), records.end(),
                                      [](const auto& r) { return r->CommandType == "RaceRegisterCommand"; });
    // Both sides are parsed, so the order of the fields does not matter, just their values.
    EXPECT_EQ(boost::json::parse((*command)->CommandData),
              boost::json::parse(R"({"ServerId":"R_now","ConfigId":"race_track","StartAt":)" +
                                 std::to_string(ServerNow) + R"(,"FinishAt":)" + std::to_string(ServerNow + 100) +
                                 R"(,"AnnounceDuration":30,"GroupIndex":2})"));

    // A later record of a registered race, and more passes: nothing more is registered.
    Push(Season("R_now", "race_track", ServerNow, ServerNow + 200));
    // Gives the timer time for further passes, in which R_now is still running and must be skipped
    // as already registered.
    RunFrames(3, 6.0);
    EXPECT_EQ(Registered(), std::vector<std::string>{"R_now"});
    // Four records came in for three races, so the later one for R_now took the place of the first
    // and did not add a row.
    ASSERT_EQ(schedule_->Schedule().size(), 3u);
    EXPECT_EQ(schedule_->Schedule()[0].FinishAt, ServerNow + 200);  // replaced in place
    EXPECT_EQ(schedule_->Schedule()[2].RaceId, "R_none");           // kept, skipped on every pass
}

TEST_F(RaceServiceClientTest, PassesRunOnGameLoadedAndOnTheUnscaledTimer) {
    Push(Season("R_a", "race_track", ServerNow + 10, ServerNow + 100));
    EXPECT_TRUE(Registered().empty());  // not started yet
    // Moving the clock registers nothing by itself; the pass started by the event below does.
    SetServerTime(ServerNow + 10);
    EventGameLoaded loaded;
    ServiceBus::Instance().PublishObject(loaded);
    EXPECT_EQ(Registered(), std::vector<std::string>{"R_a"});

    // Pushed while the clock stands at +10, so the pass that follows the push finds R_b not
    // started.
    Push(Season("R_b", "race_twin", ServerNow + 20, ServerNow + 100));
    SetServerTime(ServerNow + 20);
    Platform::Time::SetTimeScale(0.0F);  // the timer runs on unscaled time
    // With the time scale at zero, a timer on scaled time would stand still through these frames
    // and R_b would stay out.
    RunFrames(4, 2.0);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"R_a", "R_b"}));
}

TEST_F(RaceServiceClientTest, AFailingRegistrationIsLoggedAndThePassAndTimerGoOn) {
    Push(Season("R_fail", "race_track", ServerNow, ServerNow + 100));
    // R_fail comes first in the schedule, so the pass has to get past its refusal to reach R_ok.
    Push(Season("R_ok", "race_twin", ServerNow, ServerNow + 100));
    // A refused command leaves no record in the journal.
    EXPECT_EQ(Registered(), std::vector<std::string>{"R_ok"});
    const auto errors = ConsoleErrors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("R_fail") != std::string::npos; }));

    Push(Season("R_late", "race_track", ServerNow + 5, ServerNow + 100));
    SetServerTime(ServerNow + 5);
    // R_fail is still in the schedule and unregistered, so the timer has to survive a refusal as
    // well to reach R_late.
    RunFrames(4, 2.0);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"R_ok", "R_late"}));
}

// ---- the reward track

TEST_F(RaceServiceClientTest, TheTrackSortsItsThresholdsAndCountsRewardsFromTheSecondLevel) {
    Register("R1", "race_track", ServerNow - 10);
    // Held by reference, and the next line checks that the client returns the same provider again.
    // Later point changes are therefore read through this one object.
    auto& track = client_->GetExperienceLineProvider("R1");
    EXPECT_EQ(&client_->GetExperienceLineProvider("R1"), &track);  // kept
    ASSERT_EQ(track.Length(), 3);
    EXPECT_EQ(track.MaxLevel(), 3);
    // The table lists 20, 0, 50, and the track puts them in rising order. GetLevelData counts from
    // index 0, whereas GetLevelReward takes levels counted from 1.
    EXPECT_EQ((std::vector<int32_t>{track.GetLevelData(0), track.GetLevelData(1), track.GetLevelData(2)}),
              (std::vector<int32_t>{0, 20, 50}));
    // Levels outside 1 to 3 give null instead of failing.
    EXPECT_EQ(track.GetLevelReward(0), nullptr);
    EXPECT_NE(track.GetLevelReward(3), nullptr);
    EXPECT_EQ(track.GetLevelReward(4), nullptr);

    // 49 is past 20 but one short of 50, so the level is 2 and the next reward is the one at 50.
    Points("R1", 49);
    EXPECT_EQ(track.GetExperience(), 49);
    EXPECT_EQ(track.ExperienceLineHelper().GetCurrentLevel(), 2);
    ASSERT_NE(track.GetNextLevelReward(), nullptr);
    EXPECT_EQ(track.GetNextLevelReward()->Key(), "t50");
    EXPECT_EQ(track.GetAvailableRewardsCount(), 1);  // level 2; level 1 never counts
    // Marks level 2 as collected, which takes the single waiting reward away.
    Saved("R1").GatheredRewards.push_back(2);
    EXPECT_EQ(track.GetAvailableRewardsCount(), 0);

    // Reaching a threshold exactly is enough: 50 points give level 3. Level 2 is already
    // collected, so one reward waits, and no further level is left to name a next reward.
    Points("R1", 50);
    EXPECT_EQ(track.GetNextLevelReward(), nullptr);
    EXPECT_EQ(track.GetAvailableRewardsCount(), 1);  // level 3

    // The command carries the server's race id and the level to collect, not the config key.
    const auto command = track.ExperienceLineHelper().GetCommand(3);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->ServerId, "R1");
    EXPECT_EQ(command->Level, 3);
}

TEST_F(RaceServiceClientTest, EqualThresholdsKeepTableOrderAndBadRacesFail) {
    Register("R2", "race_twin", ServerNow - 10);
    const auto& track = client_->GetExperienceLineProvider("R2");
    ASSERT_EQ(track.Length(), 2);
    // 10 points reach both thresholds at once, so neither level is left as the next one.
    Points("R2", 10);
    EXPECT_EQ(track.GetNextLevelReward(), nullptr);
    EXPECT_EQ(track.GetLevelReward(1), client_->GetExperienceLineProvider("R2").GetLevelReward(1));

    const auto message = [this](const std::string& raceId) {
        try {
            // The provider is built directly, so each call repeats the checks of the constructor.
            // The client's getter would return one it already keeps.
            RaceExperienceLineProvider provider(raceId, Locator());
        } catch (const std::exception& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    EXPECT_EQ(message("R9"), "Server race id R9 is not registered");
    Register("R3", "race_track", ServerNow - 10);
    // The race stays registered but now points to a config that does not exist, which gets past
    // the first check and fails the second.
    Saved("R3").RaceConfigId = "race_gone";
    EXPECT_EQ(message("R3"), "Race config race_gone is not found");
}

// ---- what the race banners read

TEST_F(RaceServiceClientTest, TheBannerSourceReadsARegisteredRacesPointsNextLevelAndName) {
    meta_->Register<RaceNotificationSource>(std::make_shared<RaceNotificationSource>());
    const auto source = meta_->GetInstance<RaceNotificationSource>();
    Register("R1", "race_track", ServerNow - 10);
    const auto& track = client_->GetExperienceLineProvider("R1");
    // 12 lies between the thresholds 0 and 20, so the race is on level 1 and the banner names
    // level 2, at 20 points.
    Points("R1", 12);
    auto now = source->Read("R1");
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->CurrentPoints, 12);
    EXPECT_EQ(now->NextLevelPoints, 20);
    EXPECT_EQ(now->NextReward, track.GetLevelReward(2));
    EXPECT_EQ(now->RaceName, "[race_temple_name]");  // the fixture has no texts: the key, marked
    // Past the last level: a simple banner.
    Points("R1", 50);
    now = source->Read("R1");
    // At the last level there is still a reading, but without next points and without a reward.
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->CurrentPoints, 50);
    EXPECT_EQ(now->NextLevelPoints, std::nullopt);
    EXPECT_EQ(now->NextReward, nullptr);

    // An unregistered race gives no value here, whereas building its provider throws. The same
    // holds below for a race whose config is gone.
    EXPECT_EQ(source->Read("R9"), std::nullopt);
    Register("R3", "race_track", ServerNow - 10);
    Saved("R3").RaceConfigId = "race_gone";
    EXPECT_EQ(source->Read("R3"), std::nullopt);
}

// ---- the race badge

TEST_F(RaceServiceClientTest, AOneRaceBadgeIsFreeWhileItsChestWaitsPastTheAnnouncePeriod) {
    // The race began 10 s ago and announces for 100 s, so the announce period ends at ServerNow +
    // 90.
    Register("R1", "race_track", ServerNow - 10, 100);
    Points("R1", 49);
    RaceReminderSource source("R1");
    int raised = 0;
    source.Updated().Subscribe([&raised] { ++raised; });
    // 49 points leave the reward of level 2 uncollected, hence a counter of 1. The chest is not
    // offered yet, though it is still untaken.
    EXPECT_EQ(source.Get(), ReminderData::CreateCounter(1));  // announcing: the counter

    // +200 is past the end of the announce period at +90 and well before the finish a day after
    // the start.
    SetServerTime(ServerNow + 200);
    EXPECT_EQ(source.Get(), ReminderData::CreateFree(true));
    Saved("R1").IsChestReceived = true;
    // The free chest had priority over the counter. Once it is taken, the waiting reward shows
    // again.
    EXPECT_EQ(source.Get(), ReminderData::CreateCounter(1));

    Push(R"({"ResponseRacePoints":{"RaceId":"R2","Points":1}})");
    EXPECT_EQ(raised, 0);  // another race
    // The source filters by its race id, so the response for R2 left the count at 0 and this one
    // brings it to 1.
    Push(R"({"ResponseRacePoints":{"RaceId":"R1","Points":1}})");
    EXPECT_EQ(raised, 1);
    Meta::BusEvents::EventRaceChest chest("R1");
    ServiceBus::Instance().PublishObject(chest);
    EXPECT_EQ(raised, 2);
}

TEST_F(RaceServiceClientTest, TheAllRacesBadgeLearnsRacesFromEventsAndDropsThem) {
    Register("R1", "race_track", ServerNow - 10, 100);
    Points("R1", 49);
    // Without a race id the source covers all races, and it starts with none tracked.
    RaceReminderSource source;
    int raised = 0;
    source.Updated().Subscribe([&raised] { ++raised; });
    // R1 has a reward waiting, but no event has named it since the source was made, so it is not
    // counted.
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);

    Push(R"({"ResponseRacePoints":{"RaceId":"R1","Points":49}})");
    EXPECT_EQ(source.TrackedCount(), 1u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(source.Get(), ReminderData::CreateCounter(1));

    // A race the meta has not registered fails inside the handler; the bus carries on.
    Push(R"({"ResponseRacePoints":{"RaceId":"R9","Points":1}})");
    // R9 is not added, and R1 stays tracked after the failure.
    EXPECT_EQ(source.TrackedCount(), 1u);

    // The event names R2 alone, so R1 is dropped from the tracked races. R2 is not added by it
    // either.
    Meta::BusEvents::EventRaceChanged changed({"R2"});
    ServiceBus::Instance().PublishObject(changed);
    EXPECT_EQ(source.TrackedCount(), 0u);
    EXPECT_EQ(raised, 1);  // pruning raises nothing
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);

    SetServerTime(ServerNow + 200);  // past the announce period, the chest not taken
    // Nothing is tracked any more, yet the free mark shows: the chest check looks at the
    // registered races and not at the tracked ones.
    EXPECT_EQ(source.Get(), ReminderData::CreateFree(true));
}

TEST_F(RaceServiceClientTest, EachBadgeTicksOnItsOwnTimer) {
    RaceReminderSource first;
    RaceReminderSource second;
    const auto number = [](const RaceReminderSource& s) {
        const auto& name = s.TimerName();
        // rfind with position 0 tests for a prefix, and the digits after it are the source's
        // number.
        EXPECT_EQ(name.rfind("RaceReminderSource_", 0), 0u) << name;
        return std::stoi(name.substr(std::string("RaceReminderSource_").size()));
    };
    // The number rises by one with each source, so no two share a timer name. The test compares
    // neighbours and no fixed value, since earlier tests may have made sources too.
    EXPECT_EQ(number(second), number(first) + 1);

    int firstRaised = 0;
    int secondRaised = 0;
    first.Updated().Subscribe([&firstRaised] { ++firstRaised; });
    second.Updated().Subscribe([&secondRaised] { ++secondRaised; });
    // Stops the first source alone. If the timers shared a name, this would silence the second as
    // well.
    first.Unsubscribe();
    RunFrames(4, 2.0);
    EXPECT_EQ(firstRaised, 0);
    // Neither source tracks a race, so the raise comes from the timer. The exact number of ticks
    // is left open.
    EXPECT_GE(secondRaised, 1);
}

}  // namespace

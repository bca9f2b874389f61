// The local bot room: generation from weighted rules, the drift of a cycle, the catch-up over
// server time, the choice of room by points, bot names from the stock, and the saved room.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "config/IConfigManager.h"
#include "config/economy/PvpRoomConfig.h"
#include "platform/EngineRandom.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;
using Model::Configs::PvpRoomConfig;

// Upper bounds are exclusive: points from 10 to 11 always give 10. The divider rounds the drawn
// power down to one of its multiples.
std::string Rule(int weight, int minPoints, int maxPoints, int minPower, int maxPower, int divider) {
    return "{\"Weight\":" + std::to_string(weight) + ",\"MinPoints\":" + std::to_string(minPoints) +
           ",\"MaxPoints\":" + std::to_string(maxPoints) + ",\"MinPower\":" + std::to_string(minPower) +
           ",\"MaxPower\":" + std::to_string(maxPower) + ",\"PowerDivider\":" + std::to_string(divider) +
           ",\"AvatarSetId\":\"avatars_quick_match\"}";
}

// The rule arguments are ready JSON. Several generation or settle rules are joined with commas by
// the caller, and the brackets are added here.
std::string Room(const std::string& key, int minPoints, int maxPoints, int total, const std::string& generation,
                 const std::string& settle, const std::string& timing, const std::string& simulation) {
    return "\"" + key + "\":{\"Key\":\"" + key + "\",\"MinPoints\":" + std::to_string(minPoints) +
           ",\"MaxPoints\":" + std::to_string(maxPoints) + ",\"TotalCount\":" + std::to_string(total) +
           ",\"generationRules\":[" + generation + "],\"settleRules\":[" + settle + "],\"SimulationTiming\":" + timing +
           ",\"simulationRules\":[" + simulation + "]}";
}

// Equal bounds make each cycle pick exactly two players. With cycles of 600 seconds and at most
// four of them, one catch-up makes eight picks at most. This string has to be defined before
// RoomTable, since strings at this level are built in the order of their definitions.
const std::string TwoPerCycle =
    R"({"PlayersPerCycleMin":2,"PlayersPerCycleMax":2,"CycleDuration":600,"MaxCycles":4})";

// Listed out of points order on purpose: the manager orders rooms by their maximum.
const std::string RoomTable =
    "{" +
    Room("r_low", 0, 1000, 25, Rule(1, 0, 500, 100, 600, 7) + "," + Rule(3, 500, 1000, 300, 900, 10),
         Rule(1, 100, 200, 50, 60, 5), TwoPerCycle,
         R"({"FilterPointsMin":0,"FilterPointsMax":1000,"PointsChangeMin":-30,"PointsChangeMax":60})") +
    "," +
    Room("r_high", 2000, 3000, 5, Rule(1, 2000, 3000, 1, 2, 1), Rule(1, 2000, 2100, 1, 2, 1), TwoPerCycle,
         R"({"FilterPointsMin":0,"FilterPointsMax":0,"PointsChangeMin":0,"PointsChangeMax":0})") +
    "," +
    Room("r_mid", 1000, 2000, 4, Rule(1, 1000, 2000, 1, 2, 1), Rule(1, 1000, 1100, 1, 2, 1), TwoPerCycle,
         R"({"FilterPointsMin":0,"FilterPointsMax":0,"PointsChangeMin":0,"PointsChangeMax":0})") +
    "," +
    // Every pick adds exactly one point, so the points tell how many picks ran.
    Room("r_count", 0, 5000, 10, Rule(1, 10, 11, 100, 101, 1), Rule(1, 10, 11, 100, 101, 1), TwoPerCycle,
         R"({"FilterPointsMin":0,"FilterPointsMax":5000,"PointsChangeMin":1,"PointsChangeMax":2})") +
    "," +
    Room("r_still", 0, 4000, 3, Rule(1, 10, 11, 1, 2, 1), Rule(1, 10, 11, 1, 2, 1),
         R"({"PlayersPerCycleMin":2,"PlayersPerCycleMax":2,"CycleDuration":0,"MaxCycles":4})",
         R"({"FilterPointsMin":0,"FilterPointsMax":5000,"PointsChangeMin":1,"PointsChangeMax":2})") +
    "," +
    // Everyone sits at the top and every pick pushes its player out.
    Room("r_edge", 0, 1000, 3, Rule(1, 990, 1000, 100, 200, 10), Rule(1, 100, 200, 50, 60, 5), TwoPerCycle,
         R"({"FilterPointsMin":0,"FilterPointsMax":1000,"PointsChangeMin":20,"PointsChangeMax":30})") +
    "}";

// The sum starts as a 64-bit zero, so the adding is done in 64 bits. In r_count it serves as a
// counter of picks.
int64_t PointsSum(const std::vector<PvpLeaderBoardItemDto>& players) {
    return std::accumulate(players.begin(), players.end(), int64_t{0},
                           [](int64_t sum, const PvpLeaderBoardItemDto& p) { return sum + p.Points; });
}

class PvpRoomManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        // The table is set before the base class runs its setup, so the rooms are already there
        // when the configs are first used.
        config_.SetTable("pvpRoom", RoomTable);
        ArenaFixture::SetUp();
        saves_->Add(std::make_unique<PvpNicknameManagerSaveData>());
        saves_->Add(std::make_unique<PvpRoomManagerSaveData>());
        region_ = std::make_shared<PvpRegionManager>();
        region_->SetRegion("EU");
        nicknames_ = std::make_shared<PvpNicknameManager>(api_, region_);
        nicknames_->Initialize(Locator());
        // A fixed seed makes the random draws of each test repeatable. A test that wants the same
        // room twice sets the seed again.
        Platform::EngineRandom::InitState(17);
    }
    void TearDown() override {
        // The room manager was built with the nickname manager, so it is released first.
        rooms_.reset();
        nicknames_.reset();
        ArenaFixture::TearDown();
    }
    // Each call builds a new manager over the same saves and destroys the previous one, which
    // stands for a restart. References taken from an earlier manager end here, so a test that
    // stays within one run keeps the returned reference.
    PvpRoomManager& Rooms() {
        rooms_ = std::make_unique<PvpRoomManager>(nicknames_, meta_->GetInstance<Model::Configs::IConfigManager>());
        rooms_->Initialize(Locator());
        return *rooms_;
    }
    // The key has to be one of those in RoomTable.
    const PvpRoomConfig& Config(const std::string& key) {
        Model::Configs::PvpRoomConfig* row = nullptr;
        EXPECT_TRUE(Get<Model::Configs::IConfigManager>().PvpRoomTable()->TryGetValue(key, row)) << key;
        return *row;
    }
    PvpRoomManagerSaveData& Saved() { return Section<PvpRoomManagerSaveData>(); }
    // Replaces the names and sets the offset back to 0, so a test knows exactly which names the
    // bots can get.
    void Stock(std::vector<std::string> names) {
        Section<PvpNicknameManagerSaveData>().Nicknames = std::move(names);
        Section<PvpNicknameManagerSaveData>().Offset = 0;
    }

    std::shared_ptr<PvpRegionManager> region_;
    std::shared_ptr<PvpNicknameManager> nicknames_;
    std::unique_ptr<PvpRoomManager> rooms_;
};

TEST_F(PvpRoomManagerTest, ANewRoomIsSortedAndEachPowerIsAMultipleOfItsRulesDivider) {
    std::vector<PvpLeaderBoardItemDto> players;
    // The room works directly on this vector and keeps no copy, so the checks below read the
    // generated players from it.
    PvpRoomLeaderboard room(players, nicknames_);
    room.GeneratePlayers(Config("r_low"));
    ASSERT_EQ(room.TotalCount(), 25);
    EXPECT_EQ(room.PvpRoomConfigKey(), "r_low");
    for (size_t i = 0; i < players.size(); ++i) {
        const auto& p = players[i];
        EXPECT_EQ(p.Place, static_cast<int32_t>(i) + 1);
        if (i > 0) {
            EXPECT_GE(players[i - 1].Points, p.Points);
        }
        // The two rules of r_low meet at 500 points without overlapping, so the points tell which
        // rule made a player and which divider applies.
        if (p.Points < 500) {
            EXPECT_EQ(p.Power % 7, 0) << p.Power;
            // The lower bound is 98 and not 100, because a drawn power of 100 is rounded down to
            // 14 * 7. With a divider of 10, a power of 300 stays as it is.
            EXPECT_TRUE(p.Power >= 98 && p.Power < 600) << p.Power;
        } else {
            EXPECT_EQ(p.Power % 10, 0) << p.Power;
            EXPECT_TRUE(p.Power >= 300 && p.Power < 900) << p.Power;
        }
        EXPECT_TRUE(p.AvatarId.has_value());
        // Generation leaves the name empty. A bot gets one when it is first read through GetItem.
        EXPECT_FALSE(p.Name.has_value());
    }

    // The same seed gives the same room.
    Platform::EngineRandom::InitState(17);
    // The first room was also the first to draw after SetUp had set the seed to 17, so both rooms
    // see the same sequence.
    std::vector<PvpLeaderBoardItemDto> again;
    PvpRoomLeaderboard(again, nicknames_).GeneratePlayers(Config("r_low"));
    EXPECT_EQ(again, players);
}

TEST_F(PvpRoomManagerTest, RuleWeightsShareOutTheDraws) {
    int high = 0;
    // Forty rooms of 25 players give the 1,000 draws that are counted below.
    for (int round = 0; round < 40; ++round) {
        std::vector<PvpLeaderBoardItemDto> players;
        PvpRoomLeaderboard(players, nicknames_).GeneratePlayers(Config("r_low"));
        for (const auto& p : players) high += p.Points >= 500 ? 1 : 0;
    }
    // Weights 1 and 3 over 1,000 players: about 750 from the second rule.
    EXPECT_GT(high, 690);
    // The standard deviation for 1,000 draws at 0.75 is about 14, so a band of 60 to either side
    // leaves over four deviations.
    EXPECT_LT(high, 810);
}

TEST_F(PvpRoomManagerTest, ACyclePicksItsCountAndPowerNeverGoesDown) {
    std::vector<PvpLeaderBoardItemDto> players;
    PvpRoomLeaderboard counted(players, nicknames_);
    counted.GeneratePlayers(Config("r_count"));
    // Ten players with 10 points each make 100. The room's maximum of 5000 is far away, so no
    // player is replaced and the sum changes through picks alone.
    const int64_t start = PointsSum(players);
    counted.MakeSomeChanges(3);
    EXPECT_EQ(PointsSum(players), start + 6);  // two picks of one point, three times

    std::vector<PvpLeaderBoardItemDto> drifting;
    PvpRoomLeaderboard room(drifting, nicknames_);
    room.GeneratePlayers(Config("r_low"));
    // The names mark the original players and let the test follow them through sorting.
    // Replacements arrive without a name.
    for (size_t i = 0; i < drifting.size(); ++i) drifting[i].Name = "b" + std::to_string(i);
    std::map<std::string, int32_t> power;
    for (const auto& p : drifting) power[*p.Name] = p.Power;
    // A pick changes the points by -30 to 59, about 14.5 up on average, so over 200 cycles the
    // room drifts towards its maximum and the limits get tested.
    for (int cycle = 0; cycle < 200; ++cycle) {
        room.MakeSomeChanges(1);
        ASSERT_EQ(room.TotalCount(), 25);
        for (size_t i = 0; i < drifting.size(); ++i) {
            const auto& p = drifting[i];
            // Places have to match the order of the list after every cycle, so the room is sorted
            // and numbered again each time.
            ASSERT_EQ(p.Place, static_cast<int32_t>(i) + 1);
            ASSERT_TRUE(p.Points >= 0 && p.Points <= 1000) << p.Points;
            if (!p.Name) continue;  // a newcomer
            ASSERT_GE(p.Power, power[*p.Name]) << *p.Name;
            // The last seen power becomes the new floor, so a drop between two cycles is caught
            // even if the player is still above the starting value.
            power[*p.Name] = p.Power;
        }
    }
}

TEST_F(PvpRoomManagerTest, PlayersPushedOutAreReplacedFromTheSettleRulesInTheSameCycle) {
    std::vector<PvpLeaderBoardItemDto> players;
    PvpRoomLeaderboard room(players, nicknames_);
    // Everyone starts with 990 to 999 points and a pick adds at least 20, so the lowest possible
    // result is 1010, above the maximum of 1000.
    room.GeneratePlayers(Config("r_edge"));
    for (auto& p : players) p.Name = "old";
    room.MakeSomeChanges(1);
    ASSERT_EQ(room.TotalCount(), 3);
    int newcomers = 0;
    for (const auto& p : players) {
        if (p.Name) continue;
        ++newcomers;
        EXPECT_TRUE(p.Points >= 100 && p.Points < 200) << p.Points;
        // The settle rule draws a power from 50 to 59 and rounds it down to a multiple of 5, which
        // leaves 50 or 55.
        EXPECT_TRUE(p.Power == 50 || p.Power == 55) << p.Power;
    }
    // Two picks pushed out two different players. A newcomer picked again in the same cycle would
    // have left only one replacement to count.
    EXPECT_EQ(newcomers, 2);
    // The remaining old player has at least 990 points and the newcomers have less than 200, so
    // sorting puts the old one first.
    EXPECT_EQ(players.front().Name, "old");  // the one left at the top
}

TEST_F(PvpRoomManagerTest, ThePlaceForPointsRanksThePlayerAboveEqualBots) {
    // The list is filled by hand in falling order, as the room expects it, and no generation runs.
    std::vector<PvpLeaderBoardItemDto> players(4);
    const int32_t points[] = {50, 40, 40, 10};
    for (size_t i = 0; i < 4; ++i) players[i].Points = points[i];
    PvpRoomLeaderboard room(players, nicknames_);
    // The place is one more than the number of bots with strictly more points. For 40 only the bot
    // with 50 counts, which gives 2; for 39 three bots count, which gives 4; and 9 points land one
    // past the last bot.
    for (const auto& [asked, place] : std::vector<std::pair<int32_t, int32_t>>{
             {60, 1}, {50, 1}, {41, 2}, {40, 2}, {39, 4}, {10, 4}, {9, 5}}) {
        EXPECT_EQ(room.GetPlaceForRating(asked), place) << asked;
    }
}

TEST_F(PvpRoomManagerTest, TheRoomForPointsIsTheFirstWhoseMaximumLiesAbove) {
    auto& rooms = Rooms();
    // The maximum itself no longer belongs to a room, so 1000 points move on to r_mid. r_low and
    // r_edge share the maximum of 1000, and r_low, listed first, is chosen. From 5000 on no
    // maximum lies above, and the last room in the order is used.
    for (const auto& [points, key] : std::vector<std::pair<int32_t, std::string>>{
             {0, "r_low"}, {999, "r_low"}, {1000, "r_mid"}, {2999, "r_high"}, {3000, "r_still"},
             {5000, "r_count"}, {99999, "r_count"}}) {
        ASSERT_NE(rooms.PvpRoomForPoints(points), nullptr);
        EXPECT_EQ(rooms.PvpRoomForPoints(points)->Key(), key) << points;
    }
}

TEST_F(PvpRoomManagerTest, TimeIsCaughtUpInWholeCyclesAtMostTheLimit) {
    SetServerTime(ServerNow);
    auto& rooms = Rooms();
    // The reference stays in use through all steps below, since later calls in the same run change
    // this room in place.
    auto& room = rooms.GetLeaderboard(Config("r_count"));
    EXPECT_EQ(Saved().LastUpdateTs, ServerNow);
    EXPECT_EQ(Saved().RoomSettingsKey, "r_count");
    const int64_t start = PointsSum(room.Players());

    // The server time of a call, the cycles it should run, and the update time that should be
    // saved afterwards.
    struct Step {
        int64_t at;
        int cycles;
        int64_t lastUpdate;
    };
    // Two hours: four cycles at most. 25 minutes: two, the last five dropped. Then 5 and 10 more.
    const std::vector<Step> steps{{ServerNow + 7200, 4, ServerNow + 7200},
                                  {ServerNow + 7200 + 1500, 2, ServerNow + 8700},
                                  {ServerNow + 8700 + 300, 0, ServerNow + 8700},
                                  {ServerNow + 8700 + 600, 1, ServerNow + 9300}};
    int64_t picks = 0;
    for (const auto& step : steps) {
        SetServerTime(step.at);
        // The elapsed time is divided by 600: 7200 gives 12 cycles, cut to 4, and 1500 gives 2.
        // When cycles run, the saved time jumps to the present and the rest is lost.
        rooms.GetLeaderboard(Config("r_count"));
        // The total runs through 8, 12, 12 and 14 picks, each worth one point.
        picks += 2 * step.cycles;
        EXPECT_EQ(PointsSum(room.Players()), start + picks) << step.at;
        // A call that runs no cycle leaves the saved time alone. If it moved, frequent calls less
        // than ten minutes apart would keep the room from ever changing.
        EXPECT_EQ(Saved().LastUpdateTs, step.lastUpdate) << step.at;
    }
}

TEST_F(PvpRoomManagerTest, ARoomWithoutCycleLengthNeverDrifts) {
    SetServerTime(ServerNow);
    auto& rooms = Rooms();
    // This is a copy of the list, so the comparison below is not made against the room itself.
    const auto before = rooms.GetLeaderboard(Config("r_still")).Players();
    SetServerTime(ServerNow + 100000);
    EXPECT_EQ(rooms.GetLeaderboard(Config("r_still")).Players(), before);
    // With a cycle length of 0 no cycle can be counted, and the saved time stays at the creation
    // of the room.
    EXPECT_EQ(Saved().LastUpdateTs, ServerNow);
}

TEST_F(PvpRoomManagerTest, BotsTakeNamesFromTheStockAndKeepThem) {
    auto& room = Rooms().GetLeaderboard(Config("r_low"));
    Stock({});
    EXPECT_FALSE(room.GetItem(0).Name.has_value());  // an empty stock leaves it nameless

    Stock({"Ash", "Birch"});
    EXPECT_EQ(room.GetItem(0).Name, "Ash");
    EXPECT_EQ(room.GetItem(0).Name, "Ash");  // kept, no second name taken
    // Only "Birch" was left after the first bot took its name. If the second reading of item 0 had
    // taken another one, this bot would have stayed nameless.
    EXPECT_EQ(room.GetItem(3).Name, "Birch");
    EXPECT_FALSE(room.GetItem(3).IsPlayer);
    // The name is written into the saved list and not just into the returned item, so it lasts
    // beyond this run.
    EXPECT_EQ((*Saved().Players)[0].Name, "Ash");
}

TEST_F(PvpRoomManagerTest, TheSavedRoomComesBackWithItsNamesAndCatchesUp) {
    SetServerTime(ServerNow);
    Stock({"Ash", "Birch", "Cedar"});
    {
        // The reference is kept inside this block because the next call of Rooms() destroys the
        // manager that owns the room.
        auto& room = Rooms().GetLeaderboard(Config("r_count"));
        for (int32_t i = 0; i < 3; ++i) room.GetItem(i);
        // The section holds the room's own list: what the room changes, the next save writes.
        EXPECT_EQ(&*Saved().Players, &room.Players());
    }
    // A copy is needed, as the next run changes the list in the section.
    const auto saved = *Saved().Players;
    const int64_t start = PointsSum(saved);

    SetServerTime(ServerNow + 3600);
    auto& rooms = Rooms();  // a new run over the same save
    auto& room = rooms.GetLeaderboard(Config("r_count"));
    EXPECT_EQ(PointsSum(room.Players()), start + 2 * 4);  // six cycles passed, four caught up
    EXPECT_EQ(Saved().LastUpdateTs, ServerNow + 3600);
    int named = 0;
    // Sorting may have moved the named bots, so they are counted over the whole list instead of
    // being looked up by index.
    for (const auto& p : room.Players()) named += p.Name.has_value() ? 1 : 0;
    EXPECT_EQ(named, 3);

    // Another room in the same run is made anew without touching the saved key.
    auto& other = rooms.GetLeaderboard(Config("r_mid"));
    EXPECT_EQ(other.PvpRoomConfigKey(), "r_mid");
    EXPECT_EQ(other.TotalCount(), 4);
    // The saved key still names the room that the run started with, although another room has been
    // made since.
    EXPECT_EQ(Saved().RoomSettingsKey, "r_count");
}

TEST_F(PvpRoomManagerTest, ASavedRoomOfAnotherConfigIsReplaced) {
    SetServerTime(ServerNow);
    Rooms().GetLeaderboard(Config("r_count"));
    SetServerTime(ServerNow + 60);
    // Here r_mid is the first room of a new run and does not match the saved key, so it takes the
    // place of the saved room. In the test above, r_mid came second and left the save alone.
    auto& room = Rooms().GetLeaderboard(Config("r_mid"));
    EXPECT_EQ(room.TotalCount(), 4);
    EXPECT_EQ(Saved().RoomSettingsKey, "r_mid");
    EXPECT_EQ(Saved().LastUpdateTs, ServerNow);  // left as it was
}

// Needs no fixture, as it only reads a file from the source tree.
TEST(PvpRoomManagerSaveFile, TheBundledDefaultIsAnEmptyRoom) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/pvpRoomManager.json");
    std::stringstream text;
    text << in.rdbuf();
    // Parsed values are compared, so spacing and the order of keys do not matter. If the file
    // cannot be read, the text is empty and the parser throws, which also fails the test.
    EXPECT_EQ(boost::json::parse(text.str()),
              boost::json::parse(R"({"Players":[],"LastUpdateTs":0,"RoomSettingsKey":""})"));
}

}  // namespace

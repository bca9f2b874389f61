// The race tables: five-minute freshness per race and kind, shared requests, the points
// map, the player's own points from the points responses, and the player's place per race.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceFixture.h"

namespace {

using namespace Client;
using namespace Client::Races;

std::string Entry(const std::string& id, int32_t points) {
    // The id goes into the JSON unescaped, so it must hold no quotes or backslashes.
    return R"({"UserId":")" + id + R"(","Points":)" + std::to_string(points) + "}";
}

std::string Place(const std::string& raceId, int32_t place) {
    return R"({"ResponseRaceGlobalPlace":{"RaceId":")" + raceId + R"(","Place":)" + std::to_string(place) + "}}";
}

class RaceLeaderboardServiceClientTest : public RaceTesting::RaceFixture {
protected:
    RaceLeaderboardPair* Load(const std::string& raceId, bool isGlobal, bool isForce = false, int32_t group = 0) {
        // The call may be answered from the cache or by a request; either way the task is run to
        // its end before its result is read.
        auto call = boards_->GetLeaderboard(raceId, group, isGlobal, isForce);
        RunUntilDone(call);
        return call.Result();
    }
    int32_t PlaceOf(const std::string& raceId, bool isForce = false) {
        auto call = boards_->GetPlayerPlaceGlobal(raceId, isForce);
        RunUntilDone(call);
        return call.Result();
    }
    std::vector<int32_t> Points(const std::string& raceId, bool isGlobal) {
        std::vector<int32_t> out;
        // Reads the points as the pair presents them, in table order, after known points have
        // replaced the received ones. The raw values come from GetPlayerEntry.
        for (const auto& e : boards_->GetRaceLeaderboardPair(raceId).GetLeaderboardEntries(isGlobal)) {
            out.push_back(e.Points);
        }
        return out;
    }
};

TEST_F(RaceLeaderboardServiceClientTest, ATableIsAskedOncePerFiveMinutesAndForcedAtOnce) {
    Reply(Board("Global", "A", Entry("x", 5)));
    auto* pair = Load("A", true);
    // 200 s is inside the five minutes, so the next load must return the same pair without a
    // second request.
    Wait(200);
    EXPECT_EQ(Load("A", true), pair);
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 1u);
    EXPECT_EQ(pair->GetCount(true), 1);

    // 200 + 101 = 301 s since the first load, just past the 300 s limit.
    Wait(101);
    Load("A", true);
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 2u);

    Load("A", true, true);  // fresh, but forced
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 3u);

    // A forced call while a request is pending shares it.
    auto first = boards_->GetLeaderboard("A", 0, true, true);
    // No frame runs between the two calls, so the first request is still pending here. Both tasks
    // finish on one request, and the count goes from 3 to 4 instead of 5.
    auto second = boards_->GetLeaderboard("A", 0, true, true);
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 4u);
    // A global request names the race alone; the group index is sent just for local tables.
    EXPECT_EQ(Requests("/game").back(), R"({"RaceGetLeaderboardGlobal":{"RaceId":"A"}})");
}

TEST_F(RaceLeaderboardServiceClientTest, TheKindsExpireApartAndAResetStalesEveryTable) {
    // All three tables are in each reply, so a load finds its answer whichever table it asks for.
    Reply(Board("Global", "A", Entry("x", 5)) + "," + Board("Local", "A", Entry("y", 2)) + "," +
          Board("Global", "B", Entry("z", 1)));
    Load("A", true);
    Load("B", true);
    Wait(200);
    // The local table is loaded 200 s after the global ones, which sets their expiry times apart.
    Load("A", false, false, 3);
    EXPECT_EQ(Requests("/game").back(), R"({"RaceGetLeaderboardLocal":{"RaceId":"A","GroupIndex":3}})");
    // The global table of A is now 301 s old and the local one 101 s, so a single wait leaves one
    // stale and the other fresh.
    Wait(101);
    Load("A", true);
    Load("A", false);
    // Two first loads, A and B, plus the repeat for A.
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 3u);  // the global table went stale
    EXPECT_EQ(Sent("RaceGetLeaderboardLocal"), 1u);   // the local one is still fresh

    boards_->ResetCacheTs();
    // This table was still fresh a moment ago, so its second request can come from the reset
    // alone.
    Load("A", false);
    Load("B", true);
    EXPECT_EQ(Sent("RaceGetLeaderboardLocal"), 2u);
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 4u);
}

TEST_F(RaceLeaderboardServiceClientTest, AFailureKeepsTheOldEntriesAndTheNextCallAsksAnew) {
    struct Case {
        bool isGlobal;
        std::string message;
    };
    // Both kinds go through the same steps, since each has its own request and its own failure
    // text.
    for (const auto& c : std::vector<Case>{{true, "No events after NetRaceGetLeaderboardGlobal"},
                                           {false, "No events after NetRaceGetLeaderboardLocal"}}) {
        const std::string kind = c.isGlobal ? "Global" : "Local";
        const std::string request = "RaceGetLeaderboard" + kind;
        // Two entries are seeded, so that the count of 2 below shows the old table outliving the
        // failures.
        Reply(Board(kind, "A", Entry("x", 5) + "," + Entry("y", 4)));
        Load("A", c.isGlobal);

        // No answer, or an answer of another race only.
        for (const std::string& reply : {std::string(), Board(kind, "B", Entry("q", 1))}) {
            Reply(reply);
            const size_t before = Sent(request);
            // Forced, because the seeded table is still fresh and would otherwise be returned
            // without a request.
            auto failed = boards_->GetLeaderboard("A", 0, c.isGlobal, true);
            RunUntilDone(failed);
            // The batch itself succeeds with code 200. The task fails because no response in it
            // matches the kind and race asked for.
            EXPECT_EQ(FailureText(failed), c.message);
            EXPECT_EQ(Sent(request), before + 1);
            EXPECT_EQ(boards_->GetRaceLeaderboardPair("A").GetCount(c.isGlobal), 2);
        }
        Reply(Board(kind, "A", Entry("x", 9)));
        Load("A", c.isGlobal, true);  // asks again instead of waiting on the failure
        // One entry with 9 points replaces the two old ones, so a good answer overwrites the table
        // and does not merge into it.
        EXPECT_EQ(Points("A", c.isGlobal), std::vector<int32_t>{9});
    }
}

TEST_F(RaceLeaderboardServiceClientTest, ThePlayersPointsComeOnlyFromThePointsResponses) {
    // The player is u-4242 here. Both tables give that user points, 30 and 31, neither of which
    // may become the player's own total.
    Reply(Board("Global", "A", Entry("u-4242", 30) + "," + Entry("x", 20)) + "," +
          Board("Local", "A", Entry("x", 25) + "," + Entry("u-4242", 31)));
    Load("A", true);
    // With no total known, the player's row shows the 30 it was received with, while
    // GetPlayerPoints stays 0.
    EXPECT_EQ(Points("A", true), (std::vector<int32_t>{30, 20}));  // no points response yet
    EXPECT_EQ(boards_->GetPlayerPoints("A"), 0);

    Push(R"({"ResponseRacePointsIncrement":{"RaceId":"A","Points":4}})");
    // An increment without an earlier total counts from zero: 0 + 4 = 4.
    EXPECT_EQ(boards_->GetPlayerPoints("A"), 4);
    // The player's row drops from 30 to 4 but stays first: the known points replace the value
    // without sorting the rows again.
    EXPECT_EQ(Points("A", true), (std::vector<int32_t>{4, 20}));

    Push(R"({"ResponseRacePoints":{"RaceId":"A","Points":12}})");
    Push(R"({"ResponseRacePointsIncrement":{"RaceId":"A","Points":4}})");
    Push(R"({"ResponseRacePointsIncrement":{"RaceId":"A","Points":1}})");
    // The full total replaces the 4, then the increments add up: 12 + 4 + 1 = 17.
    EXPECT_EQ(boards_->GetPlayerPoints("A"), 17);
    EXPECT_EQ(boards_->GetPlayerPoints("B"), 0);

    // Other users show their latest points from either table; the player's stay its own.
    Reply(Board("Local", "A", Entry("x", 25) + "," + Entry("u-4242", 31)));
    Load("A", false);
    // The local table's 25 for x also shows in the global view, whereas its 31 for the player is
    // ignored in favour of 17.
    EXPECT_EQ(Points("A", true), (std::vector<int32_t>{17, 25}));
    auto& pair = boards_->GetRaceLeaderboardPair("A");
    EXPECT_EQ(pair.GetPlayerEntry("x", true).Points, 20);  // as received
    // An unknown user gives an entry without an id, so callers test UserId and not a null pointer.
    EXPECT_FALSE(pair.GetPlayerEntry("nobody", true).UserId.has_value());
}

TEST_F(RaceLeaderboardServiceClientTest, APlaceInATableFollowsTheKnownPointsStably) {
    Reply(Board("Global", "A", Entry("a", 10) + "," + Entry("b", 30) + "," + Entry("c", 10)) + "," +
          Board("Local", "A", Entry("a", 1)));
    Load("A", true);
    auto& pair = boards_->GetRaceLeaderboardPair("A");
    struct Case {
        std::string user;
        int32_t place;
    };
    // By points b leads with 30. The tie at 10 keeps the order of the table, so a comes before c,
    // and a user not in it gets -1.
    for (const auto& c : std::vector<Case>{{"b", 1}, {"a", 2}, {"c", 3}, {"missing", -1}}) {
        EXPECT_EQ(pair.CalculatePlayerPlace(c.user, true), c.place) << c.user;
    }
    pair.SetPlayerPlace(7);
    EXPECT_EQ(pair.CalculatePlayerPlace("b", true), 7);  // the known place, whoever is asked
    EXPECT_EQ(pair.CalculatePlayerPlace("missing", true), 7);
    Load("A", false);
    // The known place 7 applies to the global table. For the local one the place is still worked
    // out from the entries, where a stands alone.
    EXPECT_EQ(pair.CalculatePlayerPlace("a", false), 1);
}

TEST_F(RaceLeaderboardServiceClientTest, EachRaceKeepsItsOwnPlaceRequest) {
    // Each answer carries both places, so every request has to pick out the one for its own race.
    Reply(Place("A", 3) + "," + Place("B", 8));
    auto a = boards_->GetPlayerPlaceGlobal("A", false);
    // Asked while A's request is still pending. The second race must not share the first one's
    // task, hence two requests.
    auto b = boards_->GetPlayerPlaceGlobal("B", false);
    RunUntilDone(a);
    RunUntilDone(b);
    EXPECT_EQ(Sent("RaceGetGlobalPlace"), 2u);
    EXPECT_EQ(a.Result(), 3);
    EXPECT_EQ(b.Result(), 8);
    EXPECT_EQ(boards_->GetRaceLeaderboardPair("A").GetPlayerPlace(), 3);
    EXPECT_EQ(boards_->GetRaceLeaderboardPair("B").GetPlayerPlace(), 8);

    // Fresh for both; a points response of A stales only A's.
    EXPECT_EQ(PlaceOf("A"), 3);
    EXPECT_EQ(Sent("RaceGetGlobalPlace"), 2u);
    Push(R"({"ResponseRacePoints":{"RaceId":"A","Points":12}})");
    // The script now says 1 for B, so reading 8 below proves that B's place came from the cache.
    Reply(Place("A", 2) + "," + Place("B", 1));
    EXPECT_EQ(PlaceOf("B"), 8);
    EXPECT_EQ(Sent("RaceGetGlobalPlace"), 2u);
    EXPECT_EQ(PlaceOf("A"), 2);
    EXPECT_EQ(Sent("RaceGetGlobalPlace"), 3u);
    EXPECT_EQ(Requests("/game").back(), R"({"RaceGetGlobalPlace":{"RaceId":"A"}})");

    // An answer naming another race settles nothing.
    Reply(Place("B", 5));
    // C is asked for, but the reply speaks of B, so the task for C fails.
    auto orphan = boards_->GetPlayerPlaceGlobal("C", true);
    RunUntilDone(orphan);
    EXPECT_EQ(FailureText(orphan), "No events after NetRaceGetGlobalPlace");
    // The stray 5 is not stored for B either, because no request for B was waiting.
    EXPECT_EQ(boards_->GetRaceLeaderboardPair("B").GetPlayerPlace(), 8);
    // A place that was never received reads as -1.
    EXPECT_EQ(boards_->GetRaceLeaderboardPair("C").GetPlayerPlace(), -1);
}

TEST_F(RaceLeaderboardServiceClientTest, ARefreshedTableStalesItsRacesPlace) {
    Reply(Place("A", 3) + "," + Board("Global", "A", Entry("x", 5)));
    EXPECT_EQ(PlaceOf("A"), 3);
    // Loading the table marks the place as out of date. The place asked for next is 3 again, so
    // just the request count shows the renewal.
    Load("A", true);
    EXPECT_EQ(PlaceOf("A"), 3);
    EXPECT_EQ(Sent("RaceGetGlobalPlace"), 2u);
}

TEST(RaceLeaderboard, TheCompletionIsEmptyWithoutAResultOrAfterAFailure) {
    RaceLeaderboard board;
    // Empty means that nothing is there to share, so a caller has to start a request of its own.
    EXPECT_TRUE(board.IsTaskCompletionEmpty());
    board.CreateTaskCompletionSource();
    EXPECT_FALSE(board.IsTaskCompletionEmpty());
    board.SetResult({true, {}});
    EXPECT_FALSE(board.IsTaskCompletionEmpty());  // until the refresh drops it
    // Stores the entries and the expiry time, and lets go of the finished completion.
    board.RefreshCache({{std::string("a"), 3}}, 12.5f);
    EXPECT_TRUE(board.IsTaskCompletionEmpty());
    EXPECT_EQ(board.CacheExpireTs, 12.5f);
    EXPECT_EQ(board.Count(), 1);
    board.CreateTaskCompletionSource();
    board.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
    // A failure empties the completion at once, without a refresh, so the next call does not wait
    // on a dead one.
    EXPECT_TRUE(board.IsTaskCompletionEmpty());
    board.ResetCacheTs();
    // After a reset the expiry time is -1, below any real running time, so the table counts as
    // stale.
    EXPECT_EQ(board.CacheExpireTs, -1.0f);
}

}  // namespace

/*
 * Tests a manager that loads the player's profile once and hands the same holder to its callers.
 * Battle results, formation saves and new profile answers change that holder in place and raise
 * its change event, which the tests record with an observer. A new season ends this sharing: the
 * next load gives a new holder, and the old one receives no more updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/net/responses/ArenaResponses.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

std::string Profile(int32_t points, const std::string& nickname = "Ann") {
    return R"({"GetPlayerInfoResult":{"Points":)" + std::to_string(points) + R"(,"MaxPoints":90,"Nickname":")" +
           nickname + R"(","FormationHash":5}})";
}

class PvpPlayerManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        seasons_ = MakeSeasons();
        players_ = std::make_shared<PvpPlayerManager>(api_, seasons_);
        players_->Initialize(Locator());
    }
    void TearDown() override {
        players_.reset();
        seasons_.reset();
        ArenaFixture::TearDown();
    }
    // May be served from the cache, so tests compare ProfileRequests() to learn whether the server
    // was asked.
    PlayerInfoHolder Load() {
        auto call = players_->GetPlayerAsync();
        RunUntilDone(call);
        return call.Result();
    }
    size_t ProfileRequests() const {
        size_t n = 0;
        for (const auto& name : ArenaRequestNames()) n += name == "GetPlayerInfo" ? 1 : 0;
        return n;
    }

    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<PvpPlayerManager> players_;
};

// Copies each reported profile, so the size of seen is the number of change events. It is
// subscribed by raw pointer and has to be unsubscribed before it goes out of scope.
struct Observer {
    std::vector<Net::NetGetPlayerInfoResult> seen;
    void On(const Net::NetGetPlayerInfoResult& info) { seen.push_back(info); }
};

TEST_F(PvpPlayerManagerTest, CallersOfOneFrameShareOneRequestAndOneHolder) {
    Answer(OpenSeason(1) + "," + Profile(40));
    auto first = players_->GetPlayerAsync();
    // Asked before a frame has run, so the first request is still open and is shared.
    auto second = players_->GetPlayerAsync();
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(ProfileRequests(), 1u);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->Data().Points, 40);
    EXPECT_EQ(Load(), first.Result());
    EXPECT_EQ(ProfileRequests(), 1u);
}

TEST_F(PvpPlayerManagerTest, FailuresReachTheCallerAndTheNextCallAsksAgain) {
    Answer(OpenSeason(1) + R"(,{"GetPlayerInfoFailed":{"Error":"no","ErrorCode":8}})");
    auto failed = players_->GetPlayerAsync();
    RunUntilDone(failed);
    EXPECT_EQ(Code(Failure(failed)), "s8");

    // The reply brings a season but no profile, and the caller gets an error that names the
    // missing event.
    Answer(OpenSeason(1));
    auto missing = players_->GetPlayerAsync();
    RunUntilDone(missing);
    EXPECT_EQ(Text(Failure(missing)), "No event GetPlayerInfoResult after GetPlayerInfo request");

    Answer(OpenSeason(1) + "," + Profile(3));
    EXPECT_EQ(Load()->Data().Points, 3);
    // Neither failure was cached, so each of the three calls sent its own request.
    EXPECT_EQ(ProfileRequests(), 3u);
}

TEST_F(PvpPlayerManagerTest, BattlesFormationSavesAndAnswersUpdateTheHolderInPlace) {
    // Before any profile a finish changes nothing.
    Push(R"({"FinishBattleResult":{"UserPoints":77}})");

    Answer(OpenSeason(1) + "," + Profile(40));
    const auto holder = Load();
    Observer observer;
    holder->Change().Subscribe(&observer, &Observer::On);

    // The same message did nothing before the profile was loaded. Now it changes the points only,
    // while nickname and formation hash stay.
    Push(R"({"FinishBattleResult":{"UserPoints":77}})");
    ASSERT_EQ(observer.seen.size(), 1u);
    EXPECT_EQ(holder->Data().Points, 77);
    EXPECT_EQ(holder->Data().Nickname.value_or(""), "Ann");
    EXPECT_EQ(holder->Data().FormationHash, 5);

    // This change comes from the client itself, yet it raises the same event as a server reply.
    players_->UpdateFormationHash(11);
    ASSERT_EQ(observer.seen.size(), 2u);
    EXPECT_EQ(holder->Data().FormationHash, 11);
    EXPECT_EQ(holder->Data().Points, 77);

    // A new answer, even an equal one, is set on the same holder.
    Push(Profile(40));
    Push(Profile(40));
    // One event for the battle, one for the formation and one for each of the two equal answers.
    EXPECT_EQ(observer.seen.size(), 4u);
    EXPECT_EQ(Load(), holder);
    holder->Change().Unsubscribe(&observer, &Observer::On);
}

TEST_F(PvpPlayerManagerTest, ANewSeasonHandsOutANewHolderAndTheOldOneGoesQuiet) {
    Answer(OpenSeason(1) + "," + Profile(40));
    const auto old = Load();
    Observer observer;
    old->Change().Subscribe(&observer, &Observer::On);

    Push(OpenSeason(2));
    Answer(OpenSeason(2) + "," + Profile(0));
    const auto fresh = Load();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(ProfileRequests(), 2u);
    // The points go to the holder of the current season, although the old one is still held and
    // subscribed here.
    Push(R"({"FinishBattleResult":{"UserPoints":9}})");
    EXPECT_EQ(fresh->Data().Points, 9);
    // The old holder heard nothing after its season: the new answer went to a new holder.
    EXPECT_TRUE(observer.seen.empty());
    old->Change().Unsubscribe(&observer, &Observer::On);
}

}  // namespace

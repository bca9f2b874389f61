/*
 * Tests a stock of nicknames that lives in a save section, is refilled by requests with a running
 * offset, and is drawn from at random. Stock() reaches the same section the manager uses, so Fill
 * changes the stock under a running manager. Make builds another manager over the same saves,
 * which stands for a restart. The last test checks the title keys of the leaderboards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "platform/EngineRandom.h"

namespace {

using namespace Client;
using namespace Client::Arena;

// A count of 0 gives a valid answer without names, which is different from a failure reply.
std::string Names(int count, const std::string& prefix = "n") {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + "\"" + prefix + std::to_string(i) + "\"";
    return R"({"GetNicknamesResult":{"Nicknames":[)" + list + "]}}";
}

class PvpNicknameManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        saves_->Add(std::make_unique<PvpNicknameManagerSaveData>());
        region_ = std::make_shared<PvpRegionManager>();
        region_->SetRegion("EU");
        Make();
    }
    void TearDown() override {
        nicknames_.reset();
        ArenaFixture::TearDown();
    }
    void Make() {
        nicknames_ = std::make_shared<PvpNicknameManager>(api_, region_);
        nicknames_->Initialize(Locator());
    }
    PvpNicknameManagerSaveData& Stock() { return Section<PvpNicknameManagerSaveData>(); }
    // Only the names are replaced. The offset stays, so a test can empty the stock and still see
    // where the next request continues.
    void Fill(int count) {
        Stock().Nicknames.clear();
        for (int i = 0; i < count; ++i) Stock().Nicknames.push_back("s" + std::to_string(i));
    }

    std::shared_ptr<PvpRegionManager> region_;
    std::shared_ptr<PvpNicknameManager> nicknames_;
};

TEST_F(PvpNicknameManagerTest, TheStockIsRefilledBelowTwentyOneRequestAtATime) {
    // Twenty names are enough and nothing is sent, while nineteen start a request.
    Fill(20);
    nicknames_->ScheduleNicknamesRequest();
    RunFrames(2);
    EXPECT_TRUE(ArenaRequests().empty());

    Fill(19);
    Answer(Names(15));
    nicknames_->ScheduleNicknamesRequest();
    nicknames_->ScheduleNicknamesRequest();  // one runs: nothing more
    RunFrames(2);
    EXPECT_EQ(ArenaRequests(), std::vector<std::string>{R"({"GetNicknames":{"Offset":0,"Region":"EU"}})"});
    EXPECT_EQ(nicknames_->Offset(), 15);

    Fill(0);
    Answer(Names(25));
    nicknames_->ScheduleNicknamesRequest();
    RunFrames(2);
    // The offset grows by the number of names received: 0 + 15 = 15, then 15 + 25 = 40, and the
    // next request carries 40.
    EXPECT_EQ(nicknames_->Offset(), 40);
    Fill(0);
    nicknames_->ScheduleNicknamesRequest();
    RunFrames(2);
    EXPECT_EQ(ArenaRequests().back(), R"({"GetNicknames":{"Offset":40,"Region":"EU"}})");
}

TEST_F(PvpNicknameManagerTest, AFailureAnswerIsOnlyLogged) {
    Answer(R"({"GetNicknamesFailed":{"Error":"nope","ErrorCode":7}})");
    nicknames_->ScheduleNicknamesRequest();
    RunFrames(2);
    const auto lines = Engine().ConsoleLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.Text.find("NetGetNicknamesFailed(7): nope") != std::string::npos;
    }));
    EXPECT_TRUE(Stock().Nicknames.empty());
    // A failed request must not move the offset, or the names at that position would be skipped.
    EXPECT_EQ(Stock().Offset, 0);
}

TEST_F(PvpNicknameManagerTest, ARandomNicknameWaitsForAtMostThreeRequests) {
    // Empty answers never fill the stock, so the call uses up its three requests and ends with
    // c202.
    Answer(Names(0));
    auto failing = nicknames_->GetRandomNicknameAsync();
    RunUntilDone(failing);
    EXPECT_EQ(ArenaRequests().size(), 3u);
    EXPECT_EQ(Text(Failure(failing)), "GetRandomNicknameAsync: too many attempts");
    EXPECT_EQ(Code(Failure(failing)), "c202");

    // A name brought by the third request is taken.
    size_t asked = 0;
    auto call = nicknames_->GetRandomNicknameAsync();
    while (!call.IsCompleted()) {
        // Subtracting 3 leaves out the requests of the failed call above. Once the second new
        // request is seen, the answer changes to five names, which the third one brings.
        if (ArenaRequests().size() - 3 > asked) {
            ++asked;
            Answer(asked >= 2 ? Names(5, "x") : Names(0));
        }
        RunFrames(1);
    }
    EXPECT_EQ(ArenaRequests().size(), 6u);
    EXPECT_EQ(call.Result().substr(0, 1), "x");
    // Five names came in and one was taken.
    EXPECT_EQ(Stock().Nicknames.size(), 4u);
}

TEST_F(PvpNicknameManagerTest, TheSameSeedTakesTheSameNamesAndTheStockSurvivesARestart) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Both runs need the same ten names as well as the same seed, because a draw depends on
        // what is in the stock.
        Fill(10);
        Platform::EngineRandom::InitState(42);
        std::vector<std::string> taken;
        for (int i = 0; i < 3; ++i) taken.push_back(nicknames_->GetRegionNickname().value_or(""));
        runs.push_back(taken);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(Stock().Nicknames.size(), 7u);
    // Frames run before the stock is copied, so a request started by the draws cannot change it
    // between the copy and the comparison.
    RunFrames(2);

    const auto stock = Stock().Nicknames;
    const int32_t offset = Stock().Offset;
    Make();
    EXPECT_EQ(nicknames_->Nicknames(), stock);
    EXPECT_EQ(nicknames_->Offset(), offset);

    Fill(0);
    Answer(Names(0));
    // This call does not wait for the server: with an empty stock it returns no value at once,
    // unlike GetRandomNicknameAsync.
    EXPECT_FALSE(nicknames_->GetRegionNickname().has_value());
    RunFrames(2);
}

TEST(PvpRegionManagerTest, LeaderboardTitleKeys) {
    EXPECT_EQ(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Global, true), "leaderboardGlobalTitleShort");
    EXPECT_EQ(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Global, false), "leaderboardGlobalTitle");
    EXPECT_EQ(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Room, true),
              PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Region, true));
    EXPECT_EQ(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Room, false), "leaderboardRegionTitle");
    // 7 is outside the named types and falls through to the general key.
    EXPECT_EQ(PvpRegionManager::GetRegionLocalizationKey(static_cast<LeaderboardType>(7), true), "region_name");
}

}  // namespace

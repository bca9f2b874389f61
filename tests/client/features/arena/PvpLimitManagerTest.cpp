/*
 * Checks how the battle limit is cached against server time, how a stale answer is asked for once
 * more, and how failures and unrequested replies are handled. A test sets the server clock and an
 * answer, starts a call and runs frames until the task ends. Calls that wait between requests go
 * through RunWithClock, which also moves the server clock and notes when requests were sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/net/NetworkExceptions.h"
#include "platform/time/Time.h"
#include "records/army/PlayerData.h"

namespace {

using namespace Client;
using namespace Client::Arena;

std::string LimitAnswer(int64_t refreshAt, int32_t remaining = 3) {
    return R"({"GetBattleLimitResult":{"RemainingBattles":)" + std::to_string(remaining) +
           R"(,"MaxBattles":5,"RefreshAt":)" + std::to_string(refreshAt) + R"(,"BoughtExtraBattles":0}})";
}

class PvpLimitManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        limits_ = std::make_shared<PvpLimitManager>(api_);
        limits_->Initialize(Locator());
    }
    void TearDown() override {
        limits_.reset();
        ArenaFixture::TearDown();
    }
    // Frames of dt seconds with the server clock following real time, until the call ends.
    template <typename T>
    void RunWithClock(const Tasks::Task<T>& task, double dt) {
        // The cap of 400 frames, 100 seconds at 0.25 each, turns a call that never ends into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 400 && !task.IsCompleted(); ++i) {
            RunFrames(1, dt);
            cloud_->UpdateManager();
            // One time is stored per new request, so requestTimes_ keeps the same indexes as the
            // request list, also in the second pass of a looped test.
            if (ArenaRequestNames().size() > requestTimes_.size()) {
                requestTimes_.push_back(Platform::Time::RealtimeSinceStartupAsDouble());
            }
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    std::shared_ptr<PvpLimitManager> limits_;
    std::vector<double> requestTimes_;
};

TEST_F(PvpLimitManagerTest, ACachedLimitServesUntilItsRefreshSecond) {
    const int64_t now = 2000;
    SetServerTime(now);
    // The refresh second is 2001: at 2000 the cached limit still serves, at 2001 it no longer
    // does.
    Answer(LimitAnswer(now + 1));
    auto first = limits_->GetLimitAsync();
    RunUntilDone(first);
    auto cached = limits_->GetLimitAsync();
    RunUntilDone(cached);
    EXPECT_EQ(cached.Result().RefreshAt, now + 1);
    EXPECT_EQ(ArenaRequestNames().size(), 1u);

    // Equal to the clock: out of date, asked again.
    SetServerTime(now + 1);
    Answer(LimitAnswer(now + 60));
    auto stale = limits_->GetLimitAsync();
    RunUntilDone(stale);
    EXPECT_EQ(stale.Result().RefreshAt, now + 60);
    EXPECT_EQ(ArenaRequestNames(), (std::vector<std::string>{"GetBattleLimit", "GetBattleLimit"}));
}

TEST_F(PvpLimitManagerTest, TwoStaleAnswersThreeSecondsApartFailWithTheirTimes) {
    for (const bool rewound : {false, true}) {
        SCOPED_TRACE(rewound);
        if (rewound) {
            cloud_->Initialize(Locator());
            cloud_->InitializeTime();
            Section<Meta::Managers::SaveData::PlayerData>().TimeRider = 60;
        }
        const size_t before = ArenaRequestNames().size();
        SetServerTime(1005);
        // 1000 lies before 1005, so the first answer is stale. The manager asks again three
        // seconds later, gets 1000 once more at 1008, and gives up with both times in its text.
        Answer(LimitAnswer(1000));
        auto call = limits_->GetLimitAsync();
        RunWithClock(call, 0.25);
        ASSERT_EQ(ArenaRequestNames().size(), before + 2);
        ASSERT_EQ(requestTimes_.size(), before + 2);
        // The tolerance of 0.3 covers one frame of 0.25 seconds, the finest step at which a
        // request can be noticed.
        EXPECT_NEAR(requestTimes_[before + 1] - requestTimes_[before], 3.0, 0.3);
        const auto failure = Failure(call);
        EXPECT_EQ(Code(failure), "c201");
        EXPECT_EQ(Text(failure), std::string("GetBattleLimitResult.RefreshAt (1000) < Now (1008)") +
                                     (rewound ? " Warning time is rewound" : ""));
    }
}

TEST_F(PvpLimitManagerTest, FailuresAndAnswersOfOtherReplies) {
    SetServerTime(2000);
    Answer(R"({"GetBattleLimitFailed":{"Error":"nope","ErrorCode":4}})");
    auto failed = limits_->GetLimitAsync();
    RunUntilDone(failed);
    EXPECT_EQ(Code(Failure(failed)), "s4");

    Answer("");
    auto missing = limits_->GetLimitAsync();
    RunUntilDone(missing);
    EXPECT_EQ(Code(Failure(missing)), "c404");

    // A limit nobody asked for fills the cache as well, so the request count stays at two.
    Push(LimitAnswer(2100, 1));
    auto pushed = limits_->GetLimitAsync();
    RunUntilDone(pushed);
    EXPECT_EQ(pushed.Result().RemainingBattles, 1);
    EXPECT_EQ(ArenaRequestNames().size(), 2u);

    // The cached limit would have lasted until 2100 and the clock stands at 2000, so the third
    // request is due to this push alone.
    Push(R"({"SeasonUnavailable":{"SeasonId":1}})");
    Answer(LimitAnswer(2100, 2));
    auto asked = limits_->GetLimitAsync();
    RunUntilDone(asked);
    EXPECT_EQ(asked.Result().RemainingBattles, 2);
    EXPECT_EQ(ArenaRequestNames().size(), 3u);
}

}  // namespace

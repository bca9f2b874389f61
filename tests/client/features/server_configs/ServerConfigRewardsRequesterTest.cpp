// Server reward tables fetched by name: one request for askers of one name, an hour of real
// time in the cache, responses nobody asked for, invalidation and failed fetches.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <memory>
#include <string>

#include "../support/ClientMetaFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/AccountResponses.h"
#include "platform/time/Time.h"

namespace {

using namespace Client;
using namespace Client::ServerConfigs;

// The table has a single bracket under "k", and its league works as a marker: Outcome reads it
// back, so "L1" or "L2" tells which reply a table came from. The name decides which cached table
// the response fills.
std::string ConfigResponse(const std::string& name, const std::string& league) {
    return R"({"GetConfigResponse":{"Name":")" + name + R"(","Config":{"k":{"Key":"k","LeagueId":")" + league +
           R"(","PlaceMinIn":1,"PlaceMaxIn":3}}}})";
}

// Reply only sets what the loopback server will answer; a request leaves when the requester needs
// a table. Comparing Outcome with Sent therefore shows whether an answer came from the cache or
// from a new fetch.
class ServerConfigRewardsRequesterTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        requester_ = std::make_shared<ServerConfigRewardsRequester>();
        requester_->Initialize(Locator());
    }
    void TearDown() override {
        // A test may have torn the requester down already, so its TearDown has to stand a second
        // call.
        requester_->TearDown();
        requester_.reset();
        // The time scale is global; a test that leaves it at 0 would otherwise stop game time for
        // the tests after it.
        Platform::Time::SetTimeScale(1.0f);
        ClientMetaFixture::TearDown();
    }

    // The reply stays in force for each later request to this path until the next call replaces
    // it. An empty argument gives a successful batch with no responses.
    void Reply(const std::string& responses) {
        server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
    }
    // Counts by request name over the whole test, so a mail list request sent to the same path
    // does not add to it.
    size_t Sent() const {
        const auto names = RequestNames("/game");
        return static_cast<size_t>(std::count(names.begin(), names.end(), "GetConfig"));
    }
    // Frames until the task ends, giving the loopback server wall time.
    template <typename T>
    void AwaitLoopback(const Tasks::Task<T>& task) {
        // Bounded at 2000 rounds of at least 5 ms, so a task that never ends fails after 10
        // seconds or more instead of hanging.
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(task.IsCompleted());
    }
    // Real time passes in large frames.
    void Wait(double seconds) {
        // Measured in real time, which a time scale of 0 does not stop, so the loop also ends
        // while the game is paused.
        const double until = Platform::Time::RealtimeSinceStartupAsDouble() + seconds;
        while (Platform::Time::RealtimeSinceStartupAsDouble() < until) {
            // The extra millisecond carries the last frame past the target despite rounding:
            // Wait(25) takes frames of 10, 10 and about 5.001 seconds.
            RunFrames(1, std::min(10.0, until - Platform::Time::RealtimeSinceStartupAsDouble() + 0.001));
        }
    }
    // The league of the table a call answered, or its failure.
    std::string Ask(const std::string& name = "leagueReward") {
        auto call = requester_->RequestConfig(name);
        RunUntilDone(call);
        return Outcome(call);
    }
    static std::string Outcome(const Tasks::Task<ServerRewardConfigTable>& call) {
        // The failure is checked first because a failed call has no table to read.
        if (const auto failure = Failure(call)) return Seen(failure);
        const auto& entries = call.Result().Entries();
        // An empty table and a bracket without a league give different texts, "empty" and "". The
        // lookup relies on the "k" entry that ConfigResponse writes.
        return entries.Count() == 0 ? std::string("empty") : entries["k"].LeagueId.value_or("");
    }

    std::shared_ptr<ServerConfigRewardsRequester> requester_;
};

TEST_F(ServerConfigRewardsRequesterTest, AskersOfOneNameShareOneRequestAndTheTableLastsAnHour) {
    Reply(ConfigResponse("leagueReward", "L1"));
    auto first = requester_->RequestConfig("leagueReward");
    // No frame has run since the first call, so its request is still open and this call joins it.
    auto second = requester_->RequestConfig("leagueReward");
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(Outcome(first), "L1");
    EXPECT_EQ(Outcome(second), "L1");
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(Requests("/game").back(), R"({"GetConfig":{"Name":"leagueReward"}})");

    // The new table is ready on the server during the whole wait, so a further "L1" can only come
    // from the cache.
    Reply(ConfigResponse("leagueReward", "L2"));
    Wait(3599);
    EXPECT_EQ(Ask(), "L1");
    EXPECT_EQ(Sent(), 1u);
    // 3599 + 2 seconds passes the limit of 3600, and the next ask has to fetch.
    Wait(2);
    EXPECT_EQ(Ask(), "L2");
    EXPECT_EQ(Sent(), 2u);
}

TEST_F(ServerConfigRewardsRequesterTest, AResponseNobodyAskedForFillsTheCacheOfItsName) {
    Reply(ConfigResponse("leagueReward", "Pushed"));
    auto batch = Get<Net::GameServerRequestManager>().RequestAsync({Net::NetGetMailList{}});
    RunUntilDone(batch);
    // From here a fetch would fail, so the "Pushed" answer below proves that the cache was used.
    // The 3500 seconds stay inside the hour.
    Reply("");
    Wait(3500);
    EXPECT_EQ(Ask(), "Pushed");
    EXPECT_EQ(Sent(), 0u);
    // Another name is not filled by it.
    EXPECT_EQ(Ask("other"), "NoServerResponseException: Server Reward Config Exception (c404)");
    EXPECT_EQ(Sent(), 1u);
}

TEST_F(ServerConfigRewardsRequesterTest, FailedFetchesFailTheirAskersAndTheNextAskSendsAgain) {
    // A batch without the response.
    Reply("");
    EXPECT_EQ(Ask(), "NoServerResponseException: Server Reward Config Exception (c404)");
    EXPECT_EQ(Sent(), 1u);
    // A network failure, shared by both askers.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    auto first = requester_->RequestConfig("leagueReward");
    auto second = requester_->RequestConfig("leagueReward");
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_NE(Outcome(first).find("NetworkException"), std::string::npos) << Outcome(first);
    EXPECT_EQ(Outcome(first), Outcome(second));
    // Read again here so that the checks below do not depend on how many sends the network failure
    // took.
    auto sent = Sent();
    // A config of another shape: the bus handler fails, the asker gets no answer.
    Reply(R"({"GetConfigResponse":{"Name":"leagueReward","Config":{"k":7}}})");
    EXPECT_EQ(Ask(), "NoServerResponseException: Server Reward Config Exception (c404)");
    EXPECT_EQ(Sent(), sent + 1);
    Reply(ConfigResponse("leagueReward", "L1"));
    EXPECT_EQ(Ask(), "L1");
    // The malformed answer was not kept as a result: one send for it and one for this ask make
    // two.
    EXPECT_EQ(Sent(), sent + 2);
}

TEST_F(ServerConfigRewardsRequesterTest, InvalidatingCancelsWaitingAskersAndTheNextAskSendsAgain) {
    // Subscribed before the request goes out, so the event cannot be missed. Waiting for it later
    // makes sure the response has arrived after the cancellation.
    auto late = ServiceBus::WaitForEventAsync<Net::NetGetConfigResult>();
    Reply(ConfigResponse("leagueReward", "L1"));
    // Answers are taken in by frames only, so no frame runs before the invalidation.
    auto waiting = requester_->RequestConfig("leagueReward");
    requester_->InvalidateCache();
    AwaitLoopback(waiting);
    // Waiting askers end as canceled, which they can tell apart from the exception of a failed
    // fetch.
    EXPECT_TRUE(waiting.IsCanceled());
    AwaitLoopback(late);
    // The late response still filled the cache.
    EXPECT_EQ(Ask(), "L1");
    // The only send is the one whose asker was canceled; its late answer served this ask.
    EXPECT_EQ(Sent(), 1u);

    Reply(ConfigResponse("leagueReward", "L2"));
    requester_->InvalidateCache();
    EXPECT_EQ(Ask(), "L2");
    EXPECT_EQ(Sent(), 2u);
}

TEST_F(ServerConfigRewardsRequesterTest, AFailedRefetchAfterInvalidatingIsServedUntilTheOldExpiry) {
    Reply(ConfigResponse("leagueReward", "L1"));
    EXPECT_EQ(Ask(), "L1");
    Wait(1000);
    requester_->InvalidateCache();
    Reply("");
    EXPECT_EQ(Ask(), "NoServerResponseException: Server Reward Config Exception (c404)");
    Wait(2500);
    Reply(ConfigResponse("leagueReward", "L2"));
    // The first table came at about 0 s and expires at 3600. The refetch at 1000 failed, and at
    // 3500 that failure is still the answer, with no new send although L2 is available. Another
    // 101 seconds reach 3601, and the next ask fetches.
    EXPECT_EQ(Ask(), "NoServerResponseException: Server Reward Config Exception (c404)");
    EXPECT_EQ(Sent(), 2u);
    Wait(101);
    EXPECT_EQ(Ask(), "L2");
    EXPECT_EQ(Sent(), 3u);
}

TEST_F(ServerConfigRewardsRequesterTest, PausingTheGameDoesNotExtendTheExpiry) {
    Reply(ConfigResponse("leagueReward", "L1"));
    EXPECT_EQ(Ask(), "L1");
    // Game time stands still from here, while Wait moves real time by 3601 seconds, one more than
    // the table lasts.
    Platform::Time::SetTimeScale(0.0f);
    Reply(ConfigResponse("leagueReward", "L2"));
    Wait(3601);
    EXPECT_EQ(Ask(), "L2");
    EXPECT_EQ(Sent(), 2u);
}

TEST_F(ServerConfigRewardsRequesterTest, TearingDownStopsListening) {
    requester_->TearDown();
    Reply(ConfigResponse("leagueReward", "L1"));
    // The reply does hold the table, but the requester no longer hears the response event, so the
    // ask ends as if nothing had come.
    EXPECT_EQ(Ask(), "NoServerResponseException: Server Reward Config Exception (c404)");
}

}  // namespace

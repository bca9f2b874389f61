// The boss ranking and other players' infos over a loopback game server: whether the first
// request asks for the infos, the answer's own expiry, the failures each way, the player's own
// info, and requests that wait for a free server.

#include <gtest/gtest.h>

#include <string>

#include "BossFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossLeaderBoardData.h"
#include "client/features/boss/BossLeaderBoardManager.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/net/IUserInfoSource.h"
#include "meta/army/ProfileManager.h"

namespace BossTesting {
namespace {

using Client::Boss::BossLeaderBoardManager;
using Client::Boss::UserInfoManager;

// The points exceed the 32-bit maximum of 2147483647, so a narrowed field would show up in the
// checks.
std::string Board(int64_t expiredAt) {
    return R"({"BossLeaderBoardResponse":{"LeaderBoard":[{"UserId":"u-1","Points":9000000000,"HeroData":"h"}],"ExpiredAt":)" +
           std::to_string(expiredAt) + R"(,"CreatedAt":1}})";
}
// The avatar is derived from the id: User("b", "Bo") gives "a-b". The values are inserted without
// escaping, so they must not contain quotes.
std::string User(const std::string& id, const std::string& nickname) {
    return R"({"UserInfoResponse":{"UserId":")" + id + R"(","Avatar":"a-)" + id + R"(","Nickname":")" + nickname +
           R"("}})";
}

class BossLeaderBoardAndUsersTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        board_ = &Get<BossLeaderBoardManager>();
        users_ = &Get<UserInfoManager>();
        RunFrames(1);
    }
    // An "ok" does not prove that a request went out, since a held board completes the call as
    // well; tests count requests for that.
    std::string Ask() {
        auto call = board_->RequestLeaderBoard();
        RunUntilDone(call);
        return Outcome(call);
    }

    BossLeaderBoardManager* board_ = nullptr;
    UserInfoManager* users_ = nullptr;
};

// The failed first batch does not use up the wish for user infos, so the second request still
// carries true. Only after a good answer does the third carry false.
TEST_F(BossLeaderBoardAndUsersTest, OnlyRequestsBeforeTheFirstGoodBatchAskForTheUsersInfos) {
    // Routed directly because the fixture's helpers wrap a body in a successful envelope and
    // cannot produce an HTTP failure.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    EXPECT_NE(Ask(), "ok");
    EXPECT_EQ(board_->KeepUntil(), Now() + 5);
    Step(6);
    // The expiry is worked out after the step, so the board is good for 100 seconds from here, and
    // the step of 101 below ends it.
    AnswerOthers(Board(Now() + 100));
    EXPECT_EQ(Ask(), "ok");
    Step(101);
    EXPECT_EQ(Ask(), "ok");
    const auto sent = Requests();
    // Three asks and three requests: neither the held failure nor the first board was served again
    // after its time.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], R"({"BossLeaderBoard":{"WithUserInfo":true}})");
    EXPECT_EQ(sent[1], R"({"BossLeaderBoard":{"WithUserInfo":true}})");
    EXPECT_EQ(sent[2], R"({"BossLeaderBoard":{"WithUserInfo":false}})");
    EXPECT_TRUE(events_.empty());
}

// A published board is held even when its expiry has passed, because expiry is looked at on ticks
// and not on arrival. So the first call completes at once.
TEST_F(BossLeaderBoardAndUsersTest, AnAnswerAlreadyExpiredIsDroppedAtTheNextTick) {
    Publish(Board(Now() - 1));
    auto held = board_->RequestLeaderBoard();
    EXPECT_TRUE(held.IsCompleted());
    EXPECT_EQ(held.Result().LeaderBoard->at(0).Points, 9000000000);
    RunFrames(1);
    // The board is gone after the frame, so this ask sends a real request, which gets the default
    // empty reply.
    EXPECT_EQ(Ask(), "NoServerResponseException: NetGetBossLeaderBoardResult (c404)");
    EXPECT_EQ(Sent("BossLeaderBoard"), 1u);
    EXPECT_EQ(board_->KeepUntil(), Now() + 5);
}

// The season event makes the manager drop its pending result before the batch is answered. The
// waiter then finds nothing and fails with c501, not with the c404 of an empty reply.
TEST_F(BossLeaderBoardAndUsersTest, ABoardDroppedWhileItsBatchRunsFailsAsDropped) {
    auto call = board_->RequestLeaderBoard();
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call), "InternalLogicErrorException: _currentLeaderBoardResult is null (c501)");
}

TEST_F(BossLeaderBoardAndUsersTest, ThePlayersOwnInfoComesFromTheProfileWithoutARequest) {
    auto& profile = Get<Meta::Managers::ProfileManager>();
    profile.SetNicknameValue("Ann");
    profile.SetAvatarIdValue("Infantry");
    Client::Net::NetGetUserInfoResult info;
    // This form fills the caller's object and returns whether an info was found; the form used
    // below returns both as a pair.
    EXPECT_TRUE(users_->GetLoadedInfo("u-4242", info));
    EXPECT_EQ(info.Nickname, "Ann");
    EXPECT_EQ(info.Avatar, "Infantry");
    EXPECT_FALSE(users_->GetLoadedInfo("u-1").first);
    // An unknown user comes back with no id at all, not with an empty one. Looking up is passive,
    // as the request count below shows.
    EXPECT_EQ(users_->GetLoadedInfo("u-1").second.UserId, std::nullopt);
    EXPECT_EQ(Sent("UserInfo"), 0u);
}

// The empty list is asked twice on purpose: before any answer it gives an empty map and sends
// nothing, and later it gives both infos.
TEST_F(BossLeaderBoardAndUsersTest, GetUsersAsksOnceForTheListAndReturnsEveryInfoHeld) {
    auto none = users_->GetUsers({});
    RunUntilDone(none);
    EXPECT_TRUE(none.Result()->empty());
    EXPECT_EQ(Sent("UserInfo"), 0u);

    AnswerTo("UserInfo", User("a", "Ada") + "," + User("b", "Bo"));
    auto both = users_->GetUsers({"a", "b"});
    RunUntilDone(both);
    // Both ids travel in a single request, in the order given.
    EXPECT_EQ(Requests().back(), R"({"UserInfo":{"UserIds":["a","b"]}})");
    ASSERT_EQ(both.Result()->size(), 2u);
    EXPECT_EQ(both.Result()->at("b").Nickname, "Bo");
    EXPECT_TRUE(users_->GetLoadedInfo("a").first);

    // An empty list answers the whole map, which is never emptied.
    auto all = users_->GetUsers({});
    RunUntilDone(all);
    EXPECT_EQ(all.Result()->size(), 2u);

    // The clan chat reaches the same infos through the interface.
    meta_->RegisterInterface<Client::Net::IUserInfoSource, UserInfoManager>();
    // Finding "b" here shows that the interface leads to the instance that made the request; a
    // separate one would hold no infos.
    auto source = meta_->GetInstance<Client::Net::IUserInfoSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->GetLoadedInfo("b").first);
}

// The server counts as busy as soon as the first call returns, before any frame runs. The call for
// "b" is dropped and not queued: after everything has settled there is still one request.
TEST_F(BossLeaderBoardAndUsersTest, MakeUsersRequestSendsNothingWhileTheServerIsBusy) {
    AnswerTo("UserInfo", User("a", "Ada"));
    users_->MakeUsersRequest({"a"});
    EXPECT_TRUE(users_->IsServerBusy());
    users_->MakeUsersRequest({"b"});
    users_->MakeUsersRequest({});
    Settle();
    EXPECT_FALSE(users_->IsServerBusy());
    EXPECT_EQ(Sent("UserInfo"), 1u);
    EXPECT_TRUE(users_->GetLoadedInfo("a").first);
}

// The shorter constructor leaves out avatar and nickname, which makes the row not full; its
// nickname then reads as an empty string.
TEST(BossLeaderBoardDataTest, RowsWithoutInfosAreNotFull) {
    const Client::Boss::BossLeaderBoardData full("u", 1, "av", "nick", "hero", 3, 9000000000, true);
    const Client::Boss::BossLeaderBoardData bare("u", 2, "hero", 3, 10, false);
    EXPECT_TRUE(full.IsFullData());
    EXPECT_EQ(full.Damage(), 9000000000);
    EXPECT_FALSE(bare.IsFullData());
    EXPECT_EQ(bare.Nickname(), "");
}

}  // namespace
}  // namespace BossTesting

// The player's clan through the shared cached request: one request for every caller, the
// answers that come with other clan replies, the cool-downs and the tick.

#include "client/features/clans/ClanMyClanService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"

namespace ClanTesting {
namespace {

using Client::ClanMyClanService;
using Client::EventClanChatStartupStatusChanged;

// Requests are compared with this text character by character, so the tests also pin the exact
// JSON that the service sends.
const std::string MyClanRequest = R"({"ClanMyClan":{}})";
// The two failure texts keep two cases apart: a reply that arrived without a clan answer (c404),
// and a pending result that was dropped before it could be used (c509).
const std::string NoAnswerSeen = "NoServerResponseException: Clan Exception (c404)";
const std::string DroppedSeen = "InternalLogicErrorException: Clan My Clan Error (c509)";

// The id is pasted in without escaping, so it must not contain quotes or backslashes.
std::string MyClan(const std::string& id) { return R"({"ClanMyClanResponse":{"ClanId":")" + id + R"("}})"; }

class ClanMyClanServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        service_ = std::make_shared<ClanMyClanService>();
        service_->Initialize(Locator());
        RunFrames(1);  // the tick entry runs from the frame after its registration
    }
    void TearDown() override {
        // The service was set up on the fixture's locator, so it is released before the base
        // fixture tears down.
        service_.reset();
        ClanFixture::TearDown();
    }
    // Folds both outcomes into one string that a single EXPECT_EQ can check. The "id:" prefix
    // matters for a player without a clan: the empty id reads "id:" and cannot be mistaken for a
    // failure text.
    std::string Get() {
        auto call = service_->GetMyClan();
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : "id:" + call.Result();
    }
    // Counts exact matches only, so the requests that OtherClanBatch sends are left out and the
    // number tells how often the service itself had to ask.
    size_t MyClanRequests() const {
        size_t count = 0;
        for (const auto& request : ClanRequests()) count += request == MyClanRequest ? 1 : 0;
        return count;
    }

    std::shared_ptr<ClanMyClanService> service_;
};

TEST_F(ClanMyClanServiceTest, CallersBeforeTheReplyShareOneRequestSeededWithThePlayersId) {
    Answer(MyClan("c7"));
    auto first = service_->GetMyClan();
    // Called before any frame runs for the first call, so the second caller has to join a pending
    // request instead of finding a finished id.
    auto second = service_->GetMyClan();
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(first.Result(), "c7");
    EXPECT_EQ(second.Result(), "c7");
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{MyClanRequest});
    EXPECT_EQ(Seeds(), std::vector<std::string>{"u-4242"});
    // A known id never expires by time, and the caller's own answer is not announced.
    Step(100000);
    EXPECT_EQ(Get(), "id:c7");
    EXPECT_EQ(MyClanRequests(), 1u);
    EXPECT_EQ(events_.myClanChanged, 0);
}

TEST_F(ClanMyClanServiceTest, NotInAClanIsAnEmptyIdHeldWithoutDeadline) {
    Answer(R"({"ClanNotInClanResponse":{}})");
    EXPECT_EQ(Get(), "id:");
    // Two hours pass without a second request: "no clan" is held as a real answer, unlike a
    // failure, which is forgotten after seconds.
    Step(7200);
    EXPECT_EQ(Get(), "id:");
    EXPECT_EQ(MyClanRequests(), 1u);
    EXPECT_EQ(events_.myClanChanged, 0);
}

TEST_F(ClanMyClanServiceTest, AReplyWithoutAnAnswerFailsForFiveSecondsThenTheTickForgetsIt) {
    Answer("");
    auto first = service_->GetMyClan();
    auto second = service_->GetMyClan();
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(Seen(Failure(first)), NoAnswerSeen);
    EXPECT_EQ(Seen(Failure(second)), NoAnswerSeen);

    // With the failure at second t, this reaches t+4, where the held failure is still returned.
    // The next steps reach t+5, equal to the deadline and not yet past it, then t+6, where the
    // drop is announced, and t+7, where nothing is left to drop and the count stays at 1.
    Step(4);
    EXPECT_EQ(Get(), NoAnswerSeen);
    EXPECT_EQ(MyClanRequests(), 1u);
    // The deadline is the failure's second + 5: the tick drops it only once it is past.
    Step(1);
    EXPECT_EQ(events_.myClanChanged, 0);
    Step(1);
    EXPECT_EQ(events_.myClanChanged, 1);
    Step(1);
    EXPECT_EQ(events_.myClanChanged, 1);

    Answer(MyClan("c1"));
    EXPECT_EQ(Get(), "id:c1");
    EXPECT_EQ(MyClanRequests(), 2u);
}

TEST_F(ClanMyClanServiceTest, AnswersWithOtherClanRepliesReplaceTheIdAndAlwaysAnnounce) {
    Answer(MyClan("c7"));
    EXPECT_EQ(Get(), "id:c7");

    const std::vector<std::pair<std::string, std::string>> answers{
        {MyClan("c7"), "id:c7"},  // the same id is announced too
        {MyClan("c8"), "id:c8"},
        {R"({"ClanNotInClanResponse":{}})", "id:"},
    };
    // The expected count goes up before each comparison, so every batch must announce exactly
    // once: 1, 2, then 3, including the first batch, which repeats the id already held.
    int expectedEvents = 0;
    for (const auto& [answer, expected] : answers) {
        SCOPED_TRACE(answer);
        Answer(answer);
        OtherClanBatch();
        EXPECT_EQ(events_.myClanChanged, ++expectedEvents);
        EXPECT_EQ(Get(), expected);
    }
    // Only the opening Get() sent a request. The later ids were read from the replies to other
    // batches.
    EXPECT_EQ(MyClanRequests(), 1u);
}

TEST_F(ClanMyClanServiceTest, AnAnswerWithNoRequestBeforeIsHeldAndAnnounced) {
    Answer(MyClan("c3"));
    OtherClanBatch();
    EXPECT_EQ(events_.myClanChanged, 1);
    EXPECT_EQ(Get(), "id:c3");
    // The id was in place before anyone asked for it, so the first GetMyClan is served without a
    // request.
    EXPECT_EQ(MyClanRequests(), 0u);
}

TEST_F(ClanMyClanServiceTest, ARequestStillInFlightAfterTheReserveIsDroppedAndItsCallersFail) {
    // This empty answer would by itself end in the c404 failure. Seeing c509 for both callers
    // therefore shows that the drop decided the outcome and not the late reply.
    Answer("");
    auto sender = service_->GetMyClan();
    auto waiter = service_->GetMyClan();
    // The reserve is 30 s: the tick at 31 s drops the pending result before the reply lands.
    Step(31);
    // Checked before either call is run to its end, so the announcement comes from the tick's
    // drop. The same count at the end of the test shows that the late reply adds no second one.
    EXPECT_EQ(events_.myClanChanged, 1);
    RunUntilDone(waiter);
    RunUntilDone(sender);
    EXPECT_EQ(Seen(Failure(waiter)), DroppedSeen);
    EXPECT_EQ(Seen(Failure(sender)), DroppedSeen);
    EXPECT_EQ(events_.myClanChanged, 1);
}

TEST_F(ClanMyClanServiceTest, ARequestDroppedWhileItRunsFailsItsSenderWithTheDroppedFailure) {
    Answer("");
    auto sender = service_->GetMyClan();
    auto waiter = service_->GetMyClan();
    // The event is handled inside Publish: the count is already 1 on the next line, with no frame
    // run in between.
    Client::ServiceBus::Instance().Publish(EventClanChatStartupStatusChanged(false));
    EXPECT_EQ(events_.myClanChanged, 1);
    RunUntilDone(waiter);
    RunUntilDone(sender);
    EXPECT_EQ(Seen(Failure(waiter)), DroppedSeen);
    EXPECT_EQ(Seen(Failure(sender)), DroppedSeen);
    // Held for the cool-down's length, then the next call asks again.
    Answer(MyClan("c2"));
    EXPECT_EQ(Get(), "id:c2");
    // The dropped request had been sent and still counts, so the fresh one makes two.
    EXPECT_EQ(MyClanRequests(), 2u);
}

TEST_F(ClanMyClanServiceTest, AFailedChatStartForgetsTheIdAndASuccessfulOneChangesNothing) {
    Answer(MyClan("c7"));
    EXPECT_EQ(Get(), "id:c7");
    auto& bus = Client::ServiceBus::Instance();
    // A successful start must leave the held id alone. Only the false status below drops it,
    // announces the change and makes the next call send a request.
    bus.Publish(EventClanChatStartupStatusChanged(true));
    EXPECT_EQ(events_.myClanChanged, 0);
    EXPECT_EQ(Get(), "id:c7");
    EXPECT_EQ(MyClanRequests(), 1u);

    bus.Publish(EventClanChatStartupStatusChanged(false));
    EXPECT_EQ(events_.myClanChanged, 1);
    Answer(MyClan("c9"));
    EXPECT_EQ(Get(), "id:c9");
    EXPECT_EQ(MyClanRequests(), 2u);
}

TEST_F(ClanMyClanServiceTest, ATransportFailureIsHeldForTheCoolDown) {
    server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
    // The failure's wording is not fixed here. It is kept so that the later call can be shown to
    // return the very same failure.
    const std::string failed = Get();
    // rfind with position 0 only looks at the start of the string, so any result other than 0
    // means that the text is not an id.
    EXPECT_NE(failed.rfind("id:", 0), 0u) << failed;
    Step(3);
    EXPECT_EQ(Get(), failed);
    EXPECT_EQ(MyClanRequests(), 1u);
    // Six seconds after the failure the five-second deadline is past, so the tick drops it and the
    // next call can ask again.
    Step(3);
    EXPECT_EQ(events_.myClanChanged, 1);
    Answer(MyClan("c4"));
    EXPECT_EQ(Get(), "id:c4");
}

TEST_F(ClanMyClanServiceTest, TearDownStopsTheTickAndANewInstanceRegistersItsOwn) {
    Answer("");
    EXPECT_EQ(Get(), NoAnswerSeen);
    service_->TearDown();
    // Ten seconds is well past the cool-down of the failure held above. With the tick still
    // running, the drop would have been announced.
    Step(10);
    EXPECT_EQ(events_.myClanChanged, 0);

    auto next = std::make_shared<ClanMyClanService>();
    next->Initialize(Locator());
    RunFrames(2);
    // A tick entry left behind by the first instance would clash with the second one's key and
    // show up as this console error.
    for (const auto& line : ConsoleErrors()) {
        EXPECT_EQ(line.find("entry with same key is alive"), std::string::npos) << line;
    }
    EXPECT_EQ(Get(), NoAnswerSeen);  // the torn-down instance still answers what it holds
    auto call = next->GetMyClan();
    RunUntilDone(call);
    Step(6);
    // Both instances hold a failure by now, but only the new one has a tick, so exactly one drop
    // is announced.
    EXPECT_EQ(events_.myClanChanged, 1);
}

}  // namespace
}  // namespace ClanTesting

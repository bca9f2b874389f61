// Posts to the clan chat through the loopback clan server: the request of each kind, refusals
// with their retry time, answers with neither reply, mail shares, and which posts share a request.

#include "client/features/clans/chat/ClanChatMessageService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"

namespace ClanTesting {
namespace {

using Client::ClanChatMessageService;

// Each test gets a fresh service, set up through ClanFixture's locator. A test queues a reply with
// Answer, starts a call, runs frames until the call ends, and then compares the failure text and
// the recorded requests.
class ClanChatMessageServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        service_ = std::make_shared<ClanChatMessageService>();
        service_->Initialize(Locator());
    }
    void TearDown() override {
        // The service goes before the base fixture does, in the reverse order of SetUp, because it
        // was initialized with the base's locator.
        service_.reset();
        ClanFixture::TearDown();
    }

    std::shared_ptr<ClanChatMessageService> service_;
};

TEST_F(ClanChatMessageServiceTest, EachKindSendsItsRecordAndFailsWithItsOwnRefusal) {
    const std::string refusal = R"({"Code":30,"RetryAt":1700000000})";
    struct Case {
        std::string label, request, errorName;
        std::function<std::exception_ptr()> send;
        std::string refused, noAnswer;
    };
    // Drives one call to its end and hands back its exception, or null when the call succeeded, so
    // that the three kinds with their different result types fit one table.
    const auto failure = [this](auto call) {
        RunUntilDone(call);
        return Failure(call);
    };
    const std::vector<Case> cases{
        {"text", R"({"ClanChatMessage":{"ClanId":"C1","Message":"hi"}})", "ClanChatMessageErrorResponse",
         [&] { return failure(service_->SendMessageAsync("C1", "hi")); },
         "ClanChatMessageException: Clan Chat Message Exception (c6cm30)",
         "InternalLogicErrorException: Unexpected behaviour (c517)"},
        {"emoji", R"({"ClanChatEmoji":{"ClanId":"C1","EmojiId":4}})", "ClanChatEmojiErrorResponse",
         [&] { return failure(service_->SendEmojiAsync("C1", 4)); },
         "ClanChatEmojiException: Clan Chat Emoji Error (c6ce30)",
         "InternalLogicErrorException: Unexpected behaviour (c518)"},
        {"formation", R"({"ClanChatFormation":{"ClanId":"C1","Description":"d","Formation":"f"}})",
         "ClanChatFormationMessageErrorResponse",
         [&] { return failure(service_->SendFormationAsync("C1", "d", "f")); },
         "ClanChatFormationException: Clan Chat Formation Error (c6cf30)",
         "InternalLogicErrorException: Unexpected behaviour (c525)"},
    };
    // Calling send posts anew, so each row runs twice: once refused and once with an empty answer.
    // The refusal code ends the shown code, as 30 does in c6cm30, while a missing answer has a
    // fixed code per kind, such as c517 for text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const size_t before = ClanRequests().size();
        // For the text row this builds
        // {"ClanChatMessageErrorResponse":{"Code":30,"RetryAt":1700000000}}, the refusal under
        // that kind's own name.
        Answer(R"({")" + c.errorName + R"(":)" + refusal + "}");
        EXPECT_EQ(Seen(c.send()), c.refused);
        // This has to stop the test on a mismatch, since back() below is only valid, and only this
        // row's request, when exactly one was added.
        ASSERT_EQ(ClanRequests().size(), before + 1);
        EXPECT_EQ(ClanRequests().back(), c.request);
        Answer("");
        EXPECT_EQ(Seen(c.send()), c.noAnswer);
    }
    // The retry time reaches the page through the exception.
    Answer(R"({"ClanChatMessageErrorResponse":)" + refusal + "}");
    auto refused = service_->SendMessageAsync("C1", "again");
    RunUntilDone(refused);
    try {
        // Result() rethrows the call's failure, so the next line is reached only if the refusal
        // was lost. An exception of another type passes the catch and fails the test as well.
        refused.Result();
        ADD_FAILURE();
    } catch (const Client::ClanChatMessageException& e) {
        EXPECT_EQ(e.RetryAt(), 1700000000);
    }
    // Both answers count as success.
    Answer(R"({"ClanChatMessageResponse":{}},{"ClanChatMessageErrorResponse":)" + refusal + "}");
    // The queued answer holds a success and a refusal for the same post, and the success decides:
    // the refusal beside it raises nothing.
    auto both = service_->SendMessageAsync("C1", "both");
    RunUntilDone(both);
    EXPECT_EQ(Failure(both), nullptr);
}

TEST_F(ClanChatMessageServiceTest, AMailShareReturnsTheNewMessageOrFailsWithoutItsAnswer) {
    Answer(R"({"ResponseMailArenaSeasonShare":{"MessageId":"msg-9"}})");
    auto shared = service_->SendMailArenaSeasonShareAsync("mail-1");
    RunUntilDone(shared);
    EXPECT_EQ(shared.Result().MessageId, "msg-9");
    EXPECT_EQ(ClanRequests().back(), R"({"MailArenaSeasonShare":{"MailId":"mail-1"}})");
    Answer("");
    // A share has a result to return, so an empty answer can't pass as success. It ends in the
    // general ClanChatException, not in a numbered error like the posts above.
    auto lost = service_->SendMailBossSeasonShareAsync("mail-2");
    RunUntilDone(lost);
    EXPECT_EQ(Seen(Failure(lost)), "ClanChatException: Something wrong with response handlers");
}

TEST_F(ClanChatMessageServiceTest, OnlyAnIdenticalPostSharesAndOthersGoOutInCallOrder) {
    Answer(R"({"ClanChatMessageResponse":{}})");
    // All three calls start before a frame runs, so the second finds the first still in flight and
    // joins it. Three calls therefore make two requests, "one" and then "two".
    auto first = service_->SendMessageAsync("C1", "one");
    auto same = service_->SendMessageAsync("C1", "one");
    auto second = service_->SendMessageAsync("C1", "two");
    RunUntilDone(first);
    RunUntilDone(same);
    RunUntilDone(second);
    EXPECT_EQ(Failure(first), nullptr);
    EXPECT_EQ(Failure(same), nullptr);
    EXPECT_EQ(Failure(second), nullptr);
    EXPECT_EQ(ClanRequests(),
              (std::vector<std::string>{R"({"ClanChatMessage":{"ClanId":"C1","Message":"one"}})",
                                        R"({"ClanChatMessage":{"ClanId":"C1","Message":"two"}})"}));
    // After a settled post, the same text goes out again.
    auto repeat = service_->SendMessageAsync("C1", "one");
    RunUntilDone(repeat);
    // Two requests from before plus this one make three: a post is shared only while it is in
    // flight, and a finished one is not kept as an answer.
    EXPECT_EQ(ClanRequests().size(), 3u);
}

}  // namespace
}  // namespace ClanTesting

/*
 * Checks what the network clients' exceptions show to the outside: the message, the short public
 * code and the values given at construction. Tables of built exceptions run through SeenOf or
 * PublicErrorCode and are compared with fixed text, so a changed prefix or format fails under the
 * name of its row. The later tests follow ServerResponseInvalidException through ExceptionText and
 * a log channel, where credentials must come out masked while Request() and Response() still
 * return the raw texts.
 */
#include "client/net/NetworkExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <memory>

#include "base/ExceptionText.h"
#include "client/core/errors/CodedFailure.h"
#include "client/core/logging/CapturingLogWriter.h"
#include "client/core/logging/LogChannel.h"

namespace Client {
namespace {

using testing::HasSubstr;
using testing::Not;
using Tests::CodedFailure;
using Tests::SeenOf;

// One row of the message table. Both sides are CodedFailure values, so a single comparison covers
// the message and the public code together.
struct SeenCase {
    const char* name;
    CodedFailure seen;
    CodedFailure expected;
};

// The first letter of a code tells the kind of failure: e for a code sent by the server, s for a
// failed response, w for the web request and c or j for codes the client assigns. The number
// follows unchanged, sign included, so -7 gives e-7.
TEST(NetworkExceptionsTest, MessagesAndPublicCodes) {
    // RefreshAt is 100 and the rows below pass 200 as the current time, so the refresh time lies
    // 100 in the past, which is the state this exception reports.
    const NetGetBattleLimitResult limit{3, 5, 100, 0};
    // Missing strings print as empty text and not as a placeholder, which is why the first row has
    // nothing after Message. A web request without a reply has status 0 and still gets a code, w0.
    // The last two rows expect nullopt: these exceptions have no public code at all, which differs
    // from an empty one.
    const SeenCase cases[] = {
        {"server error, strings missing",
         SeenOf(ServerResponseException(555, std::nullopt, std::nullopt)),
         {"Code: 555, Message: , LogId : ", "e555"}},
        {"server error, negative",
         SeenOf(ServerResponseException(-7, "Denied", "log-9")),
         {"Code: -7, Message: Denied, LogId : log-9", "e-7"}},
        {"failed response",
         SeenOf(OnFailedResponseException("x", 3)),
         {"OnFailedResponseException: x", "s3"}},
        {"failed response, negative",
         SeenOf(OnFailedResponseException("y", -2)),
         {"OnFailedResponseException: y", "s-2"}},
        {"web request, no reply",
         SeenOf(NetworkException(
             FailedWebRequest{"https://api.test/batch", "Cannot resolve destination host", 0})),
         {"Network error while requesting [https://api.test/batch with error Cannot resolve destination "
          "host]",
          "w0"}},
        {"web request, HTTP 503",
         SeenOf(NetworkException(FailedWebRequest{"https://api.test/", "HTTP/1.1 503", 503})),
         {"Network error while requesting [https://api.test/ with error HTTP/1.1 503]", "w503"}},
        {"blocking client",
         SeenOf(NetworkException("The operation has timed out", HttpClientStatus::Timeout)),
         {"The operation has timed out", "wTimeout"}},
        {"refresh time passed",
         SeenOf(PvpLimitRefreshAtException(limit, 200, false)),
         {"GetBattleLimitResult.RefreshAt (100) < Now (200)", "c201"}},
        {"refresh time passed, clock rewound",
         SeenOf(PvpLimitRefreshAtException(limit, 200, true)),
         {"GetBattleLimitResult.RefreshAt (100) < Now (200) Warning time is rewound", "c201"}},
        {"record conversion",
         SeenOf(ServerResponseToObjectException(
             boost::json::key_value_pair("ClanJoinResponse", boost::json::object()),
             "Client.NetClanJoinResponse")),
         {"Parse response error: NetClanJoinResponse", "c701"}},
        {"reply not JSON",
         SeenOf(ServerResponseInvalidException("Can't parse server response", "r", "<html>")),
         {"Can't parse server response", "c700"}},
        {"no reply",
         SeenOf(NoServerResponseException("GetUserData did not answer")),
         {"GetUserData did not answer", "c404"}},
        {"internal logic",
         SeenOf(InternalLogicErrorException("no boss reply", InternalErrors::BOSS_CANT_FINISH_BATTLE)),
         {"no boss reply", "c500"}},
        {"code of its raiser",
         SeenOf(PublicCodeException("GetRandomNicknameAsync: too many attempts", "c202")),
         {"GetRandomNicknameAsync: too many attempts", "c202"}},
        {"journal desync",
         SeenOf(Net::Exceptions::DesyncException("j103", "log-4")),
         {"Exception of type 'Client.Net.Exceptions.DesyncException' was thrown.", "j103"}},
        {"boss battle limit",
         SeenOf(BossBattleLimitException()),
         {"Exception of type 'Client.BossBattleLimitException' was thrown.", std::nullopt}},
        {"season unavailable",
         SeenOf(SeasonUnavailableException()),
         {"Exception of type 'Client.SeasonUnavailableException' was thrown.", std::nullopt}},
    };
    for (const auto& c : cases) {
        // The trace names the row, since all rows share the one comparison below and a failure
        // would otherwise not tell which exception it was.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.seen, c.expected);
    }
}

// The code is c5 followed by the enumerator's number, padded to two digits: the first gives c500
// and CLAN_CREATE gives c508. The numbers reach users through these codes, so inserting an
// enumerator in the middle would shift every code after it and fail here.
TEST(NetworkExceptionsTest, InternalErrorCodesArePrefixAndTwoDigits) {
    using enum InternalErrors;
    // The last row casts a number beyond the named values. Two digits are a minimum and not a
    // limit, so 123 becomes c5123 and is not cut.
    const std::pair<InternalErrors, const char*> cases[] = {
        {BOSS_CANT_FINISH_BATTLE, "c500"},
        {BOSS_CANT_GET_LEADERBOARD, "c501"},
        {BOSS_SEASON_CONFIG_UNAVAILABLE, "c502"},
        {BOSS_SEASON_SAVE_UNAVAILABLE, "c503"},
        {BOSS_SEASON_HISTORY_UNAVAILABLE, "c504"},
        {BOSS_SEASON_UNAVAILABLE, "c505"},
        {BOSS_SEASON_PROGRESS_UNAVAILABLE, "c506"},
        {BOSS_CANT_START_BATTLE, "c507"},
        {CLAN_CREATE, "c508"},
        {CLAN_MYCLAN, "c509"},
        {CLAN_MEMBERS, "c510"},
        {CLAN_LEAVE, "c511"},
        {CLAN_JOIN, "c512"},
        {CLAN_KICK, "c513"},
        {CLAN_TRANSFER_OWNERSHIP, "c514"},
        {CLAN_CHANGE_ROLE, "c515"},
        {CLAN_CHANGE_INFO, "c516"},
        {CLAN_CHAT_MESSAGE, "c517"},
        {CLAN_CHAT_EMOJI, "c518"},
        {CLAN_CHAT_STARTUP, "c519"},
        {CLAN_CHAT_LISTENING, "c520"},
        {CLAN_CHAT_HISTORY, "c521"},
        {CLAN_MATCHING, "c522"},
        {CLAN_SEARCH, "c523"},
        {CLAN_GET_CHEST, "c524"},
        {CLAN_CHAT_FORMATION, "c525"},
        {CLAN_CHAT_MAIL, "c526"},
        {SERVER_REWARD_CONFIG_UNAVAILABLE, "c527"},
        {static_cast<InternalErrors>(123), "c5123"},
    };
    for (const auto& [code, expected] : cases) {
        // The message plays no part in the code, so one fixed text serves all rows.
        EXPECT_EQ(InternalLogicErrorException("m", code).PublicErrorCode(), expected);
    }
}

// For the blocking client the code carries the name of the status and not its number, so renaming
// an enumerator changes a public code.
TEST(NetworkExceptionsTest, BlockingClientCodesNameTheStatus) {
    using enum HttpClientStatus;
    // The cast value 21 has no name to print, and the code falls back to its number, w21, instead
    // of failing.
    const std::pair<HttpClientStatus, const char*> cases[] = {
        {Success, "wSuccess"},
        {NameResolutionFailure, "wNameResolutionFailure"},
        {ConnectFailure, "wConnectFailure"},
        {ReceiveFailure, "wReceiveFailure"},
        {SendFailure, "wSendFailure"},
        {PipelineFailure, "wPipelineFailure"},
        {RequestCanceled, "wRequestCanceled"},
        {ProtocolError, "wProtocolError"},
        {ConnectionClosed, "wConnectionClosed"},
        {TrustFailure, "wTrustFailure"},
        {SecureChannelFailure, "wSecureChannelFailure"},
        {ServerProtocolViolation, "wServerProtocolViolation"},
        {KeepAliveFailure, "wKeepAliveFailure"},
        {Pending, "wPending"},
        {Timeout, "wTimeout"},
        {ProxyNameResolutionFailure, "wProxyNameResolutionFailure"},
        {UnknownError, "wUnknownError"},
        {MessageLengthLimitExceeded, "wMessageLengthLimitExceeded"},
        {CacheEntryNotFound, "wCacheEntryNotFound"},
        {RequestProhibitedByCachePolicy, "wRequestProhibitedByCachePolicy"},
        {RequestProhibitedByProxy, "wRequestProhibitedByProxy"},
        {static_cast<HttpClientStatus>(21), "w21"},
    };
    for (const auto& [status, expected] : cases) {
        SCOPED_TRACE(expected);
        const NetworkException e("failed", status);
        EXPECT_EQ(e.PublicErrorCode(), expected);
        // Only the constructor that takes a FailedWebRequest fills this member. An exception built
        // from a status must leave it empty, so callers can tell the two sources apart.
        EXPECT_FALSE(e.EngineWebRequest());
    }
}

// The accessors must return what was passed in, even where the message prints it differently.
TEST(NetworkExceptionsTest, KeepWhatTheirRaisersGave) {
    const ServerResponseException server(555, "Broken", std::nullopt);
    EXPECT_EQ(server.Code(), 555);
    EXPECT_EQ(server.ErrorMessage(), "Broken");
    // A missing log id stays missing here, although the message shows it as empty text.
    EXPECT_FALSE(server.LogId());

    const NetworkException web(FailedWebRequest{"https://api.test/", "refused", 0});
    // An assertion that ends the test, because the lines after it dereference the optional.
    ASSERT_TRUE(web.EngineWebRequest());
    EXPECT_EQ(web.EngineWebRequest()->Url, "https://api.test/");
    EXPECT_EQ(web.EngineWebRequest()->Error, "refused");

    // The fourth value of the limit is the number of extra battles bought. It does not appear in
    // the message, so this accessor is the way to reach it.
    const PvpLimitRefreshAtException limit(NetGetBattleLimitResult{1, 5, 100, 2}, 200, true);
    EXPECT_EQ(limit.NetGetBattleLimitResult().BoughtExtraBattles, 2);
    EXPECT_EQ(limit.Now(), 200);
    EXPECT_TRUE(limit.IsRewoundTime());

    // The exception keeps the whole pair, key and value, so a handler can still look at the reply
    // that could not be converted.
    const ServerResponseToObjectException record(
        boost::json::key_value_pair("GetBattleLimitResult", boost::json::parse(R"({"RefreshAt":"x"})")),
        "Client.NetGetBattleLimitResult");
    EXPECT_EQ(record.Response().key(), "GetBattleLimitResult");
    EXPECT_EQ(record.Response().value().at("RefreshAt"), "x");

    EXPECT_EQ(Net::Exceptions::DesyncException("j100", "log-7").LogId(), "log-7");
    const auto cause = std::make_exception_ptr(Ember::FormatException("bad digit"));
    // Two exception_ptr values are equal only when they refer to the same exception object, so
    // this proves that the cause is passed on and not rebuilt.
    EXPECT_EQ(PublicCodeException("m", "c399", cause).InnerException(), cause);
}

// A reply that failed to parse, as logs show it: the request and the reply with every credential
// masked, the raw texts still kept for the code that needs them.
class ServerResponseInvalidTextTest : public testing::Test {
protected:
    // A credential and ordinary members side by side, so the tests can see that masking replaces
    // the one and leaves the others as they were.
    static constexpr const char* kRequest =
        R"({"AuthToken":"game-t0ken-123","Requests":[{"Name":"GetUserData"}]})";
    // The member name differs from the request's in both word and case, so masking cannot depend
    // on the single name AuthToken.
    static constexpr const char* kReply = R"({"accessToken":"acc3ss-456","Result":"Oops"})";
};

TEST_F(ServerResponseInvalidTextTest, MasksCredentialsAndShowsTheCause) {
    const auto cause = std::make_exception_ptr(Ember::FormatException("bad digit"));
    const ServerResponseInvalidException e("Can't parse server response", kRequest, kReply, cause);
    // The accessors give back the unmasked texts. Masking belongs to the printed form alone, so
    // code that logs these two values directly would expose the tokens.
    EXPECT_EQ(e.Request(), kRequest);
    EXPECT_EQ(e.Response(), kReply);
    // make_exception_ptr copies the static type of its argument, so e has to be passed as the
    // concrete class for ExceptionText to find the request and the reply.
    EXPECT_EQ(Ember::ExceptionText(std::make_exception_ptr(e)),
              "ServerResponseInvalidException --> Request: "
              R"({"AuthToken":"***","Requests":[{"Name":"GetUserData"}]})"
              ", \nResponse: "
              R"({"accessToken":"***","Result":"Oops"})"
              ", \nInnerException: FormatException: bad digit");
}

TEST_F(ServerResponseInvalidTextTest, AReplyThatIsNotJsonShowsItsSizeAndNoCauseShowsNothing) {
    // The reply has no JSON members to mask, so only its length is shown: token=abc; <b> is 14
    // characters. The request text is not JSON either but is printed as it stands.
    const ServerResponseInvalidException e("Can't parse chat server response", "Chat startup",
                                           "token=abc; <b>");
    EXPECT_EQ(Ember::ExceptionText(std::make_exception_ptr(e)),
              "ServerResponseInvalidException --> Request: Chat startup, \nResponse: <14 bytes>, "
              "\nInnerException: ");
}

// The exception is wrapped in an AggregateException, as a failed batch may deliver it, so the
// masked form has to survive the nesting and the channel's own formatting.
TEST_F(ServerResponseInvalidTextTest, ALoggedErrorLineCarriesTheMaskedForm) {
    auto writer = std::make_shared<Tests::CapturingLogWriter>();
    LogChannel channel(writer, 10);
    const auto inner = std::make_exception_ptr(
        ServerResponseInvalidException("Can't parse server response", kRequest, kReply));
    channel.Error("GameServerRequestManager", std::make_exception_ptr(Ember::AggregateException({inner})),
                  "Batch failed");

    const auto calls = writer->Calls();
    // Ends the test when the count is wrong, since the next lines index the first call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Operation, "WriteLogError");
    EXPECT_THAT(calls[0].Text,
                HasSubstr("ServerResponseInvalidException --> Request: {\"AuthToken\":\"***\""));
    // The positive match above could pass while a raw copy stood elsewhere in the same line, so
    // both secrets are also searched for on their own.
    EXPECT_THAT(calls[0].Text, Not(HasSubstr("game-t0ken-123")));
    EXPECT_THAT(calls[0].Text, Not(HasSubstr("acc3ss-456")));
}

}  // namespace
}  // namespace Client

// Handlers against a recording print callback and the platform's analytics recorder, with a
// small language pack committed through Globals.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HandlerTexts.h"
#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "client/core/MetricsWrapper.h"
#include "client/net/ClanExceptions.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/responses/ChatResponses.h"
#include "client/persistence/handlers/BackgroundLinkTaskServices.h"
#include "client/persistence/handlers/BossExceptionHandler.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"

#include "support/AnalyticsFields.h"

namespace Client::Tests {
namespace {

using ::testing::ElementsAre;
using Codes = std::vector<std::string>;

struct Printed {
    std::exception_ptr Exception;
    std::string Text;
    std::vector<std::string> Codes;
};

class NetworkFailureOfSomeKind : public NetworkException {
public:
    NetworkFailureOfSomeKind() : NetworkException(FailedWebRequest{"http://x.invalid/", "reset", 502}) {}
};

template <class T, class... A>
std::exception_ptr Make(A&&... args) {
    return std::make_exception_ptr(T(std::forward<A>(args)...));
}

std::exception_ptr Network() { return Make<NetworkException>(FailedWebRequest{"http://x.invalid/", "down", 503}); }

std::exception_ptr Aggregate(std::vector<std::exception_ptr> inner) {
    return std::make_exception_ptr(Ember::AggregateException(std::move(inner)));
}

class ExceptionHandlersTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        WritePackageFolder("configs", HandlerTextData());
        Globals::Instance().Commit("configs");
    }

    StandardExceptionHandler::PrintExceptionDelegate Recorder() {
        return [this](const std::exception_ptr& e, const std::string& text, const Codes& codes) {
            printed.push_back({e, text, codes});
        };
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& p : printed) texts.push_back(p.Text);
        return texts;
    }
    // The codes of the "error_with_code" events, in the order sent.
    Codes ReportedCodes() const {
        Codes codes;
        for (const auto& event : analytics->Events()) {
            if (event.Name == "error_with_code") codes.push_back(TestSupport::CallerFields(event).at(0).second.value_or("?"));
        }
        return codes;
    }
    std::string AllOutput() const {
        std::string out;
        for (const auto& line : engine->ConsoleLines()) out += line.Text + "\n";
        for (const auto& event : analytics->Events()) {
            for (const auto& [name, value] : TestSupport::CallerFields(event)) out += name + "=" + value.value_or("") + "\n";
        }
        for (const auto& p : printed) out += p.Text + "\n";
        return out;
    }

    std::vector<Printed> printed;
};

TEST_F(ExceptionHandlersTest, StandardRulesChooseTextHandledAndReport) {
    struct Case {
        std::string Name;
        std::exception_ptr Exception;
        bool ConsumeAll;
        std::optional<std::string> Text;  // none: nothing printed
        bool Handled;
    };
    const std::vector<Case> cases = {
        {"network", Network(), true, Translated("description_network_error_arena"), true},
        {"derived network", Make<NetworkFailureOfSomeKind>(), false, Translated("description_network_error_arena"),
         true},
        {"server with log id", Make<ServerResponseException>(500, "Boom", "log-7"), true, "Boom log-7", false},
        {"server without log id", Make<ServerResponseException>(500, "Boom", std::nullopt), true, "Boom ", false},
        {"rewound clock", Make<PvpLimitRefreshAtException>(NetGetBattleLimitResult{}, 100, true), true,
         "GetBattleLimitResult.RefreshAt is lesser than now. Time is cheated. ", true},
        {"refresh in the past, clock not rewound", Make<PvpLimitRefreshAtException>(NetGetBattleLimitResult{}, 100, false),
         true, Translated("caption_internal_error"), false},
        {"anything else", Make<std::runtime_error>("odd"), true, Translated("caption_internal_error"), false},
        {"anything else, no consume-all", Make<std::runtime_error>("odd"), false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        printed.clear();
        const auto before = analytics->Events().size();
        StandardExceptionHandler handler(Recorder(), c.ConsumeAll);
        EXPECT_EQ(handler.Handle(c.Exception, {"x1", "x2"}), c.Handled);
        if (c.Text) {
            ASSERT_EQ(printed.size(), 1U);
            EXPECT_EQ(printed[0].Text, *c.Text);
            EXPECT_EQ(printed[0].Exception, c.Exception);
            EXPECT_THAT(printed[0].Codes, ElementsAre("x1", "x2"));
        } else {
            EXPECT_TRUE(printed.empty());
        }
        // Every rule here reports each code with the offered failure's message.
        const auto events = analytics->Events();
        ASSERT_EQ(events.size(), before + 2);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(events[before + i].Name, "error_with_code");
            const MetricsWrapper::Parameters expected = {{"code", i == 0 ? "x1" : "x2"},
                                                         {"message", Handlers::MessageOf(c.Exception)}};
            EXPECT_EQ(TestSupport::CallerFields(events[before + i]), expected);
        }
    }
}

TEST_F(ExceptionHandlersTest, ValidExceptionsMatchTheExactTypeOnlyAndAreNotReported) {
    StandardExceptionHandler handler(Recorder(), true);
    std::vector<Printed> valid;
    handler.SetValidException<Ember::OperationCanceledException>(
        "fine", [&](const std::exception_ptr& e, const std::string& text, const Codes& codes) {
            valid.push_back({e, text, codes});
        });
    EXPECT_TRUE(handler.Handle(Make<Ember::OperationCanceledException>(), {"x1"}));
    ASSERT_EQ(valid.size(), 1U);
    EXPECT_EQ(valid[0].Text, "fine");
    EXPECT_THAT(valid[0].Codes, ElementsAre("x1"));
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(ReportedCodes().empty());

    // A derived type is not the registered one.
    EXPECT_FALSE(handler.Handle(Make<Ember::TaskCanceledException>(), {"x1"}));
    EXPECT_EQ(valid.size(), 1U);
    EXPECT_THAT(Texts(), ElementsAre(Translated("caption_internal_error")));
    EXPECT_THAT(ReportedCodes(), ElementsAre("x1"));

    EXPECT_THROW(handler.SetValidException<Ember::OperationCanceledException>("again", Recorder()),
                 Ember::ArgumentException);
    EXPECT_THROW(handler.Handle(nullptr, {}), Ember::ArgumentNullException);
    ClanExceptionHandler clan(Recorder(), true);
    EXPECT_THROW(ExceptionExtensionHandle::Handle(nullptr, clan), Ember::ArgumentNullException);
}

TEST_F(ExceptionHandlersTest, BossHandlersLogCancellationsAndTheSeasonBeingCalculated) {
    BossExceptionHandler boss(Recorder(), true);
    EXPECT_TRUE(boss.Handle(Make<Ember::OperationCanceledException>(), {"x1"}));
    EXPECT_TRUE(boss.Handle(Make<Ember::TaskCanceledException>(), {"x1"}));  // derived: also only logged
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(boss.Handle(Make<SeasonUnavailableException>(), {"x1"}));
    EXPECT_THAT(Texts(), ElementsAre(Translated("Boss_season_calculating")));
    EXPECT_FALSE(boss.Handle(Make<ServerResponseException>(1, "E", "L"), {"x2"}));  // standard rules
    EXPECT_THAT(ReportedCodes(), ElementsAre("x2"));
    EXPECT_EQ(ConsoleLines(Platform::HeadlessEngine::ConsoleKind::Error).size(), 2U);

    BossExceptionHandlerSilent silent;
    EXPECT_TRUE(silent.Handle(Make<SeasonUnavailableException>(), {"x3"}));
    EXPECT_TRUE(silent.Handle(Make<Ember::OperationCanceledException>(), {"x3"}));
    std::vector<std::string> lines;
    for (const auto& line : ConsoleLines(Platform::HeadlessEngine::ConsoleKind::Log)) {
        if (line.find("Valid Exception!") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("Valid Exception! SeasonUnavailableException received. This is "
                                               "correct behaviour while recalculating seasons;\nException: "));
    EXPECT_THAT(lines[1], ::testing::HasSubstr("Valid Exception! Boss: Operation cancelled;\nException: "));
    EXPECT_THAT(ReportedCodes(), ElementsAre("x2"));
    // Not the exact registered type: the standard rules, printing nothing but reporting.
    EXPECT_FALSE(silent.Handle(Make<Ember::TaskCanceledException>(), {"x3"}));
    EXPECT_THAT(ReportedCodes(), ElementsAre("x2", "x3"));
    EXPECT_EQ(printed.size(), 2U);  // the boss handler's two prints only
}

TEST_F(ExceptionHandlersTest, ClanHandlerTable) {
    using IE = ClanInputInfoErrorCode;
    using JE = ClanJoinErrorCode;
    using KE = ClanKickErrorCode;
    using ME = ClanChatMessageErrorCode;
    using EE = ClanChatEmojiErrorCode;
    using FE = ClanChatFormationErrorCode;
    using RE = ClanChatRemoveMessagesErrorCode;
    struct Case {
        std::exception_ptr Exception;
        std::string Key;
        bool PassesCodes;
    };
    auto input = [](int32_t code) { return Make<ClanInputInfoException>("r", static_cast<IE>(code), "m"); };
    const std::string internal = "caption_internal_clan_error";
    const std::vector<Case> cases = {
        {input(1), "caption_clans_create_name_short", true},
        {input(2), "caption_clans_create_name_long", true},
        {input(3), "caption_clans_create_name_taken_exclamation", true},
        {input(10), "caption_clans_create_description_short", true},
        {input(11), "caption_clans_create_description_long", true},
        {input(20), "caption_invalid_avatar", true},
        {input(21), "caption_invalid_avatar", true},
        {input(99), internal, true},
        {Make<ClanLeaveException>(ClanLeaveErrorCode::UserIsOwner, "m"), internal, true},
        {Make<ClanJoinException>(JE::MaxClanCapacityReached, "m"), "caption_max_clan_capacity_reached", true},
        {Make<ClanJoinException>(JE::UserIsBanned, "m"), "caption_user_is_banned", false},
        {Make<ClanJoinException>(JE::ClanNotFound, "m"), internal, true},
        {Make<ClanKickException>(KE::InsufficientPrivileges, "m"), "caption_insufficient_privilegies", true},
        {Make<ClanKickException>(KE::NotInClan, "m"), internal, true},
        {Make<ClanChatMessageException>(ME::MessageTooShort, 5, "m"), "caption_clans_message_short", false},
        {Make<ClanChatMessageException>(ME::MessageTooLong, 5, "m"), "caption_clans_message_long", false},
        {Make<ClanChatMessageException>(ME::MessageCooldown, 5, "m"), "caption_chat_cooldown", false},
        {Make<ClanChatMessageException>(ME::ClanNotMatched, 5, "m"), internal, true},
        {Make<ClanChatEmojiException>(EE::MessageCooldown, 5, "m"), "caption_chat_cooldown", false},
        {Make<ClanChatEmojiException>(EE::InvalidEmoji, 5, "m"), internal, true},
        {Make<ClanChatFormationException>(FE::FormationEmpty, 5, "m"), "caption_formation_empty", true},
        {Make<ClanChatFormationException>(FE::CooldownTill, 5, "m"), "caption_chat_cooldown", true},
        {Make<ClanChatFormationException>(FE::FormationTooLong, 5, "m"), internal, true},
        {Make<ClanChatRemoveMessagesException>(RE::InsufficientPrivileges, "m"), "caption_insufficient_privilegies",
         true},
        {Make<ClanChatRemoveMessagesException>(RE::NotInClan, "m"), internal, true},
    };
    for (const auto& c : cases) {
        const Codes collected = ExceptionExtensionHandle::GetExceptionCodes(c.Exception);
        SCOPED_TRACE(collected.at(0));
        printed.clear();
        const auto reportedBefore = ReportedCodes().size();
        ClanExceptionHandler handler(Recorder(), true);
        Codes codes;
        EXPECT_TRUE(ExceptionExtensionHandle::Handle(c.Exception, handler, codes));
        EXPECT_EQ(codes, collected);
        ASSERT_EQ(printed.size(), 1U);
        EXPECT_EQ(printed[0].Text, Translated(c.Key));
        EXPECT_EQ(printed[0].Codes, c.PassesCodes ? collected : Codes{});
        const Codes reported = ReportedCodes();
        EXPECT_EQ(Codes(reported.begin() + static_cast<std::ptrdiff_t>(reportedBefore), reported.end()), collected);
    }
    EXPECT_EQ(Translated("caption_formation_empty"), "[caption_formation_empty]");  // the fallback shown above
}

TEST_F(ExceptionHandlersTest, ClanHandlerAfterItsTable) {
    ClanExceptionHandler handler(Recorder(), true);
    EXPECT_TRUE(handler.Handle(Make<Net::ResponseNotInClanException>(), {"x1"}));
    EXPECT_TRUE(handler.Handle(Make<Net::ResponseChatSpamException>(5), {"x2"}));
    EXPECT_TRUE(handler.Handle(Make<Ember::TaskCanceledException>(), {"x3"}));  // logged only
    EXPECT_TRUE(handler.Handle(Network(), {"x4"}));                             // the standard rules
    EXPECT_THAT(Texts(), ElementsAre(Translated("caption_join_clan_to_share"), Translated("caption_chat_cooldown"),
                                     Translated("description_network_error_arena")));
    EXPECT_THAT(printed[0].Codes, ElementsAre("x1"));
    EXPECT_THAT(ReportedCodes(), ElementsAre("x1", "x2", "x4"));
}

TEST_F(ExceptionHandlersTest, AnAggregateIsOfferedThenItsDirectInnerFailuresEachReportedPerOffer) {
    const auto noResponse = Make<NoServerResponseException>("missing");
    const auto network = Network();
    const Codes expectedCodes = {"c404", "w503"};
    {
        StandardExceptionHandler handler(Recorder(), true);
        Codes codes;
        EXPECT_TRUE(ExceptionExtensionHandle::Handle(Aggregate({noResponse, network}), handler, codes));
        EXPECT_EQ(codes, expectedCodes);
        EXPECT_THAT(Texts(), ElementsAre(Translated("caption_internal_error"), Translated("caption_internal_error"),
                                         Translated("description_network_error_arena")));
        EXPECT_EQ(printed[1].Exception, noResponse);
        EXPECT_EQ(printed[2].Exception, network);
        for (const auto& p : printed) EXPECT_EQ(p.Codes, expectedCodes);
        EXPECT_THAT(ReportedCodes(), ElementsAre("c404", "w503", "c404", "w503", "c404", "w503"));
    }
    // Handled by the network failure: the server failure after it is never offered.
    printed.clear();
    const auto server = Make<ServerResponseException>(500, "E", "L");
    {
        StandardExceptionHandler handler(Recorder(), true);
        EXPECT_TRUE(ExceptionExtensionHandle::Handle(Aggregate({network, server}), handler));
        EXPECT_EQ(printed.size(), 2U);
    }
    // An inner aggregate is offered whole, not opened.
    printed.clear();
    {
        StandardExceptionHandler handler(Recorder(), true);
        EXPECT_FALSE(ExceptionExtensionHandle::Handle(Aggregate({Aggregate({network})}), handler));
        EXPECT_THAT(Texts(), ElementsAre(Translated("caption_internal_error"), Translated("caption_internal_error")));
    }
    // No codes: nothing reported; a throwing print callback reaches the caller.
    const auto reported = ReportedCodes().size();
    StandardExceptionHandler quiet(Recorder(), true);
    EXPECT_TRUE(quiet.Handle(network));
    EXPECT_EQ(ReportedCodes().size(), reported);
    StandardExceptionHandler throwing(
        [](const std::exception_ptr&, const std::string&, const Codes&) { throw std::logic_error("print failed"); },
        true);
    EXPECT_THROW(ExceptionExtensionHandle::Handle(network, throwing), std::logic_error);
}

TEST_F(ExceptionHandlersTest, OfferedCredentialsStayMasked) {
    const auto invalid = Make<ServerResponseInvalidException>(
        "Reply could not be read", R"({"token":"req-secret-1"})", R"({"accessToken":"reply-secret-2","x":1})");
    const auto chest = Make<ClanClaimChestException>(ClanClaimChestErrorCode::InvalidToken, "claim-secret-3");
    StandardExceptionHandler handler(
        [this](const std::exception_ptr& e, const std::string& text, const Codes& codes) {
            printed.push_back({e, text, codes});
            BackgroundGPLinkTaskService::ExceptionLogger(e, text, codes);
        },
        true);
    ExceptionExtensionHandle::Handle(Aggregate({invalid, chest}), handler);
    ExceptionExtensionHandle::Handle(invalid, handler);
    EXPECT_EQ(printed.size(), 4U);
    EXPECT_GE(ReportedCodes().size(), 4U);
    const std::string out = AllOutput();
    EXPECT_THAT(out, ::testing::HasSubstr("Background task service caused Exception"));
    EXPECT_THAT(out, ::testing::HasSubstr("accessToken"));  // the reply is in the log, its value masked
    EXPECT_THAT(out, ::testing::HasSubstr("Error claiming clan chest"));
    for (const char* secret : {"req-secret-1", "reply-secret-2", "claim-secret-3"}) {
        EXPECT_EQ(out.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace Client::Tests

// The response name table: every name and its record, the views, publishing on the client bus,
// and the restricted table of clan chat messages.

#include "client/net/ServerSupportedResponses.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/core/logging/LogChannel.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/responses/AccountResponses.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/net/responses/BossResponses.h"
#include "client/net/responses/ChatResponses.h"
#include "client/net/responses/ClanResponses.h"
#include "client/net/responses/JournalResponses.h"
#include "client/net/responses/MailResponses.h"
#include "client/net/responses/RaceResponses.h"
#include "client/net/responses/SchedulesResponses.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client::Net {
namespace {

// Compares the live response table with a hand-written list of expected rows, then drives single
// entries with small JSON inputs. The list fixes the order as well as the content, so the first
// test can walk both side by side. The remaining tests pass a name and a JSON value to a table
// entry and check three outcomes: the returned record, what listeners on the shared bus heard, and
// what the bus wrote to its log. The fixture installs its own engine for each test and notes the
// log length beforehand, because the log is reached through a static manager and may already hold
// entries.
template <class T>
std::optional<std::type_index> Type() {
    // The result is wrapped in an optional so that rows with a record and the one row without can
    // share the same field type.
    return std::type_index(typeid(T));
}

// One expected table entry. Name is the key, and two names may share a record: both
// PrepareBattleResult and PrepareBattleResponse give NetPrepareBattleResult.
struct NameRow {
    const char* Name;
    std::optional<std::type_index> Record;  // none: "ClanMessage"
    // True when the name must also be in the restricted chat table. It can't be worked out from
    // the prefix: ArenaPointsResponse and the three ResponseMail...SeasonShare names are set too.
    bool InChatMessages;
};

// The common names first, then the game-server names, in table order.
constexpr std::size_t kCommonCount = 29;
// Position matters here, since row i is compared with entry i of the real table. A new name
// therefore needs its row at the same place as in the table, and a new common name also needs
// kCommonCount raised, because that count marks where the game-server names start.
const std::vector<NameRow>& NameTable() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<NameRow> rows{
        {"GetNicknamesResult", Type<NetGetNicknamesResult>(), false},
        {"GetPlayerInfoResult", Type<NetGetPlayerInfoResult>(), false},
        {"GetLeaderboardResult", Type<NetGetLeaderboardResult>(), false},
        {"GetOpponentsInfoResult", Type<NetGetOpponentsInfoResult>(), false},
        {"GetOpponentsResult", Type<NetGetOpponentsResult>(), false},
        {"FinishBattleResult", Type<NetFinishBattleResult>(), false},
        {"SeasonUnavailable", Type<NetSeasonUnavailable>(), false},
        {"GetSeasonInfoResult", Type<NetGetSeasonInfoResult>(), false},
        {"PrepareBattleResult", Type<NetPrepareBattleResult>(), false},
        {"GetBattleLimitResult", Type<NetGetBattleLimitResult>(), false},
        {"SavePlayerInfoResult", Type<NetSavePlayerInfoResult>(), false},
        {"GetOpponentsFailed", Type<NetGetOpponentsFailed>(), false},
        {"FinishBattleFailed", Type<NetFinishBattleFailed>(), false},
        {"GetLeaderBoardFailed", Type<NetGetLeaderBoardFailed>(), false},
        {"GetNicknamesFailed", Type<NetGetNicknamesFailed>(), false},
        {"GetPlayerInfoFailed", Type<NetGetPlayerInfoFailed>(), false},
        {"GetBattleLimitFailed", Type<NetGetBattleLimitFailed>(), false},
        {"SavePlayerInfoFailed", Type<NetSavePlayerInfoFailed>(), false},
        {"GetSeasonInfoFailed", Type<NetGetSeasonInfoFailed>(), false},
        {"SaveUserDataResult", Type<NetSaveUserDataResult>(), false},
        {"SaveUserDataFailed", Type<NetSaveUserDataFailed>(), false},
        {"GetUserDataFailed", Type<NetGetUserDataFailed>(), false},
        {"GetSeasonLeaderboardResult", Type<NetGetSeasonLeaderboardResult>(), false},
        {"GetSeasonLeaderboardFailed", Type<NetGetSeasonLeaderboardFailed>(), false},
        {"GetArenaHistoryResult", Type<NetGetArenaHistoryResult>(), false},
        {"GetArenaHistoryFailed", Type<NetGetArenaHistoryFailed>(), false},
        {"GetArenaDefenceAtResult", Type<NetGetArenaDefenceAtResult>(), false},
        {"RestartClient", Type<NetRestartClient>(), false},
        {"ArenaOpponentsInvalidate", Type<NetArenaOpponentsInvalidate>(), false},
        {"BossBattleLimitError", Type<NetBossStartBattleLimitFailed>(), false},
        {"BossFinishBattleFailedResponse", Type<NetBossFinishBattleFailed>(), false},
        {"BossFinishBattleResponse", Type<NetBossFinishBattleResult>(), false},
        {"BossProgressResponse", Type<NetGetBossProgressResult>(), false},
        {"BossSeasonInfoResponse", Type<NetGetBossSeasonInfoResult>(), false},
        {"BossSeasonUnavailableResponse", Type<NetGetBossSeasonUnavailableResult>(), false},
        {"BossStartBattleResponse", Type<NetBossStartBattleResult>(), false},
        {"PromoCodeActivateResponse", Type<NetPromoCodeActivateResult>(), false},
        {"PromoCodeActivateErrorResponse", Type<NetPromoCodeActivateFailed>(), false},
        {"BossLeaderBoardResponse", Type<NetGetBossLeaderBoardResult>(), false},
        {"GetConfigResponse", Type<NetGetConfigResult>(), false},
        {"UserInfoResponse", Type<NetGetUserInfoResult>(), false},
        {"UserInfoSetNicknameResponse", Type<NetSetUserNicknameResult>(), false},
        {"UserInfoSetAvatarResponse", Type<NetSetUserAvatarResult>(), false},
        {"JournalSynchronizeResponse", Type<NetJournalSynchronizeResult>(), false},
        {"JournalDesyncResponse", Type<NetJournalDesyncResponse>(), false},
        {"JournalExecuteErrorResponse", Type<NetJournalExecuteErrorResponse>(), false},
        {"JournalInvalidCommandResponse", Type<NetJournalInvalidCommandResponse>(), false},
        {"JournalInvalidRecordResponse", Type<NetJournalInvalidRecordResponse>(), false},
        {"GetUserDataResponse", Type<NetGetUserDataResult>(), false},
        {"UserRewriteResponse", Type<NetGetUserRewriteResponse>(), false},
        {"PrepareBattleResponse", Type<NetPrepareBattleResult>(), false},
        {"PrepareBattleFailedResponse", Type<NetPrepareBattleFailed>(), false},
        {"ArenaBattleRevengeStatusChangedResponse", Type<NetArenaBattleRevengeStatusChangedResponse>(),
         false},
        {"ClanCreateResponse", Type<NetClanCreateResponse>(), true},
        {"ClanMyClanResponse", Type<NetGetClanMyClanResponse>(), true},
        {"ClanNotInClanResponse", Type<NetClanNotInClanResponse>(), true},
        {"ClanInfoResponse", Type<NetGetClanInfoResponse>(), true},
        {"ClanNotFoundResponse", Type<NetClanNotFoundResponse>(), true},
        {"ClanCreateErrorResponse", Type<NetClanCreateErrorResponse>(), true},
        {"ClanInfoInputErrorResponse", Type<NetClanInfoInputErrorResponse>(), true},
        {"ClanMatchingResponse", Type<NetGetClanListResponse>(), true},
        {"ClanSearchResponse", Type<NetClanSearchResponse>(), true},
        {"ClanChatHistoryResponse", Type<NetGetClanChatHistoryResponse>(), true},
        {"ClanChatHistoryErrorResponse", Type<NetGetClanChatHistoryErrorResponse>(), true},
        {"ClanChatMessageResponse", Type<NetClanChatMessageResponse>(), true},
        {"ClanChatEmojiResponse", Type<NetClanChatEmojiResponse>(), true},
        {"ClanChatEmojiErrorResponse", Type<NetClanChatEmojiErrorResponse>(), true},
        {"ClanChatMessageErrorResponse", Type<NetClanChatMessageErrorResponse>(), true},
        {"ClanChangeInfoErrorResponse", Type<NetClanChangeInfoErrorResponse>(), true},
        {"ClanChangeInfoResponse", Type<NetClanChangeInfoResponse>(), true},
        {"ClanChangeRoleResponse", Type<NetClanChangeRoleResponse>(), true},
        {"ClanChangeRoleErrorResponse", Type<NetClanChangeRoleErrorResponse>(), true},
        {"ClanUpdateRoleResponse", Type<NetClanUpdateRoleResponse>(), true},
        {"ClanKickErrorResponse", Type<NetClanKickErrorResponse>(), true},
        {"ClanKickResponse", Type<NetClanKickResponse>(), true},
        {"ClanKickedResponse", Type<NetClanKickedResponse>(), true},
        {"ClanJoinResponse", Type<NetClanJoinResponse>(), true},
        {"ClanJoinErrorResponse", Type<NetClanJoinErrorResponse>(), true},
        {"ClanLeaveResponse", Type<NetClanLeaveResponse>(), true},
        {"ClanLeaveErrorResponse", Type<NetClanLeaveErrorResponse>(), true},
        {"ClanTransferOwnershipErrorResponse", Type<NetClanTransferOwnershipErrorResponse>(), true},
        {"ClanTransferOwnershipResponse", Type<NetClanTransferOwnershipResponse>(), true},
        {"ClanMembersErrorResponse", Type<NetGetClanMembersErrorResponse>(), true},
        {"ClanMembersResponse", Type<NetGetClanMembersResponse>(), true},
        {"ArenaPointsResponse", Type<NetArenaPointsResponse>(), true},
        {"ClanMessage", std::nullopt, true},
        {"ClanGetChestResponse", Type<NetGetClanChestResponse>(), true},
        {"ClanGetChestErrorResponse", Type<NetGetClanChestErrorResponse>(), true},
        {"ClanClaimChestResponse", Type<NetClanClaimChestResponse>(), true},
        {"ClanChestPointsResponse", Type<NetGetClanChestPointsResponse>(), true},
        {"ClanClaimChestErrorResponse", Type<NetClanClaimChestErrorResponse>(), true},
        {"ClanRevengeResponse", Type<NetClanRevengeResponse>(), true},
        {"ClanRevengeErrorResponse", Type<NetClanRevengeErrorResponse>(), true},
        {"ClanChatRemoveMessagesResponse", Type<NetClanRemoveMessagesResponse>(), true},
        {"ClanChatRemoveMessagesErrorResponse", Type<NetClanCleanRemoveMessagesErrorResponse>(), true},
        {"ArenaHistoryUpdateResponse", Type<NetArenaHistoryUpdateResponse>(), false},
        {"GetActiveArenaUsersResponse", Type<NetGetActiveArenaUsersResponse>(), false},
        {"GetFormationResponse", Type<NetGetFormationResponse>(), false},
        {"MailListResponse", Type<NetGetMailListResponse>(), false},
        {"NewMailResponse", Type<NetNewMailResponse>(), false},
        {"ResponseRouletteSchedule", Type<NetRouletteScheduleResult>(), false},
        {"ResponseOfferSchedule", Type<NetOfferScheduleResult>(), false},
        {"ClanChatFormationMessageResponse", Type<NetClanChatFormationMessageResponse>(), true},
        {"ClanChatFormationMessageErrorResponse", Type<NetClanChatFormationMessageErrorResponse>(), true},
        {"ResponseMailBossSeasonShare", Type<NetClanChatMailBossSeasonShareResponse>(), true},
        {"ResponseMailArenaSeasonShare", Type<NetClanChatMailArenaSeasonShareResponse>(), true},
        {"ResponseMailRaceSeasonShare", Type<NetClanChatMailRaceSeasonShareResponse>(), true},
        {"DebugBattleRunnerResponse", Type<NetDebugBattleRunnerResponse>(), false},
        {"ResponseRacePoints", Type<NetRacePointsResponse>(), false},
        {"ResponseRacePointsIncrement", Type<NetRacePointsIncrementResponse>(), false},
        {"ResponseRaceSeason", Type<NetRaceSeasonResponse>(), false},
        {"ResponseRaceGlobalPlace", Type<NetRaceGlobalPlaceResponse>(), false},
        {"ResponseRaceLeaderboardLocal", Type<NetRaceLeaderboardLocalResponse>(), false},
        {"ResponseRaceLeaderboardGlobal", Type<NetRaceLeaderboardGlobalResponse>(), false},
        {"ResponseRaceNotFound", Type<NetRaceNotFoundResponse>(), false},
        {"ResponseAnalyticsSetGlobal", Type<NetAnalyticsSetGlobalResponse>(), false},
    };
    return rows;
}

// Builds the key and value pair that a parse function takes. The second argument must be a
// complete JSON text, so a JSON string needs its own quotes inside the literal; malformed text
// makes boost::json::parse throw here, before the table is reached.
boost::json::key_value_pair Member(std::string_view name, std::string_view json) {
    return boost::json::key_value_pair(name, boost::json::parse(json));
}

// GoogleTest creates a new fixture object for each test, so the engine and the saved log position
// are never carried from one test to the next.
class ServerSupportedResponsesTest : public testing::Test {
protected:
    void SetUp() override {
        // Install hands back a value that TearDown installs again, so the engine in place before
        // the test returns afterwards.
        previous_ = Platform::Engine::Install(engine_);
        // Taken after the engine is installed and before the test body runs, so that entries
        // already logged by then are not counted as the test's own.
        logBefore_ = BusLog().size();
    }
    void TearDown() override { Platform::Engine::Install(previous_); }

    // Copies out only the entries of the bus's own channel, which keeps unrelated logging from
    // disturbing the counts. It needs the manager's channel to be a LogChannel, since the result
    // of the cast is used directly.
    static std::vector<LogEntry> BusLog() {
        std::vector<LogEntry> entries;
        for (auto& entry : std::dynamic_pointer_cast<LogChannel>(LogManager::LogChannel())->Entries()) {
            if (entry.Channel() == "Client.ServiceBus") {
                entries.push_back(entry);
            }
        }
        return entries;
    }
    // Drops the first logBefore_ entries and returns the rest. With 3 bus entries at SetUp and 4
    // now, the one new entry remains. This relies on the log only growing during a test, because
    // the erased range must lie inside the vector.
    std::vector<LogEntry> BusLogOfThisTest() const {
        auto entries = BusLog();
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(logBefore_));
        return entries;
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    // Holds what Install returned in SetUp until TearDown gives it back.
    std::shared_ptr<Platform::IEngine> previous_;
    // Counts entries after filtering by channel, not all log entries, so it may only be used as an
    // offset into the result of BusLog.
    std::size_t logBefore_ = 0;
};

TEST_F(ServerSupportedResponsesTest, EveryNameMapsToItsRecordInTableOrder) {
    const auto& common = ServerSupportedResponses::SupportedCommonResponses();
    const auto& game = ServerSupportedResponses::SupportedGameServerResponses();
    const auto& all = ServerSupportedResponses::AllResponses();
    const auto& rows = NameTable();
    // Has to be fatal: the loop below indexes rows by the position in the real table, and a longer
    // table would read past the end.
    ASSERT_EQ(static_cast<std::size_t>(all.Count()), rows.size());
    EXPECT_EQ(static_cast<std::size_t>(common.Count()), kCommonCount);
    EXPECT_EQ(static_cast<std::size_t>(game.Count()), rows.size() - kCommonCount);

    std::vector<std::string> chatNames;
    std::size_t index = 0;
    // Relies on the table iterating in a fixed order; a container with unspecified order would
    // fail the name comparison even with the right content.
    for (const auto& [name, parse] : all) {
        const NameRow& row = rows[index];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(name, row.Name);
        // The two partial views must split the table without overlap. Index 28,
        // ArenaOpponentsInvalidate, is the last common name, and index 29, BossBattleLimitError,
        // is the first that belongs to the game view only.
        EXPECT_EQ(common.ContainsKey(name), index < kCommonCount);
        EXPECT_EQ(game.ContainsKey(name), index >= kCommonCount);
        // An empty object reads into every record's defaults.
        const std::any record = parse(Member(name, "{}"));
        if (row.Record) {
            ASSERT_TRUE(record.has_value());
            // Compares the exact type held by the any, so an entry wired to a neighbouring record
            // type fails even if both read an empty object equally well.
            EXPECT_EQ(std::type_index(record.type()), *row.Record);
        } else {
            // Reached for ClanMessage alone, whose parse function returns an empty any.
            EXPECT_FALSE(record.has_value());
        }
        // Collects the expected chat names while walking in table order, ready for the ordered
        // comparison after the loop.
        if (row.InChatMessages) {
            chatNames.push_back(row.Name);
        }
        ++index;
    }

    std::vector<std::string> chatTable;
    for (const auto& [name, parse] : ServerSupportedResponses::ChatMessageResponses()) {
        chatTable.push_back(name);
        // The chat table must hold the very same parse function as the full table, not merely one
        // with the same result, so the stored callables have to be comparable with ==.
        EXPECT_EQ(parse, all.Item(name)) << name;
    }
    // Vector equality checks content and order together: a missing, additional or moved chat name
    // fails here.
    EXPECT_EQ(chatTable, chatNames);

    // A record's own construction rules still hold behind the table.
    const std::any mail = all.Item("NewMailResponse")(Member("NewMailResponse", "{}"));
    // The field is 1 although the input object was empty, so the expected default is not the zero
    // of a plain integer. The reference form of any_cast throws if the any holds another type.
    EXPECT_EQ(std::any_cast<const NetNewMailResponse&>(mail).Count, 1);
}

TEST_F(ServerSupportedResponsesTest, ViewsAreTheOneMapAndExceptionMapsAreFreshAndEmpty) {
    // Addresses are compared, not contents, so an equal copy behind one of these accessors would
    // fail.
    const auto* all = &ServerSupportedResponses::AllResponses();
    EXPECT_EQ(&ServerSupportedResponses::CombinedResponses(), all);
    EXPECT_EQ(&ServerSupportedResponses::CommonResponses(), all);
    EXPECT_EQ(&ServerSupportedResponses::GameServerResponses(), all);
    EXPECT_EQ(&ServerSupportedResponses::ClanServerResponses(), all);

    // Not const, because an entry is added to it below while the second map stays untouched for
    // comparison.
    auto first = ServerSupportedResponses::CommonResponsesAsExceptions();
    const auto second = ServerSupportedResponses::CommonResponsesAsExceptions();
    EXPECT_EQ(first.Count(), 0);
    // The handler is never called; it only has to fill a slot. The addition must show up in this
    // map alone, neither in the one fetched earlier nor in one fetched afterwards.
    first.Add("ClanInfoResponse", [](const std::any&) { return std::exception_ptr(); });
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(second.Count(), 0);
    EXPECT_EQ(ServerSupportedResponses::CommonResponsesAsExceptions().Count(), 0);
}

// Two subscribers for the same record type that note their calls in one shared list.
struct Receivers {
    std::vector<std::string> calls;
    // Notes the call before throwing, so the list proves it ran even though it failed.
    void First(const NetGetClanInfoResponse&) {
        calls.push_back("first");
        throw Ember::InvalidOperationException("first broke");
    }
    // Puts the received name in the note, which shows that the published record was already
    // filled. An absent name would give just "second:".
    void Second(const NetGetClanInfoResponse& r) { calls.push_back("second:" + r.Name.value_or("")); }
};

TEST_F(ServerSupportedResponsesTest, AConvertedMemberIsPublishedOnceAsItsOwnTypeBeforeItIsReturned) {
    auto& bus = ServiceBus::Instance();
    Receivers receivers;
    bus.Subscribe<NetGetClanInfoResponse>(&receivers, &Receivers::First);
    bus.Subscribe<NetGetClanInfoResponse>(&receivers, &Receivers::Second);
    // Created before the parse call so that it is listening when the record is published.
    BusEavesdropperList<NetGetClanInfoResponse> heard;

    const auto& parse = ServerSupportedResponses::AllResponses().Item("ClanInfoResponse");
    const std::any record = parse(Member("ClanInfoResponse", R"({"Name":"Wolves"})"));

    // Exactly one publication is expected, and the check is fatal because the next line reads
    // element 0.
    ASSERT_EQ(heard.Result().size(), 1u);
    EXPECT_EQ(heard.Result()[0].Name, "Wolves");
    EXPECT_EQ(std::any_cast<const NetGetClanInfoResponse&>(record).Name, "Wolves");
    // The failing subscriber is logged by the bus; the one after it still ran.
    EXPECT_EQ(receivers.calls.size(), 2u);
    // Searches instead of checking a position, so the test doesn't depend on the order in which
    // the bus calls its subscribers.
    EXPECT_NE(std::find(receivers.calls.begin(), receivers.calls.end(), "second:Wolves"),
              receivers.calls.end());
    const auto log = BusLogOfThisTest();
    // One throwing subscriber must give one log entry that carries the exception; parse itself
    // still returned normally above.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].Exception());
    // The subscriptions were made with the address of a local object on a shared bus, so they are
    // removed while that object still exists.
    bus.Unsubscribe<NetGetClanInfoResponse>(&receivers, &Receivers::First);
    bus.Unsubscribe<NetGetClanInfoResponse>(&receivers, &Receivers::Second);
}

TEST_F(ServerSupportedResponsesTest, AMemberThatDoesNotConvertFailsAndPublishesNothing) {
    BusEavesdropperList<Client::NetGetBattleLimitResult> heard;
    const auto& parse = ServerSupportedResponses::AllResponses().Item("GetBattleLimitResult");
    // Three ways to fail: an object with a field that can't be read, an array, and a JSON string
    // where an object is needed. The last raw literal keeps its inner quotes, so it is valid JSON
    // and the failure comes from the conversion.
    for (const char* value : {R"({"RefreshAt":"abc"})", R"([1,2])", R"("text")"}) {
        SCOPED_TRACE(value);
        try {
            parse(Member("GetBattleLimitResult", value));
            // Runs only if parse returned normally, and SCOPED_TRACE then names the input. An
            // exception of a different type isn't caught here and fails the test through
            // GoogleTest.
            ADD_FAILURE() << "no exception";
        } catch (const ServerResponseToObjectException& e) {
            // The message names the record type, while the key checked below is the response name
            // from the input. The two happen to differ only by the Net prefix in this case.
            EXPECT_STREQ(e.what(), "Parse response error: NetGetBattleLimitResult");
            EXPECT_EQ(e.PublicErrorCode(), "c701");
            EXPECT_EQ(e.Response().key(), "GetBattleLimitResult");
            // The original conversion error must stay attached as the cause.
            EXPECT_TRUE(e.InnerException());
        }
    }
    // Checked after all three inputs, so a record published before any of the failures would be
    // seen.
    EXPECT_TRUE(heard.Result().empty());
}

TEST_F(ServerSupportedResponsesTest, ClanMessagePublishesItsValueUnchangedAndReturnsNothing) {
    BusEavesdropperList<EventClanChatMessageReceived> heard;
    const auto& parse = ServerSupportedResponses::AllResponses().Item("ClanMessage");
    // The values cover an object with a nested extra field, a string, null and an array, since
    // this entry must pass on whatever JSON it gets without requiring an object.
    const std::vector<std::string> values{R"({"Id":7,"Text":"hi","Extra":{"a":[1,null]}})",
                                          R"("not an object")", "null", "[1,2,3]"};
    for (const auto& value : values) {
        EXPECT_FALSE(parse(Member("ClanMessage", value)).has_value());
    }
    // Even the null value must produce an event, hence four in total. The check is fatal because
    // the loop below indexes the results by input position.
    ASSERT_EQ(heard.Result().size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Compares parsed values, not text, and pairs result i with input i, which also proves
        // that events arrive in the order of the calls.
        EXPECT_EQ(heard.Result()[i].RawMessage, boost::json::parse(values[i]));
    }
}

TEST_F(ServerSupportedResponsesTest, AChatMessageCarriesOnlyClanRepliesAndClanMessages) {
    // Four listeners: two for the types that must get through and two for records that the full
    // table can produce but a chat message must not trigger.
    BusEavesdropperList<EventClanChatMessageReceived> messages;
    BusEavesdropperList<NetClanJoinResponse> joins;
    BusEavesdropperList<NetRestartClient> restarts;
    BusEavesdropperList<NetJournalSynchronizeResult> journals;

    const auto message =
        ServerSupportedResponses::ParseChatMessageProperty(Member("ClanMessage", R"({"Text":"hi"})"));
    EXPECT_TRUE(message.Supported);
    // An empty Record doesn't mean refusal. ClanMessage is supported and still returns none, so
    // callers have to look at Supported to tell the cases apart.
    EXPECT_FALSE(message.Record.has_value());
    const auto join = ServerSupportedResponses::ParseChatMessageProperty(Member("ClanJoinResponse", "{}"));
    EXPECT_TRUE(join.Supported);
    EXPECT_EQ(std::type_index(join.Record.type()), std::type_index(typeid(NetClanJoinResponse)));

    // The first two names are in the full table but not in the chat table; the third is in
    // neither. All must be refused in the same way, without an exception.
    for (const char* name : {"RestartClient", "JournalSynchronizeResponse", "NoSuchResponse"}) {
        SCOPED_TRACE(name);
        const auto refused =
            ServerSupportedResponses::ParseChatMessageProperty(Member(name, R"({"ProcessedId":999999})"));
        EXPECT_FALSE(refused.Supported);
        EXPECT_FALSE(refused.Record.has_value());
    }
    // One event for each accepted call, so the refused names added nothing here either.
    EXPECT_EQ(messages.Result().size(), 1u);
    EXPECT_EQ(joins.Result().size(), 1u);
    // A refused name must not reach its parse function at all, because parsing would already have
    // published the record on the bus.
    EXPECT_TRUE(restarts.Result().empty());
    EXPECT_TRUE(journals.Result().empty());
}

}  // namespace
}  // namespace Client::Net

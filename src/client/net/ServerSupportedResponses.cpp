/*
 * Maps each reply name to a function that turns the JSON value into a typed record, and keeps the
 * maps together in one static that is built on demand. Add enters a name twice, with a publishing
 * parser in a server's table and with a silent twin in Read, so the two stay in step. The Tables
 * constructor then merges both server tables into Combined and copies a fixed list of clan names
 * into ChatMessage. The accessors hand out references into that static, so callers share the same
 * maps. Read and ParseChatMessageProperty look the key up before calling, and report an unknown
 * name as a plain result, not as an exception.
 */
#include "client/net/ServerSupportedResponses.h"

#include <array>
#include <string_view>

#include "client/core/events/EventClanChatMessageReceived.h"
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

namespace Client::Net {

namespace {

using ResponseMap = ServerSupportedResponses::ResponseMap;

// The silent twin of ParseResponse<T>: it converts the value with the same Reader::Read<T> and
// wraps a failure in the same exception, but leaves out the Publish step. The two must keep
// failing alike, because Read promises the same errors as the real parser.
template <class T>
std::any ReadOnly(const boost::json::key_value_pair& property) {
    try {
        return std::any(Reader::Read<T>(property.value()));
    } catch (...) {
        // std::current_exception is non-null only while a handler is running, so the original
        // error has to be captured here, inside the catch, for the wrapper to carry it along.
        throw ServerResponseToObjectException(property, Ember::TypeName<T>(), std::current_exception());
    }
}

// The name's reader goes into the table, and one that does not publish into read.
template <class T>
void Add(ResponseMap& map, ResponseMap& read, const char* name) {
    // Taking the address instantiates ParseResponse<T>, so its constraints apply here: a record
    // type that is no ResponseRecord or has no registered type name fails to compile at its Add
    // line.
    map.Add(name, &ServerSupportedResponses::ParseResponse<T>);
    // Both server tables feed this one map, so a name has to be unique across BuildCommon and
    // BuildGameServer together, not just within one of them.
    read.Add(name, &ReadOnly<T>);
}

// Stands in for a name that has no record type. It looks at nothing and cannot fail, so Read
// answers true for "ClanMessage" whatever its value is.
std::any ReadNothing(const boost::json::key_value_pair&) { return {}; }

// Returns the matchmaking table and, as a side effect, adds the silent readers of the same names
// to read. The string literals are the keys that incoming members are compared with, so renaming a
// record type must leave them as they are.
ResponseMap BuildCommon(ResponseMap& read) {
    ResponseMap map;
    {
        Add<NetGetNicknamesResult>(map, read, "GetNicknamesResult");
        Add<NetGetPlayerInfoResult>(map, read, "GetPlayerInfoResult");
        Add<NetGetLeaderboardResult>(map, read, "GetLeaderboardResult");
        Add<NetGetOpponentsInfoResult>(map, read, "GetOpponentsInfoResult");
        Add<NetGetOpponentsResult>(map, read, "GetOpponentsResult");
        Add<NetFinishBattleResult>(map, read, "FinishBattleResult");
        Add<NetSeasonUnavailable>(map, read, "SeasonUnavailable");
        Add<NetGetSeasonInfoResult>(map, read, "GetSeasonInfoResult");
        Add<NetPrepareBattleResult>(map, read, "PrepareBattleResult");
        Add<NetGetBattleLimitResult>(map, read, "GetBattleLimitResult");
        Add<NetSavePlayerInfoResult>(map, read, "SavePlayerInfoResult");
        Add<NetGetOpponentsFailed>(map, read, "GetOpponentsFailed");
        Add<NetFinishBattleFailed>(map, read, "FinishBattleFailed");
        // Keys are matched by exact case: this one is spelled "LeaderBoard", while the success
        // reply above is spelled "Leaderboard".
        Add<NetGetLeaderBoardFailed>(map, read, "GetLeaderBoardFailed");
        Add<NetGetNicknamesFailed>(map, read, "GetNicknamesFailed");
        Add<NetGetPlayerInfoFailed>(map, read, "GetPlayerInfoFailed");
        Add<NetGetBattleLimitFailed>(map, read, "GetBattleLimitFailed");
        Add<NetSavePlayerInfoFailed>(map, read, "SavePlayerInfoFailed");
        Add<NetGetSeasonInfoFailed>(map, read, "GetSeasonInfoFailed");
        Add<NetSaveUserDataResult>(map, read, "SaveUserDataResult");
        Add<NetSaveUserDataFailed>(map, read, "SaveUserDataFailed");
        // Only the failure is listed here; the matching success record is registered by
        // BuildGameServer under "GetUserDataResponse".
        Add<NetGetUserDataFailed>(map, read, "GetUserDataFailed");
        Add<NetGetSeasonLeaderboardResult>(map, read, "GetSeasonLeaderboardResult");
        Add<NetGetSeasonLeaderboardFailed>(map, read, "GetSeasonLeaderboardFailed");
        Add<NetGetArenaHistoryResult>(map, read, "GetArenaHistoryResult");
        Add<NetGetArenaHistoryFailed>(map, read, "GetArenaHistoryFailed");
        Add<NetGetArenaDefenceAtResult>(map, read, "GetArenaDefenceAtResult");
        Add<NetRestartClient>(map, read, "RestartClient");
        Add<NetArenaOpponentsInvalidate>(map, read, "ArenaOpponentsInvalidate");
    }
    return map;
}

// Works as BuildCommon does, for the game and clan servers, and appends to the same read map that
// BuildCommon has already filled. A clan reply that may also arrive inside a chat message needs a
// second entry, in the chatNames list below.
ResponseMap BuildGameServer(ResponseMap& read) {
    ResponseMap map;
    {
        // Key and record type are paired by hand and often differ in wording, as here, so neither
        // can be derived from the other.
        Add<NetBossStartBattleLimitFailed>(map, read, "BossBattleLimitError");
        Add<NetBossFinishBattleFailed>(map, read, "BossFinishBattleFailedResponse");
        Add<NetBossFinishBattleResult>(map, read, "BossFinishBattleResponse");
        Add<NetGetBossProgressResult>(map, read, "BossProgressResponse");
        Add<NetGetBossSeasonInfoResult>(map, read, "BossSeasonInfoResponse");
        Add<NetGetBossSeasonUnavailableResult>(map, read, "BossSeasonUnavailableResponse");
        Add<NetBossStartBattleResult>(map, read, "BossStartBattleResponse");
        Add<NetPromoCodeActivateResult>(map, read, "PromoCodeActivateResponse");
        Add<NetPromoCodeActivateFailed>(map, read, "PromoCodeActivateErrorResponse");
        Add<NetGetBossLeaderBoardResult>(map, read, "BossLeaderBoardResponse");
        Add<NetGetConfigResult>(map, read, "GetConfigResponse");
        Add<NetGetUserInfoResult>(map, read, "UserInfoResponse");
        Add<NetSetUserNicknameResult>(map, read, "UserInfoSetNicknameResponse");
        Add<NetSetUserAvatarResult>(map, read, "UserInfoSetAvatarResponse");
        Add<NetJournalSynchronizeResult>(map, read, "JournalSynchronizeResponse");
        Add<NetJournalDesyncResponse>(map, read, "JournalDesyncResponse");
        Add<NetJournalExecuteErrorResponse>(map, read, "JournalExecuteErrorResponse");
        Add<NetJournalInvalidCommandResponse>(map, read, "JournalInvalidCommandResponse");
        Add<NetJournalInvalidRecordResponse>(map, read, "JournalInvalidRecordResponse");
        Add<NetGetUserDataResult>(map, read, "GetUserDataResponse");
        Add<NetGetUserRewriteResponse>(map, read, "UserRewriteResponse");
        // The same record type as "PrepareBattleResult" in the common table. Both names therefore
        // publish the same event type, and a subscriber cannot tell from the type which of the two
        // arrived.
        Add<NetPrepareBattleResult>(map, read, "PrepareBattleResponse");
        Add<NetPrepareBattleFailed>(map, read, "PrepareBattleFailedResponse");
        Add<NetArenaBattleRevengeStatusChangedResponse>(map, read, "ArenaBattleRevengeStatusChangedResponse");
        Add<NetClanCreateResponse>(map, read, "ClanCreateResponse");
        Add<NetGetClanMyClanResponse>(map, read, "ClanMyClanResponse");
        Add<NetClanNotInClanResponse>(map, read, "ClanNotInClanResponse");
        Add<NetGetClanInfoResponse>(map, read, "ClanInfoResponse");
        Add<NetClanNotFoundResponse>(map, read, "ClanNotFoundResponse");
        Add<NetClanCreateErrorResponse>(map, read, "ClanCreateErrorResponse");
        Add<NetClanInfoInputErrorResponse>(map, read, "ClanInfoInputErrorResponse");
        // "ClanMatchingResponse" yields a clan list record; "ClanSearchResponse" below has a type
        // of its own, so the two results reach different subscribers.
        Add<NetGetClanListResponse>(map, read, "ClanMatchingResponse");
        Add<NetClanSearchResponse>(map, read, "ClanSearchResponse");
        Add<NetGetClanChatHistoryResponse>(map, read, "ClanChatHistoryResponse");
        Add<NetGetClanChatHistoryErrorResponse>(map, read, "ClanChatHistoryErrorResponse");
        Add<NetClanChatMessageResponse>(map, read, "ClanChatMessageResponse");
        Add<NetClanChatEmojiResponse>(map, read, "ClanChatEmojiResponse");
        Add<NetClanChatEmojiErrorResponse>(map, read, "ClanChatEmojiErrorResponse");
        Add<NetClanChatMessageErrorResponse>(map, read, "ClanChatMessageErrorResponse");
        Add<NetClanChangeInfoErrorResponse>(map, read, "ClanChangeInfoErrorResponse");
        Add<NetClanChangeInfoResponse>(map, read, "ClanChangeInfoResponse");
        Add<NetClanChangeRoleResponse>(map, read, "ClanChangeRoleResponse");
        Add<NetClanChangeRoleErrorResponse>(map, read, "ClanChangeRoleErrorResponse");
        Add<NetClanUpdateRoleResponse>(map, read, "ClanUpdateRoleResponse");
        Add<NetClanKickErrorResponse>(map, read, "ClanKickErrorResponse");
        Add<NetClanKickResponse>(map, read, "ClanKickResponse");
        Add<NetClanKickedResponse>(map, read, "ClanKickedResponse");
        Add<NetClanJoinResponse>(map, read, "ClanJoinResponse");
        Add<NetClanJoinErrorResponse>(map, read, "ClanJoinErrorResponse");
        Add<NetClanLeaveResponse>(map, read, "ClanLeaveResponse");
        Add<NetClanLeaveErrorResponse>(map, read, "ClanLeaveErrorResponse");
        Add<NetClanTransferOwnershipErrorResponse>(map, read, "ClanTransferOwnershipErrorResponse");
        Add<NetClanTransferOwnershipResponse>(map, read, "ClanTransferOwnershipResponse");
        Add<NetGetClanMembersErrorResponse>(map, read, "ClanMembersErrorResponse");
        Add<NetGetClanMembersResponse>(map, read, "ClanMembersResponse");
        Add<NetArenaPointsResponse>(map, read, "ArenaPointsResponse");
        // Added by hand instead of through Add, because there is no record type to instantiate the
        // templates with. Both maps still need the name: without the second line Read would return
        // false for a name the client does accept.
        map.Add("ClanMessage", &ServerSupportedResponses::ParseClanChatMessage);
        read.Add("ClanMessage", &ReadNothing);
        Add<NetGetClanChestResponse>(map, read, "ClanGetChestResponse");
        Add<NetGetClanChestErrorResponse>(map, read, "ClanGetChestErrorResponse");
        Add<NetClanClaimChestResponse>(map, read, "ClanClaimChestResponse");
        Add<NetGetClanChestPointsResponse>(map, read, "ClanChestPointsResponse");
        Add<NetClanClaimChestErrorResponse>(map, read, "ClanClaimChestErrorResponse");
        Add<NetClanRevengeResponse>(map, read, "ClanRevengeResponse");
        Add<NetClanRevengeErrorResponse>(map, read, "ClanRevengeErrorResponse");
        Add<NetClanRemoveMessagesResponse>(map, read, "ClanChatRemoveMessagesResponse");
        Add<NetClanCleanRemoveMessagesErrorResponse>(map, read, "ClanChatRemoveMessagesErrorResponse");
        Add<NetArenaHistoryUpdateResponse>(map, read, "ArenaHistoryUpdateResponse");
        Add<NetGetActiveArenaUsersResponse>(map, read, "GetActiveArenaUsersResponse");
        Add<NetGetFormationResponse>(map, read, "GetFormationResponse");
        Add<NetGetMailListResponse>(map, read, "MailListResponse");
        Add<NetNewMailResponse>(map, read, "NewMailResponse");
        // From here on some names carry "Response" in front instead of at the end. Lookup uses the
        // whole string, so the form must be kept as written.
        Add<NetRouletteScheduleResult>(map, read, "ResponseRouletteSchedule");
        Add<NetOfferScheduleResult>(map, read, "ResponseOfferSchedule");
        Add<NetClanChatFormationMessageResponse>(map, read, "ClanChatFormationMessageResponse");
        Add<NetClanChatFormationMessageErrorResponse>(map, read, "ClanChatFormationMessageErrorResponse");
        Add<NetClanChatMailBossSeasonShareResponse>(map, read, "ResponseMailBossSeasonShare");
        Add<NetClanChatMailArenaSeasonShareResponse>(map, read, "ResponseMailArenaSeasonShare");
        Add<NetClanChatMailRaceSeasonShareResponse>(map, read, "ResponseMailRaceSeasonShare");
        Add<NetDebugBattleRunnerResponse>(map, read, "DebugBattleRunnerResponse");
        Add<NetRacePointsResponse>(map, read, "ResponseRacePoints");
        Add<NetRacePointsIncrementResponse>(map, read, "ResponseRacePointsIncrement");
        Add<NetRaceSeasonResponse>(map, read, "ResponseRaceSeason");
        Add<NetRaceGlobalPlaceResponse>(map, read, "ResponseRaceGlobalPlace");
        Add<NetRaceLeaderboardLocalResponse>(map, read, "ResponseRaceLeaderboardLocal");
        Add<NetRaceLeaderboardGlobalResponse>(map, read, "ResponseRaceLeaderboardGlobal");
        Add<NetRaceNotFoundResponse>(map, read, "ResponseRaceNotFound");
        Add<NetAnalyticsSetGlobalResponse>(map, read, "ResponseAnalyticsSetGlobal");
    }
    return map;
}

// Holds the maps and builds them in one go. Members are initialised in the order of their
// declaration, and the code relies on that order.
struct Tables {
    // Has to stay the first member. The two initialisers below fill it by reference, so it must
    // already be constructed when they run; declared after them, it would be used before its
    // lifetime began.
    ResponseMap Read;
    ResponseMap Common = BuildCommon(Read);
    ResponseMap GameServer = BuildGameServer(Read);
    // Starts empty, like ChatMessage, and is filled in the constructor body, which runs once
    // Common and GameServer are complete.
    ResponseMap Combined;
    ResponseMap ChatMessage;

    Tables() {
        // Common goes in before GameServer, so iterating over Combined gives the matchmaking names
        // first. What is copied is the name and a plain function pointer, so an entry in Combined
        // calls the very same parser as the source table.
        for (const auto& [name, parse] : Common) {
            Combined.Add(name, parse);
        }
        for (const auto& [name, parse] : GameServer) {
            Combined.Add(name, parse);
        }
        // An explicit allow list: a name registered in BuildGameServer stays out of chat messages
        // until it is written here too. Testing for a "Clan" prefix would not be equivalent, since
        // the "ResponseMail...SeasonShare" names belong to the list as well.
        static constexpr std::array chatNames{
            "ClanCreateResponse",
            "ClanMyClanResponse",
            "ClanNotInClanResponse",
            "ClanInfoResponse",
            "ClanNotFoundResponse",
            "ClanCreateErrorResponse",
            "ClanInfoInputErrorResponse",
            "ClanMatchingResponse",
            "ClanSearchResponse",
            "ClanChatHistoryResponse",
            "ClanChatHistoryErrorResponse",
            "ClanChatMessageResponse",
            "ClanChatEmojiResponse",
            "ClanChatEmojiErrorResponse",
            "ClanChatMessageErrorResponse",
            "ClanChangeInfoErrorResponse",
            "ClanChangeInfoResponse",
            "ClanChangeRoleResponse",
            "ClanChangeRoleErrorResponse",
            "ClanUpdateRoleResponse",
            "ClanKickErrorResponse",
            "ClanKickResponse",
            "ClanKickedResponse",
            "ClanJoinResponse",
            "ClanJoinErrorResponse",
            "ClanLeaveResponse",
            "ClanLeaveErrorResponse",
            "ClanTransferOwnershipErrorResponse",
            "ClanTransferOwnershipResponse",
            "ClanMembersErrorResponse",
            "ClanMembersResponse",
            "ArenaPointsResponse",
            "ClanMessage",
            "ClanGetChestResponse",
            "ClanGetChestErrorResponse",
            "ClanClaimChestResponse",
            "ClanChestPointsResponse",
            "ClanClaimChestErrorResponse",
            "ClanRevengeResponse",
            "ClanRevengeErrorResponse",
            "ClanChatRemoveMessagesResponse",
            "ClanChatRemoveMessagesErrorResponse",
            "ClanChatFormationMessageResponse",
            "ClanChatFormationMessageErrorResponse",
            "ResponseMailBossSeasonShare",
            "ResponseMailArenaSeasonShare",
            "ResponseMailRaceSeasonShare",
        };
        for (const std::string_view name : chatNames) {
            const std::string key(name);
            // The parser is taken from GameServer, so chat members are parsed and published
            // exactly as direct replies are. Each name in the list must therefore exist in that
            // table, under the same spelling.
            ChatMessage.Add(key, GameServer.Item(key));
        }
    }
};

// Built on first use (thread-safe); read-only afterwards.
const Tables& TheTables() {
    // If building the tables throws, the static counts as not initialised and the next call tries
    // again. Once built, the object stays at one address, which is why the accessors below can
    // return references to its members.
    static const Tables tables;
    return tables;
}

}  // namespace

const ResponseMap& ServerSupportedResponses::SupportedCommonResponses() {
    return TheTables().Common;
}
const ResponseMap& ServerSupportedResponses::SupportedGameServerResponses() {
    return TheTables().GameServer;
}
// Shares its object with AllResponses, so both return the same address and not merely equal
// contents.
const ResponseMap& ServerSupportedResponses::CombinedResponses() {
    return TheTables().Combined;
}
const ResponseMap& ServerSupportedResponses::AllResponses() {
    return TheTables().Combined;
}
bool ServerSupportedResponses::Read(const boost::json::key_value_pair& property) {
    // Uses the silent readers. Going through Combined here would publish an event for each member
    // that is only being checked.
    const ResponseMap& map = TheTables().Read;
    const std::string name(property.key());
    if (!map.ContainsKey(name)) return false;
    // Only success or an exception matters to the caller, so the record is dropped, and the cast
    // marks that as intended. For "ClanMessage" this calls ReadNothing.
    static_cast<void>(map.Item(name)(property));
    return true;
}
const ResponseMap& ServerSupportedResponses::ChatMessageResponses() {
    return TheTables().ChatMessage;
}

// Limits what a chat message can trigger. For example, "RestartClient" is a key of Combined but
// not of ChatMessage, so inside a chat message it comes back with Supported false and an empty
// Record, and nothing is parsed or published.
ServerSupportedResponses::ChatMessagePropertyResult ServerSupportedResponses::ParseChatMessageProperty(
    const boost::json::key_value_pair& property) {
    const ResponseMap& map = ChatMessageResponses();
    const std::string name(property.key());
    if (!map.ContainsKey(name)) {
        return {};
    }
    // The parser publishes before this returns. If it throws, no result is produced and the
    // exception reaches the caller, so Supported false always means an unlisted name and never a
    // malformed value.
    return {true, map.Item(name)(property)};
}

// Has the signature of the map's function pointer, so it can sit beside the ParseResponse
// instantiations. The empty return value is what leaves Record empty in ParseChatMessageProperty.
std::any ServerSupportedResponses::ParseClanChatMessage(const boost::json::key_value_pair& property) {
    EventClanChatMessageReceived event(property.value());
    ServiceBus::Instance().Publish(event);
    return {};
}

}  // namespace Client::Net

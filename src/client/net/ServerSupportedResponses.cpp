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

template <class T>
void Add(ResponseMap& map, const char* name) {
    map.Add(name, &ServerSupportedResponses::ParseResponse<T>);
}

ResponseMap BuildCommon() {
    ResponseMap map;
    {
        Add<NetGetNicknamesResult>(map, "GetNicknamesResult");
        Add<NetGetPlayerInfoResult>(map, "GetPlayerInfoResult");
        Add<NetGetLeaderboardResult>(map, "GetLeaderboardResult");
        Add<NetGetOpponentsInfoResult>(map, "GetOpponentsInfoResult");
        Add<NetGetOpponentsResult>(map, "GetOpponentsResult");
        Add<NetFinishBattleResult>(map, "FinishBattleResult");
        Add<NetSeasonUnavailable>(map, "SeasonUnavailable");
        Add<NetGetSeasonInfoResult>(map, "GetSeasonInfoResult");
        Add<NetPrepareBattleResult>(map, "PrepareBattleResult");
        Add<NetGetBattleLimitResult>(map, "GetBattleLimitResult");
        Add<NetSavePlayerInfoResult>(map, "SavePlayerInfoResult");
        Add<NetGetOpponentsFailed>(map, "GetOpponentsFailed");
        Add<NetFinishBattleFailed>(map, "FinishBattleFailed");
        Add<NetGetLeaderBoardFailed>(map, "GetLeaderBoardFailed");
        Add<NetGetNicknamesFailed>(map, "GetNicknamesFailed");
        Add<NetGetPlayerInfoFailed>(map, "GetPlayerInfoFailed");
        Add<NetGetBattleLimitFailed>(map, "GetBattleLimitFailed");
        Add<NetSavePlayerInfoFailed>(map, "SavePlayerInfoFailed");
        Add<NetGetSeasonInfoFailed>(map, "GetSeasonInfoFailed");
        Add<NetSaveUserDataResult>(map, "SaveUserDataResult");
        Add<NetSaveUserDataFailed>(map, "SaveUserDataFailed");
        Add<NetGetUserDataFailed>(map, "GetUserDataFailed");
        Add<NetGetSeasonLeaderboardResult>(map, "GetSeasonLeaderboardResult");
        Add<NetGetSeasonLeaderboardFailed>(map, "GetSeasonLeaderboardFailed");
        Add<NetGetArenaHistoryResult>(map, "GetArenaHistoryResult");
        Add<NetGetArenaHistoryFailed>(map, "GetArenaHistoryFailed");
        Add<NetGetArenaDefenceAtResult>(map, "GetArenaDefenceAtResult");
        Add<NetRestartClient>(map, "RestartClient");
        Add<NetArenaOpponentsInvalidate>(map, "ArenaOpponentsInvalidate");
    }
    return map;
}

ResponseMap BuildGameServer() {
    ResponseMap map;
    {
        Add<NetBossStartBattleLimitFailed>(map, "BossBattleLimitError");
        Add<NetBossFinishBattleFailed>(map, "BossFinishBattleFailedResponse");
        Add<NetBossFinishBattleResult>(map, "BossFinishBattleResponse");
        Add<NetGetBossProgressResult>(map, "BossProgressResponse");
        Add<NetGetBossSeasonInfoResult>(map, "BossSeasonInfoResponse");
        Add<NetGetBossSeasonUnavailableResult>(map, "BossSeasonUnavailableResponse");
        Add<NetBossStartBattleResult>(map, "BossStartBattleResponse");
        Add<NetPromoCodeActivateResult>(map, "PromoCodeActivateResponse");
        Add<NetPromoCodeActivateFailed>(map, "PromoCodeActivateErrorResponse");
        Add<NetGetBossLeaderBoardResult>(map, "BossLeaderBoardResponse");
        Add<NetGetConfigResult>(map, "GetConfigResponse");
        Add<NetGetUserInfoResult>(map, "UserInfoResponse");
        Add<NetSetUserNicknameResult>(map, "UserInfoSetNicknameResponse");
        Add<NetSetUserAvatarResult>(map, "UserInfoSetAvatarResponse");
        Add<NetJournalSynchronizeResult>(map, "JournalSynchronizeResponse");
        Add<NetJournalDesyncResponse>(map, "JournalDesyncResponse");
        Add<NetJournalExecuteErrorResponse>(map, "JournalExecuteErrorResponse");
        Add<NetJournalInvalidCommandResponse>(map, "JournalInvalidCommandResponse");
        Add<NetJournalInvalidRecordResponse>(map, "JournalInvalidRecordResponse");
        Add<NetGetUserDataResult>(map, "GetUserDataResponse");
        Add<NetGetUserRewriteResponse>(map, "UserRewriteResponse");
        Add<NetPrepareBattleResult>(map, "PrepareBattleResponse");
        Add<NetPrepareBattleFailed>(map, "PrepareBattleFailedResponse");
        Add<NetArenaBattleRevengeStatusChangedResponse>(map, "ArenaBattleRevengeStatusChangedResponse");
        Add<NetClanCreateResponse>(map, "ClanCreateResponse");
        Add<NetGetClanMyClanResponse>(map, "ClanMyClanResponse");
        Add<NetClanNotInClanResponse>(map, "ClanNotInClanResponse");
        Add<NetGetClanInfoResponse>(map, "ClanInfoResponse");
        Add<NetClanNotFoundResponse>(map, "ClanNotFoundResponse");
        Add<NetClanCreateErrorResponse>(map, "ClanCreateErrorResponse");
        Add<NetClanInfoInputErrorResponse>(map, "ClanInfoInputErrorResponse");
        Add<NetGetClanListResponse>(map, "ClanMatchingResponse");
        Add<NetClanSearchResponse>(map, "ClanSearchResponse");
        Add<NetGetClanChatHistoryResponse>(map, "ClanChatHistoryResponse");
        Add<NetGetClanChatHistoryErrorResponse>(map, "ClanChatHistoryErrorResponse");
        Add<NetClanChatMessageResponse>(map, "ClanChatMessageResponse");
        Add<NetClanChatEmojiResponse>(map, "ClanChatEmojiResponse");
        Add<NetClanChatEmojiErrorResponse>(map, "ClanChatEmojiErrorResponse");
        Add<NetClanChatMessageErrorResponse>(map, "ClanChatMessageErrorResponse");
        Add<NetClanChangeInfoErrorResponse>(map, "ClanChangeInfoErrorResponse");
        Add<NetClanChangeInfoResponse>(map, "ClanChangeInfoResponse");
        Add<NetClanChangeRoleResponse>(map, "ClanChangeRoleResponse");
        Add<NetClanChangeRoleErrorResponse>(map, "ClanChangeRoleErrorResponse");
        Add<NetClanUpdateRoleResponse>(map, "ClanUpdateRoleResponse");
        Add<NetClanKickErrorResponse>(map, "ClanKickErrorResponse");
        Add<NetClanKickResponse>(map, "ClanKickResponse");
        Add<NetClanKickedResponse>(map, "ClanKickedResponse");
        Add<NetClanJoinResponse>(map, "ClanJoinResponse");
        Add<NetClanJoinErrorResponse>(map, "ClanJoinErrorResponse");
        Add<NetClanLeaveResponse>(map, "ClanLeaveResponse");
        Add<NetClanLeaveErrorResponse>(map, "ClanLeaveErrorResponse");
        Add<NetClanTransferOwnershipErrorResponse>(map, "ClanTransferOwnershipErrorResponse");
        Add<NetClanTransferOwnershipResponse>(map, "ClanTransferOwnershipResponse");
        Add<NetGetClanMembersErrorResponse>(map, "ClanMembersErrorResponse");
        Add<NetGetClanMembersResponse>(map, "ClanMembersResponse");
        Add<NetArenaPointsResponse>(map, "ArenaPointsResponse");
        map.Add("ClanMessage", &ServerSupportedResponses::ParseClanChatMessage);
        Add<NetGetClanChestResponse>(map, "ClanGetChestResponse");
        Add<NetGetClanChestErrorResponse>(map, "ClanGetChestErrorResponse");
        Add<NetClanClaimChestResponse>(map, "ClanClaimChestResponse");
        Add<NetGetClanChestPointsResponse>(map, "ClanChestPointsResponse");
        Add<NetClanClaimChestErrorResponse>(map, "ClanClaimChestErrorResponse");
        Add<NetClanRevengeResponse>(map, "ClanRevengeResponse");
        Add<NetClanRevengeErrorResponse>(map, "ClanRevengeErrorResponse");
        Add<NetClanRemoveMessagesResponse>(map, "ClanChatRemoveMessagesResponse");
        Add<NetClanCleanRemoveMessagesErrorResponse>(map, "ClanChatRemoveMessagesErrorResponse");
        Add<NetArenaHistoryUpdateResponse>(map, "ArenaHistoryUpdateResponse");
        Add<NetGetActiveArenaUsersResponse>(map, "GetActiveArenaUsersResponse");
        Add<NetGetFormationResponse>(map, "GetFormationResponse");
        Add<NetGetMailListResponse>(map, "MailListResponse");
        Add<NetNewMailResponse>(map, "NewMailResponse");
        Add<NetRouletteScheduleResult>(map, "ResponseRouletteSchedule");
        Add<NetOfferScheduleResult>(map, "ResponseOfferSchedule");
        Add<NetClanChatFormationMessageResponse>(map, "ClanChatFormationMessageResponse");
        Add<NetClanChatFormationMessageErrorResponse>(map, "ClanChatFormationMessageErrorResponse");
        Add<NetClanChatMailBossSeasonShareResponse>(map, "ResponseMailBossSeasonShare");
        Add<NetClanChatMailArenaSeasonShareResponse>(map, "ResponseMailArenaSeasonShare");
        Add<NetClanChatMailRaceSeasonShareResponse>(map, "ResponseMailRaceSeasonShare");
        Add<NetDebugBattleRunnerResponse>(map, "DebugBattleRunnerResponse");
        Add<NetRacePointsResponse>(map, "ResponseRacePoints");
        Add<NetRacePointsIncrementResponse>(map, "ResponseRacePointsIncrement");
        Add<NetRaceSeasonResponse>(map, "ResponseRaceSeason");
        Add<NetRaceGlobalPlaceResponse>(map, "ResponseRaceGlobalPlace");
        Add<NetRaceLeaderboardLocalResponse>(map, "ResponseRaceLeaderboardLocal");
        Add<NetRaceLeaderboardGlobalResponse>(map, "ResponseRaceLeaderboardGlobal");
        Add<NetRaceNotFoundResponse>(map, "ResponseRaceNotFound");
        Add<NetAnalyticsSetGlobalResponse>(map, "ResponseAnalyticsSetGlobal");
    }
    return map;
}

struct Tables {
    ResponseMap Common = BuildCommon();
    ResponseMap GameServer = BuildGameServer();
    ResponseMap Combined;
    ResponseMap ChatMessage;

    Tables() {
        for (const auto& [name, parse] : Common) {
            Combined.Add(name, parse);
        }
        for (const auto& [name, parse] : GameServer) {
            Combined.Add(name, parse);
        }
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
            ChatMessage.Add(key, GameServer.Item(key));
        }
    }
};

// Built on first use (thread-safe); read-only afterwards.
const Tables& TheTables() {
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
const ResponseMap& ServerSupportedResponses::CombinedResponses() {
    return TheTables().Combined;
}
const ResponseMap& ServerSupportedResponses::AllResponses() {
    return TheTables().Combined;
}
const ResponseMap& ServerSupportedResponses::ChatMessageResponses() {
    return TheTables().ChatMessage;
}

ServerSupportedResponses::ChatMessagePropertyResult ServerSupportedResponses::ParseChatMessageProperty(
    const boost::json::key_value_pair& property) {
    const ResponseMap& map = ChatMessageResponses();
    const std::string name(property.key());
    if (!map.ContainsKey(name)) {
        return {};
    }
    return {true, map.Item(name)(property)};
}

std::any ServerSupportedResponses::ParseClanChatMessage(const boost::json::key_value_pair& property) {
    EventClanChatMessageReceived event(property.value());
    ServiceBus::Instance().Publish(event);
    return {};
}

}  // namespace Client::Net

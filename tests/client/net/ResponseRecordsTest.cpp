// Every response record through the one reader: a full object, an empty one, unknown members,
// and the reading rules they share.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/Exceptions.h"
#include "client/net/ResponseReader.h"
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

template <class T>
struct IsOpt : std::false_type {};
template <class T>
struct IsOpt<std::optional<T>> : std::true_type {};
template <class T>
struct IsVec : std::false_type {};
template <class T>
struct IsVec<std::vector<T>> : std::true_type {};

// Field-by-field equality through the records' own declarations.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (IsOpt<T>::value) {
        return a.has_value() == b.has_value() && (!a || Same(*a, *b));
    } else if constexpr (IsVec<T>::value) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Same(a[i], b[i])) {
                return false;
            }
        }
        return true;
    } else if constexpr (Reader::ResponseRecord<T>) {
        return std::apply([&](const auto&... f) { return (Same(a.*(f.Member), b.*(f.Member)) && ...); }, T::Fields());
    } else {
        return a == b;
    }
}

template <class T>
T ReadJson(std::string_view text) {
    return Reader::Read<T>(boost::json::parse(text));
}

// full: an object holding every member of the record, each away from its default.
template <class T>
void Check(std::string_view full) {
    SCOPED_TRACE(Ember::TypeName<T>());
    const T defaults{};
    const T read = ReadJson<T>(full);
    const auto filled = [&](const auto& f) {
        EXPECT_FALSE(Same(read.*(f.Member), defaults.*(f.Member))) << f.Name;
    };
    std::apply([&](const auto&... f) { (filled(f), ...); }, T::Fields());
    EXPECT_TRUE(Same(ReadJson<T>("{}"), defaults));
    auto withUnknown = boost::json::parse(full).as_object();
    withUnknown["NoSuchMember"] = boost::json::array{1, "two"};
    EXPECT_TRUE(Same(Reader::Read<T>(withUnknown), read));
}

TEST(ResponseRecords, EveryRecordReadsFullEmptyAndUnknownMembers) {
    Check<RewardEntry>(R"({"CurrencyId":"x","Amount":7})");
    Check<PvpArenaHistoryBattle>(
        R"({"MatchToken":"x","BattleId":"x","BattleEndAt":7,"Power":7,"Points":7,"Nickname":"x","Avatar":"x",)"
        R"("UserPointsChange":7,"IsVictory":true,"RevengedBattleId":"x","RevengeStatus":2,"IsAttacker":true})");
    Check<NetGetPlayerInfoResult>(R"({"Points":7,"MaxPoints":7,"Nickname":"x","Avatar":"x","Power":7,"FormationHash":7,"AttackCount":7,"AttackWinCount":7,"DefenceCount":7,"DefenceWinCount":7})");
    Check<NetGetPlayerInfoFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetOpponentsResult>(R"({"Opponents":[{}],"ExpiredAt":5000000000})");
    Check<NetGetOpponentsResult::Opponent>(R"({"MatchToken":"x","Power":7,"Points":7,"Nickname":"x","Avatar":"x"})");
    Check<NetGetOpponentsFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetOpponentsInfoResult>(R"({"Opponents":[{}]})");
    Check<NetGetOpponentsInfoResult::OpponentInfo>(R"({"UserId":"x","Power":7,"Points":7,"Nickname":"x","Avatar":"x"})");
    Check<NetArenaOpponentsInvalidate>(R"({})");
    Check<NetPrepareBattleResult>(R"({"BattleToken":"x","Formation":"x"})");
    Check<NetPrepareBattleFailed>(R"({"Code":7,"Message":"x"})");
    Check<NetFinishBattleResult>(R"({"UserPoints":7,"UserPointsChange":7,"PlayerVictory":true,"BattleEndAt":5000000000,"Signature":"x"})");
    Check<NetFinishBattleFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetSavePlayerInfoResult>(R"({})");
    Check<NetSavePlayerInfoFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetBattleLimitResult>(R"({"RemainingBattles":7,"MaxBattles":7,"RefreshAt":5000000000,"BoughtExtraBattles":7})");
    Check<NetGetBattleLimitFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetArenaHistoryResult>(R"({"Battles":[{}]})");
    Check<NetGetArenaHistoryFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetArenaHistoryUpdateResponse>(R"({"Data":{"BattleId":"b"}})");
    Check<NetArenaBattleRevengeStatusChangedResponse>(R"({"BattleId":"x","RevengeStatus":7})");
    Check<NetGetArenaDefenceAtResult>(R"({"LastDefenceAt":5000000000})");
    Check<NetGetActiveArenaUsersResponse>(R"({"List":[{}]})");
    Check<ArenaUser>(R"({"UserId":"x","Power":7})");
    Check<NetGetFormationResponse>(R"({"UserId":"x","Formation":"x"})");
    Check<NetGetSeasonInfoResult>(R"({"SeasonKey":"x","SeasonNumber":7,"StartAt":5000000000,"EndAt":5000000000,"PvpLeagues":[{}],"RewardPointsThreshold":7,"RewardPointsCurrencyId":"x","BattlePassLinkId":"x","BattlePassSignature":"x"})");
    Check<NetGetSeasonInfoResult::LeagueEntry>(R"({"PvpLeagueKey":"x","MinPoints":7,"SeasonRewards":[{}]})");
    Check<NetGetSeasonInfoFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetSeasonUnavailable>(R"({"SeasonId":7})");
    Check<NetGetLeaderboardResult>(R"({"Leaders":[{}],"Region":"x"})");
    Check<NetGetLeaderboardResult::LeaderEntry>(R"({"UserId":"x","Points":7})");
    Check<NetGetLeaderBoardFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetSeasonLeaderboardResult>(R"({"Leaders":[{}],"Region":"x"})");
    Check<NetGetSeasonLeaderboardResult::LeaderEntry>(R"({"UserId":"x","Points":7,"Avatar":"x","Nickname":"x","Power":7})");
    Check<NetGetSeasonLeaderboardFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetNicknamesResult>(R"({"Nicknames":["n"]})");
    Check<NetGetNicknamesFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetBossSeasonInfoResult>(R"({"BossId":"x","SeasonNumber":7,"StartAt":5000000000,"FinishAt":5000000000,"Status":2})");
    Check<NetGetBossSeasonUnavailableResult>(R"({})");
    Check<NetBossStartBattleResult>(R"({"Token":"x"})");
    Check<NetBossStartBattleLimitFailed>(R"({})");
    Check<NetBossFinishBattleResult>(R"({"BossConfigKey":"x","Damage":7,"Timestamp":5000000000,"Signature":"x"})");
    Check<NetBossFinishBattleFailed>(R"({"Code":"x","Message":"x"})");
    Check<NetGetBossProgressResult>(R"({"Damage":5000000000,"Place":7,"Attempts":7,"MaxAttempts":7,"AttemptsResetAt":5000000000})");
    Check<NetGetBossLeaderBoardResult>(R"({"LeaderBoard":[{}],"ExpiredAt":5000000000,"CreatedAt":5000000000})");
    Check<NetGetBossLeaderBoardResult::BossLeaderBoardEntry>(R"({"UserId":"x","Points":5000000000,"HeroData":"x"})");
    Check<NetDebugBattleRunnerResponse>(R"({"StepCount":7,"IsFinished":true,"IsPlayerWin":true,"BattlefieldHash":7})");
    Check<NetClanCreateResponse>(R"({"ClanId":"x"})");
    Check<NetClanCreateErrorResponse>(R"({"Code":7})");
    Check<NetClanInfoInputErrorResponse>(R"({"Field":"x","Code":7})");
    Check<NetGetClanMyClanResponse>(R"({"ClanId":"x"})");
    Check<NetClanNotInClanResponse>(R"({})");
    Check<NetGetClanInfoResponse>(R"({"ClanId":"x","Name":"x","Description":"x","Avatar":7,"AvatarColor":7,"HashCode":"x","RegionId":"x"})");
    Check<NetClanNotFoundResponse>(R"({"ClanId":"x"})");
    Check<NetGetClanListResponse>(R"({"Clans":[{}]})");
    Check<NetClanSearchResponse>(R"({"Clans":[{}]})");
    Check<ClanListEntry>(R"({"ClanId":"x","MembersCount":7,"Rating":7})");
    Check<NetGetClanMembersResponse>(R"({"ClanId":"x","Members":[{}]})");
    Check<ClanMembersResponseEntry>(R"({"UserId":"x","RoleId":"x"})");
    Check<NetGetClanMembersErrorResponse>(R"({"Code":7})");
    Check<NetArenaPointsResponse>(R"({"UserId":"x","Points":7})");
    Check<NetClanJoinResponse>(R"({"UserId":"x","ClanId":"x","RoleId":"x"})");
    Check<NetClanJoinErrorResponse>(R"({"Code":7})");
    Check<NetClanLeaveResponse>(R"({"UserId":"x","ClanId":"x"})");
    Check<NetClanLeaveErrorResponse>(R"({"Code":7})");
    Check<NetClanKickResponse>(R"({})");
    Check<NetClanKickErrorResponse>(R"({"Code":7})");
    Check<NetClanKickedResponse>(R"({"UserId":"x","ClanId":"x","KickedById":"x"})");
    Check<NetClanChangeInfoResponse>(R"({})");
    Check<NetClanChangeInfoErrorResponse>(R"({"Code":7})");
    Check<NetClanChangeRoleResponse>(R"({})");
    Check<NetClanChangeRoleErrorResponse>(R"({"Code":7})");
    Check<NetClanUpdateRoleResponse>(R"({"ClanId":"x","UserId":"x","NewRoleId":"x"})");
    Check<NetClanTransferOwnershipResponse>(R"({})");
    Check<NetClanTransferOwnershipErrorResponse>(R"({"Code":7})");
    Check<NetClanRevengeResponse>(R"({})");
    Check<NetClanRevengeErrorResponse>(R"({"Code":7})");
    Check<NetGetClanChestResponse>(R"({"ChestId":7,"ClaimToken":"x","StartPoints":5000000000,"EndPoints":5000000000,"ConfigChestKey":"x"})");
    Check<NetGetClanChestErrorResponse>(R"({"Code":7})");
    Check<NetGetClanChestPointsResponse>(R"({"Points":5000000000})");
    Check<NetClanClaimChestResponse>(R"({"ClanChestJournalClaimToken":"x","ChestId":"x"})");
    Check<NetClanClaimChestErrorResponse>(R"({"Code":2})");
    Check<NetGetClanChatHistoryResponse>(R"({"Messages":[{"Text":"hi"}]})");
    Check<NetGetClanChatHistoryErrorResponse>(R"({"Code":"x"})");
    Check<NetClanChatMessageResponse>(R"({})");
    Check<NetClanChatMessageErrorResponse>(R"({"Code":7,"RetryAt":5000000000})");
    Check<NetClanChatEmojiResponse>(R"({})");
    Check<NetClanChatEmojiErrorResponse>(R"({"Code":7,"RetryAt":5000000000})");
    Check<NetClanChatFormationMessageResponse>(R"({})");
    Check<NetClanChatFormationMessageErrorResponse>(R"({"Code":7,"RetryAt":5000000000})");
    Check<NetClanRemoveMessagesResponse>(R"({})");
    Check<NetClanCleanRemoveMessagesErrorResponse>(R"({"Code":7})");
    Check<NetClanChatMailArenaSeasonShareResponse>(R"({"MessageId":"x"})");
    Check<NetClanChatMailBossSeasonShareResponse>(R"({"MessageId":"x"})");
    Check<NetClanChatMailRaceSeasonShareResponse>(R"({"MessageId":"x"})");
    Check<NetChatStartupResponse>(R"({"Result":"x"})");
    Check<NetChatMessageResponse>(R"({"Result":"x","List":[{"Text":"hi"}]})");
    Check<NetExceptionResponseChatSpam>(R"({"RetryAt":5000000000})");
    Check<NetExceptionResponseNotInClan>(R"({})");
    Check<NetGetUserInfoResult>(R"({"UserId":"x","Avatar":"x","Nickname":"x"})");
    Check<NetSetUserNicknameResult>(R"({})");
    Check<NetSetUserAvatarResult>(R"({})");
    Check<NetGetConfigResult>(R"({"Name":"x","Config":{"k":1}})");
    Check<NetPromoCodeActivateResult>(R"({"Token":"x","BonusAction":"x"})");
    Check<NetPromoCodeActivateFailed>(R"({"ErrorCode":"x"})");
    Check<NetGetUserDataResult>(R"({"UserData":{"k":1}})");
    Check<NetGetUserDataFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetSaveUserDataResult>(R"({})");
    Check<NetSaveUserDataFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetUserRewriteResponse>(R"({})");
    Check<NetJournalSynchronizeResult>(R"({"ProcessedId":5000000000})");
    Check<NetJournalDesyncResponse>(R"({"LogId":"x","ExpectedHash":7,"Hash":7})");
    Check<NetJournalExecuteErrorResponse>(R"({"LogId":"x"})");
    Check<NetJournalInvalidCommandResponse>(R"({"CommandName":"x"})");
    Check<NetJournalInvalidRecordResponse>(R"({"ExpectedRecordId":5000000000,"RecordId":5000000000})");
    Check<NetRaceSeasonResponse>(R"({"RaceId":"x","RaceConfigId":"x","StartAt":5000000000,"FinishAt":5000000000,"AnnounceDuration":7,"GroupIndex":7,"GlobalLeagueRewardId":"x","LocalLeagueRewardId":"x"})");
    Check<NetRacePointsResponse>(R"({"RaceId":"x","Points":7})");
    Check<NetRacePointsIncrementResponse>(R"({"RaceId":"x","Points":7})");
    Check<NetRaceGlobalPlaceResponse>(R"({"RaceId":"x","Place":7})");
    Check<NetRaceLeaderboardLocalResponse>(R"({"RaceId":"x","Leaderboard":[{}]})");
    Check<NetRaceLeaderboardGlobalResponse>(R"({"RaceId":"x","Leaderboard":[{}]})");
    Check<RaceLeaderboardUserEntry>(R"({"UserId":"x","Points":7})");
    Check<NetRaceNotFoundResponse>(R"({"RaceId":"x"})");
    Check<NetNewMailResponse>(R"({"Count":7})");
    Check<NetRouletteScheduleResult>(R"({"RouletteConfigId":"x","RouletteServerId":"x","Signature":"x","StartAt":5000000000,"FinishAt":5000000000})");
    Check<NetOfferScheduleResult>(R"({"OfferConfigId":"x","Signature":"x","StartAt":5000000000,"FinishAt":5000000000})");
    Check<NetAnalyticsSetGlobalResponse>(R"({"Name":"x","Value":"x"})");
    Check<NetRestartClient>(R"({"Reason":"x","ReasonMessage":"x"})");
}

}  // namespace
}  // namespace Client::Net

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
#include "client/net/NetGetBattleLimitResult.h"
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

// These traits let Same choose its branch while compiling; the general form says no and the
// partial specialization says yes.
template <class T>
struct IsOpt : std::false_type {};
template <class T>
struct IsOpt<std::optional<T>> : std::true_type {};
// Matches vectors with the default allocator, the form in which the records hold their lists.
template <class T>
struct IsVec : std::false_type {};
template <class T>
struct IsVec<std::vector<T>> : std::true_type {};

// Field-by-field equality through the records' own declarations.
template <class T>
bool Same(const T& a, const T& b) {
    // The branches must be constexpr, since a record type need not have an operator== and the
    // other branches would not compile for it.
    if constexpr (IsOpt<T>::value) {
        // Two missing values are equal, and a missing one never equals a present one, even if that
        // one is empty. Values are compared only after the first test has shown that both sides
        // agree on being there.
        return a.has_value() == b.has_value() && (!a || Same(*a, *b));
    } else if constexpr (IsVec<T>::value) {
        // Sizes first, so that the loop can index both lists by the same counter.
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
        // Each entry of Fields() holds a member pointer, applied to both records. The fold stops
        // at the first difference and gives true for a record without fields.
        return std::apply([&](const auto&... f) { return (Same(a.*(f.Member), b.*(f.Member)) && ...); },
                          T::Fields());
    } else {
        return a == b;
    }
}

// For tests whose text is well-formed JSON. A syntax error is thrown by the JSON parser itself and
// not by the reader, so tests of broken text go through ReadText instead.
template <class T>
T ReadJson(std::string_view text) {
    return Reader::Read<T>(boost::json::parse(text));
}

// full: an object holding every member of the record, each away from its default.
template <class T>
void Check(std::string_view full) {
    // Puts the record's type name into failure messages, as one test body checks all the types.
    SCOPED_TRACE(Ember::TypeName<T>());
    // The reference for the steps below: what the record holds when no member has been read.
    const T defaults{};
    const T read = ReadJson<T>(full);
    const auto filled = [&](const auto& f) {
        // A member equal to its default proves nothing, because it could have been skipped. A
        // field added to a record therefore fails here until its sample text names it.
        EXPECT_FALSE(Same(read.*(f.Member), defaults.*(f.Member))) << f.Name;
    };
    std::apply([&](const auto&... f) { (filled(f), ...); }, T::Fields());
    // An empty object is valid input and leaves all the fields at their defaults.
    EXPECT_TRUE(Same(ReadJson<T>("{}"), defaults));
    // Adds to the full object a member that the record does not declare, of a kind no plain field
    // would accept.
    auto withUnknown = boost::json::parse(full).as_object();
    withUnknown["NoSuchMember"] = boost::json::array{1, "two"};
    // Compared with the earlier read, so an unknown member must neither throw nor disturb the
    // known ones.
    EXPECT_TRUE(Same(Reader::Read<T>(withUnknown), read));
}

// One line for each record type; a new response record needs its own line to be covered. The
// values only have to differ from the defaults, so most texts are x and most numbers 7.
TEST(ResponseRecords, EveryRecordReadsFullEmptyAndUnknownMembers) {
    Check<RewardEntry>(R"({"CurrencyId":"x","Amount":7})");
    // RevengeStatus is an enumeration read from its number. It has to be other than the default
    // value, as the plain fields do.
    Check<PvpArenaHistoryBattle>(
        R"({"MatchToken":"x","BattleId":"x","BattleEndAt":7,"Power":7,"Points":7,"Nickname":"x","Avatar":"x",)"
        R"("UserPointsChange":7,"IsVictory":true,"RevengedBattleId":"x","RevengeStatus":2,"IsAttacker":true})");
    Check<NetGetPlayerInfoResult>(
        R"({"Points":7,"MaxPoints":7,"Nickname":"x","Avatar":"x","Power":7,"FormationHash":7,"AttackCount":7,"AttackWinCount":7,"DefenceCount":7,"DefenceWinCount":7})");
    Check<NetGetPlayerInfoFailed>(R"({"Error":"x","ErrorCode":7})");
    // A list with one empty object is enough to differ from the default, since the inner record
    // has its own line. 5000000000 does not fit in 32 bits, so a time field narrowed by mistake
    // would throw.
    Check<NetGetOpponentsResult>(R"({"Opponents":[{}],"ExpiredAt":5000000000})");
    Check<NetGetOpponentsResult::Opponent>(
        R"({"MatchToken":"x","Power":7,"Points":7,"Nickname":"x","Avatar":"x"})");
    Check<NetGetOpponentsFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetOpponentsInfoResult>(R"({"Opponents":[{}]})");
    Check<NetGetOpponentsInfoResult::OpponentInfo>(
        R"({"UserId":"x","Power":7,"Points":7,"Nickname":"x","Avatar":"x"})");
    // A record without members. The check for filled fields has nothing to do, and what remains is
    // that {} and an unknown member are accepted.
    Check<NetArenaOpponentsInvalidate>(R"({})");
    Check<NetPrepareBattleResult>(R"({"BattleToken":"x","Formation":"x"})");
    Check<NetPrepareBattleFailed>(R"({"Code":7,"Message":"x"})");
    Check<NetFinishBattleResult>(
        R"({"UserPoints":7,"UserPointsChange":7,"PlayerVictory":true,"BattleEndAt":5000000000,"Signature":"x"})");
    Check<NetFinishBattleFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetSavePlayerInfoResult>(R"({})");
    Check<NetSavePlayerInfoFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetBattleLimitResult>(
        R"({"RemainingBattles":7,"MaxBattles":7,"RefreshAt":5000000000,"BoughtExtraBattles":7})");
    Check<NetGetBattleLimitFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetArenaHistoryResult>(R"({"Battles":[{}]})");
    Check<NetGetArenaHistoryFailed>(R"({"Error":"x","ErrorCode":7})");
    // The nested record needs one member of its own only to make the text realistic; its fields
    // are covered by the history battle above.
    Check<NetArenaHistoryUpdateResponse>(R"({"Data":{"BattleId":"b"}})");
    Check<NetArenaBattleRevengeStatusChangedResponse>(R"({"BattleId":"x","RevengeStatus":7})");
    Check<NetGetArenaDefenceAtResult>(R"({"LastDefenceAt":5000000000})");
    Check<NetGetActiveArenaUsersResponse>(R"({"List":[{}]})");
    Check<ArenaUser>(R"({"UserId":"x","Power":7})");
    Check<NetGetFormationResponse>(R"({"UserId":"x","Formation":"x"})");
    Check<NetGetSeasonInfoResult>(
        R"({"SeasonKey":"x","SeasonNumber":7,"StartAt":5000000000,"EndAt":5000000000,"PvpLeagues":[{}],"RewardPointsThreshold":7,"RewardPointsCurrencyId":"x","BattlePassLinkId":"x","BattlePassSignature":"x"})");
    Check<NetGetSeasonInfoResult::LeagueEntry>(R"({"PvpLeagueKey":"x","MinPoints":7,"SeasonRewards":[{}]})");
    Check<NetGetSeasonInfoFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetSeasonUnavailable>(R"({"SeasonId":7})");
    Check<NetGetLeaderboardResult>(R"({"Leaders":[{}],"Region":"x"})");
    Check<NetGetLeaderboardResult::LeaderEntry>(R"({"UserId":"x","Points":7})");
    Check<NetGetLeaderBoardFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetSeasonLeaderboardResult>(R"({"Leaders":[{}],"Region":"x"})");
    Check<NetGetSeasonLeaderboardResult::LeaderEntry>(
        R"({"UserId":"x","Points":7,"Avatar":"x","Nickname":"x","Power":7})");
    Check<NetGetSeasonLeaderboardFailed>(R"({"Error":"x","ErrorCode":7})");
    // A list of plain texts rather than records, so its element must be a string.
    Check<NetGetNicknamesResult>(R"({"Nicknames":["n"]})");
    Check<NetGetNicknamesFailed>(R"({"Error":"x","ErrorCode":7})");
    Check<NetGetBossSeasonInfoResult>(
        R"({"BossId":"x","SeasonNumber":7,"StartAt":5000000000,"FinishAt":5000000000,"Status":2})");
    Check<NetGetBossSeasonUnavailableResult>(R"({})");
    Check<NetBossStartBattleResult>(R"({"Token":"x"})");
    Check<NetBossStartBattleLimitFailed>(R"({})");
    Check<NetBossFinishBattleResult>(
        R"({"BossConfigKey":"x","Damage":7,"Timestamp":5000000000,"Signature":"x"})");
    Check<NetBossFinishBattleFailed>(R"({"Code":"x","Message":"x"})");
    // Damage and the reset time use a value beyond 32 bits, while the counters stay at 7.
    Check<NetGetBossProgressResult>(
        R"({"Damage":5000000000,"Place":7,"Attempts":7,"MaxAttempts":7,"AttemptsResetAt":5000000000})");
    Check<NetGetBossLeaderBoardResult>(
        R"({"LeaderBoard":[{}],"ExpiredAt":5000000000,"CreatedAt":5000000000})");
    Check<NetGetBossLeaderBoardResult::BossLeaderBoardEntry>(
        R"({"UserId":"x","Points":5000000000,"HeroData":"x"})");
    Check<NetDebugBattleRunnerResponse>(
        R"({"StepCount":7,"IsFinished":true,"IsPlayerWin":true,"BattlefieldHash":7})");
    Check<NetClanCreateResponse>(R"({"ClanId":"x"})");
    Check<NetClanCreateErrorResponse>(R"({"Code":7})");
    Check<NetClanInfoInputErrorResponse>(R"({"Field":"x","Code":7})");
    Check<NetGetClanMyClanResponse>(R"({"ClanId":"x"})");
    Check<NetClanNotInClanResponse>(R"({})");
    Check<NetGetClanInfoResponse>(
        R"({"ClanId":"x","Name":"x","Description":"x","Avatar":7,"AvatarColor":7,"HashCode":"x","RegionId":"x"})");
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
    // ChestId is a number in this record but text in the claim response further down, so the two
    // samples cannot be swapped.
    Check<NetGetClanChestResponse>(
        R"({"ChestId":7,"ClaimToken":"x","StartPoints":5000000000,"EndPoints":5000000000,"ConfigChestKey":"x"})");
    Check<NetGetClanChestErrorResponse>(R"({"Code":7})");
    Check<NetGetClanChestPointsResponse>(R"({"Points":5000000000})");
    Check<NetClanClaimChestResponse>(R"({"ClanChestJournalClaimToken":"x","ChestId":"x"})");
    // The code is an enumeration, unlike the plain integer codes of the neighbouring error
    // records, and takes the number of one of its named values.
    Check<NetClanClaimChestErrorResponse>(R"({"Code":2})");
    // Messages are kept as raw JSON objects, so any member may stand in them.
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
    // Config is a raw object whose content the reader does not interpret.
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
    Check<NetRaceSeasonResponse>(
        R"({"RaceId":"x","RaceConfigId":"x","StartAt":5000000000,"FinishAt":5000000000,"AnnounceDuration":7,"GroupIndex":7,"GlobalLeagueRewardId":"x","LocalLeagueRewardId":"x"})");
    Check<NetRacePointsResponse>(R"({"RaceId":"x","Points":7})");
    Check<NetRacePointsIncrementResponse>(R"({"RaceId":"x","Points":7})");
    Check<NetRaceGlobalPlaceResponse>(R"({"RaceId":"x","Place":7})");
    Check<NetRaceLeaderboardLocalResponse>(R"({"RaceId":"x","Leaderboard":[{}]})");
    Check<NetRaceLeaderboardGlobalResponse>(R"({"RaceId":"x","Leaderboard":[{}]})");
    Check<RaceLeaderboardUserEntry>(R"({"UserId":"x","Points":7})");
    Check<NetRaceNotFoundResponse>(R"({"RaceId":"x"})");
    // The default of Count is 1 and not 0, so the sample has to avoid 1 to show that the value was
    // read.
    Check<NetNewMailResponse>(R"({"Count":7})");
    Check<NetRouletteScheduleResult>(
        R"({"RouletteConfigId":"x","RouletteServerId":"x","Signature":"x","StartAt":5000000000,"FinishAt":5000000000})");
    Check<NetOfferScheduleResult>(
        R"({"OfferConfigId":"x","Signature":"x","StartAt":5000000000,"FinishAt":5000000000})");
    Check<NetAnalyticsSetGlobalResponse>(R"({"Name":"x","Value":"x"})");
    Check<NetRestartClient>(R"({"Reason":"x","ReasonMessage":"x"})");
}

// Member names are first looked up exactly and then without regard to case, so a server that
// changes the case is still understood.
TEST(ResponseRecords, MembersMatchExactlyFirstThenIgnoringCase) {
    const auto lower = ReadJson<NetGetPlayerInfoResult>(R"({"points":5,"nickname":"n"})");
    EXPECT_EQ(lower.Points, 5);
    EXPECT_EQ(lower.MaxPoints, 0);
    EXPECT_EQ(lower.Nickname, "n");
    // The exact name wins although it stands second.
    EXPECT_EQ(ReadJson<NetGetPlayerInfoResult>(R"({"points":1,"Points":2})").Points, 2);
    // With no exact match the first one in the text is taken, so POINTS gives 1.
    EXPECT_EQ(ReadJson<NetGetPlayerInfoResult>(R"({"POINTS":1,"points":2})").Points, 1);
    // Null is a missing member.
    EXPECT_FALSE(ReadJson<NetGetPlayerInfoResult>(R"({"Nickname":null})").Nickname.has_value());
}

// Integer fields accept numbers and decimal text alike. A value that is no integer raises
// FormatException, and one that is too large for the field raises OverflowException.
TEST(ResponseRecords, IntegersFromNumbersOrTextWithinTheirWidth) {
    EXPECT_EQ(ReadJson<NetGetClanInfoResponse>(R"({"Avatar":"5"})").Avatar, 5);
    EXPECT_EQ(ReadJson<NetGetBattleLimitResult>(R"({"RefreshAt":"1700000000"})").RefreshAt, 1700000000);
    EXPECT_EQ(ReadJson<NetGetBattleLimitResult>(R"({"RefreshAt":-3})").RefreshAt, -3);
    // 3000000000 is above the 32-bit maximum of 2147483647, so Damage has to be a 64-bit field;
    // the next line does the same for negative text.
    EXPECT_EQ(ReadJson<NetGetBossProgressResult>(R"({"Damage":3000000000})").Damage, 3000000000);
    EXPECT_EQ(ReadJson<NetGetBossProgressResult>(R"({"Damage":"-3000000000"})").Damage, -3000000000);

    // Overflow tells which of the two exceptions the text must raise.
    struct Bad {
        const char* Json;
        bool Overflow;
    };
    // The limit depends on the field. RefreshAt holds 64 bits, so it takes 18446744073709551615 or
    // 1e30 to overflow it, while MaxBattles holds 32 and already fails at 3000000000. Empty text,
    // trailing letters, fractions and booleans are format errors and are not read as 0 or 1.
    for (const Bad& bad :
         {Bad{R"({"RefreshAt":"abc"})", false}, Bad{R"({"RefreshAt":""})", false},
          Bad{R"({"RefreshAt":"12x"})", false}, Bad{R"({"RefreshAt":1.5})", false},
          Bad{R"({"RefreshAt":true})", false}, Bad{R"({"RefreshAt":18446744073709551615})", true},
          Bad{R"({"RefreshAt":1e30})", true}, Bad{R"({"RefreshAt":"99999999999999999999"})", true},
          Bad{R"({"MaxBattles":3000000000})", true}, Bad{R"({"MaxBattles":"3000000000"})", true},
          Bad{R"({"MaxBattles":-2147483649})", true}}) {
        SCOPED_TRACE(bad.Json);
        // The two types are checked apart, because callers could tell a malformed reply from one
        // that is merely out of range.
        if (bad.Overflow) {
            EXPECT_THROW(ReadJson<NetGetBattleLimitResult>(bad.Json), Ember::OverflowException);
        } else {
            EXPECT_THROW(ReadJson<NetGetBattleLimitResult>(bad.Json), Ember::FormatException);
        }
    }
    // The lowest 32-bit value still fits; the last row above is one below it and does not.
    EXPECT_EQ(ReadJson<NetGetBattleLimitResult>(R"({"MaxBattles":-2147483648})").MaxBattles, INT32_MIN);
}

// An enumeration may arrive as a number, as the name of a value, or as the number in text.
TEST(ResponseRecords, EnumerationsByNumberOrName) {
    using Status = NetGetBossSeasonInfoResult::BossSeasonStatus;
    using Code = NetClanClaimChestErrorResponse::ClanClaimChestErrorCode;
    // Four spellings of the same value. The third changes the case of both the member and the
    // value's name, and neither matters.
    for (const char* json : {R"({"Status":1})", R"({"Status":"Calculating"})", R"({"status":"calculating"})",
                             R"({"Status":"1"})"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(ReadJson<NetGetBossSeasonInfoResult>(json).Status, Status::Calculating);
    }
    EXPECT_EQ(ReadJson<NetClanClaimChestErrorResponse>(R"({"Code":3})").Code, Code::NotEnoughPoints);
    EXPECT_EQ(ReadJson<NetClanClaimChestErrorResponse>(R"({"Code":"InvalidToken"})").Code,
              Code::InvalidToken);
    // An unknown name is refused rather than read as the default value, which would hide a new
    // server code.
    EXPECT_THROW(ReadJson<NetClanClaimChestErrorResponse>(R"({"Code":"NoSuchCode"})"),
                 Ember::FormatException);
    // Empty text does not count as a missing member, so it is an error and not the default.
    EXPECT_THROW(ReadJson<NetGetBossSeasonInfoResult>(R"({"Status":""})"), Ember::FormatException);
}

// A player without battles sends an empty list, while a reply without the member leaves the
// optional empty. Code that reads the list has to check for both.
TEST(ResponseRecords, ArenaHistoryTellsAnEmptyListFromNone) {
    const auto empty = ReadJson<NetGetArenaHistoryResult>(R"({"Battles":[]})");
    ASSERT_TRUE(empty.Battles.has_value());
    EXPECT_TRUE(empty.Battles->empty());
    EXPECT_FALSE(ReadJson<NetGetArenaHistoryResult>("{}").Battles.has_value());

    // The first battle names all twelve members with values that differ, so two fields mapped to
    // each other's names would show. The other two carry just the status.
    const auto history = ReadJson<NetGetArenaHistoryResult>(
        R"({"Battles":[{"MatchToken":"m","BattleId":"b","BattleEndAt":100,"Power":2,"Points":3,"Nickname":"n",)"
        R"("Avatar":"a","UserPointsChange":-4,"IsVictory":true,"RevengedBattleId":"r","RevengeStatus":1,)"
        R"("IsAttacker":true},{"RevengeStatus":2},{"RevengeStatus":"Available"}]})");
    // Ends the test when the count is wrong, before at() is called with fixed indexes.
    ASSERT_EQ(history.Battles->size(), 3u);
    const auto& first = history.Battles->at(0);
    EXPECT_EQ(first.MatchToken, "m");
    EXPECT_EQ(first.BattleId, "b");
    EXPECT_EQ(first.BattleEndAt, 100);
    EXPECT_EQ(first.Power, 2);
    EXPECT_EQ(first.Points, 3);
    EXPECT_EQ(first.Nickname, "n");
    EXPECT_EQ(first.Avatar, "a");
    EXPECT_EQ(first.UserPointsChange, -4);
    EXPECT_TRUE(first.IsVictory);
    EXPECT_EQ(first.RevengedBattleId, "r");
    // The enumeration's numbers as the server sends them: 1 is SelfRevenge and 2 is
    // RequestedClanHelp. The third battle gives the name Available instead.
    EXPECT_EQ(first.RevengeStatus, RevengeStatus::SelfRevenge);
    EXPECT_TRUE(first.IsAttacker);
    EXPECT_EQ(history.Battles->at(1).RevengeStatus, RevengeStatus::RequestedClanHelp);
    EXPECT_EQ(history.Battles->at(2).RevengeStatus, RevengeStatus::Available);

    // A pushed update carries one battle under Data, read by the same rules as an entry of the
    // list.
    const auto update =
        ReadJson<NetArenaHistoryUpdateResponse>(R"({"Data":{"BattleId":"b","RevengeStatus":2}})");
    EXPECT_EQ(update.Data->BattleId, "b");
    EXPECT_EQ(update.Data->RevengeStatus, RevengeStatus::RequestedClanHelp);
}

// Values that a record works out itself, or corrects when it is built, and that a field-by-field
// read would not show.
TEST(ResponseRecords, DerivedValuesAndConstructionSteps) {
    // Only code 2 asks for a new list of opponents; its neighbours 1 and 3 make sure that the test
    // is for equality and not for a range.
    for (const auto& [code, stale] : {std::pair{2, true}, std::pair{1, false}, std::pair{3, false}}) {
        EXPECT_EQ((NetPrepareBattleFailed{code, "m"}.NeedUpdateOpponentsList()), stale) << code;
    }
    // The same answer when the code arrives as text, since the reader has turned it into a number
    // by then.
    EXPECT_TRUE(ReadJson<NetPrepareBattleFailed>(R"({"Code":"2"})").NeedUpdateOpponentsList());
    // The shared Empty opponent must equal a freshly built one, so nothing may have been written
    // into it.
    EXPECT_TRUE(Same(NetGetOpponentsResult::Opponent::Empty, NetGetOpponentsResult::Opponent{}));
    EXPECT_FALSE(NetGetOpponentsResult::Opponent::Empty.MatchToken.has_value());
    EXPECT_EQ(NetGetOpponentsResult::Opponent::Empty.Power, 0);

    // A notice of new mail stands for at least one letter. 0, null and a missing member all become
    // 1, while 5 stays 5.
    for (const auto& [json, count] : {std::pair{R"({"Count":0})", 1}, std::pair{"{}", 1},
                                      std::pair{R"({"Count":null})", 1}, std::pair{R"({"Count":5})", 5}}) {
        EXPECT_EQ(ReadJson<NetNewMailResponse>(json).Count, count) << json;
    }
    // The constructor applies the same minimum, so a notice built in code and one read from JSON
    // agree.
    EXPECT_EQ(NetNewMailResponse(0).Count, 1);
    EXPECT_EQ(NetNewMailResponse(3).Count, 3);
}

// Three separate records share one interface, so a caller can handle a refused chat message
// without knowing which kind was sent.
TEST(ResponseRecords, ChatErrorsAnswerThroughOneInterface) {
    // RetryAt is left out of this text, so the interface must report 0 for it.
    const NetClanChatMessageErrorResponse message =
        ReadJson<NetClanChatMessageErrorResponse>(R"({"Code":4})");
    const NetClanChatEmojiErrorResponse emoji =
        ReadJson<NetClanChatEmojiErrorResponse>(R"({"Code":5,"RetryAt":77})");
    // Built through its constructor, which takes the code first and the retry time second.
    const NetClanChatFormationMessageErrorResponse formation(6, 88);
    // Holds plain pointers to the three locals above, which outlive it.
    const std::vector<std::pair<const INetChatMessageErrorResponse*, std::pair<int32_t, int64_t>>> cases{
        {&message, {4, 0}}, {&emoji, {5, 77}}, {&formation, {6, 88}}};
    for (const auto& [error, expected] : cases) {
        EXPECT_EQ(error->ResponseErrorCode(), expected.first);
        EXPECT_EQ(error->ResponseRetryAt(), expected.second);
    }
    // Fixed texts that replies are compared with; changing one would make the client stop
    // recognising the server's answer.
    EXPECT_EQ(NetChatStartupResponse::SuccessResult, "Ok");
    EXPECT_EQ(NetChatMessageResponse::MessageResult, "Messages");
}

// The retry time passes from the reply into the exception, where a handler can read it. The
// message is only the default text with the type's name and does not contain the time.
TEST(ResponseRecords, ChatRepliesRaisedAsExceptions) {
    const auto spam = ReadJson<NetExceptionResponseChatSpam>(R"({"RetryAt":1700000123})");
    const ResponseChatSpamException exception(spam.RetryAt);
    EXPECT_EQ(exception.RetryAt(), 1700000123);
    EXPECT_EQ(exception.Message(), "Exception of type 'Client.Net.ResponseChatSpamException' was thrown.");
    EXPECT_EQ(ResponseNotInClanException().Message(),
              "Exception of type 'Client.Net.ResponseNotInClanException' was thrown.");
}

// The printed forms go into logs and the codes to the user, so both are compared as exact text.
TEST(ResponseRecords, JournalRepliesPrintAndCarryTheirCodes) {
    NetJournalInvalidRecordResponse invalidRecord;
    invalidRecord.ExpectedRecordId = 12;
    invalidRecord.RecordId = 15;
    EXPECT_EQ(invalidRecord.ToString(), "NetJournalInvalidRecordResponse ExpectedRecordId:12 RecordId:15");

    const auto desync = ReadJson<NetJournalDesyncResponse>(R"({"LogId":"L7","ExpectedHash":-4,"Hash":9})");
    EXPECT_EQ(desync.ToString(), "NetJournalDesyncResponse: LogId:L7 ExpectedHash:-4 Hash:9");
    const auto execute = ReadJson<NetJournalExecuteErrorResponse>(R"({"LogId":"L8"})");
    EXPECT_EQ(execute.ToString(), "NetJournalExecuteErrorResponse LogId:L8");
    // The member's name begins in lower case here, and the printed form shows that it was still
    // found.
    const auto command = ReadJson<NetJournalInvalidCommandResponse>(R"({"commandName":"Buy"})");
    EXPECT_EQ(command.ToString(), "NetJournalInvalidCommandResponse CommandName:Buy");

    // The codes do not follow the order of the rows: an invalid record gives j103 and an invalid
    // command j104. Each pointer refers to a local record declared above.
    const std::vector<std::pair<const IHasPublicErrorCode*, std::string>> codes{
        {&desync, "j100"}, {&execute, "j102"}, {&command, "j104"}, {&invalidRecord, "j103"}};
    for (const auto& [record, code] : codes) {
        EXPECT_EQ(record->PublicErrorCode(), code);
    }
    // Only these two of the four records are read through the log id interface, and it must return
    // the LogId from the reply.
    const IHasServerLogId& desyncLog = desync;
    const IHasServerLogId& executeLog = execute;
    EXPECT_EQ(desyncLog.ServerLogId(), "L7");
    EXPECT_EQ(executeLog.ServerLogId(), "L8");
    // The id arrives as text and exceeds 32 bits, so this covers both the conversion and the
    // width.
    EXPECT_EQ(ReadJson<NetJournalSynchronizeResult>(R"({"ProcessedId":"5000000000"})").ProcessedId,
              5000000000);
}

// Some members are kept as the JSON object that arrived, because their content is interpreted
// elsewhere. They must come through without any of the conversions made for declared fields.
TEST(ResponseRecords, RawJsonMembersStayWhole) {
    const auto userData =
        ReadJson<NetGetUserDataResult>(R"({"UserData":{"Wallet":{"Gold":"1"},"Army":[1,2]}})");
    // Gold stays the text "1" and does not become a number, as it would in an integer field.
    EXPECT_EQ(*userData.UserData, boost::json::parse(R"({"Wallet":{"Gold":"1"},"Army":[1,2]})").as_object());
    const auto config = ReadJson<NetGetConfigResult>(R"({"Name":"boss","Config":{"a":{"b":null}}})");
    // A null inside raw JSON is kept, whereas a null for a declared member counts as missing.
    EXPECT_EQ(*config.Config, boost::json::parse(R"({"a":{"b":null}})").as_object());

    const auto history = ReadJson<NetGetClanChatHistoryResponse>(
        R"({"Messages":[{"Type":"Text","Text":"hi","Extra":[1]},{"Type":"Emoji"}]})");
    ASSERT_EQ(history.Messages->size(), 2u);
    // The message keeps its Extra member, which a declared record would have dropped as unknown.
    EXPECT_EQ(history.Messages->at(0),
              boost::json::parse(R"({"Type":"Text","Text":"hi","Extra":[1]})").as_object());
    EXPECT_TRUE(ReadJson<NetGetClanChatHistoryResponse>(R"({"Messages":[]})").Messages->empty());
    // Raw does not mean anything goes: the member has to be an object, and text in its place is
    // refused.
    EXPECT_THROW(ReadJson<NetGetUserDataResult>(R"({"UserData":"x"})"), Ember::FormatException);
}

// A reply with one bad member gives no record at all, so callers never see one that is half
// filled. The error names the path to the member, with the index for a list.
TEST(ResponseRecords, BadInputYieldsNoRecordAndNamesTheMember) {
    struct Bad {
        std::string Json;
        std::string Names;
    };
    // The first three rows are not objects, so only the record's name can be given.
    // {"Opponents":[{},null]} fails at index 1: null counts as missing for a member, but not for
    // an element of a list. A number where text belongs is refused too, so the tolerance for
    // integers in text does not work the other way round.
    const std::vector<Bad> cases{
        {R"([1,2])", "NetGetOpponentsResult"},
        {R"("text")", "NetGetOpponentsResult"},
        {R"(null)", "NetGetOpponentsResult"},
        {R"({"Opponents":["x"]})", "NetGetOpponentsResult.Opponents[0]"},
        {R"({"Opponents":[{},null]})", "NetGetOpponentsResult.Opponents[1]"},
        {R"({"Opponents":{"MatchToken":"m"}})", "NetGetOpponentsResult.Opponents"},
        {R"({"Opponents":[{"Power":"strong"}]})", "NetGetOpponentsResult.Opponents[0].Power"},
        {R"({"Opponents":[{"MatchToken":5}]})", "NetGetOpponentsResult.Opponents[0].MatchToken"},
        {R"({"ExpiredAt":[1]})", "NetGetOpponentsResult.ExpiredAt"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.Json);
        try {
            ReadJson<NetGetOpponentsResult>(bad.Json);
            // Reached only if the read did not throw, which is itself the failure.
            ADD_FAILURE() << "read a record";
        } catch (const Ember::FormatException& e) {
            // The colon makes the path end where it is expected to. Without it, the short name
            // NetGetOpponentsResult would also be found in an error about a member deeper down.
            EXPECT_NE(std::string(e.what()).find(bad.Names + ":"), std::string::npos) << e.what();
        }
    }
    try {
        // A single nested record is named by its member alone, without an index.
        ReadJson<NetArenaHistoryUpdateResponse>(R"({"Data":5})");
        ADD_FAILURE() << "read a record";
    } catch (const Ember::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("NetArenaHistoryUpdateResponse.Data:"), std::string::npos)
            << e.what();
    }
    // Booleans are not read from words, so yes is neither true nor false but an error.
    EXPECT_THROW(ReadJson<NetFinishBattleResult>(R"({"PlayerVictory":"yes"})"), Ember::FormatException);

    // 200 arrays, one inside another, all properly closed, so only the depth can be the reason for
    // refusing the text.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_THROW(Reader::ReadText<NetGetConfigResult>(R"({"Config":{"a":)" + deep + "}}"),
                 Ember::FormatException);
    // The text breaks off after the colon. ReadText reports such a syntax error as
    // FormatException, the same type as a wrong member, so callers need one handler for both.
    EXPECT_THROW(Reader::ReadText<NetGetConfigResult>("{\"Name\":"), Ember::FormatException);
    EXPECT_EQ(Reader::ReadText<NetGetConfigResult>(R"({"Name":"n"})").Name, "n");
}

// Letters have accessors instead of public fields, so they are built through constructors that
// take the values read. The reader's rules still apply: text as a number in ExpireAt and another
// case in mailId.
TEST(ResponseRecords, MailListReadsEachLetterThroughItsConstructor) {
    const auto list = ReadJson<NetGetMailListResponse>(R"({
        "StandardLetters":[{"MailId":"s1","CreateAt":10,"ExpireAt":"20","IsRewardGathered":true,
                            "RewardCurrency":{"Gold":5,"Gems":"2"},"IconId":"i","Text":"t","Header":"h"}],
        "ArenaLetters":[{"mailId":"a1","LetterCreateAt":1,"RankReward":{"Gold":3},"PointsReward":{"Gold":4},
                         "LeagueId":"L","Place":2,"SeasonKey":"k","MaxPoints":900}],
        "TournamentLetters":[{"MailId":"t1","TournamentDay":3}],
        "BossLetters":[{"MailId":"b1","BossId":"boss","RewardChest":{"c":1}}],
        "RaceLetters":[{"MailId":"r1","PlaceLocal":4,"RaceId":"race","GlobalLeagueRewardId":"g"}]})");
    // Ends the test if the letter is missing, because front() on an empty list is undefined.
    ASSERT_EQ(list.StandardLetters->size(), 1u);
    const auto& standard = list.StandardLetters->front();
    EXPECT_EQ(standard.DataMailId(), "s1");
    EXPECT_EQ(standard.DataLetterCreateAt(), 10);
    EXPECT_EQ(standard.DataLetterExpireAt(), 20);
    EXPECT_TRUE(standard.DataIsRewardGathered());
    // The rewards are reached through a pointer that may be null, so it is tested before use.
    ASSERT_NE(standard.DataRewardCurrency(), nullptr);
    EXPECT_EQ(standard.DataRewardCurrency()->Item("Gold"), 5);
    // The amounts in a reward follow the integer rules as well: Gems came as the text "2".
    EXPECT_EQ(standard.DataRewardCurrency()->Item("Gems"), 2);
    EXPECT_EQ(standard.Header(), "h");

    const auto& arena = list.ArenaLetters->front();
    EXPECT_EQ(arena.MailId(), "a1");
    // An arena letter adds its two rewards together: 3 gold for the rank and 4 for the points make
    // 7.
    EXPECT_EQ(arena.DataRewardCurrency()->Item("Gold"), 7);
    EXPECT_EQ(arena.MaxPoints(), 900);
    EXPECT_EQ(list.TournamentLetters->front().TournamentDay(), 3);
    EXPECT_EQ(list.BossLetters->front().BossId(), "boss");
    // The chest is a table from name to count, read like a reward.
    EXPECT_EQ(list.BossLetters->front().RewardChest()->Item("c"), 1);
    EXPECT_EQ(list.RaceLetters->front().PlaceLocal(), 4);
    EXPECT_EQ(list.RaceLetters->front().GlobalLeagueRewardId(), "g");

    // As with the history, a list that was sent empty is present, and one that was not sent is
    // missing.
    const auto empty = ReadJson<NetGetMailListResponse>(R"({"BossLetters":[]})");
    EXPECT_FALSE(empty.StandardLetters.has_value());
    EXPECT_TRUE(empty.BossLetters->empty());
    // A bad amount deep inside one letter refuses the whole list; the letter is not skipped.
    EXPECT_THROW(ReadJson<NetGetMailListResponse>(R"({"BossLetters":[{"RewardChest":{"c":"many"}}]})"),
                 Ember::FormatException);
    EXPECT_THROW(ReadJson<NetGetMailListResponse>(R"({"RaceLetters":["r1"]})"), Ember::FormatException);
}

// The number of the current battle is the maximum less the remaining ones, plus one. The result is
// passed on as it comes out, with no lower or upper bound.
TEST(NetGetBattleLimitResultTest, CurrentBattleNumberIsNotClamped) {
    struct Case {
        int32_t max, remaining, expected;
    };
    // With 5 of 5 remaining it is battle 1, and with none remaining it is 6, one past the maximum.
    // 7 remaining of 5 give 5 - 7 + 1 = -1. In the last row INT32_MAX + 1 wraps round to
    // INT32_MIN, and adding 1 gives INT32_MIN + 1, so the sum has to be done in wrapping 32-bit
    // arithmetic.
    const std::vector<Case> cases{
        {5, 5, 1}, {5, 0, 6}, {5, 7, -1}, {INT32_MAX, -1, INT32_MIN + 1},
    };
    for (const auto& c : cases) {
        NetGetBattleLimitResult result;
        result.MaxBattles = c.max;
        result.RemainingBattles = c.remaining;
        EXPECT_EQ(NetGetBattleLimitResultExtensions::GetCurrentBattleNumber(result), c.expected);
    }
}

}  // namespace
}  // namespace Client::Net

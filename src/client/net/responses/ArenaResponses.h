/*
 * Gives typed form to the arena's replies, from the offered opponents through a battle's start and
 * end to history, seasons and leaderboards. Reader::Read fills each record through Fields(), going
 * down into nested records, which list their own fields in the same way. Tokens link the steps: an
 * offered opponent has a match token, the prepared battle has a battle token, and the requests to
 * prepare and finish a battle have fields of the same names. Lists and strings are optional and
 * must be tested before use, while numbers start at 0. Most failures are separate records with a
 * text and a number.
 */
#pragma once
// The replies of the arena: player card, opponents, battles, history, seasons, leaderboards, nicknames.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/PvpArenaHistoryBattle.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// "GetBattleLimitResult": declared with the network failures that carry it.
using ::Client::NetGetBattleLimitResult;

// One reward of a season: the currency key and the amount.
struct RewardEntry {
    // Can be none, so check it before looking up a currency; Amount alone does not say what is
    // granted.
    std::optional<std::string> CurrencyId;
    int32_t Amount = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("CurrencyId", &RewardEntry::CurrencyId),
                               Reader::Field("Amount", &RewardEntry::Amount));
    }
};

// An element of NetGetActiveArenaUsersResponse::List. It stands at namespace level, unlike the
// opponent and leader entries, which are nested in the replies that hold them.
struct ArenaUser {
    std::optional<std::string> UserId;
    int32_t Power = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &ArenaUser::UserId),
                               Reader::Field("Power", &ArenaUser::Power));
    }
};

// "GetPlayerInfoResult"
struct NetGetPlayerInfoResult {
    // The record's ten fields include no user id, so the reply itself does not say whose card it
    // is. That fits NetGetPlayerInfo, which has no argument to choose a player.
    int32_t Points = 0;
    int32_t MaxPoints = 0;
    std::optional<std::string> Nickname;
    std::optional<std::string> Avatar;
    int32_t Power = 0;
    // Corresponds in name and width to the FormationHash that NetSavePlayerInfo sends.
    int32_t FormationHash = 0;
    // The attack and defence counters start at 0. A win rate must check the total first, because
    // an integer division by an AttackCount of 0 is undefined: 3 wins of 4 attacks give 75
    // percent, 0 of 0 gives no rate.
    int32_t AttackCount = 0;
    int32_t AttackWinCount = 0;
    int32_t DefenceCount = 0;
    int32_t DefenceWinCount = 0;

    // Each entry names its key separately from the member, so the entries and the members have to
    // be kept in step by hand. A member added above without an entry here would stay at its
    // default.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Points", &NetGetPlayerInfoResult::Points),
                               Reader::Field("MaxPoints", &NetGetPlayerInfoResult::MaxPoints),
                               Reader::Field("Nickname", &NetGetPlayerInfoResult::Nickname),
                               Reader::Field("Avatar", &NetGetPlayerInfoResult::Avatar),
                               Reader::Field("Power", &NetGetPlayerInfoResult::Power),
                               Reader::Field("FormationHash", &NetGetPlayerInfoResult::FormationHash),
                               Reader::Field("AttackCount", &NetGetPlayerInfoResult::AttackCount),
                               Reader::Field("AttackWinCount", &NetGetPlayerInfoResult::AttackWinCount),
                               Reader::Field("DefenceCount", &NetGetPlayerInfoResult::DefenceCount),
                               Reader::Field("DefenceWinCount", &NetGetPlayerInfoResult::DefenceWinCount));
    }
};

// "GetPlayerInfoFailed"
struct NetGetPlayerInfoFailed {
    // Text and number are read independently; a handler should cope with a number that comes
    // without a text.
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetPlayerInfoFailed::Error),
                               Reader::Field("ErrorCode", &NetGetPlayerInfoFailed::ErrorCode));
    }
};

// "GetOpponentsResult"
struct NetGetOpponentsResult {
    struct Opponent {
        // The entry has no user id, so this token is what identifies the opponent, and
        // NetPrepareBattle has a field of the same name for it. Without a value there is nothing
        // to name the opponent by when a battle is prepared.
        std::optional<std::string> MatchToken;
        int32_t Power = 0;
        int32_t Points = 0;
        std::optional<std::string> Nickname;
        std::optional<std::string> Avatar;

        // Pointers to the nested type's own members are used, since the list's elements are read
        // as records in their own right. The static Empty is no part of the JSON and has no entry.
        static constexpr auto Fields() {
            return std::make_tuple(
                Reader::Field("MatchToken", &Opponent::MatchToken), Reader::Field("Power", &Opponent::Power),
                Reader::Field("Points", &Opponent::Points), Reader::Field("Nickname", &Opponent::Nickname),
                Reader::Field("Avatar", &Opponent::Avatar));
        }

        // An opponent with every field at its default.
        static const Opponent Empty;
    };

    // None and an empty list are two states: {"Opponents":[]} gives a list of size 0. Test the
    // optional before looping, as dereferencing it when none is undefined behaviour.
    std::optional<std::vector<Opponent>> Opponents;
    // A 64-bit number, unlike the 32-bit points and power. Keep that width when storing it, since
    // int32_t ends at 2147483647.
    int64_t ExpiredAt = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Opponents", &NetGetOpponentsResult::Opponents),
                               Reader::Field("ExpiredAt", &NetGetOpponentsResult::ExpiredAt));
    }
};

// "GetOpponentsFailed"
struct NetGetOpponentsFailed {
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetOpponentsFailed::Error),
                               Reader::Field("ErrorCode", &NetGetOpponentsFailed::ErrorCode));
    }
};

// "GetOpponentsInfoResult"
struct NetGetOpponentsInfoResult : public Ember::ClassEvent {
    // Matches the Opponent of NetGetOpponentsResult in power, points, nickname and avatar, but is
    // identified by a user id in place of a match token. The two are separate types and do not
    // convert into each other.
    struct OpponentInfo {
        // The key by which an entry can be matched to the ids in NetGetOpponentsInfo::UserIds.
        // Match by it and not by position, as nothing here ties the order of the reply to that of
        // the request.
        std::optional<std::string> UserId;
        int32_t Power = 0;
        int32_t Points = 0;
        std::optional<std::string> Nickname;
        std::optional<std::string> Avatar;

        static constexpr auto Fields() {
            return std::make_tuple(Reader::Field("UserId", &OpponentInfo::UserId),
                                   Reader::Field("Power", &OpponentInfo::Power),
                                   Reader::Field("Points", &OpponentInfo::Points),
                                   Reader::Field("Nickname", &OpponentInfo::Nickname),
                                   Reader::Field("Avatar", &OpponentInfo::Avatar));
        }
    };

    // The only member that is read from JSON; the ClassEvent base has no entry in Fields().
    std::optional<std::vector<OpponentInfo>> Opponents;

    // Has to be declared, because the constructor below removes the implicit one and an empty
    // record could not be created before its fields are read.
    NetGetOpponentsInfoResult() = default;
    // Takes the list by value and moves it into place, so a caller that passes a temporary or uses
    // std::move avoids copying every entry. Being explicit, it keeps a bare list from turning into
    // an event unnoticed.
    explicit NetGetOpponentsInfoResult(std::optional<std::vector<OpponentInfo>> opponents)
        : Opponents(std::move(opponents)) {}

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Opponents", &NetGetOpponentsInfoResult::Opponents));
    }
};

// "ArenaOpponentsInvalidate"
struct NetArenaOpponentsInvalidate {
    // Has no data, not even which opponents are meant, so it can only apply to the opponent list
    // as a whole.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "PrepareBattleResult", "PrepareBattleResponse"
struct NetPrepareBattleResult {
    // One record serves two reply names, so both must lead to the same handling. The token has the
    // same name and type as the one in NetFinishBattle and must be kept until the battle ends if
    // it is to be sent there.
    std::optional<std::string> BattleToken;
    // An undecoded string: reading the reply does not check its content, so an error in it shows
    // only when the formation is parsed.
    std::optional<std::string> Formation;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("BattleToken", &NetPrepareBattleResult::BattleToken),
                               Reader::Field("Formation", &NetPrepareBattleResult::Formation));
    }
};

// "PrepareBattleFailedResponse"
struct NetPrepareBattleFailed {
    // Named Code, and the text below Message, where the other failures here use ErrorCode and
    // Error. The keys in Fields() follow these names, so this record cannot be swapped for one of
    // the others.
    int32_t Code = 0;
    std::optional<std::string> Message;

    // Code 2: the offered opponents are stale.
    bool NeedUpdateOpponentsList() const { return Code == 2; }

    // NeedUpdateOpponentsList is computed from Code and so has no entry. A reply with {"Code":2}
    // makes it true; 0, 1 or 3 make it false, as does a record that has not been filled.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetPrepareBattleFailed::Code),
                               Reader::Field("Message", &NetPrepareBattleFailed::Message));
    }
};

// "FinishBattleResult"
struct NetFinishBattleResult {
    int32_t UserPoints = 0;
    // Signed, so lost points can be given as a negative number. Nothing here adds it to
    // UserPoints; both are taken as sent.
    int32_t UserPointsChange = 0;
    // NetFinishBattle sends a field of the same name. This one is the value in the reply, so use
    // it where the outcome as answered matters.
    bool PlayerVictory = false;
    // 64 bits wide like ExpiredAt; narrowing it to int32_t could lose the value.
    int64_t BattleEndAt = 0;
    // Held as text and not examined here. Pass it on unchanged, because a signature is only
    // meaningful for the exact data it was made for.
    std::optional<std::string> Signature;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserPoints", &NetFinishBattleResult::UserPoints),
                               Reader::Field("UserPointsChange", &NetFinishBattleResult::UserPointsChange),
                               Reader::Field("PlayerVictory", &NetFinishBattleResult::PlayerVictory),
                               Reader::Field("BattleEndAt", &NetFinishBattleResult::BattleEndAt),
                               Reader::Field("Signature", &NetFinishBattleResult::Signature));
    }
};

// "FinishBattleFailed"
struct NetFinishBattleFailed {
    // The type tells which step failed; the fields are the same as in the other Error and
    // ErrorCode records, so they cannot.
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetFinishBattleFailed::Error),
                               Reader::Field("ErrorCode", &NetFinishBattleFailed::ErrorCode));
    }
};

// "SavePlayerInfoResult"
struct NetSavePlayerInfoResult {
    // Confirms the save without returning the player's data. The saved values have to be taken
    // from the request or asked for with NetGetPlayerInfo.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "SavePlayerInfoFailed"
struct NetSavePlayerInfoFailed {
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetSavePlayerInfoFailed::Error),
                               Reader::Field("ErrorCode", &NetSavePlayerInfoFailed::ErrorCode));
    }
};

// "GetBattleLimitFailed"
struct NetGetBattleLimitFailed {
    // Covers the failure only. The successful counterpart, NetGetBattleLimitResult, is declared in
    // its own header and brought into this namespace by the using declaration above.
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetBattleLimitFailed::Error),
                               Reader::Field("ErrorCode", &NetGetBattleLimitFailed::ErrorCode));
    }
};

// "GetArenaHistoryResult"
struct NetGetArenaHistoryResult : public Ember::ClassEvent {
    // Uses the same battle type as NetArenaHistoryUpdateResponse, so an entry of the full list and
    // a single update can be handled by the same code. None means no list was given, which differs
    // from a history with no battles.
    std::optional<std::vector<PvpArenaHistoryBattle>> Battles;

    // Created empty and filled member by member.
    NetGetArenaHistoryResult() = default;

    // Lists just the battles; the event base adds nothing to what is read.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Battles", &NetGetArenaHistoryResult::Battles));
    }
};

// "GetArenaHistoryFailed"
struct NetGetArenaHistoryFailed : public Ember::ClassEvent {
    // Unlike the other failures, this one is also an event, like the history result, so both
    // outcomes can be announced in the same way.
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    // Needed beside the two-argument constructor, which would otherwise leave no way to create the
    // record empty and then read it.
    NetGetArenaHistoryFailed() = default;
    // Lets code raise the failure itself, without a reply to read it from. The text may be none
    // and is moved in; the number is taken as given.
    NetGetArenaHistoryFailed(std::optional<std::string> error, int32_t errorCode)
        : Error(std::move(error)), ErrorCode(errorCode) {}

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetArenaHistoryFailed::Error),
                               Reader::Field("ErrorCode", &NetGetArenaHistoryFailed::ErrorCode));
    }
};

// "ArenaHistoryUpdateResponse"
struct NetArenaHistoryUpdateResponse {
    // A single battle, not a list. Test for none before merging it into a history that is already
    // held.
    std::optional<PvpArenaHistoryBattle> Data;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Data", &NetArenaHistoryUpdateResponse::Data));
    }
};

// "ArenaBattleRevengeStatusChangedResponse"
struct NetArenaBattleRevengeStatusChangedResponse {
    // Names the battle whose status changed. The reply has no other battle data, so the receiver
    // must find the battle in the history it holds and be ready not to find it.
    std::optional<std::string> BattleId;
    // Kept as a plain number, so values unknown to the client still arrive; code that turns it
    // into an enumeration must handle them.
    int32_t RevengeStatus = 0;

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("BattleId", &NetArenaBattleRevengeStatusChangedResponse::BattleId),
            Reader::Field("RevengeStatus", &NetArenaBattleRevengeStatusChangedResponse::RevengeStatus));
    }
};

// "GetArenaDefenceAtResult"
struct NetGetArenaDefenceAtResult {
    // Holds 0 until it is read. Treat 0 with care, since the type cannot tell an absent time from
    // a sent zero.
    int64_t LastDefenceAt = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("LastDefenceAt", &NetGetArenaDefenceAtResult::LastDefenceAt));
    }
};

// "GetActiveArenaUsersResponse"
struct NetGetActiveArenaUsersResponse {
    // The elements carry only an id and a power. Nicknames and avatars have to come from another
    // reply, such as NetGetUserInfoResult.
    std::optional<std::vector<ArenaUser>> List;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("List", &NetGetActiveArenaUsersResponse::List));
    }
};

// "GetFormationResponse"
struct NetGetFormationResponse {
    // States whose formation this is, so that answers to several NetGetFormationRequest calls with
    // different TargetUserId values can be told apart.
    std::optional<std::string> UserId;
    std::optional<std::string> Formation;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &NetGetFormationResponse::UserId),
                               Reader::Field("Formation", &NetGetFormationResponse::Formation));
    }
};

// "GetSeasonInfoResult"
struct NetGetSeasonInfoResult {
    // Marks a server response; nothing reads it.
    static constexpr bool ServerResponse = true;

    // Sits in the middle of three levels: the season holds leagues, and each league holds its
    // RewardEntry list. From
    // {"PvpLeagues":[{"MinPoints":100,"SeasonRewards":[{"CurrencyId":"c","Amount":5}]}]} comes one
    // league with MinPoints 100 and one reward of 5 "c".
    struct LeagueEntry {
        std::optional<std::string> PvpLeagueKey;
        int32_t MinPoints = 0;
        // Optional for each league separately, so one league can have rewards while the next has
        // none. Test it inside the loop over the leagues, not just once.
        std::optional<std::vector<RewardEntry>> SeasonRewards;

        static constexpr auto Fields() {
            return std::make_tuple(Reader::Field("PvpLeagueKey", &LeagueEntry::PvpLeagueKey),
                                   Reader::Field("MinPoints", &LeagueEntry::MinPoints),
                                   Reader::Field("SeasonRewards", &LeagueEntry::SeasonRewards));
        }
    };

    // The season is identified by a text key and a number. NetGetSeasonLeaderboard and
    // NetSeasonUnavailable use a field called SeasonId instead, which this record does not have.
    std::optional<std::string> SeasonKey;
    int32_t SeasonNumber = 0;
    // StartAt and EndAt are read separately and their order is not checked. In an unfilled record
    // both are 0, which makes a span of length 0.
    int64_t StartAt = 0;
    int64_t EndAt = 0;
    // The leagues keep the order in which they were sent; nothing here sorts them by MinPoints.
    // Code that searches for a player's league must not assume an order without establishing it.
    std::optional<std::vector<LeagueEntry>> PvpLeagues;
    int32_t RewardPointsThreshold = 0;
    // Belongs with RewardPointsThreshold, but can be none while the threshold has a value, so
    // check it on its own.
    std::optional<std::string> RewardPointsCurrencyId;
    std::optional<std::string> BattlePassLinkId;
    // A string separate from BattlePassLinkId: either can be none without the other, so code that
    // needs the pair must test both.
    std::optional<std::string> BattlePassSignature;

    // ServerResponse is a static constant of the type, not data of a reply, and so is not listed.
    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("SeasonKey", &NetGetSeasonInfoResult::SeasonKey),
            Reader::Field("SeasonNumber", &NetGetSeasonInfoResult::SeasonNumber),
            Reader::Field("StartAt", &NetGetSeasonInfoResult::StartAt),
            Reader::Field("EndAt", &NetGetSeasonInfoResult::EndAt),
            Reader::Field("PvpLeagues", &NetGetSeasonInfoResult::PvpLeagues),
            Reader::Field("RewardPointsThreshold", &NetGetSeasonInfoResult::RewardPointsThreshold),
            Reader::Field("RewardPointsCurrencyId", &NetGetSeasonInfoResult::RewardPointsCurrencyId),
            Reader::Field("BattlePassLinkId", &NetGetSeasonInfoResult::BattlePassLinkId),
            Reader::Field("BattlePassSignature", &NetGetSeasonInfoResult::BattlePassSignature));
    }
};

// "GetSeasonInfoFailed"
struct NetGetSeasonInfoFailed {
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetSeasonInfoFailed::Error),
                               Reader::Field("ErrorCode", &NetGetSeasonInfoFailed::ErrorCode));
    }
};

// "SeasonUnavailable"
struct NetSeasonUnavailable {
    // Gives the season by number alone, with no text or error code, unlike NetGetSeasonInfoFailed.
    int32_t SeasonId = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("SeasonId", &NetSeasonUnavailable::SeasonId));
    }
};

// "GetLeaderboardResult"
struct NetGetLeaderboardResult {
    // A leader here has only an id and points. The season leaderboard has its own LeaderEntry with
    // more fields; the enclosing type keeps the two names apart.
    struct LeaderEntry {
        std::optional<std::string> UserId;
        int32_t Points = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Reader::Field("UserId", &LeaderEntry::UserId),
                                   Reader::Field("Points", &LeaderEntry::Points));
        }
    };

    // The entries have no rank field, so a place can be taken only from the position in the list,
    // whose order is kept as received.
    std::optional<std::vector<LeaderEntry>> Leaders;
    // NetGetLeaderboard has a Region field too, so this tells which region's list has arrived when
    // several were asked for.
    std::optional<std::string> Region;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Leaders", &NetGetLeaderboardResult::Leaders),
                               Reader::Field("Region", &NetGetLeaderboardResult::Region));
    }
};

// "GetLeaderBoardFailed"
struct NetGetLeaderBoardFailed {
    // The type and its reply name are written with a capital B in "LeaderBoard", while the result
    // has "Leaderboard". The spelling counts wherever the names are compared as text.
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetLeaderBoardFailed::Error),
                               Reader::Field("ErrorCode", &NetGetLeaderBoardFailed::ErrorCode));
    }
};

// "GetSeasonLeaderboardResult"
struct NetGetSeasonLeaderboardResult {
    // Adds avatar, nickname and power to the shorter entry of NetGetLeaderboardResult, so a row
    // can be shown without asking for each user. Nickname and avatar can still be none and need a
    // fallback.
    struct LeaderEntry {
        std::optional<std::string> UserId;
        int32_t Points = 0;
        std::optional<std::string> Avatar;
        std::optional<std::string> Nickname;
        int32_t Power = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Reader::Field("UserId", &LeaderEntry::UserId),
                                   Reader::Field("Points", &LeaderEntry::Points),
                                   Reader::Field("Avatar", &LeaderEntry::Avatar),
                                   Reader::Field("Nickname", &LeaderEntry::Nickname),
                                   Reader::Field("Power", &LeaderEntry::Power));
        }
    };

    // The reply repeats neither the SeasonId nor the Offset and Limit of NetGetSeasonLeaderboard.
    // A caller that loads several pages must remember which request this list answers.
    std::optional<std::vector<LeaderEntry>> Leaders;
    std::optional<std::string> Region;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Leaders", &NetGetSeasonLeaderboardResult::Leaders),
                               Reader::Field("Region", &NetGetSeasonLeaderboardResult::Region));
    }
};

// "GetSeasonLeaderboardFailed"
struct NetGetSeasonLeaderboardFailed {
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetSeasonLeaderboardFailed::Error),
                               Reader::Field("ErrorCode", &NetGetSeasonLeaderboardFailed::ErrorCode));
    }
};

// "GetNicknamesResult"
struct NetGetNicknamesResult {
    // Plain strings without user ids, so a nickname from this list cannot be traced to a player.
    std::optional<std::vector<std::string>> Nicknames;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Nicknames", &NetGetNicknamesResult::Nicknames));
    }
};

// "GetNicknamesFailed"
struct NetGetNicknamesFailed {
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetNicknamesFailed::Error),
                               Reader::Field("ErrorCode", &NetGetNicknamesFailed::ErrorCode));
    }
};

// Defined down here because Opponent is incomplete inside its own braces, where the member can
// only be declared. The inline keyword lets each source file that includes the header share one
// object instead of causing duplicate definitions. The braces leave the strings none and Power and
// Points 0.
inline const NetGetOpponentsResult::Opponent NetGetOpponentsResult::Opponent::Empty{};

}  // namespace Client::Net

// Nested records have lines of their own, written with :: in the C++ name and a dot in the text.
// The outer name is what separates the two LeaderEntry types, so keep it in the text.
EMBER_TYPE_NAME(Client::Net::NetGetPlayerInfoResult, "Client.Net.NetGetPlayerInfoResult")
EMBER_TYPE_NAME(Client::Net::NetGetPlayerInfoFailed, "Client.Net.NetGetPlayerInfoFailed")
EMBER_TYPE_NAME(Client::Net::NetGetOpponentsResult, "Client.Net.NetGetOpponentsResult")
EMBER_TYPE_NAME(Client::Net::NetGetOpponentsResult::Opponent, "Client.Net.NetGetOpponentsResult.Opponent")
EMBER_TYPE_NAME(Client::Net::NetGetOpponentsFailed, "Client.Net.NetGetOpponentsFailed")
EMBER_TYPE_NAME(Client::Net::NetGetOpponentsInfoResult, "Client.Net.NetGetOpponentsInfoResult")
EMBER_TYPE_NAME(Client::Net::NetGetOpponentsInfoResult::OpponentInfo,
                "Client.Net.NetGetOpponentsInfoResult.OpponentInfo")
EMBER_TYPE_NAME(Client::Net::NetArenaOpponentsInvalidate, "Client.Net.NetArenaOpponentsInvalidate")
EMBER_TYPE_NAME(Client::Net::NetPrepareBattleResult, "Client.Net.NetPrepareBattleResult")
EMBER_TYPE_NAME(Client::Net::NetPrepareBattleFailed, "Client.Net.NetPrepareBattleFailed")
EMBER_TYPE_NAME(Client::Net::NetFinishBattleResult, "Client.Net.NetFinishBattleResult")
EMBER_TYPE_NAME(Client::Net::NetFinishBattleFailed, "Client.Net.NetFinishBattleFailed")
EMBER_TYPE_NAME(Client::Net::NetSavePlayerInfoResult, "Client.Net.NetSavePlayerInfoResult")
EMBER_TYPE_NAME(Client::Net::NetSavePlayerInfoFailed, "Client.Net.NetSavePlayerInfoFailed")
EMBER_TYPE_NAME(Client::Net::NetGetBattleLimitFailed, "Client.Net.NetGetBattleLimitFailed")
EMBER_TYPE_NAME(Client::Net::NetGetArenaHistoryResult, "Client.Net.NetGetArenaHistoryResult")
EMBER_TYPE_NAME(Client::Net::NetGetArenaHistoryFailed, "Client.Net.NetGetArenaHistoryFailed")
EMBER_TYPE_NAME(Client::Net::NetArenaHistoryUpdateResponse, "Client.Net.NetArenaHistoryUpdateResponse")
EMBER_TYPE_NAME(Client::Net::NetArenaBattleRevengeStatusChangedResponse,
                "Client.Net.NetArenaBattleRevengeStatusChangedResponse")
EMBER_TYPE_NAME(Client::Net::NetGetArenaDefenceAtResult, "Client.Net.NetGetArenaDefenceAtResult")
EMBER_TYPE_NAME(Client::Net::NetGetActiveArenaUsersResponse, "Client.Net.NetGetActiveArenaUsersResponse")
EMBER_TYPE_NAME(Client::Net::RewardEntry, "Client.Net.RewardEntry")
EMBER_TYPE_NAME(Client::Net::ArenaUser, "Client.Net.ArenaUser")
EMBER_TYPE_NAME(Client::Net::NetGetFormationResponse, "Client.Net.NetGetFormationResponse")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonInfoResult, "Client.Net.NetGetSeasonInfoResult")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonInfoResult::LeagueEntry,
                "Client.Net.NetGetSeasonInfoResult.LeagueEntry")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonInfoFailed, "Client.Net.NetGetSeasonInfoFailed")
EMBER_TYPE_NAME(Client::Net::NetSeasonUnavailable, "Client.Net.NetSeasonUnavailable")
EMBER_TYPE_NAME(Client::Net::NetGetLeaderboardResult, "Client.Net.NetGetLeaderboardResult")
EMBER_TYPE_NAME(Client::Net::NetGetLeaderboardResult::LeaderEntry,
                "Client.Net.NetGetLeaderboardResult.LeaderEntry")
EMBER_TYPE_NAME(Client::Net::NetGetLeaderBoardFailed, "Client.Net.NetGetLeaderBoardFailed")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonLeaderboardResult, "Client.Net.NetGetSeasonLeaderboardResult")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonLeaderboardResult::LeaderEntry,
                "Client.Net.NetGetSeasonLeaderboardResult.LeaderEntry")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonLeaderboardFailed, "Client.Net.NetGetSeasonLeaderboardFailed")
EMBER_TYPE_NAME(Client::Net::NetGetNicknamesResult, "Client.Net.NetGetNicknamesResult")
EMBER_TYPE_NAME(Client::Net::NetGetNicknamesFailed, "Client.Net.NetGetNicknamesFailed")

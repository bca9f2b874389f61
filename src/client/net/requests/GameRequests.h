/*
 * Declares what the client can ask of the game server, one plain record per command. A record
 * holds only arguments; its Fields() pairs members with JSON keys, and NetRequest writes the
 * record through that list as soon as it is converted. The command name is not in the record:
 * ToRequestMember finds it in a CommandTable by the record's C++ type. A new request therefore
 * needs a struct, a Fields() entry per value to send, a type name at the end of the header and an
 * entry in the command table, without which ToRequestsArray drops it.
 */
#pragma once
// The requests of the game server's command table.
// Records are aggregates taking their fields in declaration order; strings are none (null) unless set.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "client/net/requests/UserDataMap.h"
#include "records/RecordJson.h"
#include "records/core/JournalRecord.h"
#include "records/core/JournalRecordJson.h"

namespace Client::Net {

namespace Json = Meta::Records::Json;

// Its body has the same shape as that of NetGetBossProgress, {"SeasonNumber":3} for season 3. Only
// the record type, which keys the command table, tells the two commands apart.
struct NetBossStartBattle {
    int32_t SeasonNumber = 0;

    // The literal is the key on the wire and the member pointer is the source of the value.
    // Renaming the member leaves the JSON unchanged, changing the literal changes what is sent,
    // and a member without an entry is not sent.
    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("SeasonNumber", &NetBossStartBattle::SeasonNumber));
    }
};

struct NetGetBossSeasonInfo {
    // The empty tuple is still needed to count as a record; the command then goes out with {} as
    // its body.
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetGetBossProgress {
    int32_t SeasonNumber = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("SeasonNumber", &NetGetBossProgress::SeasonNumber));
    }
};

struct NetGetConfig {
    // Left unset, this is sent as "Name":null, so the key stays in the body. An empty string is a
    // different value from none.
    std::optional<std::string> Name;

    static constexpr auto Fields() { return std::make_tuple(Json::Field("Name", &NetGetConfig::Name)); }
};

struct NetPromoCodeActivate {
    std::optional<std::string> PromoCode;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("PromoCode", &NetPromoCodeActivate::PromoCode));
    }
};

struct NetGetBossLeaderBoard {
    bool WithUserInfo = false;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("WithUserInfo", &NetGetBossLeaderBoard::WithUserInfo));
    }
};

struct NetGetUserInfo {
    // A plain vector has no none state, unlike the optional strings around it: left unset it is an
    // empty list.
    std::vector<std::string> UserIds;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("UserIds", &NetGetUserInfo::UserIds));
    }
};

struct NetSetUserAvatar {
    std::optional<std::string> Avatar;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Avatar", &NetSetUserAvatar::Avatar));
    }
};

struct NetSetUserNickname {
    std::optional<std::string> Nickname;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Nickname", &NetSetUserNickname::Nickname));
    }
};

struct NetSyncJournalRequest {
    // Each written as "Id", "Timestamp", "CommandType", "CommandData" and, for the extended
    // kind, "StateHash".
    std::vector<std::shared_ptr<const Meta::Journal::JournalRecord>> Journal;

    // The entries are shared through their base type, not copied, so the list keeps the journal
    // records alive. They become JSON when the request is converted to a NetRequest; from then on
    // the batch no longer depends on this list.
    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Journal", &NetSyncJournalRequest::Journal));
    }
};

struct NetGetUserData {
    std::vector<std::string> RequiredData;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("RequiredData", &NetGetUserData::RequiredData));
    }
};

// The sections' map as one JSON text (a developer tool restoring a saved dump).
struct NetUserRewriteRequest {
    // This is JSON inside a string, not a nested object. One section at path "a" with the form
    // {"x":1} is sent as "UserData":"{\"a\":{\"x\":1}}", whereas NetSaveUserData would send
    // "UserData":{"a":{"x":1}}.
    std::optional<std::string> UserData;

    // Declared because the constructor below would otherwise remove it; it leaves UserData none.
    NetUserRewriteRequest() = default;
    // The sections are written out here, so they need to live only until the constructor returns.
    // UserData is set even for an empty list, and two sections under one path make BuildUserData
    // throw ArgumentException, so no request is created.
    explicit NetUserRewriteRequest(const std::vector<SaveSectionForm>& sections)
        : UserData(boost::json::serialize(Json::ToJson(BuildUserData(sections)))) {}

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("UserData", &NetUserRewriteRequest::UserData));
    }
};

struct NetPrepareBattle {
    // Has the name and type of the token in each NetGetOpponentsResult::Opponent, although that
    // list is asked for through the matchmaking server's table.
    std::optional<std::string> MatchToken;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("MatchToken", &NetPrepareBattle::MatchToken));
    }
};

struct NetGetActiveArenaUsersRequest {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetGetFormationRequest {
    std::optional<std::string> TargetUserId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("TargetUserId", &NetGetFormationRequest::TargetUserId));
    }
};

struct NetGetMailList {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetGetLiveEvents {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetDebugBattleRunner {
    // Filling goes by position, and the first two members share a type, so swapping them still
    // compiles. With only StepCount set to 5 the body is
    // {"BattleInfo":null,"UserInput":null,"StepCount":5}.
    std::optional<std::string> BattleInfo;
    std::optional<std::string> UserInput;
    int32_t StepCount = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("BattleInfo", &NetDebugBattleRunner::BattleInfo),
                               Json::Field("UserInput", &NetDebugBattleRunner::UserInput),
                               Json::Field("StepCount", &NetDebugBattleRunner::StepCount));
    }
};

struct NetRaceGetGlobalPlace {
    std::optional<std::string> RaceId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("RaceId", &NetRaceGetGlobalPlace::RaceId));
    }
};

struct NetRaceGetLeaderboardLocal {
    std::optional<std::string> RaceId;
    // The one field that NetRaceGetLeaderboardGlobal lacks. It is always sent, as 0 when not set.
    int32_t GroupIndex = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("RaceId", &NetRaceGetLeaderboardLocal::RaceId),
                               Json::Field("GroupIndex", &NetRaceGetLeaderboardLocal::GroupIndex));
    }
};

struct NetRaceGetLeaderboardGlobal {
    std::optional<std::string> RaceId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("RaceId", &NetRaceGetLeaderboardGlobal::RaceId));
    }
};

}  // namespace Client::Net

// These lines stand outside the namespace and spell each type in full. INetRequest demands a
// declared type name, so a record left out here cannot be turned into a NetRequest. The text is
// the type's name, not the command's name.
EMBER_TYPE_NAME(Client::Net::NetBossStartBattle, "Client.Net.NetBossStartBattle")
EMBER_TYPE_NAME(Client::Net::NetGetBossSeasonInfo, "Client.Net.NetGetBossSeasonInfo")
EMBER_TYPE_NAME(Client::Net::NetGetBossProgress, "Client.Net.NetGetBossProgress")
EMBER_TYPE_NAME(Client::Net::NetGetConfig, "Client.Net.NetGetConfig")
EMBER_TYPE_NAME(Client::Net::NetPromoCodeActivate, "Client.Net.NetPromoCodeActivate")
EMBER_TYPE_NAME(Client::Net::NetGetBossLeaderBoard, "Client.Net.NetGetBossLeaderBoard")
EMBER_TYPE_NAME(Client::Net::NetGetUserInfo, "Client.Net.NetGetUserInfo")
EMBER_TYPE_NAME(Client::Net::NetSetUserAvatar, "Client.Net.NetSetUserAvatar")
EMBER_TYPE_NAME(Client::Net::NetSetUserNickname, "Client.Net.NetSetUserNickname")
EMBER_TYPE_NAME(Client::Net::NetSyncJournalRequest, "Client.Net.NetSyncJournalRequest")
EMBER_TYPE_NAME(Client::Net::NetGetUserData, "Client.Net.NetGetUserData")
EMBER_TYPE_NAME(Client::Net::NetUserRewriteRequest, "Client.Net.NetUserRewriteRequest")
EMBER_TYPE_NAME(Client::Net::NetPrepareBattle, "Client.Net.NetPrepareBattle")
EMBER_TYPE_NAME(Client::Net::NetGetActiveArenaUsersRequest, "Client.Net.NetGetActiveArenaUsersRequest")
EMBER_TYPE_NAME(Client::Net::NetGetFormationRequest, "Client.Net.NetGetFormationRequest")
EMBER_TYPE_NAME(Client::Net::NetGetMailList, "Client.Net.NetGetMailList")
EMBER_TYPE_NAME(Client::Net::NetGetLiveEvents, "Client.Net.NetGetLiveEvents")
EMBER_TYPE_NAME(Client::Net::NetDebugBattleRunner, "Client.Net.NetDebugBattleRunner")
EMBER_TYPE_NAME(Client::Net::NetRaceGetGlobalPlace, "Client.Net.NetRaceGetGlobalPlace")
EMBER_TYPE_NAME(Client::Net::NetRaceGetLeaderboardLocal, "Client.Net.NetRaceGetLeaderboardLocal")
EMBER_TYPE_NAME(Client::Net::NetRaceGetLeaderboardGlobal, "Client.Net.NetRaceGetLeaderboardGlobal")

/*
 * Declares what the client can ask of the matchmaking server, one record per command, in the same
 * form as the game server's requests. Each record is converted to a NetRequest, which writes the
 * members listed in Fields() and remembers the C++ type; the command table then supplies the name
 * to send it under. Most records are filled by position, so the order of their members matters to
 * callers as well as to the JSON. NetSaveUserData differs: it builds its content from save
 * sections in its constructor and can fail there.
 */
#pragma once
// The requests of the matchmaking server's command table.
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

namespace Client::Net {

namespace Json = Meta::Records::Json;

struct NetGetNicknames {
    // A number has no none state, so this key is always sent with a value, 0 by default, while an
    // unset Region is sent as null.
    int32_t Offset = 0;
    std::optional<std::string> Region;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Offset", &NetGetNicknames::Offset),
                               Json::Field("Region", &NetGetNicknames::Region));
    }
};

struct NetGetPlayerInfo {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetGetLeaderboard {
    std::optional<std::string> Region;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Region", &NetGetLeaderboard::Region));
    }
};

struct NetGetOpponentsInfo {
    // Selects by user id. The entries of NetGetOpponentsResult carry a MatchToken and no user id,
    // so they cannot supply this list.
    std::vector<std::string> UserIds;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("UserIds", &NetGetOpponentsInfo::UserIds));
    }
};

struct NetGetOpponents {
    bool QuickMatch = false;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("QuickMatch", &NetGetOpponents::QuickMatch));
    }
};

struct NetGetSeasonInfo {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetFinishBattle {
    // Has the name and type of the token in NetPrepareBattleResult, the reply that opens a battle.
    // Filled as {"t", true, 2}, the record is written as
    // {"BattleToken":"t","PlayerVictory":true,"RetryCount":2}.
    std::optional<std::string> BattleToken;
    bool PlayerVictory = false;
    int32_t RetryCount = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("BattleToken", &NetFinishBattle::BattleToken),
                               Json::Field("PlayerVictory", &NetFinishBattle::PlayerVictory),
                               Json::Field("RetryCount", &NetFinishBattle::RetryCount));
    }
};

struct NetSavePlayerInfo {
    // Four strings of one type stand in a row, followed by two integers, so values given in the
    // wrong order still compile and are sent under the wrong keys. Add new members at the end to
    // keep existing positional callers correct.
    std::optional<std::string> Nickname;
    std::optional<std::string> Region;
    std::optional<std::string> Avatar;
    std::optional<std::string> Formation;
    int32_t Power = 0;
    // The same width as FormationHash in NetGetPlayerInfoResult, so the two can be compared
    // without a conversion.
    int32_t FormationHash = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Nickname", &NetSavePlayerInfo::Nickname),
                               Json::Field("Region", &NetSavePlayerInfo::Region),
                               Json::Field("Avatar", &NetSavePlayerInfo::Avatar),
                               Json::Field("Formation", &NetSavePlayerInfo::Formation),
                               Json::Field("Power", &NetSavePlayerInfo::Power),
                               Json::Field("FormationHash", &NetSavePlayerInfo::FormationHash));
    }
};

struct NetGetBattleLimit {
    static constexpr auto Fields() { return std::make_tuple(); }
};

// Savable path -> the section's file form.
struct NetSaveUserData {
    // A nested object on the wire, with the keys in the order of the sections. Sections whose type
    // has no descriptor are absent from it.
    UserDataMap UserData;

    // Gives an empty map, not a none value as in NetUserRewriteRequest.
    NetSaveUserData() = default;
    // Copies each section's file form now, so later changes to a section do not reach the request.
    // A duplicate path throws ArgumentException out of the constructor.
    explicit NetSaveUserData(const std::vector<SaveSectionForm>& sections)
        : UserData(BuildUserData(sections)) {}

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("UserData", &NetSaveUserData::UserData));
    }
};

struct NetGetSeasonLeaderboard {
    std::optional<std::string> Region;
    // Three integers follow each other, so their order is the only guard when filling by position:
    // {"eu", 3, 20, 10} is sent as SeasonId 3, Offset 20 and Limit 10. An unset Limit is sent as
    // 0, not left out.
    int32_t SeasonId = 0;
    int32_t Offset = 0;
    int32_t Limit = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Region", &NetGetSeasonLeaderboard::Region),
                               Json::Field("SeasonId", &NetGetSeasonLeaderboard::SeasonId),
                               Json::Field("Offset", &NetGetSeasonLeaderboard::Offset),
                               Json::Field("Limit", &NetGetSeasonLeaderboard::Limit));
    }
};

struct NetGetArenaHistory {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetGetArenaDefenceAt {
    static constexpr auto Fields() { return std::make_tuple(); }
};

}  // namespace Client::Net

// Each record that is to become a NetRequest needs its line here, since the INetRequest concept
// checks for it at compile time. Keep the lines after the namespace is closed.
EMBER_TYPE_NAME(Client::Net::NetGetNicknames, "Client.Net.NetGetNicknames")
EMBER_TYPE_NAME(Client::Net::NetGetPlayerInfo, "Client.Net.NetGetPlayerInfo")
EMBER_TYPE_NAME(Client::Net::NetGetLeaderboard, "Client.Net.NetGetLeaderboard")
EMBER_TYPE_NAME(Client::Net::NetGetOpponentsInfo, "Client.Net.NetGetOpponentsInfo")
EMBER_TYPE_NAME(Client::Net::NetGetOpponents, "Client.Net.NetGetOpponents")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonInfo, "Client.Net.NetGetSeasonInfo")
EMBER_TYPE_NAME(Client::Net::NetFinishBattle, "Client.Net.NetFinishBattle")
EMBER_TYPE_NAME(Client::Net::NetSavePlayerInfo, "Client.Net.NetSavePlayerInfo")
EMBER_TYPE_NAME(Client::Net::NetGetBattleLimit, "Client.Net.NetGetBattleLimit")
EMBER_TYPE_NAME(Client::Net::NetSaveUserData, "Client.Net.NetSaveUserData")
EMBER_TYPE_NAME(Client::Net::NetGetSeasonLeaderboard, "Client.Net.NetGetSeasonLeaderboard")
EMBER_TYPE_NAME(Client::Net::NetGetArenaHistory, "Client.Net.NetGetArenaHistory")
EMBER_TYPE_NAME(Client::Net::NetGetArenaDefenceAt, "Client.Net.NetGetArenaDefenceAt")

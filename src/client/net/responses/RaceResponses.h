/*
 * Pairs plain race data structs with the tables that describe how to fill them. A static Fields()
 * ties a text key to the member that takes its value, so a struct holds no parsing code of its
 * own. The two leaderboard replies nest RaceLeaderboardUserEntry, which brings its own table for
 * its rows. Nothing here validates values, so code that uses a reply has to deal with unset ids
 * and default numbers itself.
 */
#pragma once
// The replies of races.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// One row of the Leaderboard lists below, declared ahead of the replies whose vectors name it. It
// holds no place, so a user of the row has just the list order and Points to rank by.
struct RaceLeaderboardUserEntry {
    std::optional<std::string> UserId;
    // Starts at 0, so a row whose points were never filled looks the same as a row with zero
    // points.
    int32_t Points = 0;

    // Static and constexpr, so the table is available without an object. It holds pointers to
    // members, not values, and one table serves every instance.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &RaceLeaderboardUserEntry::UserId),
                               Reader::Field("Points", &RaceLeaderboardUserEntry::Points));
    }
};

// "ResponseRaceSeason"
struct NetRaceSeasonResponse {
    // Unset and empty are different states here: nullopt means no text was stored, while an empty
    // string is a stored value. Test the optional before reading it.
    std::optional<std::string> RaceId;
    std::optional<std::string> RaceConfigId;
    // A plain number has no unset state, so 0 may be a value that was read or just the initial
    // one.
    int64_t StartAt = 0;
    int64_t FinishAt = 0;
    int32_t AnnounceDuration = 0;
    int32_t GroupIndex = 0;
    std::optional<std::string> GlobalLeagueRewardId;
    std::optional<std::string> LocalLeagueRewardId;

    // A new member needs an entry here too, because a member without one is unknown to the table
    // and keeps its initial value. The key text is separate from the C++ name, so renaming the
    // member alone leaves the key as it was.
    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("RaceId", &NetRaceSeasonResponse::RaceId),
            Reader::Field("RaceConfigId", &NetRaceSeasonResponse::RaceConfigId),
            Reader::Field("StartAt", &NetRaceSeasonResponse::StartAt),
            Reader::Field("FinishAt", &NetRaceSeasonResponse::FinishAt),
            Reader::Field("AnnounceDuration", &NetRaceSeasonResponse::AnnounceDuration),
            Reader::Field("GroupIndex", &NetRaceSeasonResponse::GroupIndex),
            Reader::Field("GlobalLeagueRewardId", &NetRaceSeasonResponse::GlobalLeagueRewardId),
            Reader::Field("LocalLeagueRewardId", &NetRaceSeasonResponse::LocalLeagueRewardId));
    }
};

// "ResponseRacePoints"
struct NetRacePointsResponse {
    std::optional<std::string> RaceId;
    int32_t Points = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RaceId", &NetRacePointsResponse::RaceId),
                               Reader::Field("Points", &NetRacePointsResponse::Points));
    }
};

// "ResponseRacePointsIncrement"
struct NetRacePointsIncrementResponse {
    // The same two members as NetRacePointsResponse, but a distinct type with its own registered
    // name, so the two can't be mixed up in typed code.
    std::optional<std::string> RaceId;
    int32_t Points = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RaceId", &NetRacePointsIncrementResponse::RaceId),
                               Reader::Field("Points", &NetRacePointsIncrementResponse::Points));
    }
};

// "ResponseRaceGlobalPlace"
struct NetRaceGlobalPlaceResponse {
    std::optional<std::string> RaceId;
    int32_t Place = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RaceId", &NetRaceGlobalPlaceResponse::RaceId),
                               Reader::Field("Place", &NetRaceGlobalPlaceResponse::Place));
    }
};

// "ResponseRaceLeaderboardLocal"
struct NetRaceLeaderboardLocalResponse {
    std::optional<std::string> RaceId;
    // Three outcomes are possible: nullopt for no list, an empty vector for a list without rows,
    // and a filled vector. Check the optional before looping over it.
    std::optional<std::vector<RaceLeaderboardUserEntry>> Leaderboard;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RaceId", &NetRaceLeaderboardLocalResponse::RaceId),
                               Reader::Field("Leaderboard", &NetRaceLeaderboardLocalResponse::Leaderboard));
    }
};

// "ResponseRaceLeaderboardGlobal"
struct NetRaceLeaderboardGlobalResponse {
    std::optional<std::string> RaceId;
    // Same layout as the local reply, yet the two types don't convert to each other, so code for
    // both has to be a template or written twice.
    std::optional<std::vector<RaceLeaderboardUserEntry>> Leaderboard;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RaceId", &NetRaceLeaderboardGlobalResponse::RaceId),
                               Reader::Field("Leaderboard", &NetRaceLeaderboardGlobalResponse::Leaderboard));
    }
};

// "ResponseRaceNotFound"
struct NetRaceNotFoundResponse {
    std::optional<std::string> RaceId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RaceId", &NetRaceNotFoundResponse::RaceId));
    }
};

}  // namespace Client::Net

// These stand at global scope after the namespace closes, which is why the types are fully
// qualified. The text repeats the qualified name with dots in place of the double colons.
EMBER_TYPE_NAME(Client::Net::NetRaceSeasonResponse, "Client.Net.NetRaceSeasonResponse")
EMBER_TYPE_NAME(Client::Net::NetRacePointsResponse, "Client.Net.NetRacePointsResponse")
EMBER_TYPE_NAME(Client::Net::NetRacePointsIncrementResponse, "Client.Net.NetRacePointsIncrementResponse")
EMBER_TYPE_NAME(Client::Net::NetRaceGlobalPlaceResponse, "Client.Net.NetRaceGlobalPlaceResponse")
EMBER_TYPE_NAME(Client::Net::NetRaceLeaderboardLocalResponse, "Client.Net.NetRaceLeaderboardLocalResponse")
EMBER_TYPE_NAME(Client::Net::NetRaceLeaderboardGlobalResponse, "Client.Net.NetRaceLeaderboardGlobalResponse")
EMBER_TYPE_NAME(Client::Net::RaceLeaderboardUserEntry, "Client.Net.RaceLeaderboardUserEntry")
EMBER_TYPE_NAME(Client::Net::NetRaceNotFoundResponse, "Client.Net.NetRaceNotFoundResponse")

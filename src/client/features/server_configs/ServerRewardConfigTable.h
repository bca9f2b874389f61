#pragma once
// A reward table kept on the game server: one bracket of places per member of its "Config"
// object, in the object's order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "math/OrderedDictionary.h"

namespace Client::ServerConfigs {

using RewardCounts = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

struct ServerRewardConfigTableEntry {
    std::optional<std::string> Key;
    std::optional<std::string> LeagueId;
    int32_t PlaceMinIn = 0;
    int32_t PlaceMaxIn = 0;
    std::optional<RewardCounts> Currency;
    std::optional<RewardCounts> Squad;
    std::optional<RewardCounts> Hero;
    std::optional<RewardCounts> Chest;

    // Members are matched whatever their letter case; a member of another shape throws.
    static ServerRewardConfigTableEntry Parse(const boost::json::object& bracket);
};

class ServerRewardConfigTable {
public:
    using EntryMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ServerRewardConfigTableEntry>;

    ServerRewardConfigTable() = default;
    explicit ServerRewardConfigTable(EntryMap entries) : entries_(std::move(entries)) {}

    static ServerRewardConfigTable Parse(const boost::json::object& config);

    // Bracket key to bracket, in the table's order.
    const EntryMap& Entries() const { return entries_; }

    // The first bracket of the league holding the place; false with an empty entry when none does.
    bool GetLeaguePlaceRewards(const std::string& leagueId, int32_t place,
                               ServerRewardConfigTableEntry& rewards) const;
    // The league's brackets by their first place; equal first places keep the table's order.
    std::vector<ServerRewardConfigTableEntry> GetLeagueRewards(const std::string& leagueId) const;

private:
    EntryMap entries_;
};

}  // namespace Client::ServerConfigs

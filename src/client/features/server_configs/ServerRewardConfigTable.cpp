/*
 * Turns a JSON reward config into typed place brackets and looks them up by league and place. The
 * table's Parse hands each member to the entry's Parse, which picks a reader by the lower-cased
 * member name. The readers take null as absent or zero and throw on a wrong type, so one bad value
 * rejects the whole table. Lookups scan the entries in order.
 */
#include "client/features/server_configs/ServerRewardConfigTable.h"

#include <algorithm>
#include <cctype>

#include "base/Exceptions.h"

namespace Client::ServerConfigs {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

[[noreturn]] void Mismatch(std::string_view member) {
    throw Ember::FormatException("Unexpected value of member " + std::string(member) + " in a reward config");
}

std::optional<std::string> ReadString(const boost::json::value& value, std::string_view member) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Mismatch(member);
    return std::string(value.get_string());
}

int32_t ReadInt(const boost::json::value& value, std::string_view member) {
    if (value.is_null()) return 0;
    std::error_code error;
    // The conversion must be exact: 2.0 gives 2, while 2.5, 3000000000 and the string "2" all set
    // the error.
    const auto number = value.to_number<int32_t>(error);
    if (error) Mismatch(member);
    return number;
}

// Null gives no counts at all, while an empty object gives counts that are present but empty. A
// bad count is reported under the outer member's name, not the item's.
std::optional<RewardCounts> ReadCounts(const boost::json::value& value, std::string_view member) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) Mismatch(member);
    RewardCounts counts;
    for (const auto& item : value.get_object()) {
        counts.SetItem(std::string(item.key()), ReadInt(item.value(), member));
    }
    return counts;
}

}  // namespace

ServerRewardConfigTableEntry ServerRewardConfigTableEntry::Parse(const boost::json::object& bracket) {
    ServerRewardConfigTableEntry entry;
    for (const auto& member : bracket) {
        const std::string name = Lower(member.key());
        const auto& value = member.value();
        // These literals must stay all lower-case to match the lowered name. Unknown members are
        // skipped, and errors quote the original spelling.
        if (name == "key") {
            entry.Key = ReadString(value, member.key());
        } else if (name == "leagueid") {
            entry.LeagueId = ReadString(value, member.key());
        } else if (name == "placeminin") {
            entry.PlaceMinIn = ReadInt(value, member.key());
        } else if (name == "placemaxin") {
            entry.PlaceMaxIn = ReadInt(value, member.key());
        } else if (name == "currency") {
            entry.Currency = ReadCounts(value, member.key());
        } else if (name == "squad") {
            entry.Squad = ReadCounts(value, member.key());
        } else if (name == "hero") {
            entry.Hero = ReadCounts(value, member.key());
        } else if (name == "chest") {
            entry.Chest = ReadCounts(value, member.key());
        }
    }
    return entry;
}

ServerRewardConfigTable ServerRewardConfigTable::Parse(const boost::json::object& config) {
    EntryMap entries;
    for (const auto& member : config) {
        // A null bracket throws here, unlike a null member inside a bracket.
        if (!member.value().is_object()) Mismatch(member.key());
        entries.SetItem(std::string(member.key()), ServerRewardConfigTableEntry::Parse(member.value().get_object()));
    }
    return ServerRewardConfigTable(std::move(entries));
}

bool ServerRewardConfigTable::GetLeaguePlaceRewards(const std::string& leagueId, int32_t place,
                                                    ServerRewardConfigTableEntry& rewards) const {
    for (const auto& [key, entry] : entries_) {
        // A bracket without a name is no match.
        if (key.empty()) continue;
        // An absent LeagueId differs from every string, even an empty one.
        if (entry.LeagueId != leagueId) continue;
        // Both ends count: with brackets 1 to 3 and 4 to 10, place 3 takes the first, 4 the
        // second, and 11 none.
        if (entry.PlaceMinIn <= place && place <= entry.PlaceMaxIn) {
            rewards = entry;
            return true;
        }
    }
    // Overwrites whatever the caller's object held, so no earlier rewards survive a miss.
    rewards = ServerRewardConfigTableEntry();
    return false;
}

std::vector<ServerRewardConfigTableEntry> ServerRewardConfigTable::GetLeagueRewards(const std::string& leagueId) const {
    std::vector<ServerRewardConfigTableEntry> league;
    for (const auto& [key, entry] : entries_) {
        if (entry.LeagueId == leagueId) league.push_back(entry);
    }
    std::stable_sort(league.begin(), league.end(),
                     [](const auto& a, const auto& b) { return a.PlaceMinIn < b.PlaceMinIn; });
    return league;
}

}  // namespace Client::ServerConfigs

#pragma once
// A unit's integer stat counters by stat id, in insertion order. A unit has a stat while its
// counter is above 0; an id never changed reads 0.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Battle {

class StatContainer {
public:
    // Every id ever changed, also those back at 0, in order of first change. A unit carries
    // a handful, so a list searched in full beats a hash map and its node per id.
    class StatMap {
    public:
        using Entry = std::pair<std::string, int32_t>;

        int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
        bool ContainsKey(const std::string& statId) const {
            for (const Entry& entry : entries_) {
                if (entry.first == statId) {
                    return true;
                }
            }
            return false;
        }
        std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
        std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    private:
        friend class StatContainer;

        std::vector<Entry> entries_;
    };

    // Room for the stats a unit usually takes, made with the unit rather than mid-battle.
    StatContainer() { stats_.entries_.reserve(8); }

    const StatMap& Stats() const { return stats_; }

    int32_t GetStatValue(const std::string& statId) const {
        for (const StatMap::Entry& entry : stats_.entries_) {
            if (entry.first == statId) {
                return entry.second;
            }
        }
        return 0;
    }

    // Counters wrap like the 32-bit ints they are.
    void ChangeStat(const std::string& statId, int32_t delta) {
        for (StatMap::Entry& entry : stats_.entries_) {
            if (entry.first == statId) {
                entry.second = static_cast<int32_t>(static_cast<uint32_t>(entry.second) + static_cast<uint32_t>(delta));
                return;
            }
        }
        stats_.entries_.emplace_back(statId, delta);
    }

    void AddStat(const std::string& statId, int32_t value) { ChangeStat(statId, value); }
    void RemoveStat(const std::string& statId, int32_t value) {
        ChangeStat(statId, static_cast<int32_t>(0u - static_cast<uint32_t>(value)));
    }

    bool HasStat(const std::string& statId) const { return GetStatValue(statId) > 0; }

    bool HasAnyStat(const std::vector<std::string>& statIds) const {
        for (const std::string& id : statIds) {
            if (HasStat(id)) {
                return true;
            }
        }
        return false;
    }

private:
    StatMap stats_;
};

}  // namespace Battle

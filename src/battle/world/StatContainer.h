#pragma once
// A unit's integer stat counters by stat id, in insertion order. A unit has a stat while its
// counter is above 0; an id never changed reads 0.

#include <cstdint>
#include <string>
#include <vector>

#include "math/OrderedDictionary.h"

namespace Battle {

class StatContainer {
public:
    using StatMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

    // Every id ever changed, also those back at 0, in order of first change.
    const StatMap& Stats() const { return stats_; }

    int32_t GetStatValue(const std::string& statId) const {
        int32_t value = 0;
        return stats_.TryGetValue(statId, value) ? value : 0;
    }

    // Counters wrap like the 32-bit ints they are.
    void ChangeStat(const std::string& statId, int32_t delta) {
        auto value = static_cast<uint32_t>(GetStatValue(statId)) + static_cast<uint32_t>(delta);
        stats_.SetItem(statId, static_cast<int32_t>(value));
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

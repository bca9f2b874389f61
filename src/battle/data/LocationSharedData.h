#pragma once
// One location of the shared battle data, as far as the battle reads it so far: its name
// and its groups of boss-fight areas.

#include <string>

#include "battle/data/BossUnitsSphereAreaSharedData.h"
#include "math/OrderedDictionary.h"

namespace Battle {

struct LocationSharedData {
    std::string LocationName;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, BossUnitsSphereAreaSharedDataGroup>
        SphereDataGroups;

    // The group of that name, or null when the location has none.
    const BossUnitsSphereAreaSharedDataGroup* GetSphereGroup(const std::string& name) const {
        if (!SphereDataGroups.ContainsKey(name)) {
            return nullptr;
        }
        return &SphereDataGroups.Item(name);
    }
};

}  // namespace Battle

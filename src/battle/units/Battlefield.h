#pragma once
// The battlefield of one battle. A shell for now: the members the battle frame reads;
// the unit combat core fills in units, talents and the finish checks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/Unit.h"
#include "math/OrderedDictionary.h"

namespace Battle {

// Hero talents of one side: talent id to the key of its level row.
using TalentLevels = Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;

class Battlefield {
public:
    virtual ~Battlefield() = default;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }

    int32_t ActivePlayerCount = 0;
    int32_t ActiveEnemyCount = 0;
    // Every unit of the battle, in creation order, dead ones included.
    std::vector<std::unique_ptr<Unit>> Units;
    // Either may be null.
    std::shared_ptr<TalentLevels> PlayerTalents;
    std::shared_ptr<TalentLevels> EnemyTalents;

private:
    bool isActive_ = false;
};

}  // namespace Battle

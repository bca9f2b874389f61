#pragma once
// An army ready to be placed on the battlefield, as the context's army factories make it.
// The army factories fill it in.

#include <memory>
#include <string>
#include <vector>

#include "battle/units/ArmiesCreationResult.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class Unit;

// Hero talents of one side: unit config key to the key of its hero talent level row.
using TalentLevels = Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;

class UnitArmy {
public:
    virtual ~UnitArmy() = default;

    // In the order they join the battlefield; kept alive by the battle's unit owner.
    std::vector<Unit*> Units;
    // May be null.
    std::shared_ptr<TalentLevels> Talents;
    // What the army reports back to the war manager.
    ArmyCreationResult Result;
};

}  // namespace Battle

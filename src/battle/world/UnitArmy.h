#pragma once
// A created army: its units (heroes first, in the formation's order, then troop units), the
// formation's power at creation and the formation it was made from.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "math/OrderedDictionary.h"

namespace Battle {

class Formation;
class Unit;

// Hero talents of one side: unit config key to the key of its hero talent level row.
using TalentLevels = Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;

class UnitArmy {
public:
    UnitArmy() = default;
    UnitArmy(std::vector<Unit*> units, int32_t totalPower, std::string formationKey,
             std::shared_ptr<const Battle::Formation> formation)
        : Units(std::move(units)),
          TotalPower(totalPower),
          FormationKey(std::move(formationKey)),
          Formation(std::move(formation)),
          Talents(std::make_shared<TalentLevels>()) {}
    virtual ~UnitArmy() = default;

    // In the order they join the battlefield; kept alive by the battle's unit owner.
    std::vector<Unit*> Units;
    int32_t TotalPower = 0;
    std::string FormationKey;
    // Null for an army made without one.
    std::shared_ptr<const Battle::Formation> Formation;
    // Filled only by the player's army factory; may be null.
    std::shared_ptr<TalentLevels> Talents;
};

}  // namespace Battle

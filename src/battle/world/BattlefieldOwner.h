#pragma once
// The shared holder through which every battle service reaches the current battlefield. It
// also keeps every unit made for the battle alive at a stable address, disposed ones included,
// until the battle's locator is torn down: services keep units by pointer.

#include <memory>
#include <utility>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"

namespace Battle {

class BattlefieldOwner : public virtual IService {
public:
    // Null without one.
    Battlefield* CurrentBattlefield() const { return currentBattlefield_.get(); }
    void SetCurrentBattlefield(std::shared_ptr<Battlefield> value) { currentBattlefield_ = std::move(value); }

    // Takes the unit for the rest of the battle and returns it.
    template <class T>
    T& Keep(std::unique_ptr<T> unit) {
        T& kept = *unit;
        units_.push_back(std::move(unit));
        return kept;
    }
    // Builds a unit (or boss) in place and keeps it.
    template <class T = Unit, class... Args>
    T& CreateUnit(Args&&... args) {
        return Keep(std::make_unique<T>(std::forward<Args>(args)...));
    }

private:
    std::shared_ptr<Battlefield> currentBattlefield_;
    std::vector<std::unique_ptr<Unit>> units_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldOwner, "Battle.BattlefieldOwner")

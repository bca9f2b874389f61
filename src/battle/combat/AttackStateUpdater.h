#pragma once
// Runs a unit's default attack in its step: a swinging unit, or one holding its place during
// the cooldown, stands; any other walks on.

#include <memory>

#include "battle/kernel/Services.h"
#include "battle/world/UnitActionResult.h"

namespace Battle {

class CriteriaChecker;
class DefaultAttackStateMachine;
class Unit;

class AttackStateUpdater : public virtual IServiceLocation {
public:
    // The machine and the checker are resolved on first use: unit tests wire the updater
    // without them.
    void Initialize(IServiceLocator& locator) override { locator_ = &locator; }
    // Virtual so that tests of the unit action can script it.
    virtual UnitActionResult Attack(Unit& unit);

private:
    IServiceLocator* locator_ = nullptr;
    // Not owned: the machine reaches the attack services, several of which hold the battle
    // service, which holds the battlefield service, which holds this updater.
    DefaultAttackStateMachine* attackStateMachine_ = nullptr;
    std::shared_ptr<CriteriaChecker> criteriaChecker_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackStateUpdater, "Battle.AttackStateUpdater")

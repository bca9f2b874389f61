#pragma once
// The charge: the generic rush, then one hit through the unit's own attack, run by a
// single-hit machine.

#include <memory>
#include <string_view>

#include "battle/combat/ApproachService.h"
#include "battle/combat/AttackService.h"
#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class ChargeAttackStateMachine : public SingleHitAttackStateMachine<ChargeAttackMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(ChargeAttackMachineState& state) override;

private:
    // Not owned: the attack service's cached services reach the battlefield service, which
    // holds the special-attack updater and through it this machine.
    AttackService* attackService_ = nullptr;
};

class ChargeAttackService final : public ApproachService<ChargeAttackMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

protected:
    void Setup(ChargeAttackMachineState& state) override;
    UnitActionResult Attack(ChargeAttackMachineState& state) override;
    UnitActionResult Stop(ChargeAttackMachineState& state) override;
    CharacterAnimationType ApproachAnimation() const override { return CharacterAnimationType::Ulta; }
    std::string_view ServiceName() const override { return "ChargeAttackService"; }

private:
    // Not owned, for the same reason.
    ChargeAttackStateMachine* stateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ChargeAttackStateMachine, "Battle.ChargeAttackStateMachine")
EMBER_TYPE_NAME(Battle::ChargeAttackService, "Battle.ChargeAttackService")

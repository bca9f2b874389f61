#pragma once
// The rage: every few default hits the unit enrages once more, up to a count per battle. Each
// rage sets its attack factor anew and lengthens its default reach by a share of the current one.

#include <memory>
#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class EffectService;

class RageStateMachine : public SingleHitAttackStateMachine<RageMachineState> {
public:
    // The key of the rage's entry in the unit's attack modifiers.
    static constexpr std::string_view AttackModifierId = "AbilityRageConfig";

    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const RageMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta;
    }
    bool IsFixedCooldown() const override { return true; }

protected:
    // The rage happens even when the target died during the swing.
    bool CanAttackKilledTarget(RageMachineState& /*state*/) override { return true; }
    void PerformAttack(RageMachineState& state) override;

private:
    std::shared_ptr<EffectService> effectService_;
};

class RageService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    // Skipped once the unit has raged its maximum count, or while it is not swinging.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    // Not owned: the machine is the locator's.
    RageStateMachine* stateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RageStateMachine, "Battle.RageStateMachine")
EMBER_TYPE_NAME(Battle::RageService, "Battle.RageService")

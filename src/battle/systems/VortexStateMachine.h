#pragma once
// The two wind abilities. The vortex holds one enemy motionless while its caster stands still,
// then stuns and damages it; the whirlwind strikes all round its caster every tick while the
// caster keeps walking.

#include <memory>
#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/VortexMachineState.h"
#include "battle/combat/WhirlwindAttackMachineState.h"
#include "battle/world/Modifiers.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class AbilityRestrictionService;
class EffectService;
class HealthService;
class StatService;
class StunService;
class UnitAreaOfEffectSystem;

class VortexStateMachine : public SingleHitAttackStateMachine<VortexMachineState> {
public:
    // The key of the move modifier that holds the target.
    static constexpr std::string_view EffectId = "vortex";

    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(VortexMachineState& state) override;

private:
    void OnFinish(VortexMachineState& state, Unit& target);
    // The end of the hold both ways share: the event, the effects, the target let go.
    void Release(VortexMachineState& state, Unit& target);
    void ChangeAiDisabled(Unit& caster, bool add);

    // Not owned: the locator holds them for the battle.
    EffectService* effectService_ = nullptr;
    HealthService* healthService_ = nullptr;
    StunService* stunService_ = nullptr;
    AbilityRestrictionService* restrictionService_ = nullptr;
    StatService* statService_ = nullptr;
    ::Model::Configs::IConfigManager* configManager_ = nullptr;
    // The hold's stop, shared by every held target.
    std::shared_ptr<MultiplySpeedModifier> stop_ = std::make_shared<MultiplySpeedModifier>(FixMath::F64::Zero);
};

class VortexService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    // Done also after the swing, while the hold runs.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    VortexStateMachine* stateMachine_ = nullptr;
};

class WhirlwindAttackStateMachine : public DamageOverTimeStateMachine<WhirlwindAttackMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const WhirlwindAttackMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta;
    }
    bool IsFixedCooldown() const override { return true; }

protected:
    void PerformSingleAttack(WhirlwindAttackMachineState& state) override;

private:
    UnitAreaOfEffectSystem* unitAreaOfEffectSystem_ = nullptr;
};

class WhirlwindAttackService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    // The caster keeps walking while it spins.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    WhirlwindAttackStateMachine* stateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::VortexStateMachine, "Battle.VortexStateMachine")
EMBER_TYPE_NAME(Battle::VortexService, "Battle.VortexService")
EMBER_TYPE_NAME(Battle::WhirlwindAttackStateMachine, "Battle.WhirlwindAttackStateMachine")
EMBER_TYPE_NAME(Battle::WhirlwindAttackService, "Battle.WhirlwindAttackService")

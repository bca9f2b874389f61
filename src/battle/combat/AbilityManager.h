#pragma once
// A unit's attack states by ability: lookups, cooldown read-outs for the battle UI, the initial
// cooldowns of heroes' and bosses' abilities, and abilities added and removed in battle.

#include <memory>

#include "base/Exceptions.h"
#include "battle/kernel/Services.h"
#include "battle/world/Unit.h"
#include "math/F64.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class AttackMachineStateFactory;
class BattleTimerService;

class AbilityManager : public virtual IServiceLocation {
public:
    // The factory and the config manager are resolved on first use: the lookups run in
    // battles wired without them.
    void Initialize(IServiceLocator& locator) override;

    // The default state when the ability is the default state's own, else the special state
    // under the ability's state key.
    AttackMachineState& GetAbilityState(const Unit& unit, const ::Model::Configs::IAbility* ability) const;
    bool TryGetAbilityState(const Unit& unit, const ::Model::Configs::IAbility* ability,
                            AttackMachineState*& state) const;

    // The state of the unit's default ability when it is a TConfig, else of its first special
    // ability that is one; null when none is. A state of another type is an invalid cast.
    template <class TConfig, class TState>
    static TState* GetAbilityState(const Unit& unit) {
        AttackMachineState* found = nullptr;
        if (unit.DefaultAttackState && dynamic_cast<const TConfig*>(&unit.DefaultAttackState->Ability())) {
            found = unit.DefaultAttackState.get();
        } else {
            for (const auto& entry : unit.SpecialAttackStateMachines) {
                if (dynamic_cast<const TConfig*>(&entry.second->Ability()) != nullptr) {
                    found = entry.second.get();
                    break;
                }
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        auto* state = dynamic_cast<TState*>(found);
        if (state == nullptr) {
            throw Ember::InvalidCastException("The ability's state is not of the asked type");
        }
        return state;
    }

    // The remaining share of the running cooldown, 0 without one.
    FixMath::F64 GetAbilityNormalizedCooldown(const Unit& unit, const ::Model::Configs::IAbility* ability,
                                              bool& isCooldownTimerSet) const;
    FixMath::F64 GetAbilityCooldownDuration(const Unit& unit, const ::Model::Configs::IAbility* ability) const;

    // A hero's active ability and a boss's abilities start in their initial cooldown.
    void InitializeState(Unit& unit, const ::Model::Configs::IAbility& ability, AttackMachineState& state);
    static bool IsHeroAbility(const Unit& unit, const ::Model::Configs::IAbility& ability);
    void SetInitialHeroCooldown(AttackMachineState& state);
    void SetInitialBossCooldown(AttackMachineState& state);
    // CoolDown now, None when it has passed, without handlers; with updateCooldownDuration the
    // cooldown reads the initial one meanwhile, so the UI's share is of it.
    void SetInitialCooldown(AttackMachineState& state, FixMath::F64 initialCooldown, bool updateCooldownDuration);

    void AddAbility(Unit& unit, const ::Model::Configs::IAbility& ability);
    void RemoveAbility(Unit& unit, const ::Model::Configs::IAbility& ability);

private:
    IServiceLocator* locator_ = nullptr;
    std::shared_ptr<BattleTimerService> timerService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AbilityManager, "Battle.AbilityManager")

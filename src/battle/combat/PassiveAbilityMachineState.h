/*
 * Remembers, across replacements of the state object, whether a passive ability has already taken
 * effect. SetAbilityApplied raises the flag, OnMachineStateUpdated carries it over from the state
 * being replaced, and nothing here lowers it again. The macro at the end makes further passive
 * kinds that differ only in their type name.
 */
#pragma once
// The state of an ability applied once, in the first step it may act: unlimited range, no
// duration, following the default state's targets.

#include "battle/combat/AttackMachineState.h"

namespace Battle {

class PassiveAbilityMachineState : public AttackMachineState {
public:
    PassiveAbilityMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::MaxValue, FixMath::F64::Zero,
                             true) {}

    // Starts false for a new state, so an ability without a predecessor still has to be applied.
    bool IsAbilityApplied = false;
    void SetAbilityApplied() { IsAbilityApplied = true; }

    // The same ability at another level stays applied.
    void OnMachineStateUpdated(AttackMachineState& previous) override {
        // The base class takes over its own data first; the flag is added on top.
        AttackMachineState::OnMachineStateUpdated(previous);
        // Any passive kind passes this cast, as type names are not compared. A previous state of
        // another sort leaves the flag as it was.
        if (const auto* passive = dynamic_cast<const PassiveAbilityMachineState*>(&previous)) {
            IsAbilityApplied = passive->IsAbilityApplied;
        }
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PassiveAbilityMachineState, "Battle.PassiveAbilityMachineState")

#define EMBER_PLACEHOLDER_PASSIVE_MACHINE_STATE(Name, FullName)                             \
    namespace Battle {                                                                      \
    class Name : public ::Battle::PassiveAbilityMachineState {                              \
    public:                                                                                 \
        using PassiveAbilityMachineState::PassiveAbilityMachineState;                       \
        std::string_view MachineStateTypeName() const override { return FullName; }         \
    };                                                                                      \
    }                                                                                       \
    EMBER_TYPE_NAME(Battle::Name, FullName)

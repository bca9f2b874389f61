/*
 * Adds an area radius to the attack state and offers a macro for declaring named subclasses. The
 * class stays abstract, because MachineStateTypeName is left to those subclasses.
 */
#pragma once
// The state of a unit's default attack: an attack state with the radius its hits cover.

#include "battle/units/AttackMachineState.h"

namespace Battle {

class DefaultAttackMachineState : public AttackMachineState {
public:
    using AttackMachineState::AttackMachineState;

    FixMath::F64 AoeRadius = FixMath::F64::Zero;
};

}  // namespace Battle

// Use it at global scope, since it opens namespace Battle itself. FullName feeds both
// MachineStateTypeName and EMBER_TYPE_NAME, so the two cannot differ.
#define EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(Name, FullName)                             \
    namespace Battle {                                                                      \
    class Name : public ::Battle::DefaultAttackMachineState {                               \
    public:                                                                                 \
        using DefaultAttackMachineState::DefaultAttackMachineState;                         \
        std::string_view MachineStateTypeName() const override { return FullName; }         \
    };                                                                                      \
    }                                                                                       \
    EMBER_TYPE_NAME(Battle::Name, FullName)

/*
 * Gives each default attack a state class of its own, so a table keyed by exact class, such as
 * AttackService's, can tell them apart. Most are made by the macro and add nothing but a name.
 * AoeAggressionMachineState and RangeMachineState are written out because they hold data of their
 * own: a pulse timer's flag and id, and an optional stun row.
 */
#pragma once
// The default attacks' machine states, stand-ins until the attacks are written.

#include <string>

#include "battle/units/DefaultAttackMachineState.h"

// The text is not checked against the class name, so a mismatch would still compile.
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(BleedMachineState, "Battle.BleedMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(RayMachineState, "Battle.RayMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(MeleePoisonMachineState, "Battle.MeleePoisonMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(PiercingAoeMachineState, "Battle.PiercingAoeMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(PiercingFireMachineState, "Battle.PiercingFireMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(PiercingAoeAsheliMachineState, "Battle.PiercingAoeAsheliMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(MeleeMachineState, "Battle.MeleeMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(DarknessRangeMachineState, "Battle.DarknessRangeMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(LightningMachineState, "Battle.LightningMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(RangeFlameMachineState, "Battle.RangeFlameMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(RayPoisonMachineState, "Battle.RayPoisonMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(UndeadAoeAttackMachineState, "Battle.UndeadAoeAttackMachineState")

namespace Model::Configs {
// A declaration is enough, since only the row's address is kept here.
class AbilityRangeStunConfig;
}

namespace Battle {

// The taunt pulse; its ability is not written yet.
class AoeAggressionMachineState : public DefaultAttackMachineState {
public:
    AoeAggressionMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false,
                                    0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.AoeAggressionMachineState"; }
    // The pulse timer runs.
    bool IsInProgress = false;
    std::string TimerId;
};

// Also made for the range-stun row, by its own constructor.
class RangeMachineState : public DefaultAttackMachineState {
public:
    RangeMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false,
                                    0, locator) {}
    // The stun row's class is incomplete here and cannot be converted to IAbility, so the base
    // gets its row through the separate parameter.
    RangeMachineState(Unit& unit, const ::Model::Configs::AbilityRangeStunConfig& ability,
                      const ::Model::Configs::IAbility& row, IServiceLocator& locator)
        : RangeMachineState(unit, row, locator) {
        // Set in the body because a delegating constructor may not initialize members as well. The
        // row is not owned and must outlive the state.
        stun_ = &ability;
    }

    std::string_view MachineStateTypeName() const override { return "Battle.RangeMachineState"; }
    // Needed to tell the two kinds apart: both constructors make the same class with the same type
    // name, so a lookup by class treats them alike.
    bool IsRangeStun() const { return stun_ != nullptr; }

private:
    const ::Model::Configs::AbilityRangeStunConfig* stun_ = nullptr;
};

}  // namespace Battle

// These two classes bypass the macro, so the texts here must be kept equal to their
// MachineStateTypeName by hand.
EMBER_TYPE_NAME(Battle::RangeMachineState, "Battle.RangeMachineState")
EMBER_TYPE_NAME(Battle::AoeAggressionMachineState, "Battle.AoeAggressionMachineState")

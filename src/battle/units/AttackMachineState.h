#pragma once
// What a unit does with one of its abilities: made per unit and ability by the machine-state
// table, with the ability's cooldown duration. A stand-in base for now: it keeps the unit and
// the row and does nothing.

#include <string_view>

#include "battle/core/Services.h"
#include "config/battle/IAbility.h"
#include "math/F64.h"

namespace Battle {

class Unit;

class AttackMachineState {
public:
    AttackMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : unit_(&unit), ability_(&ability), locator_(&locator) {}
    AttackMachineState(const AttackMachineState&) = delete;
    AttackMachineState& operator=(const AttackMachineState&) = delete;
    virtual ~AttackMachineState() = default;

    // The declared full name, for messages.
    virtual std::string_view MachineStateTypeName() const = 0;

    Unit& Owner() const { return *unit_; }
    const ::Model::Configs::IAbility& Ability() const { return *ability_; }
    IServiceLocator& Locator() const { return *locator_; }

    // Seconds of battle time between two uses.
    FixMath::F64 CooldownDuration;

private:
    Unit* unit_;
    const ::Model::Configs::IAbility* ability_;
    IServiceLocator* locator_;
};

}  // namespace Battle

#define EMBER_PLACEHOLDER_MACHINE_STATE(Name, FullName)                                     \
    namespace Battle {                                                                      \
    class Name : public ::Battle::AttackMachineState {                                      \
    public:                                                                                 \
        using AttackMachineState::AttackMachineState;                                       \
        std::string_view MachineStateTypeName() const override { return FullName; }         \
    };                                                                                      \
    }                                                                                       \
    EMBER_TYPE_NAME(Battle::Name, FullName)

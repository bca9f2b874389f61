#pragma once
// The state of a unit's default attack: an attack state with the base damage of one hit and
// the radius its hits cover.

#include <cstdint>
#include <string>

#include "base/Format.h"
#include "battle/combat/AttackMachineState.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

class DefaultAttackMachineState : public AttackMachineState {
public:
    DefaultAttackMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, FixMath::F64 attackDuration,
                              FixMath::F64 attackRange, FixMath::F64 minAttackDistance, bool useDefaultTarget,
                              int32_t attack, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, attackDuration, attackRange, minAttackDistance, useDefaultTarget),
          attack_(attack) {}

    // Radius of the splash; 0 for a single-target attack. Set by the variants.
    virtual FixMath::F64 AoeRadius() const { return aoeRadius_; }
    virtual void SetAoeRadius(FixMath::F64 value) { aoeRadius_ = value; }
    // Base damage of one hit.
    virtual int32_t Attack() const { return attack_; }
    virtual bool CanAttackKilledTarget() const { return false; }
    bool IsAoe() const { return AoeRadius() > FixMath::F64::Zero; }

    std::string ToString() const override {
        return Ember::Format("{0}, {1}: {2}, {3}: {4}", AttackMachineState::ToString(), "Attack",
                             std::to_string(Attack()), "AoeRadius", std::to_string(AoeRadius().Float()));
    }

private:
    FixMath::F64 aoeRadius_ = FixMath::F64::Zero;
    int32_t attack_;
};

// A default attack paced, reached and powered by its own row, which it keeps.
template <class Row>
class RowAttackMachineState : public DefaultAttackMachineState {
public:
    RowAttackMachineState(Unit& unit, const Row& config, bool useDefaultTarget, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                                    ::Model::Configs::ConfigExtensions::AttackRangeF64(config),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), useDefaultTarget,
                                    config.Attack(), locator),
          config_(&config) {}
    const Row& Config() const { return *config_; }

protected:
    const Row* config_;
};

}  // namespace Battle

// A default attack not written yet: made from its row like the real kind, with no durations,
// reach or damage.
#define EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(Name, FullName)                             \
    namespace Battle {                                                                      \
    class Name : public ::Battle::DefaultAttackMachineState {                               \
    public:                                                                                 \
        Name(::Battle::Unit& unit, const ::Model::Configs::IAbility& ability,               \
             ::Battle::IServiceLocator& locator)                                            \
            : DefaultAttackMachineState(unit, ability, ::FixMath::F64::Zero,                \
                                        ::FixMath::F64::Zero, ::FixMath::F64::Zero, false,  \
                                        0, locator) {}                                      \
        std::string_view MachineStateTypeName() const override { return FullName; }         \
    };                                                                                      \
    }                                                                                       \
    EMBER_TYPE_NAME(Battle::Name, FullName)

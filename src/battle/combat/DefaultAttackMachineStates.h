#pragma once
// The default attacks' machine states, stand-ins until the attacks are written.

#include <optional>
#include <string>
#include <vector>

#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IAbilityAttackConfigs.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(BleedMachineState, "Battle.BleedMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(MeleePoisonMachineState, "Battle.MeleePoisonMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(DarknessRangeMachineState, "Battle.DarknessRangeMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(RangeFlameMachineState, "Battle.RangeFlameMachineState")
EMBER_PLACEHOLDER_DEFAULT_MACHINE_STATE(UndeadAoeAttackMachineState, "Battle.UndeadAoeAttackMachineState")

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

// The plain melee hit; its area radius is read from the row each time.
class MeleeMachineState : public DefaultAttackMachineState {
public:
    MeleeMachineState(Unit& unit, const ::Model::Configs::IAbilityMeleeConfig& config, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                                    ::Model::Configs::ConfigExtensions::AttackRangeF64(config),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), false,
                                    config.Attack(), locator),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MeleeMachineState"; }
    const ::Model::Configs::IAbilityMeleeConfig& Config() const { return *config_; }
    FixMath::F64 AoeRadius() const override { return FixMath::F64::FromInt(config_->AoeRadius()); }

private:
    const ::Model::Configs::IAbilityMeleeConfig* config_;
};

// The plain ranged shot, also made for the range-stun row (out of reach of nothing, no area).
class RangeMachineState : public DefaultAttackMachineState {
public:
    RangeMachineState(Unit& unit, const ::Model::Configs::IAbilityRangeConfig& config, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                                    ::Model::Configs::ConfigExtensions::AttackRangeF64(config),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), false,
                                    config.Attack(), locator) {
        // Set once: later changes of the row do not reach the state.
        SetAoeRadius(FixMath::F64::FromInt(config.AoeRadius()));
    }
    RangeMachineState(Unit& unit, const ::Model::Configs::AbilityRangeStunConfig& ability,
                      const ::Model::Configs::IAbility& row, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, row, ::Model::Configs::ConfigExtensions::AspdF64(ability),
                                    FixMath::F64::FromInt(999),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(ability), false,
                                    ability.Attack(), locator),
          stun_(&ability) {}

    std::string_view MachineStateTypeName() const override { return "Battle.RangeMachineState"; }
    bool IsRangeStun() const { return stun_ != nullptr; }
    bool CanAttackKilledTarget() const override { return true; }

private:
    const ::Model::Configs::AbilityRangeStunConfig* stun_ = nullptr;
};

// The ray: each swing picks enemies around the target, which the ray system then burns while
// the caster swings.
class RayMachineState : public DefaultAttackMachineState {
public:
    RayMachineState(Unit& unit, const ::Model::Configs::IAbilityRayConfig& config, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                                    ::Model::Configs::ConfigExtensions::AttackRangeF64(config),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), false,
                                    config.Attack(), locator),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RayMachineState"; }
    const ::Model::Configs::IAbilityRayConfig& Config() const { return *config_; }
    // The row's float radius, read each time.
    FixMath::F64 AoeRadius() const override { return ::Model::Configs::ConfigExtensions::AoeRadiusF64(*config_); }
    bool CanAttackKilledTarget() const override { return true; }
    void OnDisableAttack() override { Reset(); }
    std::string ToString() const override {
        std::string ids;
        for (const Unit* target : RayTargets) {
            ids += (ids.empty() ? "" : "| ") + std::to_string(target->Id());
        }
        return DefaultAttackMachineState::ToString() + ", RayTargets: " + ids;
    }

    // The units being burnt, in pick order.
    std::vector<Unit*> RayTargets;
    // The damage of the swing that picked them.
    FixMath::F64 Damage;

private:
    const ::Model::Configs::IAbilityRayConfig* config_;
};

// The instant poison ray: a projectile that hits within the shot, and a poison on the target.
class RayPoisonMachineState : public DefaultAttackMachineState {
public:
    RayPoisonMachineState(Unit& unit, const ::Model::Configs::AbilityRayPoisonConfig& config, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                                    ::Model::Configs::ConfigExtensions::AttackRangeF64(config),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), false,
                                    config.Attack(), locator),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RayPoisonMachineState"; }
    const ::Model::Configs::AbilityRayPoisonConfig& Config() const { return *config_; }
    bool CanAttackKilledTarget() const override { return true; }

private:
    const ::Model::Configs::AbilityRayPoisonConfig* config_;
};

// Chain lightning: two hand bolts at the target, then hops to enemies around it.
class LightningMachineState : public DefaultAttackMachineState {
public:
    // One visible bolt, for the views.
    struct ProjectileInfo {
        FixMath::F64Vec3 prevTransformPosition;
        FixMath::F64Quat prevTransformRotation;
        Unit* target = nullptr;
        Unit* source = nullptr;
    };

    LightningMachineState(Unit& unit, const ::Model::Configs::IAbilityLightningConfig& config,
                          IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                                    ::Model::Configs::ConfigExtensions::AttackRangeF64(config),
                                    ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), false,
                                    config.Attack(), locator),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.LightningMachineState"; }
    const ::Model::Configs::IAbilityLightningConfig& Config() const { return *config_; }
    bool CanAttackKilledTarget() const override { return true; }

    // Appended by the model, drained by a view; the simulation never reads it.
    std::vector<ProjectileInfo> Rays;

private:
    const ::Model::Configs::IAbilityLightningConfig* config_;
};

// Stand-in of the piercing abilities' state: what the piercing shot reads and writes.
class PiercingAoeMachineState : public DefaultAttackMachineState {
public:
    PiercingAoeMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false,
                                    0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.PiercingAoeMachineState"; }
    FixMath::F64 ProjectileSpeed = FixMath::F64::One;
    // Where the last shot was aimed; the target's position until then.
    FixMath::F64Vec3 TargetPosition() const override {
        return storedTargetPosition_ ? *storedTargetPosition_ : DefaultAttackMachineState::TargetPosition();
    }
    void SetStoredTargetPosition(FixMath::F64Vec3 position) { storedTargetPosition_ = position; }

private:
    std::optional<FixMath::F64Vec3> storedTargetPosition_;
};

class PiercingFireMachineState : public PiercingAoeMachineState {
public:
    using PiercingAoeMachineState::PiercingAoeMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.PiercingFireMachineState"; }
};

class PiercingAoeAsheliMachineState : public PiercingAoeMachineState {
public:
    using PiercingAoeMachineState::PiercingAoeMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.PiercingAoeAsheliMachineState"; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MeleeMachineState, "Battle.MeleeMachineState")
EMBER_TYPE_NAME(Battle::RangeMachineState, "Battle.RangeMachineState")
EMBER_TYPE_NAME(Battle::RayMachineState, "Battle.RayMachineState")
EMBER_TYPE_NAME(Battle::RayPoisonMachineState, "Battle.RayPoisonMachineState")
EMBER_TYPE_NAME(Battle::LightningMachineState, "Battle.LightningMachineState")
EMBER_TYPE_NAME(Battle::PiercingAoeMachineState, "Battle.PiercingAoeMachineState")
EMBER_TYPE_NAME(Battle::PiercingFireMachineState, "Battle.PiercingFireMachineState")
EMBER_TYPE_NAME(Battle::PiercingAoeAsheliMachineState, "Battle.PiercingAoeAsheliMachineState")
EMBER_TYPE_NAME(Battle::AoeAggressionMachineState, "Battle.AoeAggressionMachineState")

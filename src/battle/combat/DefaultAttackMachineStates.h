#pragma once
// The default attacks' machine states.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/RecentList.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/world/IMoveService.h"
#include "battle/world/SimpleSequence.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityPiercingAoeConfig.h"
#include "config/battle/AbilityPiercingFireConfig.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IAbilityAttackConfigs.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

// A swing that makes everyone around the attacker bleed (radius 1 or more).
class BleedMachineState : public RowAttackMachineState<::Model::Configs::AbilityBleedConfig> {
public:
    BleedMachineState(Unit& unit, const ::Model::Configs::AbilityBleedConfig& config, IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.BleedMachineState"; }
    FixMath::F64 AoeRadius() const override { return FixMath::F64::FromInt(config_->AoeRadius()); }
    void Reset() override {
        DefaultAttackMachineState::Reset();
        HitUnits.clear();
    }

    // Every unit the state's areas hit since the last reset, once per hit; for the views,
    // which read the latest ones.
    RecentList<Unit*, 64> HitUnits;
};

// The melee hit followed by a poison on the swing's target.
class MeleePoisonMachineState : public RowAttackMachineState<::Model::Configs::IAbilityMeleePoisonConfig> {
public:
    MeleePoisonMachineState(Unit& unit, const ::Model::Configs::IAbilityMeleePoisonConfig& config,
                            IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MeleePoisonMachineState"; }
    FixMath::F64 AoeRadius() const override { return FixMath::F64::FromInt(config_->AoeRadius()); }
};

// A shot that leaves burning ground where it lands.
class RangeFlameMachineState : public RowAttackMachineState<::Model::Configs::AbilityRangeFlameConfig> {
public:
    RangeFlameMachineState(Unit& unit, const ::Model::Configs::AbilityRangeFlameConfig& config,
                           IServiceLocator& locator)
        : RowAttackMachineState(unit, config, true, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RangeFlameMachineState"; }
    FixMath::F64 AoeRadius() const override { return FixMath::F64::FromInt(config_->AoeRadius()); }
    bool CanAttackKilledTarget() const override { return true; }
};

// The darkness caster: skulls of marked deaths count toward a charged shot with its own
// attack, speed, radius and animation.
class DarknessRangeMachineState : public RowAttackMachineState<::Model::Configs::AbilityDarknessRangeConfig> {
public:
    DarknessRangeMachineState(Unit& unit, const ::Model::Configs::AbilityDarknessRangeConfig& config,
                              IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.DarknessRangeMachineState"; }

    bool IsCharged() const { return NumDeaths >= config_->ChargeKillsCount(); }
    int32_t Attack() const override { return IsCharged() ? config_->ChargeAttack() : config_->Attack(); }
    FixMath::F64 AttackDuration() const override {
        return IsCharged() ? ::Model::Configs::ConfigExtensions::ChargeAspdF64(*config_)
                           : ::Model::Configs::ConfigExtensions::AspdF64(*config_);
    }
    // The plain shot is single-target.
    FixMath::F64 AoeRadius() const override {
        return IsCharged() ? ::Model::Configs::ConfigExtensions::ChargeAoeRadiusF64(*config_) : FixMath::F64::Neg1;
    }
    CharacterAnimationType AnimationType() const override {
        return IsCharged() ? CharacterAnimationType::Attack2 : CharacterAnimationType::Attack;
    }
    std::string ToString() const override {
        return DefaultAttackMachineState::ToString() + Ember::Format(", {0}: {1}", "NumDeaths", NumDeaths);
    }
    void ResetChargeIfNeed() {
        if (IsCharged()) {
            NumDeaths = 0;
        }
    }

    // Skulls received since the last charged shot; may pass the charge count while that shot waits.
    int32_t NumDeaths = 0;
};

// The taunt: one swing starts pulses that last until the state is reset.
class AoeAggressionMachineState : public DefaultAttackMachineState {
public:
    AoeAggressionMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::FromInt(999),
                                    FixMath::F64::Zero, true, 0, locator),
          config_(dynamic_cast<const ::Model::Configs::AbilityAoeAggressionConfig*>(&ability)) {}
    std::string_view MachineStateTypeName() const override { return "Battle.AoeAggressionMachineState"; }
    // Fails for a state made from another row.
    const ::Model::Configs::AbilityAoeAggressionConfig& Config() const;
    bool IsCanAttackBehindBack() const override { return true; }
    // Also stops the pulses.
    void Reset() override;

    // The pulse timer runs.
    bool IsInProgress = false;
    // The pulse timer's id; empty while none runs.
    std::string TimerId;

private:
    const ::Model::Configs::AbilityAoeAggressionConfig* config_;
};

// The plain melee hit; its area radius is read from the row each time.
class MeleeMachineState : public RowAttackMachineState<::Model::Configs::IAbilityMeleeConfig> {
public:
    MeleeMachineState(Unit& unit, const ::Model::Configs::IAbilityMeleeConfig& config, IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MeleeMachineState"; }
    FixMath::F64 AoeRadius() const override { return FixMath::F64::FromInt(config_->AoeRadius()); }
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
class RayMachineState : public RowAttackMachineState<::Model::Configs::IAbilityRayConfig> {
public:
    RayMachineState(Unit& unit, const ::Model::Configs::IAbilityRayConfig& config, IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RayMachineState"; }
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
};

// The instant poison ray: a projectile that hits within the shot, and a poison on the target.
class RayPoisonMachineState : public RowAttackMachineState<::Model::Configs::AbilityRayPoisonConfig> {
public:
    RayPoisonMachineState(Unit& unit, const ::Model::Configs::AbilityRayPoisonConfig& config, IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RayPoisonMachineState"; }
    bool CanAttackKilledTarget() const override { return true; }
};

// Chain lightning: two hand bolts at the target, then hops to enemies around it.
class LightningMachineState : public RowAttackMachineState<::Model::Configs::IAbilityLightningConfig> {
public:
    // One visible bolt, for the views.
    struct ProjectileInfo {
        FixMath::F64Vec3 prevTransformPosition;
        FixMath::F64Quat prevTransformRotation;
        Unit* target = nullptr;
        Unit* source = nullptr;
    };

    LightningMachineState(Unit& unit, const ::Model::Configs::IAbilityLightningConfig& config, IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.LightningMachineState"; }
    bool CanAttackKilledTarget() const override { return true; }

    // Appended by the model, read by a view; the simulation never reads it.
    RecentList<ProjectileInfo, 32> Rays;
};

// The piercing shot's state, as a default attack or as the area-shot and fire abilities: it
// reaches anywhere and keeps the point its last shot flew to.
class PiercingAoeMachineState : public DefaultAttackMachineState {
public:
    PiercingAoeMachineState(Unit& unit, const ::Model::Configs::IAbilityPiercingRangeConfig& config,
                            IServiceLocator& locator)
        : PiercingAoeMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config), config.Attack(),
                                  FixMath::F64::FromInt(config.AoeRadius()),
                                  ::Model::Configs::ConfigExtensions::ProjectileSpeedF64(config), FixMath::F64::Zero,
                                  config.AttackType(), locator) {}
    PiercingAoeMachineState(Unit& unit, const ::Model::Configs::AbilityPiercingFireConfig& config,
                            IServiceLocator& locator)
        : PiercingAoeMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config), config.Attack(),
                                  ::Model::Configs::ConfigExtensions::AoeRadiusF64(config),
                                  ::Model::Configs::ConfigExtensions::ProjectileSpeedF64(config), FixMath::F64::Zero,
                                  config.AttackType(), locator) {}
    PiercingAoeMachineState(Unit& unit, const ::Model::Configs::AbilityPiercingAoeConfig& config,
                            IServiceLocator& locator)
        : PiercingAoeMachineState(unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config), config.Attack(),
                                  ::Model::Configs::ConfigExtensions::AoeRadiusF64(config),
                                  ::Model::Configs::ConfigExtensions::ProjectileSpeedF64(config),
                                  ::Model::Configs::ConfigExtensions::BlinkDistanceF64(config), config.AttackType(),
                                  locator) {}

    std::string_view MachineStateTypeName() const override { return "Battle.PiercingAoeMachineState"; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    bool CanAttackKilledTarget() const override { return true; }

    // Where the last shot was aimed; the target's position until then.
    FixMath::F64Vec3 TargetPosition() const override {
        return storedTargetPosition_ ? *storedTargetPosition_ : DefaultAttackMachineState::TargetPosition();
    }
    void SetTargetPosition(FixMath::F64Vec3 position) { storedTargetPosition_ = position; }
    // Units per second.
    FixMath::F64 ProjectileSpeed() const { return projectileSpeed_; }
    // How far the shooter slides back after a shot; 0 but for the area-shot hero.
    FixMath::F64 BlinkDistance() const { return blinkDistance_; }
    const std::optional<std::string>& AttackType() const { return attackType_; }

private:
    PiercingAoeMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, FixMath::F64 aspd, int32_t attack,
                            FixMath::F64 aoeRadius, FixMath::F64 projectileSpeed, FixMath::F64 blinkDistance,
                            std::optional<std::string> attackType, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, aspd, FixMath::F64::MaxValue, FixMath::F64::Zero, true, attack,
                                    locator),
          projectileSpeed_(projectileSpeed),
          blinkDistance_(blinkDistance),
          attackType_(std::move(attackType)) {
        SetAoeRadius(aoeRadius);
    }

    FixMath::F64 projectileSpeed_;
    FixMath::F64 blinkDistance_;
    std::optional<std::string> attackType_;
    std::optional<FixMath::F64Vec3> storedTargetPosition_;
};

// The piercing flame, aimed at a pivot of its caster.
class PiercingFireMachineState : public PiercingAoeMachineState {
public:
    PiercingFireMachineState(Unit& unit, const ::Model::Configs::AbilityPiercingFireConfig& config,
                             IServiceLocator& locator)
        : PiercingAoeMachineState(unit, config, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.PiercingFireMachineState"; }
};

// The area shot, after which the shooter blinks back along the line of fire.
class PiercingAoeAsheliMachineState : public PiercingAoeMachineState {
public:
    // Units per second of the blink; the views read it too.
    static const FixMath::F64 BlinkSpeed;

    PiercingAoeAsheliMachineState(Unit& unit, const ::Model::Configs::AbilityPiercingAoeConfig& config,
                                  IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.PiercingAoeAsheliMachineState"; }

    // Where the last blink ends.
    FixMath::F64Vec3 FinalPosition;

protected:
    // The blink runs here, before StateChanged, so that views see its end point.
    void OnStateChangedInternal(AttackState previous, AttackState current) override;
    void DisposeInternal() override;

private:
    void StartBlink();
    void RestoreAvoidancePriority();
    void AbortBlink();

    // Not owned: the battle's locator holds them, and they (through the units) hold this state.
    SimpleSequenceService* sequences_;
    IMoveService* moveService_;
    std::shared_ptr<SimpleSequence> blink_;
    std::optional<int32_t> savedAvoidancePriority_;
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
EMBER_TYPE_NAME(Battle::BleedMachineState, "Battle.BleedMachineState")
EMBER_TYPE_NAME(Battle::MeleePoisonMachineState, "Battle.MeleePoisonMachineState")
EMBER_TYPE_NAME(Battle::RangeFlameMachineState, "Battle.RangeFlameMachineState")
EMBER_TYPE_NAME(Battle::DarknessRangeMachineState, "Battle.DarknessRangeMachineState")

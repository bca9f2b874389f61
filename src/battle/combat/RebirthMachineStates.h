#pragma once
// The abilities that act when their unit dies: the two rebirths, which bring a fresh copy of
// the unit back, and the resurrection, which raises ghosts where it fell.

#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityRebirthConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "config/battle/AbilityResurrectionConfig.h"
#include "math/F64.h"

namespace Battle {

class Battlefield;
class Unit;

// Passive: leads the special-ability queue. One incarnation of the unit per state.
class RebirthMachineStateBase : public AttackMachineState {
public:
    RebirthMachineStateBase(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator);

    bool IsPassive() const override { return true; }
    // Seconds from the death to the return.
    virtual FixMath::F64 RegenerationDelay() const = 0;
    // A reset while the battlefield lives leaves the arrival running.
    void Reset() override;
    void OnMachineStateUpdated(AttackMachineState& previous) override;

    // From the reborn unit's appearance until its arrival has played.
    bool IsRebirthInProgress() const { return isRebirthInProgress_; }
    void SetIsRebirthInProgress(bool value);

    // The death handler is attached.
    bool IsAbilityApplied = false;
    // Raised with the new value whenever IsRebirthInProgress changes.
    Event<bool> RebirthEvent;
    std::string AfterRebirthTimerId;
    // On a reborn unit: the incarnation it replaced.
    Unit* PrevUnit = nullptr;
    // The battlefield current at the death; not owned.
    ::Battle::Battlefield* Battlefield = nullptr;

private:
    bool isRebirthInProgress_ = false;
};

class RebirthMachineState final : public RebirthMachineStateBase {
public:
    RebirthMachineState(Unit& unit, const ::Model::Configs::AbilityRebirthConfig& config, IServiceLocator& locator)
        : RebirthMachineStateBase(unit, config, locator), config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RebirthMachineState"; }
    const ::Model::Configs::AbilityRebirthConfig& Config() const { return *config_; }
    FixMath::F64 RegenerationDelay() const override { return config_->RegenerationDelayF64(); }

private:
    const ::Model::Configs::AbilityRebirthConfig* config_;
};

class RebirthLimitedMachineState final : public RebirthMachineStateBase {
public:
    RebirthLimitedMachineState(Unit& unit, const ::Model::Configs::AbilityRebirthLimitedConfig& config,
                               IServiceLocator& locator)
        : RebirthMachineStateBase(unit, config, locator), config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RebirthLimitedMachineState"; }
    const ::Model::Configs::AbilityRebirthLimitedConfig& Config() const { return *config_; }
    FixMath::F64 RegenerationDelay() const override { return config_->RegenerationDelayF64(); }
    // Also carries the deaths counted so far.
    void OnMachineStateUpdated(AttackMachineState& previous) override;

    int32_t NumDeaths = 0;

private:
    const ::Model::Configs::AbilityRebirthLimitedConfig* config_;
};

class ResurrectionMachineState final : public AttackMachineState {
public:
    // The dead body stays for the ghosts' lifetime.
    ResurrectionMachineState(Unit& unit, const ::Model::Configs::AbilityResurrectionConfig& config,
                             IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.ResurrectionMachineState"; }
    const ::Model::Configs::AbilityResurrectionConfig& Config() const { return *config_; }

    bool IsSubscribed = false;

private:
    const ::Model::Configs::AbilityResurrectionConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RebirthMachineStateBase, "Battle.RebirthMachineStateBase")
EMBER_TYPE_NAME(Battle::RebirthMachineState, "Battle.RebirthMachineState")
EMBER_TYPE_NAME(Battle::RebirthLimitedMachineState, "Battle.RebirthLimitedMachineState")
EMBER_TYPE_NAME(Battle::ResurrectionMachineState, "Battle.ResurrectionMachineState")

#pragma once
// The services of the abilities that act on their unit's death: the rebirths bring a fresh copy
// of the unit back after a delay, the resurrection raises ghosts that fight for a while. One
// service serves every unit; it keeps each unit's death subscription, keyed by unit.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/kernel/Event.h"
#include "battle/kernel/Services.h"
#include "battle/world/DamageSubscriptions.h"
#include "math/F64.h"

namespace Battle {

class AbilityManager;
class BattlefieldService;
class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class HealthService;
class IAnimationService;
class IBattleService;
class IBattleServiceBus;
class StatService;
class Unit;
class UnitAreaOfEffectSystem;
class UnitFactory;
class UnitSquadFactory;

template <class TConfig, class TState>
class RebirthServiceBase : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    RebirthServiceBase() = default;
    RebirthServiceBase(const RebirthServiceBase&) = delete;
    RebirthServiceBase& operator=(const RebirthServiceBase&) = delete;
    ~RebirthServiceBase() override;

    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;
    void Initialize(IServiceLocator& locator) override;

    // The dead units whose return is pending, with their timers, in death order.
    const std::vector<std::pair<Unit*, std::string>>& UnitsRebirthing() const { return unitsRebirthing_; }
    // The reborn units' states whose arrival still plays.
    const std::vector<TState*>& UnitsActivating() const { return unitsActivating_; }

protected:
    virtual void Initialize(TState& /*state*/) {}
    virtual bool IsCanRebirth(TState& /*state*/) { return true; }
    virtual void SetupSourceBeforeRebirth(TState& /*state*/) {}
    virtual void OnReadyToSummon(TState& /*state*/) {}
    virtual void ApplyToSummonedUnit(TState& summoned, TState& source) { summoned.OnMachineStateUpdated(source); }
    virtual void ActivateSummon(TState& state);

    // Not owned: the locator keeps them for the battle.
    AbilityManager* abilityManager_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    BattlefieldService* battlefieldService_ = nullptr;
    UnitFactory* unitFactory_ = nullptr;
    IAnimationService* animations_ = nullptr;
    EffectService* effectService_ = nullptr;
    IBattleService* battleService_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;

private:
    void OnDamaged(Unit& unit);
    void Rebirth(TState& source);
    void OnWarEnded(EventWarManagerWarEnded& e);

    DamageSubscriptions deaths_;
    std::vector<std::pair<Unit*, std::string>> unitsRebirthing_;
    std::vector<TState*> unitsActivating_;
};

// Comes back at every death while the war runs, with a share of its health and its other
// abilities cooling down.
class RebirthService final : public RebirthServiceBase<::Model::Configs::AbilityRebirthConfig, RebirthMachineState> {
protected:
    void Initialize(RebirthMachineState& state) override;
    void ApplyToSummonedUnit(RebirthMachineState& summoned, RebirthMachineState& source) override;
    void ActivateSummon(RebirthMachineState& state) override;

public:
    using RebirthServiceBase::Initialize;
};

// Comes back a number of times while another unit of its side stands, bursting on each return.
class RebirthLimitedService final
    : public RebirthServiceBase<::Model::Configs::AbilityRebirthLimitedConfig, RebirthLimitedMachineState> {
public:
    using RebirthServiceBase::Initialize;
    void Initialize(IServiceLocator& locator) override;

protected:
    void Initialize(RebirthLimitedMachineState& state) override;
    bool IsCanRebirth(RebirthLimitedMachineState& state) override;
    void SetupSourceBeforeRebirth(RebirthLimitedMachineState& state) override;
    void OnReadyToSummon(RebirthLimitedMachineState& state) override;

private:
    UnitAreaOfEffectSystem* areas_ = nullptr;
};

// Raises invulnerable ghosts where the unit fell; they wake after a short delay and die after
// their lifetime.
class ResurrectionService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    static inline const FixMath::F64 ResurrectionVFXDelay = FixMath::F64(8) / FixMath::F64(10);
    static constexpr std::string_view VFXKeyResurrection = "ResurrectionService_resurrection";
    static constexpr std::string_view VFXKeyGhostDeath = "ResurrectionService_ghostDeath";

    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void OnDamaged(Unit& unit);
    void SpawnGhosts(Unit& unit);

    UnitSquadFactory* squadFactory_ = nullptr;
    BattlefieldService* battlefieldService_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    StatService* statService_ = nullptr;
    HealthService* healthService_ = nullptr;
    IBattleService* battleService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    DamageSubscriptions deaths_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RebirthService, "Battle.RebirthService")
EMBER_TYPE_NAME(Battle::RebirthLimitedService, "Battle.RebirthLimitedService")
EMBER_TYPE_NAME(Battle::ResurrectionService, "Battle.ResurrectionService")

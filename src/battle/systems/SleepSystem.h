#pragma once
// The sleep areas: a cast puts areas on the places of random enemies, and for the cast's
// duration each pass (at once, then every half second) puts the units inside to sleep. A
// sleeper wakes on any damage or on the cancel restriction, and is then immune to that cast.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/systems/UnitAreaSystem.h"

namespace BusEvents::Abilities::Effects {
class EventEffectApplied;
}

namespace Battle {

class AbilityRestrictionService;
class BattleRandom;
class BattleTimerService;
class BattlefieldOwner;
class EffectService;
class EventWarManagerWarEnded;

class SleepSystem : public UnitAreaSystem<SleepSystem> {
public:
    static inline const FixMath::F64 AbsorbDelaySeconds = FixMath::F64::Half;

    SleepSystem() = default;
    ~SleepSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.SleepSystem"; }

    // Starts a cast; a cast of the same state still running is cleared first.
    void AddAoe(SleepMachineState& machineState);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void ResetValues() override;

private:
    void Absorb(SleepMachineState& state);
    void WakeUnit(SleepMachineState& state, Unit& unit);
    void ClearSleep(SleepMachineState& state, Unit& unit);
    void ClearCast(SleepMachineState& state);
    void EndCast(SleepMachineState& state);
    void CancelAll();
    void OnDamaged(Unit& unit);
    void OnEffectApplied(const ::BusEvents::Abilities::Effects::EventEffectApplied& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    void Unsubscribe();
    void TakeRoom();
    template <class F>
    void ForEachRunningCast(F&& visit);

    // Casts running now, in start order; the states belong to their units.
    std::vector<SleepMachineState*> states_;
    // Kept lists, so a cast's start and end allocate nothing once they have room.
    std::vector<Unit*> candidates_;
    std::vector<Unit*> sleepers_;
    bool clearing_ = false;
    std::vector<SleepMachineState*> walk_;
    bool walking_ = false;
    // Not owned: locator services.
    BattleTimerService* battleTimerService_ = nullptr;
    AbilityRestrictionService* abilityRestrictionService_ = nullptr;
    EffectService* effectService_ = nullptr;
    BattlefieldOwner* battlefieldOwner_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    BattleRandom* battleRandom_ = nullptr;
};

class SleepStateMachine : public SingleHitUltaAttackStateMachine<SleepMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(SleepMachineState& state) override;

private:
    SleepSystem* sleepSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SleepSystem, "Battle.SleepSystem")
EMBER_TYPE_NAME(Battle::SleepStateMachine, "Battle.SleepStateMachine")

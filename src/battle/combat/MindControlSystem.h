#pragma once
// Mind control: one enemy fights for the caster's side while the caster channels. The system
// starts and ends every hold and tells the battle about each side switch.

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/kernel/BaseSystem.h"
#include "battle/kernel/Event.h"

namespace BusEvents::Abilities::Effects {
class EventEffectApplied;
}
namespace BusEvents {
class EventInterruptingBattle;
}

namespace Battle {

class AbilityRestrictionService;
class BattleTimerService;
class BattlefieldOwner;
struct Damage;
class EffectService;
class EventUnitKilled;
class EventWarManagerWarEnded;
class IAnimationService;
class IBattleServiceBus;
class MindControlMachineState;
class Unit;

class MindControlSystem : public BaseSystem {
public:
    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override { return static_cast<int32_t>(controllerStates_.size()); }
    std::string_view GetSystemTypeName() const override { return "Battle.MindControlSystem"; }

    // Starts a hold unless the state holds a unit already or no enemy can be taken.
    void AddMindControlled(MindControlMachineState& state);
    void CancelControl(MindControlMachineState& state);
    bool IsMindControlled(const Unit& unit) const;

private:
    Unit* ChooseControlTarget(const MindControlMachineState& state) const;
    bool CanTake(const Unit& unit, const MindControlMachineState& state) const;
    // Nobody keeps aiming at the held unit, and the held unit aims at nobody.
    void ResetAttackStates(const MindControlMachineState& state) const;
    void OnCasterDamaged(Unit& caster, const Damage& damage);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnEffectApplied(const ::BusEvents::Abilities::Effects::EventEffectApplied& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    void OnInterrupting(const ::BusEvents::EventInterruptingBattle& event);
    void CancelAllFromLast();

    std::vector<MindControlMachineState*> controllerStates_;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<AbilityRestrictionService> restrictionService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    // The caster's damage hook of each hold.
    std::vector<std::pair<MindControlMachineState*, Subscription>> damageHooks_;
};

class MindControlService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    // Not owned: the special-attack updater holds this service, and the system reaches back to
    // the battle that holds the updater.
    MindControlSystem* system_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MindControlSystem, "Battle.MindControlSystem")
EMBER_TYPE_NAME(Battle::MindControlService, "Battle.MindControlService")

#pragma once
// The boss pull, stage by stage on battle timers: the swing, the field pulled into the pull
// areas, a blast around the boss, the rest of the animation, then the cooldown.

#include <memory>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/navigation/AoePullMachineState.h"
#include "battle/world/CharacterAnimationType.h"

namespace Battle {

class BattleTimerService;
class IAnimationService;
class PullUnitNavigationSystem;
class RangeUnitsKeepDistanceSystem;
class UnitAreaOfEffectSystem;
class UnitMoveToBossSystem;

class AoePullService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    static constexpr CharacterAnimationType PullAnimation = CharacterAnimationType::Ulta;

    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void StartPull(AoePullMachineState& state);
    void ActivatePull(AoePullMachineState& state);
    void OnPullComplete(AoePullMachineState& state);
    void OnAnimationFinish(AoePullMachineState& state);
    void SetCooldownState(AoePullMachineState& state);
    void OnCooldownFinish(AoePullMachineState& state);

    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<IAnimationService> animationService_;
    // Not owned: the systems hold services that reach this one.
    PullUnitNavigationSystem* pullUnitNavigationSystem_ = nullptr;
    UnitMoveToBossSystem* unitMoveToBossSystem_ = nullptr;
    RangeUnitsKeepDistanceSystem* rangeUnitsKeepDistanceSystem_ = nullptr;
    UnitAreaOfEffectSystem* unitAreaOfEffectSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoePullService, "Battle.AoePullService")

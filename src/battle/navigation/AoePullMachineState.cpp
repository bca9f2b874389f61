/*
 * Holds one boss pull's stage data and cleans up after it. The stage timers are kept by id: an
 * empty id means no timer, and KillStageTimers() empties the ids as it kills. Reset() goes further
 * than the destructor: if the pull had been activated, it also gives the field back to the
 * boss-fight steering systems.
 */
#include "battle/navigation/AoePullMachineState.h"

#include "base/Format.h"
#include "battle/navigation/PullUnitNavigationSystem.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"

namespace Battle {

using FixMath::F64;

AoePullMachineState::AoePullMachineState(Unit& unit, const ::Model::Configs::AbilityAoePullConfig& config,
                                         IServiceLocator& locator)
    : AoeDamageMachineState(unit, locator, config.AspdF64(), config.AoeRadiusF64(), F64::Zero, config.AoeRadiusF64(),
                            config.Attack(), "Melee", config.AoeAngle(), config.StunTimeF64(), true, config, false),
      Config(&config) {}

AoePullMachineState::~AoePullMachineState() { KillStageTimers(); }

void AoePullMachineState::KillStageTimers() {
    for (std::string* id : {&PullCompleteTimerId, &AnimationCompleteTimerId}) {
        if (!id->empty()) {
            TimerService->Kill(*id, false);
            id->clear();
        }
    }
}

void AoePullMachineState::Reset() {
    AoeDamageMachineState::Reset();
    KillStageTimers();
    // A reset between the pull's start and the hand-back would leave the field pulled and the
    // boss frozen in its stage for good.
    if (pullActivated_) {
        // Cleared before the calls below, so a second Reset() finds nothing to hand back.
        pullActivated_ = false;
        IServiceLocator& locator = Locator();
        auto pull = locator.GetInstance<PullUnitNavigationSystem>();
        // The pull system may be serving another state, whose pull has to go on; the two
        // activations below run either way.
        if (pull->IsPullOf(*this)) {
            pull->DeactivatePull();
        }
        locator.GetInstance<UnitMoveToBossSystem>()->ActivateUnits();
        locator.GetInstance<RangeUnitsKeepDistanceSystem>()->Activate();
    }
    PullState = PullStageState::NotStarted;
}

std::string AoePullMachineState::ToString() const {
    return AoeDamageMachineState::ToString() +
           Ember::Format(", {0}: {1}", std::string("PullState"), EnumName(PullState));
}

}  // namespace Battle

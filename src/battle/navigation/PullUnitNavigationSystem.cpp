/*
 * Sends player units to points in the current location's pull areas and lets each go once it comes
 * close to its point. ActivatePull records the puller, its ability state and a copy of the areas,
 * and these feed the orders, the arrival check and the release. Update hands out waiting orders
 * and then tests distances, standing still while a run-away is active or the move-to-boss system
 * is blocked. DeactivatePull releases the followed units, whereas the end of the war only drops
 * the recorded state.
 */
#include "battle/navigation/PullUnitNavigationSystem.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/navigation/AoePullMachineState.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/navigation/BossUnitsSphereAreaMath.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityAoePullConfig;

std::string_view PullUnitNavigationSystem::GetSystemTypeName() const {
    return Ember::TypeName<PullUnitNavigationSystem>();
}

// The restriction, keep-distance and move-to-boss services go into members inherited from the
// base. The base's own Initialize runs last, when every service is already resolved.
void PullUnitNavigationSystem::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>();
    effectService_ = locator.GetInstance<EffectService>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    awayUnitNavigationSystem_ = locator.GetInstance<AwayUnitNavigationSystem>();
    rangeUnitsKeepDistanceSystem_ = locator.GetInstance<RangeUnitsKeepDistanceSystem>();
    unitMoveToBossSystem_ = locator.GetInstance<UnitMoveToBossSystem>();
    location_ = locator.GetInstance<LocationWrap>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    BaseUnitNavigationSystem::Initialize(locator);
}

bool PullUnitNavigationSystem::Follows(const Unit& unit) const { return unit.Group == CharacterGroup::Player; }

bool PullUnitNavigationSystem::TakesOrder(const Unit& unit) const { return unit.CanMove(); }

// Needs pullerMachineState_ to be set. The cast is to a reference, so an ability of another type
// throws std::bad_cast instead of giving null.
const AbilityAoePullConfig& PullUnitNavigationSystem::PullConfig() const {
    return dynamic_cast<const AbilityAoePullConfig&>(
        static_cast<const AttackMachineState*>(pullerMachineState_)->Ability());
}

// Null when the ability has no info entry or the info names no target effect.
const ::Model::Configs::EffectConfig* PullUnitNavigationSystem::PullEffect() const {
    const auto* info = PullConfig().AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

// False for an empty list, so without areas every ordered unit takes the branch of OrderUnit that
// needs a target.
bool PullUnitNavigationSystem::IsInSomePullArea(F64Vec3 point) const {
    return std::any_of(pullAreas_.begin(), pullAreas_.end(), [point](const BossUnitsSphereAreaSharedData& area) {
        return BossUnitsSphereAreaMath::IsPointInArea(area, point);
    });
}

void PullUnitNavigationSystem::ActivatePull(Unit& puller) {
    if (awayUnitNavigationSystem_->IsActive()) {
        return;
    }
    // Checked before anything changes: a puller without a pull ability is a wiring fault.
    auto* pullState = AbilityManager::GetAbilityState<AbilityAoePullConfig, AoePullMachineState>(puller);
    if (pullState == nullptr) {
        throw Ember::InvalidOperationException("The pulling unit has no pull ability");
    }
    // From here the order matters: PullConfig reads the machine state, and OrderUnit reads the
    // puller and the areas, so all three are set before OrderUnits.
    isInProgress_ = true;
    ResetBossSteering();
    puller_ = &puller;
    pullerMachineState_ = pullState;
    const LocationSharedData* location = location_->GetCurrentSharedData();
    const BossUnitsSphereAreaSharedDataGroup* group =
        location != nullptr ? location->GetSphereGroup(std::string(BossUnitsSphereAreaSharedDataGroup::Pull)) : nullptr;
    // A missing location or group leaves the list empty without an error here; OrderUnit throws
    // only when a unit needs a point.
    pullAreas_ = group != nullptr ? group->Areas : std::vector<BossUnitsSphereAreaSharedData>{};

    OrderUnits(PullConfig().UnitActivationRestrictionIdRef());
}

void PullUnitNavigationSystem::OrderUnit(Unit& unit) {
    if (IsInSomePullArea(unit.Position)) {
        // The unit's own position becomes its target, so its distance is zero and it passes the
        // arrival test in Update for as long as it stays there.
        unit.SetOverriddenMoveTarget(unit.Position);
    } else {
        const std::optional<F64Vec3>& target = unit.OverriddenMoveTarget();
        // A target already inside an area is kept, so ordering the unit again neither redirects it
        // nor draws another area from the battle's random sequence.
        if (!target || !IsInSomePullArea(*target)) {
            if (pullAreas_.empty()) {
                throw location_->NoAreasError(std::string(BossUnitsSphereAreaSharedDataGroup::Pull));
            }
            int32_t index = battleRandom_->Range(0, static_cast<int32_t>(pullAreas_.size()));
            unit.SetOverriddenMoveTarget(BossUnitsSphereAreaMath::GetRandomPointOnCircle(
                pullAreas_[static_cast<size_t>(index)], *battleRandom_));
        }
        unit.SetSpeed(PullConfig().MoveSpeedF64());
        AttackStateService::DisableAttack(unit);
    }
    // Reached from both branches, so units already inside an area get the effect too.
    effectService_->ApplyEffect(&unit, puller_, PullEffect());
}

void PullUnitNavigationSystem::Update() {
    if (!isInProgress_ || awayUnitNavigationSystem_->IsActive() || unitMoveToBossSystem_->IsBlocked()) {
        return;
    }
    OrderWaitingUnits();
    for (Unit* unit : Units()) {
        const std::optional<F64Vec3>& target = unit->OverriddenMoveTarget();
        if (!target) {
            continue;
        }
        F64 dx = target->X() - unit->Position.X();
        F64 dz = target->Z() - unit->Position.Z();
        // Height is left out, so a unit above or below its point still arrives. Comparing squares
        // avoids a root: offsets of 3 and 4 give 25, not 5.
        if (dx * dx + dz * dz <= ArrivalDistance) {
            unitMoveToBossSystem_->MakeUnitReadyToAttack(*unit);
            DeactivatePullForUnit(*unit);
        }
    }
}

// Takes back the speed, attack and effect changes of OrderUnit but leaves the move target alone.
// It still reads puller_ and the pull's ability, so both must be valid during the call.
void PullUnitNavigationSystem::DeactivatePullForUnit(Unit& unit) {
    RestoreStatSpeed(unit);
    AttackStateService::EnableAttack(unit);
    effectService_->RemoveEffect(&unit, puller_, PullEffect());
}

void PullUnitNavigationSystem::DeactivatePull() {
    if (!isInProgress_) {
        return;
    }
    isInProgress_ = false;
    for (Unit* unit : Units()) {
        DeactivatePullForUnit(*unit);
    }
    // Cleared only after the loop, because removing each unit's effect names the puller.
    puller_ = nullptr;
    ClearWaitingStates();
}

// Touches no unit: speeds, attacks and effects stay as they are. With the flag down, a later
// Update or DeactivatePull returns before using the cleared pointers.
void PullUnitNavigationSystem::OnWarEnd() {
    isInProgress_ = false;
    puller_ = nullptr;
    pullerMachineState_ = nullptr;
    pullAreas_.clear();
}

}  // namespace Battle

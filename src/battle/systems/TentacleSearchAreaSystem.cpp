/*
 * Scores grid points by the units around them and later turns held units into eaten ones. AddAoe
 * stores a request in info_, Schedule makes one query circle per point from it, and
 * ProcessJobResults writes the best point into the machine state, publishes the move and clears
 * the request. The request only points at the machine state, which must therefore outlive it.
 * EatGrabbedUnits then runs from a timer, unless a cannon hit or a newer result cancels it.
 */
#include "battle/systems/TentacleSearchAreaSystem.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/PerIndexResults.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityTentacleConfig;
namespace Kraken = BusEvents::Abilities::Kraken;

void TentacleSearchAreaSystem::Initialize(IServiceLocator& locator) {
    unitSystem_ = locator.GetInstance<UnitSystem>();
    targetingSystem_ = locator.GetInstance<TargetingSystem>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    locationWrap_ = locator.GetInstance<LocationWrap>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    tentacleGrabSystem_ = locator.GetInstance<TentacleGrabSystem>();
    // CreateJob dereferences unitSystem_ and targetingSystem_, so both are fetched before the base
    // class is initialised.
    JobBaseSystem::Initialize(locator);
    bus_->Subscribe<Kraken::EventKrakenCannonHit>(this, &TentacleSearchAreaSystem::OnCannonHit);
    bus_->Subscribe<EventBattleSetup>(this, &TentacleSearchAreaSystem::OnBattleSetup);
}

void TentacleSearchAreaSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<Kraken::EventKrakenCannonHit>(this, &TentacleSearchAreaSystem::OnCannonHit);
        bus_->Unsubscribe<EventBattleSetup>(this, &TentacleSearchAreaSystem::OnBattleSetup);
    }
    JobBaseSystem::Dispose();
}

std::unique_ptr<GetNumCharactersInRadiusFromPositionMaxJob> TentacleSearchAreaSystem::CreateJob(
    IServiceLocator& locator) {
    return std::make_unique<GetNumCharactersInRadiusFromPositionMaxJob>(locator, *unitSystem_, *targetingSystem_);
}

// The radius must be above zero, since the cell size divides the bounds; both callers check this
// first.
std::vector<F64Vec3> TentacleSearchAreaSystem::CalculatePoints(F64 radius, F64Vec3 center, F64 width, F64 height) {
    // Half the side of the square inscribed in the search circle, so a circle around a cell's
    // centre covers the whole cell and the grid leaves no gaps. For a radius of about 1.414, half
    // is about 1: width 5 and height 3 give 3 columns and 2 rows, with x at -1.5, 0.5 and 2.5 and
    // z at 0.5 and -1.5 from the centre. Rounding up lets the last cells reach past the bounds.
    const F64 half = radius / F64::Sqrt(F64(2));
    const int32_t rows = F64::CeilToInt(height / (half * 2));
    const int32_t columns = F64::CeilToInt(width / (half * 2));
    F64Vec3 start = center + F64Vec3(-(width / 2), F64::Zero, height / 2) + F64Vec3(half, F64::Zero, -half);
    std::vector<F64Vec3> points;
    // Negative bounds would give negative counts, which must not be cast to a huge size; the loops
    // then add nothing.
    points.reserve(static_cast<size_t>(rows > 0 && columns > 0 ? rows * columns : 0));
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            points.push_back(start + F64Vec3(half * (2 * c), F64::Zero, F64::Zero));
        }
        start.SetZ(start.Z() - half * 2);
    }
    return points;
}

void TentacleSearchAreaSystem::AddAoe(F64 radius, CharacterGroup targetGroup, int32_t maxApply,
                                      const ::Model::Configs::AbilityRestrictionConfig* /*restriction*/,
                                      TentacleMachineState& state) {
    // The grid stays in the state, so a later call with another radius changes the circles but not
    // the points.
    if (state.Points.empty()) {
        // A radius of 0 or less has no grid: its cells would have no size.
        if (radius <= F64::Zero) {
            throw Ember::GameDesignException(
                Ember::Format("Tentacle ability {0} needs a positive AoeRadius", state.Config->Key()));
        }
        const LocationSharedData* location = locationWrap_->GetCurrentSharedData();
        // Without a location the points stay empty and the next call tries again. The request is
        // still stored: it queries nothing, and the previous target position is published.
        if (location != nullptr) {
            state.Points = CalculatePoints(radius, location->Bounds.Center, location->Bounds.Width,
                                           location->Bounds.Height);
        }
    }
    info_ = AreaEffectInfo{radius * radius, targetingSystem_->GetGroupsMask(targetGroup), &state, maxApply};
}

bool TentacleSearchAreaSystem::Schedule() {
    if (!info_) {
        return false;
    }
    auto& job = GetJob();
    job.PositionRadiuses.clear();
    job.PositionRadiuses.reserve(info_->machineState->Points.size());
    // Circle i must belong to point i, because ProcessJobResults matches them by index.
    for (const F64Vec3& point : info_->machineState->Points) {
        GameWorld::Characters::AoeInfo circle;
        circle.centerPosition = point;
        circle.sqrRadius = info_->sqrtRadius;
        circle.targetGroupIndex = info_->targetGroupIndex;
        circle.maxApply = info_->maxApply;
        job.PositionRadiuses.push_back(circle);
    }
    job.Start(static_cast<int>(job.PositionRadiuses.size()));
    return true;
}

void TentacleSearchAreaSystem::ProcessJobResults() {
    if (!info_) {
        return;
    }
    TentacleMachineState& state = *info_->machineState;
    const auto* restriction = state.Config->TargetAbsorbRestrictionIdRef();
    const auto& job = GetJob();
    // OnBattleSetup may have sized the target lists for a larger grid than this one, so entries
    // past the shortest list belong to no point here.
    const size_t count = std::min({state.Points.size(), job.PositionRadiuses.size(), job.targets.size()});
    int32_t bestCount = 0;
    for (size_t i = 0; i < count; ++i) {
        int32_t found = 0;
        for (int32_t index : job.targets[i]) {
            // The same restriction decides in TentacleGrabSystem who can be caught, so units the
            // strike would pass over do not raise a point's score.
            if (!abilityRestrictionService_->HasRestriction(unitSystem_->characters[index], restriction)) {
                ++found;
            }
        }
        // A later point needs strictly more; with nobody anywhere the previous point stays.
        if (found > bestCount) {
            // Counts of 2, 4 and 4 settle on the second point.
            bestCount = found;
            state.TargetAoePosition = state.Points[i];
        }
    }
    bus_->Publish(Kraken::EventKrakenTentacleMove(state.TargetAoePosition));
    timerService_->Kill(eatGrabbedUnitsTimerId_, true);
    // The callback keeps the owner rather than the state, which EatGrabbedUnits looks up again
    // when the delay ends. The unit itself must still exist then.
    Unit* source = &state.Owner();
    timerService_->RegisterDelayed(EatGrabbedUnitsDelay, [this, source] { EatGrabbedUnits(*source); },
                                   eatGrabbedUnitsTimerId_);
    // Ends the request; otherwise Schedule would run the same search again.
    info_.reset();
}

void TentacleSearchAreaSystem::EatGrabbedUnits(Unit& source) {
    auto* state = AbilityManager::GetAbilityState<AbilityTentacleConfig, TentacleMachineState>(source);
    if (state == nullptr) {
        return;
    }
    // Units move from one list to the other, so from here on FreeUnits releases them only when
    // called for eaten units. The event below goes out even if nobody was held.
    for (Unit* unit : state->GrabbedUnits) {
        state->EatenUnits.push_back(unit);
        tentacleGrabSystem_->ApplyEatenEffect(source, *unit, *state->Config);
    }
    state->GrabbedUnits.clear();
    bus_->Publish(Kraken::EventKrakenGrabbedUnitsEaten());
}

// The query's lists get room for the grid of every tentacle the battle holds, one count per
// point, before the fight: its first search would otherwise grow them.
void TentacleSearchAreaSystem::OnBattleSetup(const EventBattleSetup& /*event*/) {
    const LocationSharedData* location = locationWrap_->GetCurrentSharedData();
    if (location == nullptr) {
        return;
    }
    size_t points = 0;
    size_t counted = ResultListRoom;
    ForEachUnitStateOfKind<TentacleMachineState>(*unitSystem_, [&](const TentacleMachineState& state) {
        const F64 radius(state.Config->AoeRadius());
        // Skipped quietly here; AddAoe throws for such a radius when the ability is first used.
        if (radius <= F64::Zero) {
            return;
        }
        // All tentacles share one job, so room is taken for the largest grid and the highest unit
        // cap, not for their sums.
        points = std::max(points, CalculatePoints(radius, location->Bounds.Center, location->Bounds.Width,
                                                  location->Bounds.Height)
                                      .size());
        // A negative MaxEnemies is raised to 0 before the cast, which would otherwise make it an
        // enormous size.
        counted = std::max(counted, static_cast<size_t>(std::max(state.Config->MaxEnemies(), 0)));
    });
    if (points == 0) {
        return;
    }
    auto& job = GetJob();
    job.PositionRadiuses.reserve(points);
    if (job.targets.size() < points) {
        job.targets.resize(points);
    }
    for (auto& list : job.targets) {
        list.reserve(counted);
    }
}

// TentacleGrabSystem frees the held units 1.5 s after the same hit. If the eating timer fired in
// between, they would move to the eaten list, where that release does not look.
void TentacleSearchAreaSystem::OnCannonHit(const Kraken::EventKrakenCannonHit& /*event*/) {
    // Units still held are dropped, not eaten.
    timerService_->Kill(eatGrabbedUnitsTimerId_, true);
}

}  // namespace Battle

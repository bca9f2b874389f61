/*
 * Throws every unit an area hits. The area id returned by the base system ties the steps together:
 * AddAoe stores the throw under it, ProcessAreaEffect looks it up for each unit hit, and
 * RemoveAreaEffect drops it. Flights are kept apart in tweens_, keyed by unit, so they outlast
 * their area and end in Land or ResetValues. PostprocessAreaEffects announces who was thrown or
 * caught in mid-air.
 */
#include "battle/systems/ThrowAoeSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/StunService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/SimpleSequence.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

// A disposed unit's agent stays out of the crowd.
void EnableNavigation(Unit& unit) {
    if (unit.NavigationAgent && !unit.IsDisposed()) {
        unit.NavigationAgent->SetEnabled(true);
    }
}

}  // namespace

ThrowAoeSystem::~ThrowAoeSystem() {
    // Null if Initialize never ran. The bus is held by shared pointer, unlike the other services,
    // so it still exists here.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &ThrowAoeSystem::OnWarEnded);
    }
}

void ThrowAoeSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>().get();
    stunService_ = locator.GetInstance<StunService>().get();
    attackStateService_ = locator.GetInstance<AttackStateService>().get();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    sequences_ = locator.GetInstance<SimpleSequenceService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &ThrowAoeSystem::OnWarEnded);
}

int32_t ThrowAoeSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + charactersForAoe_.Count() + infos_.Count() + tweens_.Count();
}

F64 ThrowAoeSystem::FlightHeight(F64 v) {
    // Maps v from 0..1 to x from -1..1. Both ends give height 0 and v = 0.5 gives the full
    // MaxJumpUp; v = 0.25 gives x = -0.5, so three quarters of it.
    const F64 x = v * F64::Two - F64::One;
    return (F64::One - x * x) * MaxJumpUp;
}

void ThrowAoeSystem::AddAoe(Unit& source, F64 radius, F64 attack, std::optional<std::string> attackType,
                            F64 throwDistance, F64 stunTime, F64 moveTime, F64Vec3 position,
                            CharacterGroup targetGroup,
                            const ::Model::Configs::AbilityRestrictionConfig* restrictionConfig,
                            const ::Model::Configs::EffectConfig* targetEffect, AttackMachineState* state) {
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, true, 360, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    infos_.SetItem(area.id, ThrowInfo{&source, attack, std::move(attackType), throwDistance, stunTime, moveTime,
                                      restrictionConfig, targetEffect, state});
    // The empty list gives an area that reaches nobody an entry too, so it is announced with no
    // targets.
    charactersForAoe_.SetItem(area.id, {});
}

void ThrowAoeSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    ThrowInfo info;
    if (!infos_.TryGetValue(areaEffect.id, info)) {
        return;
    }
    // Damage comes before the checks below, so restricted and flying units take it as well.
    // IsActive is read afterwards and thus reflects this hit.
    healthService_->Damage(
        Damage(info.source, &destCharacter, info.attack, info.attackType, false, info.state, info.attack, false));
    std::vector<Unit*>& thrown = charactersForAoe_.Item(areaEffect.id);
    if (!destCharacter.IsActive() || std::find(thrown.begin(), thrown.end(), &destCharacter) != thrown.end() ||
        restrictionService_->HasRestriction(&destCharacter, info.restrictionConfig)) {
        return;
    }
    // Listed before the flight check: a unit still in the air from another area counts as hit
    // here, though it isn't thrown again.
    thrown.push_back(&destCharacter);
    if (tweens_.ContainsKey(&destCharacter)) {
        return;
    }
    Throw(destCharacter, areaEffect.position, info);
}

void ThrowAoeSystem::Throw(Unit& unit, F64Vec3 centre, const ThrowInfo& info) {
    if (info.stunTime > F64::Zero) {
        stunService_->AddStun(info.source, &unit, info.stunTime, nullptr, info.targetEffect);
    }
    attackStateService_->ResetAttackerStates(unit);
    // The flight writes Position itself, so the agent is off until Land or ResetValues turns it
    // back on.
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetEnabled(false);
    }
    const F64Vec3 start = unit.Position;
    // With the centre at (0, 0, 0), a unit at (3, 0, 4) and a throwDistance of 5, the direction is
    // (0.6, 0, 0.8) and the landing (6, 0, 8).
    const F64Vec3 landing = start + (start - centre).normalized() * info.throwDistance;
    Unit* thrown = &unit;
    std::shared_ptr<SimpleSequence> flight = sequences_->Create();
    flight->Append(F64::Zero, std::make_shared<SequenceEntryLerpValue>(
                                  F64::Zero, F64::One, info.moveTime, [thrown, start, landing](F64 v) {
                                      F64Vec3 position = F64Vec3::Lerp(start, landing, v);
                                      // Replaces the interpolated height, so the start's own
                                      // height plays no part during the flight.
                                      position.SetY(FlightHeight(v));
                                      thrown->Position = position;
                                  }));
    flight->Append(F64::Zero, std::make_shared<SequenceEntryAction>([this, thrown, landing] { Land(*thrown, landing); }));
    // From here IsThrown is true and further throws of this unit are refused.
    tweens_.SetItem(thrown, std::move(flight));
}

// landing is taken by value because Remove drops this system's share of the sequence whose action
// is running; nothing after it may lean on that action's captures.
void ThrowAoeSystem::Land(Unit& unit, F64Vec3 landing) {
    EnableNavigation(unit);
    tweens_.Remove(&unit);
    unit.Position = landing;
}

void ThrowAoeSystem::PostprocessAreaEffects() {
    // Copies: a handler may queue or end areas.
    std::vector<std::pair<Unit*, std::vector<Unit*>>> announced;
    for (const auto& [id, thrown] : charactersForAoe_) {
        ThrowInfo info;
        infos_.TryGetValue(id, info);
        announced.emplace_back(info.source, thrown);
    }
    for (auto& [source, thrown] : announced) {
        EventAoeHitTargets event(source, std::move(thrown));
        bus_->Publish(event);
    }
}

// Units already thrown fly on: their sequences captured start and landing and need neither map.
void ThrowAoeSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    infos_.Remove(areaEffect.id);
    charactersForAoe_.Remove(areaEffect.id);
}

void ThrowAoeSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    infos_.Clear();
    charactersForAoe_.Clear();
    // The units stay where the flight left them.
    std::vector<std::pair<Unit*, std::shared_ptr<SimpleSequence>>> flights;
    // The copies keep the sequences alive past the Clear, until Abort has been given each one.
    for (const auto& entry : tweens_) {
        flights.emplace_back(entry.first, entry.second);
    }
    tweens_.Clear();
    for (auto& [unit, flight] : flights) {
        sequences_->Abort(flight.get());
        // An aborted flight doesn't get to Land, so navigation is restored here instead.
        EnableNavigation(*unit);
    }
}

void ThrowAoeSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ResetValues(); }

}  // namespace Battle

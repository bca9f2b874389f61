/*
 * Frightens the enemies around a caster in stages. AddFear queues a strike, Schedule turns the
 * queue into search areas, and ProcessJobResults matches each unit found to the fear behind its
 * area. ApplyFear records that fear, applies the effects and starts the timer that ends them
 * through LiftFear. Running away is a separate path: OnStatChanged reacts to the Fear stat and
 * uses the recorded fear to find the caster. FearStateMachine and FearService form the attack
 * side, which ends in AddFear.
 */
#include "battle/systems/FearSystem.h"

#include <limits>
#include <optional>
#include <string>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityFearConfig;
using ::Model::Configs::EffectConfig;

namespace {

// Null when the config has no ability info. Applying and lifting both look the effect up from the
// same config, so they name the same one.
const EffectConfig* SourceEffect(const AbilityFearConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const EffectConfig* TargetEffect(const AbilityFearConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

// The search area takes a position in allGroups, not the enum value. A group that is not listed
// gives -1.
int32_t GroupIndexOf(const UnitSystem& unitSystem, CharacterGroup group) {
    for (size_t i = 0; i < unitSystem.allGroups.size(); ++i) {
        if (unitSystem.allGroups[i] == group) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

FearSystem::~FearSystem() { Unsubscribe(); }

void FearSystem::Initialize(IServiceLocator& locator) {
    battleTimerService_ = locator.GetInstance<BattleTimerService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    unitSystem_ = locator.GetInstance<UnitSystem>();
    battleService_ = locator.GetInstance<IBattleService>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    locationWrap_ = locator.GetInstance<LocationWrap>();
    areaIdSequence_ = locator.GetInstance<AreaIdSequence>();
    bus_->Subscribe<EventStatChanged>(this, &FearSystem::OnStatChanged);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &FearSystem::OnWarEnded);
    // Every feared unit's node is kept for later fears, however many are feared at once.
    appliedFear_.KeepRoom(64);
    // And nodes for a volley's worth of them now, so the first fears make none.
    appliedFear_.Reserve(FearedRoom);
    JobBaseSystem::Initialize(locator);
}

void FearSystem::Dispose() {
    JobBaseSystem::Dispose();
    Unsubscribe();
}

void FearSystem::Unsubscribe() {
    // The bus pointer doubles as the mark of being subscribed: it is null before Initialize and
    // after the first call here, so Dispose followed by the destructor unsubscribes once.
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventStatChanged>(this, &FearSystem::OnStatChanged);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &FearSystem::OnWarEnded);
    bus_.reset();
}

// Built from counts alone: one current fear, two queued and three frightened units give 6,
// whichever units they are.
int32_t FearSystem::GetSystemHashCode() {
    return static_cast<int32_t>(currentFears_.size() + addFears_.size()) + appliedFear_.Count() +
           static_cast<int32_t>(affectedCharactersBefore_.size());
}

// Only queues; nobody is frightened until a search has run. The pointers are kept and used again
// by LiftFear, so the caster and the config must outlive the fear's duration.
void FearSystem::AddFear(Unit& source, const AbilityFearConfig& config) { addFears_.push_back({&source, &config}); }

// The result points into the dictionary, so it should not be held across a change to the applied
// fears.
const FearSystem::FearApplication* FearSystem::AppliedFear(Unit& unit) const {
    return appliedFear_.ContainsKey(&unit) ? &appliedFear_.Item(&unit) : nullptr;
}

std::unique_ptr<GetUnitsInRadiusFromPositionJob> FearSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusFromPositionJob>(*unitSystem_, affectedCharactersBefore_, areaEffects_,
                                                             locator);
}

bool FearSystem::Schedule() {
    currentFears_.insert(currentFears_.end(), addFears_.begin(), addFears_.end());
    addFears_.clear();
    if (currentFears_.empty()) {
        return false;
    }
    areaEffects_.clear();
    areaFears_.clear();
    // Runs from the newest fear to the oldest. Both lists are filled in the same pass, so an
    // area's index also finds its fear: for fears A and B, index 0 is B in both.
    for (auto it = currentFears_.rbegin(); it != currentFears_.rend(); ++it) {
        Unit& source = *it->Source;
        // The area takes squared radii: a fear radius of 5 is passed as 25.
        const F64 sqrRadius = it->Config->FearRadiusF64() * it->Config->FearRadiusF64();
        // The processing checks existence and restriction itself, so the area's flags stay off.
        areaEffects_.emplace_back(areaIdSequence_->GetNextId(), source.Id(), sqrRadius, sqrRadius, sqrRadius,
                                  F64::Zero, 360, GroupIndexOf(*unitSystem_, Invert(source.Group)), source.Position,
                                  F64::Zero, false, true, std::numeric_limits<int32_t>::max(),
                                  source.Rotation * F64Vec3::forward, false, false, F64::Zero, F64::Zero);
        areaFears_.push_back(*it);
    }
    // The job is told only how many areas there are, so the list must be complete before this
    // call.
    GetJob().Start(static_cast<int>(areaEffects_.size()));
    return true;
}

void FearSystem::Update() {
    JobBaseSystem::Update();
    // A strike searches once. The results can still be matched after this, because areaFears_
    // holds its own copies.
    currentFears_.clear();
}

bool FearSystem::Exists(int32_t index) const { return unitSystem_->Exists(index); }

void FearSystem::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        const FearApplication* found = EntryAt(areaFears_, result.index);
        if (found == nullptr) {
            continue;
        }
        // A copy, so that areaFears_ being cleared while effects are applied, as OnWarEnded does,
        // cannot pull the fear away.
        const FearApplication fear = *found;
        // Both the unit found and the caster must still exist when the results are handled. This
        // also comes before the index is used to read characters.
        if (!Exists(result.affectedIndex) || !Exists(fear.Source->Id())) {
            continue;
        }
        Unit& unit = *unitSystem_->characters[result.affectedIndex];
        if (abilityRestrictionService_->HasRestriction(&unit, fear.Config->FearRestrictionIdRef())) {
            continue;
        }
        ApplyFear(unit, fear);
    }
}

void FearSystem::ApplyFear(Unit& unit, const FearApplication& fear) {
    // Recorded before the effect is applied, because the effect raises the Fear stat and
    // OnStatChanged looks here for the caster to run from.
    appliedFear_.SetItem(&unit, fear);
    const EffectConfig* targetEffect = TargetEffect(*fear.Config);
    // An effect left from an earlier fear is taken off first, so the new one replaces it.
    if (effectService_->HasEffect(&unit, targetEffect)) {
        effectService_->RemoveEffect(&unit, fear.Source, targetEffect);
    }
    // Runs for each frightened unit, not once per strike: three units mean three applications to
    // the caster, and each unit's LiftFear asks for one removal.
    effectService_->ApplyEffect(fear.Source, fear.Source, SourceEffect(*fear.Config));
    effectService_->ApplyEffect(&unit, fear.Source, targetEffect);
    Unit* target = &unit;
    // The timer fires long after this call has returned, so the callback holds its own copy and
    // not the reference.
    const FearApplication lifted = fear;
    battleTimerService_->RegisterDelayed(fear.Config->FearDurationF64(),
                                         [this, target, lifted] { LiftFear(*target, lifted); });
}

void FearSystem::LiftFear(Unit& unit, const FearApplication& fear) {
    // A timer may still fire after the war has ended, when OnWarEnded has already cleared the
    // records.
    if (!battleService_->IsWarRunning()) {
        return;
    }
    effectService_->RemoveEffect(fear.Source, fear.Source, SourceEffect(*fear.Config));
    effectService_->RemoveEffect(&unit, fear.Source, TargetEffect(*fear.Config));
    // Removed last, so the record is still there for a stat event raised by taking the effects
    // off.
    appliedFear_.Remove(&unit);
}

void FearSystem::OnStatChanged(const EventStatChanged& event) {
    const auto* alias = configManager_->StatAlias();
    // The Fear stat is optional in the config; without it no stat change is treated as fear.
    if (event.Unit == nullptr || alias == nullptr || !alias->Fear() || event.StatId != *alias->Fear()) {
        return;
    }
    Unit& unit = *event.Unit;
    // The stat has run out: both changes made at the end of this method, the move target and the
    // disabled attack, are undone.
    if (!event.HasStat()) {
        unit.SetOverriddenMoveTarget(std::nullopt);
        AttackStateService::EnableAttack(unit);
        return;
    }
    // The fallback when no caster is known heads for the origin and past it: a unit at 10 on the X
    // axis runs towards -60. With a caster at 4 on that axis the direction is away from it, and
    // the unit runs towards 80.
    F64Vec3 direction = -unit.Position;
    if (appliedFear_.ContainsKey(&unit)) {
        const F64Vec3 away = unit.Position - appliedFear_.Item(&unit).Source->Position;
        // A unit standing exactly on the caster gives a zero vector, which cannot be normalized,
        // so the fallback stays.
        if (F64Vec3::LengthSqr(away) > F64::Zero) {
            direction = away;
        }
    }
    // Standing on the origin leaves no way to run.
    F64Vec3 runTo = unit.Position;
    if (F64Vec3::LengthSqr(direction) > F64::Zero) {
        runTo = unit.Position + F64Vec3::Normalize(direction) * FearMaxRunDistance;
    }
    runTo = F64Vec3(runTo.X(), F64::Zero, runTo.Z());
    // The run distance can lead outside the field, so the point is brought back to the bounds when
    // a LocationWrap is present.
    if (locationWrap_) {
        runTo = locationWrap_->GetClosestPointToFlagBounds(runTo);
    }
    unit.SetOverriddenMoveTarget(runTo);
    AttackStateService::DisableAttack(unit);
}

// Drops every stored unit pointer along with the queues, so no fear carries over. Timers already
// running are not cancelled here; LiftFear turns them away.
void FearSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    currentFears_.clear();
    addFears_.clear();
    appliedFear_.Clear();
    affectedCharactersBefore_.clear();
    areaEffects_.clear();
    areaFears_.clear();
}

void FearStateMachine::Initialize(IServiceLocator& locator) {
    fearSystem_ = locator.GetInstance<FearSystem>().get();
    SingleHitAttackStateMachine::Initialize(locator);
}

// The hit only queues the fear and ends the approach; the victims are found by the search that
// follows.
void FearStateMachine::PerformAttack(FearMachineState& state) {
    fearSystem_->AddFear(state.Owner(), *state.Config);
    state.IsApproaching = false;
}

void FearService::Initialize(IServiceLocator& locator) {
    ApproachService<FearMachineState>::Initialize(locator);
    stateMachine_ = locator.GetInstance<FearStateMachine>().get();
}

UnitActionResult FearService::Attack(FearMachineState& state) {
    // Updated before the result is read, so the call in which the swing ends already reports
    // Skipped.
    stateMachine_->Update(state);
    return state.IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

UnitActionResult FearService::Stop(FearMachineState& state) {
    // Cleared here too, for an approach that stops before PerformAttack has run.
    state.IsApproaching = false;
    animationService_->ResetAnimation(state.Owner(), CharacterAnimationType::Ulta, true);
    return UnitActionResult::Skipped;
}

}  // namespace Battle

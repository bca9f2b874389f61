/*
 * Turns a cast into an area and each unit that area reaches into damage plus a timed weakening.
 * AddAoe stores the cast's parameters under the area's id, and ProcessAreaEffect finds them there
 * for every unit the base class reports. ApplyEffect then sets the effect and modifier and
 * registers a timer that leads to RemoveEffect. Because areas end long before or after such
 * timers, each timer carries its own copy of the parameters and an application number that tells
 * whether it is still the latest.
 */
#include "battle/systems/AttackReductionAreaSystem.h"

#include <limits>
#include <string>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityAoeAttackReductionConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;

void AttackReductionAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>();
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    effectService_ = locator.GetInstance<EffectService>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
}

int32_t AttackReductionAreaSystem::GetSystemHashCode() {
    // The sum is formed in size_t, where overflow wraps instead of being undefined, and is then
    // narrowed to 32 bits.
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(affectedUnits_.Count()) + static_cast<size_t>(configs_.Count()));
}

void AttackReductionAreaSystem::AddAoe(Unit& source, const ::Model::Configs::AbilityAoeAttackReductionConfig& config,
                                       FixMath::F64Vec3 position, CharacterGroup targetGroup,
                                       AoeAttackReductionMachineState& state) {
    const F64 radius = config.AoeRadiusF64();
    // Start and end radius are equal and the growth time is zero, so the area has its full size at
    // once; the largest int32_t as limit means the number of units is not capped in practice.
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, true, config.AoeAngle(),
                                   true, std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // Only pointers are stored: config, source and state must outlive the area and also the timers
    // started from it.
    configs_.Add(area.id, ReductionParameters{&config, &source, &state});
}

void AttackReductionAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    ReductionParameters parameters;
    if (!configs_.TryGetValue(areaEffect.id, parameters)) {
        return;
    }
    Unit& source = *unitSystem_->characters[areaEffect.sourceIndex];
    const F64 attack = F64::FromInt(parameters.Config->Attack());
    healthService_->Damage(Damage(&source, &destCharacter, attack, parameters.Config->AttackType(), false,
                                  parameters.State, attack, false));
    // The damage above is dealt on every report, but a unit already in the set is not weakened
    // again. The set is shared by all areas of this system and is emptied whenever one of them is
    // removed.
    if (!affectedUnits_.Contains(&destCharacter)) {
        ApplyEffect(destCharacter, parameters);
    }
}

void AttackReductionAreaSystem::ApplyEffect(Unit& unit, const ReductionParameters& parameters) {
    const auto* info = parameters.Config->AbilityInfoIdRef();
    // A restricted unit has already taken the damage by now; it only misses the effect and the
    // modifier, and it is not entered in the set.
    if (abilityRestrictionService_->HasRestriction(&unit, info != nullptr ? info->TargetRestrictionIdRef() : nullptr)) {
        return;
    }
    affectedUnits_.Add(&unit);
    effectService_->ApplyEffect(&unit, parameters.Source, info != nullptr ? info->TargetEffectIdRef() : nullptr);
    // Set, not added: a unit still weakened by an earlier area takes the newer one, and only the
    // newer timer takes it off.
    unit.AttackModifiers.SetItem(DamageModifierId, multipliers_.Get(parameters.Config->AttackMultiplierF64()));
    // Numbers rise per unit from 1 and are not reset when an area ends. Say a 5 second weakening
    // is applied at 0 and again at 3: the timer at 5 carries 1, finds 2 and leaves the modifier,
    // and the timer at 8 carries 2 and removes it.
    const int32_t* last = applications_.Find(unit);
    const int32_t application = last != nullptr ? *last + 1 : 1;
    applications_.Set(unit, application);
    Unit* target = &unit;
    // The parameters are captured by value, so the timer still works after RemoveAreaEffect has
    // dropped the entry from configs_.
    battleTimerService_->RegisterDelayed(parameters.Config->DurationF64(), [this, target, parameters, application] {
        RemoveEffect(*target, parameters, application);
    });
}

void AttackReductionAreaSystem::RemoveEffect(Unit& unit, const ReductionParameters& parameters, int32_t application) {
    const auto* info = parameters.Config->AbilityInfoIdRef();
    effectService_->RemoveEffect(&unit, parameters.Source, info != nullptr ? info->TargetEffectIdRef() : nullptr);
    if (const int32_t* last = applications_.Find(unit); last != nullptr && *last == application) {
        unit.AttackModifiers.Remove(DamageModifierId);
    }
}

void AttackReductionAreaSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    configs_.Remove(areaEffect.id);
    affectedUnits_.Clear();
}

void AttackReductionAreaSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    affectedUnits_.Clear();
    configs_.Clear();
    TakeRoom();
}

// An area of every caster at once, each able to weaken every unit: taken before the fight
// rather than on the first casts.
void AttackReductionAreaSystem::TakeRoom() {
    int32_t casters = 0;
    ForEachUnitStateOfKind<AoeAttackReductionMachineState>(
        *unitSystem_, [&casters](const AoeAttackReductionMachineState& /*state*/) { ++casters; });
    if (casters == 0) {
        return;
    }
    // With 2 casters among 10 units, the area containers get room for 2 entries and the per-unit
    // ones for 10.
    const int32_t units = unitSystem_->characters.Count();
    aoesNeedAdd_.reserve(static_cast<size_t>(casters));
    aoesInProgress_.reserve(static_cast<size_t>(casters));
    configs_.Reserve(casters);
    affectedUnits_.Reserve(units);
    applications_.Reserve(units);
}

}  // namespace Battle

/*
 * Runs damage areas whose radius goes from a start to an end value over a duration. AddAoe lets
 * the base class create the area and files the damage, effect and state under the area's id.
 * ProcessAreaEffect finds them by that id for a reached unit, and RemoveAreaEffect drops them with
 * the area, after which the id deals no damage.
 */
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void UnitDamageOverTimeAoeSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>();
    effectService_ = locator.GetInstance<EffectService>();
}

int32_t UnitDamageOverTimeAoeSystem::GetSystemHashCode() {
    // Added as unsigned so that a large base hash wraps instead of overflowing a signed int.
    return static_cast<int32_t>(static_cast<uint32_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<uint32_t>(abilityInfos_.Count()));
}

void UnitDamageOverTimeAoeSystem::AddAoe(Unit& source, F64 damage, std::optional<std::string> attackType,
                                         F64 startRadius, F64 endRadius, F64 duration, F64Vec3 position,
                                         CharacterGroup targetGroup, bool isApplyToHeroes, int32_t aoeAngle,
                                         const ::Model::Configs::EffectConfig* targetEffect,
                                         MultiAoeDamageMachineState* state, F64 unmodifiedDamage, F64 aoeRectSizeX,
                                         F64 aoeRectSizeZ) {
    const AreaEffect area = UnitAreaSystemBase::AddAoe(source, startRadius, endRadius, duration, position, targetGroup,
                                                       isApplyToHeroes, aoeAngle, true,
                                                       std::numeric_limits<int32_t>::max(), true, false, aoeRectSizeX,
                                                       aoeRectSizeZ);
    // The id exists only once the base has made the area, so the record is filed second. The
    // effect and state are kept as bare pointers and must outlive the area.
    abilityInfos_.Add(area.id, AbilityEntryInfo{damage, std::move(attackType), targetEffect, state, unmodifiedDamage});
}

void UnitDamageOverTimeAoeSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    AbilityEntryInfo info;
    if (!abilityInfos_.TryGetValue(areaEffect.id, info)) {
        return;
    }
    // The area holds the attacker as an index into characters, so the unit is looked up at the
    // time of the hit.
    Unit* source = unitSystem_->characters[areaEffect.sourceIndex];
    healthService_->Damage(Damage(source, &destCharacter, info.EffectAmount, info.AttackType, false, info.State,
                                  info.UnmodifiedDamage, false));
    // Comes after the damage, so the effect is applied to the target as the hit left it.
    effectService_->ApplyEffect(&destCharacter, source, info.TargetEffect);
}

void UnitDamageOverTimeAoeSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    // areaEffect is passed by value, so its id is still good after the base has removed the area.
    abilityInfos_.Remove(areaEffect.id);
}

void UnitDamageOverTimeAoeSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    abilityInfos_.Clear();
    // Room for the areas of every chain the battle holds at once, taken before the fight
    // rather than at its first hits.
    int32_t areas = 0;
    ForEachUnitStateOfKind<MultiAoeDamageMachineState>(*unitSystem_, [&areas](const MultiAoeDamageMachineState& state) {
        // A state counts for at least one area: two states with a MaxHitCount of 3 and 0 give 3 +
        // 1 = 4.
        areas += std::max(state.MaxHitCount, 1);
    });
    // With no such state in the battle nothing is reserved, and the containers grow on demand.
    if (areas > 0) {
        aoesNeedAdd_.reserve(static_cast<size_t>(areas));
        aoesInProgress_.reserve(static_cast<size_t>(areas));
        abilityInfos_.Reserve(areas);
    }
}

}  // namespace Battle

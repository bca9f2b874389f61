/*
 * Applies darkness to units inside an area of fixed radius. AddAoe remembers which config belongs
 * to the new area's id, ProcessAreaEffect uses it to darken a reached unit through
 * DarknessRangeAttackService, and RemoveAreaEffect forgets it.
 */
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"

#include <limits>

#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void UnitDarknessDebuffAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    darknessRangeAttackService_ = locator.GetInstance<DarknessRangeAttackService>();
}

int32_t UnitDarknessDebuffAreaSystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(configs_.Count()));
}

void UnitDarknessDebuffAreaSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                          bool isApplyToHeroes, int32_t aoeAngle,
                                          const Model::Configs::AbilityDarknessRangeConfig& config) {
    // Equal radii and a zero duration mean the area does not grow.
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, isApplyToHeroes, aoeAngle,
                                   true, std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // Only the address is kept, so the config must outlive the area.
    configs_.SetItem(area.id, &config);
}

void UnitDarknessDebuffAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    const Model::Configs::AbilityDarknessRangeConfig* config = nullptr;
    // A missing entry and a stored null both end here, so config can be dereferenced below.
    if (!configs_.TryGetValue(areaEffect.id, config) || config == nullptr) {
        return;
    }
    // A unit that is already dark is skipped, so a second area neither renews nor replaces its
    // darkness.
    if (!destCharacter.CanBeDarknessDebuffApplied() || darknessRangeAttackService_->IsDarknessApplied(destCharacter)) {
        return;
    }
    Unit& source = *unitSystem_->characters[areaEffect.sourceIndex];
    darknessRangeAttackService_->ApplyDarkness(destCharacter, source, *config);
}

void UnitDarknessDebuffAreaSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    configs_.Remove(areaEffect.id);
}

void UnitDarknessDebuffAreaSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // Without their configs, areas from before the reset can no longer darken a unit.
    configs_.Clear();
}

}  // namespace Battle

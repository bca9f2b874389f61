/*
 * Registers four of the eight shared-data registries, the ones for animations, locations, squad
 * cell patterns and automatic tests. The other four come from RegisterUnitSharedDataRegistries,
 * and RegisterSharedDataRegistries calls both groups.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterBattlefieldSharedDataRegistries(ServiceLocatorCore& locator) {
    locator.Register<CharacterAnimationSharedDataRegistry>();
    locator.Register<LocationSharedDataRegistry>();
    locator.Register<TroopSquadCellPatternStorageSharedDataRegistry>();
    locator.Register<AutoTestsSharedDataRegistry>();
}

}  // namespace Battle::DependencyGroups

/*
 * Registers four registries of shared unit data by type, so that none is created until something
 * resolves it. Code that needs one looks it up by its concrete class, as AnimationService does
 * with its own registry.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/content/FormationSharedDataRegistry.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterUnitSharedDataRegistries(ServiceLocatorCore& locator) {
    locator.Register<DeathSettingsSharedDataRegistry>();
    locator.Register<FormationSharedDataRegistry>();
    locator.Register<AbilityPivotSharedDataRegistry>();
    locator.Register<BallisticSharedDataRegistry>();
}

}  // namespace Battle::DependencyGroups

#pragma once
// Stretches of the battle's registrations, each in a source of its own: all of them in one
// source took minutes and gigabytes to compile. Each stretch keeps its place in the fixed
// order; Dependencies calls them one after another.

#include "battle/wiring/Dependencies.h"

namespace Battle::DependencyGroups {

using ServiceLocatorCore = Dependencies::ServiceLocatorCore;

void RegisterUnitSharedDataRegistries(ServiceLocatorCore& locator);
void RegisterBattlefieldSharedDataRegistries(ServiceLocatorCore& locator);

void RegisterCoreSystems(ServiceLocatorCore& locator);
void RegisterAbilityAreaSystems(ServiceLocatorCore& locator);
void RegisterLateSystems(ServiceLocatorCore& locator);
void RegisterPlayerAbilitiesAndStepOrder(ServiceLocatorCore& locator);

void RegisterCoreServices(ServiceLocatorCore& locator);
void RegisterAttackStateMachines(ServiceLocatorCore& locator);
void RegisterDebuffStateMachines(ServiceLocatorCore& locator);
void RegisterSetupServices(ServiceLocatorCore& locator);
void RegisterRangeServices(ServiceLocatorCore& locator);
void RegisterArmyServices(ServiceLocatorCore& locator);
void RegisterEagerServices(ServiceLocatorCore& locator);
void RegisterBattlefieldServices(ServiceLocatorCore& locator);

void RegisterEarlySpecialAbilityServices(ServiceLocatorCore& locator);
void RegisterStateMachineAbilityServices(ServiceLocatorCore& locator);
void RegisterModifierAndSummonAbilityServices(ServiceLocatorCore& locator);

}  // namespace Battle::DependencyGroups

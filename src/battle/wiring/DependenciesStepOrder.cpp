/*
 * Registers the player abilities and the systems manager, and fixes the order in which the
 * battle's systems take their step. Two delegates carry the lists: one returns the player
 * abilities, the other the systems, and both look their entries up in the locator only when
 * called. Apart from the two abilities and the manager, the types named here have to be registered
 * by other groups before the delegates run. The System helper turns each concrete system into the
 * common interface that the list holds.
 */
#include "battle/wiring/DependencyGroups.h"

#include <memory>
#include <vector>

#include "battle/combat/BallisticSystem.h"
#include "battle/combat/MindControlSystem.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/PullUnitNavigationSystem.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/navigation/UnitsPositionUpdater.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/IPlayerAbility.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/setup/PlayerAbilityFlag.h"
#include "battle/setup/PlayerAbilityUseHero.h"
#include "battle/systems/AttackReductionAreaSystem.h"
#include "battle/systems/DevourSystem.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/PoisonDebuffPuddlesSystem.h"
#include "battle/systems/PoisonDebuffPuddlesTargeterSystem.h"
#include "battle/systems/PullClawsSystem.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/SnowballSystem.h"
#include "battle/systems/StormCloudAoeSystem.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/systems/TentacleSearchAreaSystem.h"
#include "battle/systems/ThrowAoeSystem.h"
#include "battle/systems/ToadJumpSystem.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/systems/UndeadAoeSystem.h"
#include "battle/systems/UndeadCloudSystem.h"
#include "battle/systems/UnitAoeAggressionSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitAuraBlessingAreaSystem.h"
#include "battle/systems/UnitBleedAreaSystem.h"
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"
#include "battle/systems/UnitExtraGoldAreaSystem.h"
#include "battle/systems/UnitFlameSystem.h"
#include "battle/systems/UnitHexAreaSystem.h"
#include "battle/systems/UnitLightningSystem.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/systems/UnitPaladinSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/systems/UnitPiercingMoveSystem.h"
#include "battle/systems/UnitPowerJumpSystem.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "battle/systems/UnitRaySystem.h"
#include "battle/systems/UnitRootsSystem.h"
#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"
#include "battle/systems/UnitSpiritTeleportSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "battle/systems/UnitSupportSystem.h"
#include "battle/systems/UnitTeleportSystem.h"
#include "battle/systems/WaterPuddlesSystem.h"
#include "battle/systems/WaterPuddlesTargeterSystem.h"
#include "battle/world/UnitSystem.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

namespace {

// Resolves T and returns it as its IBaseSystem base. The conversion is implicit, so a type that
// does not derive from IBaseSystem fails to compile instead of failing in battle. The returned
// pointer shares ownership with the one the locator gave out, so the list refers to the same
// object that other code resolves as T.
template <class T>
std::shared_ptr<IBaseSystem> System(IServiceLocator& locator) {
    return locator.GetInstance<T>();
}

}  // namespace

// Nothing is resolved while this function runs. That lets it name systems from any group, as long
// as all groups have finished before the first delegate call.
void RegisterPlayerAbilitiesAndStepOrder(ServiceLocatorCore& locator) {
    locator.Register<PlayerAbilityFlag>();
    locator.Register<PlayerAbilityUseHero>();
    // PlayerAbilitiesSystem has its own delegate type for this list, so the locator can tell it
    // apart from the systems delegate below. The reference to the locator must stay valid for as
    // long as the delegate can be called.
    locator.Register(std::make_shared<PlayerAbilitiesSystem::GetPlayerAbilities>([&locator] {
        // The flag ability comes first and the hero ability second, and callers receive them in
        // that order. A new player ability needs both a registration above and an entry here.
        return std::vector<std::shared_ptr<IPlayerAbility>>{locator.GetInstance<PlayerAbilityFlag>(),
                                                            locator.GetInstance<PlayerAbilityUseHero>()};
    }));
    // The manager may be registered ahead of its systems delegate because registering by type does
    // not build it. It must not be resolved until the delegate below is in place too.
    locator.Register<SystemsManager>();
    // The step order; it differs from the registration order above.
    locator.Register(std::make_shared<SystemsManager::GetSystemsDelegate>([&locator] {
        // A reference to the same locator through its interface, which is what System takes; no
        // copy is made.
        IServiceLocator& l = locator;
        // Position in this list is the step order, so moving a line changes which systems have
        // already acted when another one runs. For example, PoisonDebuffPuddlesTargeterSystem
        // comes directly before PoisonDebuffPuddlesSystem, and TentacleSearchAreaSystem directly
        // before TentacleGrabSystem, though RegisterLateSystems names both pairs the other way
        // round. A braced list is evaluated from left to right, so the lookups happen in this
        // order as well, and a system not yet built is created at its turn unless an earlier one
        // has already asked for it. Each call of the delegate builds a new vector.
        return std::vector<std::shared_ptr<IBaseSystem>>{
            System<UnitsPositionUpdater>(l),
            System<BattleTimerService>(l),
            System<PlayerAbilitiesSystem>(l),
            System<CommandsSystem>(l),
            System<BallisticSystem>(l),
            System<BattlefieldService>(l),
            System<NavigationSystem>(l),
            System<UnitSystem>(l),
            System<TargetingSystem>(l),
            System<AwayUnitNavigationSystem>(l),
            System<PullUnitNavigationSystem>(l),
            System<UnitAreaOfEffectSystem>(l),
            System<UnitTeleportSystem>(l),
            System<UnitPaladinSystem>(l),
            System<UnitSupportSystem>(l),
            System<UnitPiercingMoveSystem>(l),
            System<UnitExtraGoldAreaSystem>(l),
            System<UnitAuraBlessingAreaSystem>(l),
            System<UnitRaySystem>(l),
            System<UnitLightningSystem>(l),
            System<UnitHexAreaSystem>(l),
            System<UnitRootsSystem>(l),
            System<AttackReductionAreaSystem>(l),
            System<MindControlSystem>(l),
            System<UnitPiercingAoeSystem>(l),
            System<UnitMoveToBossSystem>(l),
            System<UnitDamageOverTimeAoeSystem>(l),
            System<RangeUnitsKeepDistanceSystem>(l),
            System<SnowballSystem>(l),
            System<UnitDarknessDebuffAreaSystem>(l),
            System<UnitAoeAggressionSystem>(l),
            System<FearSystem>(l),
            System<UnitBleedAreaSystem>(l),
            System<UnitSpiritDruidBuffAreaSystem>(l),
            System<TornadoSystem>(l),
            System<PiercingSummonProjectileSystem>(l),
            System<UnitPowerJumpSystem>(l),
            System<UnitPuddlesPoisonSystem>(l),
            System<TargetingSystemTargetMinions>(l),
            System<UnitFlameSystem>(l),
            System<UnitSunriseBuffSystem>(l),
            System<WaterPuddlesTargeterSystem>(l),
            System<WaterPuddlesSystem>(l),
            System<StormCloudAoeSystem>(l),
            System<UnitMultiShotDebuffSystem>(l),
            System<UnitSpiritTeleportSystem>(l),
            System<SleepSystem>(l),
            System<ToadJumpSystem>(l),
            System<DevourSystem>(l),
            System<PullClawsSystem>(l),
            System<PoisonDebuffPuddlesTargeterSystem>(l),
            System<PoisonDebuffPuddlesSystem>(l),
            System<ThrowAoeSystem>(l),
            System<TentacleSearchAreaSystem>(l),
            System<TentacleGrabSystem>(l),
            System<UndeadAoeSystem>(l),
            System<UndeadCloudSystem>(l),
        };
    }));
}

}  // namespace Battle::DependencyGroups

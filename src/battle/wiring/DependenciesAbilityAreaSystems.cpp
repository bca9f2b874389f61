/*
 * Registers the second group of systems, mostly those for area effects and special movement.
 * RegisterSystems calls it after RegisterCoreSystems and before the late systems and the step
 * order. Each system is registered under its own concrete type and no interface is added, so code
 * that needs one asks for the class itself. A new system of this kind needs its header included
 * above and a line here.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/MindControlSystem.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/systems/AttackReductionAreaSystem.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/SnowballSystem.h"
#include "battle/systems/StormCloudAoeSystem.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/systems/UnitAoeAggressionSystem.h"
#include "battle/systems/UnitBleedAreaSystem.h"
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"
#include "battle/systems/UnitFlameSystem.h"
#include "battle/systems/UnitHexAreaSystem.h"
#include "battle/systems/UnitLightningSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/systems/UnitPowerJumpSystem.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "battle/systems/UnitRootsSystem.h"
#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "battle/systems/WaterPuddlesSystem.h"
#include "battle/systems/WaterPuddlesTargeterSystem.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterAbilityAreaSystems(ServiceLocatorCore& locator) {
    locator.Register<UnitLightningSystem>();
    locator.Register<UnitHexAreaSystem>();
    locator.Register<UnitRootsSystem>();
    locator.Register<AttackReductionAreaSystem>();
    locator.Register<MindControlSystem>();
    locator.Register<UnitPiercingAoeSystem>();
    locator.Register<UnitMoveToBossSystem>();
    locator.Register<UnitDamageOverTimeAoeSystem>();
    locator.Register<RangeUnitsKeepDistanceSystem>();
    locator.Register<SnowballSystem>();
    locator.Register<UnitDarknessDebuffAreaSystem>();
    locator.Register<UnitAoeAggressionSystem>();
    // FearStateMachine is registered apart from this system, in RegisterDebuffStateMachines.
    locator.Register<FearSystem>();
    locator.Register<UnitBleedAreaSystem>();
    locator.Register<UnitSpiritDruidBuffAreaSystem>();
    locator.Register<TornadoSystem>();
    // Declared in SummonStateMachines.h, not in a header of its own.
    locator.Register<PiercingSummonProjectileSystem>();
    locator.Register<UnitPowerJumpSystem>();
    locator.Register<UnitPuddlesPoisonSystem>();
    // A separate type from TargetingSystem, which RegisterCoreSystems registers; neither
    // registration stands in for the other.
    locator.Register<TargetingSystemTargetMinions>();
    locator.Register<UnitFlameSystem>();
    locator.Register<UnitSunriseBuffSystem>();
    // The water puddles take three registrations: this targeter, the system after it, and
    // WaterPuddlesStateMachine in the debuff group.
    locator.Register<WaterPuddlesTargeterSystem>();
    locator.Register<WaterPuddlesSystem>();
    // Its counterpart StormCloudStateMachine is in the debuff group too.
    locator.Register<StormCloudAoeSystem>();
}

}  // namespace Battle::DependencyGroups

/*
 * Registers range attack services, a projectile helper and a run of state machines by type,
 * leaving their creation to the locator. Several of the machines are the second half of a
 * StateMachineService pair that RegisterStateMachineAbilityServices offers, such as
 * SnowballStateMachine and TornadoStateMachine.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeFlameAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/RayPoisonAttackService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/combat/TentacleStateMachine.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/PoisonPuddlesStateMachine.h"
#include "battle/systems/SnowballStateMachine.h"
#include "battle/systems/SpiritDruidStateMachine.h"
#include "battle/systems/TeleportProjectileStateMachine.h"
#include "battle/systems/TornadoStateMachine.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterRangeServices(ServiceLocatorCore& locator) {
    locator.Register<RangeAttackService>();
    locator.Register<DefaultShootProjectileHelper>();
    locator.Register<RayPoisonAttackService>();
    // RegisterDefaultAbilityServices offers this type again with TryRegister, which has no effect
    // once this line has run.
    locator.Register<RangePierceAttackService>();
    locator.Register<SummonProjectileStateMachine>();
    locator.Register<RangeFlameAttackService>();
    // This entry is the bare machine. StateMachineService<PiercingAoeMachineState,
    // PiercingAoeStateMachine> is another type with its own registration, so dropping either line
    // leaves the other in place but does not replace it.
    locator.Register<PiercingAoeStateMachine>();
    locator.Register<PiercingFireStateMachine>();
    locator.Register<SnowballStateMachine>();
    locator.Register<DarknessSummonStateMachine>();
    locator.Register<TeleportProjectileStateMachine>();
    locator.Register<TornadoStateMachine>();
    locator.Register<PoisonPuddlesStateMachine>();
    locator.Register<MetamorphAttackStateMachine>();
    locator.Register<PiercingSummonProjectileStateMachine>();
    locator.Register<TentacleStateMachine>();
    locator.Register<SpiritDruidStateMachine>();
}

}  // namespace Battle::DependencyGroups

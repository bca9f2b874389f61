/*
 * Offers a further stretch of ability services to the locator with TryRegister, so types that are
 * already registered are left alone. Some abilities have a service class of their own, while
 * others use the shared StateMachineService template, filled in with a state type and the machine
 * that goes with it. Several of those machines are registered by the range, setup or eager groups
 * as entries of their own.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/FakeAbilityService.h"
#include "battle/combat/LevelUpAbilityService.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/PiercingShipMachineState.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/StormCloudMachineState.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/setup/TalentAbilityServices.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/MultiShotDebuffStateMachine.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/PoisonPuddlesStateMachine.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/SnowballStateMachine.h"
#include "battle/systems/StormCloudStateMachine.h"
#include "battle/systems/TeleportProjectileStateMachine.h"
#include "battle/systems/TornadoStateMachine.h"
#include "battle/systems/VortexStateMachine.h"
#include "battle/systems/WaterPuddlesStateMachine.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterStateMachineAbilityServices(ServiceLocatorCore& locator) {
    // Each combination of state and machine is a distinct C++ type and so a distinct entry. The
    // PiercingAoe pair here and the PiercingAoeAsheli pair two lines down share the template, yet
    // neither makes TryRegister skip the other.
    locator.TryRegister<StateMachineService<PiercingAoeMachineState, PiercingAoeStateMachine>>();
    locator.TryRegister<StateMachineService<PiercingFireMachineState, PiercingFireStateMachine>>();
    locator.TryRegister<StateMachineService<PiercingAoeAsheliMachineState, PiercingAoeAsheliStateMachine>>();
    locator.TryRegister<LevelUpAbilityService>();
    locator.TryRegister<FakeAbilityService>();
    locator.TryRegister<StateMachineService<SnowballMachineState, SnowballStateMachine>>();
    locator.TryRegister<DarknessSummonService>();
    locator.TryRegister<FearService>();
    locator.TryRegister<TeleportProjectileService>();
    locator.TryRegister<StateMachineService<TornadoMachineState, TornadoStateMachine>>();
    locator.TryRegister<PoisonPuddlesService>();
    locator.TryRegister<InitialEffectService>();
    locator.TryRegister<StateMachineService<WaterPuddlesMachineState, WaterPuddlesStateMachine>>();
    locator.TryRegister<StateMachineService<StormCloudMachineState, StormCloudStateMachine>>();
    locator.TryRegister<MultiShotDebuffService>();
    locator.TryRegister<VortexService>();
    // The machine in this pair is one that RegisterEagerServices supplies as a finished object,
    // unlike SnowballStateMachine or TornadoStateMachine, which RegisterRangeServices registers by
    // type.
    locator.TryRegister<StateMachineService<PiercingShipMachineState, PiercingShipStateMachine>>();
    locator.TryRegister<StateMachineService<SleepMachineState, SleepStateMachine>>();
    // A near namesake of AddUnitAbilityService on the next line; both entries are needed because
    // they are different types.
    locator.TryRegister<AddUnitModifierAbilityService>();
    locator.TryRegister<AddUnitAbilityService>();
}

}  // namespace Battle::DependencyGroups

/*
 * Builds the two tables that lead from an ability state's class to the service that handles it.
 * Default attacks get a factory per class, which asks the locator only when it is called;
 * battlefield abilities get the service itself, fetched while the table is built. Both are keyed
 * by the typeid of the state class, so a new state class needs a row of its own.
 */
#include "battle/wiring/AbilityWiringTables.h"

#include <memory>
#include <typeinfo>

#include "battle/combat/AttackService.h"
#include "battle/combat/BaseAttackService.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/MeleeAttackService.h"
#include "battle/combat/MeleePoisonAttackService.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeFlameAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/RayPoisonAttackService.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/setup/BattlefieldAddUnitModifierService.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"
#include "battle/systems/AoeAggressionAttackService.h"
#include "battle/systems/BleedAttackService.h"
#include "battle/systems/LightningAttackService.h"
#include "battle/systems/RayAttackService.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/wiring/AbilityWiringRows.h"

namespace Battle {

using namespace ::Model::Configs;
using AbilityWiringRows::Key;

// The table holds lambdas and no services, so building it resolves nothing. A service only has to
// be obtainable from the locator by the time its row is called.
AttackService::Table AbilityWiringTables::DefaultAttackServices(IServiceLocator& locator) {
    AttackService::Table table;
    // The lambdas copy this pointer and not the locator, so the locator has to outlive the table
    // and its copies.
    IServiceLocator* l = &locator;
    table.Add(typeid(AoeAggressionMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<AoeAggressionAttackService>(); });
    table.Add(typeid(BleedMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<BleedAttackService>(); });
    table.Add(typeid(RayMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RayAttackService>(); });
    table.Add(typeid(MeleePoisonMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<MeleePoisonAttackService>(); });
    table.Add(typeid(PiercingAoeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangePierceAttackService>(); });
    table.Add(typeid(PiercingFireMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<PierceFireAttackService>(); });
    // typeid tells classes apart even when one derives from the other, so this state needs its own
    // row although it leads to the same RangePierceAttackService as PiercingAoeMachineState.
    table.Add(typeid(PiercingAoeAsheliMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangePierceAttackService>(); });
    table.Add(typeid(MeleeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<MeleeAttackService>(); });
    table.Add(typeid(DarknessRangeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<DarknessRangeAttackService>(); });
    table.Add(typeid(LightningMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<LightningAttackService>(); });
    table.Add(typeid(RangeFlameMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangeFlameAttackService>(); });
    table.Add(typeid(RayPoisonMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RayPoisonAttackService>(); });
    table.Add(typeid(RangeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangeAttackService>(); });
    table.Add(typeid(UndeadAoeAttackMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<UndeadAoeAttackService>(); });
    return table;
}


// Unlike the default attacks, both services are fetched right here, so they must be obtainable
// when this runs. The table keeps no pointer to the locator.
BattlefieldAbilityUpdater::Table AbilityWiringTables::BattlefieldAbilityServices(IServiceLocator& locator) {
    BattlefieldAbilityUpdater::Table table;
    table.Add(typeid(BattlefieldAddUnitModifierState), locator.GetInstance<BattlefieldAddUnitModifierService>());
    table.Add(typeid(BattlefieldDisableHeroAbilityState), locator.GetInstance<BattlefieldDisableHeroAbilityService>());
    return table;
}

}  // namespace Battle

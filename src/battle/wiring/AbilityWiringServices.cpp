/*
 * Builds the table that leads from an ability config type to the service that handles that kind of
 * ability. Each row stores a lambda without parameters that asks the locator for one service type
 * and returns it as a shared ISpecialAbilityService. Unlike the rows of MachineStates, these take
 * neither a unit nor an ability, so a row selects a service and leaves the particular ability to
 * later calls. The keys are formed in the same way in both tables, and
 * AddLaterSpecialAbilityServices completes this one before it is returned.
 */
#include "battle/wiring/AbilityWiringTables.h"

#include <memory>

#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/AuraDefenceMachineState.h"
#include "battle/combat/ChargeAttackService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/FakeAbilityService.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/LevelUpAbilityService.h"
#include "battle/combat/MindControlSystem.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/RageStateMachine.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/StormCloudMachineState.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/combat/TeleportService.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/systems/AoeAttackReductionStateMachine.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/AoePullService.h"
#include "battle/systems/AuraBlessingStateMachine.h"
#include "battle/systems/ExtraGoldStateMachine.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/HexStateMachine.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/PiercingMoveService.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/PoisonPuddlesStateMachine.h"
#include "battle/systems/RootsStateMachine.h"
#include "battle/systems/SnowballStateMachine.h"
#include "battle/systems/SpiritStateMachines.h"
#include "battle/systems/StormCloudStateMachine.h"
#include "battle/systems/TeleportProjectileStateMachine.h"
#include "battle/systems/TornadoStateMachine.h"
#include "battle/systems/VortexStateMachine.h"
#include "battle/systems/WaterPuddlesStateMachine.h"
#include "battle/wiring/AbilityWiringRows.h"
#include "config/battle/AbilityAoeAttackReductionConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityAuraBlessingConfig.h"
#include "config/battle/AbilityAuraDefenceConfig.h"
#include "config/battle/AbilityChargeConfig.h"
#include "config/battle/AbilityDarknessSummonConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityInitialEffectConfig.h"
#include "config/battle/AbilityLevelupConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/AbilityMultiplyDamageConfig.h"
#include "config/battle/AbilityPiercingAoeConfig.h"
#include "config/battle/AbilityPiercingFireConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilityRageConfig.h"
#include "config/battle/AbilityRootsConfig.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilityStormCloudConfig.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "config/battle/AbilityWhirlwindConfig.h"

namespace Battle {

using namespace ::Model::Configs;
using AbilityWiringRows::Key;

// The returned table depends on the locator after this function has ended, so the locator must
// outlive it. Up to the snowball row, the keys follow the same relative order as in MachineStates,
// with the keys that have no service row here left out; that makes the two lists easy to compare
// side by side.
SpecialAttackStateUpdater::Table AbilityWiringTables::SpecialAbilityServices(IServiceLocator& locator) {
    SpecialAttackStateUpdater::Table table;
    // Copied into each lambda by value, so the rows do not depend on this local variable once the
    // function returns.
    IServiceLocator* l = &locator;
    // GetInstance runs when the row is called, not when the table is filled, so building the table
    // does not itself request any service. The service has to be obtainable from the locator by
    // the time the row is used. The declared return type converts the result to the
    // ISpecialAbilityService interface and gives the lambdas a single signature, although each
    // asks for a different class.
    table.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoeDamageService>(); });
    table.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoePullService>(); });
    table.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ChargeAttackService>(); });
    // Heals ask for the same service type as area damage, matching the shared
    // AoeDamageMachineState in the other table. An edit to AoeDamageService has to work for both
    // keys.
    table.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoeDamageService>(); });
    table.Add(Key<AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<WhirlwindAttackService>(); });
    table.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<TeleportService>(); });
    table.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AuraDefenceService>(); });
    // The names cross over here. PiercingAoeService serves AbilityPiercingAoeConfig, whose state
    // is PiercingAoeAsheliMachineState, while the state called PiercingAoeMachineState is
    // registered under IAbilityPiercingRangeConfig. A matching name is no proof that a service and
    // a state belong to the same ability.
    table.Add(Key<AbilityPiercingAoeConfig>("Model.Configs.AbilityPiercingAoeConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PiercingAoeService>(); });
    table.Add(Key<AbilityAoeExtraGoldConfig>("Model.Configs.AbilityAoeExtraGoldConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ExtraGoldService>(); });
    table.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AuraBlessingService>(); });
    table.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SpiritAttackService>(); });
    table.Add(Key<AbilityRageConfig>("Model.Configs.AbilityRageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RageService>(); });
    table.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<HexService>(); });
    table.Add(Key<AbilityRootsConfig>("Model.Configs.AbilityRootsConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RootsService>(); });
    // No dedicated service class is named here; the generic StateMachineService is filled in with
    // a machine state and a state machine, in that order. The locator is asked for exactly this
    // combination, and swapping the two arguments would name a different type. The first argument
    // is the same class that MachineStates builds for this key, so replacing the state there calls
    // for a matching change here.
    table.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<AoeAttackReductionMachineState, AoeAttackReductionStateMachine>>(); });
    table.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MindControlService>(); });
    table.Add(Key<AbilityPiercingMoveConfig>("Model.Configs.AbilityPiercingMoveConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PiercingMoveService>(); });
    // Multiple area damage has a service of its own and does not share AoeDamageService with the
    // single damage and heal rows. This mirrors the separate MultiAoeDamageMachineState.
    table.Add(Key<AbilityMultiAoeDamageConfig>("Model.Configs.AbilityMultiAoeDamageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MultiAoeDamageService>(); });
    table.Add(Key<AbilityMultiplyDamageConfig>("Model.Configs.AbilityMultiplyDamageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MultiplyDamageAbilityService>(); });
    // PiercingFireMachineState is also the state that MachineStates creates for this key, so the
    // two rows have to change together.
    table.Add(Key<AbilityPiercingFireConfig>("Model.Configs.AbilityPiercingFireConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<PiercingFireMachineState, PiercingFireStateMachine>>(); });
    // The spelling differs between the two sides: the config says Levelup, the service LevelUp.
    // The text given to Key follows the config type, so it keeps the lower-case u.
    table.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<LevelUpAbilityService>(); });
    table.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<FakeAbilityService>(); });
    // Same generic pairing as above, again with the state class that MachineStates uses for the
    // snowball key.
    table.Add(Key<AbilitySnowballConfig>("Model.Configs.AbilitySnowballConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<SnowballMachineState, SnowballStateMachine>>(); });
    // From here on, the keys do not occur among the rows written out in MachineStates, so the
    // side-by-side comparison of the two lists ends with the snowball row.
    table.Add(Key<AbilityDarknessSummonConfig>("Model.Configs.AbilityDarknessSummonConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<DarknessSummonService>(); });
    table.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<FearService>(); });
    // AbilityTeleportProjectileConfig and AbilityTeleportConfig are distinct keys with distinct
    // services. Mixing up TeleportProjectileService and TeleportService would still compile,
    // because both convert to ISpecialAbilityService.
    table.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<TeleportProjectileService>(); });
    table.Add(Key<AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<TornadoMachineState, TornadoStateMachine>>(); });
    // Poison puddles use a named service, while the water puddles row below goes through the
    // generic StateMachineService, so the two puddle abilities are requested from the locator in
    // different forms.
    table.Add(Key<AbilityPoisonPuddlesConfig>("Model.Configs.AbilityPoisonPuddlesConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PoisonPuddlesService>(); });
    table.Add(Key<AbilityInitialEffectConfig>("Model.Configs.AbilityInitialEffectConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<InitialEffectService>(); });
    table.Add(Key<AbilityWaterPuddlesConfig>("Model.Configs.AbilityWaterPuddlesConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<WaterPuddlesMachineState, WaterPuddlesStateMachine>>(); });
    // The last row written out here. A new ability that has a machine state and a state machine
    // but no service class of its own can follow this form.
    table.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<StormCloudMachineState, StormCloudStateMachine>>(); });
    // Adds to the same table in place, so it must run before the return, and after the rows above
    // if the row order is to stay as it is. The rows it adds receive the locator as well, so the
    // locator's lifetime matters for them too.
    AbilityWiringRows::AddLaterSpecialAbilityServices(table, locator);
    return table;
}

}  // namespace Battle

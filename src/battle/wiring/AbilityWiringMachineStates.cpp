/*
 * Builds the table that turns an ability config into an attack state. Each row pairs a key made
 * from a config type with a lambda that takes a unit and an ability, narrows the ability to that
 * config type and returns a newly made state owned by the caller. The function itself constructs
 * no state; it only hands over lambdas, which share one pointer to the service locator. The rows
 * written here go in first, then AddLaterMachineStates appends to the same table before it is
 * returned by value.
 */
#include "battle/wiring/AbilityWiringTables.h"

#include <memory>

#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/combat/AuraDefenceMachineState.h"
#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/ExtraGoldMachineState.h"
#include "battle/combat/FakeAbilityMachineState.h"
#include "battle/combat/HexMachineState.h"
#include "battle/combat/LevelUpMachineState.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/MindControlMachineState.h"
#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/PassiveModifierMachineStates.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/combat/WhirlwindAttackMachineState.h"
#include "battle/navigation/AoePullMachineState.h"
#include "battle/wiring/AbilityWiringRows.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityAoeAttackReductionConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityAuraBlessingConfig.h"
#include "config/battle/AbilityAuraDefenceConfig.h"
#include "config/battle/AbilityChargeConfig.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityLevelupConfig.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/AbilityMultiplyDamageConfig.h"
#include "config/battle/AbilityPiercingAoeConfig.h"
#include "config/battle/AbilityPiercingFireConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityRageConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/AbilityResurrectionConfig.h"
#include "config/battle/AbilityRootsConfig.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/AbilityWhirlwindConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Battle {

using namespace ::Model::Configs;
using AbilityWiringRows::Key;

// The locator must stay alive, at the same address, for as long as the returned table or a copy of
// it can be called, because the rows below keep a pointer to it. The unit and the ability are
// different: they arrive with each call of a row, so the table itself holds on to neither.
AttackMachineStateFactory::Table AbilityWiringTables::MachineStates(IServiceLocator& locator) {
    AttackMachineStateFactory::Table table;
    // Each lambda copies this pointer, so no row refers to a local of this function. Capturing l
    // by reference instead would leave the rows with dangling references as soon as the table is
    // returned.
    IServiceLocator* l = &locator;
    // A row names its config type in the template argument of Key, in the text beside it and
    // usually again in a static_cast. A new row has to keep these in agreement by hand, since the
    // compiler does not compare the key or the text with the cast. The spelled-out return type
    // converts the pointer to the concrete state into a pointer to AttackMachineState, which gives
    // the lambdas one common signature.
    table.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // The static_cast makes no run-time check. It is valid only when the object behind ability
        // really is an AbilityAoeDamageConfig or a type derived from it, so the row depends on
        // being chosen by its own key; another ability here means undefined behaviour, not a null
        // or an exception. The cast also needs the complete config type, with IAbility as a
        // non-virtual base, so a forward declaration could not replace the config header.
        return std::make_unique<AoeDamageMachineState>(unit, static_cast<const AbilityAoeDamageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoePullMachineState>(unit, static_cast<const AbilityAoePullConfig&>(ability), *l);
    });
    table.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ChargeAttackMachineState>(unit, static_cast<const AbilityChargeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // Healing reuses the area damage state. For a heal ability the row casts to
        // AbilityAoeHealConfig and calls make_unique<AoeDamageMachineState>(unit, heal config,
        // *l), so that class has to be constructible from both config types. A change to
        // AoeDamageMachineState therefore affects heals as well as damage. SpecialAbilityServices
        // pairs the same two keys with one service, AoeDamageService.
        return std::make_unique<AoeDamageMachineState>(unit, static_cast<const AbilityAoeHealConfig&>(ability), *l);
    });
    // Summoning and summoning by projectile are separate keys with separate states:
    // SummonMachineState here, SummonProjectileMachineState further down. Neither key is among the
    // rows written out in SpecialAbilityServices.
    table.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonMachineState>(unit, static_cast<const AbilitySummonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<WhirlwindAttackMachineState>(unit, static_cast<const AbilityWhirlwindConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TeleportMachineState>(unit, static_cast<const AbilityTeleportConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AuraDefenceMachineState>(unit, static_cast<const AbilityAuraDefenceConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingAoeConfig>("Model.Configs.AbilityPiercingAoeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // The state for AbilityPiercingAoeConfig is PiercingAoeAsheliMachineState, not the
        // similarly named PiercingAoeMachineState, which belongs to IAbilityPiercingRangeConfig
        // below. Go by the key, not by the class name, when tracing a piercing ability.
        return std::make_unique<PiercingAoeAsheliMachineState>(unit, static_cast<const AbilityPiercingAoeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeExtraGoldConfig>("Model.Configs.AbilityAoeExtraGoldConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ExtraGoldMachineState>(unit, static_cast<const AbilityAoeExtraGoldConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AuraBlessingMachineState>(unit, static_cast<const AbilityAuraBlessingConfig&>(ability), *l);
    });
    // This key is built from an interface type, not from one concrete config class, and the cast
    // stops at that interface. MeleeMachineState is therefore handed only the IAbilityMeleeConfig
    // view of the ability, and data that exists only on a concrete config is not visible through
    // that argument.
    table.Add(Key<IAbilityMeleeConfig>("Model.Configs.IAbilityMeleeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MeleeMachineState>(unit, static_cast<const IAbilityMeleeConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityRangeConfig>("Model.Configs.IAbilityRangeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // RangeMachineState is built here with three arguments. The AbilityRangeStunConfig row
        // further down builds the same class with four, so a change to its constructors has to
        // keep both calls compiling.
        return std::make_unique<RangeMachineState>(unit, static_cast<const IAbilityRangeConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityRayConfig>("Model.Configs.IAbilityRayConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RayMachineState>(unit, static_cast<const IAbilityRayConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SpiritMachineState>(unit, static_cast<const AbilitySpiritConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRageConfig>("Model.Configs.AbilityRageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RageMachineState>(unit, static_cast<const AbilityRageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ResurrectionMachineState>(unit, static_cast<const AbilityResurrectionConfig&>(ability), *l);
    });
    // Another interface key, like melee, range and ray: the state receives the ability as an
    // IAbilityLightningConfig, whichever config class implements it.
    table.Add(Key<IAbilityLightningConfig>("Model.Configs.IAbilityLightningConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<LightningMachineState>(unit, static_cast<const IAbilityLightningConfig&>(ability), *l);
    });
    table.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<HexMachineState>(unit, static_cast<const AbilityHexConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySummonProjectileConfig>("Model.Configs.AbilitySummonProjectileConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonProjectileMachineState>(unit, static_cast<const AbilitySummonProjectileConfig&>(ability), *l);
    });
    // Poisoned melee has its own key and state and does not go through the IAbilityMeleeConfig
    // row. It is keyed by an interface, while the ray poison row that follows is keyed by the
    // concrete AbilityRayPoisonConfig, so the two rows cast to different kinds of type.
    table.Add(Key<IAbilityMeleePoisonConfig>("Model.Configs.IAbilityMeleePoisonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MeleePoisonMachineState>(unit, static_cast<const IAbilityMeleePoisonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRayPoisonConfig>("Model.Configs.AbilityRayPoisonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RayPoisonMachineState>(unit, static_cast<const AbilityRayPoisonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRootsConfig>("Model.Configs.AbilityRootsConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RootsMachineState>(unit, static_cast<const AbilityRootsConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeAttackReductionMachineState>(unit, static_cast<const AbilityAoeAttackReductionConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MindControlMachineState>(unit, static_cast<const AbilityMindControlConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingMoveConfig>("Model.Configs.AbilityPiercingMoveConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingMoveMachineState>(unit, static_cast<const AbilityPiercingMoveConfig&>(ability), *l);
    });
    // Unlike the heal row, this one does not share AoeDamageMachineState.
    // AoeDamageSuicideMachineState is a separate class, so a change meant for area damage in
    // general has to be considered there too.
    table.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeDamageSuicideMachineState>(unit, static_cast<const AbilityAoeDamageSuicideConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MetamorphMachineState>(unit, static_cast<const AbilityMetamorphConfig&>(ability), *l);
    });
    // This interface key is where PiercingAoeMachineState is used. The cast gives the state the
    // IAbilityPiercingRangeConfig view, which is a different type from the
    // AbilityPiercingAoeConfig used earlier.
    table.Add(Key<IAbilityPiercingRangeConfig>("Model.Configs.IAbilityPiercingRangeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingAoeMachineState>(unit, static_cast<const IAbilityPiercingRangeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMultiAoeDamageConfig>("Model.Configs.AbilityMultiAoeDamageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MultiAoeDamageMachineState>(unit, static_cast<const AbilityMultiAoeDamageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMultiplyDamageConfig>("Model.Configs.AbilityMultiplyDamageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // The class is called MultiplyDamageState, without the word Machine that the other state
        // names in this function carry, so a search for MachineState class names will not find it.
        // It is still returned as an AttackMachineState like the rest.
        return std::make_unique<MultiplyDamageState>(unit, static_cast<const AbilityMultiplyDamageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingFireConfig>("Model.Configs.AbilityPiercingFireConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingFireMachineState>(unit, static_cast<const AbilityPiercingFireConfig&>(ability), *l);
    });
    table.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<LevelUpMachineState>(unit, static_cast<const AbilityLevelupConfig&>(ability), *l);
    });
    table.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // The ability is passed on as a plain IAbility with no cast, so FakeAbilityMachineState
        // must accept the base type and learns nothing specific to AbilityFakeConfig from its
        // argument type. The config type matters here only for the key.
        return std::make_unique<FakeAbilityMachineState>(unit, ability, *l);
    });
    table.Add(Key<AbilityRangeStunConfig>("Model.Configs.AbilityRangeStunConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // The same object is passed twice, first narrowed to AbilityRangeStunConfig and then as
        // the original IAbility, which selects the four-argument constructor of RangeMachineState.
        // Both references point at one ability, so they share its lifetime and neither is a copy.
        // Dropping the third argument would ask for the three-argument form used by the
        // IAbilityRangeConfig row.
        return std::make_unique<RangeMachineState>(unit, static_cast<const AbilityRangeStunConfig&>(ability), ability, *l);
    });
    table.Add(Key<AbilitySnowballConfig>("Model.Configs.AbilitySnowballConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SnowballMachineState>(unit, static_cast<const AbilitySnowballConfig&>(ability), *l);
    });
    // Darkness range has a concrete key and a state of its own, DarknessRangeMachineState, so it
    // does not pass through the two rows that build RangeMachineState.
    table.Add(Key<AbilityDarknessRangeConfig>("Model.Configs.AbilityDarknessRangeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<DarknessRangeMachineState>(unit, static_cast<const AbilityDarknessRangeConfig&>(ability), *l);
    });
    // The call receives the same table by reference and adds to it in place. It has to stay after
    // the rows above to keep the fixed row order, and before the return so that the caller gets
    // the full table. The locator is passed along too, and the lifetime rule for it is the same.
    AbilityWiringRows::AddLaterMachineStates(table, locator);
    // Returning by value hands the table to the caller. The rows stay valid when it is moved,
    // because the lambdas hold the locator's address and nothing that lives inside the table.
    return table;
}

}  // namespace Battle

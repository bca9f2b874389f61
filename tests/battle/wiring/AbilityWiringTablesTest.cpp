/*
 * Checks the tables that tie each kind of ability row to its machine state, service, attack
 * criteria and cooldown, and each projectile kind to its constructor. Every test gets its own
 * locator, filled with the full battle setup from the config data, and reads the tables directly
 * or through the factories and updaters that consume them. One group of checks fixes the contents
 * and order of the tables, another follows single rows to the object they must lead to, and the
 * rest fix what happens on a miss. A new ability kind needs a row in several tables at once, since
 * building an attack state asks for criteria and then for a cooldown.
 */
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/wiring/AbilityWiringTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/StateMachineService.h"
#include "battle/content/SharedDataRegistries.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/TornadoStateMachine.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/Unit.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityPiercingRangeConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityShadowBlinkConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "config/battle/InterpolatedAbilities.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using namespace ::Model::Configs;
using FixMath::F64;
using Meta::Core::ServiceLocation::ServiceLocatorCore;

// Reads the keys in the table's own iteration order, so comparing the result with a list checks
// order as well as content.
template <class Table>
std::vector<std::string> KeyNames(const Table& table) {
    std::vector<std::string> names;
    for (const auto& [key, value] : table) {
        std::string name(key.Name());
        // Keeps the part after the last dot, so Model.Configs.AbilityHexConfig becomes
        // AbilityHexConfig. A name without a dot stays whole, because npos + 1 wraps round to 0.
        names.push_back(name.substr(name.rfind('.') + 1));
    }
    return names;
}

// Splits on any run of white space, so the double blanks where the string pieces below join add no
// empty words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// GoogleTest builds a new fixture for each test, so a test may change a table in its locator
// without touching the others.
struct WiringTables : ::testing::Test {
    WiringTables() {
        // The path is joined from string literals at compile time, so EMBER_SOURCE_DIR has to be
        // defined by the build as a quoted string.
        auto storage = std::make_shared<::Config::FileConfigStorage>(EMBER_SOURCE_DIR "/data/configs",
                                                                    std::make_shared<::Config::CompletedPrewarmer>());
        // Runs the same registration for every test, so the tables are checked as the locator
        // hands them out and not as hand-made copies.
        ServerDependencies::CreateBattle(Locator, std::make_shared<TestKit::RecordingLogger>(),
                                         std::make_shared<::Config::ConfigManager>(storage, nullptr), Container,
                                         ParallelJob::Factory());
    }

    // Passes only if the action throws a std::exception whose text equals the message in full. An
    // action that returns normally is reported as a failure.
    template <class Message>
    static void ExpectMessage(const std::function<void()>& action, const Message& message) {
        try {
            action();
            ADD_FAILURE() << "expected: " << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }

    // Declared before the locator, so it is destroyed after it and outlives the services that were
    // set up with it.
    BattleConfigsContainer Container{std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs")};
    ServiceLocatorCore Locator;
    // A plain unit with nothing set. The machine states built here need an owner to refer to, and
    // the checks ask no more of it than its address.
    Unit Owner;
};

TEST_F(WiringTables, RowsAreInTheirFixedOrder) {
    // Some keys are interfaces, such as IAbilityRangeConfig. A row class with no entry of its own
    // is matched against these in table order, so moving one can change which state a class gets.
    const auto machineStates = AbilityWiringTables::MachineStates(Locator);
    EXPECT_EQ(KeyNames(machineStates), Words(
        "AbilityAoeDamageConfig AbilityAoePullConfig AbilityChargeConfig AbilityAoeHealConfig  "
        "AbilitySummonConfig AbilityWhirlwindConfig AbilityTeleportConfig AbilityAuraDefenceConfig  "
        "AbilityPiercingAoeConfig AbilityAoeExtraGoldConfig AbilityAuraBlessingConfig  "
        "IAbilityMeleeConfig IAbilityRangeConfig IAbilityRayConfig AbilitySpiritConfig AbilityRageConfig  "
        "AbilityResurrectionConfig IAbilityLightningConfig AbilityHexConfig  "
        "AbilitySummonProjectileConfig IAbilityMeleePoisonConfig AbilityRayPoisonConfig  "
        "AbilityRootsConfig AbilityAoeAttackReductionConfig AbilityMindControlConfig  "
        "AbilityPiercingMoveConfig AbilityAoeDamageSuicideConfig AbilityMetamorphConfig  "
        "IAbilityPiercingRangeConfig AbilityMultiAoeDamageConfig AbilityMultiplyDamageConfig  "
        "AbilityPiercingFireConfig AbilityLevelupConfig AbilityFakeConfig AbilityRangeStunConfig  "
        "AbilitySnowballConfig AbilityDarknessRangeConfig AbilityDarknessSummonConfig  "
        "AbilityAoeAggressionConfig AbilitySummonAfterDeathConfig AbilityFearConfig  "
        "AbilityPiercingSummonProjectileConfig AbilityTeleportProjectileConfig AbilityBleedConfig  "
        "AbilitySpiritDruidConfig AbilityTornadoConfig AbilityFireGolemConfig AbilityPowerJumpConfig  "
        "AbilityPoisonPuddlesConfig AbilitySummonMultipleConfig AbilityRangeFlameConfig  "
        "AbilitySunriseConfig AbilityRebirthConfig AbilityInitialEffectConfig AbilityWaterPuddlesConfig  "
        "AbilityStormCloudConfig AbilityMultiShotDebuffConfig AbilityVortexConfig  "
        "AbilityPiercingShipConfig AbilitySleepConfig AbilityAddUnitModifierConfig  "
        "AbilityAddUnitAbilityConfig AbilityAddKillerModifierConfig AbilityAddUnitModifierOnAttackConfig  "
        "AbilityHpAddModifierConfig AbilityToadJumpConfig AbilityDevourConfig AbilityPullClawsConfig  "
        "AbilityPoisonDebuffPuddlesConfig AbilityShieldDashConfig AbilityRebirthLimitedConfig  "
        "AbilityTentacleConfig AbilityUndeadAoeAttackConfig AbilityUndeadAoeAfterDeathConfig  "
        "AbilityAddUnitModifierOnStatConfig"));

    // This table is keyed by concrete classes only. It leaves out kinds that act as default
    // attacks, such as the melee, range and ray rows, which go through the default attack services
    // instead.
    const auto special = AbilityWiringTables::SpecialAbilityServices(Locator);
    EXPECT_EQ(KeyNames(special), Words(
        "AbilityAoeDamageConfig AbilityAoePullConfig AbilityChargeConfig AbilityAoeHealConfig  "
        "AbilityWhirlwindConfig AbilityTeleportConfig AbilityAuraDefenceConfig AbilityPiercingAoeConfig  "
        "AbilityAoeExtraGoldConfig AbilityAuraBlessingConfig AbilitySpiritConfig AbilityRageConfig  "
        "AbilityHexConfig AbilityRootsConfig AbilityAoeAttackReductionConfig AbilityMindControlConfig  "
        "AbilityPiercingMoveConfig AbilityMultiAoeDamageConfig AbilityMultiplyDamageConfig  "
        "AbilityPiercingFireConfig AbilityLevelupConfig AbilityFakeConfig AbilitySnowballConfig  "
        "AbilityDarknessSummonConfig AbilityFearConfig AbilityTeleportProjectileConfig  "
        "AbilityTornadoConfig AbilityPoisonPuddlesConfig AbilityInitialEffectConfig  "
        "AbilityWaterPuddlesConfig AbilityStormCloudConfig AbilityMultiShotDebuffConfig  "
        "AbilityVortexConfig AbilityPiercingShipConfig AbilitySleepConfig AbilityAddUnitModifierConfig  "
        "AbilityAddUnitAbilityConfig AbilityAddKillerModifierConfig AbilityAddUnitModifierOnAttackConfig  "
        "AbilityHpAddModifierConfig AbilitySummonConfig AbilitySummonProjectileConfig  "
        "AbilityAoeDamageSuicideConfig AbilityMetamorphConfig AbilitySummonAfterDeathConfig  "
        "AbilityPiercingSummonProjectileConfig AbilitySpiritDruidConfig AbilitySummonMultipleConfig  "
        "AbilitySunriseConfig AbilityRebirthConfig AbilityFireGolemConfig AbilityPowerJumpConfig  "
        "AbilityToadJumpConfig AbilityDevourConfig AbilityResurrectionConfig  "
        "AbilityPoisonDebuffPuddlesConfig AbilityRebirthLimitedConfig AbilityShieldDashConfig  "
        "AbilityTentacleConfig AbilityPullClawsConfig AbilityUndeadAoeAfterDeathConfig  "
        "AbilityAddUnitModifierOnStatConfig"));

    // Only the size is fixed here, so swapping one service for another would not be noticed by
    // this check.
    EXPECT_EQ(AbilityWiringTables::DefaultAttackServices(Locator).Count(), 14);

    // These two tables also have no interface keys, so an interpolated class needs its own entry
    // beside the plain one, as InterpolatedAbilityRangeConfig has beside AbilityRangeConfig.
    const auto criteria = AbilityWiringTables::AttackCriteria(Locator);
    const auto cooldowns = AbilityWiringTables::Cooldowns();
    EXPECT_EQ(KeyNames(criteria->Rows), Words(
        "AbilityAoeAggressionConfig AbilityBleedConfig AbilityDarknessRangeConfig AbilityLightningConfig  "
        "InterpolatedAbilityLightningConfig AbilityMeleePoisonConfig InterpolatedMeleePoisonConfig  "
        "AbilityRayConfig InterpolatedAbilityRayConfig AbilityRayPoisonConfig AbilityMeleeConfig  "
        "InterpolatedAbilityMeleeConfig AbilityRangeConfig InterpolatedAbilityRangeConfig  "
        "AbilityRangeFlameConfig AbilityUndeadAoeAttackConfig AbilityAuraDefenceConfig  "
        "AbilityPiercingRangeConfig AbilityRangeStunConfig AbilityFakeConfig  "
        "AbilityAoeAttackReductionConfig AbilityAoePullConfig AbilityAuraBlessingConfig  "
        "AbilityDarknessSummonConfig AbilityAoeExtraGoldConfig AbilityMultiAoeDamageConfig  "
        "AbilityPiercingAoeConfig InterpolatedAbilityPiercingRangeConfig AbilityPiercingFireConfig  "
        "AbilityPiercingMoveConfig AbilityPiercingShipConfig AbilityPoisonDebuffPuddlesConfig  "
        "AbilityPoisonPuddlesConfig AbilityPullClawsConfig AbilityRootsConfig AbilityShieldDashConfig  "
        "AbilitySleepConfig AbilitySnowballConfig AbilitySpiritDruidConfig AbilityStormCloudConfig  "
        "AbilitySummonMultipleConfig AbilitySunriseConfig AbilityTentacleConfig AbilityTornadoConfig  "
        "AbilityWaterPuddlesConfig AbilityWhirlwindConfig AbilityAoeDamageConfig AbilityAoeHealConfig  "
        "AbilityAoeDamageSuicideConfig AbilityChargeConfig AbilityFearConfig AbilityDevourConfig  "
        "AbilityToadJumpConfig AbilityFireGolemConfig AbilityHexConfig  "
        "AbilityPiercingSummonProjectileConfig AbilityRageConfig AbilitySummonProjectileConfig  "
        "AbilityVortexConfig AbilityLevelupConfig AbilityMetamorphConfig AbilityMindControlConfig  "
        "AbilityMultiShotDebuffConfig AbilityPowerJumpConfig AbilityRebirthConfig  "
        "AbilityRebirthLimitedConfig AbilityResurrectionConfig AbilitySummonAfterDeathConfig  "
        "AbilitySpiritConfig AbilitySummonConfig AbilityTeleportConfig AbilityTeleportProjectileConfig  "
        "AbilityAddKillerModifierConfig AbilityAddUnitModifierOnAttackConfig AbilityHpAddModifierConfig  "
        "AbilityInitialEffectConfig AbilityMultiplyDamageConfig AbilityAddUnitAbilityConfig  "
        "AbilityAddUnitModifierConfig AbilityUndeadAoeAfterDeathConfig  "
        "AbilityAddUnitModifierOnStatConfig"));
    EXPECT_EQ(KeyNames(cooldowns->Rows), Words(
        "AbilityAoeAggressionConfig AbilityBleedConfig AbilityFakeConfig AbilityUndeadAoeAttackConfig  "
        "AbilityAoeHealConfig AbilityAoeDamageSuicideConfig AbilityAuraDefenceConfig AbilityChargeConfig  "
        "AbilityDevourConfig AbilityFearConfig AbilityFireGolemConfig AbilityMindControlConfig  "
        "AbilityMultiShotDebuffConfig AbilityPiercingSummonProjectileConfig AbilityPowerJumpConfig  "
        "AbilityRageConfig AbilityRebirthConfig AbilityRebirthLimitedConfig AbilityResurrectionConfig  "
        "AbilitySummonAfterDeathConfig AbilitySummonProjectileConfig AbilityTeleportConfig  "
        "AbilityTeleportProjectileConfig AbilityToadJumpConfig AbilityVortexConfig  "
        "AbilityAddKillerModifierConfig AbilityAddUnitModifierOnAttackConfig AbilityHpAddModifierConfig  "
        "AbilityInitialEffectConfig AbilityMultiplyDamageConfig AbilityAddUnitAbilityConfig  "
        "AbilityAddUnitModifierConfig AbilityUndeadAoeAfterDeathConfig  "
        "AbilityAddUnitModifierOnStatConfig AbilityDarknessRangeConfig AbilityLightningConfig  "
        "InterpolatedAbilityLightningConfig AbilityMeleePoisonConfig InterpolatedMeleePoisonConfig  "
        "AbilityRayConfig InterpolatedAbilityRayConfig AbilityRayPoisonConfig AbilityMeleeConfig  "
        "InterpolatedAbilityMeleeConfig AbilityRangeConfig InterpolatedAbilityRangeConfig  "
        "AbilityRangeFlameConfig AbilityPiercingRangeConfig InterpolatedAbilityPiercingRangeConfig  "
        "AbilityAoeAttackReductionConfig AbilityAoeDamageConfig AbilityAoePullConfig  "
        "AbilityAuraBlessingConfig AbilityDarknessSummonConfig AbilityLevelupConfig  "
        "AbilityMetamorphConfig AbilityMultiAoeDamageConfig AbilityPiercingAoeConfig  "
        "AbilityPiercingFireConfig AbilityPiercingMoveConfig AbilityPiercingShipConfig  "
        "AbilityPoisonDebuffPuddlesConfig AbilityPoisonPuddlesConfig AbilityPullClawsConfig  "
        "AbilityRootsConfig AbilityShieldDashConfig AbilitySleepConfig AbilitySnowballConfig  "
        "AbilitySpiritConfig AbilitySpiritDruidConfig AbilityStormCloudConfig  "
        "AbilitySummonMultipleConfig AbilitySunriseConfig AbilityTentacleConfig AbilityTornadoConfig  "
        "AbilityWaterPuddlesConfig AbilityWhirlwindConfig AbilityRangeStunConfig  "
        "AbilityAoeExtraGoldConfig AbilityHexConfig AbilitySummonConfig"));
    // A kind with criteria but no cooldown would get through the first lookup of an attack state's
    // constructor and then throw in the second, so each key of the one table must be in the other.
    for (const auto& [key, value] : criteria->Rows) {
        EXPECT_TRUE(cooldowns->Rows.ContainsKey(key)) << key.Name();
    }

    std::vector<int> kinds;
    // Compared in iteration order, so the kinds have to be listed in ascending order of their
    // numbers.
    for (const auto& [kind, constructor] : AbilityWiringTables::Projectiles()) {
        kinds.push_back(static_cast<int>(kind));
    }
    std::vector<int> expected;
    for (int kind = 1; kind <= 27; ++kind) {
        // Number 20 has no constructor, which leaves 26 entries out of 27. The converter test
        // below relies on the same gap and the same count.
        if (kind != 20) expected.push_back(kind);
    }
    EXPECT_EQ(kinds, expected);

    const auto battlefield = AbilityWiringTables::BattlefieldAbilityServices(Locator);
    ASSERT_EQ(battlefield.Count(), 2);
    // The table is keyed by the state's type, and its value must be the very object that the
    // locator returns, not a second instance of the service.
    EXPECT_EQ(battlefield.Item(typeid(BattlefieldAddUnitModifierState)),
              Locator.GetInstance<BattlefieldAddUnitModifierService>());
    EXPECT_EQ(battlefield.Item(typeid(BattlefieldDisableHeroAbilityState)),
              Locator.GetInstance<BattlefieldDisableHeroAbilityService>());
}

// Follows rows through the factory that uses the machine state table: one found by interface, then
// ones with entries of their own, with the cache checked on the way.
TEST_F(WiringTables, MachineStatesMatchExactClassesThenInterfacesInOrderAndCacheTheAnswer) {
    auto factory = Locator.GetInstance<AttackMachineStateFactory>();
    AbilityRangeConfig range;
    // This class has no entry in the machine state table, so it can be reached only through
    // IAbilityRangeConfig.
    InterpolatedAbilityRangeConfig interpolated(range);
    auto state = factory->CreateMachineState(Owner, interpolated);
    // A fatal check, because the static_cast in the next check would be undefined if the state
    // were of another class.
    ASSERT_NE(dynamic_cast<RangeMachineState*>(state.get()), nullptr);
    EXPECT_FALSE(static_cast<RangeMachineState&>(*state).IsRangeStun());
    // The state refers to the caller's row and does not copy it, so a row must outlive the states
    // made from it.
    EXPECT_EQ(&state->Ability(), &interpolated);
    EXPECT_EQ(&state->Locator(), &Locator);
    EXPECT_EQ(factory->CachedTypes(), 1u);
    // A second row of the same class adds nothing to the cache, since entries are kept by type and
    // not by object. The cache holds the answer to the lookup.
    factory->CreateMachineState(Owner, interpolated);
    EXPECT_EQ(factory->CachedTypes(), 1u);

    // Has an entry of its own, which wins over the range interface. Both lead to the same state
    // class, so the stun flag is what tells the two paths apart.
    AbilityRangeStunConfig stun;
    auto stunState = factory->CreateMachineState(Owner, stun);
    ASSERT_NE(dynamic_cast<RangeMachineState*>(stunState.get()), nullptr);
    EXPECT_TRUE(static_cast<RangeMachineState&>(*stunState).IsRangeStun());

    AbilityAoeHealConfig heal;
    heal.SetTriggerNumber(2);
    auto healState = factory->CreateMachineState(Owner, heal);
    // Healing has no state class of its own: it is the area damage state with its heal flag set,
    // so code that handles that state must look at the flag.
    ASSERT_NE(dynamic_cast<AoeDamageMachineState*>(healState.get()), nullptr);
    EXPECT_TRUE(static_cast<AoeDamageMachineState&>(*healState).IsHeal);

    AbilityTornadoConfig tornado;
    EXPECT_EQ(factory->CreateMachineState(Owner, tornado)->MachineStateTypeName(), "Battle.TornadoMachineState");
}

// One line of the table test below: a row to build, the shared criteria object expected for it and
// the cooldown expected for it.
struct CriteriaCase {
    const char* name;
    // A function and not a finished row, because a unique_ptr cannot be copied out of the
    // initializer list that fills the vector of cases.
    std::function<std::unique_ptr<IAbility>()> row;
    std::shared_ptr<const IAttackCriteria> criteria;  // null: a new object, checked by type
    F64 cooldown;
};

TEST_F(WiringTables, CriteriaAndCooldownsFollowTheRowKind) {
    auto criteria = Locator.GetInstance<AttackCriteriaFactory>();
    auto cooldowns = Locator.GetInstance<AbilityCooldownProviderStorage>();
    // Returns a second function that holds the cooldown by value, since the parameter is gone by
    // the time the row is built.
    const auto summon = [](float cooldown) {
        return [cooldown] {
            auto row = std::make_unique<AbilitySummonConfig>();
            row->SetCooldown(cooldown);
            return std::unique_ptr<IAbility>(std::move(row));
        };
    };
    // Static, so the lambda below can use it without a capture, and it outlives every interpolated
    // row built on top of it.
    static const AbilityPiercingRangeConfig piercingRow;
    // The summon pair shows one row class getting different answers by value: with a cooldown of 0
    // it takes the summon criteria and a cooldown of 2, with 4 the cooldown criteria and its own
    // 4.
    const std::vector<CriteriaCase> cases = {
        {"summon without cooldown", summon(0.0f), StaticStatelessCriteria<SummonCriteria>::Instance(), F64::FromInt(2)},
        {"summon with cooldown", summon(4.0f), StaticStatelessCriteria<CooldownAttackCriteria>::Instance(),
         F64::FromInt(4)},
        {"range stun", [] {
             auto row = std::make_unique<AbilityRangeStunConfig>();
             // The expected raw value is 3 shifted left by 31. With 32 fraction bits that is 3 / 2
             // = 1.5, which the float holds exactly, so the comparison needs no tolerance.
             row->SetCooldown(1.5f);
             return std::unique_ptr<IAbility>(std::move(row));
         },
         StaticStatelessCriteria<DefaultAttackCriteria>::Instance(), F64::FromRaw(int64_t{3} << 31)},
        {"piercing range", [] { return std::unique_ptr<IAbility>(std::make_unique<AbilityPiercingRangeConfig>()); },
         StaticStatelessCriteria<DefaultAttackCriteria>::Instance(), F64::Zero},
        {"interpolated piercing range",
         [] { return std::unique_ptr<IAbility>(std::make_unique<InterpolatedAbilityPiercingRangeConfig>(piercingRow)); },
         StaticStatelessCriteria<CooldownAttackCriteria>::Instance(), F64::Zero},
        {"hex", [] {
             auto row = std::make_unique<AbilityHexConfig>();
             // The trigger number shapes the criteria and not the cooldown: the case expects a
             // cooldown of one although the number is three.
             row->SetTriggerNumber(3);
             return std::unique_ptr<IAbility>(std::move(row));
         },
         nullptr, F64::One},
        {"extra gold", [] {
             auto row = std::make_unique<AbilityAoeExtraGoldConfig>();
             row->SetCooldown(7);
             return std::unique_ptr<IAbility>(std::move(row));
         },
         StaticStatelessCriteria<CooldownAttackCriteria>::Instance(), F64::FromInt(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = c.row();
        const auto got = criteria->GetCriteria(row.get());
        if (c.criteria != nullptr) {
            // Compares pointers, not types. Stateless criteria are shared, so a fresh object of
            // the right class would still fail here.
            EXPECT_EQ(got, c.criteria);
        }
        // Raw values make the comparison exact to the last bit.
        EXPECT_EQ(cooldowns->GetAbilityCooldown(row.get()).Raw, c.cooldown.Raw);
    }

    AbilityHexConfig hexA;
    // This kind of criteria carries a number from the row, so it cannot be shared between rows as
    // the stateless ones are.
    hexA.SetTriggerNumber(3);
    AbilityHexConfig hexB;
    const auto first = criteria->GetCriteria(&hexA);
    const auto* trigger = dynamic_cast<const TriggerNumberAttackCriteria*>(first.get());
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->AttackCount, 3);
    // The first object is still held here, so the second cannot reuse its address and the
    // difference is a real one.
    EXPECT_NE(criteria->GetCriteria(&hexB), first);
}

// Builds a state directly, without the machine state factory, to show what the base constructor
// itself looks up through the locator and what it takes from its arguments.
TEST_F(WiringTables, AttackStateTakesItsCriteriaThenItsCooldownFromTheTables) {
    // The base class leaves the type name to its children, so this adds just that and keeps the
    // inherited constructor under test.
    struct State final : AttackMachineState {
        using AttackMachineState::AttackMachineState;
        std::string_view MachineStateTypeName() const override { return "Test.State"; }
    };
    AbilitySummonConfig summon;
    summon.SetKey("summon");
    summon.SetCooldown(4.0f);
    // The arguments after the row are the attack duration 2, the range 5 and the minimum distance
    // 1, then the default target flag. The criteria and the cooldown are not passed in.
    State state(Locator, Owner, summon, F64::FromInt(2), F64::FromInt(5), F64::FromInt(1), true);
    // The row has a cooldown of 4, so the summon entry answers with the cooldown criteria and not
    // with the summon criteria it gives for 0.
    EXPECT_EQ(state.Criteria, StaticStatelessCriteria<CooldownAttackCriteria>::Instance());
    EXPECT_EQ(state.CooldownDuration(), F64::FromInt(4));
    EXPECT_EQ(state.AttackDuration(), F64::FromInt(2));
    EXPECT_EQ(state.AttackRange(), F64::FromInt(5));
    EXPECT_EQ(state.MinAttackDistance(), F64::FromInt(1));
    EXPECT_TRUE(state.UseDefaultTarget);
    EXPECT_TRUE(state.ShouldAttack);
    EXPECT_EQ(&state.Owner(), &Owner);
    EXPECT_EQ(&state.Ability(), &summon);
    // Looks for a fragment of the text, so the fields before and after it may change. A new state
    // prints an attack count of 0.
    EXPECT_NE(state.ToString().find("UseDefaultTarget: True, Criteria: True, AttackCount: 0, "), std::string::npos)
        << state.ToString();

    // A kind missing from both tables fails on the criteria; once it has criteria, on the cooldown.
    AbilityShadowBlinkConfig blink;
    blink.SetKey("blink");
    // The object is dropped at once, as only the constructor's exception matters. The lambda is
    // run twice, with a change to the criteria table in between.
    const auto make = [&] { State failed(Locator, Owner, blink, F64::Zero, F64::Zero, F64::Zero, false); };
    ExpectMessage(make, "Unknown attack criteria for Model.Configs.AbilityShadowBlinkConfig");
    // The factory reads this shared table at each lookup and does not remember the earlier miss,
    // so an entry added after a failed call takes effect on the next one.
    Locator.GetInstance<AttackCriteriaFactory::Table>()->Rows.Add(
        AbilityType::OfRow(blink), [](const IAbility&) -> std::shared_ptr<const IAttackCriteria> {
            return StaticStatelessCriteria<TrueAttackCriteria>::Instance();
        });
    ExpectMessage(make, "Unknown cooldown provider for Model.Configs.AbilityShadowBlinkConfig");
}

// Each consumer has its own way to report a kind it does not know, and callers may see these texts
// in logs, so they are fixed word for word where there is one.
TEST_F(WiringTables, MissesAreReportedByTheConsumers) {
    AbilityShadowBlinkConfig blink;
    blink.SetKey("blink");
    auto factory = Locator.GetInstance<AttackMachineStateFactory>();
    // This message names the ability's key, while the criteria and cooldown messages below name
    // the row's class.
    ExpectMessage([&] { factory->CreateMachineState(Owner, blink); }, "Could not create attack machine state for ability blink");

    auto criteria = Locator.GetInstance<AttackCriteriaFactory>();
    ExpectMessage([&] { criteria->GetCriteria(&blink); },
                  "Unknown attack criteria for Model.Configs.AbilityShadowBlinkConfig");
    // A null row is told apart from an unknown kind and gets its own exception type.
    EXPECT_THROW(criteria->GetCriteria(nullptr), Ember::ArgumentNullException);

    auto cooldowns = Locator.GetInstance<AbilityCooldownProviderStorage>();
    ExpectMessage([&] { cooldowns->GetAbilityCooldown(&blink); },
                  "Unknown cooldown provider for Model.Configs.AbilityShadowBlinkConfig");
    EXPECT_THROW(cooldowns->GetAbilityCooldown(nullptr), Ember::ArgumentNullException);

    AbilityTornadoConfig tornado;
    // Built by hand, because the question is what the default attack lookup says to a state that
    // belongs to the special abilities.
    TornadoMachineState tornadoState(Owner, tornado, Locator);
    ExpectMessage([&] { Locator.GetInstance<AttackService>()->GetAttackService(tornadoState); },
                  "Attack type 'Battle.TornadoMachineState' is not implemented");

    // Only the exception type is fixed here, not its text.
    EXPECT_THROW(Locator.GetInstance<SpecialAttackStateUpdater>()->GetService(blink), Ember::KeyNotFoundException);

    // A state class that is in no table. The error quotes what StateTypeName returns, so that name
    // is what a reader of the message will see.
    struct UnknownState final : BattlefieldAbilityState {
        std::string_view StateTypeName() const override { return "Test.UnknownState"; }
    } unknown;
    ExpectMessage([&] { Locator.GetInstance<BattlefieldAbilityUpdater>()->GetService(unknown); },
                  "Could not find ability service for 'Test.UnknownState'");
}

TEST_F(WiringTables, ServicesResolveToTheLocatorsObjects) {
    auto updater = Locator.GetInstance<SpecialAttackStateUpdater>();
    AbilityAoeHealConfig heal;
    heal.SetTriggerNumber(2);
    AbilityTornadoConfig tornado;
    // The healing row shares the area damage service, in line with the state it gets, which is the
    // area damage state with a flag.
    EXPECT_EQ(updater->GetService(heal), Locator.GetInstance<AoeDamageService>());
    // The extra parentheses keep the comma between the template arguments from being read by the
    // macro as the start of another argument.
    EXPECT_EQ(updater->GetService(tornado),
              (Locator.GetInstance<StateMachineService<TornadoMachineState, TornadoStateMachine>>()));

    AbilityRangeConfig range;
    RangeMachineState rangeState(Owner, range, Locator);
    // The default attack path is asked with a built state, while the special updater above is
    // asked with the row itself.
    EXPECT_EQ(Locator.GetInstance<AttackService>()->GetAttackService(rangeState),
              Locator.GetInstance<RangeAttackService>());
}

TEST_F(WiringTables, ProjectilesAreNewObjectsAndUnlistedKindsMakeNone) {
    auto converter = Locator.GetInstance<ProjectileBehaviourTypeConverter>();
    const ProjectileSettings settings;
    // The result is kept until the next call is compared with it, so two different pointers prove
    // two objects and not a reused address.
    const auto first = converter->CreateFromEnum(ProjectileBehaviourType::Tornado, settings);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ProjectileTypeName(), "Battle.TornadoProjectile");
    EXPECT_NE(converter->CreateFromEnum(ProjectileBehaviourType::Tornado, settings), first);
    // A kind without an entry gives null and does not throw, so a caller has to check the result.
    // The next line shows the same for the gap at number 20.
    EXPECT_EQ(converter->CreateFromEnum(ProjectileBehaviourType::None, settings), nullptr);
    EXPECT_EQ(converter->CreateFromEnum(static_cast<ProjectileBehaviourType>(20), settings), nullptr);

    const auto& delegate = *Locator.GetInstance<ProjectileBehaviourTypeConverter::FactoryDelegate>();
    EXPECT_NE(&delegate().Item(ProjectileBehaviourType::Range), nullptr);
    // The numbers 1 to 27 without 20 give 26 entries.
    EXPECT_EQ(delegate().Count(), 26);

    // A separate locator, so the faulty table replaces nothing in the fixture's own.
    ServiceLocatorCore broken;
    broken.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>([] {
        ProjectileBehaviourTypeConverter::Table table;
        // The entry exists but its constructor returns null. Unlike a missing entry this is an
        // error, and the converter throws and names the kind.
        table.Add(ProjectileBehaviourType::Stone, [] { return std::shared_ptr<Projectile>(); });
        return table;
    }));
    // Registered in the same locator as the delegate above, which is where the converter gets its
    // table from.
    broken.Register<ProjectileBehaviourTypeConverter>();
    ExpectMessage([&] { broken.GetInstance<ProjectileBehaviourTypeConverter>()->CreateFromEnum(
                            ProjectileBehaviourType::Stone, settings); },
                  "Invalid construction method for Stone");
}

}  // namespace
}  // namespace Battle

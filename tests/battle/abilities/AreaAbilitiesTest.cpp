// The area strike and heal, the boss pull and the suicide blast over hand-made units: how
// their states are built, what each hit lays down, the pull's stages on battle time and a
// reset in the middle of them, and the bomb's hook, refresh and blast.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/BossFightKit.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/navigation/AoePullMachineState.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/AoeDamageSuicideStateMachine.h"
#include "battle/systems/AoePullService.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/HealthService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/IAnimationService.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityRunAwayConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;
using Stage = AoePullMachineState::PullStageState;

// Takes the place of the area system and notes each area instead of hurting anyone, so the tests
// can read what a strike laid down.
class Areas final : public UnitAreaOfEffectSystem {
public:
    struct Hit {
        F64 Amount;
        F64 Radius;
        F64Vec3 Position;
        Unit* Source;
        CharacterGroup TargetGroup;
        F64 StunTime;
        std::optional<std::string> AttackType;
        bool IsDefaultAttack;
        int32_t Angle;
        bool CountsRadii;
        bool IsHeal;
        bool TargetIsBoss;
    };
    // Left empty so that the real system's set-up does not run.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& source, CharacterGroup targetGroup,
                F64 stunTime, std::optional<std::string> attackType, bool isDefaultAttack,
                AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/, int32_t aoeAngle,
                std::optional<std::string_view> /*hitEffectTemplate*/, bool /*isSendHitEvent*/,
                const Model::Configs::EffectConfig* /*sourceEffect*/,
                const Model::Configs::EffectConfig* /*targetEffect*/, bool isCheckUnitsRadius, bool isHeal,
                bool targetIsBoss) override {
        // Filled by position, so the order must follow the fields of Hit.
        Hits.push_back({effectAmount, radius, position, &source, targetGroup, stunTime, attackType, isDefaultAttack,
                        aoeAngle, isCheckUnitsRadius, isHeal, targetIsBoss});
    }
    std::vector<Hit> Hits;
};

// Records ranged shots. Null is returned for the projectile, so nothing flies and nothing lands.
class Shots final : public RangeAttackService {
public:
    struct Shot {
        std::string Key;
        Unit* Target;
        F64 Damage;
        int32_t Angle;
        F64 StunTime;
        std::optional<F64Vec3> TargetPosition;
        bool IsHeal;
    };
    void Initialize(IServiceLocator& /*locator*/) override {}
    std::shared_ptr<RangeProjectile> ShootProjectile(
        const std::string& key, Unit& source, Unit* target, F64 damage, F64 /*aoeRadius*/, int32_t damageAngle,
        F64 stunTime, std::optional<std::string> /*attackType*/, const Model::Configs::EffectConfig* /*sourceEffect*/,
        const Model::Configs::EffectConfig* /*targetEffect*/, bool /*isDefaultAttack*/, AttackMachineState* /*state*/,
        F64 /*unmodifiedDamage*/, std::optional<F64Vec3> targetPosition, std::optional<F64> /*durPerMeter*/,
        bool isHeal, std::optional<F64Vec3> /*startPosition*/) override {
        // The real helper runs before the shot is noted, so one that throws leaves no entry in the
        // list.
        if (Helper) {
            Helper->ShootProjectile(key, source, target, damage, F64::Zero, damageAngle, stunTime, std::nullopt,
                                    nullptr, nullptr, false, nullptr, damage, targetPosition, std::nullopt, isHeal,
                                    std::nullopt);
        }
        List.push_back({key, target, damage, damageAngle, stunTime, targetPosition, isHeal});
        return nullptr;
    }
    std::vector<Shot> List;
    // When set, the shot goes through the real helper first, for its errors.
    std::shared_ptr<DefaultShootProjectileHelper> Helper;
};

// Gives fixed lengths in place of real animation data: a swing of 0.5, an idle of 4 and 1 for the
// rest. The step counts of the tests below are worked out from these.
class Animations final : public IAnimationService {
public:
    std::optional<F64> GetSwingProportion(Unit& /*unit*/, CharacterAnimationType /*type*/) override {
        return F64::One / 2;
    }
    F64 GetSwingDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override { return Swing; }
    F64 GetAnimationDuration(Unit& /*unit*/, CharacterAnimationType type) override {
        return type == CharacterAnimationType::Idle ? F64(4) : F64::One;
    }
    void ForceSetAnimationFlag(Unit& /*unit*/, bool /*flag*/) override {}
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType type, F64 duration) override {
        // Writes the type and the length as one string, for example "Ulta" followed by 2.
        Played.push_back(EnumName(type) + " " + duration.ToString());
    }
    void ResetAnimation(Unit& /*unit*/, CharacterAnimationType /*type*/, bool /*isSetPrevAnimation*/) override {}
    void UpdateIdle(Unit& /*unit*/) override {}
    void UpdateTeleport(Unit& /*unit*/) override {}
    std::optional<F64> GetSwingProportion(const std::string& /*key*/, CharacterAnimationType /*type*/) override {
        return F64::One / 2;
    }
    F64 Swing = F64::One / 2;
    std::vector<std::string> Played;
};

class AreaAbilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are written before SetMode and the registrations, so whatever reads them there
        // finds them in place.
        rows.Files["abilityMelee"] = R"({"melee": {"Key": "melee", "AttackType": "Melee"}})";
        rows.Files["abilityRange"] = R"({"range": {"Key": "range", "AttackType": "Range"}})";
        rows.Files["effect"] = R"({"pulled": {"Key": "pulled"}, "glow": {"Key": "glow"}})";
        rows.Files["abilityInfo"] = R"({"pull_info": {"Key": "pull_info", "TargetEffectId": "pulled"},
            "strike_info": {"Key": "strike_info", "SourceEffectId": "glow"}})";
        // With the swing of 0.5, "pull" has 2 - (1 + 0.5) = 0.5 s of animation left after its
        // blast. For "short" the same sum is 1 - (1 + 0.5) = -0.5, so nothing is left.
        rows.Files["abilityAoePull"] = R"({"pull": {"Key": "pull", "AbilityInfoId": "pull_info", "MoveSpeed": 4,
            "AoeRadius": 3, "AoeAngle": 90, "Attack": 50, "Aspd": 2, "StunTime": 1.5, "PullDuration": 1,
            "Cooldown": 3, "AttackType": "Melee"},
            "short": {"Key": "short", "AbilityInfoId": "pull_info", "MoveSpeed": 4, "AoeRadius": 3, "Attack": 50,
            "Aspd": 1, "PullDuration": 1, "Cooldown": 3, "AttackType": "Melee"}})";
        // The three rows differ in what they test: "slam" is a melee strike with a cooldown,
        // "burst" a ranged one that counts triggers, and "lower" has its attack type in lower case
        // to bring out an error.
        rows.Files["abilityAoeDamage"] = R"({
            "slam": {"Key": "slam", "AbilityInfoId": "strike_info", "Aspd": 1, "AoeRadius": 2.5, "AoeAngle": 120,
                "Attack": 70, "StunTime": 0.5, "Cooldown": 4, "AttackType": "Melee"},
            "burst": {"Key": "burst", "AbilityInfoId": "strike_info", "Aspd": 1, "AoeRadius": 2, "AoeAngle": 0,
                "Attack": 40, "StunTime": 0, "TriggerNumber": 2, "AttackType": "Range"},
            "lower": {"Key": "lower", "Aspd": 1, "AoeRadius": 2, "Attack": 40, "Cooldown": 4,
                "AttackType": "melee"}})";
        rows.Files["abilityAoeHeal"] = R"({"mend": {"Key": "mend", "Aspd": 1, "AoeRadius": 3, "HealAmount": 25,
            "TriggerNumber": 3}})";
        rows.Files["abilityAoeDamageSuicide"] = R"({"bomb": {"Key": "bomb", "AoeRadius": 2.5, "Attack": 90,
            "TargetRefreshDuration": 1, "AttackRange": 1, "AttackType": "Melee"}})";
        rows.Files["abilityRunAway"] = R"({"run": {"Key": "run", "Duration": 10, "MoveSpeed": 5}})";
        // The boss row names "run" as the player's ability, which ties it to the row above.
        rows.Files["boss"] = R"({"deep": {"Key": "deep", "BattleTimer": 60, "PlayerAbilityId": "run"}})";
        kit.SetMode(BattleMode::HonorHunt, "deep");
        // A fixed seed makes the random draws the same on each run.
        kit.Random->SetSeed(7);
        kit.Locator.Register<UnitAreaOfEffectSystem>(areas);
        kit.Locator.Register<RangeAttackService>(shots);
        // The same objects are kept in the fixture, so the tests read their records directly.
        kit.Locator.Register<IAnimationService>(animations);
        kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
        kit.Locator.Register<AbilityPivotSharedDataRegistry>(pivots);
        kit.Locator.Register<ModifierService>();
        kit.Locator.Register<HealthService>();
        kit.Locator.Register(std::make_shared<AoeDamageStateMachine>());
        kit.Locator.Register(std::make_shared<AoeHealStateMachine>());
        kit.Locator.Register<AoeDamageService>();
        kit.Locator.Register<AoePullService>();
        kit.Locator.Register<AoeDamageSuicideStateMachine>();
        kit.Locator.Register<AoeDamageSuicideService>();
    }

    // Declared without a body. The specialisations after the class each pick the table for one row
    // type, so a row of another type needs its own, or the program will not link.
    template <class T>
    const T& Row(const std::string& key);

    Unit& Make(F64Vec3 position, CharacterGroup group, std::shared_ptr<const Model::Configs::IUnit> config = {}) {
        // Each unit gets the melee row for its default attack, whatever special abilities are
        // added later.
        Unit& unit = kit.MakeUnit(*rows.AbilityMeleeTable()->Item("melee"), position, group);
        // Without a config the unit keeps the one the kit gave it. A hero or boss config changes
        // how the code under test treats the unit.
        if (config) {
            unit.Config = std::move(config);
        }
        unit.SetIsActive(true);
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    // The unit shares ownership of the state, so the reference stays good while the unit holds it.
    // Adding it to the unit's special attacks is also what lets a disabling of the whole unit
    // reach it.
    template <class TState, class TRow>
    TState& Give(Unit& unit, const TRow& row) {
        auto state = std::make_shared<TState>(unit, row, kit.Locator);
        unit.SpecialAttackStateMachines.Add(row.Key(), state);
        return *state;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            kit.Step();
        }
    }

    // Performs the strike each step until it has hit, with the target given.
    void Strike(Unit& caster, AoeDamageMachineState& state, Unit* target, int steps = 40) {
        // The target is set once, before the loop, so a test can see what the code itself does
        // with it afterwards.
        state.SetTarget(target);
        auto service = kit.Locator.GetInstance<AoeDamageService>();
        // Ends at the first hit or after the given number of steps. Forty steps are nearly two
        // seconds, well beyond the swing of 0.5. A state that has already hit is not performed
        // again.
        for (int i = 0; i < steps && state.AttackCount == 0; ++i) {
            service->Perform(caster, state);
            kit.Step();
        }
    }

    // A point on the ground, with its height at 0.
    static F64Vec3 At(int32_t x, int32_t z) { return F64Vec3(F64(x), F64(0), F64(z)); }

    // Must stay above rows, which is a reference into it, because members are initialised in the
    // order they are declared.
    TestKit::BossFightKit kit;
    Model::Configs::Testing::JsonFixtureRegistry& rows = *kit.Configs;
    std::shared_ptr<Areas> areas = std::make_shared<Areas>();
    std::shared_ptr<Shots> shots = std::make_shared<Shots>();
    std::shared_ptr<Animations> animations = std::make_shared<Animations>();
    std::shared_ptr<AbilityPivotSharedDataRegistry> pivots = std::make_shared<AbilityPivotSharedDataRegistry>();
};

// The row that is found is dereferenced at once, so the key must be one written in SetUp. The same
// goes for the three specialisations that follow.
template <>
const Model::Configs::AbilityAoeDamageConfig& AreaAbilitiesTest::Row(const std::string& key) {
    return *rows.AbilityAoeDamageTable()->Item(key);
}
template <>
const Model::Configs::AbilityAoeHealConfig& AreaAbilitiesTest::Row(const std::string& key) {
    return *rows.AbilityAoeHealTable()->Item(key);
}
template <>
const Model::Configs::AbilityAoePullConfig& AreaAbilitiesTest::Row(const std::string& key) {
    return *rows.AbilityAoePullTable()->Item(key);
}
template <>
const Model::Configs::AbilityAoeDamageSuicideConfig& AreaAbilitiesTest::Row(const std::string& key) {
    return *rows.AbilityAoeDamageSuicideTable()->Item(key);
}

// --- construction ---

TEST_F(AreaAbilitiesTest, StatesTakeTheirReachShapeAndCriteriaFromTheirRows) {
    auto hero = std::make_shared<const Model::Configs::HeroConfig>();
    struct Case {
        std::string row;
        bool heroCaster;
        F64 range;
        std::string type;
        int32_t angle;
        F64 stun;
        bool defaultTarget;
        bool heal;
        int32_t amount;
    };
    // The reach is the area's radius, 2.5, just for the melee strike of a caster that is no hero.
    // A hero's strike, a ranged strike and the heal all get the long distance.
    const F64 far = AoeDamageMachineState::RangeAttackDistance;
    for (const Case& c : {Case{"slam", false, F64::FromFloat(2.5f), "Melee", 120, F64::FromFloat(0.5f), true, false, 70},
                          Case{"slam", true, far, "Melee", 120, F64::FromFloat(0.5f), true, false, 70},
                          Case{"burst", false, far, "Range", 0, F64::Zero, true, false, 40},
                          Case{"mend", false, far, "Range", 0, F64::Zero, false, true, 25}}) {
        Unit& unit = Make(At(0, 0), CharacterGroup::Player, c.heroCaster ? hero : nullptr);
        std::unique_ptr<AoeDamageMachineState> state;
        // The two row types go through different constructors. The heal's row names no attack type
        // and still has to come out as "Range".
        if (c.heal) {
            state = std::make_unique<AoeDamageMachineState>(unit, Row<Model::Configs::AbilityAoeHealConfig>(c.row),
                                                            kit.Locator);
        } else {
            state = std::make_unique<AoeDamageMachineState>(
                unit, Row<Model::Configs::AbilityAoeDamageConfig>(c.row), kit.Locator);
        }
        SCOPED_TRACE(c.row + (c.heroCaster ? " hero" : ""));
        EXPECT_EQ(state->AttackRange(), c.range);
        EXPECT_EQ(state->MinAttackDistance(), F64::Zero);
        EXPECT_EQ(state->AttackDuration(), F64::One);
        EXPECT_EQ(state->AttackType, c.type);
        EXPECT_EQ(state->AoeAngle, c.angle);
        EXPECT_EQ(state->StunTime, c.stun);
        EXPECT_EQ(state->UseDefaultTarget, c.defaultTarget);
        EXPECT_EQ(state->IsHeal, c.heal);
        EXPECT_EQ(state->AoeDamage, c.amount);
        EXPECT_EQ(state->RotationMode(), RotationMode::FreezeIfAttacking);
        // Compares addresses: both accessors must return the same object, not two equal ones.
        EXPECT_EQ(&state->AbilityInfo(), &state->Ability());
    }
    // The heal's cooldown provider is 0 and its criteria count triggers; the strike with a
    // cooldown waits it out.
    Unit& unit = Make(At(0, 0), CharacterGroup::Player);
    AoeDamageMachineState heal(unit, Row<Model::Configs::AbilityAoeHealConfig>("mend"), kit.Locator);
    EXPECT_EQ(heal.CooldownDuration(), F64::Zero);
    // The criteria are held through a base pointer, so the cast tells which kind the row's fields
    // selected.
    EXPECT_NE(dynamic_cast<const TriggerNumberAttackCriteria*>(heal.Criteria.get()), nullptr);
    AoeDamageMachineState slam(unit, Row<Model::Configs::AbilityAoeDamageConfig>("slam"), kit.Locator);
    EXPECT_EQ(slam.CooldownDuration(), F64(4));
    EXPECT_NE(dynamic_cast<const CooldownAttackCriteria*>(slam.Criteria.get()), nullptr);
}

// --- the strike ---

TEST_F(AreaAbilitiesTest, MeleeStrikeLaysOneAreaAtItsPivotWithTheSourceEffectOnDuringTheHit) {
    Unit& caster = Make(At(0, 0), CharacterGroup::Player);
    Unit& enemy = Make(At(0, 2), CharacterGroup::Enemy);
    AbilityPivotSharedData pivot;
    // The caster stands at the origin, so the pivot's offset of (0, 1) is also the place where the
    // area must lie.
    pivot.Pivots.SetItem("meleeAoe", AbilityPivotSharedDataEntry{At(0, 1), FixMath::F64Quat::Identity(), {}});
    // Pivots are filed under the key of the caster's config, which is how the strike finds them.
    pivots->Set(caster.Config->Key(), pivot);
    auto& state = Give<AoeDamageMachineState>(caster, Row<Model::Configs::AbilityAoeDamageConfig>("slam"));
    // Returns soon after the hit, while the source effect is still on. That is why the removal is
    // checked after further steps.
    Strike(caster, state, &enemy);

    ASSERT_EQ(areas->Hits.size(), 1u);
    const auto& hit = areas->Hits.front();
    EXPECT_EQ(hit.Amount, F64(70));
    EXPECT_EQ(hit.Radius, F64::FromFloat(2.5f));
    EXPECT_EQ(hit.Position, At(0, 1));
    EXPECT_EQ(hit.Source, &caster);
    EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
    EXPECT_EQ(hit.StunTime, F64::FromFloat(0.5f));
    EXPECT_EQ(hit.Angle, 120);
    EXPECT_TRUE(hit.CountsRadii);
    EXPECT_FALSE(hit.IsDefaultAttack);
    EXPECT_FALSE(hit.IsHeal);
    const auto* glow = rows.EffectTable()->Item("glow");
    ASSERT_FALSE(kit.Effects->Calls.empty());
    EXPECT_EQ(kit.Effects->Calls.front().What, "apply");
    EXPECT_EQ(kit.Effects->Calls.front().Target, &caster);
    EXPECT_EQ(kit.Effects->Calls.front().Source, &caster);
    EXPECT_EQ(kit.Effects->Calls.front().Effect, glow);
    // Nothing performs the strike during these steps, so no second one can start. Exactly two
    // calls are expected: the effect put on, then taken off.
    Steps(40);
    ASSERT_EQ(kit.Effects->Calls.size(), 2u);
    EXPECT_EQ(kit.Effects->Calls.back().What, "remove");
    EXPECT_EQ(kit.Effects->Calls.back().Effect, glow);
}

TEST_F(AreaAbilitiesTest, StrikeReadsTheSideAndThePivotAtTheHit) {
    // Standing away from the origin, the caster's own place cannot be confused with a zero
    // position.
    Unit& caster = Make(At(3, 0), CharacterGroup::Player);
    Unit& enemy = Make(At(3, 2), CharacterGroup::Enemy);
    auto& state = Give<AoeDamageMachineState>(caster, Row<Model::Configs::AbilityAoeDamageConfig>("slam"));
    state.SetTarget(&enemy);
    // Starts the swing while the caster is still on the player's side.
    kit.Locator.GetInstance<AoeDamageService>()->Perform(caster, state);
    // Won over during the swing; no "meleeAoe" pivot, so the caster's own place.
    caster.Group = CharacterGroup::Enemy;
    // The same swing runs to its hit. The area must be aimed at the Player group, the opponents of
    // the side the caster is on by then.
    Strike(caster, state, &enemy);
    ASSERT_EQ(areas->Hits.size(), 1u);
    EXPECT_EQ(areas->Hits.front().TargetGroup, CharacterGroup::Player);
    EXPECT_EQ(areas->Hits.front().Position, At(3, 0));
}

TEST_F(AreaAbilitiesTest, RangedStrikeAndHealFlyAtWhereTheTargetStoodWhenItDiedDuringTheSwing) {
    Unit& caster = Make(At(0, 0), CharacterGroup::Player);
    Unit& enemy = Make(At(0, 8), CharacterGroup::Enemy);
    auto& burst = Give<AoeDamageMachineState>(caster, Row<Model::Configs::AbilityAoeDamageConfig>("burst"));
    burst.SetTarget(&enemy);
    auto service = kit.Locator.GetInstance<AoeDamageService>();
    EXPECT_EQ(service->Perform(caster, burst), UnitActionResult::Done);
    // Killed during the swing: its place was taken when the swing began.
    enemy.Position = At(0, 9);
    enemy.SetIsActive(false);
    burst.SetTarget(nullptr);
    // Perform is not called here. The timer set at the start of the swing has to bring about the
    // hit by itself.
    for (int i = 0; i < 40 && burst.AttackCount == 0; ++i) {
        kit.Step();
    }
    ASSERT_EQ(shots->List.size(), 1u);
    EXPECT_EQ(shots->List[0].Key, "rangeAoe");
    // No living target goes with the shot, so the stored position is what directs it.
    EXPECT_EQ(shots->List[0].Target, nullptr);
    EXPECT_EQ(shots->List[0].Damage, F64(40));
    EXPECT_EQ(shots->List[0].TargetPosition, At(0, 8));
    EXPECT_FALSE(shots->List[0].IsHeal);

    Unit& ally = Make(At(2, 0), CharacterGroup::Player);
    auto& mend = Give<AoeDamageMachineState>(caster, Row<Model::Configs::AbilityAoeHealConfig>("mend"));
    // The heal goes through the same service as the strike, aimed at a unit of the caster's own
    // side.
    Strike(caster, mend, &ally);
    ASSERT_EQ(shots->List.size(), 2u);
    EXPECT_EQ(shots->List[1].Target, &ally);
    EXPECT_EQ(shots->List[1].Angle, 0);
    EXPECT_EQ(shots->List[1].StunTime, F64::Zero);
    EXPECT_TRUE(shots->List[1].IsHeal);
    // Driven by the strike's machine, so the target stays after the hit.
    EXPECT_EQ(mend.Target(), &ally);
}

// The hit itself, for its errors.
struct OpenStrike : AoeDamageStateMachine {
    using AoeDamageStateMachine::PerformAttack;
};

TEST_F(AreaAbilitiesTest, BadAttackTypesAndMissingShotPivotsFailClearly) {
    OpenStrike strike;
    // Built by hand and not fetched from the locator, so it has to be initialised here.
    strike.Initialize(kit.Locator);
    Unit& caster = Make(At(0, 0), CharacterGroup::Player);
    Unit& enemy = Make(At(0, 1), CharacterGroup::Enemy);
    auto& lower = Give<AoeDamageMachineState>(caster, Row<Model::Configs::AbilityAoeDamageConfig>("lower"));
    lower.SetTarget(&enemy);
    try {
        // Called directly, without a swing, so the exception reaches the test. Attack types are
        // compared with their case, so "melee" is not "Melee".
        strike.PerformAttack(lower);
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "AttackType");
        EXPECT_EQ(error.Message(), "Attack type 'melee' is not supported");
    }
    // In a battle the swing's timer reports it and the step goes on.
    Strike(caster, lower, &enemy);
    ASSERT_FALSE(kit.Log->Lines.empty());
    EXPECT_NE(kit.Log->Lines.back().text.find("Attack type 'melee' is not supported"), std::string::npos);

    auto ballistics = std::make_shared<BallisticSharedDataRegistry>();
    // The real shooting helper and what it looks up are registered just for this test; the others
    // record shots without it.
    kit.Locator.Register<BallisticSharedDataRegistry>(ballistics);
    // An empty table of behaviours is enough, since the expected error comes from the pivot
    // lookup.
    kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>(
        [] { return ProjectileBehaviourTypeConverter::Table{}; }));
    kit.Locator.Register<ProjectileBehaviourTypeConverter>();
    kit.Locator.Register<DefaultShootProjectileHelper>();
    shots->Helper = kit.Locator.GetInstance<DefaultShootProjectileHelper>();
    Unit& archer = Make(At(5, 0), CharacterGroup::Player);
    auto& burst = Give<AoeDamageMachineState>(archer, Row<Model::Configs::AbilityAoeDamageConfig>("burst"));
    burst.SetTarget(&enemy);
    // The archer has a ballistic entry, but without pivots. The error is therefore about the pivot
    // "rangeAoe" and not about an unknown unit.
    ballistics->Set(archer.Config->Key(), BallisticSharedData{});
    try {
        // A ranged strike goes to Shots, which passes it to the helper set above, and the error
        // comes back through both.
        strike.PerformAttack(burst);
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), "Could not find ballistic data pivot 'rangeAoe' for '" + archer.Config->Key() + "'");
    }
}

// --- the pull ---

struct PullFixture : AreaAbilitiesTest {
    void SetUp() override {
        // The base set-up comes first because Make needs its rows and the locator. Both units are
        // placed before the war starts.
        AreaAbilitiesTest::SetUp();
        player = &Make(At(0, 20), CharacterGroup::Player);
        // The boss config marks this unit as a boss. It stands at the origin, with the player 20
        // away.
        boss = &Make(At(0, 0), CharacterGroup::Enemy, std::make_shared<const Model::Configs::BossConfig>());
        kit.StartWar();
    }
    AoePullMachineState& Pull(const std::string& row = "pull") {
        return Give<AoePullMachineState>(*boss, Row<Model::Configs::AbilityAoePullConfig>(row));
    }
    // One call starts the pull. The later stages move on by timers, so the tests go on with steps
    // alone.
    UnitActionResult Perform(AoePullMachineState& state) {
        return kit.Locator.GetInstance<AoePullService>()->Perform(*boss, state);
    }
    Unit* player = nullptr;
    Unit* boss = nullptr;
};

TEST_F(PullFixture, StagesRunOnTimersFromTheSwingToTheCooldown) {
    auto& state = Pull();
    EXPECT_EQ(Perform(state), UnitActionResult::Done);
    EXPECT_EQ(state.State(), AttackState::PreAttack);
    EXPECT_EQ(state.PullState, Stage::Pulling);
    // The animation is played for the row's Aspd of 2, which covers swing, pull and the rest
    // together.
    EXPECT_EQ(animations->Played, (std::vector<std::string>{"Ulta " + F64(2).ToString()}));
    EXPECT_TRUE(state.TimerEntries().ContainsKey(AttackState::PreAttack));
    // Performing again in the middle of the swing still answers Done.
    EXPECT_EQ(Perform(state), UnitActionResult::Done);

    // A step is slightly shorter than 0.05 s, so ten fall just short of 0.5 s and the eleventh
    // passes it. For the same reason 1 s takes 21 steps and 3 s takes 61.
    Steps(11);  // the swing: 0.5 s, in steps a little under 1/20 s
    EXPECT_TRUE(kit.Pull->IsPullOf(state));
    EXPECT_FALSE(state.TimerEntries().ContainsKey(AttackState::PreAttack));
    // While pulled, the player's unit is given a place to move to and may not attack.
    ASSERT_TRUE(player->OverriddenMoveTarget());
    EXPECT_FALSE(player->DefaultAttackState->ShouldAttack);
    // The area belongs to the end of the pull, so there must be none yet.
    EXPECT_TRUE(areas->Hits.empty());

    Steps(21);  // the pull: 1 s
    // The field has been let go by the time the blast is laid down.
    EXPECT_FALSE(kit.Pull->IsPullOf(state));
    EXPECT_EQ(state.PullState, Stage::Fire);
    EXPECT_EQ(Perform(state), UnitActionResult::Done);
    EXPECT_TRUE(state.ToString().ends_with(", PullState: Fire")) << state.ToString();
    ASSERT_EQ(areas->Hits.size(), 1u);
    const auto& blast = areas->Hits.front();
    EXPECT_EQ(blast.Amount, F64(50));
    EXPECT_EQ(blast.Position, boss->Position);
    EXPECT_EQ(blast.TargetGroup, CharacterGroup::Player);
    // The row's stun of 1.5 stays on the state, as the next line checks, and is not handed to the
    // area.
    EXPECT_EQ(blast.StunTime, F64::Zero);
    EXPECT_EQ(state.StunTime, F64::FromFloat(1.5f));
    EXPECT_EQ(blast.Angle, 90);
    // Unlike the strike's area, this one is laid down without counting the units' radii.
    EXPECT_FALSE(blast.CountsRadii);
    EXPECT_FALSE(blast.IsDefaultAttack);

    Steps(11);  // the rest of the animation: 2 - (1 + 0.5)
    EXPECT_EQ(animations->Played.back(), "Idle " + F64(4).ToString());
    EXPECT_FALSE(kit.MoveToBoss->IsBlocked());
    EXPECT_EQ(state.State(), AttackState::CoolDown);
    EXPECT_EQ(state.PullState, Stage::Cooldown);
    // The cooldown timer is filed twice, in its own field and among the state's timers, and the
    // two must agree.
    ASSERT_TRUE(state.CooldownTimerId);
    EXPECT_EQ(state.TimerEntries().Item(AttackState::CoolDown), *state.CooldownTimerId);
    // During the cooldown a call is skipped, where during the pull it answered Done.
    EXPECT_EQ(Perform(state), UnitActionResult::Skipped);
    EXPECT_FALSE(state.CheckCriteria());

    Steps(61);  // the cooldown: 3 s
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_EQ(state.PullState, Stage::NotStarted);
    // The id is cleared together with the state, so a set id means a cooldown that is still
    // running.
    EXPECT_FALSE(state.CooldownTimerId);
    EXPECT_TRUE(state.CheckCriteria());
}

TEST_F(PullFixture, AShortAnimationEndsAtTheNextTimerUpdateAfterTheBlast) {
    auto& state = Pull("short");
    Perform(state);
    // Eleven steps for the swing and 21 for the pull, which leads exactly to the blast.
    Steps(32);
    ASSERT_EQ(state.PullState, Stage::Fire);
    // 1 - (1 + 0.5) is negative.
    kit.Step();
    EXPECT_EQ(state.PullState, Stage::Cooldown);
}

TEST_F(PullFixture, WhileTheFieldRunsAwayThePullIsIgnoredButTheStagesRun) {
    auto& state = Pull();
    // The run lasts 10 s and the 32 steps below take about 1.6 s, so it is active throughout.
    kit.Away->Start(*rows.AbilityRunAwayTable()->Item("run"));
    ASSERT_TRUE(kit.Away->IsActive());
    Perform(state);
    Steps(11);
    EXPECT_FALSE(kit.Pull->IsPullOf(state));
    Steps(21);
    // The stages keep their timing and the blast still comes, although the field was not pulled.
    EXPECT_EQ(state.PullState, Stage::Fire);
    EXPECT_EQ(areas->Hits.size(), 1u);
}

TEST_F(PullFixture, DisablingTheBossMidPullHandsTheFieldBackAndThePullCanStartAgain) {
    auto& state = Pull();
    Perform(state);
    // The swing ends at step 11 and the pull would last 21 more, so step 15 lies inside it.
    Steps(15);
    // These three are checked first, so the opposite results after the disabling show a real
    // change.
    ASSERT_TRUE(kit.Pull->IsPullOf(state));
    ASSERT_TRUE(kit.MoveToBoss->IsBlocked());
    ASSERT_FALSE(player->DefaultAttackState->ShouldAttack);

    // Works on the whole unit and must reach the pull through the unit's special attacks. Whatever
    // the pull took over, the blocked movement and the player's attack, has to be given back at
    // once.
    AttackStateService::DisableAttack(*boss);
    EXPECT_FALSE(kit.Pull->IsPullOf(state));
    EXPECT_TRUE(player->DefaultAttackState->ShouldAttack);
    EXPECT_FALSE(kit.MoveToBoss->IsBlocked());
    EXPECT_EQ(state.PullState, Stage::NotStarted);
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_TRUE(state.PullCompleteTimerId.empty());
    // The killed stage timer never blasts.
    Steps(40);
    EXPECT_TRUE(areas->Hits.empty());

    AttackStateService::EnableAttack(*boss);
    // A pull broken off in this way leaves no cooldown behind, so the next can start at once.
    EXPECT_TRUE(state.CheckCriteria());
    EXPECT_EQ(Perform(state), UnitActionResult::Done);
    EXPECT_EQ(state.PullState, Stage::Pulling);
    Steps(11);
    EXPECT_TRUE(kit.Pull->IsPullOf(state));
}

TEST_F(PullFixture, AResetDuringTheSwingOrTheCooldownOnlyStartsOver) {
    auto& state = Pull();
    Perform(state);
    // Five of the eleven steps of the swing, so the pull itself has not begun.
    Steps(5);
    state.Reset();
    EXPECT_EQ(state.PullState, Stage::NotStarted);
    Steps(20);
    // The swing's timer is gone: the field was never pulled.
    EXPECT_FALSE(kit.Pull->IsPullOf(state));
    EXPECT_FALSE(kit.MoveToBoss->IsBlocked());

    Perform(state);
    // Swing, pull and the rest of the animation, one after the other, end in the cooldown.
    Steps(11 + 21 + 11);
    ASSERT_EQ(state.PullState, Stage::Cooldown);
    ASSERT_FALSE(state.CheckCriteria());
    // A reset also lifts the cooldown: the criteria fail just before it and hold right after it.
    state.Reset();
    EXPECT_EQ(state.PullState, Stage::NotStarted);
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_TRUE(state.CheckCriteria());
}

TEST_F(PullFixture, ALocationWithoutPullAreasFailsWithTheLocationsError) {
    auto data = std::make_shared<LocationSharedData>();
    data->LocationName = "bare cave";
    // The location has a name but no areas. It replaces the kit's own before the pull is
    // performed.
    kit.Location->SetCurrentSharedData("bare", data);
    auto& state = Pull();
    // Stands outside the try block because the areas are not needed yet. They are looked up when
    // the swing ends, within the eleven steps below, and the error must come out of the step to
    // the test.
    Perform(state);
    try {
        Steps(11);
        FAIL() << "no error";
    } catch (const Ember::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("has no areas in group 'Pull'"), std::string::npos) << error.what();
    }
}

// --- the bomb ---

struct BombFixture : AreaAbilitiesTest {
    // Pairs of a unit and a flag, as recorded by the kit's move service: true when a charge is
    // switched on and false when it is switched off.
    std::vector<std::pair<Unit*, bool>>& Charges() { return kit.Moves->Charges; }
};

TEST_F(BombFixture, FirstPerformHooksTheUnitAndTheSelfKillSetsOffOneBlastWhereItStands) {
    Unit& bomb = Make(At(0, 0), CharacterGroup::Player);
    Unit& boss = Make(At(0, 1), CharacterGroup::Enemy, std::make_shared<const Model::Configs::BossConfig>());
    auto& state = Give<AoeDamageSuicideMachineState>(bomb, Row<Model::Configs::AbilityAoeDamageSuicideConfig>("bomb"));
    // Set before the subscription, so the list below holds just what the ability changes.
    bomb.SetOverriddenMoveTarget(At(9, 9));
    std::vector<std::optional<F64Vec3>> targets;
    auto watch = bomb.OnOverridenMoveTargetChanged.Subscribe(
        [&](const std::optional<F64Vec3>& value) { targets.push_back(value); });
    state.SetTarget(&boss);
    auto service = kit.Locator.GetInstance<AoeDamageSuicideService>();
    service->Perform(bomb, state);
    EXPECT_TRUE(state.IsSubscribedToDeath);
    EXPECT_FALSE(state.RefreshTargetTimerId.empty());
    // Exactly one change, to no target: the first call frees the unit from the move order it had.
    EXPECT_EQ(targets, (std::vector<std::optional<F64Vec3>>{std::nullopt}));
    EXPECT_EQ(Charges(), (std::vector<std::pair<Unit*, bool>>{{&bomb, true}}));
    const std::string timer = state.RefreshTargetTimerId;
    service->Perform(bomb, state);
    // The second call must keep the same timer. A new id would mean that the unit had been hooked
    // twice, and two handlers would give two blasts.
    EXPECT_EQ(state.RefreshTargetTimerId, timer);

    // The boss stands at a distance of 1, which is the row's attack range, so the bomb does not
    // have to move. The loop ends when it has killed itself or after forty steps.
    for (int i = 0; i < 40 && bomb.Health > F64::Zero; ++i) {
        service->Perform(bomb, state);
        kit.Step();
    }
    EXPECT_LE(bomb.Health, F64::Zero);
    ASSERT_EQ(areas->Hits.size(), 1u);
    const auto& blast = areas->Hits.front();
    EXPECT_EQ(blast.Amount, F64(90));
    EXPECT_EQ(blast.Radius, F64::FromFloat(2.5f));
    EXPECT_EQ(blast.Position, At(0, 0));
    EXPECT_EQ(blast.TargetGroup, CharacterGroup::Enemy);
    // The row gives no angle, so the blast is a full circle.
    EXPECT_EQ(blast.Angle, 360);
    EXPECT_EQ(blast.StunTime, F64::Zero);
    EXPECT_TRUE(blast.CountsRadii);
    // Follows from the boss config of the target; the ordinary enemy in the next test gives false.
    EXPECT_TRUE(blast.TargetIsBoss);
    EXPECT_EQ(Charges(), (std::vector<std::pair<Unit*, bool>>{{&bomb, true}, {&bomb, false}}));
    // The handler is gone: a further damage does not blast again.
    bomb.Damaged.Invoke(bomb, Damage(&bomb, &bomb, F64::One, "Melee", false, nullptr, F64::One, false));
    EXPECT_EQ(areas->Hits.size(), 1u);
}

TEST_F(BombFixture, OnlyALethalDamageBlastsAndTheRefreshResetsUntilTheUnitIsGone) {
    struct Case {
        const char* name;
        bool lethal;
    };
    for (Case c : {Case{"killed by an enemy", true}, Case{"left without a lethal damage", false}}) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by both cases, so the first one's blast must not be counted in
        // the second.
        areas->Hits.clear();
        Unit& bomb = Make(At(0, 0), CharacterGroup::Player);
        // Thirty away is far beyond the attack range of 1, so the bomb does not set itself off
        // while the refresh is watched.
        Unit& enemy = Make(At(0, 30), CharacterGroup::Enemy);
        auto& state =
            Give<AoeDamageSuicideMachineState>(bomb, Row<Model::Configs::AbilityAoeDamageSuicideConfig>("bomb"));
        state.SetTarget(&enemy);
        kit.Locator.GetInstance<AoeDamageSuicideService>()->Perform(bomb, state);
        // Approaching: the refresh drops the target every second, again and again.
        Steps(21);
        EXPECT_EQ(state.Target(), nullptr);
        state.SetTarget(&enemy);
        // With the 21 steps before, that makes 41, just past the second refresh at 2 s. The target
        // set in between must be gone again, which shows that the timer repeats.
        Steps(20);
        EXPECT_EQ(state.Target(), nullptr);
        // Health is set by hand and the event raised directly. Both cases report the same damage
        // of 10, so the health that is left decides about the blast, not the size of the damage.
        bomb.Health = c.lethal ? F64::Zero : F64(50);
        bomb.Damaged.Invoke(bomb, Damage(&enemy, &bomb, F64(10), "Melee", false, nullptr, F64(10), false));
        EXPECT_EQ(areas->Hits.size(), c.lethal ? 1u : 0u);
        if (c.lethal) {
            EXPECT_FALSE(areas->Hits.front().TargetIsBoss);
        }
        bomb.SetIsActive(false);
        // Set once more so that a refresh still running would be seen to clear it.
        state.SetTarget(&enemy);
        Steps(21);
        // Inactive: the refresh has killed itself and leaves the state alone.
        EXPECT_EQ(state.Target(), &enemy);
        F64 remaining;
        // The state keeps the old id, but the timer service no longer knows it, so the timer has
        // ended and does not just skip its work.
        EXPECT_FALSE(kit.Timers->TryGetRemaining(state.RefreshTargetTimerId, remaining));
    }
}

}  // namespace
}  // namespace Battle

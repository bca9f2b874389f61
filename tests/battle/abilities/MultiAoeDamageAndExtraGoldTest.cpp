// The repeated area damage (its state's reach, the hit rows on the multi-hit timers, the melee
// areas at their pivots, the shots at the start position or the final pivot, the reset) and the
// extra-gold ring (the cast, the rounding of the reward, one mark per unit id, the set-up), with
// the growing damage areas and the gold rings on hand-placed units.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/BossFightKit.h"
#include "base/Exceptions.h"
#include "battle/combat/ExtraGoldMachineState.h"
#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/systems/ExtraGoldStateMachine.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"
#include "battle/systems/UnitExtraGoldAreaSystem.h"
#include "battle/world/IAnimationService.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/BossConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Points lie on the ground plane: the arguments are x and z, and the height stays zero. At(0, 5)
// is five units along z.
F64Vec3 At(int32_t x, int32_t z) { return F64Vec3(F64(x), F64::Zero, F64(z)); }

// The damage areas the machine asks for, with the step they were asked in.
class DamageAreas final : public UnitDamageOverTimeAoeSystem {
public:
    // The fields stand in the order in which AddAoe lists them in its braces. Neighbours such as
    // StartRadius and EndRadius share a type, so swapping two of them would still compile and
    // quietly mix up the values. State is kept as a bare pointer, for an identity check.
    struct Area {
        int Step;
        F64 Damage;
        std::optional<std::string> AttackType;
        F64 StartRadius;
        F64 EndRadius;
        F64 Duration;
        F64Vec3 Position;
        CharacterGroup TargetGroup;
        bool IsApplyToHeroes;
        int32_t Angle;
        const Model::Configs::EffectConfig* TargetEffect;
        MultiAoeDamageMachineState* State;
        F64 RectX;
        F64 RectZ;
    };
    // Keeps the address of the fixture's counter, not its value, so each record reads the step
    // current at the time of the call. The counter has to outlive this object's use.
    explicit DamageAreas(const int& step) : step_(&step) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    // Only records the request: no area grows and nobody is hurt, so the enemy's health plays no
    // part in these tests. The unmodified damage is dropped.
    void AddAoe(Unit& /*source*/, F64 damage, std::optional<std::string> attackType, F64 startRadius, F64 endRadius,
                F64 duration, F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes, int32_t aoeAngle,
                const Model::Configs::EffectConfig* targetEffect, MultiAoeDamageMachineState* state,
                F64 /*unmodifiedDamage*/, F64 aoeRectSizeX, F64 aoeRectSizeZ) override {
        List.push_back({*step_, damage, attackType, startRadius, endRadius, duration, position, targetGroup,
                        isApplyToHeroes, aoeAngle, targetEffect, state, aoeRectSizeX, aoeRectSizeZ});
    }
    std::vector<Area> List;

private:
    const int* step_;
};

class Shots final : public RangeAttackService {
public:
    // TargetPosition is optional because a shot may name just a unit. The hit test checks it apart
    // from Target, since a shot can carry both.
    struct Shot {
        int Step;
        std::string Key;
        Unit* Target;
        F64 Damage;
        F64 AoeRadius;
        std::optional<F64Vec3> TargetPosition;
        bool IsDefaultAttack;
        const Model::Configs::EffectConfig* SourceEffect;
        const Model::Configs::EffectConfig* TargetEffect;
    };
    explicit Shots(const int& step) : step_(&step) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    std::shared_ptr<RangeProjectile> ShootProjectile(
        const std::string& key, Unit& /*source*/, Unit* target, F64 damage, F64 aoeRadius, int32_t /*damageAngle*/,
        F64 /*stunTime*/, std::optional<std::string> /*attackType*/, const Model::Configs::EffectConfig* sourceEffect,
        const Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack, AttackMachineState* /*state*/,
        F64 /*unmodifiedDamage*/, std::optional<F64Vec3> targetPosition, std::optional<F64> /*durPerMeter*/,
        bool /*isHeal*/, std::optional<F64Vec3> /*startPosition*/) override {
        List.push_back({*step_, key, target, damage, aoeRadius, targetPosition, isDefaultAttack, sourceEffect,
                        targetEffect});
        // No projectile is made, so the calling machine gets null back and no flight or impact
        // follows.
        return nullptr;
    }
    std::vector<Shot> List;

private:
    const int* step_;
};

// Takes no step counter, unlike the two recorders above: the gold test checks what was asked for
// and waits for it with a bounded loop.
class GoldRings final : public UnitExtraGoldAreaSystem {
public:
    struct Ring {
        Unit* Source;
        F64 Multiplier;
        F64 StartRadius;
        F64 EndRadius;
        F64 Duration;
        F64Vec3 Position;
        CharacterGroup TargetGroup;
        bool IsApplyToHeroes;
        int32_t Angle;
        const Model::Configs::EffectConfig* TargetEffect;
    };
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(Unit& source, F64 goldMultiplier, F64 startRadius, F64 endRadius, F64 duration, F64Vec3 position,
                CharacterGroup targetGroup, bool isApplyToHeroes, int32_t aoeAngle,
                const Model::Configs::EffectConfig* targetEffect) override {
        List.push_back({&source, goldMultiplier, startRadius, endRadius, duration, position, targetGroup,
                        isApplyToHeroes, aoeAngle, targetEffect});
    }
    std::vector<Ring> List;
};

// Every animation a second long, swung at its half.
class HalfSwings final : public IAnimationService {
public:
    std::optional<F64> GetSwingProportion(Unit&, CharacterAnimationType) override { return F64::Half; }
    F64 GetSwingDuration(Unit&, CharacterAnimationType) override { return F64::Zero; }
    F64 GetAnimationDuration(Unit&, CharacterAnimationType) override { return F64::One; }
    void ForceSetAnimationFlag(Unit&, bool) override {}
    // Keeps the types in playing order; speed and unit are dropped. The gold test searches this
    // list for the cast's animation.
    void SetAnimation(Unit&, CharacterAnimationType type, F64) override { Played.push_back(type); }
    void ResetAnimation(Unit&, CharacterAnimationType, bool) override {}
    void UpdateIdle(Unit&) override {}
    void UpdateTeleport(Unit&) override {}
    std::optional<F64> GetSwingProportion(const std::string&, CharacterAnimationType) override { return F64::Half; }
    std::vector<CharacterAnimationType> Played;
};

// The hit itself, open to the test.
class Open final : public MultiAoeDamageStateMachine {
public:
    using MultiAoeDamageStateMachine::PerformSingleAttack;
};

class MultiAoeDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        rows.Files["abilityMelee"] = R"({"melee": {"Key": "melee", "AttackType": "Melee"}})";
        rows.Files["effect"] = R"({"cut": {"Key": "cut"}, "glow": {"Key": "glow"}, "fortune": {"Key": "fortune"}})";
        // "k" carries both effects, so a shot can be checked for its source and its target effect.
        // "g" has a target effect alone, the one the gold ring passes on.
        rows.Files["abilityInfo"] = R"({"k": {"Key": "k", "SourceEffectId": "glow", "TargetEffectId": "cut"},
            "g": {"Key": "g", "TargetEffectId": "fortune"}})";
        // "flurry" is the complete ability. "wrong" has an animation name that is refused, "odd"
        // leads to an unsupported attack type, and "bare" has no hit rows below.
        rows.Files["abilityMultiAoeDamage"] = R"({
            "flurry": {"Key": "flurry", "AbilityInfoId": "k", "Aspd": 2, "Cooldown": 3, "AnimationType": "Ulta"},
            "odd": {"Key": "odd", "AbilityInfoId": "k", "Aspd": 2, "Cooldown": 3, "AnimationType": "Attack"},
            "wrong": {"Key": "wrong", "AbilityInfoId": "k", "Aspd": 2, "Cooldown": 3, "AnimationType": "Twirl"},
            "bare": {"Key": "bare", "AbilityInfoId": "k", "Aspd": 2, "Cooldown": 3}})";
        // Rows join their ability through MultiAoeDamageAbilityId. A row's Cooldown is the wait
        // after that hit: f1's 0.2 separates it from f2, and f2's 0.3 separates that from f3. The
        // 9 on f3 has no hit after it to delay, and the attack still ends after about 2 s. "w1"
        // lets the "wrong" state be built, so that its error comes from the animation lookup.
        rows.Files["abilityMultiAoeDamageHit"] = R"({
            "f1": {"Key": "f1", "MultiAoeDamageAbilityId": "flurry", "AoeRadius": 2, "AoeAngle": 90, "Attack": 10,
                "Cooldown": 0.2, "Duration": 0.5, "AttackType": "Melee"},
            "f2": {"Key": "f2", "MultiAoeDamageAbilityId": "flurry", "AoeRadius": 1.5, "AoeAngle": 30, "Attack": 20,
                "Cooldown": 0.3, "AttackType": "Range"},
            "f3": {"Key": "f3", "MultiAoeDamageAbilityId": "flurry", "AoeRadius": 0, "Attack": 30, "Cooldown": 9,
                "Duration": 0, "AoeRectSizeX": 2, "AoeRectSizeZ": 3, "AttackType": "Melee"},
            "w1": {"Key": "w1", "MultiAoeDamageAbilityId": "wrong", "AoeRadius": 2, "Attack": 10, "AttackType": "Melee"},
            "o1": {"Key": "o1", "MultiAoeDamageAbilityId": "odd", "AoeRadius": 2, "Attack": 10, "Cooldown": 0.2,
                "AttackType": "Slam"}})";
        rows.Files["abilityAoeExtraGold"] = R"({"gold": {"Key": "gold", "AbilityInfoId": "g", "Aspd": 1,
            "AoeRadius": 6, "Cooldown": 4, "GoldMultiplier": 1.5}})";
        // The recorders are registered under the base types they stand in for, so a lookup by base
        // type finds them. The fixture keeps its own pointers to read the lists.
        kit.Locator.Register<UnitDamageOverTimeAoeSystem>(areas);
        kit.Locator.Register<UnitExtraGoldAreaSystem>(rings);
        kit.Locator.Register<RangeAttackService>(shots);
        kit.Locator.Register<IAnimationService>(animations);
        kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
        kit.Locator.Register<AbilityPivotSharedDataRegistry>(pivots);
        kit.Locator.Register(std::make_shared<MultiAoeDamageStateMachine>());
        kit.Locator.Register<MultiAoeDamageService>();
        kit.Locator.Register<ExtraGoldStateMachine>();
        kit.Locator.Register<ExtraGoldService>();
    }

    // Without a config the unit keeps the one the kit gave it. A given config is put in before the
    // unit is activated, and before Give builds a state that depends on it.
    Unit& Make(F64Vec3 position, CharacterGroup group, std::shared_ptr<const Model::Configs::IUnit> config = {}) {
        Unit& unit = kit.MakeUnit(*rows.AbilityMeleeTable()->Item("melee"), position, group);
        if (config) {
            unit.Config = std::move(config);
        }
        unit.SetIsActive(true);
        return unit;
    }

    // The state is shared with the unit's SpecialAttackStateMachines, which keeps the returned
    // reference valid after this method ends. If the constructor throws, as for "bare", nothing
    // has been added to the unit.
    MultiAoeDamageMachineState& Give(Unit& unit, const std::string& row) {
        auto state = std::make_shared<MultiAoeDamageMachineState>(
            unit, *rows.AbilityMultiAoeDamageTable()->Item(row), kit.Locator);
        unit.SpecialAttackStateMachines.Add(row, state);
        return *state;
    }

    // Pivots are stored under the config's key, not per unit, so units with the same config share
    // them. Rotations are identity, and the casters that use them stand at the origin, so the
    // offsets can be compared directly with world positions.
    void SetPivots(const Unit& unit, const std::vector<std::pair<std::string, F64Vec3>>& list) {
        AbilityPivotSharedData data;
        for (const auto& [name, offset] : list) {
            data.Pivots.SetItem(name, AbilityPivotSharedDataEntry{offset, FixMath::F64Quat::Identity(), {}});
        }
        pivots->Set(unit.Config->Key(), data);
    }

    // Through the service each step, the timers after it, until the state idles again.
    void Run(Unit& unit, AttackMachineState& state, int steps = 120) {
        auto service = kit.Locator.GetInstance<MultiAoeDamageService>();
        for (int i = 0; i < steps; ++i) {
            service->Perform(unit, state);
            // Both states mean that the attack itself is finished; which of them follows makes no
            // difference to the measured length.
            const bool over = state.State() == AttackState::CoolDown || state.State() == AttackState::Hold;
            // Only the first finished step is kept, though the loop runs on for all its steps. A
            // caller that measures again must set endStep back to -1 first.
            if (over && endStep < 0) {
                endStep = step;
            }
            // The counter rises before the kit steps, so a hit fired by a timer inside kit.Step
            // carries the new number. The same order is needed wherever a test steps by hand, or
            // the gaps between records would be off by one.
            ++step;
            kit.Step();
        }
    }

    TestKit::BossFightKit kit;
    // A reference into the kit, so it has to be declared after it. Rows written through it are the
    // ones the states and the expectations both read.
    Model::Configs::Testing::JsonFixtureRegistry& rows = *kit.Configs;
    // Declared ahead of the recorders, whose initialisers take its address.
    int step = 0;
    int endStep = -1;
    std::shared_ptr<DamageAreas> areas = std::make_shared<DamageAreas>(step);
    std::shared_ptr<GoldRings> rings = std::make_shared<GoldRings>();
    std::shared_ptr<Shots> shots = std::make_shared<Shots>(step);
    std::shared_ptr<HalfSwings> animations = std::make_shared<HalfSwings>();
    std::shared_ptr<AbilityPivotSharedDataRegistry> pivots = std::make_shared<AbilityPivotSharedDataRegistry>();
};

// The same ability row is given to a plain unit and to a boss; the config passed to Make is the
// only difference. The plain unit's reach of 2 is f1's AoeRadius, while the boss gets 999 for both
// distances whatever the row says.
TEST_F(MultiAoeDamageTest, TheStateTakesItsReachFromTheFirstHitAndABossReachesTheWholeField) {
    auto boss = std::make_shared<const Model::Configs::BossConfig>();
    struct Case {
        bool isBoss;
        F64 range;
        F64 minDistance;
    };
    for (const Case& c : {Case{false, F64(2), F64::Zero}, Case{true, F64(999), F64(999)}}) {
        SCOPED_TRACE(c.isBoss);
        Unit& unit = Make(At(0, 0), CharacterGroup::Player, c.isBoss ? boss : nullptr);
        auto& state = Give(unit, "flurry");
        EXPECT_EQ(state.AttackRange(), c.range);
        EXPECT_EQ(state.MinAttackDistance(), c.minDistance);
        // Aspd is taken as the attack's length in seconds, not as a rate: 2 gives 2 s, not half a
        // second.
        EXPECT_EQ(state.AttackDuration(), F64(2));
        EXPECT_EQ(state.CooldownDuration(), F64(3));
        // Counted from the hit rows that name "flurry": f1, f2 and f3.
        EXPECT_EQ(state.MaxHitCount, 3);
        EXPECT_TRUE(state.UseDefaultTarget);
        EXPECT_TRUE(state.IsCanAttackBehindBack());
        // Compares addresses: AbilityInfo gives back the multi-hit row itself, not the "k" row
        // that its AbilityInfoId names.
        EXPECT_EQ(&state.AbilityInfo(), rows.AbilityMultiAoeDamageTable()->Item("flurry"));
        EXPECT_NE(dynamic_cast<const CooldownAttackCriteria*>(state.Criteria.get()), nullptr);
    }
    auto machine = kit.Locator.GetInstance<MultiAoeDamageStateMachine>();
    EXPECT_TRUE(machine->IsFixedCooldown());
    Unit& unit = Make(At(0, 0), CharacterGroup::Player);
    EXPECT_EQ(machine->GetAttackAnimation(Give(unit, "flurry")), CharacterAnimationType::Ulta);
    try {
        // The state is built without complaint; the bad name comes to light when the animation is
        // asked for.
        machine->GetAttackAnimation(Give(unit, "wrong"));
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_STREQ(e.what(), "Wrong AnimationType in the AbilityMultiAoeDamage config with key = wrong");
    }
    EXPECT_EQ(MultiAoeDamageStateMachine::ParseCharacterAnimationTypeString("Attack"), CharacterAnimationType::Attack);
    // Names match by exact case. The parser itself does not throw here: lower-case "attack" turns
    // into Ulta.
    EXPECT_EQ(MultiAoeDamageStateMachine::ParseCharacterAnimationTypeString("attack"), CharacterAnimationType::Ulta);
    // No hit rows: no reach to read.
    try {
        // The throw comes from the state's constructor, which needs a first hit for its reach.
        // Only the row's key is looked for in the message, not its full wording.
        Give(unit, "bare");
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_NE(std::string(e.what()).find("bare"), std::string::npos);
    }
}

// Both cases run the same chain of melee area, shot and melee area, with a fresh caster but one
// shared enemy and a step counter that keeps rising. That is why times are compared as differences
// and the lists and endStep are cleared each round.
TEST_F(MultiAoeDamageTest, HitsFollowTheirRowsInOrderOnTheTimersAtTheirPivots) {
    Unit& enemy = Make(At(0, 1), CharacterGroup::Enemy);
    const F64Vec3 start = enemy.Position;
    struct Case {
        bool finalPivot;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.finalPivot);
        Unit& caster = Make(At(0, 0), CharacterGroup::Player);
        areas->List.clear();
        shots->List.clear();
        endStep = -1;
        // A pivot's name is the ability info key plus the hit's index from zero: "k0" for f1, "k2"
        // for f3. The shot is "k1", and "k1_final" is an optional place for it to land.
        std::vector<std::pair<std::string, F64Vec3>> list{{"k0", At(0, 1)}, {"k2", At(1, 2)}};
        if (c.finalPivot) {
            list.emplace_back("k1_final", At(0, 5));
        }
        SetPivots(caster, list);
        auto& state = Give(caster, "flurry");
        state.SetTarget(&enemy);
        const int began = step;
        auto service = kit.Locator.GetInstance<MultiAoeDamageService>();
        // The first step is done by hand, not by Run, so that the target can move after the swing
        // has begun and before any hit fires.
        EXPECT_EQ(service->Perform(caster, state), UnitActionResult::Done);
        EXPECT_EQ(state.StartTargetPosition(), start);
        // The target walks off during the swing.
        enemy.Position = At(4, 4);
        ++step;
        kit.Step();
        // A step is 0.05 s, so 80 steps make 4 s: longer than the 2 s attack, but short of the 5 s
        // that attack and cooldown take together. The lists therefore hold a single chain.
        Run(caster, state, 80);
        // Puts the shared enemy back, so the next case starts with the same target position.
        enemy.Position = start;

        ASSERT_EQ(areas->List.size(), 2u);
        ASSERT_EQ(shots->List.size(), 1u);
        const auto& first = areas->List[0];
        const auto& shot = shots->List[0];
        const auto& last = areas->List[1];
        // 0.2 s lies a hair above 4 steps, 0.3 s above 6.
        EXPECT_EQ(shot.Step - first.Step, 5);
        EXPECT_EQ(last.Step - shot.Step, 7);
        EXPECT_GT(first.Step - began, 0);
        // The attack duration after the swing began: 2 s in whole steps, counted as the timers do.
        EXPECT_GT(endStep, last.Step);
        // 2 s at 0.05 s a step is 40 steps; the upper bound leaves four more for the steps on
        // which the states change over.
        EXPECT_GE(endStep - began, 40);
        EXPECT_LE(endStep - began, 44);

        EXPECT_EQ(first.Position, At(0, 1));
        EXPECT_EQ(first.StartRadius, F64::Zero);
        EXPECT_EQ(first.EndRadius, F64(2));
        EXPECT_EQ(first.Duration, F64::FromFloat(0.5f));
        EXPECT_EQ(first.Damage, F64(10));
        EXPECT_EQ(first.AttackType, std::optional<std::string>("Melee"));
        EXPECT_EQ(first.TargetGroup, CharacterGroup::Enemy);
        EXPECT_TRUE(first.IsApplyToHeroes);
        EXPECT_EQ(first.Angle, 90);
        EXPECT_EQ(first.TargetEffect, rows.EffectTable()->Item("cut"));
        // The area is handed the state that caused it, which lets later damage be traced back to
        // this ability.
        EXPECT_EQ(first.State, &state);
        EXPECT_EQ(last.Position, At(1, 2));
        // f3 has no radius; its reach is the 2 by 3 rectangle checked next.
        EXPECT_EQ(last.EndRadius, F64::Zero);
        EXPECT_EQ(last.RectX, F64(2));
        EXPECT_EQ(last.RectZ, F64(3));
        EXPECT_EQ(last.Duration, F64::Zero);

        EXPECT_EQ(shot.Key, "k1");
        // The unit is still passed along although the landing place is fixed separately below.
        EXPECT_EQ(shot.Target, &enemy);
        EXPECT_EQ(shot.Damage, F64(20));
        EXPECT_EQ(shot.AoeRadius, F64::FromFloat(1.5f));
        EXPECT_FALSE(shot.IsDefaultAttack);
        EXPECT_EQ(shot.SourceEffect, rows.EffectTable()->Item("glow"));
        EXPECT_EQ(shot.TargetEffect, rows.EffectTable()->Item("cut"));
        // Where the target stood when the swing began, unless the final pivot says otherwise.
        EXPECT_EQ(shot.TargetPosition, c.finalPivot ? At(0, 5) : start);
        // The count stays at 3 once the chain is over; it is Reset that brings it back to zero, as
        // the next test shows.
        EXPECT_EQ(state.CurrentHitCount, 3);
    }
}

TEST_F(MultiAoeDamageTest, AResetStopsTheChainAtOnceAndAnUnknownAttackTypeIsAnError) {
    Unit& caster = Make(At(0, 0), CharacterGroup::Player);
    Unit& enemy = Make(At(0, 1), CharacterGroup::Enemy);
    auto& state = Give(caster, "flurry");
    state.SetTarget(&enemy);
    auto service = kit.Locator.GetInstance<MultiAoeDamageService>();
    // Stops as soon as the first area appears, which leaves the chain waiting out f1's 0.2 s with
    // the shot still to come. The limit of 60 steps keeps a chain that never starts from looping
    // forever.
    for (int i = 0; i < 60 && areas->List.empty(); ++i) {
        service->Perform(caster, state);
        ++step;
        kit.Step();
    }
    ASSERT_EQ(areas->List.size(), 1u);
    // A filled id means the next hit is already scheduled, so the reset has something to cancel.
    EXPECT_FALSE(state.TimerId.empty());
    EXPECT_EQ(state.CurrentHitCount, 1);
    state.Reset();
    EXPECT_EQ(state.CurrentHitCount, 0);
    EXPECT_TRUE(state.TimerId.empty());
    EXPECT_EQ(state.State(), AttackState::None);
    // Perform is not called here, so only a leftover timer could add a hit. 40 steps are 2 s, well
    // beyond the 0.5 s that the two remaining hits would have needed.
    for (int i = 0; i < 40; ++i) {
        ++step;
        kit.Step();
    }
    EXPECT_EQ(areas->List.size(), 1u);
    EXPECT_TRUE(shots->List.empty());

    // A hit of another type is a data error (a timer logs what its handler throws).
    auto& odd = Give(caster, "odd");
    odd.SetTarget(&enemy);
    Open machine;
    // This machine is made by hand and does not come from the locator, so it has to be initialised
    // before use.
    machine.Initialize(kit.Locator);
    try {
        machine.PerformSingleAttack(odd);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Attack type 'Slam' is not supported");
        EXPECT_EQ(e.ParamName(), "AttackType");
    }
    // The type is rejected before anything is asked for: neither list has grown since the reset.
    EXPECT_EQ(areas->List.size(), 1u);
    EXPECT_TRUE(shots->List.empty());
}

// The caster is on the enemy side here, so a ring aimed at Player shows that the target group
// follows from the caster and is not fixed.
TEST_F(MultiAoeDamageTest, TheGoldCastOpensAQuickRingAroundTheCasterOverTheOtherSide) {
    Unit& caster = Make(At(2, 3), CharacterGroup::Enemy);
    // Stands 17 units from the caster, far outside the radius of 6. The cast still goes ahead, and
    // a ring centred on the target would show up in the position check.
    Unit& target = Make(At(2, 20), CharacterGroup::Player);
    const auto& row = *rows.AbilityAoeExtraGoldTable()->Item("gold");
    auto state = std::make_shared<ExtraGoldMachineState>(caster, row, kit.Locator);
    caster.SpecialAttackStateMachines.Add("gold", state);
    // The reach is a fixed 999 and does not come from the row's AoeRadius of 6, which sets only
    // the size of the ring.
    EXPECT_EQ(state->AttackRange(), F64(999));
    EXPECT_EQ(state->RotationMode(), RotationMode::FreezeIfAttacking);
    EXPECT_EQ(state->CooldownDuration(), F64(4));
    state->SetTarget(&target);
    auto service = kit.Locator.GetInstance<ExtraGoldService>();
    EXPECT_EQ(service->Perform(caster, *state), UnitActionResult::Done);
    // Perform was called once; from here the timers alone carry the cast to its ring, within 40
    // steps or 2 s.
    for (int i = 0; i < 40 && rings->List.empty(); ++i) {
        kit.Step();
    }
    ASSERT_EQ(rings->List.size(), 1u);
    const auto& ring = rings->List.front();
    EXPECT_EQ(ring.Source, &caster);
    EXPECT_EQ(ring.Multiplier, F64::FromFloat(1.5f));
    // The ring starts at 55 percent of its full radius, 3.3 of 6, and grows to the whole in 0.23
    // s. The expected value is worked out by the same fixed-point product, so rounding cannot part
    // the two.
    EXPECT_EQ(ring.StartRadius, F64(6) * F64::Ratio100(55));
    EXPECT_EQ(ring.EndRadius, F64(6));
    EXPECT_EQ(ring.Duration, F64::Ratio100(23));
    EXPECT_EQ(ring.Position, At(2, 3));
    EXPECT_EQ(ring.TargetGroup, CharacterGroup::Player);
    // Heroes are left out of the gold ring, whereas the damage areas above include them.
    EXPECT_FALSE(ring.IsApplyToHeroes);
    EXPECT_EQ(ring.Angle, 360);
    EXPECT_EQ(ring.TargetEffect, rows.EffectTable()->Item("fortune"));
    EXPECT_NE(std::find(animations->Played.begin(), animations->Played.end(), CharacterAnimationType::Ulta),
              animations->Played.end());
}

}  // namespace
}  // namespace Battle

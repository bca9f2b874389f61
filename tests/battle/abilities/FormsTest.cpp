// The transformations on hand-placed units: the metamorph's cast, form and shots, the spirit's
// activation, teleport beside the farthest enemy, strikes and return, and the druid's animal
// form, change back and buff area.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "battle/combat/AttackService.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kit/StubAgent.h"
#include "battle/world/AbilityEffect.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/SpiritDruidStateMachine.h"
#include "battle/systems/SpiritStateMachines.h"
#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"
#include "battle/systems/UnitSpiritTeleportSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Modifiers.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "records/modes/BattleMode.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;

// Stands in for movement. Walking orders do nothing, so units stay where a test puts them, and a
// teleport is the one call here that changes a position.
class RecordingMoves final : public IMoveService {
public:
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, F64Vec3, F64, bool) override {}
    // Subtracts the position only and ignores the unit's facing: for a unit at (2, 2) the point
    // (3, 5) becomes (1, 3).
    F64Vec3 InverseTransformPoint(Unit& unit, F64Vec3 point) override { return point - unit.Position; }
    void LookAt(Unit&, F64Vec3) override {}
    void Stop(Unit&) override {}
    // The position is applied at once and the unit logged afterwards. Repeated teleports of one
    // unit stay in the list, so a test can tell an arrival from an arrival plus a return.
    void Teleport(Unit& unit, F64Vec3 position) override {
        unit.Position = position;
        Teleports.push_back(&unit);
    }
    void SetChargeMode(Unit&, bool) override {}
    bool CanMove(Unit&) override { return true; }
    std::vector<Unit*> Teleports;
};

// Takes the place of the real shooting service and writes down what each shot was asked to do. No
// projectile is created, so a recorded shot never lands.
class RecordingShots final : public RangeAttackService {
public:
    // Filled by position in ShootProjectile, so the order of the fields must stay the same as the
    // order of the values there.
    struct Shot {
        std::string Key;
        Unit* Target;
        F64 Damage;
        F64 AoeRadius;
        int32_t Angle;
        std::optional<std::string> AttackType;
        bool IsDefault;
        AttackMachineState* State;
        // The damage before modifiers: a doubled attack of 30 is recorded with Damage 60 and
        // Unmodified 30.
        F64 Unmodified;
    };
    // Looks nothing up, so the recorder needs none of the services that a real one might ask the
    // locator for.
    void Initialize(IServiceLocator& /*locator*/) override {}
    std::shared_ptr<RangeProjectile> ShootProjectile(const std::string& key, Unit& /*source*/, Unit* target,
                                                     F64 damage, F64 aoeRadius, int32_t damageAngle, F64 /*stun*/,
                                                     std::optional<std::string> attackType,
                                                     const Model::Configs::EffectConfig* /*sourceEffect*/,
                                                     const Model::Configs::EffectConfig* /*targetEffect*/,
                                                     bool isDefaultAttack, AttackMachineState* state, F64 unmodified,
                                                     std::optional<F64Vec3>, std::optional<F64>, bool,
                                                     std::optional<F64Vec3>) override {
        Shots.push_back({key, target, damage, aoeRadius, damageAngle, attackType, isDefaultAttack, state, unmodified});
        // The null result stands for a shot without a projectile; callers under test get nothing
        // to follow.
        return nullptr;
    }
    std::vector<Shot> Shots;
};

// A default attack with a given length, reach and attack.
class ArmedState final : public DefaultAttackMachineState {
public:
    // The row is passed on as the ability, while length, reach and attack come from the arguments,
    // so a test's numbers do not depend on the data.
    ArmedState(Unit& unit, const Model::Configs::IAbility& ability, F64 duration, F64 range, int32_t attack,
               IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, duration, range, F64::Zero, false, attack, locator) {}
    std::string_view MachineStateTypeName() const override { return "Test.ArmedState"; }
};

// The druid's machine with its hit open to the test.
class DruidCaster final : public SpiritDruidStateMachine {
public:
    using SpiritDruidStateMachine::PerformAttack;
};

// The common ground of these tests: it registers the real machines and services of the three forms
// over recording moves and shots, and holds one config row per form. Each test builds its own kit,
// so changing a row or an animation in one test does not reach another.
struct FormsKit : TestKit::AbilityKit {
    // The shared members have initialisers and so exist before this body runs. Everything is
    // registered first and resolved afterwards, so that a service can find its partners when it is
    // built.
    FormsKit() {
        Locator.Register<IMoveService>(Moves);
        Locator.Register<RangeAttackService>(std::static_pointer_cast<RangeAttackService>(Shots));
        Locator.Register(std::make_shared<AttackService::AttackServiceProvider>([] { return AttackService::Table(); }));
        Locator.Register<AttackService>();
        Locator.Register<UnitSpiritTeleportSystem>(Teleports);
        Locator.Register<UnitSpiritDruidBuffAreaSystem>(Buffs);
        Locator.Register<MetamorphStateMachine>();
        Locator.Register<MetamorphAttackStateMachine>();
        Locator.Register<MetamorphService>();
        Locator.Register<SpiritActivationStateMachine>();
        Locator.Register<SpiritAttackStateMachine>();
        Locator.Register<SpiritAttackService>();
        // Registered under its base type, so the service is given the very object whose
        // PerformAttack the tests call directly.
        Locator.Register<SpiritDruidStateMachine>(std::static_pointer_cast<SpiritDruidStateMachine>(DruidMachine));
        Locator.Register<SpiritDruidService>();
        // These three results are dropped because the kit already holds the objects; the lines are
        // here for the resolving itself.
        Locator.GetInstance<SpiritDruidStateMachine>();
        Locator.GetInstance<UnitSpiritTeleportSystem>();
        Locator.GetInstance<UnitSpiritDruidBuffAreaSystem>();
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Metamorphs = Locator.GetInstance<MetamorphService>();
        MetamorphMachine = Locator.GetInstance<MetamorphStateMachine>();
        Spirits = Locator.GetInstance<SpiritAttackService>();
        SpiritActivation = Locator.GetInstance<SpiritActivationStateMachine>();
        Druids = Locator.GetInstance<SpiritDruidService>();
        // The lengths and swings must be set before a state or cast uses them. Ulta lasts 1 s with
        // its swing at 0.4 of it, and Ulta2, the druid's change back, lasts half a second.
        Animations->Lengths[CharacterAnimationType::Ulta] = F64::One;
        Animations->Swings[CharacterAnimationType::Ulta] = F64::Ratio10(4);
        Animations->Lengths[CharacterAnimationType::Ulta2] = F64::Half;
        Animations->Swings[CharacterAnimationType::Ulta2] = F64::Half;
        Animations->Swings[CharacterAnimationType::Attack] = F64::Ratio10(3);

        // The row values are picked so that results are easy to tell apart: a damage multiplier of
        // 2 makes the default attack of 30 into 60, and a speed multiplier of 0.5 makes a 1 s
        // attack last 0.5 s.
        MetamorphRow.SetConfigManager(Configs.get());
        MetamorphRow.SetKey("metamorph");
        MetamorphRow.SetAbilityInfoId("shadeMorph_metamorph");
        MetamorphRow.SetAspdMultiplier(0.5f);
        MetamorphRow.SetDamageMultiplier(2.0f);
        MetamorphRow.SetDuration(3.0f);
        MetamorphRow.SetCooldown(5.0f);
        SpiritRow.SetConfigManager(Configs.get());
        SpiritRow.SetKey("spirit");
        SpiritRow.SetAbilityInfoId("spiritCharmer_spirit");
        SpiritRow.SetAspd(0.5f);
        SpiritRow.SetAoeRadius(2.0f);
        SpiritRow.SetAoeAngle(120);
        SpiritRow.SetCooldown(9.0f);
        // Added to the default attack of 30 this gives strikes of 50, and the 300 health below
        // lifts a unit's maximum from 1000 to 1300.
        SpiritRow.SetAdditionalAttack(20);
        SpiritRow.SetAdditionalHealth(300);
        SpiritRow.SetMoveSpeed(6.0f);
        // The spirit stays out for 2 s, so the tests that wait for its return allow 3 s.
        SpiritRow.SetDuration(2.0f);
        SpiritRow.SetAttackRange(1.5f);
        SpiritRow.SetMinAttackDistance(0.5f);
        SpiritRow.SetAttackCooldown(0.4f);
        SpiritRow.SetOwnerAspd(0.6f);
        DruidRow.SetConfigManager(Configs.get());
        DruidRow.SetKey("druid");
        DruidRow.SetAbilityInfoId("wildDruid_spiritDruid");
        DruidRow.SetAspd(0.8f);
        DruidRow.SetAspdMultiplier(0.5f);
        // The druid's bonus is added, not multiplied: 30 becomes 45. The buff its area gives turns
        // 30 into 45 as well.
        DruidRow.SetAdditionalAttack(15.0f);
        DruidRow.SetAdditionalHealth(250);
        DruidRow.SetDuration(2.0f);
        DruidRow.SetMoveSpeed(8.0f);
        // Shorter than the form's 2 s, so with this row a buff can run out while its druid is
        // still changed.
        DruidRow.SetBuffDuration(1.0f);
        DruidRow.SetRadius(5.0f);
        DruidRow.SetCooldown(8.0f);
    }

    // A job that is still scheduled is finished before its system is disposed, so that no job
    // works on a system already torn down.
    ~FormsKit() {
        Teleports->FinishJob();
        Buffs->FinishJob();
        Teleports->Dispose();
        Buffs->Dispose();
    }

    // A unit with a default attack of 30 over the given reach, the stat aliases of the data.
    Unit& Fighter(CharacterGroup group, F64Vec3 position, Kind kind = Kind::Troop, F64 range = F64(6)) {
        // The 1000 is the unit's full health, the base of the health sums in the tests.
        Unit& unit = Place(group, position, kind, 1000);
        // The attack lasts 1 s, does 30 and reaches 6 by default. The forms copy or multiply these
        // numbers, so changing them moves many expected values.
        unit.DefaultAttackState = std::make_shared<ArmedState>(
            unit, *Configs->AbilityRangeTable()->Item("archers_range_1"), F64::One, range, 30, Locator);
        unit.StatAlias = Configs->StatAlias();
        unit.NavigationAgent = std::make_shared<TestKit::StubAgent>();
        // The base speed of 4 is the number that the tests feed to the forms' speed modifiers.
        unit.NavigationAgent->SetSpeed(F64(4));
        return unit;
    }

    // Builds a state from a row and files it under the row's key. The unit's table keeps the state
    // alive, so the returned reference is good as long as the entry stays there. Tests that alter
    // a row do so before this call.
    template <class State, class Row>
    State& Give(Unit& unit, const Row& row) {
        auto state = std::make_shared<State>(unit, row, Locator);
        unit.SpecialAttackStateMachines.Add(row.Key(), state);
        return *state;
    }

    // The teleport and buff systems around each step, as the systems manager runs them.
    void Step() {
        // Jobs are scheduled and finished before the battle step and their results applied after
        // it, so a spirit that comes out during a step is seen by the job of a later one.
        Teleports->ScheduleJob();
        Buffs->ScheduleJob();
        Teleports->FinishJob();
        Buffs->FinishJob();
        // The qualification is needed: this Step hides the base one, and a plain call would
        // recurse without end.
        AbilityKit::Step();
        Teleports->UpdateSystem();
        Buffs->UpdateSystem();
    }

    // Steps until the condition holds, at most the given seconds; true when it did.
    bool StepUntil(const std::function<bool()>& done, F64 seconds = F64(10)) {
        // The condition is tested before each step, so one that already holds costs no step at
        // all. The default 10 s come to about 200 steps of 1/20 s.
        for (F64 t = F64::Zero; t < seconds; t += F64::One / 20) {
            if (done()) {
                return true;
            }
            Step();
        }
        // The last step is followed by one more test, so a condition that becomes true exactly at
        // the limit still counts.
        return done();
    }

    // Steps without any condition, for tests that must show that nothing happens in the meantime.
    void StepFor(F64 seconds) {
        for (F64 t = F64::Zero; t < seconds; t += F64::One / 20) {
            Step();
        }
    }

    // The source is part of the question: the same effect put on by another unit answers false.
    // The druid tests use this to see whose buff a troop wears.
    bool Wears(const Unit& unit, const std::string& effect, const Unit* source) const {
        return unit.EffectContainer.HasEffect(effect, source);
    }

    // The fakes and systems are shared with the locator, so what a test reads here is what the
    // services wrote.
    std::shared_ptr<RecordingMoves> Moves = std::make_shared<RecordingMoves>();
    std::shared_ptr<RecordingShots> Shots = std::make_shared<RecordingShots>();
    std::shared_ptr<UnitSpiritTeleportSystem> Teleports = std::make_shared<UnitSpiritTeleportSystem>();
    std::shared_ptr<UnitSpiritDruidBuffAreaSystem> Buffs = std::make_shared<UnitSpiritDruidBuffAreaSystem>();
    // These handles stay empty until the constructor takes them from the locator.
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<MetamorphService> Metamorphs;
    std::shared_ptr<MetamorphStateMachine> MetamorphMachine;
    std::shared_ptr<SpiritAttackService> Spirits;
    std::shared_ptr<SpiritActivationStateMachine> SpiritActivation;
    std::shared_ptr<SpiritDruidService> Druids;
    std::shared_ptr<DruidCaster> DruidMachine = std::make_shared<DruidCaster>();
    Model::Configs::AbilityMetamorphConfig MetamorphRow;
    Model::Configs::AbilitySpiritConfig SpiritRow;
    Model::Configs::AbilitySpiritDruidConfig DruidRow;
};

// Gives null both when the key is missing and when its modifier is of another kind. The pointer
// belongs to the unit's table, so it must not be used after the modifier is removed.
const MultiplyAttackModifier* AttackFactor(const Unit& unit, const std::string& key) {
    if (!unit.AttackModifiers.ContainsKey(key)) {
        return nullptr;
    }
    return dynamic_cast<const MultiplyAttackModifier*>(unit.AttackModifiers.Item(key).get());
}

// ---- Metamorph ----

TEST(MetamorphTest, TheOuterStateForwardsTargetsAndReachAsItsPhaseSays) {
    FormsKit kit;
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& a = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    Unit& b = kit.Fighter(CharacterGroup::Enemy, At(0, 4));
    auto& state = kit.Give<MetamorphMachineState>(unit, kit.MetamorphRow);
    auto& inner = state.Inner();

    // Before any cast the outer state reports no length and an endless reach, so a cast is never
    // out of range. The inner state already shows the 1 s and the reach of 6 that Fighter gave the
    // default attack.
    EXPECT_EQ(state.AttackDuration(), F64::Zero);
    EXPECT_EQ(state.AttackRange(), F64::MaxValue);
    EXPECT_EQ(state.MinAttackDistance(), F64::Zero);
    EXPECT_EQ(inner.AttackDuration(), F64::One);
    EXPECT_EQ(inner.AttackRange(), F64(6));
    // The least distance equals the reach here, not zero as on the outer state.
    EXPECT_EQ(inner.MinAttackDistance(), F64(6));
    EXPECT_EQ(inner.CooldownDuration(), F64::Zero);
    EXPECT_EQ(state.CooldownDuration(), F64(5));
    EXPECT_TRUE(state.IsCanAttackBehindBack());
    EXPECT_TRUE(inner.IsCanAttackBehindBack());

    // attacking is what both outer flags should say in the phase, and readsInner tells whose
    // target the outer state should give back.
    struct Case {
        MetamorphPhase phase;
        bool attacking;
        bool readsInner;
    };
    // One state goes through all three phases, so each round starts with what the last one left
    // and sets its targets anew.
    for (const Case& c : {Case{MetamorphPhase::None, false, false}, Case{MetamorphPhase::Cast, true, false},
                          Case{MetamorphPhase::Attack, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        state.Phase = c.phase;
        state.SetTarget(&a);
        EXPECT_EQ(inner.Target(), &a);
        inner.SetTarget(&b);
        // The outer state was given a and the inner one then b. Up to the end of the cast the
        // outer state still answers a; once the form attacks it answers with the inner target, b.
        EXPECT_EQ(state.Target(), c.readsInner ? &b : &a);
        state.SetNextTarget(&b);
        EXPECT_EQ(inner.NextTarget(), &b);
        inner.SetNextTarget(&a);
        // Unlike the target, the next target is not read through: the outer state keeps its own b
        // even in the attack phase, although the inner one now holds a.
        EXPECT_EQ(state.NextTarget(), &b);
        state.SetAttackRange(F64(7));
        state.SetMinAttackDistance(F64::One);
        EXPECT_EQ(inner.AttackRange(), F64(7));
        EXPECT_EQ(inner.MinAttackDistance(), F64::One);
        // The outer reach was endless at the start; once set to 7 it reads 7 in each phase, and
        // the inner reach follows it.
        EXPECT_EQ(state.AttackRange(), F64(7));
        // The cast already counts as being in the form, not just the shooting after it.
        EXPECT_EQ(state.IsMetamorph(), c.attacking);
        EXPECT_EQ(state.IsAttacking(), c.attacking);
    }
}

TEST(MetamorphTest, TheFormCastsThenShootsMultipliedAndEndsAfterItsDuration) {
    FormsKit kit;
    // Four units of different kind and side aim at the caster. It is the kind that decides who
    // loses the target: troops do, on either side, while heroes and the boss keep theirs.
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemyTroop = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    Unit& allyTroop = kit.Fighter(CharacterGroup::Player, At(1, 0));
    Unit& enemyHero = kit.Fighter(CharacterGroup::Enemy, At(0, 4), Kind::Hero);
    Unit& boss = kit.Fighter(CharacterGroup::Enemy, At(0, 5), Kind::Boss);
    auto& state = kit.Give<MetamorphMachineState>(unit, kit.MetamorphRow);
    AttackMachineState& allySpecial = kit.AddSpecial(allyTroop, "special");
    enemyTroop.DefaultAttackState->SetTarget(&unit);
    allySpecial.SetTarget(&unit);
    enemyHero.DefaultAttackState->SetTarget(&unit);
    boss.DefaultAttackState->SetTarget(&unit);
    // Its own default attack aims at itself only in this test: the unit's states are never reset.
    unit.DefaultAttackState->SetTarget(&unit);

    state.SetTarget(&enemyTroop);
    EXPECT_EQ(kit.Metamorphs->Perform(unit, state), UnitActionResult::Done);
    // Done means that the cast was taken up, not that the form has begun. The swing has to play
    // first, so the phase is waited for.
    ASSERT_TRUE(kit.StepUntil([&] { return state.Phase == MetamorphPhase::Cast; }));
    EXPECT_EQ(enemyTroop.DefaultAttackState->Target(), nullptr);
    // The ally's special state is cleared as well, so the clearing goes beyond default attacks and
    // beyond enemies.
    EXPECT_EQ(allySpecial.Target(), nullptr);
    EXPECT_EQ(enemyHero.DefaultAttackState->Target(), &unit);
    EXPECT_EQ(boss.DefaultAttackState->Target(), &unit);
    EXPECT_EQ(unit.DefaultAttackState->Target(), &unit);
    EXPECT_TRUE(kit.Wears(unit, "metamorphForm", &unit));
    ASSERT_TRUE(state.CastTimer && state.MetamorphTimer);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix; the rest of the id is left open.
    EXPECT_EQ(state.CastTimer->rfind("MetamorphCast_", 0), 0u);
    EXPECT_EQ(state.MetamorphTimer->rfind("Metamorph_", 0), 0u);

    // A 1 s swing is 21 whole steps; the cast is what is left after the 0.4 swing.
    const F64 cast = MetamorphStateMachine::CeilToTimeStep(F64::One) * (F64::One - F64::Ratio10(4));
    // In numbers, 21 steps of 1/20 s are 1.05 s, and the remaining 0.6 of that is 0.63 s. The
    // timer may show between 0.53 and 0.63, because a step or so may have passed before it is
    // read.
    F64 left;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(*state.CastTimer, left));
    EXPECT_LE(left, cast);
    EXPECT_GT(left, cast - F64::One / 10);
    // During the cast the form's effect is already on but its attack bonus is not; that comes with
    // the attack phase.
    EXPECT_EQ(AttackFactor(unit, "metamorph"), nullptr);

    // A further hit while the form runs changes nothing.
    const std::string castTimer = *state.CastTimer;
    unit.DefaultAttackState->SetTarget(nullptr);
    // Reaching this phase means that the cast's timer has run out. Its id is still kept in the
    // state, which is why it can be compared below.
    ASSERT_TRUE(kit.StepUntil([&] { return state.Phase == MetamorphPhase::Attack; }));
    EXPECT_EQ(*state.CastTimer, castTimer);
    const auto* factor = AttackFactor(unit, "metamorph");
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(factor->Multiplier(), F64(2));
    ASSERT_TRUE(unit.AspdModifiers.ContainsKey("metamorph"));
    EXPECT_TRUE(unit.AspdModifiers.Item("metamorph")->OnlyDefaultAttack());
    // A smaller value means a faster attack: the 1 s default attack takes half a second in the
    // form.
    EXPECT_EQ(unit.AspdModifiers.Item("metamorph")->ModifyAspd(F64::One), F64::Half);

    // Out of reach the form walks; in reach it swings and shoots the default attack doubled.
    Unit& far = kit.Fighter(CharacterGroup::Enemy, At(0, 20));
    state.SetTarget(&far);
    // The enemy at 20 is beyond the reach of 6, so the answer asks for movement. The troop at 3 is
    // within it, so the next call starts a swing instead.
    EXPECT_EQ(kit.Metamorphs->Perform(unit, state), UnitActionResult::DoneAndMoveAndSetAnimation);
    state.SetTarget(&enemyTroop);
    EXPECT_EQ(kit.Metamorphs->Perform(unit, state), UnitActionResult::Done);
    ASSERT_TRUE(kit.StepUntil([&] { return !kit.Shots->Shots.empty(); }));
    const auto& shot = kit.Shots->Shots.front();
    EXPECT_EQ(shot.Key, "range");
    EXPECT_EQ(shot.Target, &enemyTroop);
    // Twice the default attack of 30, with the plain 30 passed along beside it.
    EXPECT_EQ(shot.Damage, F64(60));
    EXPECT_EQ(shot.Unmodified, F64(30));
    EXPECT_EQ(shot.AoeRadius, F64::Neg1);
    EXPECT_EQ(shot.Angle, 0);
    EXPECT_EQ(shot.AttackType, std::optional<std::string>("Range"));
    // The numbers come from the default attack, but the shot is counted for the inner state and
    // not as a default attack.
    EXPECT_FALSE(shot.IsDefault);
    EXPECT_EQ(shot.State, &state.Inner());

    // The form lasts 3 s, so 4 s are enough for its end. That end takes the phase, both modifiers
    // and the effect together.
    ASSERT_TRUE(kit.StepUntil([&] { return !state.IsMetamorph(); }, F64(4)));
    EXPECT_EQ(state.Phase, MetamorphPhase::None);
    EXPECT_FALSE(unit.AttackModifiers.ContainsKey("metamorph"));
    EXPECT_FALSE(unit.AspdModifiers.ContainsKey("metamorph"));
    EXPECT_FALSE(kit.Wears(unit, "metamorphForm", &unit));
    EXPECT_EQ(kit.Metamorphs->Perform(unit, state), UnitActionResult::Done);
}

TEST(MetamorphTest, AFormShorterThanItsCastEndsWithoutModifiers) {
    FormsKit kit;
    // With 0.3 s the form's timer runs out before the cast of about 0.63 s does. The row is
    // changed before the state is built from it.
    kit.MetamorphRow.SetDuration(0.3f);
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    auto& state = kit.Give<MetamorphMachineState>(unit, kit.MetamorphRow);
    state.SetTarget(&enemy);
    kit.Metamorphs->Perform(unit, state);
    ASSERT_TRUE(kit.StepUntil([&] { return state.Phase == MetamorphPhase::Cast; }));
    // Two seconds outlast both timers. If the cast's end still acted after the form was over, the
    // modifiers would turn up here with nothing left to remove them.
    kit.StepFor(F64(2));
    EXPECT_EQ(state.Phase, MetamorphPhase::None);
    EXPECT_FALSE(unit.AttackModifiers.ContainsKey("metamorph"));
    EXPECT_FALSE(unit.AspdModifiers.ContainsKey("metamorph"));
}

TEST(MetamorphTest, ResetStopsTheTimersButKeepsTheModifiersAndTheEffect) {
    FormsKit kit;
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    auto& state = kit.Give<MetamorphMachineState>(unit, kit.MetamorphRow);
    state.SetTarget(&enemy);
    kit.Metamorphs->Perform(unit, state);
    ASSERT_TRUE(kit.StepUntil([&] { return state.Phase == MetamorphPhase::Attack; }));
    // Reset clears the phase and both timers but does not undo what the form put on the unit.
    state.Reset();
    EXPECT_EQ(state.Phase, MetamorphPhase::None);
    EXPECT_FALSE(state.MetamorphTimer || state.CastTimer);
    // Longer than the form's 3 s, to show that no leftover timer comes by later and removes the
    // modifiers.
    kit.StepFor(F64(4));
    EXPECT_NE(AttackFactor(unit, "metamorph"), nullptr);
    EXPECT_TRUE(unit.AspdModifiers.ContainsKey("metamorph"));
    EXPECT_TRUE(kit.Wears(unit, "metamorphForm", &unit));
}

// ---- Spirit ----

TEST(SpiritTest, TheOuterStateForwardsToTheStrikesAndTheDefaultAttack) {
    FormsKit kit;
    // The swing has to be known before the state is made, because the inner state reads it as its
    // own proportion.
    kit.Animations->Swings[CharacterAnimationType::Attack] = F64::Ratio10(3);
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& a = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    auto& state = kit.Give<SpiritMachineState>(unit, kit.SpiritRow);
    auto& inner = state.Inner();
    EXPECT_EQ(inner.SwingProportion, F64::Ratio10(3));
    // The expected values come from the row's own fixed-point getters, so both sides of the
    // comparison are rounded the same way.
    EXPECT_EQ(inner.CooldownDuration(), kit.SpiritRow.AttackCooldownF64());
    EXPECT_EQ(inner.AttackDuration(), kit.SpiritRow.AspdF64());
    EXPECT_EQ(state.AttackDuration(), kit.SpiritRow.OwnerAspdF64());
    EXPECT_EQ(state.AttackRange(), F64::MaxValue);
    EXPECT_EQ(state.TeleportDelay(), F64::Zero);
    EXPECT_FALSE(state.IsAutoUse());

    // act changes the state and holds checks the result; the name is printed when the check fails.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    // The cases share one state and depend on their order. The reach of 9 set before
    // initialisation is still expected after the 4 is set, and the last case relies on the target
    // from the first.
    const Case cases[] = {
        {"a target aims all three", [&] { state.SetTarget(&a); },
         [&] { return state.Target() == &a && inner.Target() == &a && unit.DefaultAttackState->Target() == &a; }},
        {"a next target too", [&] { state.SetNextTarget(&a); },
         [&] {
             return state.NextTarget() == &a && inner.NextTarget() == &a && unit.DefaultAttackState->NextTarget() == &a;
         }},
        {"before initialisation the range is its own", [&] { state.SetAttackRange(F64(9)); },
         [&] { return state.AttackRange() == F64(9) && inner.AttackRange() == kit.SpiritRow.AttackRangeF64(); }},
        {"after it the strikes'", [&] { state.IsInitialized = true; state.SetAttackRange(F64(4)); },
         [&] { return inner.AttackRange() == F64(4) && state.AttackRange() == F64(9); }},
        {"a strike swinging counts as attacking", [&] { inner.SetState(AttackState::PostAttack); },
         [&] { return state.IsAttacking(); }},
        {"reset stops only the strikes", [&] { state.SetState(AttackState::CoolDown); state.Reset(); },
         [&] { return inner.State() == AttackState::None && state.State() == AttackState::CoolDown && state.Target() == &a; }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.name;
    }
    // While the spirit is out: the strikes' reach, and enabling gives back the row's.
    state.CallActivation();
    // The outer reach of 9 is still stored, but while the spirit is active the state answers with
    // the inner 4.
    EXPECT_EQ(state.AttackRange(), F64(4));
    state.ShouldAttack = false;
    state.OnEnableAttack();
    EXPECT_TRUE(state.ShouldAttack);
    // Enabling puts the row's 1.5 in place of the 4, besides switching the attack on again.
    EXPECT_EQ(state.AttackRange(), kit.SpiritRow.AttackRangeF64());
}

// Writes each reach event down as a line of text. It is subscribed with its own address, so it
// must not be copied or moved, and it has to be declared after the kit so that it is destroyed
// while the bus still exists.
struct SpiritEvents {
    explicit SpiritEvents(FormsKit& kit) : kit_(&kit) {
        kit.Bus->Subscribe<EventMinAttackDistanceForMoveChanged>(this, &SpiritEvents::On);
    }
    ~SpiritEvents() { kit_->Bus->Unsubscribe<EventMinAttackDistanceForMoveChanged>(this, &SpiritEvents::On); }
    void On(const EventMinAttackDistanceForMoveChanged& e) {
        // A spirit coming out gives "melee", a space and the radius; its return, with a radius of
        // zero, gives "- restored 0".
        Lines.push_back(std::string(e.IsBecomeMelee ? "melee" : "-") + (e.IsRestored ? " restored " : " ") +
                        e.AoeRadius.ToString());
    }
    std::vector<std::string> Lines;

private:
    FormsKit* kit_;
};

// Activates the spirit through its service, stepping until it is out.
void Activate(FormsKit& kit, Unit& unit, SpiritMachineState& state, Unit& target) {
    // The target has to be set before the service is called, as the cast is aimed through the
    // state.
    state.SetTarget(&target);
    kit.Spirits->Perform(unit, state);
    // A failed assertion leaves only this helper, not the test that called it; the macro also
    // needs a function that returns void.
    ASSERT_TRUE(kit.StepUntil([&] { return state.IsSpiritActive(); }));
}

TEST(SpiritTest, TheSpiritTeleportsBesideTheFarthestEnemyAndReturnsWithItsHealth) {
    FormsKit kit;
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& near = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    // The distance is 10, since 8 and 6 are the sides of a right triangle. The near enemy is only
    // 3 away.
    Unit& farthest = kit.Fighter(CharacterGroup::Enemy, At(8, 6));
    kit.Fighter(CharacterGroup::Enemy, At(-6, 8));  // as far: the earlier one stays chosen
    // At 20 this unit is farther off than the chosen enemy, but it is on the spirit's own side.
    kit.Fighter(CharacterGroup::Player, At(0, -20));
    Unit& hidden = kit.Fighter(CharacterGroup::Enemy, At(0, 40));
    // At 40 this would be the farthest enemy, and it is passed over only because it cannot be
    // targeted.
    kit.Targeting->SetTargetingEnabled(hidden, false);
    auto& state = kit.Give<SpiritMachineState>(unit, kit.SpiritRow);
    state.IsInitialized = true;
    SpiritEvents events(kit);
    int activations = 0;
    int deactivations = 0;
    auto on = state.SpiritActivation.Subscribe([&] { ++activations; });
    auto off = state.SpiritDeactivation.Subscribe([&] { ++deactivations; });
    kit.Settle();
    // Below the maximum on purpose, so that the health kept from before the form can be told from
    // a full bar.
    unit.Health = F64(600);

    // The cast is aimed at the near enemy, yet the teleport chooses its own goal and aims the
    // states anew.
    Activate(kit, unit, state, near);
    EXPECT_EQ(activations, 1);
    // The 300 extra health is added to both numbers: 600 becomes 900 and the maximum of 1000
    // becomes 1300.
    EXPECT_EQ(unit.Health, F64(900));
    EXPECT_EQ(unit.MaxHealth, F64(1300));
    ASSERT_TRUE(unit.MoveModifiers.ContainsKey("AbilitySpiritConfig"));
    EXPECT_EQ(unit.MoveModifiers.Item("AbilitySpiritConfig")->ModifySpeed(F64(4)), kit.SpiritRow.MoveSpeedF64());
    EXPECT_TRUE(kit.Wears(unit, "spiritForm", &unit));
    EXPECT_EQ(unit.MinAttackDistanceForMove.Value, kit.SpiritRow.MinAttackDistanceF64());
    EXPECT_EQ(state.TimerId.rfind("spirit_", 0), 0u);
    EXPECT_EQ(events.Lines, (std::vector<std::string>{"melee " + kit.SpiritRow.AoeRadiusF64().ToString()}));

    ASSERT_TRUE(kit.StepUntil([&] { return state.TeleportState() == TeleportPhase::Teleported; }, F64(2)));
    EXPECT_EQ(state.StartPosition(), At(0, 0));
    // The spirit lands beside the enemy, at most 1 away; the extra hundredth leaves room for
    // rounding in the fixed-point distance.
    EXPECT_LT(F64Vec3::Distance(state.FinalPosition(), farthest.Position), F64(1) + F64::One / 100);
    EXPECT_EQ(state.Target(), &farthest);
    EXPECT_EQ(state.Inner().Target(), &farthest);
    // The change of target reaches the outer state, the strikes and the default attack alike. If
    // one were left behind, it would still aim at the near enemy.
    EXPECT_EQ(unit.DefaultAttackState->Target(), &farthest);

    // Damage taken as a spirit does not count once it returns.
    unit.Health = F64(50);
    // The arrival is dropped from the log, so what is found afterwards is the return alone.
    kit.Moves->Teleports.clear();
    ASSERT_TRUE(kit.StepUntil([&] { return !state.IsSpiritActive(); }, F64(3)));
    EXPECT_EQ(deactivations, 1);
    // The health from before the form comes back: neither the 50 it had as a spirit nor that
    // number less the bonus.
    EXPECT_EQ(unit.Health, F64(600));
    EXPECT_EQ(unit.MaxHealth, F64(1000));
    EXPECT_FALSE(unit.MoveModifiers.ContainsKey("AbilitySpiritConfig"));
    EXPECT_FALSE(kit.Wears(unit, "spiritForm", &unit));
    EXPECT_EQ(unit.MinAttackDistanceForMove.Value, unit.MinAttackDistanceForMove.Default());
    EXPECT_EQ(kit.Moves->Teleports, std::vector<Unit*>{&unit});
    EXPECT_EQ(unit.Position, At(0, 0));
    // After the return the farthest enemy is no longer aimed at, and the timer's id is empty.
    EXPECT_EQ(state.Target(), nullptr);
    EXPECT_TRUE(state.TimerId.empty());
    EXPECT_EQ(events.Lines.back(), "- restored 0");
}

TEST(SpiritTest, WithoutAnEnemyTheSpiritActsInPlaceAndStaysThere) {
    FormsKit kit;
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& ally = kit.Fighter(CharacterGroup::Player, At(0, 3));
    auto& state = kit.Give<SpiritMachineState>(unit, kit.SpiritRow);
    kit.Settle();
    // An ally serves as the target so that the cast can run while there is no enemy to teleport
    // to.
    Activate(kit, unit, state, ally);
    kit.StepFor(F64::Half);
    EXPECT_EQ(state.TeleportState(), TeleportPhase::NotTeleported);
    // Moved by hand so that a return would show: being sent back to the start would put the unit
    // at (0, 0).
    unit.Position = At(2, 2);
    ASSERT_TRUE(kit.StepUntil([&] { return !state.IsSpiritActive(); }, F64(3)));
    // A spirit that never left is not sent back, so neither the arrival nor the return is logged.
    EXPECT_TRUE(kit.Moves->Teleports.empty());
    EXPECT_EQ(unit.Position, At(2, 2));
}

TEST(SpiritTest, OfTwoSpiritsOutInOneStepOnlyTheLaterIsTeleported) {
    FormsKit kit;
    Unit& first = kit.Fighter(CharacterGroup::Player, At(-2, 0), Kind::Hero);
    Unit& second = kit.Fighter(CharacterGroup::Player, At(2, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 6));
    auto& a = kit.Give<SpiritMachineState>(first, kit.SpiritRow);
    auto& b = kit.Give<SpiritMachineState>(second, kit.SpiritRow);
    kit.Settle();
    a.SetTarget(&enemy);
    b.SetTarget(&enemy);
    // Both casts are started before any step runs, so their equal swings go on side by side.
    kit.Spirits->Perform(first, a);
    kit.Spirits->Perform(second, b);
    ASSERT_TRUE(kit.StepUntil([&] { return a.IsSpiritActive() && b.IsSpiritActive(); }));
    ASSERT_TRUE(kit.StepUntil([&] { return b.TeleportState() == TeleportPhase::Teleported; }, F64(2)));
    // The first spirit is out as well but has not left its place when the second arrives.
    EXPECT_EQ(a.TeleportState(), TeleportPhase::NotTeleported);
    // The end sends back only the one that left: its arrival and its return are the only moves.
    ASSERT_TRUE(kit.StepUntil([&] { return !a.IsSpiritActive() && !b.IsSpiritActive(); }, F64(3)));
    EXPECT_EQ(kit.Moves->Teleports, (std::vector<Unit*>{&second, &second}));
    EXPECT_EQ(first.Position, At(-2, 0));
    // The second is back where it began, while the first never moved.
    EXPECT_EQ(second.Position, At(2, 0));
}

TEST(SpiritTest, InABossFightWithoutMinionTargetingTheSpiritGoesToItsMoveTarget) {
    FormsKit kit;
    // Both conditions are set up here: the boss mode, and minion targeting switched off on the
    // next line.
    kit.War->Mode = Meta::Modes::BattleMode::AutoTestBoss;
    kit.Minions->SetIsActive(false);
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 6));
    auto& state = kit.Give<SpiritMachineState>(unit, kit.SpiritRow);
    kit.Settle();
    // This point is the goal in place of the enemy at (0, 6), which is there to aim the cast at.
    unit.SetOverriddenMoveTarget(At(3, 3));
    Activate(kit, unit, state, enemy);
    ASSERT_TRUE(kit.StepUntil([&] { return state.TeleportState() == TeleportPhase::Teleported; }, F64(2)));
    // The place is taken exactly, without the gap that is kept beside an enemy.
    EXPECT_EQ(state.FinalPosition(), At(3, 3));
    EXPECT_EQ(unit.Position, At(3, 3));
}

TEST(SpiritTest, TheSpiritStrikesAConeOfTheDefaultAttackAndItsBonus) {
    FormsKit kit;
    Unit& unit = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 1));
    auto& state = kit.Give<SpiritMachineState>(unit, kit.SpiritRow);
    kit.Settle();
    Activate(kit, unit, state, enemy);
    ASSERT_TRUE(kit.StepUntil([&] {
        // The strike needs repeated calls, so the service is called before each step until the
        // first area hit is recorded.
        kit.Spirits->Perform(unit, state);
        return !kit.Areas->Hits.empty();
    }));
    const auto& hit = kit.Areas->Hits.front();
    // The default attack of 30 plus the spirit's bonus of 20.
    EXPECT_EQ(hit.Amount, F64(50));
    EXPECT_EQ(hit.Radius, kit.SpiritRow.AoeRadiusF64());
    EXPECT_EQ(hit.Angle, 120);
    EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
    // The hit is counted for the inner state, which does the striking, and not for the outer one.
    EXPECT_EQ(hit.State, &state.Inner());
    EXPECT_TRUE(hit.CountsRadii);
    EXPECT_EQ(hit.HitEffect, std::optional<std::string>("SpiritMachineState"));
}

// ---- Spirit druid ----

struct DruidEvents {
    // Records the druid's changes in order, true for taking the form and false for starting to
    // leave it. Like the spirit's recorder it must be destroyed before the kit.
    explicit DruidEvents(FormsKit& kit) : kit_(&kit) {
        kit.Bus->Subscribe<::BusEvents::Abilities::EventSpiritDruidChanged>(this, &DruidEvents::On);
    }
    ~DruidEvents() { kit_->Bus->Unsubscribe<::BusEvents::Abilities::EventSpiritDruidChanged>(this, &DruidEvents::On); }
    void On(const ::BusEvents::Abilities::EventSpiritDruidChanged& e) { Changes.push_back(e.IsActivated); }
    std::vector<bool> Changes;

private:
    FormsKit* kit_;
};

TEST(SpiritDruidTest, TheFormChangesBackUnableToMoveAndIgnoresCastsMeanwhile) {
    FormsKit kit;
    Unit& druid = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    auto& state = kit.Give<SpiritDruidMachineState>(druid, kit.DruidRow);
    DruidEvents events(kit);
    const std::string key(SpiritDruidStateMachine::ModifierId);

    state.SetTarget(&enemy);
    EXPECT_EQ(kit.Druids->Perform(druid, state), UnitActionResult::Done);
    ASSERT_TRUE(kit.StepUntil([&] { return state.IsInForm; }));
    EXPECT_EQ(events.Changes, std::vector<bool>{true});
    EXPECT_TRUE(druid.AttackModifiers.ContainsKey(key));
    // 30 and the bonus of 15 make 45; the health below goes from 1000 to 1250 in the same way.
    EXPECT_EQ(druid.AttackModifiers.Item(key)->ModifyAttack(F64(30)), F64(45));
    EXPECT_TRUE(druid.AspdModifiers.Item(key)->OnlyDefaultAttack());
    EXPECT_EQ(druid.MaxHealth, F64(1250));
    EXPECT_EQ(druid.MoveModifiers.Item(key)->ModifySpeed(F64(4)), F64(8));
    EXPECT_TRUE(kit.Wears(druid, "druidForm", &druid));
    ASSERT_TRUE(state.FormTimerId);
    EXPECT_EQ(state.FormTimerId->rfind("FormChanger_", 0), 0u);

    // A reset while the war runs keeps the form; a second cast adds nothing.
    state.Reset();
    EXPECT_TRUE(state.IsInForm);
    const std::string formTimer = *state.FormTimerId;
    // The machine is called directly, past the service, so the hit reaches a druid already in its
    // form. The unchanged timer id shows that the form was not started again.
    kit.DruidMachine->PerformAttack(state);
    EXPECT_EQ(*state.FormTimerId, formTimer);

    // The second event marks the start of the change back, after the form's 2 s. It is not yet the
    // end of the form.
    ASSERT_TRUE(kit.StepUntil([&] { return events.Changes.size() == 2; }, F64(3)));
    EXPECT_FALSE(events.Changes.back());
    // In between, the flag is still true although the bonuses are already gone. Code that reads
    // IsInForm must therefore not take it to mean that the modifiers are on.
    EXPECT_TRUE(state.IsInForm);
    EXPECT_FALSE(druid.CanMove());
    EXPECT_FALSE(druid.DefaultAttackState->ShouldAttack);
    EXPECT_FALSE(druid.AttackModifiers.ContainsKey(key));
    EXPECT_FALSE(druid.AspdModifiers.ContainsKey(key));
    EXPECT_FALSE(druid.MoveModifiers.ContainsKey(key));
    EXPECT_EQ(druid.MaxHealth, F64(1000));
    // A cast during the change back must not put the bonuses on again, since their removal has
    // already been done.
    kit.DruidMachine->PerformAttack(state);
    EXPECT_FALSE(druid.AttackModifiers.ContainsKey(key));

    // The change back lasts the Ulta2 animation.
    ASSERT_TRUE(kit.StepUntil([&] { return !state.IsInForm; }, F64::One));
    // Moving, the default attack and the look come back together once the change is complete.
    EXPECT_TRUE(druid.CanMove());
    EXPECT_TRUE(druid.DefaultAttackState->ShouldAttack);
    EXPECT_FALSE(kit.Wears(druid, "druidForm", &druid));
}

TEST(SpiritDruidTest, ADeadDruidKeepsItsForm) {
    FormsKit kit;
    Unit& druid = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(0, 3));
    auto& state = kit.Give<SpiritDruidMachineState>(druid, kit.DruidRow);
    state.SetTarget(&enemy);
    kit.Druids->Perform(druid, state);
    ASSERT_TRUE(kit.StepUntil([&] { return state.IsInForm; }));
    // The health is set straight to zero, so the form's end comes due on a dead druid.
    druid.Health = F64::Zero;
    // One second more than the form lasts, so its end would have shown by now.
    kit.StepFor(F64(3));
    EXPECT_TRUE(state.IsInForm);
    EXPECT_TRUE(druid.AttackModifiers.ContainsKey(std::string(SpiritDruidStateMachine::ModifierId)));
    // The change back is what stops the druid from moving; as it never began, the druid can still
    // move.
    EXPECT_TRUE(druid.CanMove());
}

TEST(SpiritDruidTest, OverlappingDruidsLeaveEachUnitOneBuffAndTheWarsEndTakesTheEffectsOnly) {
    FormsKit kit;
    // Three seconds instead of one, so that the first druid's buff is still on the troop when the
    // second area reaches it.
    kit.DruidRow.SetBuffDuration(3.0f);
    Unit& first = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& second = kit.Fighter(CharacterGroup::Player, At(2, 0), Kind::Hero);
    // The troop, the boss and both druids stand within 2 of each other, well inside the radius of
    // 5, so distance is not what sets them apart below.
    Unit& troop = kit.Fighter(CharacterGroup::Player, At(1, 1));
    Unit& boss = kit.Fighter(CharacterGroup::Player, At(1, -1), Kind::Boss);
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(1, 2));
    auto& a = kit.Give<SpiritDruidMachineState>(first, kit.DruidRow);
    auto& b = kit.Give<SpiritDruidMachineState>(second, kit.DruidRow);
    const std::string buff(UnitSpiritDruidBuffAreaSystem::AppliedEffectId);
    kit.Settle();

    a.SetTarget(&enemy);
    kit.Druids->Perform(first, a);
    ASSERT_TRUE(kit.StepUntil([&] { return kit.Wears(troop, "druidBuff", &first); }));
    EXPECT_TRUE(troop.AttackModifiers.ContainsKey(buff));
    EXPECT_EQ(troop.AttackModifiers.Item(buff)->ModifyAttack(F64(30)), F64(45));
    EXPECT_TRUE(kit.Wears(boss, "druidBuff", &first));
    // A boss wears the effect but gets no attack bonus from it.
    EXPECT_FALSE(boss.AttackModifiers.ContainsKey(buff));
    // The other druid, a hero, gets neither the effect nor the bonus, though it is an ally in the
    // area.
    EXPECT_FALSE(kit.Wears(second, "druidBuff", &first));
    EXPECT_FALSE(second.AttackModifiers.ContainsKey(buff));
    EXPECT_FALSE(kit.Wears(enemy, "druidBuff", &first));
    F64 left;
    // The timer's id is made from the unit alone, so one troop has one buff timer whichever druid
    // the buff came from.
    ASSERT_TRUE(kit.Timers->TryGetRemaining(UnitSpiritDruidBuffAreaSystem::TimerIdOf(troop), left));

    // The second druid's area takes the troop over: one effect, one modifier, its timer anew.
    b.SetTarget(&enemy);
    kit.Druids->Perform(second, b);
    ASSERT_TRUE(kit.StepUntil([&] { return kit.Wears(troop, "druidBuff", &second); }));
    EXPECT_FALSE(kit.Wears(troop, "druidBuff", &first));
    int buffs = 0;
    // Counted by id regardless of source, because asking about one druid at a time could miss a
    // doubled effect.
    for (const AbilityEffect& effect : troop.EffectContainer.AppliedEffects()) {
        buffs += effect.EffectId == "druidBuff" ? 1 : 0;
    }
    EXPECT_EQ(buffs, 1);
    // Still 45 and not 60: the second buff replaces the bonus of 15 and does not add to it.
    EXPECT_EQ(troop.AttackModifiers.Item(buff)->ModifyAttack(F64(30)), F64(45));
    // The first area is still listed after losing the troop; only its hold on the unit is gone.
    ASSERT_EQ(kit.Buffs->Aoes().Count(), 2);
    int carrying = 0;
    for (const auto& entry : kit.Buffs->Aoes()) {
        // The troop must belong to exactly one area, or two of them would claim the same buff when
        // it ends.
        carrying += entry.second.AffectedUnits.Contains(&troop) ? 1 : 0;
    }
    EXPECT_EQ(carrying, 1);
    F64 renewed;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(UnitSpiritDruidBuffAreaSystem::TimerIdOf(troop), renewed));
    EXPECT_GT(renewed, F64(2));

    // The effects are checked without a step in between, so the event has to do its work while it
    // is being published.
    kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_FALSE(kit.Wears(troop, "druidBuff", &second));
    // The boss wore the first druid's buff, so the clearing covers both areas and not just the
    // latest.
    EXPECT_FALSE(kit.Wears(boss, "druidBuff", &first));
    EXPECT_TRUE(troop.AttackModifiers.ContainsKey(buff));
    EXPECT_EQ(kit.Buffs->Aoes().Count(), 0);
    // Longer than the 3 s of the buff: after the war's end no timer is left that would take the
    // modifier away.
    kit.StepFor(F64(4));
    EXPECT_TRUE(troop.AttackModifiers.ContainsKey(buff));
}

TEST(SpiritDruidTest, TheBuffEndsAfterItsDuration) {
    FormsKit kit;
    Unit& druid = kit.Fighter(CharacterGroup::Player, At(0, 0), Kind::Hero);
    Unit& troop = kit.Fighter(CharacterGroup::Player, At(1, 1));
    Unit& enemy = kit.Fighter(CharacterGroup::Enemy, At(1, 2));
    auto& state = kit.Give<SpiritDruidMachineState>(druid, kit.DruidRow);
    const std::string buff(UnitSpiritDruidBuffAreaSystem::AppliedEffectId);
    kit.Settle();
    state.SetTarget(&enemy);
    kit.Druids->Perform(druid, state);
    ASSERT_TRUE(kit.StepUntil([&] { return kit.Wears(troop, "druidBuff", &druid); }));
    // The row's own 1 s applies here, so the buff ends within the 2 s allowed.
    ASSERT_TRUE(kit.StepUntil([&] { return !kit.Wears(troop, "druidBuff", &druid); }, F64(2)));
    // When a buff runs out by itself, the modifier goes together with the effect, unlike at the
    // end of the war.
    EXPECT_FALSE(troop.AttackModifiers.ContainsKey(buff));
    for (const auto& entry : kit.Buffs->Aoes()) {
        // The unit must leave the area's list too, or the area would still count it as buffed.
        EXPECT_FALSE(entry.second.AffectedUnits.Contains(&troop));
    }
}

}  // namespace
}  // namespace Battle

// Attack criteria: the checker's order of tests, the cooldown and trigger-number rules, the
// criteria that read their own state kind, the factory's trigger-or-cooldown choice and the
// shared stateless instances.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../kit/AreaKit.h"
#include "../kit/CombatKit.h"
#include "../kit/FakeUnit.h"
#include "../kit/MotionKit.h"
#include "battle/combat/AbilityCooldownProviderStorage.h"
#include "battle/combat/AttackCriteriaFactory.h"
#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/combat/CriteriaChecker.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/FakeAbilityMachineState.h"
#include "battle/combat/FakeAbilityService.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "battle/world/BattlefieldOwner.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle {
namespace {

using FixMath::F64;
using Meta::Modes::BattleMode;

// Answers as told and counts how often it was asked.
class ScriptedCriteria final : public IAttackCriteria {
public:
    bool Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const override {
        ++Calls;
        return Answer;
    }
    bool Answer = true;
    // Mutable because Check is const; a count of 0 shows that the criterion was never reached.
    mutable int Calls = 0;
};

// Adds nothing but a type name, so the checks on it see the behaviour of the base class.
class TestPassiveState final : public PassiveAbilityMachineState {
public:
    using PassiveAbilityMachineState::PassiveAbilityMachineState;
    std::string_view MachineStateTypeName() const override { return "Test.PassiveState"; }
};

// Takes unit, ability and locator like the other states here, which lets MakeState build it, and
// fills the base's remaining arguments with zeros and false.
class TestState final : public DefaultAttackMachineState {
public:
    TestState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, F64::Zero, F64::Zero, F64::Zero, false, 0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Test.State"; }
};

// Supplies units, loose machine states and timers for calling a criterion directly. War and Owner
// are kept as members as well as registered, so a test can change the battle mode or the
// battlefield later and the criteria see it through the same objects.
struct AttackCriteriaTest : ::testing::Test {
    AttackCriteriaTest() {
        TestKit::RegisterAttackStateServices(Kit.Locator);
        Kit.Locator.Register<CriteriaChecker>();
        Kit.Locator.Register<IBattleService>(War);
        Kit.Locator.Register<BattlefieldOwner>(Owner);
    }

    // A unit with a default state of the given ability (the fake one unless told).
    Unit& MakeUnit(CharacterGroup group = CharacterGroup::Player, const Model::Configs::IAbility* ability = nullptr) {
        Unit& unit = Kit.Make(group);
        // The trigger-number criteria read the hit count from the unit's default state, so a unit
        // made here has one from the start.
        unit.DefaultAttackState = std::make_shared<TestState>(unit, ability ? *ability : Fake, Kit.Locator);
        return unit;
    }

    // The state is not attached to the unit: its DefaultAttackState stays the one from MakeUnit,
    // and hits are counted there, not on the returned state.
    template <class State>
    std::unique_ptr<State> MakeState(Unit& unit) {
        return std::make_unique<State>(unit, Fake, Kit.Locator);
    }

    bool Check(const IAttackCriteria& criteria, const AttackMachineState& state) {
        return criteria.Check(Kit.Locator, state);
    }

    // A pending delayed switch to the phase, its timer with the given time left.
    void Pending(AttackMachineState& state, AttackState phase, F64 remaining, const std::string& id) {
        // The rule needs both halves: the entry names a phase and a timer id, and the timer
        // service knows the time left for that id. The state's own phase is not changed.
        Kit.Timers->RegisterDelayed(remaining, [] {}, id);
        state.TimerEntries().Add(phase, id);
    }

    const Model::Configs::AbilityMeleeConfig* Melee(const std::string& key) {
        return Kit.Configs->AbilityMeleeTable()->Item(key);
    }

    TestKit::CombatKit Kit;
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BattlefieldOwner> Owner = std::make_shared<BattlefieldOwner>();
    Model::Configs::AbilityFakeConfig Fake;
};

// The expected call count shows where the check stopped: 0 means that an earlier test refused, 1
// that the criterion itself was asked.
TEST_F(AttackCriteriaTest, CanBePerformedTestsSwitchStunSourceTargetThenTheCriterion) {
    struct Case {
        const char* name;
        const char* ability;
        std::function<void(Unit& unit, Unit& target, AttackMachineState& state)> arrange;
        bool expected;
        int criterionCalls;
    };
    const std::vector<Case> cases = {
        {"all clear", "guardedSource_1", [](Unit&, Unit&, AttackMachineState&) {}, true, 1},
        {"switched off", "guardedSource_1", [](Unit&, Unit&, AttackMachineState& s) { s.ShouldAttack = false; },
         false, 0},
        {"stunned", "guardedSource_1",
         [](Unit& u, Unit&, AttackMachineState&) { u.StatContainer.AddStat(*u.StatAlias->AiDisabled(), 1); }, false,
         0},
        {"source restricted", "guardedSource_1",
         [](Unit& u, Unit&, AttackMachineState&) { u.StatContainer.AddStat("boss", 1); }, false, 0},
        {"target restricted", "guardedTarget_1",
         [](Unit&, Unit& t, AttackMachineState&) { t.StatContainer.AddStat("invulnerable", 1); }, false, 0},
        {"target restriction without a target", "guardedTarget_1",
         [](Unit&, Unit& t, AttackMachineState& s) {
             // The unit with the stat is no longer aimed at, so the target part of the restriction
             // has nothing to test and the check goes on to the criterion.
             t.StatContainer.AddStat("invulnerable", 1);
             s.SetTarget(nullptr);
         },
         true, 1},
        {"restriction listing no stats", "guardedByNothing_1",
         [](Unit& u, Unit& t, AttackMachineState&) {
             // The same stat that the "source restricted" case is refused for, here on both units.
             // The restriction names no stats, so it refuses neither.
             u.StatContainer.AddStat("boss", 1);
             t.StatContainer.AddStat("boss", 1);
         },
         true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New units for each case, since stats added by one arrangement would carry over into the
        // next.
        Unit& unit = MakeUnit();
        Unit& target = MakeUnit(CharacterGroup::Enemy);
        TestState state(unit, *Melee(c.ability), Kit.Locator);
        auto criterion = std::make_shared<ScriptedCriteria>();
        state.Criteria = criterion;
        state.SetTarget(&target);
        // Comes last so that a case can undo the setup, as the one that clears the target does.
        c.arrange(unit, target, state);
        EXPECT_EQ(Kit.Locator.GetInstance<CriteriaChecker>()->CanBePerformed(unit, state), c.expected);
        EXPECT_EQ(criterion->Calls, c.criterionCalls);
    }

    Unit& unit = MakeUnit();
    TestState state(unit, *Melee("guardedByNothing_1"), Kit.Locator);
    auto criterion = std::make_shared<ScriptedCriteria>();
    // No earlier test refuses here, so the false result with one call has to be the criterion's
    // own answer.
    criterion->Answer = false;
    state.Criteria = criterion;
    EXPECT_FALSE(Kit.Locator.GetInstance<CriteriaChecker>()->CanBePerformed(unit, state));
    EXPECT_EQ(criterion->Calls, 1);
}

TEST_F(AttackCriteriaTest, CooldownRuleFailsOnlyOnAPendingCooldownOrHoldWithTimeLeft) {
    const auto& rule = *CooldownAttackCriteria::Instance();
    Unit& unit = MakeUnit();

    auto fresh = MakeState<TestState>(unit);
    EXPECT_TRUE(Check(rule, *fresh));

    auto cooling = MakeState<TestState>(unit);
    // One second left on the timer, so the cooldown still blocks.
    Pending(*cooling, AttackState::CoolDown, F64::One, "cooling");
    EXPECT_FALSE(Check(rule, *cooling));
    // A swing runs to its end even with a cooldown recorded.
    cooling->SetState(AttackState::PostAttack);
    EXPECT_TRUE(Check(rule, *cooling));

    auto holding = MakeState<TestState>(unit);
    Pending(*holding, AttackState::Hold, F64::Half, "holding");
    EXPECT_FALSE(Check(rule, *holding));

    auto spent = MakeState<TestState>(unit);
    // The entry is still recorded, but with no time left it no longer blocks.
    Pending(*spent, AttackState::CoolDown, F64::Zero, "spent");
    EXPECT_TRUE(Check(rule, *spent));

    // An id the timer service no longer knows.
    auto forgotten = MakeState<TestState>(unit);
    forgotten->TimerEntries().Add(AttackState::CoolDown, "gone");
    EXPECT_TRUE(Check(rule, *forgotten));
}

TEST_F(AttackCriteriaTest, TriggerNumberFiresOnEveryNthHitAfterItsLastUseAndHoldsThroughTheSwing) {
    Unit& unit = MakeUnit();
    auto state = MakeState<TestState>(unit);
    // Fires once 3 hits have been made since the last use.
    const TriggerNumberAttackCriteria criteria(3);
    // A reference to the unit's own counter, so changing hits below changes what the criterion
    // reads.
    int32_t& hits = unit.DefaultAttackState->AttackCount;

    std::vector<bool> answers;
    for (hits = 0; hits <= 3; ++hits) {
        answers.push_back(Check(criteria, *state));
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true}));

    // Fired on hit 3: true for the rest of that swing, then not until hit 6.
    hits = 3;
    // Records hit 3 as the last use. From there hit 3 gives 0 new hits, hit 5 gives 2 and hit 6
    // gives 3, which is enough.
    state->CurrentTriggerCount = 3;
    // Mid-swing the answer stays true, although no new hits have been made since the last use.
    state->SetState(AttackState::PreAttack);
    EXPECT_TRUE(Check(criteria, *state));
    state->SetState(AttackState::CoolDown);
    EXPECT_FALSE(Check(criteria, *state));
    hits = 5;
    EXPECT_FALSE(Check(criteria, *state));
    hits = 6;
    EXPECT_TRUE(Check(criteria, *state));
}

TEST_F(AttackCriteriaTest, FixedAnswersAndTargetsForTheDefaultAttack) {
    Unit& unit = MakeUnit();
    Unit& enemy = MakeUnit(CharacterGroup::Enemy);
    auto state = MakeState<TestState>(unit);
    EXPECT_TRUE(Check(*TrueAttackCriteria::Instance(), *state));
    EXPECT_TRUE(Check(*SummonCriteria::Instance(), *state));
    EXPECT_FALSE(Check(*FakeAbilityCriteria::Instance(), *state));

    const auto& byTarget = *DefaultAttackCriteria::Instance();
    // Neither a current nor a next target yet; either one alone is enough below.
    EXPECT_FALSE(Check(byTarget, *state));
    state->SetNextTarget(&enemy);
    EXPECT_TRUE(Check(byTarget, *state));
    // Cleared so that the current target has to pass on its own.
    state->SetNextTarget(nullptr);
    state->SetTarget(&enemy);
    EXPECT_TRUE(Check(byTarget, *state));
}

TEST_F(AttackCriteriaTest, LevelUpNeedsTheCooldownRuleAndALevelBelowTheMaximum) {
    Unit& unit = MakeUnit();
    auto row = std::make_shared<TestKit::FakeUnit>("squire");
    // The unit passes while its level is below 3 and is refused as soon as it equals 3.
    row->maxLevel = 3;
    unit.Config = row;
    // A copy of the original stats, put back later so that the cooldown is the one thing left that
    // can refuse.
    auto stats = std::make_shared<Model::Configs::ForcedStatValues>(*unit.Stats);
    auto state = MakeState<TestState>(unit);
    const auto& criteria = *LevelUpCriteria::Instance();

    EXPECT_TRUE(Check(criteria, *state));
    // The first argument, 3, puts the unit at maxLevel.
    unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
        3, 1, 100, 0, F64::Zero, F64::Zero, 0, F64::Zero, 0, F64::Zero, F64::Zero, 0,
        std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
    EXPECT_FALSE(Check(criteria, *state));
    unit.Stats = stats;
    Pending(*state, AttackState::CoolDown, F64::One, "levelUp");
    EXPECT_FALSE(Check(criteria, *state));
}

TEST_F(AttackCriteriaTest, CriteriaOfTransformationAndStatusStatesReadTheirOwnFlags) {
    Unit& unit = MakeUnit();
    Unit& enemy = MakeUnit(CharacterGroup::Enemy);

    const Model::Configs::AbilityMetamorphConfig metamorphRow;
    auto metamorph = std::make_unique<MetamorphMachineState>(unit, metamorphRow, Kit.Locator);
    const MetamorphCriteria metamorphCriteria;
    Pending(*metamorph, AttackState::CoolDown, F64::One, "metamorph");
    EXPECT_FALSE(Check(metamorphCriteria, *metamorph));
    // The cooldown added above is still pending; being in the Attack phase outweighs it.
    metamorph->Phase = MetamorphPhase::Attack;
    EXPECT_TRUE(Check(metamorphCriteria, *metamorph));

    Kit.Locator.Register<IAnimationService>(std::make_shared<TestKit::RecordingAnimations>());
    const Model::Configs::AbilitySpiritConfig spiritRow;
    auto spirit = std::make_unique<SpiritMachineState>(unit, spiritRow, Kit.Locator);
    const CooldownSpiritCriteria spiritCriteria;
    EXPECT_TRUE(Check(spiritCriteria, *spirit));
    Pending(*spirit, AttackState::CoolDown, F64::One, "spiritCooldown");
    EXPECT_FALSE(Check(spiritCriteria, *spirit));
    // An id alone is not enough: no timer runs under it yet, so the cooldown still decides.
    spirit->TimerId = "spiritForm";
    EXPECT_FALSE(Check(spiritCriteria, *spirit));
    // Now a timer with time left runs under TimerId, and the criterion passes even though the
    // cooldown is still pending.
    Kit.Timers->RegisterDelayed(F64::Two, [] {}, "spiritForm");
    EXPECT_TRUE(Check(spiritCriteria, *spirit));

    auto taunt = MakeState<AoeAggressionMachineState>(unit);
    EXPECT_TRUE(Check(*AggressionCriteria::Instance(), *taunt));
    // Here being in progress refuses, while for the rebirth below it is what allows the ability to
    // go on.
    taunt->IsInProgress = true;
    EXPECT_FALSE(Check(*AggressionCriteria::Instance(), *taunt));

    const Model::Configs::AbilityRebirthConfig rebirthRow;
    auto rebirth = std::make_unique<RebirthMachineState>(unit, rebirthRow, Kit.Locator);
    EXPECT_TRUE(Check(*RebirthCriteria::Instance(), *rebirth));
    rebirth->IsAbilityApplied = true;
    EXPECT_FALSE(Check(*RebirthCriteria::Instance(), *rebirth));
    // An applied rebirth is refused, but one still in progress has to be able to finish, so this
    // flag wins over IsAbilityApplied.
    rebirth->SetIsRebirthInProgress(true);
    EXPECT_TRUE(Check(*RebirthCriteria::Instance(), *rebirth));

    Model::Configs::AbilityMultiShotDebuffConfig multiShotRow;
    auto multiShot = std::make_unique<MultiShotDebuffMachineState>(unit, multiShotRow, Kit.Locator);
    EXPECT_FALSE(Check(*MultiShotDebuffAttackCriteria::Instance(), *multiShot));
    multiShot->MultipleTargets.push_back(&enemy);
    EXPECT_TRUE(Check(*MultiShotDebuffAttackCriteria::Instance(), *multiShot));
    multiShot->MultipleTargets.clear();
    // The target list is empty again, so it is the HasTarget phase alone that lets the state pass.
    multiShot->SetState(AttackState::HasTarget);
    EXPECT_TRUE(Check(*MultiShotDebuffAttackCriteria::Instance(), *multiShot));

    // Another state kind is a cast error.
    auto plain = MakeState<TestState>(unit);
    // The criterion casts the state to its own kind and throws if that fails, rather than
    // answering false.
    EXPECT_THROW(Check(*AggressionCriteria::Instance(), *plain), Ember::InvalidCastException);
    EXPECT_THROW(Check(metamorphCriteria, *plain), Ember::InvalidCastException);
}

TEST_F(AttackCriteriaTest, PassiveAbilityRunsOnceAndKeepsThatAcrossALevelChange) {
    Unit& unit = MakeUnit();
    Model::Configs::AbilityAddUnitModifierConfig row;

    TestPassiveState first(unit, row, Kit.Locator);
    EXPECT_EQ(first.Criteria, PassiveAbilityAttackCriteria::Instance());
    // The largest value, so no target is ever out of range for a passive ability.
    EXPECT_EQ(first.AttackRange(), F64::MaxValue);
    EXPECT_TRUE(first.UseDefaultTarget);
    // False in spite of the class name, so code that asks IsPassive() does not treat this state as
    // passive.
    EXPECT_FALSE(first.IsPassive());
    EXPECT_TRUE(first.CheckCriteria());
    first.SetAbilityApplied();
    EXPECT_FALSE(first.CheckCriteria());

    TestPassiveState next(unit, row, Kit.Locator);
    // Takes over the applied mark from the state it replaces; without this the new state would
    // pass and the ability would run a second time.
    next.OnMachineStateUpdated(first);
    EXPECT_FALSE(next.CheckCriteria());

    // The fake ability holds its slot: never passes, never acts.
    FakeAbilityMachineState fake(unit, Fake, Kit.Locator);
    EXPECT_EQ(fake.Criteria, FakeAbilityCriteria::Instance());
    EXPECT_EQ(fake.CooldownDuration(), F64::Zero);
    EXPECT_EQ(fake.AttackRange(), F64::Zero);
    EXPECT_TRUE(fake.UseDefaultTarget);
    EXPECT_FALSE(fake.CheckCriteria());
    // The service is not initialized here, and Perform still answers Skipped.
    EXPECT_EQ(FakeAbilityService().Perform(unit, fake), UnitActionResult::Skipped);
}

TEST_F(AttackCriteriaTest, TeleportNeverInBossModesNorOnceTeleported) {
    Unit& unit = MakeUnit();
    const Model::Configs::AbilityTeleportConfig row;
    auto teleport = std::make_unique<TeleportMachineState>(unit, row, Kit.Locator);
    const auto& criteria = *TeleportCriteria::Instance();
    // The two boss modes, HonorHunt and AutoTestBoss, are the ones that refuse; the phase is the
    // same for all five.
    const std::pair<BattleMode, bool> modes[] = {{BattleMode::Campaign, true},
                                                 {BattleMode::Arena, true},
                                                 {BattleMode::AutoTest, true},
                                                 {BattleMode::HonorHunt, false},
                                                 {BattleMode::AutoTestBoss, false}};
    for (const auto& [mode, expected] : modes) {
        War->Mode = mode;
        EXPECT_EQ(Check(criteria, *teleport), expected) << static_cast<int>(mode);
    }
    // The loop ended in AutoTestBoss, which would refuse whatever the phase is.
    War->Mode = BattleMode::Campaign;
    // Being on the way out still passes; the refusal starts with Teleported.
    teleport->SetTeleportState(TeleportPhase::TeleportOut);
    EXPECT_TRUE(Check(criteria, *teleport));
    teleport->SetTeleportState(TeleportPhase::Teleported);
    EXPECT_FALSE(Check(criteria, *teleport));
}

TEST_F(AttackCriteriaTest, DistanceCriteriaOfTeleportShotAndApproach) {
    Unit& unit = MakeUnit();
    Unit& enemy = MakeUnit(CharacterGroup::Enemy);

    // The squared centre distance less the squared radius: 3² + 1² − 1² reaches 3², where the
    // squared edge distance would fall short.
    Model::Configs::AbilityTeleportProjectileConfig throwRow;
    throwRow.SetMinAttackDistance(3.0f);
    auto shot = std::make_unique<TeleportProjectileMachineState>(unit, throwRow, Kit.Locator);
    const TeleportProjectileCriteria shotCriteria;
    // The configured minimum of 3, squared to compare with SqDistance().
    EXPECT_EQ(shot->SqMinRange(), F64(9));
    // The height of 5 does not count: 3² + 1² is 10, and the squared radius 1 takes it to 9, just
    // enough to pass.
    enemy.Position = FixMath::F64Vec3(F64(3), F64(5), F64::One);
    enemy.Radius = F64::One;
    // The enemy is at a valid distance but is not the state's target yet.
    EXPECT_FALSE(Check(shotCriteria, *shot));
    shot->SetTarget(&enemy);
    EXPECT_EQ(shot->SqDistance(), F64(9));
    EXPECT_TRUE(Check(shotCriteria, *shot));
    // A radius of 1.5 takes off 2.25, and 10 - 2.25 = 7.75 = 31/4 is below 9.
    enemy.Radius = F64(3) / F64(2);
    EXPECT_EQ(shot->SqDistance(), F64(31) / F64(4));
    EXPECT_FALSE(Check(shotCriteria, *shot));
    // An overridden move target stands in for the target, without a radius.
    unit.SetOverriddenMoveTarget(FixMath::F64Vec3(F64::Zero, F64(4), F64(3)));
    EXPECT_EQ(shot->SqDistance(), F64(9));
    EXPECT_TRUE(Check(shotCriteria, *shot));
    unit.SetOverriddenMoveTarget(std::nullopt);
    // With the override gone the distance is 7.75 again, too short by itself, so the pass comes
    // from the shot being in progress and, further down, from the PostAttack phase.
    shot->IsInProgress = true;
    EXPECT_TRUE(Check(shotCriteria, *shot));
    shot->IsInProgress = false;
    shot->SetState(AttackState::PostAttack);
    EXPECT_TRUE(Check(shotCriteria, *shot));

    // Squared once: a charge from farther than 2, strictly.
    Model::Configs::AbilityChargeConfig chargeRow;
    auto charge = std::make_unique<ChargeAttackMachineState>(unit, chargeRow, Kit.Locator);
    const ApproachCriteria approach(F64::Two);
    // The constructor takes the plain range 2 and keeps 4.
    EXPECT_EQ(approach.SqMinChargeRange, F64(4));
    // On the ground the squared distance is exactly 4, which is not beyond the range; with the
    // height of 5 it would be 29 and pass.
    enemy.Position = FixMath::F64Vec3(F64::Two, F64(5), F64::Zero);
    EXPECT_FALSE(Check(approach, *charge));
    charge->SetTarget(&enemy);
    EXPECT_FALSE(Check(approach, *charge));
    // 2² + 1² = 5 is beyond 4. The enemy's radius is still 1.5, and taking off its square would
    // leave 2.75, so this rule measures to the centre.
    enemy.Position = FixMath::F64Vec3(F64::Two, F64::Zero, F64::One);
    EXPECT_TRUE(Check(approach, *charge));
    // 1 + 1 = 2 is too close to start a charge, though one already under way passes at this same
    // distance below.
    enemy.Position = FixMath::F64Vec3(F64::One, F64::Zero, F64::One);
    EXPECT_FALSE(Check(approach, *charge));
    charge->IsApproaching = true;
    EXPECT_TRUE(Check(approach, *charge));
    // Without a target the charge is refused, whatever was set before.
    charge->SetTarget(nullptr);
    EXPECT_FALSE(Check(approach, *charge));
}

TEST_F(AttackCriteriaTest, PowerJumpAndMindControlFallBackOnTheTriggerNumber) {
    Unit& unit = MakeUnit();
    Unit& enemy = MakeUnit(CharacterGroup::Enemy);
    // One hit short of the trigger number 2 used by both criteria, so a pass at this count has to
    // come from the state's own flag.
    unit.DefaultAttackState->AttackCount = 1;

    Model::Configs::AbilityPowerJumpConfig jumpRow;
    auto jump = std::make_unique<PowerJumpMachineState>(unit, jumpRow, Kit.Locator);
    const PowerJumpAttackCriteria jumpCriteria(2);
    EXPECT_FALSE(Check(jumpCriteria, *jump));
    jump->IsSearchingEnemy = true;
    EXPECT_TRUE(Check(jumpCriteria, *jump));
    // Cleared so that the second hit alone has to satisfy the criterion.
    jump->IsSearchingEnemy = false;
    unit.DefaultAttackState->AttackCount = 2;
    EXPECT_TRUE(Check(jumpCriteria, *jump));

    auto field = std::make_shared<Battlefield>();
    Owner->SetCurrentBattlefield(field);
    Model::Configs::AbilityMindControlConfig controlRow;
    auto control = std::make_unique<MindControlMachineState>(unit, controlRow, Kit.Locator);
    const MindControlCriteria controlCriteria(2, Kit.Locator);
    control->SetTarget(&enemy);
    // Hit count reached and a target, but nobody left on the other side.
    field->ActivePlayerCount = 1;
    EXPECT_FALSE(Check(controlCriteria, *control));
    // The criterion already exists and sees the new count, so the battlefield is read at the time
    // of the check.
    field->ActiveEnemyCount = 1;
    EXPECT_TRUE(Check(controlCriteria, *control));
    control->SetTarget(nullptr);
    EXPECT_FALSE(Check(controlCriteria, *control));
    // Mind control that is already running passes even without a target.
    control->ControlState = ControlState::Controlling;
    EXPECT_TRUE(Check(controlCriteria, *control));
}

TEST(AttackCriteriaFactoryTest, TriggerOrCooldownPrefersAPositiveCooldown) {
    // Both values are positive and the cooldown wins; the result is the shared instance, because
    // that rule holds no number of its own.
    const auto cooldown = AttackCriteriaFactory::CreateTriggerCooldownCriteria(3, F64::Two, "quake");
    EXPECT_EQ(cooldown, CooldownAttackCriteria::Instance());
    EXPECT_EQ(AttackCriteriaFactory::CreateTriggerCooldownCriteria(0, F64::Half, "quake"), cooldown);

    const auto trigger = AttackCriteriaFactory::CreateTriggerCooldownCriteria(4, F64::Zero, "quake");
    const auto* byHits = dynamic_cast<const TriggerNumberAttackCriteria*>(trigger.get());
    ASSERT_NE(byHits, nullptr);
    EXPECT_EQ(byHits->AttackCount, 4);
    // The trigger rule carries its number, so each call makes a new object. The first is still
    // held by trigger, so the two addresses cannot coincide.
    EXPECT_NE(AttackCriteriaFactory::CreateTriggerCooldownCriteria(4, F64::Zero, "quake"), trigger);

    // Neither number is positive in either pair, and zero counts as unset just like a negative
    // value.
    for (const auto& [number, seconds] : {std::pair{0, F64::Zero}, std::pair{-1, F64::Neg1}}) {
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared; it has
        // to name the ability.
        try {
            AttackCriteriaFactory::CreateTriggerCooldownCriteria(number, seconds, "quake");
            ADD_FAILURE() << "no error for " << number;
        } catch (const Ember::GameDesignException& error) {
            EXPECT_STREQ(error.what(),
                         "Special ability 'quake' has invalid trigger number and cooldown. One of them should be "
                         "positive");
        }
    }
}

TEST(AttackCriteriaFactoryTest, StatelessInstancesAreSharedByEveryThread) {
    // One slot per thread, so the writes need no lock.
    const IAttackCriteria* seen[4] = {};
    std::vector<std::thread> threads;
    for (auto& slot : seen) {
        threads.emplace_back([&slot] { slot = StaticStatelessCriteria<ResurrectionCriteria>::Instance().get(); });
    }
    // The slots may be read only after the joins, and destroying a thread that is still joinable
    // would end the program.
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto* instance : seen) {
        EXPECT_EQ(instance, ResurrectionCriteria::Instance().get());
    }
    // Cast to the common base because the two pointer types are unrelated; it checks that
    // different kinds do not share one instance.
    EXPECT_NE(static_cast<const IAttackCriteria*>(TrueAttackCriteria::Instance().get()),
              static_cast<const IAttackCriteria*>(AoeSuicideAttackCriteria::Instance().get()));
}

}  // namespace
}  // namespace Battle

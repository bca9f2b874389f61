// The poison debuff puddles caster: its phases, the fallback when the search finds nobody, the
// turn before each throw, the shot timers, and the state's target rules and reset.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AbilityKit.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/systems/PoisonDebuffPuddlesService.h"
#include "battle/systems/PoisonDebuffPuddlesStateMachine.h"
#include "battle/systems/PoisonDebuffPuddlesTargeterSystem.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Phase = PoisonDebuffPuddlesMachineState::Phase;
using TestKit::At;

// Stands in for the range attack service. It fires nothing and records each request, so a test can
// check whom the caster threw at, where, and how far off its facing was at that moment.
class Throws final : public RangeAttackService {
public:
    struct Throw {
        Unit* Target;
        std::optional<F64Vec3> TargetPosition;
        // Degrees between the caster's facing and the target when it throws.
        F64 FacingError;
    };
    void Initialize(IServiceLocator& /*locator*/) override {}
    std::shared_ptr<RangeProjectile> ShootProjectile(
        const std::string& /*key*/, Unit& source, Unit* target, F64 /*damage*/, F64 /*aoeRadius*/,
        int32_t /*damageAngle*/, F64 /*stunTime*/, std::optional<std::string> /*attackType*/,
        const Model::Configs::EffectConfig* /*sourceEffect*/, const Model::Configs::EffectConfig* /*targetEffect*/,
        bool /*isDefaultAttack*/, AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/,
        std::optional<F64Vec3> targetPosition, std::optional<F64> /*durPerMeter*/, bool /*isHeal*/,
        std::optional<F64Vec3> /*startPosition*/) override {
        // The facing error has to be worked out here, because the caster may turn again after the
        // throw. The target is dereferenced without a check, so this fake needs a non-null target.
        List.push_back({target, targetPosition,
                        F64Vec3::Angle(source.Rotation * F64Vec3::forward, target->Position - source.Position)});
        // The journal belongs to the animation fake. Writing the throw into that same list fixes
        // its place among the play and reset entries, which separate lists could not show.
        if (Journal != nullptr) {
            Journal->push_back("throw");
        }
        return nullptr;
    }
    std::vector<Throw> List;
    std::vector<std::string>* Journal = nullptr;
};

// The using declaration makes GetPostAttackDelay callable from a test without running a volley.
class OpenMachine final : public PoisonDebuffPuddlesStateMachine {
public:
    using PoisonDebuffPuddlesStateMachine::GetPostAttackDelay;
};

std::string PhaseName(Phase phase) {
    switch (phase) {
        case Phase::None: return "None";
        case Phase::TargetsSearchStart: return "TargetsSearchStart";
        case Phase::TargetsSearchFinish: return "TargetsSearchFinish";
        case Phase::Start: return "Start";
        case Phase::StartFinish: return "StartFinish";
        case Phase::Attack: return "Attack";
        case Phase::End: return "End";
    }
    return "?";
}

// Wires one caster at the origin to the real service, state machine and targeter, with fakes for
// throws and movement. Volley() drives the battle and Note() samples the state in between; the
// tests then compare the collected phases, targets, shot timers and turns.
struct VolleyRig {
    explicit VolleyRig(float rotationSpeed = 90.0f, int32_t numPuddles = 2) {
        // Registered under the base type, so code that asks the locator for a RangeAttackService
        // gets the recorder.
        Kit.Locator.Register<RangeAttackService>(ThrowList);
        Kit.Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Kit.Locator.Register<PoisonDebuffPuddlesStateMachine>(Machine);
        Kit.Locator.Register<PoisonDebuffPuddlesTargeterSystem>(Targeter);
        Kit.Locator.Register(std::make_shared<PoisonDebuffPuddlesService>());
        Kit.Locator.GetInstance<PoisonDebuffPuddlesTargeterSystem>();
        Service = Kit.Locator.GetInstance<PoisonDebuffPuddlesService>();
        ThrowList->Journal = &Kit.Animations->Journal;
        // Ulta lasts 1 and the Ulta2 swing is a half. The shot timers are checked against these
        // two numbers: the throw ends after one attack length and the shot comes halfway through
        // it.
        Kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64::One;
        Kit.Animations->Swings[CharacterAnimationType::Ulta2] = F64::Half;
        // The row is filled in before the state is built from it, and its key is also the one the
        // state is stored under on the caster.
        Row.SetKey("test_debuffPuddles");
        Row.SetNumPuddles(numPuddles);
        Row.SetPuddleRadius(2.0f);
        Row.SetAttack(20);
        Row.SetRotationSpeed(rotationSpeed);
        Row.SetAttackType("Range");
        Caster = &Kit.Place(CharacterGroup::Player, At(0, 0));
        State = std::make_shared<PoisonDebuffPuddlesMachineState>(*Caster, Row, Kit.Locator);
        Caster->SpecialAttackStateMachines.Add(Row.Key(), State);
    }
    // This body runs before any member is destroyed, so a targeting job still scheduled, as after
    // a volley that hit the step limit, is finished while the units in Kit still exist.
    ~VolleyRig() {
        Targeter->FinishJob();
        Targeter->Dispose();
    }

    // One attack length: the Ulta animation in whole steps.
    F64 D() const { return PoisonDebuffPuddlesStateMachine::CeilToTimeStep(F64::One); }

    // Samples the state after each part of a step. Repeated phases are merged, so a phase held for
    // many steps gives one entry, while a phase that lasts only part of a step is still caught.
    void Note() {
        const std::string name = PhaseName(State->CurrentPhase);
        if (Phases.empty() || Phases.back() != name) {
            Phases.push_back(name);
        }
        // Copies the target list the first time Attack is seen, since the state's own list is
        // empty again once the volley is over.
        if (State->CurrentPhase == Phase::Attack && Targets.empty()) {
            Targets = State->Targets;
        }
        // A changed id means a new throw has begun. Its timers are read straight away, before
        // another step can run them down, so the remaining times equal the full delays. The finish
        // timer must already exist by then.
        if (!State->ShootTimerId.empty() && State->ShootTimerId != lastShootTimer_) {
            lastShootTimer_ = State->ShootTimerId;
            F64 shoot;
            F64 finish;
            EXPECT_TRUE(Kit.Timers->TryGetRemaining(State->ShootTimerId, shoot));
            EXPECT_TRUE(Kit.Timers->TryGetRemaining(State->ShootFinishTimerId, finish));
            ShotTimers.emplace_back(shoot, finish);
        }
        // Works the same way for turns: one entry per new rotation timer, so an empty Turns means
        // the caster was never seen turning.
        if (!State->RotationTimerId.empty() && State->RotationTimerId != lastRotationTimer_) {
            lastRotationTimer_ = State->RotationTimerId;
            F64 turn;
            EXPECT_TRUE(Kit.Timers->TryGetRemaining(State->RotationTimerId, turn));
            Turns.push_back(turn);
        }
    }

    // Steps as the battle runs them, the caster acting each step, until the state is idle again.
    void Volley() {
        // The state is idle before the first Perform as well as after the volley. The flag tells
        // the two apart; without it the loop would return on its first pass.
        bool started = false;
        for (int i = 0; i < 400; ++i) {
            // The job scheduled at the end of the previous pass is finished before the battle
            // steps, so its result is ready for this pass.
            Targeter->FinishJob();
            Kit.Step();
            Note();
            if (started && State->CurrentPhase == Phase::None) {
                return;
            }
            Service->Perform(*Caster, *State);
            started = true;
            Note();
            // The hook lets a test change the battle in mid-volley, after the caster has acted and
            // before the targeter updates.
            if (AfterPerform) {
                AfterPerform();
            }
            Targeter->UpdateSystem();
            Note();
            Targeter->ScheduleJob();
        }
        // The loop limit turns a stuck volley into a test failure instead of a hang.
        ADD_FAILURE() << "the volley never ended";
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TestKit::AbilityKit Kit;
    std::shared_ptr<Throws> ThrowList = std::make_shared<Throws>();
    std::shared_ptr<OpenMachine> Machine = std::make_shared<OpenMachine>();
    std::shared_ptr<PoisonDebuffPuddlesTargeterSystem> Targeter = std::make_shared<PoisonDebuffPuddlesTargeterSystem>();
    std::shared_ptr<PoisonDebuffPuddlesService> Service;
    Model::Configs::AbilityPoisonDebuffPuddlesConfig Row;
    Unit* Caster = nullptr;
    std::shared_ptr<PoisonDebuffPuddlesMachineState> State;
    std::function<void()> AfterPerform;
    std::vector<std::string> Phases;
    std::vector<Unit*> Targets;
    std::vector<std::pair<F64, F64>> ShotTimers;
    std::vector<F64> Turns;

private:
    std::string lastShootTimer_;
    std::string lastRotationTimer_;
};

TEST(PoisonDebuffPuddlesVolleyTest, PhasesRunInOrderAndEveryTargetGetsOneThrowDeadOrAlive) {
    VolleyRig rig;
    Unit& first = rig.Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& second = rig.Kit.Place(CharacterGroup::Enemy, At(0, 20));
    // The second target dies after the first throw and is still thrown at.
    rig.AfterPerform = [&rig] {
        // Acts once: after the kill the target is no longer active, so the condition fails on
        // later steps. It uses the copied target list, because which enemy comes second is not
        // assumed.
        if (rig.ThrowList->List.size() == 1 && rig.Targets.size() == 2 && rig.Targets[1]->IsActive()) {
            rig.Kit.Kill(*rig.Targets[1]);
        }
    };
    rig.Volley();
    // The leading None is noted before the first Perform and the trailing one when the state goes
    // idle. Both throws fall under a single Attack entry because no other phase is seen between
    // them.
    EXPECT_EQ(rig.Phases, (std::vector<std::string>{"None", "TargetsSearchStart", "TargetsSearchFinish", "Start",
                                                    "StartFinish", "Attack", "End", "None"}));
    ASSERT_EQ(rig.Targets.size(), 2u);
    EXPECT_NE(rig.Targets[0], rig.Targets[1]);
    ASSERT_EQ(rig.ThrowList->List.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rig.ThrowList->List[i].Target, rig.Targets[i]);
        EXPECT_EQ(rig.ThrowList->List[i].TargetPosition, rig.Targets[i]->Position);
    }
    // Exactly one of the two died, whichever was second in the target order.
    EXPECT_NE(first.IsActive(), second.IsActive());
    // Each throw: the shot at d x swing, the throw's end at d.
    const F64 d = rig.D();
    // Both throws have full timers of their own. If d were exactly 1, each would shoot at 0.5 and
    // end at 1. Both enemies stand straight ahead, so no turn is expected either.
    EXPECT_EQ(rig.ShotTimers, (std::vector<std::pair<F64, F64>>{{d * F64::Half, d}, {d * F64::Half, d}}));
    EXPECT_TRUE(rig.Turns.empty());
    EXPECT_TRUE(rig.State->Targets.empty());
}

TEST(PoisonDebuffPuddlesVolleyTest, EachThrowResetsUltaAndPlaysUlta2ThenTheEndPlaysUlta3) {
    VolleyRig rig(90.0f, 1);
    rig.Kit.Place(CharacterGroup::Enemy, At(0, 10));
    rig.Volley();
    // With a single puddle the whole sequence appears once. The throw sits between the start of
    // Ulta2 and the resets, which shows that the shot comes during the swing.
    EXPECT_EQ(rig.Kit.Animations->Journal,
              (std::vector<std::string>{"play Ulta", "reset Ulta", "play Ulta2", "throw", "reset Ulta",
                                        "reset Ulta2", "play Ulta3", "reset Ulta3"}));
}

TEST(PoisonDebuffPuddlesVolleyTest, WithNobodyFoundTheDefaultTargetIsTheOnlyOneElseTheVolleyEnds) {
    struct Case {
        const char* name;
        bool withDefaultTarget;
        std::vector<std::string> phases;
        std::vector<std::string> animations;
    };
    const std::vector<Case> cases{
        {"default target", true,
         {"None", "TargetsSearchStart", "TargetsSearchFinish", "Start", "StartFinish", "Attack", "End", "None"},
         {"play Ulta", "reset Ulta", "play Ulta2", "throw", "reset Ulta", "reset Ulta2", "play Ulta3", "reset Ulta3"}},
        // No swing and no throw: the closing animation only.
        {"none at all", false,
         {"None", "TargetsSearchStart", "TargetsSearchFinish", "Start", "End", "None"},
         {"play Ulta3", "reset Ulta3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolleyRig rig(90.0f, 1);
        // The search never finds it.
        Unit& hidden = rig.Kit.Place(CharacterGroup::Enemy, At(0, 10));
        // The stat hides the enemy from the search only. In the first case it is still reached as
        // the default attack's target, which shows that the fallback does not apply the search's
        // filter.
        rig.Kit.Locator.GetInstance<StatService>()->AddStat(hidden, nullptr, "untargetable", 1);
        if (c.withDefaultTarget) {
            rig.Caster->DefaultAttackState->SetTarget(&hidden);
        }
        rig.Volley();
        EXPECT_EQ(rig.Phases, c.phases);
        EXPECT_EQ(rig.Kit.Animations->Journal, c.animations);
        // This must stop the test on a mismatch, because the next check indexes the list.
        ASSERT_EQ(rig.ThrowList->List.size(), c.withDefaultTarget ? 1u : 0u);
        if (c.withDefaultTarget) {
            EXPECT_EQ(rig.ThrowList->List[0].Target, &hidden);
        }
    }
}

TEST(PoisonDebuffPuddlesVolleyTest, TurnsOverAngleOverSpeedUnlessNearlyAheadOrUnableToTurn) {
    struct Case {
        const char* name;
        F64Vec3 target;
        float speed;
        std::optional<double> turnSeconds;
    };
    // An enemy 20 ahead and 0.1 aside is about 0.286 degrees off, which takes 0.286 / 90 seconds
    // to turn. At 0.01 aside it is about 0.029 degrees and no turn is made, so the cutoff lies
    // between the two. A right angle takes 90 / 90 = 1 second, or 90 / 45 = 2.
    const std::vector<Case> cases{
        {"straight ahead", At(0, 20), 90.0f, std::nullopt},
        {"0.03 degrees off", F64Vec3(F64::Ratio100(1), F64::Zero, F64(20)), 90.0f, std::nullopt},
        {"0.3 degrees off", F64Vec3(F64::Ratio10(1), F64::Zero, F64(20)), 90.0f, 0.286 / 90},
        {"right angle", At(20, 0), 90.0f, 1.0},
        {"right angle, slow", At(20, 0), 45.0f, 2.0},
        // A caster that cannot turn throws at once instead of hanging mid-volley.
        {"no rotation speed", At(20, 0), 0.0f, std::nullopt},
        {"negative rotation speed", At(20, 0), -30.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolleyRig rig(c.speed, 1);
        rig.Kit.Place(CharacterGroup::Enemy, c.target);
        rig.Volley();
        ASSERT_EQ(rig.ThrowList->List.size(), 1u);
        const F64 error = rig.ThrowList->List[0].FacingError;
        // Without a turn the facing error is not checked, since a caster that cannot turn throws
        // while still 90 degrees off.
        if (!c.turnSeconds) {
            EXPECT_TRUE(rig.Turns.empty());
            continue;
        }
        ASSERT_EQ(rig.Turns.size(), 1u);
        // The tolerance is below the shortest expected turn, about 0.0032 seconds, so a turn of
        // zero length would still fail.
        EXPECT_NEAR(rig.Turns[0].Double(), *c.turnSeconds, 0.002);
        // The slerp has brought the caster round by the time it throws.
        EXPECT_LT(error, F64::Ratio10(1));
    }
}

TEST(PoisonDebuffPuddlesVolleyTest, TheSwingIsHeldOneAttackLengthPerPuddle) {
    for (int32_t puddles : {1, 3}) {
        VolleyRig rig(90.0f, puddles);
        // No enemy is placed and no volley is run, so the delay comes from the configured puddle
        // count and not from targets found: three puddles give three attack lengths.
        EXPECT_EQ(rig.Machine->GetPostAttackDelay(*rig.State), rig.D() * F64::FromInt(puddles));
    }
}

TEST(PoisonDebuffPuddlesMachineStateTest, TargetReadsTheFirstAndWritesAppendUniqueNonNull) {
    VolleyRig rig;
    Unit& a = rig.Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& b = rig.Kit.Place(CharacterGroup::Enemy, At(0, 20));
    PoisonDebuffPuddlesMachineState& state = *rig.State;
    struct Case {
        Unit* write;
        std::vector<Unit*> targets;
    };
    // The writes build on one another in the same state. A null leaves the list as it is, even
    // when it holds targets, and writing the first enemy again adds nothing and keeps the order.
    const std::vector<Case> cases{{nullptr, {}}, {&a, {&a}}, {&b, {&a, &b}}, {&a, {&a, &b}}, {nullptr, {&a, &b}}};
    EXPECT_EQ(state.Target(), nullptr);
    for (const Case& c : cases) {
        state.SetTarget(c.write);
        EXPECT_EQ(state.Targets, c.targets);
        EXPECT_EQ(state.Target(), c.targets.empty() ? nullptr : c.targets.front());
    }
    // Only None counts as idle; the search phases and End already count as attacking.
    for (Phase phase : {Phase::None, Phase::TargetsSearchStart, Phase::TargetsSearchFinish, Phase::Start,
                        Phase::StartFinish, Phase::Attack, Phase::End}) {
        state.CurrentPhase = phase;
        EXPECT_EQ(state.IsAttacking(), phase != Phase::None) << PhaseName(phase);
    }
}

TEST(PoisonDebuffPuddlesMachineStateTest, ResetKillsItsFourTimersAndEmptiesTheVolley) {
    VolleyRig rig;
    Unit& a = rig.Kit.Place(CharacterGroup::Enemy, At(0, 10));
    PoisonDebuffPuddlesMachineState& state = *rig.State;
    int fired = 0;
    // Pointers to the state's own id fields, so the loops can fill them and later see that Reset
    // emptied them.
    std::string* const ids[] = {&state.AnimationTimerId, &state.ShootTimerId, &state.ShootFinishTimerId,
                                &state.RotationTimerId};
    std::vector<std::string> names;
    for (std::string* id : ids) {
        *id = "timer_" + rig.Kit.Timers->NewUniqueIdText();
        // Reset clears the ids, so copies are kept to ask the timer service about the same timers
        // afterwards.
        names.push_back(*id);
        rig.Kit.Timers->RegisterDelayed(F64::One, [&fired] { ++fired; }, *id);
    }
    state.SetTarget(&a);
    // The phase is set by hand, so Reset is tried from the middle of a volley without running one.
    state.CurrentPhase = Phase::Attack;
    state.Reset();
    EXPECT_EQ(state.CurrentPhase, Phase::None);
    EXPECT_TRUE(state.Targets.empty());
    for (size_t i = 0; i < names.size(); ++i) {
        F64 remaining;
        EXPECT_FALSE(rig.Kit.Timers->TryGetRemaining(names[i], remaining)) << names[i];
        EXPECT_TRUE(ids[i]->empty());
    }
    // Steps on after the reset so that a callback which outlived its timer entry could still show
    // up in the count.
    for (int i = 0; i < 40; ++i) {
        rig.Kit.Step();
    }
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace Battle

// Attack state machines: the phase timeline in whole steps, range and hold edges, turning to a
// target behind, the first-hit cooldown draw, immortality during the swing, and the ultimate,
// multi-hit and damage-over-time variants over small test states.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "../kit/CombatKit.h"
#include "../kit/FakeWar.h"
#include "battle/combat/DamageOverTimeStateMachine.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/MultiHitAttackStateMachine.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Modifiers.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMultiAoeDamageHitConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Runs attack state machines through whole battle steps and checks in which step phases begin and
// hits land. A kit registers scripted move and animation services, a seeded random source and a
// war that can be stopped, then makes units and machines; StepAndUpdate runs the timers and then
// the machine on one state. Small machine subclasses log step numbers where an attack would be
// performed. They read the number through a pointer into the kit, so the kit must outlive them.
// Steps count from 1, the step in which a first swing starts.
const F64 OneStep = SystemsManager::TimeStep;

// LookAt alone leaves a trace; the other commands do nothing, so units stay where a test puts them
// and distances do not change during a swing.
class ScriptedMove final : public IMoveService {
public:
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, F64Vec3, F64, bool) override {}
    // The unit never turns: its frame is its position.
    F64Vec3 InverseTransformPoint(Unit& unit, F64Vec3 point) override { return point - unit.Position; }
    void LookAt(Unit&, F64Vec3 point) override { LookedAt.push_back(point); }
    void Stop(Unit&) override {}
    void Teleport(Unit&, F64Vec3) override {}
    void SetChargeMode(Unit&, bool) override {}
    bool CanMove(Unit&) override { return true; }

    std::vector<F64Vec3> LookedAt;
};

// Answers with durations that tests can set and logs animation calls as short strings such as "set
// 3" or "reset 2 idle", where the number is the enum value and the suffix marks
// isSetPrevAnimation.
class ScriptedAnimation final : public IAnimationService {
public:
    std::optional<F64> GetSwingProportion(Unit&, CharacterAnimationType) override { return Proportion; }
    F64 GetSwingDuration(Unit&, CharacterAnimationType) override { return F64::Zero; }
    F64 GetAnimationDuration(Unit&, CharacterAnimationType type) override {
        return type == CharacterAnimationType::Idle ? F64::Two : AnimationLength;
    }
    void ForceSetAnimationFlag(Unit&, bool) override {}
    void SetAnimation(Unit&, CharacterAnimationType type, F64) override {
        Played.push_back("set " + std::to_string(static_cast<int32_t>(type)));
    }
    void ResetAnimation(Unit&, CharacterAnimationType type, bool isSetPrevAnimation) override {
        Played.push_back("reset " + std::to_string(static_cast<int32_t>(type)) + (isSetPrevAnimation ? " idle" : ""));
    }
    void UpdateIdle(Unit&) override {}
    void UpdateTeleport(Unit&) override {}
    std::optional<F64> GetSwingProportion(const std::string&, CharacterAnimationType) override { return Proportion; }

    std::optional<F64> Proportion = F64::Half;
    F64 AnimationLength = F64::One;
    std::vector<std::string> Played;
};

class SwingState final : public DefaultAttackMachineState {
public:
    SwingState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator, F64 attackDuration,
               F64 attackRange, F64 minAttackDistance)
        : DefaultAttackMachineState(unit, ability, attackDuration, attackRange, minAttackDistance, false, 10, locator) {}
    std::string_view MachineStateTypeName() const override { return "Test.SwingState"; }
    bool IsCanAttackBehindBack() const override { return BehindBack; }
    bool BehindBack = false;
};

// Records the step of every hit it lands.
template <class Machine>
class Hitting final : public Machine {
public:
    explicit Hitting(const int& step) : step_(&step) {}
    // Holds step numbers rather than a count, so a hit that comes one step early or late fails the
    // test.
    std::vector<int> Hits;

protected:
    void PerformAttack(SwingState&) override { Hits.push_back(*step_); }

private:
    const int* step_;
};

// The members below get their values before the constructor body runs, so the services it
// registers already exist. The fixed seed lets a test predict draws with a second generator seeded
// with 0.
struct MachineKit : TestKit::BattleKit {
    MachineKit() {
        TestKit::RegisterAttackStateServices(Locator);
        Locator.Register<IMoveService>(Moves);
        Locator.Register<IAnimationService>(Animation);
        Locator.Register<BattleRandom>(Random);
        Locator.Register<IBattleService>(War);
        Random->SetSeed(0);
        Ability.SetAttackCooldown(2.0f);
    }

    // Units are held by pointer, so references handed out stay valid when the vector grows with a
    // later unit.
    Unit& Make(F64Vec3 position, F64 radius = F64::Zero) {
        auto& unit = *Units.emplace_back(std::make_unique<Unit>());
        unit.Config = std::make_shared<Model::Configs::TroopsConfig>();
        unit.Position = position;
        unit.Radius = radius;
        unit.StatAlias = Configs->StatAlias();
        return unit;
    }

    template <class Machine>
    std::unique_ptr<Machine> MakeMachine() {
        auto machine = std::make_unique<Machine>(StepNumber);
        machine->Initialize(Locator);
        return machine;
    }

    // One battle step: timers, then the unit's attack.
    template <class Machine, class State>
    void StepAndUpdate(Machine& machine, State& state) {
        // Raised before the timers run, so a hit fired by a timer is logged under the step it
        // happens in.
        ++StepNumber;
        Step();
        machine.Update(state);
    }

    // Timer updates a one-shot delay lasts.
    static int UpdatesOf(F64 delay) {
        // Starts at 1 because even a delay of 0 waits for the next update. The step is a little
        // shorter than 1/20 in fixed point, so for 2 seconds something is left after 40 updates
        // and the 41st ends the delay.
        int updates = 1;
        for (F64 remaining = delay - OneStep; remaining > F64::Zero; remaining = remaining - OneStep) {
            ++updates;
        }
        return updates;
    }

    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<ScriptedMove> Moves = std::make_shared<ScriptedMove>();
    std::shared_ptr<ScriptedAnimation> Animation = std::make_shared<ScriptedAnimation>();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    Model::Configs::AbilityMeleeConfig Ability;
    std::vector<std::unique_ptr<Unit>> Units;
    int StepNumber = 0;
};

using SingleHit = Hitting<SingleHitAttackStateMachine<SwingState>>;
using Ulta = Hitting<SingleHitUltaAttackStateMachine<SwingState>>;
using TargetlessUlta = Hitting<TargetlessSingleHitUltaAttackStateMachine<SwingState>>;

// (step, phase entered)
using Timeline = std::vector<std::pair<int, AttackState>>;

// Kit must stay the first member, as the units below it are made from it. The victim's height of 7
// exceeds the default range of 5, so swings at it also show that height is left out of the
// distance.
struct AttackStateMachineTest : ::testing::Test {
    MachineKit Kit;
    Unit& Attacker = Kit.Make(F64Vec3());
    Unit& Victim = Kit.Make(F64Vec3(F64::Zero, F64(7), F64::Two), F64::One);

    SwingState MakeState(F64 attackDuration = F64::One, F64 range = F64(5), F64 minDistance = F64::Zero) {
        return SwingState(Attacker, Kit.Ability, Kit.Locator, attackDuration, range, minDistance);
    }
};

TEST_F(AttackStateMachineTest, StepRoundingLengthensExactMultiplesOfTheStepByOne) {
    auto machine = Kit.MakeMachine<SingleHit>();
    auto state = MakeState();
    // Twenty steps fall just short of 1, so rounding up gives 21, and 0.05 gives 2 for the same
    // reason. A duration already made of whole steps, like the three below, stays as it is.
    EXPECT_EQ(SingleHit::CeilToTimeStep(F64::One), OneStep * 21);
    EXPECT_EQ(SingleHit::CeilToTimeStep(F64::FromFloat(0.05f)), OneStep * 2);
    EXPECT_EQ(SingleHit::CeilToTimeStep(F64::FromFloat(0.33f)), OneStep * 7);
    EXPECT_EQ(SingleHit::CeilToTimeStep(OneStep * 3), OneStep * 3);

    EXPECT_EQ(machine->GetAttackDuration(state), OneStep * 21);
    // Half of 21 steps is 10.5, rounded up to 11. For 0.33 the attack is 7 steps and its swing
    // 3.5, so 4.
    EXPECT_EQ(machine->GetSwingDuration(state), OneStep * 11);
    auto quick = MakeState(F64::FromFloat(0.33f));
    EXPECT_EQ(machine->GetSwingDuration(quick), OneStep * 4);

    // Every attack-speed modifier counts here, also one kept to the default attack; and an
    // attack duration of 0 stands for the animation's.
    Attacker.AspdModifiers.Add("frenzy", std::make_shared<MultiplyAspdModifier>(true, F64::Half));
    auto animated = MakeState(F64::Zero);
    Kit.Animation->AnimationLength = F64::Two;
    EXPECT_EQ(machine->GetAttackDuration(animated), OneStep * 21);
    EXPECT_EQ(MachineKit::UpdatesOf(F64::Two), 41);
}

TEST_F(AttackStateMachineTest, ASwingHitsAfterItsSwingRecoversAndCoolsDownWithTheFirstHitDrawnAtRandom) {
    auto machine = Kit.MakeMachine<SingleHit>();
    auto state = MakeState();
    state.SetTarget(&Victim);
    Timeline phases;
    auto subscription = state.StateChanged.Subscribe(
        [&](AttackState, AttackState now) { phases.emplace_back(Kit.StepNumber, now); });

    BattleRandom twin;
    twin.SetSeed(0);
    // The twin starts from the same seed, so it draws the same factor between 1 and 1.5 that the
    // machine will use. The first cooldown therefore lies between 2 and 3 seconds.
    const F64 firstCooldown = F64::Two * twin.Range(F64::One, F64::One + F64::Half);
    const int first = 22 + MachineKit::UpdatesOf(firstCooldown);
    // The second cooldown is the plain one: 21 steps of attack, then 41 updates for 2 seconds.
    const int second = first + 21 + 41;
    while (Kit.StepNumber < second) {
        Kit.StepAndUpdate(*machine, state);
    }

    // The swing starts in step 1 and hits 11 steps later, in step 12; recovery takes the rest of
    // the 21 steps, up to 22. When a cooldown ends, None, HasTarget and PreAttack follow in the
    // same step because the target is still valid.
    const Timeline expected = {{1, AttackState::HasTarget},  {1, AttackState::PreAttack},
                               {12, AttackState::PostAttack}, {22, AttackState::CoolDown},
                               {first, AttackState::None},    {first, AttackState::HasTarget},
                               {first, AttackState::PreAttack}, {first + 11, AttackState::PostAttack},
                               {first + 21, AttackState::CoolDown}, {second, AttackState::None},
                               {second, AttackState::HasTarget}, {second, AttackState::PreAttack}};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(machine->Hits, (std::vector<int>{12, first + 11}));
    EXPECT_EQ(state.AttackCount, 2);
    // Exactly the first cooldown's two draws.
    EXPECT_EQ(Kit.Random->value(), twin.value());
}

TEST_F(AttackStateMachineTest, AnUnperformedHitKeepsTheCountSoTheNextCooldownDrawsAgain) {
    auto machine = Kit.MakeMachine<SingleHit>();
    auto state = MakeState();
    state.SetTarget(&Victim);
    state.AttackCount = 1;
    Kit.StepAndUpdate(*machine, state);
    // The victim goes inactive after the swing has started. The swing still runs on to its
    // cooldown but lands nothing, so the count stays at 1.
    Victim.SetIsActive(false);
    while (state.State() != AttackState::CoolDown) {
        Kit.StepAndUpdate(*machine, state);
    }
    EXPECT_TRUE(machine->Hits.empty());
    EXPECT_EQ(state.AttackCount, 1);
    BattleRandom twin;
    twin.SetSeed(0);
    // One value is thrown away to match the one the cooldown used up; without that draw the two
    // generators would be out of step.
    twin.value();
    EXPECT_EQ(Kit.Random->value(), twin.value());
}

TEST_F(AttackStateMachineTest, RangeIsStrictMinimumDistanceHoldsAndAZeroCooldownAlwaysHolds) {
    // Range is compared strictly: at an edge distance of 1, range 1 does not swing and range 2
    // does. A minimum distance of 1 equals that distance and already ends in Hold, as does a
    // cooldown of 0.
    struct Case {
        F64 range;
        F64 minDistance;
        float cooldown;
        bool blocked;
        bool swings;
        AttackState after;
        std::vector<std::string> animation;
    };
    // The victim's edge is 1 away horizontally (2 away, radius 1; its height does not count).
    const Case cases[] = {
        {F64::One, F64::Zero, 2.0f, false, false, AttackState::None, {}},
        {F64::Two, F64::Zero, 2.0f, false, true, AttackState::CoolDown, {"reset 2"}},
        {F64::Two, F64::One, 2.0f, false, true, AttackState::Hold, {"reset 2 idle", "set 0"}},
        {F64::Two, F64::Zero, 0.0f, false, true, AttackState::Hold, {"reset 2"}},
        {F64::Two, F64::Zero, 0.0f, true, true, AttackState::Hold, {"reset 2 idle", "set 0"}},
        {F64::Two, F64::Zero, 2.0f, true, true, AttackState::CoolDown, {"reset 2 idle", "set 0"}},
    };
    for (const Case& c : cases) {
        MachineKit kit;
        Unit& attacker = kit.Make(F64Vec3());
        Unit& victim = kit.Make(F64Vec3(F64::Zero, F64(7), F64::Two), F64::One);
        if (c.blocked) {
            attacker.StatContainer.ChangeStat(*attacker.StatAlias->CanNotMove(), 1);
        }
        kit.Ability.SetAttackCooldown(c.cooldown);
        auto machine = kit.MakeMachine<SingleHit>();
        SwingState state(attacker, kit.Ability, kit.Locator, F64::One, c.range, c.minDistance);
        // A count past the first hit keeps the random factor out, so the cooldown cannot shift
        // with a draw.
        state.AttackCount = 2;
        state.SetTarget(&victim);
        kit.StepAndUpdate(*machine, state);
        EXPECT_EQ(state.IsAttacking(), c.swings);
        for (int i = 0; i < 21; ++i) {
            kit.StepAndUpdate(*machine, state);
        }
        EXPECT_EQ(state.State(), c.after) << c.range.Float() << " " << c.minDistance.Float() << " " << c.cooldown;
        // A swing's first entry is its own attack animation; it is dropped so that the table lists
        // just what follows.
        kit.Animation->Played.erase(kit.Animation->Played.begin(),
                                    kit.Animation->Played.begin() + (c.swings ? 1 : 0));
        EXPECT_EQ(kit.Animation->Played, c.animation) << c.range.Float() << " " << c.cooldown;
    }
}

TEST_F(AttackStateMachineTest, ATargetBehindIsFacedFirstUnlessTheStateMayAttackBehindItsBack) {
    struct Case {
        F64 z;
        bool behindBack;
        size_t looks;
    };
    // A target counts as behind from a local z of -0.5, the limit included: one raw unit further
    // forward and the second look is gone. The attacker stands at z 1, so in the first case the
    // victim's world z is 0.5, and a check on world coordinates would miss it.
    const Case cases[] = {{-F64::Half, false, 2}, {-F64::Half + F64::FromRaw(1), false, 1}, {-F64::Two, true, 1}};
    for (const Case& c : cases) {
        MachineKit kit;
        Unit& attacker = kit.Make(F64Vec3(F64::One, F64::Zero, F64::One));
        Unit& victim = kit.Make(F64Vec3(F64::One, F64::Zero, F64::One + c.z));
        auto machine = kit.MakeMachine<SingleHit>();
        SwingState state(attacker, kit.Ability, kit.Locator, F64::One, F64(5), F64::Zero);
        state.BehindBack = c.behindBack;
        state.SetTarget(&victim);
        kit.StepAndUpdate(*machine, state);
        EXPECT_EQ(kit.Moves->LookedAt.size(), c.looks) << c.z.Float();
        EXPECT_EQ(state.State(), AttackState::PreAttack);
    }
}

TEST_F(AttackStateMachineTest, WithoutASwingProportionTheHitAndTheRecoveryComeAtTheNextTimerUpdates) {
    Kit.Animation->Proportion.reset();
    auto machine = Kit.MakeMachine<SingleHit>();
    auto state = MakeState();
    state.AttackCount = 2;
    state.SetTarget(&Victim);
    EXPECT_EQ(machine->GetSwingDuration(state), F64::Zero);
    // The swing starts in step 1, and a delay of 0 still waits for the next timer run: the hit
    // comes in step 2 and the cooldown starts in step 3.
    Kit.StepAndUpdate(*machine, state);
    Kit.StepAndUpdate(*machine, state);
    EXPECT_EQ(machine->Hits, std::vector<int>{2});
    EXPECT_EQ(state.State(), AttackState::PostAttack);
    Kit.StepAndUpdate(*machine, state);
    EXPECT_EQ(state.State(), AttackState::CoolDown);
}

TEST_F(AttackStateMachineTest, AnImmortalAbilityResistsAllDamageFromSwingStartToCooldownStart) {
    Model::Configs::AbilityMeleeConfig stoneSkin;
    stoneSkin.SetConfigManager(Kit.Configs.get());
    stoneSkin.SetAbilityInfoId("stoneSkin");
    stoneSkin.SetAttackCooldown(2.0f);
    auto machine = Kit.MakeMachine<SingleHit>();
    SwingState state(Attacker, stoneSkin, Kit.Locator, F64::One, F64(5), F64::Zero);
    state.SetTarget(&Victim);
    const std::string key(AttackMachineState::ImmortalDamageModifierId);

    Kit.StepAndUpdate(*machine, state);
    ASSERT_TRUE(Attacker.DamageModifiers.ContainsKey(key));
    EXPECT_NE(dynamic_cast<DamageResistModifier*>(Attacker.DamageModifiers.Item(key).get()), nullptr);
    while (state.State() != AttackState::CoolDown) {
        Kit.StepAndUpdate(*machine, state);
        // The modifier must go in the very step in which the cooldown begins, neither earlier nor
        // later, hence a check after each step.
        EXPECT_EQ(Attacker.DamageModifiers.ContainsKey(key), state.State() != AttackState::CoolDown);
    }

    // A swing cannot start while the key is taken.
    SwingState other(Attacker, stoneSkin, Kit.Locator, F64::One, F64(5), F64::Zero);
    other.SetTarget(&Victim);
    Attacker.DamageModifiers.Add(key, std::make_shared<DamageResistModifier>(F64::One));
    // Starting this swing adds the modifier under a key that is already present, which the
    // dictionary refuses by throwing.
    EXPECT_THROW(machine->Update(other), Ember::ArgumentException);
}

TEST_F(AttackStateMachineTest, UltimatesHitDeadTargetsKeepAFixedCooldownAndTheTargetlessOneHitsWithoutATarget) {
    auto ulta = Kit.MakeMachine<Ulta>();
    auto state = MakeState();
    state.SetTarget(&Victim);
    Kit.StepAndUpdate(*ulta, state);
    EXPECT_EQ(Kit.Animation->Played.front(), "set 3");
    // The target is gone before the hit is due, yet an ultimate lands it and counts it, where the
    // ordinary attack does neither.
    Victim.SetIsActive(false);
    while (state.State() != AttackState::CoolDown) {
        Kit.StepAndUpdate(*ulta, state);
    }
    EXPECT_EQ(ulta->Hits.size(), 1u);
    EXPECT_EQ(state.AttackCount, 1);
    BattleRandom twin;
    twin.SetSeed(0);
    // A freshly seeded twin agrees here because the machine has drawn nothing, although this was a
    // first hit.
    EXPECT_EQ(Kit.Random->value(), twin.value());
    // The 2-second cooldown lasts 41 updates, so 40 leave it running and the next one ends it. The
    // phase then rests at None, as the inactive victim does not start another swing.
    for (int i = 0; i < 40; ++i) {
        Kit.StepAndUpdate(*ulta, state);
    }
    EXPECT_EQ(state.State(), AttackState::CoolDown);
    Kit.StepAndUpdate(*ulta, state);
    EXPECT_EQ(state.State(), AttackState::None);

    auto targetless = Kit.MakeMachine<TargetlessUlta>();
    Victim.SetIsActive(true);
    auto lone = MakeState();
    lone.SetTarget(&Victim);
    Kit.StepAndUpdate(*targetless, lone);
    // The target is dropped in mid-swing. The state still answers with its last position, and the
    // hit lands all the same.
    lone.SetTarget(nullptr);
    EXPECT_EQ(lone.TargetPosition(), Victim.Position);
    while (lone.State() == AttackState::PreAttack) {
        Kit.StepAndUpdate(*targetless, lone);
    }
    EXPECT_EQ(targetless->Hits.size(), 1u);
}

// The fields the multi-hit machine reads, and its hit rows.
class ChainState final : public AttackMachineState {
public:
    struct Rows {
        const std::vector<Model::Configs::AbilityMultiAoeDamageHitConfig*>& Hits() const { return List; }
        std::vector<Model::Configs::AbilityMultiAoeDamageHitConfig*> List;
    };

    ChainState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator, F64 attackDuration)
        : AttackMachineState(locator, unit, ability, attackDuration, F64(5), F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Test.ChainState"; }
    const Rows& Config() const { return rows; }

    Rows rows;
    int32_t CurrentHitCount = 0;
    int32_t MaxHitCount = 0;
    std::string TimerId;
};

class Chain final : public MultiHitAttackStateMachine<ChainState> {
public:
    explicit Chain(const int& step) : step_(&step) {}
    std::vector<int> Hits;

protected:
    void PerformSingleAttack(ChainState&) override { Hits.push_back(*step_); }

private:
    const int* step_;
};

TEST_F(AttackStateMachineTest, MultiHitWaitsEachHitsCooldownAndTheLastHitEndsTheAttackDuration) {
    std::vector<std::unique_ptr<Model::Configs::AbilityMultiAoeDamageHitConfig>> rows;
    // The 9 seconds of the third row are not waited for: after the last hit, the rest of the
    // attack duration decides.
    for (float cooldown : {0.25f, 0.5f, 9.0f}) {
        rows.push_back(std::make_unique<Model::Configs::AbilityMultiAoeDamageHitConfig>());
        rows.back()->SetCooldown(cooldown);
    }
    auto machine = Kit.MakeMachine<Chain>();
    ChainState state(Attacker, Kit.Ability, Kit.Locator, F64::Two);
    for (const auto& row : rows) {
        state.rows.List.push_back(row.get());
    }
    state.MaxHitCount = 3;
    state.AttackCount = 2;
    state.SetTarget(&Victim);
    // Swing 21 steps of the 41; waits 0.25 s and 0.5 s; the last wait is what is left of the 41
    // after them and the swing: 20.5 steps less 0.75 s.
    const int last = 22 + 6 + 11;
    // Some 5.5 steps remain, so 6 updates. From step 1 to the end the attack takes 44 steps
    // instead of 41, because the swing and the waits are each rounded up on their own.
    const int end = last + MachineKit::UpdatesOf(OneStep * 41 - (F64::Half + F64::Half / 2 + OneStep * 41 / 2));
    while (Kit.StepNumber < end) {
        Kit.StepAndUpdate(*machine, state);
        // A multi-hit attack stays in PreAttack through all its hits until the last wait is over,
        // so the phase does not tell how many have landed.
        EXPECT_EQ(state.State(), Kit.StepNumber < end ? AttackState::PreAttack : AttackState::CoolDown);
    }
    EXPECT_EQ(machine->Hits, (std::vector<int>{22, 28, last}));
    EXPECT_EQ(end, last + 6);

    // No hits: straight through to the cooldown.
    ChainState none(Attacker, Kit.Ability, Kit.Locator, F64::Two);
    none.AttackCount = 2;
    none.SetTarget(&Victim);
    machine->Hits.clear();
    const int start = Kit.StepNumber + 1;
    while (none.State() != AttackState::CoolDown) {
        Kit.StepAndUpdate(*machine, none);
    }
    EXPECT_TRUE(machine->Hits.empty());
    // The swing still takes its 21 steps; the cooldown starts right at its end.
    EXPECT_EQ(Kit.StepNumber, start + 21);
}

class TickState final : public DamageOverTimeAttackMachineState {
public:
    using DamageOverTimeAttackMachineState::DamageOverTimeAttackMachineState;
    std::string_view MachineStateTypeName() const override { return "Test.TickState"; }
};

class Ticking final : public DamageOverTimeStateMachine<TickState> {
public:
    explicit Ticking(const int& step) : step_(&step) {}
    std::vector<std::pair<int, Unit*>> Ticks;

protected:
    // The target is logged with the step, to show who takes the ticks after the target is swapped.
    void PerformSingleAttack(TickState& state) override { Ticks.emplace_back(*step_, state.Target()); }

private:
    const int* step_;
};

TEST_F(AttackStateMachineTest, DamageOverTimeTicksUntilTheAttackTimeAfterTheSwingIsOver) {
    auto machine = Kit.MakeMachine<Ticking>();
    Unit& next = Kit.Make(F64Vec3(F64::One, F64::Zero, F64::One));
    TickState state(Attacker, F64::One, F64(5), F64::Zero, OneStep * 2, Kit.Ability, Kit.Locator);
    state.AttackCount = 2;
    state.SetTarget(&Victim);
    while (state.State() != AttackState::CoolDown && Kit.StepNumber < 100) {
        Kit.StepAndUpdate(*machine, state);
        // Step 15 lies between the ticks of 14 and 16, so the tick in step 16 must already fall on
        // the new unit.
        if (Kit.StepNumber == 15) {
            Victim.SetIsActive(false);
            state.SetNextTarget(&next);
        }
    }
    // Ticking runs from the swing's end (step 12) until 10.5 steps later.
    EXPECT_EQ(state.EndTime, OneStep * 12 + OneStep * 21 / 2);
    const std::vector<std::pair<int, Unit*>> expected = {{12, &Victim}, {14, &Victim}, {16, &next},
                                                         {18, &next},   {20, &next},   {22, &next}};
    EXPECT_EQ(machine->Ticks, expected);
    // With a tick every two steps, the next would be due in step 24. That is past the end time of
    // 22.5 steps, so it is not dealt and the cooldown starts instead.
    EXPECT_EQ(Kit.StepNumber, 24);
    EXPECT_NE(state.ToString().find(", TickDuration: "), std::string::npos);

    // Nothing left after the swing: no tick, PostAttack at once.
    Kit.Animation->Proportion = F64::One;
    machine->Ticks.clear();
    TickState instant(Attacker, F64::One, F64(5), F64::Zero, OneStep * 2, Kit.Ability, Kit.Locator);
    instant.AttackCount = 2;
    instant.SetTarget(&next);
    Kit.StepAndUpdate(*machine, instant);
    for (int i = 0; i < 21; ++i) {
        Kit.StepAndUpdate(*machine, instant);
    }
    EXPECT_TRUE(machine->Ticks.empty());
    EXPECT_EQ(instant.State(), AttackState::CoolDown);

    // The war ends: the chain stops where it is.
    Kit.Animation->Proportion = F64::Half;
    TickState stopped(Attacker, F64::One, F64(5), F64::Zero, OneStep * 2, Kit.Ability, Kit.Locator);
    stopped.AttackCount = 2;
    stopped.SetTarget(&next);
    // The first tick lands in the 12th update and the next is due in the 14th, so 13 updates leave
    // exactly one.
    for (int i = 0; i < 13; ++i) {
        Kit.StepAndUpdate(*machine, stopped);
    }
    ASSERT_EQ(machine->Ticks.size(), 1u);
    // Once the war is over neither a tick nor a phase change follows, so the state stays in
    // PreAttack until it is reset.
    Kit.War->Running = false;
    for (int i = 0; i < 20; ++i) {
        Kit.StepAndUpdate(*machine, stopped);
    }
    EXPECT_EQ(machine->Ticks.size(), 1u);
    EXPECT_EQ(stopped.State(), AttackState::PreAttack);
    // Reset has to clear the tick timer's id as well, or the state would still refer to a tick of
    // the old attack.
    stopped.Reset();
    EXPECT_TRUE(stopped.DamageTickTimerId.empty());
}

}  // namespace
}  // namespace Battle

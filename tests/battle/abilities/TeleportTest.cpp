// The assassin's teleport on hand-placed units: its state and service, how the batch is
// filled and triggered, the destination score, and a teleport's steps from vanishing to done.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AbilityKit.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/combat/TeleportService.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/StubAgent.h"
#include "battle/kit/UnitKit.h"
#include "battle/systems/UnitTeleportSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "records/modes/BattleMode.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;
using TestKit::At;

// Stands in for the movement service. Stop and Teleport write the unit's id to the journal; the
// other calls do nothing or return a fixed answer.
class RecordingMoves final : public IMoveService {
public:
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, F64Vec3, F64, bool) override {}
    F64Vec3 InverseTransformPoint(Unit&, F64Vec3 point) override { return point; }
    void LookAt(Unit&, F64Vec3) override {}
    void Stop(Unit& unit) override { Journal.push_back("stop " + std::to_string(unit.Id())); }
    void Teleport(Unit& unit, F64Vec3 position) override {
        // The position changes at once, so a test can compare it right after the step that moved
        // the unit.
        unit.Position = position;
        Journal.push_back("teleport " + std::to_string(unit.Id()));
    }
    void SetChargeMode(Unit&, bool) override {}
    bool CanMove(Unit&) override { return true; }

    std::vector<std::string> Journal;
};

// The system with its job open to the test.
class TeleportProbe final : public UnitTeleportSystem {
public:
    // The cast is unchecked and relies on GetJob returning the system's own TeleportJob.
    const TeleportJob& Job() { return static_cast<const TeleportJob&>(GetJob()); }
};

struct TeleportKit : TestKit::UnitKit {
    TeleportKit() {
        // While the war is not running, announcing a unit starts no teleport, so tests can set up
        // the field first. After StartWar an announced teleporter is taken at once.
        War->Running = false;
        Locator.Register<IBattleService>(War);
        Locator.Register<BattleRandom>(Random);
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<IAnimationService>(Animations);
        Locator.Register<IMoveService>(Moves);
        // Registered under the base type, so a lookup of UnitTeleportSystem finds the same probe
        // object that the tests inspect.
        Locator.Register<UnitTeleportSystem>(std::static_pointer_cast<UnitTeleportSystem>(System));
        Locator.GetInstance<UnitTeleportSystem>();
        Row = Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityTeleportTable()->Item("assassin_teleport_1");
        Animations->Lengths[CharacterAnimationType::Ulta] = F64::Half;
        // The length of Ulta2 is the time spent arriving, 0.3 s here. Zero makes a teleport end
        // without an arrival phase.
        Animations->Lengths[CharacterAnimationType::Ulta2] = F64::Ratio10(3);
    }

    ~TeleportKit() {
        System->FinishJob();
        System->Dispose();
    }

    // An active unit with the teleport (or without it), its agent a stub whose way may be blocked.
    Unit& Place(CharacterGroup group, F64Vec3 position, bool withTeleport = true, bool announce = true) {
        Unit& unit = Make(group, position);
        unit.SetIsActive(true);
        auto agent = std::make_shared<TestKit::StubAgent>();
        // A teleport stores this speed while the unit stands at zero, and gives it back on
        // reappearing. The agent starts disabled so that a test can see the teleport enable it.
        agent->Speed = F64(4);
        agent->Enabled = false;
        unit.NavigationAgent = agent;
        if (withTeleport) {
            unit.SpecialAttackStateMachines.Add("teleport", std::make_shared<TeleportMachineState>(unit, *Row, Locator));
        }
        // Comes last because in a running war the announcement makes the system look for the
        // teleport state straight away. Without it the unit stays unknown to the registry.
        if (announce) {
            Announce(unit);
        }
        return unit;
    }

    // For units that have a teleport state: the result of the lookup is dereferenced without a
    // check.
    static TeleportMachineState& StateOf(const Unit& unit) {
        return *AbilityManager::GetAbilityState<Model::Configs::AbilityTeleportConfig, TeleportMachineState>(unit);
    }
    // The cast holds because Place gives its units a StubAgent.
    static TestKit::StubAgent& AgentOf(const Unit& unit) {
        return static_cast<TestKit::StubAgent&>(*unit.NavigationAgent);
    }

    void StartWar() {
        // Set before the event goes out, so its handlers already see a running war.
        War->Running = true;
        Bus->Publish(EventWarManagerWarStarted());
    }

    // One step: the late update of the previous one first (what the test did counts as
    // done within it), then jobs finished, clock, registry, targeting and the system.
    void Step() {
        // The job works on the batch and positions as the test left them, and its destinations
        // must be ready before UpdateSystem applies the batch.
        System->ScheduleJob();
        System->FinishJob();
        TestKit::UnitKit::Step();
        System->UpdateSystem();
    }

    // Steps until the first running teleport has no time left.
    void RunDown() {
        // Watches the front entry alone. An entry whose time has run out stays in the list until
        // the next step handles it, so tests call Step once more to see the phase change. The
        // limit of 200 steps keeps a stuck teleport from hanging the test.
        for (int i = 0; i < 200 && !System->Entries().empty() && System->Entries().front().Remaining > F64::Zero;
             ++i) {
            Step();
        }
    }

    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<TestKit::RecordingAnimations> Animations = std::make_shared<TestKit::RecordingAnimations>();
    std::shared_ptr<RecordingMoves> Moves = std::make_shared<RecordingMoves>();
    std::shared_ptr<TeleportProbe> System = std::make_shared<TeleportProbe>();
    // Points at a row of the config table and is not owned.
    const Model::Configs::AbilityTeleportConfig* Row = nullptr;
};

class TeleportTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so no units or batches carry over. Tests that
    // loop over cases make a kit of their own per case.
    TeleportKit Kit;
};

TEST_F(TeleportTest, StateHoldsItsRowAndRaisesOnlyRealChanges) {
    Unit& unit = Kit.Place(CharacterGroup::Player, At(0, -5));
    TeleportMachineState& state = TeleportKit::StateOf(unit);
    EXPECT_EQ(state.AttackDuration(), Model::Configs::ConfigExtensions::AspdF64(*Kit.Row));
    EXPECT_EQ(state.AttackRange(), F64::Zero);
    EXPECT_FALSE(state.UseDefaultTarget);
    EXPECT_EQ(state.RotationMode(), RotationMode::FreezeIfAttacking);
    EXPECT_TRUE(state.IsAutoUse());
    EXPECT_EQ(state.TeleportDelay(), Model::Configs::ConfigExtensions::TeleportDelayF64(*Kit.Row));
    ASSERT_NE(state.SourceEffectConfig(), nullptr);
    EXPECT_EQ(state.SourceEffectConfig()->Key(), "vanished");

    std::vector<TeleportPhase> raised;
    auto subscription = state.TeleportStateChanged.Subscribe([&raised](TeleportPhase phase) { raised.push_back(phase); });
    state.SetTeleportState(TeleportPhase::IsTeleporting);
    // Setting the same phase again raises nothing, so three calls give two events.
    state.SetTeleportState(TeleportPhase::IsTeleporting);
    state.SetTeleportState(TeleportPhase::Teleported);
    EXPECT_EQ(raised, (std::vector<TeleportPhase>{TeleportPhase::IsTeleporting, TeleportPhase::Teleported}));
    // The setter also accepts a step back from Teleported, which the text below must show.
    state.SetTeleportState(TeleportPhase::IsTeleporting);
    const std::string text = state.ToString();
    const std::string tail = ", TeleportState: IsTeleporting";
    ASSERT_GE(text.size(), tail.size());
    // Only the end is compared, so the text before it is free to change.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

TEST_F(TeleportTest, ServiceHoldsTheUnitUntilTeleported) {
    Unit& unit = Kit.Place(CharacterGroup::Player, At(0, -5));
    TeleportMachineState& state = TeleportKit::StateOf(unit);
    TeleportService service;
    // Done keeps the unit occupied by the teleport, and that includes the time before it has
    // begun; Skipped lets it go on to other actions.
    const std::pair<TeleportPhase, UnitActionResult> cases[] = {
        {TeleportPhase::NotTeleported, UnitActionResult::Done},
        {TeleportPhase::IsTeleporting, UnitActionResult::Done},
        {TeleportPhase::TeleportOut, UnitActionResult::Done},
        {TeleportPhase::Teleported, UnitActionResult::Skipped},
    };
    for (const auto& [phase, expected] : cases) {
        state.SetTeleportState(phase);
        EXPECT_EQ(service.Perform(unit, state), expected) << EnumName(phase);
    }
}

// The destination the job chooses for the first unit given, from where each unit stands.
struct ScoreCase {
    const char* name;
    // The first is the teleporter and the rest are placed in order, so their ids rise with the
    // index. That is why a friendIndex of 0 can mean that there is no friend.
    std::vector<F64Vec3> positions;
    F64Vec3 expected;
    // The unit of positions on the teleporter's side, if any.
    size_t friendIndex = 0;
};

TEST_F(TeleportTest, DestinationIsTheDeepestUnitAcrossTheMiddleLess3TimesTheSidewaysDistance) {
    // A score is the distance along z from the teleporter less three times the distance along x.
    // In the equal case both units give 9 - 3 x 2 = 3. In the last case the friend at -6 scores 11
    // and beats the enemy at -2 with 7.
    const ScoreCase cases[] = {
        // Scores 8 - 6 = 2 against 6 - 6 = 0.
        {"deeper beats nearer sideways", {At(2, 5), At(4, -1), At(0, -3)}, At(0, -3)},
        {"an equal score keeps the lower id", {At(0, 5), At(2, -4), At(-2, -4)}, At(2, -4)},
        {"nobody across: the origin", {At(3, 5), At(1, 2)}, At(0, 0)},
        // 0 against 2 - 12.
        {"on the line the unit counts itself", {At(0, 0), At(4, 2)}, At(0, 0)},
        {"every side counts", {At(0, 5), At(0, -2), At(0, -6)}, At(0, -6), 2},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A kit per case keeps earlier units out of the scoring and starts the ids afresh.
        TeleportKit kit;
        Unit& assassin = kit.Place(CharacterGroup::Player, c.positions.front());
        for (size_t i = 1; i < c.positions.size(); ++i) {
            kit.Place(i == c.friendIndex ? CharacterGroup::Player : CharacterGroup::Enemy, c.positions[i], false);
        }
        kit.System->Teleport({&assassin}, true);
        kit.Step();
        ASSERT_EQ(kit.System->Job().TargetPositions.size(), 1U);
        // The job stores the chosen unit's own position, which can be compared exactly. The
        // landing point adds a random direction, so just its distance is checked below.
        EXPECT_EQ(kit.System->Job().TargetPositions[0], c.expected);
        // The point itself lies one unit from the chosen unit.
        const F64 distance = (TeleportKit::StateOf(assassin).FinalPosition() - c.expected).magnitude();
        EXPECT_LT(F64::Abs(distance - F64::One), F64::Ratio1000(1));
    }
}

TEST_F(TeleportTest, BossBattlesMarkUnitsTeleportedUpToTheFirstGap) {
    // In these modes a teleport is not played out: units are marked as done inside the call, and
    // neither the batch nor the running list gets an entry.
    for (BattleMode mode : {BattleMode::HonorHunt, BattleMode::AutoTestBoss}) {
        TeleportKit kit;
        kit.War->Mode = mode;
        Unit& first = kit.Place(CharacterGroup::Player, At(0, -5));
        Unit& plain = kit.Place(CharacterGroup::Player, At(1, -5), false);
        Unit& second = kit.Place(CharacterGroup::Player, At(2, -5));
        Unit& afterGap = kit.Place(CharacterGroup::Player, At(3, -5));
        Unit& inactive = kit.Place(CharacterGroup::Player, At(4, -5));
        inactive.SetIsActive(false);
        Unit& afterInactive = kit.Place(CharacterGroup::Player, At(5, -5));

        // A unit without the teleport is passed over, but a null slot ends the marking, so
        // afterGap keeps its phase. In the second call the inactive unit comes first and ends it
        // at once.
        kit.System->Teleport({&first, &plain, &second, nullptr, &afterGap}, true);
        kit.System->Teleport({&inactive, &afterInactive}, true);
        EXPECT_EQ(TeleportKit::StateOf(first).TeleportState(), TeleportPhase::Teleported);
        EXPECT_EQ(TeleportKit::StateOf(second).TeleportState(), TeleportPhase::Teleported);
        EXPECT_EQ(TeleportKit::StateOf(afterGap).TeleportState(), TeleportPhase::NotTeleported);
        EXPECT_EQ(TeleportKit::StateOf(inactive).TeleportState(), TeleportPhase::NotTeleported);
        EXPECT_EQ(TeleportKit::StateOf(afterInactive).TeleportState(), TeleportPhase::NotTeleported);
        EXPECT_TRUE(kit.System->Assassins().empty());
        // Two steps would be enough for a batch to be applied and show up as a running teleport.
        kit.Step();
        kit.Step();
        EXPECT_TRUE(kit.System->Entries().empty());
    }
}

TEST_F(TeleportTest, BatchTakesExistingTeleportersInSlotOrderAfterEmptying) {
    Unit& first = Kit.Place(CharacterGroup::Player, At(0, -5));
    Unit& plain = Kit.Place(CharacterGroup::Player, At(1, -5), false);
    Unit& dead = Kit.Place(CharacterGroup::Player, At(2, -5));
    Unit& second = Kit.Place(CharacterGroup::Enemy, At(3, 5));
    Unit& unregistered = Kit.Place(CharacterGroup::Enemy, At(4, 5), true, false);
    // The kit numbers its units from 0 upwards, so none of the announced ones has this id.
    unregistered.SetId(50);
    Kit.Kill(dead);

    // Fills nothing, as the unit is dead; the next call has to start from an empty batch in any
    // case.
    Kit.System->Teleport({&dead}, true);
    Kit.System->Teleport({&second, nullptr, &plain, &dead, &unregistered, &first}, true);
    // The order is that of the argument list, not of the ids. Unlike in boss battles, the null
    // slot and the units that do not qualify are passed over and do not end the filling.
    EXPECT_EQ(Kit.System->Assassins(), (std::vector<Unit*>{&second, &first}));
    ASSERT_EQ(Kit.System->States().size(), 2U);
    EXPECT_EQ(Kit.System->States()[0], &TeleportKit::StateOf(second));
    // The hash adds up three counts: units in the batch, their states and running teleports. Here
    // that is 2 + 2 + 0.
    EXPECT_EQ(Kit.System->GetSystemHashCode(), 4);

    Kit.Step();
    // The batch is applied and emptied; its states count until the next call.
    EXPECT_TRUE(Kit.System->Assassins().empty());
    EXPECT_EQ(Kit.System->Entries().size(), 2U);
    EXPECT_EQ(Kit.System->GetSystemHashCode(), 2 + 2);
    // A call with no units still clears the states, which leaves just the two running teleports in
    // the sum.
    Kit.System->Teleport({}, true);
    EXPECT_EQ(Kit.System->GetSystemHashCode(), 2);
}

TEST_F(TeleportTest, WarStartTakesEveryUnitAndACreatedUnitTeleportsAlone) {
    Unit& before = Kit.Place(CharacterGroup::Player, At(0, -5));
    Kit.Place(CharacterGroup::Enemy, At(0, 5), false);
    EXPECT_TRUE(Kit.System->Assassins().empty());
    Kit.StartWar();
    EXPECT_EQ(Kit.System->Assassins(), std::vector<Unit*>{&before});
    // Applies and empties the war start's batch, so the next one holds created units alone.
    Kit.Step();

    // Two created in one step: each call empties the batch, so only the last one goes.
    Unit& firstCreated = Kit.Place(CharacterGroup::Player, At(1, -6));
    Unit& lastCreated = Kit.Place(CharacterGroup::Player, At(2, -6));
    // Has no teleport and so leaves the batch as it is; had it emptied it, lastCreated would be
    // missing below.
    Kit.Place(CharacterGroup::Player, At(3, -6), false);
    EXPECT_EQ(Kit.System->Assassins(), std::vector<Unit*>{&lastCreated});
    Kit.Step();
    EXPECT_EQ(TeleportKit::StateOf(lastCreated).TeleportState(), TeleportPhase::IsTeleporting);
    EXPECT_EQ(TeleportKit::StateOf(firstCreated).TeleportState(), TeleportPhase::NotTeleported);
}

TEST_F(TeleportTest, UnitCreatedWhileTheBatchIsAppliedTakesTheFirstUnitsDestination) {
    Unit& assassin = Kit.Place(CharacterGroup::Player, At(0, -5));
    Kit.Place(CharacterGroup::Enemy, At(0, 7), false);
    Kit.StartWar();
    // Run without the update, so the job has a destination for the assassin's batch of one that is
    // not yet applied.
    Kit.System->ScheduleJob();
    Kit.System->FinishJob();
    // Earlier in the step than the system's slot.
    Unit& summoned = Kit.Place(CharacterGroup::Player, At(3, -2));
    // Creating the unit replaced the batch but not the job's results. The two are matched by
    // index, so the summoned unit gets entry 0 and the assassin does not start at all.
    Kit.System->UpdateSystem();
    EXPECT_EQ(TeleportKit::StateOf(assassin).TeleportState(), TeleportPhase::NotTeleported);
    EXPECT_EQ(TeleportKit::StateOf(summoned).TeleportState(), TeleportPhase::IsTeleporting);
    const F64 distance = (TeleportKit::StateOf(summoned).FinalPosition() - At(0, 7)).magnitude();
    EXPECT_LT(F64::Abs(distance - F64::One), F64::Ratio1000(1));
}

TEST_F(TeleportTest, ATeleportVanishesReappearsArrivesAndEnds) {
    Unit& assassin = Kit.Place(CharacterGroup::Player, At(0, -5));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(1, 6), false);
    TeleportMachineState& state = TeleportKit::StateOf(assassin);
    // Set beforehand to show what becomes of it: it survives the vanishing and is dropped when the
    // unit reappears.
    state.SetTarget(&target);
    Kit.StartWar();
    Kit.Step();

    // Started in the step's slot, after the running teleports were advanced.
    ASSERT_EQ(Kit.System->Entries().size(), 1U);
    EXPECT_EQ(Kit.System->Entries()[0].Remaining, state.TeleportDelay());
    // The agent's speed is kept in the entry while the unit itself is held at zero, and is
    // restored on reappearing.
    EXPECT_EQ(Kit.System->Entries()[0].TargetSpeed, F64(4));
    EXPECT_EQ(assassin.GetSpeed(), F64::Zero);
    EXPECT_TRUE(assassin.EffectContainer.HasEffect("vanished"));
    // The assassin was made first and has id 0. There is a stop but no teleport entry, since the
    // unit is moved only when the delay is over.
    EXPECT_EQ(Kit.Moves->Journal, std::vector<std::string>{"stop 0"});
    EXPECT_EQ(Kit.Animations->Journal, std::vector<std::string>{"play Ulta"});
    EXPECT_EQ(state.StartPosition(), At(0, -5));
    EXPECT_EQ(state.TeleportState(), TeleportPhase::IsTeleporting);
    EXPECT_EQ(state.State(), AttackState::HasTarget);
    // The random direction is drawn when the teleport starts, so the point can be read now and
    // compared after the move.
    const F64Vec3 final = state.FinalPosition();

    Kit.RunDown();
    // The step that ran the delay out does nothing else.
    EXPECT_EQ(state.TeleportState(), TeleportPhase::IsTeleporting);
    EXPECT_EQ(assassin.Position, At(0, -5));
    Kit.Step();
    EXPECT_EQ(state.TeleportState(), TeleportPhase::TeleportOut);
    EXPECT_EQ(assassin.Position, final);
    EXPECT_TRUE(TeleportKit::AgentOf(assassin).Enabled);
    EXPECT_EQ(assassin.GetSpeed(), F64(4));
    // Without a target of its own the unit starts over.
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_EQ(state.Target(), nullptr);
    // The move target is pinned to the landing point during the arrival and released when the
    // teleport ends.
    EXPECT_EQ(assassin.OverriddenMoveTarget(), std::optional<F64Vec3>(final));
    EXPECT_EQ(Kit.System->Entries()[0].Remaining, F64::Ratio10(3));
    EXPECT_TRUE(assassin.EffectContainer.HasEffect("vanished"));

    Kit.RunDown();
    EXPECT_EQ(state.TeleportState(), TeleportPhase::TeleportOut);
    // As with the delay, the arrival's end is handled in the step after its time has run out.
    Kit.Step();
    EXPECT_EQ(state.TeleportState(), TeleportPhase::Teleported);
    EXPECT_FALSE(assassin.EffectContainer.HasEffect("vanished"));
    EXPECT_EQ(assassin.OverriddenMoveTarget(), std::nullopt);
    EXPECT_TRUE(Kit.System->Entries().empty());
    EXPECT_EQ(TeleportService().Perform(assassin, state), UnitActionResult::Skipped);
}

TEST_F(TeleportTest, WithoutArrivalTheUnitEndsAtOnceAndKeepsItsEffect) {
    Kit.Animations->Lengths[CharacterAnimationType::Ulta2] = F64::Zero;
    Unit& assassin = Kit.Place(CharacterGroup::Player, At(0, -5));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(1, 6), false);
    TeleportMachineState& state = TeleportKit::StateOf(assassin);
    Kit.System->CallTeleport(assassin, state, At(1, 6), &target, false);
    // A direct call uses the given point as it is, without the one-unit offset that the batch
    // adds.
    EXPECT_EQ(state.FinalPosition(), At(1, 6));
    // The hit is given on the ground plane, so its second component becomes z: (2, 3) puts the
    // unit at At(2, 3).
    TeleportKit::AgentOf(assassin).RayHit = F64Vec2(F64(2), F64(3));
    Kit.RunDown();
    Kit.Step();
    EXPECT_EQ(state.TeleportState(), TeleportPhase::Teleported);
    // The blocked way stops the unit at the hit, on the ground.
    EXPECT_EQ(assassin.Position, At(2, 3));
    // The target passed to CallTeleport becomes the unit's target on landing; the batch teleport
    // in the test above had none and ended with null.
    EXPECT_EQ(state.Target(), &target);
    EXPECT_EQ(state.NextTarget(), &target);
    // The effect is taken off at the end of an arrival, a phase this teleport does not go through.
    EXPECT_TRUE(assassin.EffectContainer.HasEffect("vanished"));
    EXPECT_EQ(assassin.OverriddenMoveTarget(), std::nullopt);
    EXPECT_TRUE(Kit.System->Entries().empty());
}

TEST_F(TeleportTest, FinishedTeleportsLeaveTheOthersInStartOrder) {
    // Outlives the kit's units.
    static Model::Configs::AbilityTeleportConfig quick;
    Kit.Animations->Lengths[CharacterAnimationType::Ulta2] = F64::Zero;
    Unit& first = Kit.Place(CharacterGroup::Player, At(0, -5));
    Unit& middle = Kit.Place(CharacterGroup::Player, At(1, -5), false);
    // Added by hand because Place would use the kit's row. The default-built row's delay runs out
    // within the first step, while the others are still waiting.
    middle.SpecialAttackStateMachines.Add("teleport", std::make_shared<TeleportMachineState>(middle, quick, Kit.Locator));
    Unit& last = Kit.Place(CharacterGroup::Player, At(2, -5));
    for (Unit* unit : {&first, &middle, &last}) {
        Kit.System->CallTeleport(*unit, TeleportKit::StateOf(*unit), At(0, 5), nullptr, false);
    }
    Kit.Step();
    ASSERT_EQ(Kit.System->Entries().size(), 2U);
    // Taking out the middle entry must neither drop nor reorder the teleports around it.
    EXPECT_EQ(Kit.System->Entries()[0].Unit, &first);
    EXPECT_EQ(Kit.System->Entries()[1].Unit, &last);
}

TEST_F(TeleportTest, WarEndDropsEverythingAndLeavesTheUnitStanding) {
    Unit& assassin = Kit.Place(CharacterGroup::Player, At(0, -5));
    Kit.StartWar();
    Kit.Step();
    Unit& other = Kit.Place(CharacterGroup::Player, At(1, -5));
    // At this point one teleport is running and another unit waits in the batch, so the war's end
    // has both kinds of work to drop.
    EXPECT_EQ(Kit.System->Assassins(), std::vector<Unit*>{&other});
    EXPECT_GT(Kit.System->GetSystemHashCode(), 0);
    Kit.Bus->Publish(EventWarManagerWarEnded(BattleResult{}));
    EXPECT_EQ(Kit.System->GetSystemHashCode(), 0);
    Kit.Step();
    Kit.Step();
    // Nothing is rolled back: the unit caught midway keeps its phase, its zero speed and its
    // effect, and the waiting one does not start in the two steps.
    EXPECT_EQ(TeleportKit::StateOf(assassin).TeleportState(), TeleportPhase::IsTeleporting);
    EXPECT_EQ(TeleportKit::StateOf(other).TeleportState(), TeleportPhase::NotTeleported);
    EXPECT_EQ(assassin.GetSpeed(), F64::Zero);
    EXPECT_TRUE(assassin.EffectContainer.HasEffect("vanished"));
}

TEST_F(TeleportTest, RandomPointIsOneDrawWithinAQuarterTurnOfTheFacing) {
    const F64Vec3 center = At(3, 4);
    const F64Quat facings[] = {F64Quat::Identity(), F64Quat::FromAxisAngle(F64Vec3::up, F64(180)),
                               F64Quat::FromAxisAngle(F64Vec3::up, F64(90))};
    // Default-built like the kit's generator, so both give the same numbers as long as nothing
    // else in the kit has drawn.
    BattleRandom twin;
    for (const F64Quat& facing : facings) {
        const F64Vec3 point = Kit.System->GetRandomPointOnCircle(center, F64::Two, facing);
        // Repeats the draw the call should have made, which keeps the twin in step and names the
        // angle in failure messages.
        const int32_t angle = twin.Range(-90, 90);
        const F64Vec3 forward = facing * F64Vec3::forward;
        const F64Vec3 offset = point - center;
        EXPECT_LT(F64::Abs(offset.magnitude() - F64::Two), F64::Ratio1000(1)) << angle;
        // Ahead of the facing, or on its side line.
        EXPECT_GE(F64Vec3::Dot(offset, forward), -F64::Ratio1000(1)) << angle;
    }
    // Exactly one draw each.
    EXPECT_EQ(Kit.Random->Next(), twin.Next());
}

}  // namespace
}  // namespace Battle

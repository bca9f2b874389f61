// The devour: its search, the healthiest pick, the hand-back to the leap, the approach, and
// the swing, kill and eating on their end times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AbilityKit.h"
#include "battle/world/BusEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;
using Phase = DevourMachineState::Phase;
using ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

// Fixture for the devour of a toad. Time moves with Kit.Step and the ability acts in Perform, so a
// test decides how the two interleave.
struct DevourTest : ::testing::Test {
    TestKit::AbilityKit Kit;

    UnitActionResult Perform(Unit& unit) {
        return Kit.DevourAbility->Perform(unit, TestKit::AbilityKit::DevourOf(unit));
    }
    // A devour switched on with its target found, as the search leaves it.
    DevourMachineState& Found(Unit& unit, Unit* target) {
        // Sets by hand what a finished search would leave, so a test can start at the decision
        // about the target. The leap is switched off because the hand-back, which several tests
        // look for, is seen by its switch coming on again.
        DevourMachineState& devour = TestKit::AbilityKit::DevourOf(unit);
        devour.ShouldAttack = true;
        TestKit::AbilityKit::JumpOf(unit).ShouldAttack = false;
        devour.CurrentPhase = Phase::SearchFinish;
        devour.SetTarget(target);
        return devour;
    }
};

TEST_F(DevourTest, SearchesAndStandsUntilTheResultsArrive) {
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& troop = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    Kit.Step();
    DevourMachineState& devour = TestKit::AbilityKit::DevourOf(toad);
    EXPECT_EQ(Perform(toad), UnitActionResult::Done);
    EXPECT_EQ(devour.CurrentPhase, Phase::Search);
    // Done on both calls means the toad spends its turn waiting; the phase does not move on by
    // performing.
    EXPECT_EQ(Perform(toad), UnitActionResult::Done);
    Kit.Step();
    // The results come in during the step, which also stores the target, without another Perform.
    EXPECT_EQ(devour.CurrentPhase, Phase::SearchFinish);
    EXPECT_EQ(devour.Target(), &troop);
}

TEST_F(DevourTest, TheHealthiestAcceptableCandidateWinsAndTiesGoToTheEarlier) {
    Kit.Toad(At(0, 0));
    Unit& weak = Kit.Place(CharacterGroup::Enemy, At(0, 2), Kind::Troop, 50);
    Unit& strong = Kit.Place(CharacterGroup::Enemy, At(0, 3), Kind::Troop, 80);
    Unit& alsoStrong = Kit.Place(CharacterGroup::Enemy, At(0, 4), Kind::Troop, 80);
    Unit& hero = Kit.Place(CharacterGroup::Enemy, At(0, 5), Kind::Hero, 500);
    // The order of the ids matters, because it decides between candidates of equal health.
    const std::vector<int32_t> all{weak.Id(), strong.Id(), alsoStrong.Id(), hero.Id()};
    // Two troops have 80 and the earlier one wins. The hero's 500 does not count while a living
    // troop is on the side.
    EXPECT_EQ(Kit.Devours->ChooseTarget(&all, nullptr, CharacterGroup::Enemy), &strong);
    // A carrier of the search restriction is passed over, however healthy.
    const auto* ward = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityRestrictionTable()->Item(
        "venomWard");
    // The stat makes the strong troop fall under the restriction, so the choice passes to the
    // other one with 80. It is taken back afterwards, so that the reversed list again compares two
    // acceptable troops.
    strong.StatContainer.ChangeStat("hero", 1);
    EXPECT_EQ(Kit.Devours->ChooseTarget(&all, ward, CharacterGroup::Enemy), &alsoStrong);
    strong.StatContainer.ChangeStat("hero", -1);
    const std::vector<int32_t> reversed{alsoStrong.Id(), strong.Id()};
    EXPECT_EQ(Kit.Devours->ChooseTarget(&reversed, nullptr, CharacterGroup::Enemy), &alsoStrong);
    // With no living troop on the side, any unit type may be picked.
    Kit.Kill(weak);
    Kit.Kill(strong);
    Kit.Kill(alsoStrong);
    // The list still holds the ids of the three dead troops; they are passed over and the hero is
    // left.
    EXPECT_EQ(Kit.Devours->ChooseTarget(&all, nullptr, CharacterGroup::Enemy), &hero);
    // A missing list gives no target instead of failing.
    EXPECT_EQ(Kit.Devours->ChooseTarget(nullptr, nullptr, CharacterGroup::Enemy), nullptr);
}

// One situation in which the devour gives up a target it was handed, and the distance at which
// that target stands.
struct RefusalCase {
    const char* name;
    Kind kind;
    bool bossFight;
    bool canMove;
    int targetZ;
};

class DevourRefusalTest : public DevourTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DevourRefusalTest, HandsBackToTheLeap) {
    const RefusalCase& c = GetParam();
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, c.targetZ), c.kind);
    if (c.bossFight) {
        // The boss case first shows that the choice returns the boss even from an empty list, so
        // the refusal below concerns a target the search can really deliver.
        Kit.War->Mode = Meta::Modes::BattleMode::HonorHunt;
        Kit.Minions->SetIsActive(false);
        const std::vector<int32_t> none;
        ASSERT_EQ(Kit.Devours->ChooseTarget(&none, nullptr, CharacterGroup::Enemy), &target);
    }
    if (!c.canMove) {
        // The name of the stat that forbids moving is read from the config's alias table. The
        // assertion on CanMove confirms that the set-up took hold before the refusal is tested.
        toad.StatAlias = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->StatAlias();
        ASSERT_NE(toad.StatAlias, nullptr);
        toad.StatContainer.ChangeStat(*toad.StatAlias->CanNotMove(), 1);
        ASSERT_FALSE(toad.CanMove());
    }
    DevourMachineState& devour = Found(toad, &target);
    // A refusal undoes the whole state: phase and target are cleared, the devour is switched off
    // and the leap is switched on to take over.
    EXPECT_EQ(Perform(toad), UnitActionResult::Skipped);
    EXPECT_EQ(devour.CurrentPhase, Phase::None);
    EXPECT_EQ(devour.Target(), nullptr);
    EXPECT_FALSE(devour.ShouldAttack);
    EXPECT_TRUE(TestKit::AbilityKit::JumpOf(toad).ShouldAttack);
}

// The hero and the boss stand at 1, so distance cannot be the cause of their refusal. The third
// target is an ordinary troop at 4, where the toad would have to walk but cannot.
INSTANTIATE_TEST_SUITE_P(Cases, DevourRefusalTest,
                         ::testing::Values(RefusalCase{"Hero", Kind::Hero, false, true, 1},
                                           RefusalCase{"BossOfABossFight", Kind::Boss, true, true, 1},
                                           RefusalCase{"FarWhileUnableToMove", Kind::Troop, false, false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevourTest, AFarTargetIsApproachedTwiceInTheFirstStepThenOncePerStep) {
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& troop = Kit.Place(CharacterGroup::Enemy, At(0, 5));
    Kit.Step();
    DevourMachineState& devour = Found(toad, &troop);
    // The distance covered by one approach at a speed of 4.
    const double stepLength = (F64(4) * Kit.Time->deltaTime).Double();
    EXPECT_EQ(Perform(toad), UnitActionResult::DoneAndMove);
    EXPECT_EQ(devour.CurrentPhase, Phase::Approaching);
    EXPECT_EQ(toad.DefaultAttackState->Target(), &troop);
    // The Perform that leaves SearchFinish approaches twice, so the toad is two step lengths on
    // after a single call, and the run animation is played twice as well.
    EXPECT_NEAR(toad.Position.Z().Double(), stepLength * 2, 1e-6);
    EXPECT_FALSE(TestKit::AbilityKit::JumpOf(toad).ShouldAttack);
    EXPECT_EQ(Kit.Animations->Journal, (std::vector<std::string>{"play Run", "play Run"}));
    Kit.Step();
    EXPECT_EQ(Perform(toad), UnitActionResult::DoneAndMove);
    // Later calls approach once: 2 + 1 = 3 step lengths in total.
    EXPECT_NEAR(toad.Position.Z().Double(), stepLength * 3, 1e-6);
    // A target that leaves the search radius is dropped without handing back.
    troop.Position = At(0, 20);
    Kit.Step();
    EXPECT_EQ(Perform(toad), UnitActionResult::Skipped);
    EXPECT_EQ(devour.CurrentPhase, Phase::None);
    // Unlike a refusal, losing the target leaves the devour switched on, so it stays in charge and
    // the leap does not take over.
    EXPECT_TRUE(devour.ShouldAttack);
}

// Collects lines from several events in one list, so their order across events can be checked and
// not just their number.
struct Journal {
    std::vector<std::string> Lines;
    // std::to_string writes a double with six decimals, which is why the expected line reads
    // 70.000000.
    void OnDamaged(EventUnitDamaged& e) { Lines.push_back("damaged " + std::to_string(e.Damage->DamageAmount.Double())); }
    void OnKilled(EventUnitKilled& /*e*/) { Lines.push_back("killed"); }
    void OnVisible(EventUnitSetVisible& e) { Lines.push_back(e.IsVisible ? "shown" : "hidden"); }
};

TEST_F(DevourTest, SwingKillAndEatingFollowTheirEndTimes) {
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& troop = Kit.Place(CharacterGroup::Enemy, At(0, 1), Kind::Troop, 70);
    // Three different lengths, 0.5 for the swing, 0.3 for the start and 0.2 for the end, so a
    // phase timed by the wrong animation would break one of the bounds below.
    Kit.Animations->Swings[CharacterAnimationType::Attack] = F64::Half;
    Kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64::Ratio10(3);
    Kit.Animations->Lengths[CharacterAnimationType::Ulta3] = F64::Ratio10(2);
    Journal journal;
    Kit.Bus->Subscribe<EventUnitDamaged>(&journal, &Journal::OnDamaged);
    Kit.Bus->Subscribe<EventUnitKilled>(&journal, &Journal::OnKilled);
    Kit.Bus->Subscribe<EventUnitSetVisible>(&journal, &Journal::OnVisible);
    Kit.Step();
    DevourMachineState& devour = Found(toad, &troop);
    auto hit = devour.AttackHitEvent.Subscribe([&] { journal.Lines.push_back("hit"); });

    EXPECT_EQ(Perform(toad), UnitActionResult::Done);
    EXPECT_EQ(devour.CurrentPhase, Phase::Attack);
    // Time has not moved since Perform, so this is the same sum the state made when the swing
    // began.
    const F64 swingEnd = Kit.Time->time + F64::Half;
    EXPECT_EQ(devour.EndTime, swingEnd);
    // Each phase changes on the first call at or after its end time, one change per call.
    std::vector<std::pair<F64, Phase>> changes;
    Phase last = devour.CurrentPhase;
    // The phases add up to 0.5 + 0.3 + 2 + 0.2 = 3 seconds plus the rounding up to whole steps,
    // well under the limit of 5. If a phase hangs, the loop still ends and the count of changes
    // fails.
    while (Kit.Time->time < F64(5) && devour.CurrentPhase != Phase::None) {
        Kit.Step();
        Perform(toad);
        if (devour.CurrentPhase != last) {
            changes.emplace_back(Kit.Time->time, devour.CurrentPhase);
            last = devour.CurrentPhase;
        }
    }
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, Phase::DevourStart);
    EXPECT_GE(changes[0].first, swingEnd);
    // One step earlier the swing was not over yet, so the change came on the very first step that
    // allowed it.
    EXPECT_LT(changes[0].first - Kit.Time->deltaTime, swingEnd);
    EXPECT_EQ(changes[1].second, Phase::DevourLoop);
    // Each later phase is measured from the moment the one before it actually changed, so the
    // delay of whole steps carries over.
    EXPECT_GE(changes[1].first, changes[0].first + F64::Ratio10(3));
    EXPECT_EQ(changes[2].second, Phase::DevourEnd);
    EXPECT_GE(changes[2].first, changes[1].first + F64::Two);
    EXPECT_EQ(changes[3].second, Phase::None);
    EXPECT_GE(changes[3].first, changes[2].first + F64::Ratio10(2));
    // The damage equals the troop's full health of 70. The hit is announced first, then the
    // damage, then the death, and the body is hidden last; nothing shows it again.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"hit", "damaged 70.000000", "killed", "hidden"}));
    EXPECT_FALSE(troop.IsActive());
    EXPECT_EQ(devour.Target(), nullptr);
    // The devour stays on and searches again.
    EXPECT_TRUE(devour.ShouldAttack);
    // The journal is a local whose address the bus holds, so it must be unsubscribed before the
    // test returns.
    Kit.Bus->Unsubscribe<EventUnitDamaged>(&journal, &Journal::OnDamaged);
    Kit.Bus->Unsubscribe<EventUnitKilled>(&journal, &Journal::OnKilled);
    Kit.Bus->Unsubscribe<EventUnitSetVisible>(&journal, &Journal::OnVisible);
}

TEST_F(DevourTest, ATargetLostDuringTheSwingEndsWithoutAKill) {
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& troop = Kit.Place(CharacterGroup::Enemy, At(0, 1));
    Kit.Animations->Swings[CharacterAnimationType::Attack] = F64::Half;
    Kit.Step();
    DevourMachineState& devour = Found(toad, &troop);
    int hits = 0;
    auto hit = devour.AttackHitEvent.Subscribe([&] { ++hits; });
    Perform(toad);
    // The swing has begun but its end time is not reached, so the target is gone by the time the
    // hit would land.
    Kit.Kill(troop);
    while (devour.CurrentPhase == Phase::Attack) {
        Kit.Step();
        Perform(toad);
    }
    // The lost target leads to AttackEnd instead of DevourStart, so the eating phases are skipped.
    EXPECT_EQ(devour.CurrentPhase, Phase::AttackEnd);
    const F64 end = devour.EndTime;
    // Lets the time pass without calling Perform, so the call below is the first one at or after
    // the end time.
    while (Kit.Time->time < end) {
        Kit.Step();
    }
    // The call that closes the phase still uses up the turn, although the devour is already back
    // at None.
    EXPECT_EQ(Perform(toad), UnitActionResult::Done);
    EXPECT_EQ(devour.CurrentPhase, Phase::None);
    // The hit event belongs to a landed swing and is not raised for a target that was lost.
    EXPECT_EQ(hits, 0);
}

TEST_F(DevourTest, EnablingFromOutsideNeverWakesAnIdleDevourAndWithoutALeapNothingDoes) {
    Unit& toad = Kit.Toad(At(0, 0), false, true);
    DevourMachineState& devour = TestKit::AbilityKit::DevourOf(toad);
    EXPECT_FALSE(devour.ShouldAttack);
    // Asking an idle devour to attack leaves its switch off; turning it on is left to the
    // hand-over between leap and devour.
    devour.EnableAttack();
    EXPECT_FALSE(devour.ShouldAttack);
    // Without a leap the hand-back does nothing either.
    Kit.DevourAbility->SetEnableToadJump(true, devour);
    EXPECT_FALSE(devour.ShouldAttack);
    // A devour under way keeps the switch it was given.
    devour.ShouldAttack = true;
    devour.CurrentPhase = Phase::DevourLoop;
    // The counterpart to the idle case: in DevourLoop the same call leaves the switch on, so it
    // does not interrupt the eating.
    devour.EnableAttack();
    EXPECT_TRUE(devour.ShouldAttack);
    // Reset clears the phase and the end time but not the switch, so a devour that was on can
    // search again afterwards.
    devour.Reset();
    EXPECT_EQ(devour.CurrentPhase, Phase::None);
    EXPECT_EQ(devour.EndTime, F64::Zero);
    EXPECT_TRUE(devour.ShouldAttack);
}

}  // namespace
}  // namespace Battle

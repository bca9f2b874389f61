// The Kraken's tentacle systems over hand-placed units: the strike-point grid, the search for
// the best point, the catch, the eating, the drop on a cannon hit and the release.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/StunService.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/ReplayKit.h"
#include "battle/kit/StubAgent.h"
#include "battle/kit/UnitKit.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/systems/TentacleSearchAreaSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/BossConfig.h"
#include "math/Easing.h"
#include "math/MathHelper.h"

namespace Battle {
namespace {

using namespace BusEvents::Abilities::Kraken;
using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;

// A location given by its bounds only.
class BoundsLocation final : public LocationWrap {
public:
    // Skips the usual setup; the kit passes the bounds in through SetCurrentSharedData.
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// A unit kit with the two tentacle systems, the services around them and a Kraken built from the
// real config tables. It subscribes to the four Kraken events and stores what arrives, so tests
// read Moves, Grabs, Eaten and Freed instead of looking inside the systems.
struct TentacleKit : TestKit::UnitKit {
    TentacleKit() {
        Locator.Register<IBattleService>(War);
        Locator.Register<AreaIdSequence>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<StunService>();
        Locator.Register<AttackStateService>();
        Locator.Register<AbilityManager>();
        Locator.Register<BattleRandom>();
        Locator.Register<LocationWrap>(Location);
        TestKit::ReplayShared::Instance().Container.Register(Locator);
        Locator.Register<TentacleGrabSystem>();
        Locator.Register<TentacleSearchAreaSystem>();
        auto bounds = std::make_shared<LocationSharedData>();
        bounds->Bounds.Width = F64(36);
        bounds->Bounds.Height = F64(40);
        Location->SetCurrentSharedData("kraken_test", bounds);
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Search = Locator.GetInstance<TentacleSearchAreaSystem>();
        Grab = Locator.GetInstance<TentacleGrabSystem>();
        Stuns = Locator.GetInstance<StunService>();
        Effects = Locator.GetInstance<EffectService>();
        Random = Locator.GetInstance<BattleRandom>();
        Bus->Subscribe<EventKrakenTentacleMove>(this, &TentacleKit::OnMove);
        Bus->Subscribe<EventKrakenGrabTentacle>(this, &TentacleKit::OnGrab);
        Bus->Subscribe<EventKrakenGrabbedUnitsEaten>(this, &TentacleKit::OnEaten);
        Bus->Subscribe<EventKrakenUnitsFreed>(this, &TentacleKit::OnFreed);
        // The Kraken, its row from the data, facing the player's side.
        Kraken = &Add(CharacterGroup::Enemy, At(0, 18), 0, Kind::Boss);
        // This shared_ptr has an empty owner and merely points at the table's row: it neither
        // counts references nor frees the row. The row has to outlive the unit's use of it, and
        // the config manager held in Configs owns the table.
        Kraken->Config = std::shared_ptr<const Model::Configs::IUnit>(
            std::shared_ptr<const Model::Configs::IUnit>{}, Configs->BossTable()->Item("mire_kraken"));
        Kraken->Rotation = FixMath::F64Quat::LookRotation(F64Vec3(F64::Zero, F64::Zero, F64(-1)));
        Config = Configs->AbilityTentacleTable()->Item("mireKraken_tentacle");
        auto state = std::make_shared<TentacleMachineState>(*Kraken, *Config, Locator);
        Tentacle = state.get();
        // The container shares ownership of the state, so the raw Tentacle pointer stays valid
        // while the entry is there.
        Kraken->SpecialAttackStateMachines.Add("mireKraken_tentacle", state);
    }

    // Runs before the members and the base kit are destroyed. A job may still be reading units, so
    // both are finished first and the systems disposed of afterwards.
    ~TentacleKit() {
        Search->FinishJob();
        Grab->FinishJob();
        Search->Dispose();
        Grab->Dispose();
    }

    // A fighter of the player's side with an agent and a default attack.
    Unit& Fighter(F64Vec3 position, Kind kind = Kind::Troop) {
        Unit& unit = Add(CharacterGroup::Player, position, 0, kind);
        unit.NavigationAgent = std::make_shared<TestKit::StubAgent>();
        unit.StatAlias = Configs->StatAlias();
        return unit;
    }

    static bool AgentOn(const Unit& unit) {
        // The cast is unchecked: it holds for units made by Fighter, which are given a StubAgent,
        // and not for units added directly.
        return static_cast<const TestKit::StubAgent&>(*unit.NavigationAgent).Enabled;
    }

    // One step as the systems manager runs it: jobs finished, clock and timers, registry,
    // targeting, the two tentacle systems; then the jobs scheduled.
    void Run(int steps = 1) {
        // The order matters. Jobs must be done before the step changes units; the updates then
        // take the finished results; the new jobs are scheduled last, on the positions this step
        // left behind.
        for (int i = 0; i < steps; ++i) {
            Search->FinishJob();
            Grab->FinishJob();
            Step();
            Search->UpdateSystem();
            Grab->UpdateSystem();
            Search->ScheduleJob();
            Grab->ScheduleJob();
        }
    }

    // A search asked for in a step, its result taken in the next.
    void SearchNow() {
        Search->AddAoe(F64(Config->AoeRadius()), CharacterGroup::Player, Config->MaxEnemies(), nullptr, *Tentacle);
        // Scheduled by hand so that the single Run below finishes the job and applies it. Without
        // this the job would start at the end of that Run and the result would arrive a step
        // later.
        Search->ScheduleJob();
        Run();
    }

    // A strike at the point, caught in the update of the step after.
    void StrikeAt(F64Vec3 position) {
        Grab->AddAoe(*Kraken, F64(Config->AoeRadius()), position, CharacterGroup::Player, Config->MaxEnemies(),
                     *Tentacle);
        // The first step schedules the query at its end, and the second one takes the result and
        // makes the catch.
        Run(2);
    }

    void OnMove(const EventKrakenTentacleMove& event) { Moves.push_back(event.TargetPosition); }
    void OnGrab(const EventKrakenGrabTentacle& event) { Grabs.push_back(event); }
    void OnEaten(const EventKrakenGrabbedUnitsEaten&) { ++Eaten; }
    void OnFreed(const EventKrakenUnitsFreed& event) { Freed.push_back(event.Source); }

    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BoundsLocation> Location = std::make_shared<BoundsLocation>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<TentacleSearchAreaSystem> Search;
    std::shared_ptr<TentacleGrabSystem> Grab;
    std::shared_ptr<StunService> Stuns;
    std::shared_ptr<EffectService> Effects;
    std::shared_ptr<BattleRandom> Random;
    Unit* Kraken = nullptr;
    Model::Configs::AbilityTentacleConfig* Config = nullptr;
    TentacleMachineState* Tentacle = nullptr;
    std::vector<F64Vec3> Moves;
    std::vector<EventKrakenGrabTentacle> Grabs;
    int Eaten = 0;
    std::vector<Unit*> Freed;
};

int32_t Stat(const Unit& unit, const std::string& id) { return unit.StatContainer.GetStatValue(id); }

// Compares the grid with a formula written out here. Each strike circle covers an inscribed square
// of side 2 * half, where half is r / sqrt(2), and the grid has as many squares as it takes to
// cover the bounds, rounded up.
TEST(TentacleStrikePoints, CoverTheBoundsRowByRowFromTheFarLeftCorner) {
    struct Case {
        int Width, Height, Radius;
        F64Vec3 Center;
        size_t Rows, Columns;
    };
    // For 20 by 10 with radius 5 the square's side is about 7.07: 20 / 7.07 = 2.83 gives 3 columns
    // and 10 / 7.07 = 1.41 gives 2 rows. A huge radius still gives one point, and a width of 0
    // gives no columns and so no points.
    const std::vector<Case> cases{
        {20, 10, 5, F64Vec3(F64(1), F64(2), F64(3)), 2, 3},
        {36, 40, 6, F64Vec3::Zero(), 5, 5},
        {8, 8, 100, F64Vec3::Zero(), 1, 1},
        {0, 10, 5, F64Vec3::Zero(), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " r " << c.Radius);
        const F64 half = F64(c.Radius) / F64::Sqrt(F64(2));
        const auto points =
            TentacleSearchAreaSystem::CalculatePoints(F64(c.Radius), c.Center, F64(c.Width), F64(c.Height));
        ASSERT_EQ(points.size(), c.Rows * c.Columns);
        for (size_t r = 0; r < c.Rows; ++r) {
            for (size_t col = 0; col < c.Columns; ++col) {
                // X grows from the left edge and Z falls from the far edge, each starting half a
                // square inside. For 36 by 40 with radius 6, column 1 lies at -18 + 4.24 + 8.49,
                // about -5.27. The comparison is exact, as both sides are fixed-point.
                const F64Vec3 expected(c.Center.X() - F64(c.Width) / 2 + half + half * (2 * static_cast<int>(col)),
                                       c.Center.Y(),
                                       c.Center.Z() + F64(c.Height) / 2 - half - half * 2 * static_cast<int>(r));
                EXPECT_EQ(points[r * c.Columns + col], expected) << r << ", " << col;
            }
        }
    }
    // 5 / sqrt(2), about 3.5355.
    EXPECT_NEAR((F64(5) / F64::Sqrt(F64(2))).Float(), 3.5355f, 1e-4f);
}

TEST(TentacleSearch, ChoosesTheFirstPointWithTheMostCountableUnits) {
    TentacleKit kit;
    // The grid's points: 5 by 5 with half = 6 / sqrt(2), about 4.24, from (-13.76, 15.76).
    const auto points = TentacleSearchAreaSystem::CalculatePoints(F64(6), F64Vec3::Zero(), F64(36), F64(40));
    const F64Vec3 second = points[1];
    const F64Vec3 last = points[24];
    // Two at the last point, two at the second: the earlier point wins the tie; the hero
    // counts; the third unit at the last point is absorb-restricted and counts for nobody.
    kit.Fighter(last);
    kit.Fighter(last + F64Vec3(F64::One, F64::Zero, F64::Zero));
    kit.Fighter(last + F64Vec3(F64::Zero, F64::Zero, F64::One)).StatContainer.ChangeStat("invulnerable", 1);
    kit.Fighter(second, Kind::Hero);
    kit.Fighter(second + F64Vec3(F64::One, F64::Zero, F64::Zero));
    // Lets the registry take up the new units and their positions before a search counts them.
    kit.Run(2);

    kit.Search->AddAoe(F64(6), CharacterGroup::Player, 3, nullptr, *kit.Tentacle);
    // The grid is stored on the state as soon as the search is asked for, before any job has run.
    EXPECT_EQ(kit.Tentacle->Points, points) << "computed at the first search";
    EXPECT_TRUE(kit.Moves.empty()) << "the query runs after the step";
    kit.Search->ScheduleJob();
    kit.Run();
    ASSERT_EQ(kit.Moves.size(), 1u);
    EXPECT_EQ(kit.Tentacle->TargetAoePosition, second);
    EXPECT_EQ(kit.Moves[0], second);
    F64 remaining;
    // Taking the search result also starts the eating countdown, so its time runs from the search
    // and not from the catch.
    ASSERT_TRUE(kit.Timers->TryGetRemaining("EatGrabbedUnits_TentacleSearchAreaSystem", remaining));
    // Pins the delay to the bit: 3.05 in a format with 32 fractional bits, with the division
    // rounding down.
    EXPECT_EQ(TentacleSearchAreaSystem::EatGrabbedUnitsDelay.Raw, 305LL * (1LL << 32) / 100);
    EXPECT_FALSE(kit.Search->PendingSearch().has_value());

    // A unit more at the last point: a strictly higher count moves the strike there.
    kit.Fighter(last - F64Vec3(F64::One, F64::Zero, F64::Zero));
    kit.Run(2);
    // The cap goes from 3 to 10 because four units now stand at the last point, one of them
    // restricted. The three that count beat the two at the second point.
    kit.Search->AddAoe(F64(6), CharacterGroup::Player, 10, nullptr, *kit.Tentacle);
    kit.Search->ScheduleJob();
    kit.Run();
    EXPECT_EQ(kit.Tentacle->TargetAoePosition, last);
}

TEST(TentacleSearch, WithNobodyAroundKeepsThePreviousPoint) {
    TentacleKit kit;
    kit.Run();
    kit.SearchNow();
    // On a new state the previous point is still the origin, so an empty search leaves the strike
    // there.
    EXPECT_EQ(kit.Tentacle->TargetAoePosition, F64Vec3::Zero());
    kit.Tentacle->TargetAoePosition = At(3, 4);
    kit.SearchNow();
    EXPECT_EQ(kit.Tentacle->TargetAoePosition, At(3, 4));
    EXPECT_EQ(kit.Moves.size(), 2u) << "the move is announced either way";
}

TEST(TentacleGrab, CatchesUpToMaxEnemiesButNoHeroesBossesOrRestrictedUnits) {
    TentacleKit kit;
    // The query takes the first MaxEnemies (3) units of the side; heroes and absorb-restricted
    // units among them use up a place and are left out.
    Unit& hero = kit.Fighter(At(0, 0), Kind::Hero);
    Unit& restricted = kit.Fighter(At(0, 1));
    restricted.StatContainer.ChangeStat("invulnerable", 1);
    Unit& caught = kit.Fighter(At(1, 0));
    Unit& beyondCap = kit.Fighter(At(-1, 0));
    Unit& attacker = kit.Add(CharacterGroup::Enemy, At(0, 3));
    // A ten-second stun would far outlast this test, so when it is gone after the catch, the catch
    // must have ended it.
    kit.Stuns->AddStun(&attacker, &caught, F64(10), nullptr, nullptr);
    ASSERT_TRUE(kit.Stuns->IsStunned(caught));
    kit.Run(2);

    kit.Grab->AddAoe(*kit.Kraken, F64(6), F64Vec3::Zero(), CharacterGroup::Player, 3, *kit.Tentacle);
    kit.Run();
    EXPECT_TRUE(kit.Grabs.empty()) << "caught in the update after the query";
    // Set between the query and the catch, so the check below shows that the catch itself makes
    // the attacker let go.
    attacker.DefaultAttackState->SetTarget(&caught);
    kit.Run();
    ASSERT_EQ(kit.Grabs.size(), 1u);
    EXPECT_EQ(kit.Grabs[0].Source, kit.Kraken);
    // Of the first three units the hero and the restricted one are left out, which leaves one. The
    // fourth stands within reach but is not taken to fill the gap.
    EXPECT_EQ(kit.Grabs[0].Units, std::vector<Unit*>{&caught});
    EXPECT_EQ(kit.Grabs[0].TotalUnitsCount, 1);
    EXPECT_EQ(kit.Tentacle->GrabbedUnits, std::vector<Unit*>{&caught});
    // The start time is that of the step that made the catch; the way to the jaws is later
    // measured from it.
    EXPECT_EQ(kit.Tentacle->GrabStartTime, kit.Time->time);
    EXPECT_FALSE(TentacleKit::AgentOn(caught));
    EXPECT_FALSE(caught.DefaultAttackState->ShouldAttack);
    // The stat comes from the grab's own effect, while the stun service no longer lists the unit.
    // The two must not be taken for the same thing.
    EXPECT_EQ(Stat(caught, "stun"), 1) << "the grabbed effect";
    EXPECT_EQ(Stat(caught, "untargetable"), 1);
    EXPECT_FALSE(kit.Stuns->IsStunned(caught)) << "its stun ended";
    EXPECT_NE(attacker.DefaultAttackState->Target(), &caught) << "its attacker let go";
    for (Unit* unit : {&hero, &restricted, &beyondCap}) {
        EXPECT_TRUE(TentacleKit::AgentOn(*unit)) << unit->Id();
        EXPECT_EQ(Stat(*unit, "untargetable"), 0) << unit->Id();
    }
    EXPECT_EQ(kit.Grab->GetSystemHashCode(), 1) << "the Kraken's entry; the strike has ended";
}

TEST(TentacleGrab, AnEmptyStrikeIsAnnouncedAndTheTotalCountsFreedUnits) {
    TentacleKit kit;
    Unit& unit = kit.Fighter(At(0, 0));
    kit.Run(2);
    // Far from the unit at the origin, so the strike catches nobody and still announces an empty
    // grab.
    kit.StrikeAt(At(30, 30));
    ASSERT_EQ(kit.Grabs.size(), 1u);
    EXPECT_TRUE(kit.Grabs[0].Units.empty());
    EXPECT_EQ(kit.Grabs[0].TotalUnitsCount, 0);

    kit.StrikeAt(At(0, 0));
    kit.Grab->FreeUnits(*kit.Kraken, true);
    EXPECT_EQ(kit.Freed, std::vector<Unit*>{kit.Kraken});
    EXPECT_TRUE(TentacleKit::AgentOn(unit));
    EXPECT_TRUE(unit.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(Stat(unit, "stun"), 0);
    kit.Run(2);
    kit.StrikeAt(At(0, 0));
    ASSERT_EQ(kit.Grabs.size(), 3u);
    // The total adds up catches over the whole fight: 0, then 1, then 2 when the same unit is
    // caught again, although a single unit is held.
    EXPECT_EQ(kit.Grabs[2].TotalUnitsCount, 2) << "the freed unit still counts";

    // A source the system never saw: nothing, not even an event.
    Unit& stranger = kit.Add(CharacterGroup::Enemy, At(5, 5), 0, Kind::Boss);
    kit.Grab->FreeUnits(stranger, true);
    EXPECT_EQ(kit.Freed.size(), 1u);
}

TEST(TentacleGrab, TheEatTimerMovesHeldUnitsToTheEatenList) {
    TentacleKit kit;
    Unit& unit = kit.Fighter(At(0, 0));
    kit.Run(2);
    kit.SearchNow();
    // SearchNow takes one step, which starts the countdown, and the strike takes two more, which
    // is why the count below begins at 2.
    kit.StrikeAt(kit.Tentacle->TargetAoePosition);
    ASSERT_EQ(kit.Tentacle->GrabbedUnits, std::vector<Unit*>{&unit});
    // 3.05 s after the search, whose step came two before the catch: 62 steps.
    int steps = 2;
    // The cap of 100 ends the loop if the event never comes, so the checks below fail instead of
    // the test hanging.
    while (kit.Eaten == 0 && steps < 100) {
        kit.Run();
        ++steps;
    }
    // The figures fit steps of 0.05 s: 61 of them make 3.05 s, and the timer fires in the one
    // after.
    EXPECT_EQ(steps, 62);
    EXPECT_EQ(kit.Eaten, 1);
    EXPECT_TRUE(kit.Tentacle->GrabbedUnits.empty());
    EXPECT_EQ(kit.Tentacle->EatenUnits, std::vector<Unit*>{&unit});
    EXPECT_EQ(Stat(unit, "ignoreArmyCount"), 1) << "the eaten effect";
    // The value is 1 and not 2, so the first effect was removed when the second was applied.
    EXPECT_EQ(Stat(unit, "stun"), 1) << "the grabbed stun gave way to the eaten one";
    EXPECT_FALSE(TentacleKit::AgentOn(unit));
}

// Works out by hand where held units are when the cannon hits, and compares that with where the
// system drops them. The pull to the jaws lasts one second from the catch: 6 steps end on the way,
// 25 are past the end.
TEST(TentacleGrab, ACannonHitDropsHeldUnitsOnTheirWayToTheJawsAndFreesThemLater) {
    struct Case {
        const char* Name;
        int StepsAfterCatch;
        bool HasJaws;
    };
    for (const Case& c : std::vector<Case>{{"on the way", 6, true}, {"at the jaws", 25, true},
                                           {"a Kraken without jaws: at itself", 25, false}}) {
        SCOPED_TRACE(c.Name);
        TentacleKit kit;
        Unit& a = kit.Fighter(At(0, 0));
        Unit& b = kit.Fighter(At(1, 0));
        kit.Run(2);
        kit.SearchNow();
        const F64Vec3 strike = kit.Tentacle->TargetAoePosition;
        kit.StrikeAt(strike);
        ASSERT_EQ(kit.Tentacle->GrabbedUnits.size(), 2u);
        kit.Run(c.StepsAfterCatch);

        if (!c.HasJaws) {
            // Swaps in the kit's plain boss row, for which no jaws pivot is found. The lookup then
            // returns false but still fills the position with the Kraken's own.
            kit.Kraken->Config = TestKit::UnitKit::Row(Kind::Boss);
        }
        F64Vec3 jaws;
        EXPECT_EQ(AbilityPivotStorageExtensions::TryGetPosition(
                      *kit.Locator.GetInstance<AbilityPivotSharedDataRegistry>(), *kit.Kraken, "jaws", jaws),
                  c.HasJaws);
        if (!c.HasJaws) {
            EXPECT_EQ(jaws, kit.Kraken->Position);
        }
        // The share of the one-second pull that has passed; it stops at 1, so longer holds do not
        // overshoot the jaws.
        const F64 t = Core::Utils::MathHelper::InverseLerp(kit.Tentacle->GrabStartTime,
                                                           kit.Tentacle->GrabStartTime + F64::One, kit.Time->time);
        // The path is eased on the ground plane, so the second component of each pair is the Z
        // coordinate.
        const F64Vec2 p = ::Utils::Easings::Easing::Ease(F64Vec2(strike.X(), strike.Z()), F64Vec2(jaws.X(), jaws.Z()),
                                                         t, ::Utils::Easings::EasingFunction::Ease::EaseInOutSine);
        if (c.StepsAfterCatch >= 21) {
            EXPECT_EQ(t, F64::One);
            // The eased end point may miss the jaws by a rounding error, so a squared distance
            // below 0.01, or 0.1 in length, is accepted.
            EXPECT_LT(F64Vec2::LengthSqr(p - F64Vec2(jaws.X(), jaws.Z())), F64::Ratio100(1));
        }
        // A copy, so that drawing from it foretells the system's numbers without using them up. It
        // must be taken before the hit is published.
        BattleRandom draws = *kit.Random;
        kit.Bus->Publish(EventKrakenCannonHit(true, kit.Tentacle, kit.Kraken));
        for (Unit* unit : {&a, &b}) {
            // One draw for each unit, in the order they were caught; another order or an extra
            // draw would shift the positions. The units land scattered around the path point with
            // their height set to 0.
            const F64Vec2 u = draws.insideUnitCircle();
            EXPECT_EQ(unit->Position, F64Vec3(p.X() + TentacleGrabSystem::RandomCirclePositionRadius * u.X(), F64::Zero,
                                              p.Y() + TentacleGrabSystem::RandomCirclePositionRadius * u.Y()));
        }
        // The release timer of 1.5 s starts at the hit. Thirty steps are not enough and the next
        // one frees the units.
        kit.Run(30);
        EXPECT_TRUE(kit.Freed.empty());
        kit.Run();  // 1.5 s: 31 steps
        EXPECT_EQ(kit.Freed, std::vector<Unit*>{kit.Kraken});
        EXPECT_TRUE(kit.Tentacle->GrabbedUnits.empty());
        EXPECT_TRUE(kit.Tentacle->EatenUnits.empty());
        EXPECT_TRUE(TentacleKit::AgentOn(a));
        EXPECT_EQ(Stat(b, "stun"), 0);
        // Carries the run past step 62 after the search, where the eating would have happened:
        // even the shortest case reaches 2 + 6 + 31 + 40 = 79.
        kit.Run(40);
        EXPECT_EQ(kit.Eaten, 0) << "the hit stopped the eating";
    }
}

TEST(TentacleMachineStateTest, TakesOverTheGridThePointAndTheUnitsOfTheStateItReplaces) {
    TentacleKit kit;
    const TentacleMachineState& state = *kit.Tentacle;
    EXPECT_EQ(state.AttackDuration(), kit.Config->AspdF64());
    EXPECT_EQ(state.AttackRange(), F64(999));
    EXPECT_EQ(state.MinAttackDistance(), F64(999));
    EXPECT_TRUE(state.UseDefaultTarget);
    EXPECT_EQ(state.AnimationType(), CharacterAnimationType::Ulta2);
    EXPECT_TRUE(state.IsCanAttackBehindBack());

    Unit& a = kit.Fighter(At(0, 0));
    Unit& b = kit.Fighter(At(1, 0));
    Unit& c = kit.Fighter(At(2, 0));
    kit.Tentacle->Points = {At(1, 1), At(2, 2)};
    kit.Tentacle->TargetAoePosition = At(2, 2);
    kit.Tentacle->GrabbedUnits = {&a};
    kit.Tentacle->EatenUnits = {&b};
    // Built from the same unit and row, the way a replacement is; it starts with its own lists,
    // and the old state is handed to it below.
    TentacleMachineState next(*kit.Kraken, *kit.Config, kit.Locator);
    next.GrabbedUnits = {&c};
    next.OnMachineStateUpdated(*kit.Tentacle);
    EXPECT_EQ(next.Points, kit.Tentacle->Points);
    EXPECT_EQ(next.TargetAoePosition, At(2, 2));
    // The grabbed units of the old state are added behind those the new one already holds, not put
    // in their place, so no held unit is lost in the change.
    EXPECT_EQ(next.GrabbedUnits, (std::vector<Unit*>{&c, &a}));
    EXPECT_EQ(next.EatenUnits, std::vector<Unit*>{&b});
}

}  // namespace
}  // namespace Battle

// The projectile kinds that act during their flight: the claws drag what they caught, the
// snowball rolls the configured distance and ends at the location edge, the stone waits in
// hand, pierces and summons where it lands. The ability systems they hand work to are not
// written yet, so doubles record the calls.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/Placeholders.h"
#include "battle/kit/StubAgent.h"
#include "battle/systems/PullClawsSystem.h"
#include "battle/systems/SnowballSystem.h"
#include "battle/combat/Projectiles.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using BusEvents::Ballistics::EventBallisticDeactivated;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using TestKit::At;

// Takes the place of the claws system and notes who registered. Its fixed id 7 lets a test check
// that the claws hand back the id they were given.
class RecordingClaws final : public PullClawsSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    int32_t AddArrow(Unit& source, ClawsProjectile& projectile, PullClawsMachineState& state) override {
        Added.push_back({&source, &projectile, &state});
        return 7;
    }
    void RemoveArrow(int32_t id) override { Removed.push_back(id); }
    // The pointers are kept to compare identity, so the objects must outlive the checks made on
    // them.
    struct Call {
        Unit* Source;
        ClawsProjectile* Projectile;
        PullClawsMachineState* State;
    };
    std::vector<Call> Added;
    std::vector<int32_t> Removed;
};

class RecordingSnowballs final : public SnowballSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    int32_t AddSnowball(Unit& source, SnowballProjectile& /*projectile*/,
                        const Model::Configs::AbilitySnowballConfig& config, SnowballMachineState& state) override {
        // Stores the address of the row, so a test can tell that the very config it set up was
        // passed on. The id 5 differs from the claws' 7, so a mix-up would show.
        Added.push_back({&source, &config, &state});
        return 5;
    }
    void RemoveSnowball(int32_t id) override { Removed.push_back(id); }
    struct Call {
        Unit* Source;
        const Model::Configs::AbilitySnowballConfig* Config;
        SnowballMachineState* State;
    };
    std::vector<Call> Added;
    std::vector<int32_t> Removed;
};

class RecordingSummons final : public SummonProjectileService {
public:
    std::optional<std::vector<Unit*>> SpawnTroops(Unit& sourceUnit, const Model::Configs::TroopsConfig& summonedTroop,
                                                  F64Vec3 spawnPointPosition) override {
        Calls.push_back({&sourceUnit, &summonedTroop, spawnPointPosition});
        // An engaged but empty list: the summon counts as answered, and no units are created.
        return std::vector<Unit*>{};
    }
    struct Call {
        Unit* Source;
        const Model::Configs::TroopsConfig* Troop;
        F64Vec3 At;
    };
    std::vector<Call> Calls;
};

// The projectiles here hit single targets; no area is queued.
class NoAreas final : public UnitAreaOfEffectSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// Lifts the protected queues into public view. The inherited code still fills them, so the tests
// see real piercing requests rather than recorded calls.
class PiercingProbe final : public UnitPiercingAoeSystem {
public:
    using UnitPiercingAoeSystem::aoesToAdd_;
    using UnitPiercingAoeSystem::arrowInfosToAdd_;
    using UnitPiercingAoeSystem::arrowsToRemove_;
};

struct InFlightProjectilesTest : ::testing::Test {
    InFlightProjectilesTest() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<BattleRandom>();
        Kit.Locator.Register<BallisticSystem>();
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::make_shared<NoAreas>());
        Kit.Locator.Register<AbilityManager>();
        // As with the doubles below, the cast chooses the base class as the registered type, so
        // projectiles asking for the piercing system get the probe.
        Kit.Locator.Register<UnitPiercingAoeSystem>(std::static_pointer_cast<UnitPiercingAoeSystem>(Arrows));
        Kit.Locator.Register<PullClawsSystem>(std::static_pointer_cast<PullClawsSystem>(Claws));
        Kit.Locator.Register<SnowballSystem>(std::static_pointer_cast<SnowballSystem>(Snowballs));
        Kit.Locator.Register<SummonProjectileService>(std::static_pointer_cast<SummonProjectileService>(Summons));
        Kit.Locator.Register<LocationWrap>(std::make_shared<TestKit::BoxLocation>());
        Ballistics = Kit.Locator.GetInstance<BallisticSystem>();
        Kit.Locator.GetInstance<UnitPiercingAoeSystem>();
        Kit.Bus->Subscribe<EventBallisticDeactivated>(this, &InFlightProjectilesTest::OnDeactivated);
        // The same pivot serves all shots here. The projectile class is chosen by the template
        // argument of Fire, not by this kind.
        Pivot.ProjectileBehaviourType = ProjectileBehaviourType::Range;
        Pivot.BallisticSettings.DurationPerMeter = F64::Ratio10(1);
    }
    ~InFlightProjectilesTest() override {
        // Done first, so the hits forced below no longer write to the journal.
        Kit.Bus->Unsubscribe<EventBallisticDeactivated>(this, &InFlightProjectilesTest::OnDeactivated);
        // A copy, because a forced hit can take its entry off the live list while the loop is
        // walking it.
        const std::vector<BallisticData> pending = Ballistics->Entries();
        for (const BallisticData& entry : pending) {
            entry.Ballistic->ForceHitEvent();
        }
        Ballistics->FinishJob();
        Arrows->FinishJob();
    }

    void OnDeactivated(const EventBallisticDeactivated& /*event*/) { Journal.push_back("deactivated"); }

    template <class P>
    std::shared_ptr<P> Fire(Unit& source, Unit* target, const RangeProjectileSettings& settings,
                            std::optional<F64Vec3> aim = std::nullopt) {
        // Settings, services and content are set before the ballistics, because the last call
        // launches the flight and needs the rest in place.
        auto projectile = std::make_shared<P>();
        projectile->SetSettings(settings);
        projectile->SetDependencies(Kit.Locator);
        // The amount 12 and the unmodified damage 9 set here are the numbers the stone test later
        // finds in its piercing request.
        projectile->SetContent(F64(12), F64::Zero, 0, F64::Neg1, std::string("Range"), nullptr, nullptr, false,
                               nullptr, F64(9), false);
        // The flight starts at the source's current position, so a test must place the unit before
        // firing. Without an aim point the projectile works out its own from the target.
        projectile->SetContentBallistics(Pivot, source.Position, F64Quat::Identity(), &source, target, F64::Zero, aim,
                                         std::nullopt);
        return projectile;
    }

    // One step as the battle runs it for the flights: the job of the previous step finished,
    // the clock and timers, the ballistic update; then the job scheduled.
    void Step() {
        // The job scheduled at the end of one call is finished at the start of the next, so
        // movement shows up one step late. The stone test allows for that with an extra 1/20 s.
        Ballistics->FinishJob();
        Kit.Step();
        Ballistics->UpdateSystem();
        Ballistics->ScheduleJob();
    }

    Unit& Add(CharacterGroup group, F64Vec3 at) {
        Unit& unit = Kit.Add(group, at);
        // Full health of 100 stands well above the 12 that a shot carries.
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    TestKit::AreaKit Kit;
    std::vector<std::string> Journal;
    std::shared_ptr<PiercingProbe> Arrows = std::make_shared<PiercingProbe>();
    std::shared_ptr<RecordingClaws> Claws = std::make_shared<RecordingClaws>();
    std::shared_ptr<RecordingSnowballs> Snowballs = std::make_shared<RecordingSnowballs>();
    std::shared_ptr<RecordingSummons> Summons = std::make_shared<RecordingSummons>();
    std::shared_ptr<BallisticSystem> Ballistics;
    BallisticSharedDataPivot Pivot;
    RangeProjectileSettings Plain;
};

TEST_F(InFlightProjectilesTest, ClawsDragCaughtUnitsAtTheirOffsetsAndReleaseThemInCatchOrderWhileTheWarRuns) {
    Model::Configs::AbilityPullClawsConfig config;
    // Two rounds, with the war running and with it over, differ only in what the final hit does to
    // the catch.
    for (const bool running : {true, false}) {
        Claws->Added.clear();
        Claws->Removed.clear();
        Unit& source = Add(CharacterGroup::Player, At(0, 0));
        Unit& target = Add(CharacterGroup::Enemy, At(8, 0));
        auto state = std::make_shared<PullClawsMachineState>(source, config, Kit.Locator);
        // Fire passes no state, so the claws have to find it on the source. It must therefore be
        // added before the shot.
        source.SpecialAttackStateMachines.Add("claws", state);
        auto claws = Fire<ClawsProjectile>(source, &target, Plain, At(8, 0));
        ASSERT_EQ(Claws->Added.size(), 1u);
        EXPECT_EQ(Claws->Added[0].Source, &source);
        EXPECT_EQ(Claws->Added[0].Projectile, claws.get());
        EXPECT_EQ(Claws->Added[0].State, state.get());

        Unit& side = Add(CharacterGroup::Enemy, At(2, 2));
        Unit& ahead = Add(CharacterGroup::Enemy, At(3, 0));
        std::vector<Unit*> caught;
        auto absorbed = claws->OnAbsorb.Subscribe([&caught](Unit& unit) { caught.push_back(&unit); });
        claws->Ballistic->SetPosition(At(2, 0));
        // The offset is fixed at the moment of the catch: the unit at (2, 2) and the claws at (2,
        // 0) give 2 to the side. The second unit is caught at the claws' own position, so its
        // offset is zero.
        claws->Absorb(side, claws->Ballistic->Position());
        claws->Ballistic->SetPosition(At(3, 0));
        claws->Absorb(ahead, claws->Ballistic->Position());
        EXPECT_EQ(caught, (std::vector<Unit*>{&side, &ahead}));
        // Caught 2 m to the side, it stays 2 m to the side.
        claws->Ballistic->SetPosition(At(5, 0));
        claws->UpdateProjectile();
        EXPECT_EQ(side.Position, At(5, 2));
        EXPECT_EQ(ahead.Position, At(5, 0));

        std::vector<Unit*> released;
        auto releases = claws->OnRelease.Subscribe([&released](const std::vector<Unit*>& units) { released = units; });
        // The flag matters while the hit is raised, so it is set just before and put back right
        // after.
        Kit.War->Running = running;
        claws->Ballistic->ForceHitEvent();
        Kit.War->Running = true;
        if (running) {
            EXPECT_EQ(released, (std::vector<Unit*>{&side, &ahead}));
            EXPECT_TRUE(claws->AbsorbedUnits().empty());
            // The id is the one AddArrow returned.
            EXPECT_EQ(Claws->Removed, (std::vector<int32_t>{7}));
        } else {
            // After the war they keep their catch and stay registered.
            EXPECT_TRUE(released.empty());
            EXPECT_EQ(claws->AbsorbedUnits().size(), 2u);
            EXPECT_TRUE(Claws->Removed.empty());
        }
        // The flight ends in both rounds, even when the units are kept.
        EXPECT_FALSE(claws->IsAlive);
    }
}

TEST_F(InFlightProjectilesTest, SnowballRollsTheConfiguredDistanceAndEndsAtTheLocationEdge) {
    Model::Configs::AbilitySnowballConfig config;
    config.SetMaxDistance(4.0f);
    // From x = -3 with a distance of 4, the aim is x = 1 for a target at x = 7 and also for one at
    // x = -2. Only the direction is taken from the target, not its distance.
    Unit& source = Add(CharacterGroup::Player, At(-3, 0));
    auto state = std::make_shared<SnowballMachineState>(source, config, Kit.Locator);
    source.SpecialAttackStateMachines.Add("snowball", state);
    // Short of a far target, past a near one, along an aim point when given.
    struct Case {
        std::optional<F64Vec3> Aim;
        F64Vec3 TargetAt;
    };
    for (const Case c : {Case{std::nullopt, At(7, 0)}, Case{std::nullopt, At(-2, 0)}, Case{At(-3, 9), At(7, 0)}}) {
        Unit& target = Add(CharacterGroup::Enemy, c.TargetAt);
        auto ball = Fire<SnowballProjectile>(source, &target, Plain, c.Aim);
        // The newest entry is at the back, and its stored target is the aim point the snowball
        // worked out. For the third case that is 4 along z, although the given point lies 9 away.
        const F64Vec3 aim = Ballistics->Entries().back().TargetPosition;
        const F64Vec3 along = c.Aim ? F64Vec3(F64::Zero, F64::Zero, F64::One) : F64Vec3(F64::One, F64::Zero, F64::Zero);
        EXPECT_NEAR(aim.X().Float(), (source.Position + along * F64(4)).X().Float(), 1e-4);
        EXPECT_NEAR(aim.Z().Float(), (source.Position + along * F64(4)).Z().Float(), 1e-4);
        // Ends this flight before the next case. These three releases account for the first three
        // "deactivated" lines in the journal below.
        ball->Release();
    }
    ASSERT_EQ(Snowballs->Added.size(), 3u);
    EXPECT_EQ(Snowballs->Added[0].Source, &source);
    EXPECT_EQ(Snowballs->Added[0].Config, &config);
    EXPECT_EQ(Snowballs->Added[0].State, state.get());

    // From x = 2 towards x = 12: it leaves the box (x > 5) long before its aim point.
    config.SetMaxDistance(10.0f);
    source.Position = At(2, 0);
    Unit& far = Add(CharacterGroup::Enemy, At(20, 0));
    auto ball = Fire<SnowballProjectile>(source, &far, Plain);
    Unit& first = Add(CharacterGroup::Enemy, At(3, 0));
    Unit& second = Add(CharacterGroup::Enemy, At(4, 0));
    // The stub agents write to the same journal as the deactivation handler, so the order between
    // the two can be checked.
    first.NavigationAgent = std::make_shared<TestKit::StubAgent>(Journal, "first");
    second.NavigationAgent = std::make_shared<TestKit::StubAgent>(Journal, "second");
    // Absorbed in the reverse of their position and name order, so the journal can only match if
    // the agents come back in the order of the catch.
    ball->Absorb(second);
    ball->Absorb(first);
    int steps = 0;
    // The limit of 100 steps stops the test from hanging if the ball does not end.
    while (ball->IsAlive && steps < 100) {
        Step();
        ++steps;
        if (ball->IsAlive) {
            EXPECT_LE(ball->Ballistic->Position().X(), F64(5)) << steps;
        }
    }
    // Ending between 5 and 12 shows that the edge stopped the ball: it had crossed x = 5 but had
    // not yet reached its aim point.
    EXPECT_GT(ball->Ballistic->Position().X(), F64(5));
    EXPECT_LT(ball->Ballistic->Position().X(), F64(12));
    // Agents back on in roll-in order, then the flight goes.
    EXPECT_EQ(Journal, (std::vector<std::string>{"deactivated", "deactivated", "deactivated", "second off", "first off",
                                                 "second on", "first on", "deactivated"}));
    EXPECT_TRUE(ball->AbsorbedUnits().empty());
    EXPECT_EQ(Snowballs->Removed.back(), 5);

    // Without a target or an aim point there is no direction.
    EXPECT_THROW(Fire<SnowballProjectile>(source, nullptr, Plain), Ember::ArgumentException);
}

TEST_F(InFlightProjectilesTest, StoneWaitsInHandPiercesOnceAfterItsDelayAndSummonsWhereItLands) {
    StoneProjectileSettings settings;
    // The stone is held for 0.3 s and starts piercing after 0.1 s, so the piercing begins while it
    // is still in hand.
    settings.DelayStopFollowPivot = F64::Ratio10(3);
    settings.DelayBeforeDealingDamage = F64::Ratio10(1);
    Model::Configs::TroopsConfig troop;
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    // Raised by one so that a landing at the source's height can be told from one at ground level.
    source.Position = F64Vec3(F64::Zero, F64::One, F64::Zero);
    // x = 20 lies well outside the box, so the stone leaves the location before it could reach the
    // target.
    Unit& target = Add(CharacterGroup::Enemy, At(20, 3));
    const F64 start = Kit.Time->time;
    auto stone = Fire<StoneProjectile>(source, &target, settings, At(20, 3));
    stone->SetUnitView(&troop, &source, &target, F64(7));
    EXPECT_EQ(stone->Speed, F64(7));
    std::vector<Unit*> damaged;
    auto told = stone->OnTargetDamaged.Subscribe([&damaged](Unit& unit) { damaged.push_back(&unit); });
    const F64Vec3 hand = stone->Ballistic->Position();
    Journal.clear();
    for (int step = 0; step < 200 && stone->IsAlive; ++step) {
        Step();
        const F64 elapsed = Kit.Time->time - start;
        // In hand up to and including its wait time, as the job is scheduled.
        if (elapsed <= F64::Ratio10(3) + F64::One / 20) {
            EXPECT_EQ(stone->Ballistic->Position(), hand) << step;
        }
        // Piercing from the first step strictly after its delay, registered once.
        EXPECT_EQ(Arrows->aoesToAdd_.size(), elapsed > F64::Ratio10(1) ? 1u : 0u) << step;
    }
    ASSERT_FALSE(stone->IsAlive);
    const AreaEffect& area = Arrows->aoesToAdd_[0];
    // The request is keyed by the area's id, which is also the id that must be handed back for
    // removal when the stone ends.
    const auto& info = Arrows->arrowInfosToAdd_.Item(area.id);
    EXPECT_EQ(info.source, &source);
    EXPECT_EQ(info.effectAmount, F64(12));
    EXPECT_EQ(info.unmodifiedDamage, F64(9));
    EXPECT_TRUE(area.isApplyToHeroes);
    EXPECT_TRUE(area.isApplyToBosses);
    // Called by hand in place of a real piercing hit, to show that the callback leads to the
    // stone's own OnTargetDamaged event.
    info.hitCallback(target);
    EXPECT_EQ(damaged, (std::vector<Unit*>{&target}));
    // Lands when it leaves the box: the closest point inside the flag bounds, at the source's
    // height.
    ASSERT_EQ(Summons->Calls.size(), 1u);
    EXPECT_EQ(Summons->Calls[0].Source, &source);
    EXPECT_EQ(Summons->Calls[0].Troop, &troop);
    // The stone was past the edge when it landed, so x is brought back to the box limit of 5.
    EXPECT_EQ(Summons->Calls[0].At.X(), F64(5));
    EXPECT_EQ(Summons->Calls[0].At.Y(), F64::One);
    EXPECT_EQ(Arrows->arrowsToRemove_, (std::vector<int32_t>{area.id}));
    // Released twice: the second deactivation finds no flight.
    EXPECT_EQ(Journal, (std::vector<std::string>{"deactivated", "deactivated"}));
    EXPECT_TRUE(Ballistics->Entries().empty());
}

TEST_F(InFlightProjectilesTest, StoneCancelledInHandEndsWithoutHitOrTroopsAndLaterCancelsDoNothing) {
    StoneProjectileSettings settings;
    settings.DelayStopFollowPivot = F64::Ratio10(3);
    settings.DelayBeforeDealingDamage = F64::Ratio10(1);
    Model::Configs::TroopsConfig troop;
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Add(CharacterGroup::Enemy, At(4, 0));
    // StepsBefore sets when the interruption comes, Restore picks which call is made, and Lands
    // says whether the stone still completes its flight.
    struct Case {
        const char* Name;
        int StepsBefore;
        bool Restore;
        bool Lands;
    };
    // At 1/20 s a step, 3 steps are 0.15 s: past the piercing delay of 0.1 but within the 0.3 s
    // hold. Ten steps are 0.5 s, so the stone has left the hand but is still flying.
    for (const Case c : {Case{"in hand", 3, false, false}, Case{"left the hand", 10, false, true},
                         Case{"restored", 10, true, true}}) {
        // The recorders are shared by the three rounds, so they are emptied to make the counts
        // below belong to one stone.
        Arrows->aoesToAdd_.clear();
        Arrows->arrowsToRemove_.clear();
        Summons->Calls.clear();
        Kit.Health->Damages.clear();
        auto stone = Fire<StoneProjectile>(source, &target, settings, At(4, 0));
        stone->SetUnitView(&troop, &source, &target, F64::One);
        for (int step = 0; step < c.StepsBefore; ++step) {
            Step();
        }
        ASSERT_EQ(Arrows->aoesToAdd_.size(), 1u) << c.Name;
        // Read before the interruption, so the removal can be matched against the id that was
        // registered.
        const int32_t id = Arrows->aoesToAdd_[0].id;
        if (c.Restore) {
            stone->Restore();
        } else {
            stone->CancelSwing();
        }
        // Checked before any further step: a cancel in hand ends the stone at once, while the
        // other two cases leave it flying.
        EXPECT_EQ(stone->IsAlive, c.Lands) << c.Name;
        // Cancelling in hand and restoring both withdraw the piercing area right away. A cancel
        // after the release changes nothing, so that list stays empty.
        EXPECT_EQ(Arrows->arrowsToRemove_, c.Lands && !c.Restore ? std::vector<int32_t>{} : std::vector<int32_t>{id})
            << c.Name;
        // Skipped for the stone cancelled in hand, which is no longer alive.
        for (int step = 0; step < 100 && stone->IsAlive; ++step) {
            Step();
        }
        // The arrow id is never reset: no second piercing area.
        EXPECT_EQ(Arrows->aoesToAdd_.size(), 1u) << c.Name;
        EXPECT_EQ(Summons->Calls.size(), c.Lands ? 1u : 0u) << c.Name;
        // The target at x = 4 is inside the box, so a stone that completes its flight deals one
        // hit there and summons once. The cancelled one does neither.
        EXPECT_EQ(Kit.Health->Damages.size(), c.Lands ? 1u : 0u) << c.Name;
    }
}

}  // namespace
}  // namespace Battle

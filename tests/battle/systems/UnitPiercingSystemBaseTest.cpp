/*
 * Checks which units the piercing-area base class reports while areas follow their projectiles. A
 * small derived system records the hit and removal callbacks, and a rig drives it by hand. A query
 * scheduled at the end of one step is applied by the update of the next, so a test adds an area,
 * steps once to start the query and steps again to see its hits. The rig joins the running query
 * before it places a unit or steps, because the query reads the same unit registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/systems/UnitPiercingSystemBase.h"
#include "battle/world/BattleEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

struct Claw {
    int32_t tag = 0;
};

using Hit = std::pair<int32_t, int32_t>;  // claw tag, unit id

// Turns the base class's callbacks into two lists that a test can compare. The tag tells which
// area a callback belongs to, and the using-declarations open the active list and the activation
// step to the tests.
class ClawSystem final : public UnitPiercingSystemBase<Claw> {
public:
    std::string_view GetSystemTypeName() const override { return "Test.ClawSystem"; }

    int32_t Add(Unit& source, const std::shared_ptr<Ballistic>& projectile, int32_t tag, F64 radius,
                int32_t maxApply = 10, int32_t numExtraChecks = 0, bool heroes = true) {
        return AddArrow(source, projectile, Claw{tag}, radius, CharacterGroup::Enemy, maxApply, heroes, true,
                        numExtraChecks);
    }

    using UnitPiercingSystemBase::arrows_;
    using UnitPiercingSystemBase::UpdateArrows;

    std::vector<Hit> Hits;
    std::vector<int32_t> Removed;

protected:
    void OnUnitAffected(AreaEffectPiercing /*areaEffect*/, Unit& target, const Claw& info) override {
        Hits.emplace_back(info.tag, target.Id());
    }
    void OnArrowRemoved(AreaEffectPiercing /*areaEffect*/, const Claw& info) override {
        Removed.push_back(info.tag);
    }
};

// Takes x in tenths because the edge cases need fractions: Point(4, 2) is x 0.4, y 0, z 2.
F64Vec3 Point(int32_t tenthsX, int32_t z) { return {F64::Ratio10(tenthsX), F64::Zero, F64(z)}; }

struct PiercingRig {
    PiercingRig() {
        Claws = Kit.System<ClawSystem>();
        Source = &Kit.Add(CharacterGroup::Player, At(-50, 0));
    }
    // A test may end with a query still running, so it is joined before the system is disposed.
    ~PiercingRig() {
        Claws->FinishJob();
        Claws->Dispose();
    }

    // A unit placed once the query in flight has read the registry.
    Unit& Place(F64Vec3 at, Kind kind = Kind::Troop) {
        Claws->FinishJob();
        return Kit.Add(CharacterGroup::Enemy, at, 0, kind);
    }

    std::shared_ptr<Ballistic> Projectile(F64Vec3 at) {
        auto projectile = std::make_shared<Ballistic>(at);
        // The rig keeps the strong reference, so resetting an entry here is how a test makes a
        // projectile disappear.
        Projectiles.push_back(projectile);
        return projectile;
    }

    void Step() {
        // Join first so that nothing is read while the kit steps, then let the update apply the
        // joined results, and only then schedule a query over the new state.
        Claws->FinishJob();
        Kit.Step();
        Claws->UpdateSystem();
        Claws->ScheduleJob();
    }

    AreaKit Kit;
    std::shared_ptr<ClawSystem> Claws;
    Unit* Source = nullptr;
    std::vector<std::shared_ptr<Ballistic>> Projectiles;
};

struct PiercingBaseTest : ::testing::Test, PiercingRig {};

TEST(PiercingSweepTest, SweepsBackAlongTheStepButNotToThePreviousPoint) {
    struct Case {
        int32_t numExtraChecks;
        bool besideTwoBackHit;
    };
    // The projectile goes from z 0 to z 4 in one step. With 3 extra checks the unit at (0.4, 2) is
    // hit too, 0.4 from the path under a radius of 0.5. With 0 or a negative count only the end
    // point is tested. The unit beside the starting point is missed in each case.
    for (const Case c : {Case{3, true}, Case{0, false}, Case{-1, false}}) {
        PiercingRig t;
        auto projectile = t.Projectile(At(0, 0));
        t.Claws->Add(*t.Source, projectile, 1, F64::Half, 10, c.numExtraChecks);
        t.Step();
        Unit& besideTwoBack = t.Place(Point(4, 2));
        Unit& besidePrevious = t.Place(Point(4, 0));
        Unit& besideCurrent = t.Place(Point(4, 4));
        t.Place(Point(5, 4));  // on the circle
        t.Place(Point(4, 5));  // ahead of the projectile
        projectile->SetPosition(At(0, 4));
        t.Step();
        t.Step();
        std::vector<Hit> expected{{1, besideCurrent.Id()}};
        if (c.besideTwoBackHit) {
            // Hits of one area come in the order the units were placed, so the earlier unit goes
            // in front.
            expected.insert(expected.begin(), {1, besideTwoBack.Id()});
        }
        EXPECT_EQ(t.Claws->Hits, expected) << c.numExtraChecks;
        (void)besidePrevious;
    }
}

TEST_F(PiercingBaseTest, EachAreaReportsAUnitOnceAndAtMostMaxApplyPerQuery) {
    Unit& first = Place(At(0, 1));
    Unit& second = Place(At(1, 0));
    Unit& third = Place(At(0, -1));
    Claws->Add(*Source, Projectile(At(0, 0)), 1, F64(2), 2);
    Claws->Add(*Source, Projectile(At(0, 0)), 2, F64(2), 5);
    Step();
    Step();
    EXPECT_EQ(Claws->Hits, (std::vector<Hit>{{1, first.Id()}, {1, second.Id()}, {2, first.Id()}, {2, second.Id()},
                                              {2, third.Id()}}));
    Step();
    Step();
    Step();
    // Units already hit do not use up the limit of a later query, so area 1 reaches its third unit
    // in the next pass. The total then stays at 2 + 3 + 1 = 6 however many steps follow.
    EXPECT_EQ(Claws->Hits.size(), 6u);
    EXPECT_EQ(Claws->Hits.back(), (Hit{1, third.Id()}));
}

TEST_F(PiercingBaseTest, FilteredHeroesStayOffTheHitList) {
    Unit& hero = Place(At(0, 1), Kind::Hero);
    Unit& troop = Place(At(1, 0));
    // Three steps apply two queries. If the filtered hero were noted as hit, the second query
    // would pass over it and give its single place to the troop.
    Claws->Add(*Source, Projectile(At(0, 0)), 1, F64(2), 1, 0, false);
    Step();
    Step();
    Step();
    // The hero takes the one place of each query and is dropped afterwards.
    EXPECT_TRUE(Claws->Hits.empty());
    (void)hero;
    (void)troop;
}

TEST_F(PiercingBaseTest, RemovalDeliversPendingHitsFirst) {
    Unit& target = Place(At(0, 1));
    const int32_t id = Claws->Add(*Source, Projectile(At(0, 0)), 7, F64(2));
    Step();
    // The query is still running here, so the removal waits until the next update has delivered
    // its hits. The second id belongs to no area and is ignored.
    Claws->RemoveArrow(id);
    Claws->RemoveArrow(id + 100);
    Step();
    EXPECT_EQ(Claws->Hits, (std::vector<Hit>{{7, target.Id()}}));
    EXPECT_EQ(Claws->Removed, (std::vector<int32_t>{7}));
    EXPECT_EQ(Claws->GetSystemHashCode(), 0);
}

TEST_F(PiercingBaseTest, AnAreaWhoseProjectileIsGoneEnds) {
    Claws->Add(*Source, Projectile(At(0, 0)), 1, F64(2));
    Claws->Add(*Source, Projectile(At(9, 0)), 2, F64(2));
    Step();
    Projectiles[0].reset();
    Step();
    EXPECT_EQ(Claws->Removed, (std::vector<int32_t>{1}));
    ASSERT_EQ(Claws->arrows_.size(), 1u);
    EXPECT_EQ(Claws->arrows_[0].position, At(9, 0));
}

TEST(PiercingResetTest, WarEndAndBattleSetUpDropEverythingSilently) {
    // Each round holds an active area with a running query, an area not yet active and a removal
    // not yet carried out, so the reset has to clear all three kinds of state.
    for (bool warEnd : {true, false}) {
        PiercingRig t;
        Unit& target = t.Place(At(0, 1));
        const int32_t id = t.Claws->Add(*t.Source, t.Projectile(At(0, 0)), 1, F64(2));
        t.Step();
        t.Claws->Add(*t.Source, t.Projectile(At(0, 0)), 2, F64(2));
        t.Claws->RemoveArrow(id);
        if (warEnd) {
            t.Kit.Bus->Publish(EventWarManagerWarEnded());
        } else {
            t.Kit.Bus->Publish(EventBattleSetup(nullptr));
        }
        EXPECT_EQ(t.Claws->GetSystemHashCode(), 0);
        t.Step();
        EXPECT_TRUE(t.Claws->Removed.empty());
        if (warEnd) {
            // The query in flight at war end is not applied.
            EXPECT_TRUE(t.Claws->Hits.empty());
        }
        (void)target;
    }
}

TEST_F(PiercingBaseTest, AnAreaMadeActiveAtOnceIsQueriedInTheSameStep) {
    Unit& target = Place(At(0, 1));
    Step();
    Claws->Add(*Source, Projectile(At(0, 0)), 1, F64(2));
    // Moves the new area into the active list without waiting for an update, so the scheduling
    // below already includes it and a single step delivers the hit.
    Claws->UpdateArrows();
    EXPECT_EQ(Claws->arrows_.size(), 1u);
    Claws->ScheduleJob();
    Step();
    EXPECT_EQ(Claws->Hits, (std::vector<Hit>{{1, target.Id()}}));
}

}  // namespace
}  // namespace Battle

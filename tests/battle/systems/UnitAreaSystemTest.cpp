/*
 * Checks the shared base of the area systems through a small derived system that records each hit
 * instead of acting on it. An added area waits in a queue, is merged during an update, is queried
 * by a job, and has its hits delivered in the update of the next step. The tests cover lifetime,
 * growth, shape, filters and the list of earlier hits that prevents repeats. Two tests call the
 * job's geometry functions directly, and the last compares runs with different job factories.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/systems/UnitAreaSystem.h"
#include "math/MathHelper.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;
using Job = GetUnitsInRadiusFromPositionJob;

// Records every hit it is handed, with the number of active areas at that moment.
class RecordingAreaSystem final : public UnitAreaSystem<RecordingAreaSystem> {
public:
    // The number of active areas is taken during delivery, which lets a test tell whether queued
    // areas were merged before or after the hits.
    struct Hit {
        int32_t areaId;
        int32_t unitId;
        size_t activeAreas;
        bool operator==(const Hit&) const = default;
    };

    std::string_view GetSystemTypeName() const override { return "Battle.RecordingAreaSystem"; }

    // Start and end are radii. The defaults give a constant circle of radius 2 for one second that
    // accepts heroes and bosses and keeps working after its source has died.
    struct Options {
        F64 start = F64(2);
        F64 end = F64(2);
        F64 duration = F64::One;
        F64Vec3 position = At(0, 0);
        CharacterGroup group = CharacterGroup::Enemy;
        bool heroes = true;
        int32_t angle = 0;
        bool sameAoe = true;
        int32_t maxApply = 100;
        bool bosses = true;
        bool whenDeadSource = true;
        F64 rectX = F64::Zero;
        F64 rectZ = F64::Zero;
    };

    // The area is returned by value, so it is a snapshot that serves for its id. Current progress
    // and radius have to be read from Active.
    AreaEffect Add(Unit& source, const Options& o) {
        return AddAoe(source, o.start, o.end, o.duration, o.position, o.group, o.heroes, o.angle, o.sameAoe,
                      o.maxApply, o.bosses, o.whenDeadSource, o.rectX, o.rectZ);
    }
    AreaEffect AddWithId(int32_t areaId, Unit& source, const Options& o) {
        return AddAoe(areaId, source, o.start, o.end, o.duration, o.position, o.group, o.heroes, o.angle, o.sameAoe,
                      o.maxApply, o.bosses, o.whenDeadSource, o.rectX, o.rectZ);
    }
    void Remove(const AreaEffect& area) { RemoveAreaEffect(area); }

    const std::vector<AreaEffect>& Active() const { return aoesInProgress_; }
    const std::vector<AffectedCharacter>& HitList() const { return affectedCharactersBefore_; }
    // Raw query results, before units are filtered by kind or death. Read them after FinishJob,
    // since the job writes them while it runs.
    const std::vector<Job::AffectedCharacterInRadiusWithPos>& Found() { return GetJob().AppliedCharacterRadiusesWithPos; }

    std::vector<Hit> Hits;
    int32_t Postprocessed = 0;

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override {
        Hits.push_back({areaEffect.id, destCharacter.Id(), aoesInProgress_.size()});
    }
    void PostprocessAreaEffects() override { ++Postprocessed; }
};

using Options = RecordingAreaSystem::Options;

struct AreaSystemTest : ::testing::Test {
    AreaSystemTest() { Areas = Kit.System<RecordingAreaSystem>(); }
    // Step ends by scheduling a query, so one may still be outstanding when a test ends. It has to
    // finish before the kit and its units are destroyed.
    ~AreaSystemTest() override { Areas->FinishJob(); }

    // One step as the systems manager runs it: jobs finished, clock and registry, this
    // system's update, then its late update.
    void Step() {
        Areas->FinishJob();
        Kit.Step();
        Areas->UpdateSystem();
        // The query started here is delivered by the next call to Step. That is why a test needs
        // two calls after Add to see the first hit.
        Areas->ScheduleJob();
    }

    std::vector<int32_t> HitUnits() const {
        std::vector<int32_t> ids;
        for (const auto& hit : Areas->Hits) {
            ids.push_back(hit.unitId);
        }
        return ids;
    }

    AreaKit Kit;
    std::shared_ptr<RecordingAreaSystem> Areas;
};

TEST_F(AreaSystemTest, AreaIsQueriedUntilItsIncrementsReachOne) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    // Twenty increments of raw 214748364 per second stay below 1.
    const std::vector<std::pair<F64, int>> cases{{F64::One, 21}, {F64::Half, 11}, {F64::Two, 41}, {F64::Zero, 1}};
    // For a duration of 1, twenty increments add up to raw 4294967280, which is 16 short of one,
    // so a twenty-first query follows. Halving or doubling the duration gives ten or forty
    // increments that fall short in the same way, hence 11 and 41. Duration 0 is complete after a
    // single query.
    for (const auto& [duration, queries] : cases) {
        Options o;
        o.duration = duration;
        Areas->Add(source, o);
        int scheduled = 0;
        // The limit lies well above the longest expected run of 41, so an area that failed to end
        // would give a wrong count instead of an endless loop.
        for (int step = 0; step < 100; ++step) {
            Step();
            if (!Areas->JobWasScheduled()) {
                break;
            }
            ++scheduled;
        }
        EXPECT_EQ(scheduled, queries) << "duration raw " << duration.Raw;
        // With nothing active or queued, the next duration starts from an empty system.
        EXPECT_EQ(Areas->GetSystemHashCode(), 0);
    }
}

TEST_F(AreaSystemTest, SquaredRadiusIsLerpedWithClampedTime) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Options o;
    o.start = F64(1);
    o.end = F64(3);
    o.duration = F64::One;
    Areas->Add(source, o);
    o.duration = F64::Zero;
    Areas->Add(source, o);
    Step();
    ASSERT_EQ(Areas->Active().size(), 2U);
    const AreaEffect& growing = Areas->Active()[0];
    // Progress after one step: a twentieth of a second divided by the duration of one second.
    const F64 t = (F64::One / 20) / F64::One;
    EXPECT_EQ(growing.progress, t);
    // The squares of the radii are interpolated, not the radii. At one twentieth of the way this
    // gives about 1 + 8 * 0.05 = 1.4, whereas squaring an interpolated radius of 1.1 would give
    // 1.21.
    EXPECT_EQ(growing.sqrRadiusCurrent, Core::Utils::MathHelper::Lerp(F64(1), F64(9), t));
    // Duration 0: the end size at once.
    EXPECT_EQ(Areas->Active()[1].sqrRadiusCurrent, F64(9));
    EXPECT_EQ(Areas->Active()[1].progress, F64::One);
}

TEST_F(AreaSystemTest, HitsAreDeliveredNextStepBeforeNewAreasMergeAndAnInstantAreaEndsAfterItsHits) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Options o;
    o.duration = F64::Zero;
    const AreaEffect first = Areas->Add(source, o);
    Step();
    EXPECT_TRUE(Areas->Hits.empty());
    // Queued during the step: merged only after the hits of the last query.
    Areas->Add(source, o);
    Step();
    ASSERT_EQ(Areas->Hits.size(), 1U);
    // The active count of 1 shows that the second area was still queued when the hit arrived.
    EXPECT_EQ(Areas->Hits[0], (RecordingAreaSystem::Hit{first.id, target.Id(), 1U}));
    // The instant area ended right after delivering; the second is now in place.
    ASSERT_EQ(Areas->Active().size(), 1U);
    EXPECT_NE(Areas->Active()[0].id, first.id);
    // Two updates have run, but only the second had query results to deliver.
    EXPECT_EQ(Areas->Postprocessed, 1);
}

TEST_F(AreaSystemTest, IdsComeFromTheSequenceWhichRestartsAtWarStart) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    // Both calls pass 0, yet the areas get ids 0 and 1, so the id comes from the sequence and not
    // from the argument.
    const AreaEffect a = Areas->AddWithId(0, source, {});
    const AreaEffect b = Areas->AddWithId(0, source, {});
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(Areas->GetSystemHashCode(), 2);
    Kit.Bus->Publish(EventWarManagerWarStarted());
    EXPECT_EQ(Kit.Ids->GetNextId(), 0);
}

TEST_F(AreaSystemTest, CircleIsStrictAndFlatAndTheRectangleOnlyCountsWithoutRadius) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& onCircle = Kit.Add(CharacterGroup::Enemy, At(2, 0));
    Unit& inside = Kit.Add(CharacterGroup::Enemy, At(1, 1, 50));
    // At x = 3 the unit would lie inside the 10 by 10 rectangle but is outside the circle. It must
    // not be hit, because a radius above zero makes the rectangle irrelevant.
    Unit& inRectOnly = Kit.Add(CharacterGroup::Enemy, At(3, 0));
    Kit.Add(CharacterGroup::Player, At(0, 1));  // not of the target group
    Options circle;
    circle.rectX = F64(10);
    circle.rectZ = F64(10);
    Areas->Add(source, circle);
    Step();
    Step();
    EXPECT_EQ(HitUnits(), (std::vector<int32_t>{inside.Id()}));

    // The circle is still active during the second half, but it has already hit the one unit in
    // its reach and adds nothing. That unit stands at z = 1, on the rectangle's excluded upper
    // edge, so it does not appear below either.
    Areas->Hits.clear();
    Options rect;
    rect.start = rect.end = F64::Zero;
    rect.rectX = F64(8);
    rect.rectZ = F64(2);
    Areas->Add(source, rect);
    Options nothing;
    nothing.start = nothing.end = F64::Zero;
    // An area with neither radius nor rectangle covers nothing, not even its own centre.
    Areas->Add(source, nothing);
    Step();
    Step();
    // X from -4 to 4, Z from -1 to 1, upper edges out.
    EXPECT_EQ(HitUnits(), (std::vector<int32_t>{onCircle.Id(), inRectOnly.Id()}));
}

// Width 4 and depth 2 around (10, 20) cover x from 8 up to but not including 12, and z from 19 up
// to but not including 21. The corner (8, 19) is therefore inside, while (8, 21) fails on z alone.
// Height plays no part, as the point at 99 shows.
TEST(AreaQueryGeometry, RectangleHoldsItsLowerEdgesOnly) {
    const F64Vec3 centre = At(10, 20);
    const struct {
        F64Vec3 point;
        bool inside;
    } cases[]{{At(8, 19), true}, {At(12, 20), false}, {At(10, 21), false}, {At(8, 21), false},
              {At(11, 20, 99), true}, {At(7, 20), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Job::Contains(centre, F64(4), F64(2), c.point), c.inside)
            << c.point.X().Raw << " " << c.point.Z().Raw;
    }
}

TEST(AreaQueryGeometry, SectorAngles) {
    const F64Vec3 forward = F64Vec3::forward;
    const F64Vec3 origin = At(0, 0);
    const F64Vec3 behind = At(0, -3);
    // Outside 1..359 all around; 359 is a sector that leaves out what is right behind.
    for (int32_t angle : {0, -5, 360, 720, INT32_MIN}) {
        EXPECT_TRUE(Job::IsTargetInAngle(forward, origin, behind, angle)) << angle;
    }
    // A sector of 359 degrees reaches 179.5 to each side, and the point right behind is 180
    // degrees off.
    EXPECT_FALSE(Job::IsTargetInAngle(forward, origin, behind, 359));
    // The centre is inside every sector.
    for (int32_t angle : {1, 90, 359}) {
        EXPECT_TRUE(Job::IsTargetInAngle(forward, origin, origin, angle)) << angle;
    }
    // Right beside the source is at the edge of a half circle (the arc cosine lands a hair
    // below 90 degrees); a hair further back is outside.
    EXPECT_TRUE(Job::IsTargetInAngle(forward, origin, At(1, 0), 180));
    // The point lies a tiny amount behind the source's side, just enough to take its angle past 90
    // degrees.
    EXPECT_FALSE(Job::IsTargetInAngle(forward, origin, F64Vec3(F64(1), F64::Zero, F64::FromRaw(-(1 << 20))), 180));
    // Half of 178 is 89, one degree short of the point beside the source.
    EXPECT_FALSE(Job::IsTargetInAngle(forward, origin, At(1, 0), 178));
    // Measured in three dimensions: a unit straight above the source is 90 degrees off.
    EXPECT_FALSE(Job::IsTargetInAngle(forward, origin, At(0, 0, 5), 90));
}

TEST_F(AreaSystemTest, SectorLooksAlongTheSourcesForward) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& ahead = Kit.Add(CharacterGroup::Enemy, At(0, 1));
    Kit.Add(CharacterGroup::Enemy, At(0, -1));
    Options o;
    // A 90 degree sector reaches 45 degrees to each side of forward, so the unit behind is left
    // out although it is within the radius.
    o.angle = 90;
    Areas->Add(source, o);
    Step();
    Step();
    EXPECT_EQ(HitUnits(), (std::vector<int32_t>{ahead.Id()}));
}

TEST_F(AreaSystemTest, MaxApplyTakesTheLowestIndicesAndTheRestNextQuery) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    std::vector<int32_t> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(Kit.Add(CharacterGroup::Enemy, At(0, 0)).Id());
    }
    Options o;
    o.maxApply = 3;
    Areas->Add(source, o);
    Step();
    Step();
    // Each query reports at most three units, lowest indices first. Units already hit do not use
    // up the limit, so the next query reports the remaining two and the one after that finds
    // nobody new.
    EXPECT_EQ(HitUnits(), (std::vector<int32_t>{ids[0], ids[1], ids[2]}));
    Step();
    EXPECT_EQ(HitUnits(), ids);
    Step();
    EXPECT_EQ(Areas->Hits.size(), 5U);
}

TEST_F(AreaSystemTest, MaxApplyBelowOneReportsNothing) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 0));
    Options o;
    // Zero means no units at all, not an absence of a limit.
    o.maxApply = 0;
    Areas->Add(source, o);
    Step();
    Step();
    EXPECT_TRUE(Areas->Hits.empty());
}

// With the flag set, only an area's own earlier hits keep a unit out, so the second area hits the
// same target. With the flag cleared, a hit by another active area blocks it as well, until that
// area ends and its entries are removed.
TEST_F(AreaSystemTest, SameAoeFlagDecidesWhetherOtherAreasHitsKeepAUnitOut) {
    for (bool sameAoe : {false, true}) {
        AreaKit kit;
        auto areas = kit.System<RecordingAreaSystem>();
        // Same order as the fixture's Step, but for the kit that belongs to this round of the
        // loop.
        auto step = [&] {
            areas->FinishJob();
            kit.Step();
            areas->UpdateSystem();
            areas->ScheduleJob();
        };
        Unit& source = kit.Add(CharacterGroup::Player, At(0, 0));
        Unit& target = kit.Add(CharacterGroup::Enemy, At(0, 0));
        Options o;
        o.sameAoe = sameAoe;
        o.duration = F64::Half;
        const AreaEffect first = areas->Add(source, o);
        step();
        step();
        ASSERT_EQ(areas->Hits.size(), 1U);
        // The second area has to outlive the first: a duration of 2 gives up to 41 queries,
        // against 11 for a duration of one half.
        o.duration = F64::Two;
        const AreaEffect second = areas->Add(source, o);
        step();
        step();
        if (sameAoe) {
            ASSERT_EQ(areas->Hits.size(), 2U);
            EXPECT_EQ(areas->Hits[1], (RecordingAreaSystem::Hit{second.id, target.Id(), 2U}));
        } else {
            EXPECT_EQ(areas->Hits.size(), 1U);
            // Once the first area ends its hits are forgotten.
            for (int i = 0; i < 12; ++i) {
                // Together with the four steps above this makes sixteen, enough for the first
                // area's eleven queries to be delivered and for the second area to hit afterwards.
                step();
            }
            ASSERT_EQ(areas->Hits.size(), 2U);
            EXPECT_EQ(areas->Hits[1].areaId, second.id);
        }
        (void)first;
        areas->FinishJob();
    }
}

TEST_F(AreaSystemTest, FilteredUnitsStayOffTheHitListAndAreFoundAgain) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& hero = Kit.Add(CharacterGroup::Enemy, At(0, 0), 0, Kind::Hero);
    Unit& boss = Kit.Add(CharacterGroup::Enemy, At(1, 0), 0, Kind::Boss);
    Options o;
    o.heroes = false;
    o.bosses = false;
    o.duration = F64(10);
    Areas->Add(source, o);
    Step();
    for (int i = 0; i < 3; ++i) {
        Areas->FinishJob();
        // Both units are found anew by each query because a filtered unit is not entered in the
        // hit list. Had they been entered, the later queries would come back empty.
        EXPECT_EQ(Areas->Found().size(), 2U);
        Step();
    }
    EXPECT_TRUE(Areas->Hits.empty());
    EXPECT_TRUE(Areas->HitList().empty());
    (void)hero;
    (void)boss;
}

TEST_F(AreaSystemTest, DeadUnitsAndDeadSourcesAreFilteredWhenResultsArrive) {
    for (bool whenDeadSource : {false, true}) {
        AreaKit kit;
        auto areas = kit.System<RecordingAreaSystem>();
        Unit& source = kit.Add(CharacterGroup::Player, At(0, 0));
        Unit& victim = kit.Add(CharacterGroup::Enemy, At(0, 0));
        Unit& other = kit.Add(CharacterGroup::Enemy, At(1, 0));
        Options o;
        o.whenDeadSource = whenDeadSource;
        areas->Add(source, o);
        // The step is written out by hand because the deaths must fall between the end of the
        // query and the update that delivers its results.
        kit.Step();
        areas->UpdateSystem();
        areas->ScheduleJob();
        areas->FinishJob();
        // Both were found; the victim and (maybe) the source die before the results arrive.
        ASSERT_EQ(areas->Found().size(), 2U);
        kit.Kill(victim);
        kit.Kill(source);
        kit.Step();
        areas->UpdateSystem();
        if (whenDeadSource) {
            ASSERT_EQ(areas->Hits.size(), 1U);
            EXPECT_EQ(areas->Hits[0].unitId, other.Id());
        } else {
            EXPECT_TRUE(areas->Hits.empty());
            // Results dropped because of a dead source leave no trace in the hit list either.
            EXPECT_TRUE(areas->HitList().empty());
        }
    }
}

TEST_F(AreaSystemTest, RemovingEndsAnActiveAreaAndItsHitsButNotAQueuedOne) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 0));
    Options o;
    o.duration = F64(10);
    const AreaEffect active = Areas->Add(source, o);
    Step();
    Step();
    ASSERT_EQ(Areas->HitList().size(), 1U);
    // Deriving systems remove areas during the step, once the query has finished.
    Areas->FinishJob();
    const AreaEffect queued = Areas->Add(source, o);
    // Removal looks at active areas only. The queued area is unaffected and is merged by the next
    // step.
    Areas->Remove(queued);
    Areas->Remove(active);
    EXPECT_TRUE(Areas->Active().empty());
    // The removed area's entries go with it, so they cannot keep units out for areas that remain.
    EXPECT_TRUE(Areas->HitList().empty());
    Step();
    ASSERT_EQ(Areas->Active().size(), 1U);
    EXPECT_EQ(Areas->Active()[0].id, queued.id);
}

TEST_F(AreaSystemTest, BattleSetupEmptiesTheLists) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 0));
    Areas->Add(source, {});
    Step();
    Step();
    Areas->Add(source, {});
    // At this point one area is active with a recorded hit, another is queued, and a query is
    // scheduled. Setup has to clear both area lists and the hit list.
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Areas->GetSystemHashCode(), 0);
    EXPECT_TRUE(Areas->HitList().empty());
}

TEST(AreaSystemWorkers, HitsDoNotDependOnHowTheQueryIsSpreadOverThreads) {
    auto run = [](std::shared_ptr<IParallelJob::ParallelJobFactory> jobs) {
        AreaKit kit(std::move(jobs));
        auto areas = kit.System<RecordingAreaSystem>();
        Unit& source = kit.Add(CharacterGroup::Player, At(0, 0));
        for (int i = 0; i < 40; ++i) {
            kit.Add(CharacterGroup::Enemy, At(i % 8, i / 8));
        }
        // Twelve overlapping areas compete for the same grid of units, each limited to two per
        // query and alternating in the sameAoe flag. This makes the result sensitive to the order
        // in which results are processed.
        for (int a = 0; a < 12; ++a) {
            Options o;
            o.position = At(a % 4 * 2, a / 4 * 2);
            o.start = F64::One;
            o.end = F64(3);
            o.maxApply = 2;
            o.sameAoe = a % 2 == 0;
            areas->Add(source, o);
        }
        for (int step = 0; step < 10; ++step) {
            areas->FinishJob();
            kit.Step();
            areas->UpdateSystem();
            areas->ScheduleJob();
        }
        areas->FinishJob();
        return areas->Hits;
    };
    const auto expected = run(TestKit::ManualJobs());
    // Makes sure the comparison below covers a good number of hits, since two empty lists would
    // also be equal.
    EXPECT_GT(expected.size(), 20U);
    // The lists must match entry by entry, so the order of hits and the active counts have to
    // agree as well as the units.
    EXPECT_EQ(run(TestKit::JobsOf(4)), expected);
}

}  // namespace
}  // namespace Battle

/*
 * Drives the ballistic system with real flights: launching one adds an entry to the system's list,
 * a scheduled job then moves the entry, and the following update raises the hit handlers of
 * entries that arrived. The fixture logs hits by name, and its handlers normally deactivate the
 * flight, which takes its entry off the list. Several tests depend on the order of that list,
 * because a removal moves the last entry into the freed slot.
 */
#include "battle/combat/BallisticSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/Ballistic.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/UnitKit.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "math/MathHelper.h"

namespace Battle {
namespace {

using ::Core::Utils::MathHelper;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using TestKit::UnitKit;

F64Vec3 V(int x, int y, int z) { return F64Vec3(F64(x), F64(y), F64(z)); }

// Counts its update calls and may raise its ballistic's hit from inside the pass.
class CountingUpdater final : public IBallisticUpdateProvider {
public:
    void UpdateBallistic() override {
        // Counted before the hit is raised, so the call is on record even when the hit removes the
        // flight from the list being walked.
        ++Calls;
        if (HitOnUpdate != nullptr) {
            HitOnUpdate->ForceHitEvent();
        }
    }
    int Calls = 0;
    // A plain pointer: the test must keep the flight alive while this hook can run. Null means
    // count only.
    Ballistic* HitOnUpdate = nullptr;
};

struct BallisticSystemTest : ::testing::Test {
    BallisticSystemTest() {
        System = std::make_shared<BallisticSystem>();
        System->Initialize(Kit.Locator);
    }
    ~BallisticSystemTest() override {
        // The job is finished before teardown, so no work is left running on the system. This body
        // runs before the members are destroyed, so the flights still exist here.
        System->FinishJob();
        System->TearDown();
    }

    // A flight from start to target that logs its hits by name; released on hit when asked.
    std::shared_ptr<Ballistic> Launch(const std::string& name, F64Vec3 start, F64Vec3 target, F64 upPerMeter = F64::Zero,
                                      F64 minUp = F64::Zero, F64 durPerMeter = F64::Ratio10(1),
                                      bool releaseOnHit = true) {
        // With the default arguments there is no arc and the duration is a tenth of the distance:
        // a 40 m flight lasts 4 s, and a step of 1/20 s covers 1/80 of it.
        auto b = std::make_shared<Ballistic>(upPerMeter, minUp, durPerMeter, 0);
        b->Initialize(F64Vec3::Distance(start, target), nullptr, ProjectileBehaviourType::Range, nullptr, start,
                      F64Quat::Identity(), target, Kit.Locator, std::nullopt, true, true);
        b->AddOnHit([this, name, releaseOnHit](Ballistic& hit) {
            Hits.push_back(name);
            // Without this release the entry stays listed after its hit and is raised again by the
            // next update.
            if (releaseOnHit) {
                hit.SetActive(false);
            }
        });
        // Shared ownership keeps a flight alive when a test drops the returned pointer, and the
        // index follows launch order.
        Flights.push_back(b);
        return b;
    }

    // After the step: the job with the step's times; then the next step's update.
    void Step(F64 dt = F64::One / 20) {
        // The clock moves first so that the job sees this step's time. Because the update comes
        // last, a flight that arrives in this job logs its hit within the same call.
        Kit.Time->AddTime(dt);
        System->ScheduleJob();
        System->FinishJob();
        System->UpdateSystem();
    }

    // Declared first, so it is destroyed last and outlives the system that was initialized with
    // its locator.
    UnitKit Kit;
    std::shared_ptr<BallisticSystem> System;
    std::vector<std::shared_ptr<Ballistic>> Flights;
    std::vector<std::string> Hits;
};

TEST(BallisticTest, LaunchSetsDurationAndArcFromTheDistance) {
    UnitKit kit;
    Ballistic b(F64::Half, F64(2), F64::Ratio10(1), 0);
    const F64 distance = F64::Ratio10(73);
    b.Initialize(distance, nullptr, ProjectileBehaviourType::Stone, nullptr, V(1, 2, 3), F64Quat::Identity(),
                 V(5, 0, 3), kit.Locator, std::nullopt, true, false);
    // 0.1 * (7.3 + 2 * 0.7) = 0.87, and the arc height below is 2 + 0.5 * 7.3 = 5.65. The distance
    // passed in is what counts: the two points are only about 4.47 apart.
    EXPECT_EQ(b.AnimationDuration, F64::Ratio10(1) * (distance + F64(2) * F64::Ratio10(7)));
    EXPECT_EQ(b.MaxBallisticUp, F64(2) + F64::Half * distance);
    EXPECT_EQ(b.BehaviourType, ProjectileBehaviourType::Stone);
    EXPECT_EQ(b.Position(), V(1, 2, 3));
    EXPECT_EQ(b.StartPosition, V(1, 2, 3));
    EXPECT_FALSE(b.IsActive);
    EXPECT_EQ(b.TargetGroup, CharacterGroup::Player);

    // A given duration per metre replaces the stored one for good.
    b.Initialize(distance, nullptr, ProjectileBehaviourType::Stone, nullptr, V(1, 2, 3), F64Quat::Identity(),
                 V(5, 0, 3), kit.Locator, F64::One, true, false);
    b.Initialize(F64(3), nullptr, ProjectileBehaviourType::Stone, nullptr, V(1, 2, 3), F64Quat::Identity(),
                 V(5, 0, 3), kit.Locator, std::nullopt, true, false);
    // The second launch passed no duration, so the value 1 comes from the launch before it, giving
    // 3 + 2 * 0.7 = 4.4.
    EXPECT_EQ(b.DurationPerMeter(), F64::One);
    EXPECT_EQ(b.AnimationDuration, F64(3) + F64(2) * F64::Ratio10(7));
}

TEST_F(BallisticSystemTest, AFollowingFlightKeepsItsLaunchPathButAimsAtTheLiveTarget) {
    Unit& target = Kit.Add(CharacterGroup::Enemy, V(4, 0, 0));
    // The offset (0, 1, 0) is added to the target's position, so the entry aims at (4, 1, 0) and
    // the point (9, 9, 9) given at launch has no effect.
    BallisticFollow b(F64::Zero, F64::Zero, F64::Ratio10(1), V(0, 1, 0), 0);
    b.Initialize(F64(4), nullptr, ProjectileBehaviourType::FollowTarget, &target, V(0, 0, 0), F64Quat::Identity(),
                 V(9, 9, 9), Kit.Locator, std::nullopt, true, true);
    ASSERT_EQ(System->Entries().size(), 1u);
    EXPECT_EQ(System->Entries()[0].TargetPosition, V(4, 1, 0));
    EXPECT_EQ(b.TargetGroup, CharacterGroup::Enemy);
    target.Position = V(6, 0, 0);
    EXPECT_EQ(b.TargetPosition(), V(6, 1, 0));
    EXPECT_EQ(System->Entries()[0].TargetPosition, V(4, 1, 0));
    // This flight lives on the stack, so it must leave the system's list before it goes out of
    // scope.
    b.SetActive(false);
}

TEST_F(BallisticSystemTest, EachJobStepMovesAlongTheArcFromTheRecomputedProgress) {
    const F64Vec3 s = V(0, 1, 0);
    const F64Vec3 t = V(10, 0, 0);
    auto b = Launch("a", s, t, F64::Ratio10(2));
    const F64 duration = b->AnimationDuration;
    const F64 dt = F64::One / 20;

    F64Vec3 p = s;
    for (int step = 0; step < 200 && Hits.empty(); ++step) {
        // Progress is read back from the horizontal position, so neither the arc nor the height
        // difference disturbs it.
        const F64 progress = MathHelper::InverseLerp(F64Vec3(s.X(), F64::Zero, s.Z()), F64Vec3(t.X(), F64::Zero, t.Z()),
                                                     F64Vec3(p.X(), F64::Zero, p.Z()));
        const F64 next = MathHelper::Clamp01(progress + dt / duration);
        F64Vec3 n = F64Vec3::Lerp(s, t, next);
        // Maps progress 0, 0.5 and 1 to -1, 0 and 1, so the added height is zero at both ends and
        // MaxBallisticUp halfway.
        const F64 rise = next * F64::Two - F64::One;
        n = F64Vec3(n.X(), n.Y() + (rise * rise * F64::Neg1 + F64::One) * b->MaxBallisticUp, n.Z());
        Step(dt);
        // The comparison is exact, so the expected value must be computed with the same
        // fixed-point operations; regrouping them may change the last digits.
        ASSERT_EQ(b->Position(), n) << step;
        EXPECT_EQ(b->Rotation(), F64Quat::LookRotation(n - p) * BallisticSystem::BallisticSystemRotation());
        EXPECT_EQ(b->IsActive, Hits.empty());  // moved, until the hit releases it
        p = n;
    }
    EXPECT_EQ(Hits, std::vector<std::string>{"a"});
    EXPECT_EQ(b->Position(), t);
    EXPECT_TRUE(System->Entries().empty());
    EXPECT_EQ(BallisticSystem::GetBallisticSystemRotation(F64Quat::Identity()),
              F64Quat::FromAxisAngle(F64Vec3::right, F64(90)));
}

TEST_F(BallisticSystemTest, AZeroDurationFlightArrivesAtItsTargetInTheFirstStep) {
    auto b = Launch("a", V(2, 3, 2), V(2, 3, 2));
    EXPECT_EQ(b->AnimationDuration, F64::Zero);
    // Time is not advanced here: arrival must not depend on a share of a zero duration. The job
    // merely marks the entry, and the update raises the hit.
    System->ScheduleJob();
    System->FinishJob();
    EXPECT_TRUE(System->Entries()[0].NeedDamage);
    EXPECT_EQ(b->Position(), V(2, 3, 2));
    EXPECT_EQ(System->GetSystemHashCode(), 1);
    System->UpdateSystem();
    EXPECT_EQ(Hits, std::vector<std::string>{"a"});
    EXPECT_EQ(System->GetSystemHashCode(), 0);
}

TEST_F(BallisticSystemTest, AnEntryWhoseProgressReachedOneIsLeftUntouched) {
    auto b = Launch("a", V(0, 0, 0), V(4, 0, 0));
    // x = 5 lies past the target's x = 4, so progress has already reached one before the step. The
    // entry stays listed without a move or a hit.
    b->SetPosition(V(5, 7, 0));
    Step();
    EXPECT_EQ(b->Position(), V(5, 7, 0));
    EXPECT_FALSE(System->Entries()[0].IsProcessed);
    EXPECT_FALSE(b->IsActive);
    EXPECT_TRUE(Hits.empty());
}

TEST_F(BallisticSystemTest, AWaitingFlightIsNotMovedUntilItsWaitHasPassed) {
    auto b = Launch("a", V(0, 0, 0), V(4, 0, 0));
    const F64 dt = F64::One / 20;
    b->SetExtraLogic(std::make_shared<DefaultBallisticWaiter>(dt + dt));
    Step(dt);
    Step(dt);  // scheduled at exactly the wait's end: still waits
    EXPECT_EQ(b->Position(), V(0, 0, 0));
    EXPECT_FALSE(b->IsActive);
    Step(dt);
    EXPECT_NE(b->Position(), V(0, 0, 0));
    EXPECT_TRUE(b->IsActive);
}

TEST_F(BallisticSystemTest, AHitRaisedInThePassSwapsTheLastEntryInAndItIsVisitedNextStep) {
    auto a = Launch("a", V(0, 0, 0), V(40, 0, 0));
    auto b = Launch("b", V(0, 0, 0), V(40, 0, 0));
    auto c = Launch("c", V(0, 0, 0), V(40, 0, 0));
    auto hooks = std::vector<std::shared_ptr<CountingUpdater>>{std::make_shared<CountingUpdater>(),
                                                               std::make_shared<CountingUpdater>(),
                                                               std::make_shared<CountingUpdater>()};
    a->SetExtraLogic(hooks[0]);
    b->SetExtraLogic(hooks[1]);
    c->SetExtraLogic(hooks[2]);
    hooks[0]->HitOnUpdate = a.get();
    System->UpdateSystem();
    EXPECT_EQ(Hits, std::vector<std::string>{"a"});
    // Slot 0 raises a's hit, c moves into slot 0, and the walk goes on to b in slot 1 and ends.
    // That leaves c at zero calls until the next update.
    EXPECT_EQ((std::vector<int>{hooks[0]->Calls, hooks[1]->Calls, hooks[2]->Calls}), (std::vector<int>{1, 1, 0}));
    ASSERT_EQ(System->Entries().size(), 2u);
    EXPECT_EQ(System->Entries()[0].Ballistic, c.get());
    System->UpdateSystem();
    EXPECT_EQ(hooks[2]->Calls, 1);
}

TEST_F(BallisticSystemTest, HitsAreRaisedInListOrderAndAStayingEntryIsRaisedEveryStep) {
    Launch("stays", V(0, 0, 0), V(0, 0, 0), F64::Zero, F64::Zero, F64::Ratio10(1), false);
    Launch("a", V(1, 0, 0), V(1, 0, 0));
    Launch("b", V(2, 0, 0), V(2, 0, 0));
    Step();
    // Releasing a during its own hit must not cost b its turn in the same step.
    EXPECT_EQ(Hits, (std::vector<std::string>{"stays", "a", "b"}));
    Step();
    EXPECT_EQ(Hits, (std::vector<std::string>{"stays", "a", "b", "stays"}));
    EXPECT_EQ(System->Entries().size(), 1u);
}

TEST_F(BallisticSystemTest, WarEndRaisesEveryPendingHitLastLaunchedFirstAndEmptiesTheList) {
    for (const char* name : {"a", "b", "c", "d"}) {
        Launch(name, V(0, 0, 0), V(40, 0, 0));
    }
    Flights[1]->SetActive(false);  // d moves into b's slot: a, d, c
    Flights[1]->SetActive(false);  // a second deactivation finds nothing
    ASSERT_EQ(System->Entries().size(), 3u);
    EXPECT_EQ(System->GetSystemHashCode(), 3);
    Kit.Bus->Publish(EventWarManagerWarEnded());
    // The list is raised from its back, so after the swap the order follows the slots a, d, c and
    // not the launches.
    EXPECT_EQ(Hits, (std::vector<std::string>{"c", "d", "a"}));
    EXPECT_TRUE(System->Entries().empty());

    Launch("e", V(0, 0, 0), V(40, 0, 0));
    // A battle setup flushes pending hits just as the end of the war does.
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Hits.back(), "e");
    EXPECT_EQ(System->GetSystemHashCode(), 0);
}

TEST_F(BallisticSystemTest, AnEmptyListStartsNoJob) {
    System->ScheduleJob();
    EXPECT_FALSE(System->IsRunning());
}

// Hit handlers run in the order added, those added during the raise too, however many the
// flight already had.
TEST(BallisticHitHandlersTest, RunInTheOrderAddedAlsoThoseAddedWhileTheyRun) {
    struct Case {
        int before;  // handlers added before the raise, each adding one more while it runs
        std::vector<int> expected;
    };
    const Case cases[] = {{1, {1, 11}}, {2, {1, 2, 11, 12}}, {3, {1, 2, 3, 11, 12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        auto flight = std::make_shared<Ballistic>(F64Vec3{});
        std::vector<int> ran;
        for (int i = 1; i <= c.before; ++i) {
            flight->AddOnHit([&ran, i](Ballistic& hit) {
                ran.push_back(i);
                // The inner handler adds nothing further, so the raise ends. With two handlers the
                // order is 1, 2, then 11, 12.
                hit.AddOnHit([&ran, i](Ballistic&) { ran.push_back(10 + i); });
            });
        }
        flight->ForceHitEvent();
        EXPECT_EQ(ran, c.expected);
    }
}

}  // namespace
}  // namespace Battle

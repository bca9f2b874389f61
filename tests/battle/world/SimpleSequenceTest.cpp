/*
 * Drives timed sequences of actions, lerps and follow moves through battle steps and checks in
 * which step each entry fires and what it reports. The fixture obtains the service, publishes the
 * war start and counts the steps; callbacks append that count, or the reported value, to vectors
 * that are compared afterwards. Appended entries form a chain in which each waits for the one
 * before, while inserted entries wait for their own delay from the start of the sequence. Tests
 * step through the fixture and not through the kit directly, because the recorded step numbers
 * depend on its counter.
 */
#include "battle/world/SimpleSequenceService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/BattleTestKit.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;

class SimpleSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.Locator.Register<SimpleSequenceService>();
        service = kit.Locator.GetInstance<SimpleSequenceService>();
        // The service has to be in place before this event, since its repeating timer starts with
        // the war and sequences are updated through that timer.
        kit.Bus->Publish(EventWarManagerWarStarted());
    }

    // The step count at each call.
    std::function<void()> Mark(std::vector<int>& marks) {
        // The vector is captured by reference, so it has to outlive any step in which the callback
        // can still run.
        return [this, &marks] { marks.push_back(steps); };
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Counted before the kit steps, so a callback that runs within the first step records
            // 1 and not 0.
            ++steps;
            kit.Step();
        }
    }

    // One step's length, truncated to a whole raw unit: 2^32 / 20 = 214748364.8 becomes 214748364.
    // Sums of steps therefore fall slightly short of the round figure.
    static const inline F64 Dt = F64::One / 20;

    TestKit::BattleKit kit;
    std::shared_ptr<SimpleSequenceService> service;
    int steps = 0;
};

TEST_F(SimpleSequenceTest, TheRepeatingTimerLivesFromWarStartToWarEnd) {
    F64 remaining;
    // The timer is looked up by its string key, so this check also fails if the service's key
    // changes.
    ASSERT_TRUE(kit.Timers->TryGetRemaining("SimpleSequenceService_timerKey", remaining));
    EXPECT_EQ(remaining, F64(-1));
    std::vector<int> marks;
    // Each round creates its sequence before the step, and the action with zero delay runs within
    // that step, which gives 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        service->Create()->Append(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(marks)));
        Step();
    }
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));

    kit.Bus->Publish(EventWarManagerWarEnded());
    // Creating and filling a sequence still works after the war has ended, but nothing updates it,
    // so the list stays at three marks.
    service->Create()->Append(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(marks)));
    Step();
    EXPECT_FALSE(kit.Timers->TryGetRemaining("SimpleSequenceService_timerKey", remaining));
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(SimpleSequenceTest, ASequenceCreatedDuringAStepIsFirstUpdatedOneStepLater) {
    Step();
    std::vector<int> justBelow;
    std::vector<int> exactlyOne;
    auto sequence = service->Create();
    sequence->Insert(Dt - F64::FromRaw(1), std::make_shared<SequenceEntryAction>(Mark(justBelow)));
    // Independent entries need a relative time strictly above their delay.
    sequence->Insert(Dt, std::make_shared<SequenceEntryAction>(Mark(exactlyOne)));
    sequence->Insert(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(exactlyOne)));
    // In step 2 the sequence is Dt old, which is above zero and above Dt less one raw unit, but
    // not above Dt itself. That last entry waits for step 3, at an age of 2 Dt, so the shared list
    // reads 2 and then 3.
    Step(2);
    EXPECT_EQ(justBelow, (std::vector<int>{2}));
    EXPECT_EQ(exactlyOne, (std::vector<int>{2, 3}));
}

// The two entries without delay both finish in step 1, so one update can carry the chain over
// several entries. The third entry's delay counts from there: by step 11 ten steps have passed,
// 2147483640 raw against 2147483648 for one half, and step 12 is the first to go beyond it.
TEST_F(SimpleSequenceTest, ChainEntriesRunInTurnEachItsDelayAfterThePreviousCompleted) {
    std::vector<int> a, b, c;
    auto sequence = service->Create();
    sequence->Append(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(a)));
    sequence->Append(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(b)));
    sequence->Append(F64::Half, std::make_shared<SequenceEntryAction>(Mark(c)));
    Step(11);
    EXPECT_EQ(a, (std::vector<int>{1}));
    EXPECT_EQ(b, (std::vector<int>{1}));
    // Ten truncated steps of 1/20 fall just short of 0.5.
    EXPECT_TRUE(c.empty());
    Step();
    EXPECT_EQ(c, (std::vector<int>{12}));
    EXPECT_TRUE(sequence->IsCompleted());
}

TEST_F(SimpleSequenceTest, AbortStopsEveryEntryAtOnceAndNullIsIgnored) {
    std::vector<int> marks;
    auto sequence = service->Create();
    sequence->Append(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(marks)));
    sequence->Append(F64::One, std::make_shared<SequenceEntryAction>(Mark(marks)));
    sequence->Insert(F64::Half, std::make_shared<SequenceEntryAction>(Mark(marks)));
    Step();
    service->Abort(sequence.get());
    service->Abort(nullptr);
    EXPECT_TRUE(sequence->IsCompleted());
    // Forty steps are about two time units, past both outstanding delays of 1 and 0.5, so the
    // unchanged list shows that the abort reached the chained and the inserted entry alike.
    Step(40);
    EXPECT_EQ(marks, (std::vector<int>{1}));
}

// A finished sequence nothing else holds serves a later one: that one starts afresh (its own
// start, not aborted, none of the old entries, which went when the first finished). One its
// caller still holds is never handed out again.
TEST_F(SimpleSequenceTest, AFinishedSequenceServesALaterOneAsIfNew) {
    std::vector<int> old, fresh;
    // The action captures a share of this token, so the weak pointer expires once the test's own
    // share and the entry are both gone.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watched = token;
    // A raw pointer, because a shared one would keep the sequence held and prevent its reuse. It
    // is compared as an address and not dereferenced.
    SimpleSequence* first = nullptr;
    {
        // The inner scope ends the test's hold on the sequence, which is a condition for handing
        // it out again.
        auto sequence = service->Create();
        first = sequence.get();
        sequence->Append(F64::Zero, std::make_shared<SequenceEntryAction>([&old, token] { old.push_back(1); }));
        sequence->Insert(F64::One, std::make_shared<SequenceEntryAction>(Mark(old)));
        Step();
        // The inserted entry is still waiting for its delay of 1 here, so the sequence finishes by
        // abort with an entry left over. That entry must not fire in the later use.
        service->Abort(sequence.get());
    }
    token.reset();
    Step();
    EXPECT_TRUE(watched.expired()) << "the finished sequence's entries went with it";
    auto held = service->Create();
    EXPECT_EQ(held.get(), first);
    EXPECT_FALSE(held->IsAborted());
    held->Insert(Dt, std::make_shared<SequenceEntryAction>(Mark(fresh)));
    // The second use begins after step 2, so it is Dt old in step 3 and passes the strict
    // comparison in step 4. Had the first use's start been kept, the entry would have fired in
    // step 3.
    Step(3);
    EXPECT_EQ(old, (std::vector<int>{1}));
    EXPECT_EQ(fresh, (std::vector<int>{4}));
    EXPECT_TRUE(held->IsCompleted());
    auto other = service->Create();
    EXPECT_NE(other.get(), held.get());
}

TEST_F(SimpleSequenceTest, LerpsReportFromTwiceFirstAndEndOnToExactly) {
    std::vector<F64> values;
    std::vector<F64Vec3> points;
    F64Vec3 from(F64(1), F64(2), F64(3));
    F64Vec3 to(F64(-4), F64(5), F64::Ratio10(7));
    auto sequence = service->Create();
    sequence->Insert(F64::Zero, std::make_shared<SequenceEntryLerpValue>(
                                    F64::Ratio10(3), F64(7), F64::Ratio10(2), [&](F64 v) { values.push_back(v); }));
    sequence->Insert(F64::Zero, std::make_shared<SequenceEntryLerpVector>(
                                    from, to, F64::Ratio10(2), [&](F64Vec3 v) { points.push_back(v); }));
    Step(10);
    // Asserted before the indexing below, which reads the first two and the last two reports.
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(values[0], F64::Ratio10(3));
    // The first update reports twice: once as the lerp starts and once for no elapsed time, hence
    // the repeated start value.
    EXPECT_EQ(values[1], F64::Ratio10(3));
    // Compared without tolerance, so the last report has to be the end value itself and not an
    // interpolation that rounds close to it.
    EXPECT_EQ(values.back(), F64(7));
    EXPECT_LT(values[values.size() - 2], F64(7));
    // Both lerps have the same delay and duration, so they must report equally often.
    ASSERT_EQ(points.size(), values.size());
    EXPECT_EQ(points[0], from);
    EXPECT_EQ(points[1], from);
    EXPECT_EQ(points.back(), to);
    EXPECT_TRUE(sequence->IsCompleted());
}

// A kept entry, invalidated and given a new duration, runs in a later sequence as a fresh one.
TEST_F(SimpleSequenceTest, AnEntryRunAgainReportsAsAFreshOneWithItsNewDuration) {
    std::vector<F64> first, again, fresh;
    // The callback holds a reference to this pointer, so pointing it at another vector redirects
    // the reports of an entry whose callback is already fixed.
    std::vector<F64>* into = &first;
    auto kept = std::make_shared<SequenceEntryLerpValue>(F64::One, F64(5), F64::Ratio10(2),
                                                         [&into](F64 v) { into->push_back(v); });
    service->Create()->Append(F64::Zero, kept);
    Step(10);
    ASSERT_TRUE(kept->IsCompleted());
    ASSERT_EQ(first.back(), F64(5));

    into = &again;
    // The entry is complete at this point and has to be invalidated before a new sequence can run
    // it. Its start and end values stay 1 and 5; the duration goes from 0.2 to 0.6.
    kept->Invalidate();
    kept->SetDuration(F64::Ratio10(6));
    service->Create()->Append(F64::Zero, kept);
    // Created in the same step as the reused entry's sequence, so both see the same times and
    // their reports can be compared one for one.
    service->Create()->Append(F64::Zero, std::make_shared<SequenceEntryLerpValue>(
                                             F64::One, F64(5), F64::Ratio10(6), [&](F64 v) { fresh.push_back(v); }));
    Step(20);
    EXPECT_TRUE(kept->IsCompleted());
    // 0.6 spans about twelve steps where 0.2 spans about four, so a longer list shows that the new
    // duration is in use.
    EXPECT_GT(again.size(), first.size());
    EXPECT_EQ(again, fresh);
}

// A finished lerp kept by its caller and restarted in a later sequence runs as a new one made
// with the new values would, through the same update.
TEST_F(SimpleSequenceTest, ARestartedLerpRunsAgainAsIfNew) {
    std::vector<F64> values;
    auto lerp = std::make_shared<SequenceEntryLerpValue>(F64::Zero, F64::One, F64::Ratio10(1),
                                                         [&](F64 v) { values.push_back(v); });
    service->Create()->Append(F64::Zero, lerp);
    Step(6);
    ASSERT_TRUE(lerp->IsCompleted());
    EXPECT_EQ(values.back(), F64::One);

    std::vector<F64> fresh;
    // Drops the first run's reports, so that the comparison with the new lerp covers the second
    // run alone.
    values.clear();
    lerp->Restart(F64(4), F64(2), F64::Ratio10(2));
    // Restart reopens the finished entry by itself; no call to Invalidate is needed before it.
    EXPECT_FALSE(lerp->IsCompleted());
    service->Create()->Append(F64::Zero, lerp);
    service->Create()->Append(F64::Zero, std::make_shared<SequenceEntryLerpValue>(
                                              F64(4), F64(2), F64::Ratio10(2), [&](F64 v) { fresh.push_back(v); }));
    Step(10);
    EXPECT_TRUE(lerp->IsCompleted());
    EXPECT_EQ(values, fresh);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), F64(4));
    EXPECT_EQ(values.back(), F64(2));
}

TEST_F(SimpleSequenceTest, ALerpWithoutDurationReportsToAndCompletesInItsFirstUpdate) {
    // A negative duration is handled like zero. The two lerps are chained, so the second can
    // report in this single step just because the first completes in its first update.
    for (F64 duration : {F64::Zero, F64(-1)}) {
        std::vector<F64> values;
        std::vector<F64Vec3> points;
        auto sequence = service->Create();
        sequence->Append(F64::Zero, std::make_shared<SequenceEntryLerpValue>(F64(2), F64(9), duration,
                                                                             [&](F64 v) { values.push_back(v); }));
        sequence->Append(F64::Zero, std::make_shared<SequenceEntryLerpVector>(
                                        F64Vec3::Zero(), F64Vec3::One(), duration,
                                        [&](F64Vec3 v) { points.push_back(v); }));
        Step();
        EXPECT_EQ(values, (std::vector<F64>{F64(2), F64(9)}));
        EXPECT_EQ(points, (std::vector<F64Vec3>{F64Vec3::Zero(), F64Vec3::One()}));
        EXPECT_TRUE(sequence->IsCompleted());
    }
}

TEST_F(SimpleSequenceTest, AFollowerMovesSpeedTimesTheTimeSinceItsPreviousStep) {
    Unit from, near, far;
    // 0.001 / 2 = 0.0005, which is inside the distance at which the follower counts as arrived.
    near.Position = F64Vec3(F64::Ratio1000(1) / 2, F64::Zero, F64::Zero);
    far.Position = F64Vec3(F64(100), F64::Zero, F64::Zero);
    std::vector<F64Vec3> nearPoints, farPoints;
    auto sequence = service->Create();
    sequence->Insert(F64::Zero, std::make_shared<SequenceEntryFollowTarget>(
                                    from, near, F64(2), [&](F64Vec3 v) { nearPoints.push_back(v); }));
    sequence->Insert(F64::Zero, std::make_shared<SequenceEntryFollowTarget>(
                                    from, far, F64(2), [&](F64Vec3 v) { farPoints.push_back(v); }));
    Step(4);
    // The near target is within 0.001: done in the first update, without moving.
    EXPECT_EQ(nearPoints, (std::vector<F64Vec3>{F64Vec3::Zero(), F64Vec3::Zero()}));
    // Four steps give five reports, as the first update reports twice.
    ASSERT_EQ(farPoints.size(), 5u);
    // Speed 2 over a step of 1/20 moves about 0.1, so x runs 0, 0.1, 0.2, 0.3 for i = 1 to 4. The
    // tolerance of 4295 raw units is about one millionth.
    for (size_t i = 1; i < farPoints.size(); ++i) {
        // Up to the rounding of the step's direction.
        F64 expected = F64(2) * Dt * static_cast<int32_t>(i - 1);
        EXPECT_NEAR(static_cast<double>(farPoints[i].X().Raw), static_cast<double>(expected.Raw), 4295.0) << i;
    }
}

TEST_F(SimpleSequenceTest, ASequenceCreatedDuringAnUpdateIsUpdatedOncePerStepAfterwards) {
    std::vector<int> updates;
    auto outer = service->Create();
    outer->Append(F64::Zero, std::make_shared<SequenceEntryAction>([&] {
        // Nothing in the test holds this inner sequence; the service alone keeps it running. Its
        // duration of 100 is far beyond the four steps, so it reports until the end of the test.
        service->Create()->Insert(F64::Zero, std::make_shared<SequenceEntryLerpValue>(
                                                 F64::Zero, F64::One, F64(100), [&](F64) { updates.push_back(steps); }));
    }));
    Step(4);
    // Two reports in its first update, then one per step.
    EXPECT_EQ(updates, (std::vector<int>{2, 2, 3, 4}));
}

// One sequence is created in the very update that ends the war and another was already waiting;
// neither may carry over when the next war starts the timer again.
TEST_F(SimpleSequenceTest, NothingOfOneWarIsUpdatedInTheNext) {
    std::vector<int> updates;
    std::vector<int> later;
    auto outer = service->Create();
    outer->Append(F64::Zero, std::make_shared<SequenceEntryAction>([&] {
        service->Create()->Insert(F64::Zero, std::make_shared<SequenceEntryLerpValue>(
                                                 F64::Zero, F64::One, F64(100), [&](F64) { updates.push_back(steps); }));
        // The war ends inside the update.
        kit.Bus->Publish(EventWarManagerWarEnded());
    }));
    outer->Append(F64::Zero, std::make_shared<SequenceEntryAction>(Mark(later)));
    auto other = service->Create();
    // About ten steps away from firing, so the twenty steps of the second war would reach it if it
    // had been kept.
    other->Append(F64::Half, std::make_shared<SequenceEntryAction>(Mark(later)));
    Step();
    kit.Bus->Publish(EventWarManagerWarStarted());
    Step(20);
    EXPECT_TRUE(updates.empty());
    // The chain goes on within the update that ended the war, and no further.
    EXPECT_EQ(later, (std::vector<int>{1}));
}

}  // namespace
}  // namespace Battle

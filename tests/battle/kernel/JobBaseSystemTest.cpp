/*
 * Drives a small job system that squares integers through its finish, update and schedule cycle,
 * and checks when results reach the system. Schedule copies the inputs into the job and starts it,
 * FinishJob waits for the indices, and UpdateSystem hands the results to ProcessJobResults, which
 * records them. The tests vary that cycle with an inactive system, a war that ends early, a job
 * held at a gate and an index that throws. Two tests at the end cover the list helpers on their
 * own.
 */
#include "battle/kernel/JobBaseSystem.h"

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/BattleTestKit.h"
#include "battle/kernel/Job.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/kernel/ParallelJob.h"

namespace Battle {
namespace {

using TestKit::BattleKit;

// Squares its inputs; a test may hold every index until it opens the gate.
class SquareJob final : public Job {
public:
    using Job::Job;

    void Start(int count) override {
        // Sized before the base class starts the run, because Execute writes straight into its
        // slot. A slot left unwritten shows as -1, which no square can be.
        ListExtensions::ClearAndResize(Results, count, -1);
        Job::Start(count);
    }

    std::vector<int> Inputs;
    std::vector<int> Results;
    // Empty by default, so indices run without waiting.
    std::shared_future<void> Gate;
    // Indices start at 0, so -1 makes none fail.
    int FailAt = -1;

protected:
    void Execute(int index) override {
        if (Gate.valid()) {
            Gate.wait();
        }
        if (index == FailAt) {
            throw std::runtime_error("no input");
        }
        auto i = static_cast<size_t>(index);
        // Each index writes only its own slot, so indices on different threads need no lock.
        Results[i] = Inputs[i] * Inputs[i];
    }
};

class SquareSystem final : public JobBaseSystem<SquareJob> {
public:
    std::string_view GetSystemTypeName() const override { return "Battle.SquareSystem"; }
    int32_t GetSystemHashCode() override { return 0; }

    using JobBaseSystem::ThrowIfRunning;
    SquareJob& TheJob() { return GetJob(); }

    std::vector<int> NextInputs;
    std::vector<std::vector<int>> Applied;

protected:
    std::unique_ptr<SquareJob> CreateJob(IServiceLocator& locator) override {
        return std::make_unique<SquareJob>(locator);
    }
    // Returning false starts nothing and leaves JobWasScheduled false.
    bool Schedule() override {
        if (NextInputs.empty()) {
            return false;
        }
        // A copy, so a test may change or clear NextInputs while the job is still running.
        GetJob().Inputs = NextInputs;
        GetJob().Start(static_cast<int>(NextInputs.size()));
        return true;
    }
    // Stores a copy, since the next start refills Results.
    void ProcessJobResults() override { Applied.push_back(GetJob().Results); }
};

struct JobSystemFixture : ::testing::Test {
    JobSystemFixture() {
        kit.Locator.Register<IParallelJob::ParallelJobFactory>(
            ParallelJob::Factory());
        system->Initialize(kit.Locator);
    }

    // One step as the systems manager runs it for this one job system.
    void Step() {
        // Finishing comes first so the update reads complete results, and scheduling comes last
        // because it overwrites them.
        system->FinishJob();
        system->UpdateSystem();
        system->ScheduleJob();
    }

    BattleKit kit;
    std::shared_ptr<SquareSystem> system = std::make_shared<SquareSystem>();
};

TEST_F(JobSystemFixture, ResultsAreAppliedAtTheNextUpdate) {
    system->NextInputs = {1, 2, 3};
    system->ScheduleJob();
    EXPECT_TRUE(system->JobWasScheduled());
    // With no inputs left, the step applies 1, 4, 9 and schedules nothing, so the second step has
    // nothing to add.
    system->NextInputs.clear();
    Step();
    EXPECT_EQ(system->Applied, (std::vector<std::vector<int>>{{1, 4, 9}}));
    EXPECT_FALSE(system->JobWasScheduled());
    Step();
    EXPECT_EQ(system->Applied.size(), 1u);
}

TEST_F(JobSystemFixture, AnInactiveSystemStillRunsItsJobAndAppliesTheLastResultsOnReactivation) {
    system->SetIsActive(false);
    system->NextInputs = {2};
    system->ScheduleJob();
    Step();
    system->NextInputs = {5};
    // Finishes the second run of 2 and schedules 5. Neither result of 4 is applied, and only 25
    // remains for the reactivation.
    Step();
    EXPECT_TRUE(system->Applied.empty());
    EXPECT_TRUE(system->JobWasScheduled());

    system->FinishJob();
    system->SetIsActive(true);
    system->UpdateSystem();
    EXPECT_EQ(system->Applied, (std::vector<std::vector<int>>{{25}})) << "the last job's results, stale by design";
}

TEST_F(JobSystemFixture, AWarEndingBeforeTheNextStepDropsTheResults) {
    system->NextInputs = {3};
    system->ScheduleJob();
    // The event alone clears the scheduled state, before any FinishJob.
    kit.Bus->Publish(EventWarManagerWarEnded{});
    EXPECT_FALSE(system->JobWasScheduled());
    system->NextInputs.clear();
    Step();
    EXPECT_TRUE(system->Applied.empty());
}

TEST_F(JobSystemFixture, ThrowIfRunningWhileTheJobRuns) {
    std::promise<void> gate;
    system->NextInputs = {1, 2};
    system->ScheduleJob();
    system->FinishJob();
    EXPECT_NO_THROW(system->ThrowIfRunning());

    system->NextInputs = {4};
    // Hold the job until the test has looked.
    system->TheJob().Gate = gate.get_future().share();
    system->ScheduleJob();
    EXPECT_TRUE(system->IsRunning());
    try {
        system->ThrowIfRunning();
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Job is running!");
    }
    // The gate must open before FinishJob, which would otherwise wait for an index that is itself
    // waiting.
    gate.set_value();
    system->FinishJob();
    EXPECT_FALSE(system->IsRunning());
}

TEST_F(JobSystemFixture, AFailingIndexSurfacesFromFinishJob) {
    system->TheJob().FailAt = 1;
    system->NextInputs = {1, 2, 3};
    system->ScheduleJob();
    // The runtime_error from index 1 arrives wrapped in an aggregate, and the job no longer counts
    // as running.
    EXPECT_THROW(system->FinishJob(), Ember::AggregateException);
    EXPECT_FALSE(system->IsRunning());
}

TEST(ListExtensionsTest, ClearAndResize) {
    std::vector<int> list{7, 8};
    ListExtensions::ClearAndResize(list, 0, 1);
    EXPECT_TRUE(list.empty());
    ListExtensions::ClearAndResize(list, 3, 5);
    EXPECT_EQ(list, (std::vector<int>{5, 5, 5}));
    std::vector<bool> flags{true};
    ListExtensions::ClearAndResize(flags, 2, false);
    EXPECT_EQ(flags, (std::vector<bool>{false, false}));
}

TEST(ListExtensionsTest, RemoveAtSwapBack) {
    struct Case {
        std::vector<int> list;
        int index;
        std::vector<int> expected;
    };
    // Removing index 1 of 1, 2, 3, 4 moves the last element, 4, into the gap, so order is not
    // kept. Removing the last element just drops it.
    for (const Case& c : {Case{{1, 2, 3, 4}, 1, {1, 4, 3}}, Case{{1, 2, 3}, 2, {1, 2}}, Case{{9}, 0, {}}}) {
        auto list = c.list;
        ListExtensions::RemoveAtSwapBack(list, c.index);
        EXPECT_EQ(list, c.expected);
    }
    std::vector<int> empty;
    EXPECT_THROW(ListExtensions::RemoveAtSwapBack(empty, 0), Ember::ArgumentOutOfRangeException);
    std::vector<int> one{1};
    EXPECT_THROW(ListExtensions::RemoveAtSwapBack(one, -1), Ember::ArgumentOutOfRangeException);
    EXPECT_EQ(one, (std::vector<int>{1}));
}

}  // namespace
}  // namespace Battle

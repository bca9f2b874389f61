/*
 * Checks how a manager drives a list of systems through a battle step, using systems that write
 * each call to a shared journal. LateUpdateService starts the jobs, and the next UpdateService
 * finishes them, moves the step counter and clock, and then updates the active systems in list
 * order. At step 0 jobs are neither started nor finished, and without an active battlefield no
 * step is taken. Other tests cover the reset at war start, disposal, the check for running jobs
 * and the text report of system hashes. Each test first registers the system list and battlefield
 * service in the locator, then resolves the manager.
 */
#include "battle/kernel/SystemsManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/BattleTestKit.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::BattleKit;
using TestKit::FakeBattlefieldService;
using TestKit::RecordingJobSystem;
using TestKit::RecordingSystem;
using Journal = std::vector<std::string>;

struct SystemsFixture : ::testing::Test {
    // Systems in step order: a plain one, a job system, another plain one, another job system.
    void Build(std::vector<int32_t> hashes = {0, 0, 0, 0}) {
        // The argument needs four entries, one per system in step order. The default zeros keep
        // systems out of the hash report.
        first = std::make_shared<RecordingSystem>(journal, "Battle.First", hashes[0]);
        jobA = std::make_shared<RecordingJobSystem>(journal, "Battle.JobA", hashes[1]);
        second = std::make_shared<RecordingSystem>(journal, "Battle.Second", hashes[2]);
        jobB = std::make_shared<RecordingJobSystem>(journal, "Other.JobB", hashes[3]);
        auto systems = std::vector<std::shared_ptr<IBaseSystem>>{first, jobA, second, jobB};
        // The delegate captures the list by value, so it shares ownership of the systems and does
        // not depend on the local variable.
        kit.Locator.Register<SystemsManager::GetSystemsDelegate>(
            std::make_shared<SystemsManager::GetSystemsDelegate>([systems] { return systems; }));
        kit.Locator.Register<BattlefieldService>(battlefields);
        kit.Locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
        kit.Locator.Register<SystemsManager>(manager);
        // The result is dropped because the fixture already holds the manager; the call comes
        // last, when the services registered above can be found.
        kit.Locator.GetInstance<SystemsManager>();
    }

    BattleKit kit;
    Journal journal;
    std::shared_ptr<FakeBattlefieldService> battlefields = std::make_shared<FakeBattlefieldService>();
    std::shared_ptr<SystemsManager> manager = std::make_shared<SystemsManager>();
    std::shared_ptr<RecordingSystem> first, second;
    std::shared_ptr<RecordingJobSystem> jobA, jobB;
};

TEST_F(SystemsFixture, TimeStepIsTheTruncatedTwentieth) {
    EXPECT_EQ(SystemsManager::TimeStep.Raw, 214748364);
}

TEST_F(SystemsFixture, WithoutAnActiveBattlefieldOnlyPendingJobsComplete) {
    Build();
    manager->UpdateService(SystemsManager::TimeStep);
    EXPECT_TRUE(journal.empty()) << "no battlefield, step 0: nothing";

    battlefields->CreateBattlefield(false);
    // A step other than 0 makes the manager treat jobs as possibly outstanding. The update
    // finishes them even though the battlefield is inactive, but the counter and clock stay put
    // and the late update schedules nothing new.
    manager->SetCurrentStep(3);
    manager->UpdateService(SystemsManager::TimeStep);
    manager->LateUpdateService();
    EXPECT_EQ(journal, (Journal{"finish Battle.JobA", "finish Other.JobB"}));
    EXPECT_EQ(manager->CurrentStep(), 3);
    EXPECT_EQ(kit.Time->time, F64::Zero);
}

TEST_F(SystemsFixture, CompletingTheJobsAloneNeitherStepsNorAddsTime) {
    Build();
    battlefields->CreateBattlefield(true);
    manager->CompleteJobs();
    EXPECT_TRUE(journal.empty()) << "step 0: no job was started";
    manager->SetCurrentStep(5);
    manager->CompleteJobs();
    EXPECT_EQ(journal, (Journal{"finish Battle.JobA", "finish Other.JobB"}));
    EXPECT_EQ(manager->CurrentStep(), 5);
    EXPECT_EQ(kit.Time->time, F64::Zero);
}

TEST_F(SystemsFixture, StepOrder) {
    Build();
    battlefields->CreateBattlefield(true);
    std::vector<int32_t> stepSeen;
    std::vector<F64> timeSeen;
    // Reads the counter and clock from inside an update, which shows their values while the
    // systems run and not just after the step.
    first->OnUpdate = [&] {
        stepSeen.push_back(manager->CurrentStep());
        timeSeen.push_back(kit.Time->time);
    };
    second->SetIsActive(false);
    // Being inactive stops a system's update but not its job: this one never logs an update, yet
    // it is scheduled and finished in the full cycle below.
    jobB->SetIsActive(false);

    manager->UpdateService(SystemsManager::TimeStep);
    EXPECT_EQ(journal, (Journal{"update Battle.First", "update Battle.JobA"}))
        << "step 0 completes no job; an inactive system skips its update";
    journal.clear();

    // Runs the late part before the update: the jobs are scheduled, then finished, then the
    // systems are updated. The counter is already 1 from the call above, so the rule for step 0 no
    // longer applies.
    manager->FullUpdateCycle(SystemsManager::TimeStep);
    EXPECT_EQ(journal, (Journal{"schedule Battle.JobA", "schedule Other.JobB", "finish Battle.JobA",
                                "finish Other.JobB", "update Battle.First", "update Battle.JobA"}))
        << "inactive job systems still schedule and finish";
    EXPECT_EQ(stepSeen, (std::vector<int32_t>{1, 2})) << "counter and clock move before the systems";
    EXPECT_EQ(timeSeen, (std::vector<F64>{SystemsManager::TimeStep, SystemsManager::TimeStep * 2}));
}

TEST_F(SystemsFixture, ClockAndWarStart) {
    Build();
    battlefields->CreateBattlefield(true);
    for (int i = 0; i < 20; ++i) {
        manager->UpdateService(SystemsManager::TimeStep);
    }
    // Twenty truncated steps do not add up to a full second: 20 * 214748364 = 4294967280, which is
    // 16 raw units short of 4294967296.
    EXPECT_EQ(kit.Time->time.Raw, 4294967280);
    EXPECT_EQ(manager->CurrentStep(), 20);

    // A zero delta still counts as a step, so the counter goes from 20 to 21 while the clock
    // stands still.
    manager->UpdateService(F64::Zero);
    EXPECT_EQ(manager->CurrentStep(), 21);
    EXPECT_EQ(kit.Time->time.Raw, 4294967280);
    EXPECT_EQ(kit.Time->deltaTime, F64::Zero);

    // Makes deltaTime nonzero again, so the check after the event can tell a kept value from a
    // cleared one.
    manager->UpdateService(SystemsManager::TimeStep);
    kit.Bus->Publish(EventWarManagerWarStarted{});
    EXPECT_EQ(manager->CurrentStep(), 0);
    EXPECT_EQ(kit.Time->time, F64::Zero);
    EXPECT_EQ(kit.Time->deltaTime, SystemsManager::TimeStep) << "deltaTime is kept";

    journal.clear();
    manager->LateUpdateService();
    EXPECT_TRUE(journal.empty()) << "no job starts at step 0";
}

TEST_F(SystemsFixture, AFailingSystemEndsTheStep) {
    Build();
    battlefields->CreateBattlefield(true);
    first->OnUpdate = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(manager->UpdateService(SystemsManager::TimeStep), std::runtime_error);
    // The failing system logs its call before it throws. The three systems after it have no entry,
    // since the exception leaves the update loop at once.
    EXPECT_EQ(journal, (Journal{"update Battle.First"}));
}

TEST_F(SystemsFixture, TearDownDisposesInStepOrder) {
    Build();
    manager->TearDown();
    // Disposal runs forwards through the list, not in reverse, so a system is disposed before
    // those that follow it.
    EXPECT_EQ(journal, (Journal{"dispose Battle.First", "dispose Battle.JobA", "dispose Battle.Second",
                                "dispose Other.JobB"}));
}

TEST_F(SystemsFixture, StepCompletedWhenNoJobRuns) {
    Build();
    EXPECT_TRUE(manager->StepCompleted());
    // One running job is enough to hold the step open, even when it belongs to the last system in
    // the list.
    jobB->Running = true;
    EXPECT_FALSE(manager->StepCompleted());
}

// With an empty list no job can be running, so the step counts as complete, and the report shrinks
// to the counter alone.
TEST(SystemsManagerTest, StepCompletedWithoutJobSystems) {
    BattleKit kit;
    kit.Locator.Register<SystemsManager::GetSystemsDelegate>(std::make_shared<SystemsManager::GetSystemsDelegate>(
        [] { return std::vector<std::shared_ptr<IBaseSystem>>{}; }));
    kit.Locator.Register<BattlefieldService>(std::make_shared<FakeBattlefieldService>());
    kit.Locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
    auto manager = std::make_shared<SystemsManager>();
    kit.Locator.Register<SystemsManager>(manager);
    kit.Locator.GetInstance<SystemsManager>();
    EXPECT_TRUE(manager->StepCompleted());
    EXPECT_EQ(manager->CollectAdditionalInfo(), "{\n  \"CurrentStep\": 0\n}");
}

TEST_F(SystemsFixture, HashReport) {
    Build({5, 0, -7, 9});
    manager->SetCurrentStep(12);
    // A system's name is cut to the part after the dot, so "Other.JobB" is listed as "JobB". JobA
    // has hash 0 and is left out, while the negative hash is printed as it is.
    EXPECT_EQ(manager->CollectAdditionalInfo(),
              "{\n  \"CurrentStep\": 12,\n  \"First\": 5,\n  \"Second\": -7,\n  \"JobB\": 9\n}");
}

// Two names become equal once their prefixes are cut. The later hash, 3, replaces the earlier 1,
// but the entry stays where the name first appeared, ahead of "Other".
TEST(SystemsManagerTest, HashReportKeepsTheFirstPlaceOfARepeatedName) {
    BattleKit kit;
    Journal journal;
    auto a = std::make_shared<RecordingSystem>(journal, "Battle.Twin", 1);
    auto b = std::make_shared<RecordingSystem>(journal, "Battle.Other", 2);
    auto c = std::make_shared<RecordingSystem>(journal, "Client.Twin", 3);
    kit.Locator.Register<SystemsManager::GetSystemsDelegate>(std::make_shared<SystemsManager::GetSystemsDelegate>(
        [=] { return std::vector<std::shared_ptr<IBaseSystem>>{a, b, c}; }));
    kit.Locator.Register<BattlefieldService>(std::make_shared<FakeBattlefieldService>());
    kit.Locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
    auto manager = std::make_shared<SystemsManager>();
    kit.Locator.Register<SystemsManager>(manager);
    kit.Locator.GetInstance<SystemsManager>();
    EXPECT_EQ(manager->CollectAdditionalInfo(), "{\n  \"CurrentStep\": 0,\n  \"Twin\": 3,\n  \"Other\": 2\n}");
}

}  // namespace
}  // namespace Battle

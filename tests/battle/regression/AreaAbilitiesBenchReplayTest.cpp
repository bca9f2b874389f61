// The area abilities benchmark record (100 units a side with the area and status abilities),
// replayed headless with 1 and with 16 workers over the steps the benchmark times:
// the battlefield hash must agree after every step.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RegressionKit.h"
#include "battle/kit/ReplayKit.h"
#include "battle/kit/SampleReplay.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

// The benchmark's timed steps.
constexpr int kSteps = 300;

// The benchmark scenario is no built-in one: it is read into a container of the test's own, so
// the shared registry's list of scenarios stays as built.
std::vector<int32_t> Hashes(TestKit::OwnContainer& own, int workers) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    ServerDependencies::CreateBattle(locator, std::make_shared<TestKit::RecordingLogger>(),
                                     TestKit::ReplayShared::Instance().Configs, own.Container, TestKit::JobsOf(workers));
    BattleRunner runner;
    runner.Initialize(locator, TestKit::SampleRecord("bench/bench_area_abilities"),
                      TestKit::SampleCommands("bench/bench_area_abilities"));
    runner.StartWar();
    std::vector<int32_t> hashes;
    for (int step = 0; step < kSteps && runner.Step(); ++step) {
        hashes.push_back(runner.BattlefieldHash());
    }
    runner.Finish();
    locator.TearDown();
    return hashes;
}

TEST(AreaAbilitiesBenchReplayTest, OneAndSixteenWorkersAgreeAfterEveryStep) {
    TestKit::OwnContainer own;
    const std::vector<int32_t> one = Hashes(own, 1);
    const std::vector<int32_t> sixteen = Hashes(own, 16);
    ASSERT_EQ(one.size(), static_cast<size_t>(kSteps));
    ASSERT_EQ(sixteen.size(), one.size());
    for (size_t step = 0; step < one.size(); ++step) {
        ASSERT_EQ(one[step], sixteen[step]) << "step " << step;
    }
}

}  // namespace
}  // namespace Battle

// The area abilities benchmark record (about 100 units a side with every area and status
// ability), replayed headless with 1 and with 16 workers over the steps the benchmark times:
// the battlefield hash must agree after every step.

#include <gtest/gtest.h>

#include <vector>

#include "battle/kit/ReplayKit.h"
#include "battle/kit/SampleReplay.h"
#include "battle/wiring/BattleRunner.h"

namespace Battle {
namespace {

// The benchmark's timed steps.
constexpr int kSteps = 300;

std::vector<int32_t> Hashes(int workers) {
    TestKit::ReplayKit kit(workers);
    BattleRunner runner;
    runner.Initialize(kit.Locator, TestKit::SampleRecord("bench/bench_area_abilities"),
                      TestKit::SampleCommands("bench/bench_area_abilities"));
    runner.StartWar();
    std::vector<int32_t> hashes;
    for (int step = 0; step < kSteps && runner.Step(); ++step) {
        hashes.push_back(runner.BattlefieldHash());
    }
    runner.Finish();
    return hashes;
}

TEST(AreaAbilitiesBenchReplayTest, OneAndSixteenWorkersAgreeAfterEveryStep) {
    const std::vector<int32_t> one = Hashes(1);
    const std::vector<int32_t> sixteen = Hashes(16);
    ASSERT_EQ(one.size(), static_cast<size_t>(kSteps));
    ASSERT_EQ(sixteen.size(), one.size());
    for (size_t step = 0; step < one.size(); ++step) {
        ASSERT_EQ(one[step], sixteen[step]) << "step " << step;
    }
}

}  // namespace
}  // namespace Battle

// The battle's presentation systems on the client side of the harness: the crowd dust runs in
// every step after the model's systems and the extra-gold look listens, and no step's hash moves.

#include <gtest/gtest.h>

#include <algorithm>

#include "HashTestFixture.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/core/ServiceLocator.h"

namespace Client::Tests {
namespace {

class PresentationHashTest : public HashTestFixture {};

TEST_F(PresentationHashTest, CrowdDustRunsInTheStepAndChangesNoHash) {
    bool shown = false;
    size_t mostMelee = 0;
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 16, 4000, [&](int32_t frame) {
        if (frame == 0) return;
        auto dust = ServiceLocator::Instance().GetInstance<UnitsBurstlessCrowdParticlesSystem>();
        shown = shown || dust->IsShow();
        mostMelee = std::max(mostMelee, dust->MeleeCount());
        EXPECT_EQ(dust->GetSystemHashCode(), 0);
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    // A campaign battle shows dust, and its melee units are followed.
    EXPECT_TRUE(shown);
    EXPECT_GT(mostMelee, 0u);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Client::Tests

// The special systems' client partners and the projectile views on the client side of the
// harness: auto-test records that fire every projectile kind and use water puddles, storm
// clouds, the fire golem, the darkness mage, a tornado and a snowball, played through the
// client for a stretch of frames, hash every step as headless and log no error.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "client/battle/views/CarryingProjectileClients.h"
#include "client/battle/views/ProjectileClients.h"
#include "client/battle/views/StormCloudView.h"
#include "client/battle/views/UnitEffectComponents.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

struct Seen {
    int32_t Arrows = 0;
    int32_t Stones = 0;
    int32_t Teleports = 0;
    int32_t Tornadoes = 0;
    int32_t TornadoEffects = 0;
    int32_t TornadoCatches = 0;
    int32_t Snowballs = 0;
    int32_t StormClouds = 0;
    int32_t Puddles = 0;
    // Each catch's states in the order seen, one entry per change. A pooled effect that catches
    // the same unit again starts a new catch.
    std::map<std::pair<const TornadoExplosion*, const Battle::Unit*>, std::vector<std::vector<TornadoExplosion::ViewState>>>
        Caught;
    int32_t MoversKeptAfterFree = 0;
};

std::string Spelled(const std::vector<TornadoExplosion::ViewState>& states) {
    std::string text;
    for (const auto state : states) text += std::to_string(static_cast<int32_t>(state)) + " ";
    return text;
}

void RecordCaughtViews(Seen& seen) {
    for (const auto& effect : Platform::FindComponentsOfType<TornadoExplosion>(*Platform::Engine::Current())) {
        if (!effect->HasState()) continue;
        for (const auto& [unit, info] : effect->Views()) {
            auto& catches = seen.Caught[{effect.get(), unit}];
            if (catches.empty() || (catches.back().back() == TornadoExplosion::ViewState::None &&
                                    info.State != TornadoExplosion::ViewState::None)) {
                catches.emplace_back();
            }
            auto& states = catches.back();
            if (states.empty() || states.back() != info.State) states.push_back(info.State);
            if (info.State == TornadoExplosion::ViewState::None && info.MoveTransform) ++seen.MoversKeptAfterFree;
        }
    }
}

class SpecialSystemsHashTest : public HashTestFixture, public testing::WithParamInterface<std::string> {};

TEST_P(SpecialSystemsHashTest, WithThePartnersAttachedEveryStepHashesAsHeadless) {
    Seen seen;
    const auto sample = [&seen](int32_t) {
        const auto bound = [](const RangeProjectileClient& v) { return v.Projectile() != nullptr; };
        seen.Arrows += CountAtWork<RangeProjectileClient>(+bound);
        seen.Stones += CountAtWork<StoneProjectileClient>(+[](const StoneProjectileClient& v) { return v.Projectile() != nullptr; });
        seen.Teleports +=
            CountAtWork<TeleportProjectileClient>(+[](const TeleportProjectileClient& v) { return v.Projectile() != nullptr; });
        seen.Tornadoes +=
            CountAtWork<TornadoProjectileClient>(+[](const TornadoProjectileClient& v) { return v.State() != nullptr; });
        seen.TornadoEffects += CountAtWork<TornadoExplosion>(+[](const TornadoExplosion& v) { return v.HasState(); });
        seen.TornadoCatches += CountAtWork<TornadoExplosion>(+[](const TornadoExplosion& v) { return v.Count() > 0; });
        seen.Snowballs +=
            CountAtWork<SnowballProjectileClient>(+[](const SnowballProjectileClient& v) { return v.Projectile() != nullptr; });
        seen.StormClouds += CountAtWork<StormCloudView>(+[](const StormCloudView&) { return true; });
        seen.Puddles += CountAtWork<WaterMagePuddleVFX>(+[](const WaterMagePuddleVFX&) { return true; });
        RecordCaughtViews(seen);
    };
    // Auto-test wars do not finish through the client run: a stretch of frames is compared.
    const HashRun run = BattleHashHarness::Play(GetParam(), {0.016, 0.034, 0.021, 0.05}, 4, 1200, sample);
    ASSERT_GT(run.Client.StepHashes.size(), 100u);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    std::vector<std::string> errors = ErrorLines();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("Unexpected "); });
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The records' own kinds were on screen.
    if (GetParam() == "autotest_sky_casters") {
        EXPECT_GT(seen.Tornadoes, 0);
        EXPECT_GT(seen.TornadoEffects, 0);
        EXPECT_GT(seen.TornadoCatches, 0);
        // Caught views only move forward through attracting, rotating, falling, free and none,
        // and a freed view's mover is back in its pool.
        using State = TornadoExplosion::ViewState;
        int32_t walkedToTheEnd = 0;
        for (const auto& [key, catches] : seen.Caught) {
            for (const auto& states : catches) {
                EXPECT_TRUE(std::is_sorted(states.begin(), states.end())) << "a caught view went back a state: " << Spelled(states);
                if (std::ranges::find(states, State::Falling) != states.end() && states.back() == State::None) {
                    ++walkedToTheEnd;
                }
            }
        }
        EXPECT_GT(walkedToTheEnd, 0);
        EXPECT_EQ(seen.MoversKeptAfterFree, 0);
        EXPECT_GT(seen.Snowballs, 0);
        EXPECT_GT(seen.StormClouds, 0);
        EXPECT_GT(seen.Arrows, 0);
    }
    if (GetParam() == "autotest_puddles") {
        EXPECT_GT(seen.Puddles, 0);
    }
    if (GetParam() == "autotest_summons") {
        EXPECT_GT(seen.Stones, 0);
    }
    if (GetParam() == "autotest_piercing_teleport_throw") {
        EXPECT_GT(seen.Teleports, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, SpecialSystemsHashTest,
                         testing::Values("autotest_sky_casters", "autotest_puddles", "autotest_revivals",
                                         "autotest_summons", "autotest_rays", "autotest_piercing_teleport_throw",
                                         "autotest_claws_blinks", "autotest_volleys", "autotest_hex_roots",
                                         "autotest_undead", "autotest_multi_shot", "autotest_debuff_puddles"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Client::Tests

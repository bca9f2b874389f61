/*
 * Checks that restarting a multi-system effect clears and replays a listed particle system
 * together with one on a child node, halfway through its run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/battle/effects/AbstractVFX.h"
#include "platform/Engine.h"
#include "platform/render/Particles.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

class ParticleEffectManyTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(ParticleEffectManyTest, RestartClearsAndPlaysItsSystemsWithChildren) {
    auto& node = Engine().CreateNode("Burst");
    auto& child = Engine().CreateNode("Sparks");
    Engine().SetParent(child, &node);
    auto effect = std::make_shared<ParticleEffectMany>();
    auto top = std::make_shared<Platform::ParticleSystem>();
    auto below = std::make_shared<Platform::ParticleSystem>();
    Engine().AddComponent(node, effect);
    Engine().AddComponent(node, top);
    Engine().AddComponent(child, below);
    top->SetDuration(1.0f);
    below->SetDuration(1.0f);
    // The child's system is left out of the list on purpose: it can start only through its listed
    // parent.
    effect->Systems.push_back(top);

    top->Play(true);
    // Half a second into a duration of one, so a time of exactly 0 afterwards proves a restart and
    // not a play that simply went on.
    RunFrames(10, 0.05);
    effect->Restart();
    EXPECT_TRUE(top->IsEmitting());
    EXPECT_TRUE(below->IsEmitting());
    EXPECT_DOUBLE_EQ(top->Time(), 0.0);
}

}  // namespace
}  // namespace Client::Tests

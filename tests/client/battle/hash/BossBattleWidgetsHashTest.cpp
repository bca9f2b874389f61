// The boss battle's HUD widgets on the client side of the harness: with the skills' cooldown
// area and the boss player-ability button attached, the kraken record shows the area and
// hashes every step as the headless one.

#include <gtest/gtest.h>

#include <memory>

#include "HashTestFixture.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/screens/BossBattleWidgets.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "platform/Engine.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {
namespace {

class BossBattleWidgetsHashTest : public HashTestFixture {};

TEST_F(BossBattleWidgetsHashTest, TheBossWidgetsAttachedLeaveTheStepsAsHeadless) {
    RegisterSharedControlTypes();
    RegisterFrameworkComponentTypes();
    RegisterScreenComponentTypes();
    auto& core = TestSupport::MakeCoreCanvas(Engine());
    const auto cooldownTemplate =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/BossSkillsCooldown"));
    const auto abilityTemplate =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/HonorHuntPlayerAbility"));
    ASSERT_NE(cooldownTemplate, nullptr);
    ASSERT_NE(abilityTemplate, nullptr);
    Platform::SceneNode* cooldown = nullptr;
    Platform::SceneNode* ability = nullptr;
    bool innerShown = false;
    const HashRun run = BattleHashHarness::Play("boss_mire_kraken", {0.02}, 1, 6000, [&](int32_t frame) {
        auto& engine = *Platform::Engine::Current();
        if (frame == 0) {
            cooldown = &engine.Instantiate(*cooldownTemplate, core.Node());
            ability = &engine.Instantiate(*abilityTemplate, core.Node());
            return;
        }
        if (cooldown != nullptr && !cooldown->Children().empty()) {
            innerShown = innerShown || cooldown->Children().front()->ActiveSelf();
        }
    });
    ASSERT_FALSE(run.Client.StepHashes.empty());
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_TRUE(innerShown);
    if (cooldown != nullptr) Engine().Destroy(*cooldown);
    if (ability != nullptr) Engine().Destroy(*ability);
}

}  // namespace
}  // namespace Client::Tests

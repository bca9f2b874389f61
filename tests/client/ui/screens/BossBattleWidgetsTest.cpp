// The boss battle's HUD pieces: the skills' cooldown area shows only in boss battles.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/ui/screens/BossBattleWidgets.h"
#include "platform/Engine.h"
#include "../../battle/support/FakeBattleService.h"

namespace ScreenTests {
namespace {

using Meta::Modes::BattleMode;

using BossBattleWidgetsTest = ScreensFixture;

// HonorHunt is the one mode here that should leave Inner active. Five starting modes each get
// their own copy of the template, and each copy is enabled twice.
TEST_F(BossBattleWidgetsTest, TheSkillsCooldownAreaShowsOnlyInABossBattleEachTimeItIsEnabled) {
    auto engine = Platform::Engine::Current();
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("UI/Tests/BossSkillsCooldown"));
    ASSERT_NE(tmpl, nullptr);
    for (const auto mode : {BattleMode::Campaign, BattleMode::Arena, BattleMode::Library, BattleMode::HonorHunt,
                            BattleMode::TestBattle}) {
        // Set before Instantiate because the widget picks its state as it is enabled, and the
        // first check runs no frame in between.
        battle_->Mode = mode;
        auto& node = engine->Instantiate(*tmpl, canvas_.Get());
        EXPECT_EQ(UiTests::NodeAt(node, "Inner").ActiveSelf(), mode == BattleMode::HonorHunt) << static_cast<int>(mode);
        // Shown again in another mode, it decides again.
        engine->SetActive(node, false);
        // Flips the expectation both ways: a Campaign start becomes HonorHunt and Inner must
        // appear, a HonorHunt start becomes Campaign and Inner must go. The mode changes while the
        // node is inactive, so the second result comes from the new enable.
        battle_->Mode = mode == BattleMode::HonorHunt ? BattleMode::Campaign : BattleMode::HonorHunt;
        engine->SetActive(node, true);
        EXPECT_EQ(UiTests::NodeAt(node, "Inner").ActiveSelf(), battle_->Mode == BattleMode::HonorHunt);
        engine->Destroy(node);
    }
}

}  // namespace
}  // namespace ScreenTests

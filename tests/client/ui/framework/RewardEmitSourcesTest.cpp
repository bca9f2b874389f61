// Where reward icons start, and the emulated target key of a pass type.

#include <gtest/gtest.h>

#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "config/battle/FixtureConfigManager.h"
#include "support/HeadlessEngineFixture.h"

namespace UiTests {
namespace {

// Builds emit sources on scene nodes and reads back where each reward would start, then looks up
// the target key of a pass type in the config files of the source tree. The first test follows one
// source through its life: anchors set before the first read, one destroyed afterwards, others set
// too late. A source without a node and one built from a click point cover the remaining answers.
class RewardEmitSourcesTest : public TestSupport::HeadlessEngineFixture {
protected:
    Platform::SceneNode& At(const std::string& name, float x, float y, Platform::SceneNode* parent = nullptr) {
        auto& node = Engine().CreateNode(name);
        // Parenting comes before the position is written, so x and y are local to the parent: (5,
        // 6) under a window at (100, 200) is read back as (105, 206).
        if (parent != nullptr) Engine().SetParent(node, parent, false);
        node.GetTransform().SetLocalPosition({x, y, 0.0f});
        return node;
    }
};

TEST_F(RewardEmitSourcesTest, AnchorsFallBackToTheComponentsOwnPosition) {
    auto& owner = At("Window", 100.0f, 200.0f);
    auto source = std::make_shared<Client::UIDelayedRewardEmitSource>();
    source->SoftCurrencyEmitPoint = At("Soft", 5.0f, 6.0f, &owner).Handle();
    auto& hard = At("Hard", 7.0f, 8.0f, &owner);
    source->HardCurrencyEmitPoint = hard.Handle();
    Engine().AddComponent(owner, source);

    // This first read fixes the entries, so an anchor that should count has to be set above it.
    EXPECT_EQ(source->GetEmitSoftPosition(), Platform::Vector2(105.0f, 206.0f));
    EXPECT_EQ(source->GetEmitHardPosition(), Platform::Vector2(107.0f, 208.0f));
    // Unset: the component's own position.
    EXPECT_EQ(source->GetEmitTalentCurrencyPosition(), Platform::Vector2(100.0f, 200.0f));

    // Destroyed after first use: never used again, even when set anew.
    Engine().Destroy(hard);
    RunFrames(1);
    EXPECT_EQ(source->GetEmitHardPosition(), Platform::Vector2(100.0f, 200.0f));
    source->HardCurrencyEmitPoint = At("HardAgain", 1.0f, 1.0f, &owner).Handle();
    EXPECT_EQ(source->GetEmitHardPosition(), Platform::Vector2(100.0f, 200.0f));

    // An anchor set after first use is not seen either: the entries are built once.
    source->ChestHeroEmitPoint = At("Hero", 9.0f, 9.0f, &owner).Handle();
    EXPECT_EQ(source->GetEmitHeroChestPosition(), Platform::Vector2(100.0f, 200.0f));
}

TEST_F(RewardEmitSourcesTest, WithoutANodeTheFallbackIsOneOne) {
    // Never added to a node, so there is no own position to fall back to.
    const Client::UIDelayedRewardEmitSource detached;
    EXPECT_EQ(detached.GetEmitBattlePassPointsPosition(), Platform::Vector2(1.0f, 1.0f));
    const Client::ClickDelayedRewardEmitSource click({3.0f, 4.0f});
    EXPECT_EQ(click.GetEmitHuntMedalPosition(), Platform::Vector2(3.0f, 4.0f));
    EXPECT_EQ(click.GetEmitTroopChestPosition(), Platform::Vector2(3.0f, 4.0f));
}

TEST(EmulatingTargetConstantsTest, PassTypesGiveTheirKeysAndOthersFail) {
    // The two literals are joined at compile time, so EMBER_SOURCE_DIR must itself be a string
    // literal.
    Model::Configs::Testing::FixtureConfigManager configs(EMBER_SOURCE_DIR "/data/configs");
    auto& manager = *configs.Manager();
    EXPECT_EQ(Client::EmulatingTargetConstants::GetFromBattlePassType(manager, "season_pass"), "battle_pass_points");
    EXPECT_EQ(Client::EmulatingTargetConstants::GetFromBattlePassType(manager, "arena_pass"),
              "battle_pass_arena_points");
    try {
        Client::EmulatingTargetConstants::GetFromBattlePassType(manager, "clan_pass");
        // ADD_FAILURE records the failure and carries on; try and catch stand here because
        // EXPECT_THROW would not check the message text.
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Not found EmulatingTargetConstants for type clan_pass");
    }
}

}  // namespace
}  // namespace UiTests

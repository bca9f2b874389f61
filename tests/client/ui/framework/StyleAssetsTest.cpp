// The rarity table, the battle pass styles and the card-draw scene description, from the
// bundled templates where they have them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/config/settings/StyleAssets.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "platform/SceneNode.h"
#include "platform/anim/PlayableDirector.h"
#include "support/HeadlessEngineFixture.h"

namespace UiTests {
namespace {

using Model::Configs::RarityType;

// Registration follows the base SetUp, so the settings assets are known to the engine before a
// test asks for a shared instance.
class StyleAssetsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Client::RegisterSettingsAssetTypes();
    }
};

TEST_F(StyleAssetsTest, TheBundledRaritiesAreFoundByNameTypeAndIndex) {
    const auto info = Client::RarityInfo::Instance();
    ASSERT_EQ(info->Rarities().size(), 4u);
    // The order matters: a name's position is also cast to RarityType and used as the list index,
    // so "epic" has to be entry 2 in all three lookups.
    const std::string names[] = {"common", "rare", "epic", "legendary"};
    for (int32_t i = 0; i < 4; ++i) {
        const auto* byName = info->GetRarity(names[i]);
        ASSERT_NE(byName, nullptr) << names[i];
        // Pointers are compared, not contents: each lookup has to lead to the same row, not to an
        // equal copy.
        EXPECT_EQ(byName, info->GetRarity(static_cast<RarityType>(i)));
        EXPECT_EQ(byName, &info->GetRarity(i));
        ASSERT_NE(byName->Star, nullptr);
        EXPECT_EQ(byName->GradientBackgroundColor.Direction, Client::GradientDirection::TopToBottom);
    }
    EXPECT_EQ(info->GetRarity(std::string("mythic")), nullptr);
    // The cast picks the overload that takes a config row; a null row gives null, like an unknown
    // name.
    EXPECT_EQ(info->GetRarity(static_cast<const Model::Configs::RarityConfig*>(nullptr)), nullptr);
    // Four rows make 0 to 3 valid, so 4 is the first bad index; unlike the other lookups, this one
    // returns a reference and has to throw.
    EXPECT_THROW(info->GetRarity(4), Ember::ArgumentOutOfRangeException);
}

TEST_F(StyleAssetsTest, AnUnlistedTypeGivesNoneAndDuplicateNamesFailTheLoad) {
    // A table of its own, filled by hand, leaves the shared instance untouched.
    Client::RarityInfo info;
    info.rarities_.resize(2);
    info.rarities_[0].Name = "rare";
    info.rarities_[0].RarityType = RarityType::rare;
    info.rarities_[1].Name = "epic";
    info.rarities_[1].RarityType = RarityType::epic;
    // Init comes after the rows are in place, and the vector is not resized later, so the row
    // addresses compared below stay valid.
    info.Init();
    EXPECT_EQ(info.GetRarity(RarityType::legendary), nullptr);
    EXPECT_EQ(info.GetRarity(std::string("epic")), &info.rarities_[1]);

    // The types still differ, so the repeated name alone has to make the second Init throw.
    info.rarities_[1].Name = "rare";
    try {
        info.Init();
        FAIL() << "a name listed twice is refused";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("'rare'"), std::string::npos) << e.what();
    }
}

TEST_F(StyleAssetsTest, StylesByExactIdOrNoneForTheDefault) {
    const auto styles = Client::BattlePassStyles::Instance();
    ASSERT_NE(styles->GetStyle("frost"), nullptr);
    EXPECT_EQ(styles->GetStyle("frost")->StyleId, "frost");
    // Ids are case-sensitive, and a miss gives null instead of the default style, which has its
    // own getter.
    EXPECT_EQ(styles->GetStyle("Frost"), nullptr);
    EXPECT_EQ(styles->GetStyle("missing"), nullptr);
    EXPECT_EQ(styles->GetDefaultStyle().StyleId, "default");
}

TEST_F(StyleAssetsTest, TheSceneDescriptionFindsChestsAndReplacements) {
    auto& node = Engine().CreateNode("GachaScene");
    auto director = std::make_shared<Platform::PlayableDirector>();
    Engine().AddComponent(node, director);
    auto scene = std::make_shared<Client::GachaSceneDefinition>();
    scene->OpenCardTimeline = director;
    scene->StarsTimelines = {director, director};
    scene->Chests = {{"wood", node.Handle(), {}}, {"gold", {}, {}}};
    scene->ChestTroopsReplacements = {{"wood", "wood_troops"}};
    Engine().AddComponent(node, scene);

    // Three timelines were assigned, yet nine entries are expected, so the list is not cut down to
    // those that are set; 5 and 8 are checked by position.
    ASSERT_EQ(scene->StopTimelines().size(), 9u);
    EXPECT_EQ(scene->StopTimelines()[5].lock(), director);
    EXPECT_EQ(scene->StopTimelines()[8].lock(), director);

    const Client::GachaChestDefinition* chest = nullptr;
    EXPECT_TRUE(scene->GetChest("gold", chest));
    EXPECT_EQ(chest, &scene->Chests[1]);
    EXPECT_FALSE(scene->GetChest("iron", chest));
    // The pointer still held the gold chest from the lookup before, so a miss has to clear it.
    EXPECT_EQ(chest, nullptr);

    struct Case {
        std::string key;
        bool found;
        std::string replacement;
    };
    for (const auto& c : {Case{"wood", true, "wood_troops"}, Case{"", false, ""}, Case{"gold", false, ""}}) {
        // Starting from a non-empty text shows that a miss empties the output instead of leaving
        // it alone.
        std::string replacement = "stale";
        EXPECT_EQ(scene->GetChestReplacement(c.key, replacement), c.found) << c.key;
        EXPECT_EQ(replacement, c.replacement) << c.key;
    }
}

}  // namespace
}  // namespace UiTests

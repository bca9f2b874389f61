// The hero widgets over the device's meta: the level bar's default source over the saved hero,
// the header's rarity look, the light switch of the model's stage, and the bundled showcase
// models' sound sets.

#include <gtest/gtest.h>

#include "HeroScreensFixture.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/army/HeroWidgets.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/render/Light.h"

namespace ArmyTests {
namespace {

using HeroWidgetsTest = HeroScreensFixture;

// The saved hero is at level 2 with 12 shards, and level 2 spans 0 to 10. The availability check
// goes by the amount passed in, not the saved one: 10 is enough and 9 is not, although 12 are
// saved.
TEST_F(HeroWidgetsTest, TheDefaultSourceReadsTheSavedHero) {
    Find("ash_mage", 2, 12);
    Client::DefaultHeroDataSource source;
    source.SetHeroConfig(&Hero("ash_mage"));
    EXPECT_EQ(source.Level(0), 2);
    EXPECT_EQ(source.Level(999), 2) << "the argument is not read";
    EXPECT_EQ(source.Bounds(2), std::make_pair(0, 10));
    EXPECT_TRUE(source.IsUpgradeAvailable(10));
    EXPECT_FALSE(source.IsUpgradeAvailable(9));
    EXPECT_FALSE(source.IsMaxLevel());
    // A level outside the table must throw, and the message is compared whole, so rewording it
    // breaks this test. If nothing is thrown, FAIL ends the test.
    try {
        source.Bounds(99);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "No level (99), hero ash_mage");
    }
    Heroes().SetLevel("ash_mage", Hero("ash_mage").MaxLevel(), false);
    EXPECT_TRUE(source.IsMaxLevel());
    EXPECT_FALSE(source.IsUpgradeAvailable(1000)) << "no level past the last";
}

// Three lights cover the three cases: one the switch owns, one foreign and on, one foreign and
// already off.
TEST_F(HeroWidgetsTest, TheLightSwitchTurnsOffOnlyOtherActiveLightsAndRestoresExactlyThose) {
    auto& engine = Engine();
    auto& own = engine.CreateNode("OwnLight");
    auto ownLight = std::make_shared<Platform::Light>();
    engine.AddComponent(own, ownLight);
    auto& other = engine.CreateNode("OtherLight");
    engine.AddComponent(other, std::make_shared<Platform::Light>());
    auto& off = engine.CreateNode("OffLight");
    engine.AddComponent(off, std::make_shared<Platform::Light>());
    engine.SetActive(off, false);

    auto& stage = engine.CreateNode("Stage");
    // The stage is inactive while the component is added and given its own light. Activating it is
    // what triggers the switch, so with lights_ still empty then, its own light would be turned
    // off too.
    engine.SetActive(stage, false);
    auto switcher = std::make_shared<Client::UILightsSwitcher>();
    engine.AddComponent(stage, switcher);
    switcher->lights_ = {ownLight};
    engine.SetActive(stage, true);
    EXPECT_TRUE(own.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
    // Only the foreign active light is remembered; the one already off isn't, which is why hiding
    // the stage doesn't turn it on.
    EXPECT_EQ(switcher->SwitchedOff().size(), 1u);

    engine.SetActive(stage, false);
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf()) << "a light that was off stays off";
    EXPECT_TRUE(switcher->SwitchedOff().empty());
    // The test created these nodes on the engine directly, so it destroys them itself.
    for (auto* node : {&own, &other, &off, &stage}) engine.Destroy(*node);
}

TEST_F(HeroWidgetsTest, TheBundledShowcaseModelsPlayTheirHerosSoundSet) {
    auto& engine = Engine();
    // Template keys are built from the hero key, as in "showcase_ember_knight", so each hero
    // listed needs such an entry in the table.
    for (const char* hero : {"ember_knight", "ash_mage", "tide_caller"}) {
        const auto original = Get<Client::BundlesTemplateService>().LoadSceneNode(
            config_->ResourceBundleTemplateTable()->Item(std::string("showcase_") + hero));
        ASSERT_NE(original, nullptr) << hero;
        // The checks run on a copy, so disabling its audio and destroying it leaves the loaded
        // original alone.
        auto& model = engine.Instantiate(*original);
        auto player = model.GetComponent<Client::HeroShowcaseAudioPlayer>();
        ASSERT_NE(player, nullptr) << hero;
        ASSERT_NE(player->showcase_, nullptr) << hero;
        EXPECT_FALSE(player->showcase_->StartSounds.empty()) << hero;
        EXPECT_FALSE(player->showcase_->LoopSounds.empty()) << hero;
        EXPECT_TRUE(player->duckMusic_) << hero;
        // The model's showcase object reaches its player.
        model.GetComponent<Client::ShowcaseObject>()->DisableAudioPlayer();
        EXPECT_FALSE(player->AudioEnabled()) << hero;
        engine.Destroy(model);
    }
}

}  // namespace
}  // namespace ArmyTests

// The hero widgets over the device's meta: the level bar's default source over the saved hero,
// the header's rarity look, and the light switch of the model's stage.

#include <gtest/gtest.h>

#include "HeroScreensFixture.h"
#include "client/ui/army/HeroWidgets.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/render/Light.h"

namespace ArmyTests {
namespace {

using HeroWidgetsTest = HeroScreensFixture;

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
    engine.SetActive(stage, false);
    auto switcher = std::make_shared<Client::UILightsSwitcher>();
    engine.AddComponent(stage, switcher);
    switcher->lights_ = {ownLight};
    engine.SetActive(stage, true);
    EXPECT_TRUE(own.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_EQ(switcher->SwitchedOff().size(), 1u);

    engine.SetActive(stage, false);
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf()) << "a light that was off stays off";
    EXPECT_TRUE(switcher->SwitchedOff().empty());
    for (auto* node : {&own, &other, &off, &stage}) engine.Destroy(*node);
}

}  // namespace
}  // namespace ArmyTests

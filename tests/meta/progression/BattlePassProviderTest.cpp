// The battle passes by type as the offer rows reach them: the level offer buys whole levels of
// points under the pass's placement, the premium offer upgrades its pass.

#include <string>

#include <gtest/gtest.h>

#include "BattlePassFixture.h"
#include "base/Exceptions.h"
#include "config/economy/OfferBattlepassLevelsConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "services/progression/IBattlePassProvider.h"

namespace {

struct BattlePassProviderTest : ::testing::Test, BattlePassTesting::BattlePasses {
    Meta::Managers::IBattlePassProvider& Provider() { return Get<Meta::Managers::IBattlePassProvider>(); }
};

TEST_F(BattlePassProviderTest, EachTypeReachesItsOwnPassAndAnyOtherTypeFails) {
    Regular().ActivateFirstTime();
    RegularSave().Experience = 400;  // level 9 of 10
    ArenaOn("wide", 100);            // level 2 of 30
    EXPECT_EQ(Provider().GetExperienceRequiredForNextLevels("season_pass", 2), 250);
    EXPECT_EQ(Provider().GetExperienceRequiredForNextLevels("arena_pass", 2), 200);
    EXPECT_EQ(Provider().Placement("season_pass"), Regular().Placement());
    EXPECT_EQ(Provider().Placement("arena_pass"), Arena().Placement());
    EXPECT_NE(Regular().Placement(), Arena().Placement());
    Provider().Upgrade("arena_pass", 0);
    EXPECT_TRUE(Arena().IsUpgraded());
    EXPECT_FALSE(Regular().IsUpgraded());
    for (const char* type : {"Season_pass", "", "other"}) {
        SCOPED_TRACE(type);
        try {
            Provider().Upgrade(type, 1);
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.Message(), std::string("Invalid battle pass type: ") + type);
        }
    }
    EXPECT_FALSE(Regular().IsUpgraded());
}

TEST_F(BattlePassProviderTest, LevelAndPremiumOffersActOnThePassOfTheirType) {
    Regular().ActivateFirstTime();
    RegularSave().Experience = 360;  // level 8 of 10: 3 levels are 2 steps and 1 endless step
    config->OfferBattlepassLevelsTable()->Item("battlepass_levels_3")->TakeReward(locator);
    EXPECT_EQ(RegularSave().Experience, 360 + 100 + 200);
    EXPECT_EQ(watcher->added, std::vector<int32_t>{300});

    // The premium offer of the season pass: upgraded, and 5 endless levels of points on top.
    config->OfferPremiumBattlepassTable()->Item("premium_season_pass_offer")->TakeReward(locator);
    EXPECT_TRUE(Regular().IsUpgraded());
    EXPECT_EQ(RegularSave().Experience, 660 + 5 * 200);
    EXPECT_FALSE(Arena().IsUpgraded());
}

}  // namespace

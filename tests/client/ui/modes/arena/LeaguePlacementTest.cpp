// The league badge: one view per league, keys that name no league, reward captions and colours,
// the layout's grid override, and the badge by points.

#include <gtest/gtest.h>

#include "ArenaScreensFixture.h"
#include "client/config/ColorStructureConfigExtensions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/UIPopupNewLeagueTransition.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/ColorConfig.h"
#include "config/economy/PvpLeagueConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace ArenaScreenTests {
namespace {

using Client::UILeaguePlacement;

// Expected leagues and colours are looked up in the loaded configs, so these tests follow the game
// data and fix only the league keys.
class LeaguePlacementTest : public ArenaScreensFixture {
protected:
    // Dereferences the table's answer without a check, so the key must exist in the config. The
    // test for a missing league passes its key straight to the placement instead.
    const Model::Configs::PvpLeagueConfig& League(const std::string& key) {
        return *Get<Model::Configs::IConfigManager>().PvpLeagueTable()->Item(key);
    }
    static Platform::Color ColorOf(const Model::Configs::ColorConfig* color) {
        return Client::ColorStructureConfigExtensions::ToEngineColor(color->ColorCode().get());
    }
};

TEST_F(LeaguePlacementTest, EachLeagueMakesOneBadgeViewThatLaterChoicesOnlyToggle) {
    auto placement = OpenView<UILeaguePlacement>("UI/Tests/ArenaLeaguePlacement");
    placement->SetContent("league_bronze");
    // The same key twice must not add a second view, hence the count of 1 below.
    placement->SetContent("league_bronze");
    EXPECT_EQ(placement->BadgeViewCount(), 1u);

    // Kept across the switch to silver, to show later that returning to bronze brings back this
    // very view and not a new one.
    auto* bronze = placement->CurrentBadge();
    placement->SetContent("league_silver");
    EXPECT_EQ(placement->BadgeViewCount(), 2u);
    EXPECT_FALSE(bronze->ActiveSelf());
    // This overload takes the config and not the key. Both must reach the same view, so the count
    // stays at 2.
    placement->SetContent(League("league_bronze"));
    EXPECT_EQ(placement->BadgeViewCount(), 2u);
    EXPECT_EQ(placement->CurrentBadge(), bronze);
    EXPECT_TRUE(bronze->ActiveSelf());
    EXPECT_FALSE(placement->BadgeOf(League("league_silver"))->ActiveSelf());
    EXPECT_EQ(placement->CurrentBadge()->GetTransform().LocalPosition().x, 0.0f);

    // The name in the league's colour, and the frame coloured alike.
    auto& root = *placement->Node();
    EXPECT_EQ(TextAt(root, "Name"), Client::Localization::Get("pvp_league_bronze"));
    EXPECT_EQ(At(root, "Name").GetComponent<Platform::Label>()->GetColor(), ColorOf(League("league_bronze").TitleColorIdRef()));
    EXPECT_EQ(At(root, "Frame").GetComponent<Platform::Image>()->GetColor(),
              ColorOf(League("league_bronze").TitleColorIdRef()));
    // The template's grid keeps its place without a layout override.
    EXPECT_EQ(Platform::RectTransform::Of(At(*bronze, "Grid"))->AnchoredPosition().x, 7.0f);
}

TEST_F(LeaguePlacementTest, AKeyThatNamesNoLeagueIsAnArgumentError) {
    auto placement = OpenView<UILeaguePlacement>("UI/Tests/ArenaLeaguePlacement");
    // A try block instead of EXPECT_THROW, because the message is checked too. FAIL leaves the
    // test if nothing is thrown.
    try {
        placement->SetContent("league_missing");
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid league id: league_missing");
    }
    // The key is refused before a view is made, so a bad key leaves nothing behind.
    EXPECT_EQ(placement->BadgeViewCount(), 0u);
}

TEST_F(LeaguePlacementTest, RewardCaptionColourAndGridOverrideComeFromTheLayout) {
    auto placement = OpenView<UILeaguePlacement>("UI/Tests/ArenaLeaguePlacementReward");
    placement->SetContent("league_silver");
    auto& root = *placement->Node();
    // This layout asks for the reward texts: the caption key gains a "_reward" ending and the
    // colour comes from the league's separate reward colour.
    EXPECT_EQ(TextAt(root, "Name"), Client::Localization::Get("pvp_league_silver_reward"));
    EXPECT_EQ(At(root, "Name").GetComponent<Platform::Label>()->GetColor(),
              ColorOf(League("league_silver").TitleRewardColorIdRef()));
    auto& grid = At(*placement->CurrentBadge(), "Grid");
    // The layout moves the grid to x = 30, where the plain layout of the first test leaves the
    // template's 7.
    EXPECT_EQ(Platform::RectTransform::Of(grid)->AnchoredPosition().x, 30.0f);
    EXPECT_FALSE(grid.ActiveSelf());  // digits hidden by the layout
}

TEST_F(LeaguePlacementTest, TheRewardsVariantKeepsItsFixedCaptionAndTheNamesColour) {
    auto placement = OpenView<Client::UILeaguePlacementPvpRewards>("UI/Tests/ArenaLeaguePlacementPvpRewards");
    auto& root = *placement->Node();
    // Read before the league is set, since the check below is that choosing one leaves this colour
    // alone.
    const Platform::Color before = At(root, "Name").GetComponent<Platform::Label>()->GetColor();
    placement->SetContent("league_gold");
    // The caption is the same fixed text whichever league is chosen; gold appears nowhere in it.
    EXPECT_EQ(TextAt(root, "Name"), Client::Localization::Get("caption_arena_rewards_league"));
    EXPECT_EQ(At(root, "Name").GetComponent<Platform::Label>()->GetColor(), before);
}

TEST_F(LeaguePlacementTest, PointsPickTheSeasonsLeagueAndBelowEveryThresholdHideTheBadge) {
    Script({Season()});
    auto placement = OpenView<UILeaguePlacement>("UI/Tests/ArenaLeaguePlacement");
    placement->SetContentAsync(1500);
    // Both calls are made before anything settles. 1500 is answered first and 2500 last, so the
    // badge must end on gold; answers in the wrong order would leave the league of 1500 points.
    placement->SetContentAsync(2500);  // both from the one season request, in order
    Settle();
    EXPECT_EQ(placement->CurrentBadge(), placement->BadgeOf(League("league_gold")));

    placement->SetContentAsync(-5);
    Settle();
    // With -5 points no league matches. The last badge stays current but is switched off, so
    // CurrentBadge can still be dereferenced here.
    EXPECT_FALSE(placement->CurrentBadge()->ActiveSelf());
}

TEST_F(LeaguePlacementTest, TheNewLeaguePopupShowsTheLeagueItGreets) {
    // The popup's types have to be registered before its view is opened from the layout.
    Client::Arena::RegisterArenaTypes();
    auto popup = OpenView<Client::Arena::UIPopupNewLeagueTransition>("UI/UIPopupNewLeagueTransition");
    // OpenView builds the popup without its setup, so the league key is handed over here. The
    // badge can be read only after this succeeds.
    ASSERT_TRUE(popup->InitializeWith(std::make_shared<Client::Arena::UISetupPopupNewLeagueTransition>("league_silver")));
    auto placement = At(*popup->Node(), "League").GetComponent<UILeaguePlacement>();
    EXPECT_EQ(placement->CurrentBadge(), placement->BadgeOf(League("league_silver")));
}

}  // namespace
}  // namespace ArenaScreenTests

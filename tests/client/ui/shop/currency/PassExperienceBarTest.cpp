// The arena pass bar over the battle passes of the meta tests: the "small" link, 50
// experience a level, ten levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/shop/currency/UICurrencyViewBattlePassExperience.h"
#include "meta/progression/BattlePassFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "CurrencyBarFixture.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/util/Localization.h"

namespace CurrencyBarTests {
namespace {

class PassExperienceBarTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        passes_.ArenaOn("small", 12);
        Attach(passes_.locator, passes_.config.Manager(), "PassBar");
        bar_ = root_->GetComponent<Client::UICurrencyViewBattlePassArenaExperience>();
        RunFrames(1);
    }
    Platform::SceneNode& Part(const std::string& name) { return Find("Contents/" + name); }
    std::string Caption() { return Part("Experience").GetComponent<Platform::Label>()->Text(); }
    float Bar() { return Part("Slider").GetComponent<Platform::Slider>()->Value(); }

    BattlePassTesting::BattlePasses passes_;
    std::shared_ptr<Client::UICurrencyViewBattlePassArenaExperience> bar_;
};

TEST_F(PassExperienceBarTest, ARiseTweensTheScaledValueSoTheBarMovesBetweenWholePoints) {
    EXPECT_EQ(Caption(), "12/50");
    EXPECT_FLOAT_EQ(Bar(), 12.0f / 50.0f);
    passes_.ArenaSave().Experience = 15;
    std::vector<std::string> captions{Caption()};
    std::vector<float> bars{Bar()};
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        if (Caption() != captions.back()) captions.push_back(Caption());
        if (Bar() != bars.back()) bars.push_back(Bar());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"12/50", "13/50", "14/50", "15/50"}));
    EXPECT_FLOAT_EQ(bars.back(), 150.0f / 500.0f);
    // More steps than whole points, each a whole tenth of a point.
    EXPECT_GT(bars.size(), captions.size());
    for (const float bar : bars) {
        const float tenths = bar * 500.0f;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-3f) << bar;
    }
    EXPECT_EQ(bar_->CurrentDisplayedValue(), 15);
}

TEST_F(PassExperienceBarTest, ADropShowsAtOnceAndAnInactivePassShowsAnEmptyBar) {
    passes_.ArenaSave().Experience = 5;
    RunFrames(1);
    EXPECT_EQ(Caption(), "5/50");
    EXPECT_FLOAT_EQ(Bar(), 0.1f);
    passes_.Arena().Reset();
    RunFrames(1);
    EXPECT_EQ(bar_->GetAmount(), -1);
    EXPECT_EQ(bar_->GetNext(0), 0);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
}

TEST_F(PassExperienceBarTest, ForcingTheBarGivesItsNodeItsOwnDrawingOrderAboveWindows) {
    bar_->SetIsForceVisible(true);
    const auto canvas = root_->GetComponent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 999);
    bar_->SetIsForceVisible(false);
    RunFrames(1);
    EXPECT_EQ(root_->GetComponent<Platform::Canvas>(), nullptr);
}

TEST_F(PassExperienceBarTest, TheGlowShowsWhileRewardsWait) {
    auto& arena = passes_.Arena();
    ASSERT_GT(arena.CountEligibleRewards(), 0);
    EXPECT_TRUE(Part("Glow").ActiveSelf());
    int32_t level = 0;
    bool isGold = false;
    while (arena.GetFirstEligibleRewardLevel(level, isGold)) arena.MarkRewardGathered(level, isGold);
    bar_->UpdateBattlePassRewards();
    EXPECT_FALSE(Part("Glow").ActiveSelf());
}

class SeasonPassBarTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        previousLobby_ = Client::ILobbyScreens::Install(lobby_);
        Attach(passes_.locator, passes_.config.Manager(), "SeasonPassBar");
        bar_ = root_->GetComponent<Client::UICurrencyViewBattlePassExperience>();
        RunFrames(1);
    }
    void TearDown() override {
        Client::ILobbyScreens::Install(previousLobby_);
        LayoutFixture::TearDown();
    }

    BattlePassTesting::BattlePasses passes_;
    std::shared_ptr<Client::FixedLobbyScreens> lobby_ = std::make_shared<Client::FixedLobbyScreens>();
    std::shared_ptr<Client::ILobbyScreens> previousLobby_;
    std::shared_ptr<Client::UICurrencyViewBattlePassExperience> bar_;
};

TEST_F(SeasonPassBarTest, TheSeasonBarShowsOnTheMainPageOfTheMenuWhileItsPassRuns) {
    passes_.Regular().ActivateFirstTime();
    RunFrames(1);
    ASSERT_TRUE(passes_.Regular().IsActive());
    EXPECT_TRUE(Find("Contents").ActiveSelf());
    lobby_->Page = Client::PageIdentifier::Heroes;
    RunFrames(1);
    EXPECT_FALSE(Find("Contents").ActiveSelf());
    bar_->SetPageIdentifiers({Client::PageIdentifier::Main, Client::PageIdentifier::Heroes});
    RunFrames(1);
    EXPECT_TRUE(Find("Contents").ActiveSelf());
    lobby_->Screen = Client::ScreenIdentifier::Game;
    RunFrames(1);
    EXPECT_FALSE(Find("Contents").ActiveSelf());
    bar_->SetAlwaysVisible(true);
    RunFrames(1);
    EXPECT_TRUE(Find("Contents").ActiveSelf());
}

TEST_F(SeasonPassBarTest, AZeroScaleIsRefusedAndTheSeasonCaptionNamesTheTimeLeft) {
    EXPECT_EQ(bar_->SliderResolutionScale(), 1);
    const auto& lines = Engine().ConsoleLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.Text.find("_sliderResolutionScale must not be 0") != std::string::npos;
    }));
    const std::string caption = Find("Contents/SeasonEnds").GetComponent<Platform::Label>()->Text();
    EXPECT_EQ(caption.rfind(Client::Localization::Get("caption_battlepass_season_ends") + " ", 0), 0u) << caption;
}

}  // namespace
}  // namespace CurrencyBarTests

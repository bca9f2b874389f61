// The quests' trip to the boss season over the boss caches on the loopback game server: the
// overlays close, the season and its progress load, and the boss-season screen comes up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BossScreensFixture.h"
#include "UiTestViews.h"
#include "client/startup/CriteriaUIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/HeadlessEngine.h"

namespace NavigationTests {
namespace {

using Meta::Managers::GoCriteriaType;

class CriteriaUIHelperBossTest : public BossScreenTests::BossScreensFixture {
protected:
    void SetUp() override {
        BossScreensFixture::SetUp();
        UiTests::RegisterTestViews();
        meta_->Register<Client::CriteriaUIHelper>(std::make_shared<Client::CriteriaUIHelper>());
        const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
        Get<Meta::Managers::ContentManager>().Unlock(*alias->ContentBossWidgetIdRef());
    }
};

TEST_F(CriteriaUIHelperBossTest, TheTripClosesOverlaysLoadsTheSeasonAndShowsItsScreen) {
    auto ui = Client::UIManager::Instance();
    ui->ActivateWindow<UiTests::UIWindowTest>(std::make_shared<UiTests::UISetupTest>(),
                                              Client::ActivationSettings(false));
    ui->ActivatePopup<UiTests::UIPopupTest>(std::make_shared<UiTests::UISetupTest>(), Client::ActivationSettings(false));
    RunFrames(2);
    AnswerTo("BossSeasonInfo", Season(4, Now() - 1000, Now() + 100'000));
    AnswerTo("BossProgress", Progress(50'000, 2, 1, 3, Now() + 900));

    Get<Client::CriteriaUIHelper>().Go(GoCriteriaType::GoPlayHonorHunt);
    EXPECT_TRUE(ui->OpenedWindows().empty());
    EXPECT_TRUE(ui->OpenedPopups().empty());
    RunFrames(12);
    // The test lobby's boss-season screen is a plain one: the switch and the loads show the trip.
    EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::HonorHunt);
    EXPECT_EQ(Sent("BossSeasonInfo"), 1U);
    EXPECT_EQ(Sent("BossProgress"), 1U);
    EXPECT_TRUE(bossMode_->Errors.empty());
    EXPECT_TRUE(Hints().empty());
}

// The lobby goes while the season still loads: the trip ends cancelled, which is only logged.
TEST_F(CriteriaUIHelperBossTest, ATripCutShortByTheLobbysEndOnlyLogsCancelled) {
    AnswerTo("BossSeasonInfo", Season(4, Now() - 1000, Now() + 100'000));
    AnswerTo("BossProgress", Progress(50'000, 2, 1, 3, Now() + 900));
    const auto before = Controller().CurrentScreen();
    auto& helper = Get<Client::CriteriaUIHelper>();
    auto trip = helper.GoPlayHonorHuntAsync();
    ASSERT_FALSE(trip.IsCompleted());
    helper.TearDown();
    RunUntilDone(trip);
    EXPECT_TRUE(trip.IsCompletedSuccessfully());

    EXPECT_EQ(Controller().CurrentScreen(), before);
    EXPECT_TRUE(Hints().empty());
    EXPECT_TRUE(bossMode_->Errors.empty());
    std::vector<std::string> warnings;
    for (const auto& line : Engine().ConsoleLines()) {
        if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Warning) warnings.push_back(line.Text);
    }
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Cancelled"), warnings.end());

    // Made again, the helper's trips run to the screen.
    helper.Initialize(Locator());
    auto again = helper.GoPlayHonorHuntAsync();
    RunUntilDone(again);
    EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::HonorHunt);
}

}  // namespace
}  // namespace NavigationTests

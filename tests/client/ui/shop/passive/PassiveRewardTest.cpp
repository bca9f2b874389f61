// The idle chest popup over the bundled tiers: the incomes fixed at the player's level, the
// gathered amounts read again every 30th frame, the claim's command and fly-in; the tooltip's
// tier choice by a table of tiers and levels; the chest camera's field of view.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "base/Exceptions.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/passive/UIPopupPassiveReward.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/IdleChestConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/PassiveRewardManager.h"
#include "platform/Analytics.h"
#include "platform/PlatformSettings.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Model::Configs::IdleChestConfig;

// The table works on tiers at levels 1, 5, 15 and 40. Standing on 1, the next tier is 5 and its
// range runs to 14, one below 15. Standing on 15, the next tier would be 40, but nothing follows
// it to bound its range, so 15 shows itself as 15 to 39 with IsNext false. Standing on 40 there is
// no such fallback and the choice throws.
TEST(IdleRewardsRangeTest, TheNextTierShowsUntilTheLastReachableOneShowsItself) {
    std::vector<std::unique_ptr<IdleChestConfig>> tiers;
    // These are plain pointers into the objects that tiers owns, so tiers must live as long as
    // rows. The objects sit behind unique_ptr, so their addresses hold while the vector grows.
    std::vector<const IdleChestConfig*> rows;
    // Listed out of order: the choice orders them by level.
    for (int32_t level : {5, 1, 40, 15}) {
        auto row = std::make_unique<IdleChestConfig>();
        row->SetKey("tier_" + std::to_string(level));
        row->SetCampaignLevel(level);
        rows.push_back(row.get());
        tiers.push_back(std::move(row));
    }
    // Looks a tier up by its present level, so it finds different rows once the levels are changed
    // further down.
    const auto tier = [&rows](int32_t level) {
        for (const auto* row : rows) {
            if (row->CampaignLevel() == level) return row;
        }
        // The cast gives both return statements the same type, which the deduction of the lambda's
        // return type requires.
        return static_cast<const IdleChestConfig*>(nullptr);
    };
    struct Case {
        int32_t current;
        int32_t from;
        int32_t to;
        int32_t shownTier;
        bool isNext;
    };
    for (const auto& c : {Case{1, 5, 14, 5, true}, Case{5, 15, 39, 15, true}, Case{15, 15, 39, 15, false}}) {
        SCOPED_TRACE(c.current);
        const auto range = Client::ChooseIdleRewardsRange(rows, tier(c.current));
        EXPECT_EQ(range.From, c.from);
        EXPECT_EQ(range.To, c.to);
        EXPECT_EQ(range.Row, tier(c.shownTier));
        EXPECT_EQ(range.IsNext, c.isNext);
    }
    // A try block in place of EXPECT_THROW lets the message be compared too. ADD_FAILURE is
    // reached only when nothing was thrown.
    try {
        Client::ChooseIdleRewardsRange(rows, tier(40));
        ADD_FAILURE() << "the last tier has no tier after it";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_STREQ(e.what(), "Game logic of this window does not accept this branch. Unreachable level is required.");
    }
    // A next tier starting at level 1 or below ends the range at that level itself.
    tiers[1]->SetCampaignLevel(-1);
    // The indexes follow the order of insertion: 0 was level 5, 1 was level 1, 3 was level 15, and
    // 2 stays at 40. The levels become -1, 0, 1 and 40, so from -1 the next tier is 0 and the one
    // after it is 1. The usual step of one below would end the range at 0, yet 1 is expected.
    tiers[0]->SetCampaignLevel(0);
    tiers[3]->SetCampaignLevel(1);
    const auto low = Client::ChooseIdleRewardsRange(rows, tiers[1].get());
    EXPECT_EQ(low.From, 0);
    EXPECT_EQ(low.To, 1);
}

// The arguments are the screen's ratio, the normal view, the tablet view and the toggle. Ratios of
// 1.5 and 1.33 lie below 1.6 and get 50, while 2.0 gets 60.
TEST(PassiveRewardCameraTest, SquarerScreensThanTheToggleTakeTheTabletView) {
    EXPECT_EQ(Client::PassiveRewardCamera::FieldOfViewFor(1.5f, 60.0f, 50.0f, 1.6f), 50.0f);
    EXPECT_EQ(Client::PassiveRewardCamera::FieldOfViewFor(4.0f / 3.0f, 60.0f, 50.0f, 1.6f), 50.0f);
    EXPECT_EQ(Client::PassiveRewardCamera::FieldOfViewFor(2.0f, 60.0f, 50.0f, 1.6f), 60.0f);
    // A ratio equal to the toggle keeps the normal view, so the comparison has to stay strict.
    EXPECT_EQ(Client::PassiveRewardCamera::FieldOfViewFor(1.6f, 60.0f, 50.0f, 1.6f), 60.0f);
}

class PassiveRewardCameraNodeTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(PassiveRewardCameraNodeTest, TheCameraOnItsNodeGetsTheFieldOfViewOfTheScreenWhenEnabled) {
    Client::RegisterPassiveRewardTypes();
    struct Case {
        int32_t width;
        int32_t height;
        float fov;
    };
    // The ratio is height over width on these portrait screens: 1920/1080 is about 1.78 and gives
    // 60, 2048/1536 is about 1.33 and gives 50, and 2304/1440 is exactly 1.6, the edge that still
    // gives 60.
    for (const auto& c : {Case{1080, 1920, 60.0f}, Case{1536, 2048, 50.0f}, Case{1440, 2304, 60.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Platform::PlatformSettings settings;
        settings.ScreenWidth = c.width;
        settings.ScreenHeight = c.height;
        // The settings are global. Install hands back the ones it replaces, and they are put back
        // at the end of each pass so that the screen size does not leak into other tests.
        const auto previous = Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
        auto& node = Engine().CreateNode("PassiveCamera");
        auto camera = std::make_shared<Platform::Camera>();
        // A starting value that is neither 50 nor 60 proves that the component wrote the result.
        camera->SetFieldOfView(10.0f);
        // The camera goes on first, because the value is checked right after the second
        // AddComponent, with no frame run in between.
        Engine().AddComponent(node, camera);
        Engine().AddComponent(node, std::make_shared<Client::PassiveRewardCamera>());
        EXPECT_EQ(camera->FieldOfView(), c.fov);
        Engine().DestroyImmediate(node);
        Platform::PlatformSettings::Install(previous);
    }
    // Without a camera on its node it does nothing.
    auto& bare = Engine().CreateNode("NoCamera");
    EXPECT_NO_THROW(Engine().AddComponent(bare, std::make_shared<Client::PassiveRewardCamera>()));
}

class UIPopupPassiveRewardTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterPassiveRewardTypes();
    }
    // The level is set before the manager loads its config, so that the tier is chosen for the new
    // level.
    void AtLevel(int32_t level) {
        meta_->Locator().GetInstance<Meta::Managers::PlayerManager>()->SetCurrentLevel(level, true);
        Manager().LoadCurrentConfig();
    }
    Meta::Managers::PassiveRewardManager& Manager() {
        return *meta_->Locator().GetInstance<Meta::Managers::PassiveRewardManager>();
    }
    // The frame between activation and lookup lets the popup come up. The result is null when no
    // such popup is open.
    std::shared_ptr<Client::UIPopupPassiveReward> Open() {
        UIManager::Instance()->ActivatePopup<Client::UIPopupPassiveReward>(
            std::make_shared<Client::UISetupPopupPassiveReward>());
        RunFrames(1);
        return UIManager::Instance()->FindPopup<Client::UIPopupPassiveReward>();
    }
    static std::string PerHour(const std::string& amount) { return amount + "/" + Client::Localization::Get("hour_short"); }
};

TEST_F(UIPopupPassiveRewardTest, TheIncomesOfThePlayersTierShowAndANoHardIncomeHidesTheHardCell) {
    AtLevel(12);
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& root = *popup->Node();
    EXPECT_EQ(Text(root, "SoftIncome"), PerHour("500"));
    EXPECT_TRUE(At(root, "Soft").ActiveSelf());
    EXPECT_FALSE(At(root, "Hard").ActiveSelf());
    EXPECT_FALSE(At(root, "HardIncome").ActiveSelf());
    EXPECT_FALSE(At(root, "Tooltip").ActiveSelf());
    // The incomes are fixed at opening, so the second level needs a popup opened anew.
    popup->Close();
    RunFrames(1);

    AtLevel(20);
    popup = Open();
    EXPECT_EQ(Text(*popup->Node(), "SoftIncome"), PerHour("1 200"));
    EXPECT_EQ(Text(*popup->Node(), "HardIncome"), PerHour("5"));
    EXPECT_TRUE(At(*popup->Node(), "Hard").ActiveSelf());
}

TEST_F(UIPopupPassiveRewardTest, GatheredAmountsTickEveryThirtiethFrameAndTheClaimFliesThem) {
    AtLevel(20);
    auto popup = Open();
    auto& root = *popup->Node();
    const std::string before = Text(root, "Soft/Amount");
    // Two hours later the chest holds 2 400 more.
    meta_->SetNow(ShopMeta::Start + 2 * 3600);
    int frames = 0;
    // The opening has already used up part of the 30 frame cycle, so the wait is bounded instead
    // of exact. The limit of 100 ends the loop if the text never changes, and the check for 30
    // then fails.
    while (frames < 100 && Text(root, "Soft/Amount") == before) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_LE(frames, 30);
    EXPECT_EQ(Text(root, "Soft/Amount"), "2 400");
    // The incomes stay those of the opening.
    AtLevel(12);
    // Thirty frames cover a whole refresh, so the amounts are read again at level 12 while the
    // income line keeps 1 200 and does not drop to that tier's 500.
    RunFrames(30);
    EXPECT_EQ(Text(root, "SoftIncome"), PerHour("1 200"));

    popup->ButtonGetRewardClicked();
    const auto journal = meta_->Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "ClaimPassiveRewardCommand {}");
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Manager().Placement());
    RunFrames(1);
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIPopupPassiveReward>(), nullptr);

    // Claimed again at once, the chest holds nothing: no claim is journaled and nothing flies.
    const size_t journaled = meta_->Journal().size();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ButtonGetRewardClicked();
    // The clock has not moved since the first claim, so there is nothing to gather. The click
    // still closes the popup, and the single fly-in counted is the earlier one.
    EXPECT_EQ(meta_->Journal().size(), journaled);
    EXPECT_EQ(flyIn_->Calls.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIPopupPassiveReward>(), nullptr);
}

TEST_F(UIPopupPassiveRewardTest, InfoShowsTheNextTiersLevelsAndIncome) {
    auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    const auto previousAnalytics = Platform::Analytics::Install(recorder);
    // The wrapper is a singleton, so it is reset before consent is given here and again after the
    // check, which keeps this consent and recorder out of other tests.
    Client::MetricsWrapper::Instance().Reset();
    Client::MetricsWrapper::Instance().SetConsent(
        std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
    AtLevel(12);
    auto popup = Open();
    At(*popup->Node(), "Info").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(1);
    std::vector<std::string> names;
    for (const auto& event : recorder->JsonEvents()) names.push_back(event.Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "passive_reward_info_click"), 1);
    // The global state is restored before the ASSERT below, which returns from the test on failure
    // and would skip any later cleanup.
    Client::MetricsWrapper::Instance().Reset();
    Platform::Analytics::Install(previousAnalytics);
    auto& root = *popup->Node();
    ASSERT_TRUE(At(root, "Tooltip").ActiveSelf());
    EXPECT_TRUE(At(root, "Tooltip/NextRange").ActiveSelf());
    // The player at 12 sees the tier that starts at 20. A range ends one below the following
    // tier's level, so 998 means that the following one starts at 999.
    EXPECT_EQ(Text(root, "Tooltip/Range"), Client::Localization::Get("level") + " 20 - 998");
    EXPECT_EQ(Text(root, "Tooltip/Soft/Income"), PerHour(Client::NumFormatExtensions::ToStringCondition(1200, 999)));
    EXPECT_EQ(Text(root, "Tooltip/Hard/Income"), PerHour("5"));
}

}  // namespace
}  // namespace ShopTests

// The default widgets of the home column over the device's meta: the daily quests button and its
// badge made anew per showing and the window it opens, the community widget left out of the
// layout while unavailable, and the roulette's timer and badge.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/UIWidgetDefaultViews.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/battle_pass/BattlePassWindowTypes.h"
#include "client/ui/shop/battle_pass/UIWindowBattlePassAndQuests.h"
#include "config/IConfigManager.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/DailyQuestManager.h"
#include "platform/ui/Layout.h"

namespace ScreenTests {
namespace {

// Two plain flags answer for the community and the roulette, so a test decides by itself when
// those features exist, while the daily quests model asks the meta's own manager. The fixture puts
// the three models into one registered service before any view is made, and Make then instantiates
// the view under test. From there the views are driven in two ways: by being hidden and shown
// again, and by content events on the bus. Changing a flag does not by itself refresh a view that
// is already up.
class FakeFeatureSources final : public Client::IWidgetFeatureSources {
public:
    bool IsCommunityAvailable() const override { return Community; }
    bool IsRouletteAvailable() const override { return Roulette; }
    Client::WidgetSeasonState BossSeasonState() const override { return {}; }
    bool Community = false;
    bool Roulette = false;
};

// The fixture and the models share one sources object, so a flag set through sources_ in the
// middle of a test is what the models read next.
class WidgetDefaultViewsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // This client and the two registrations below serve the battle pass window, which the
        // daily quests tap opens; they have to be in place before the click.
        meta_->Register<Client::Arena::BattlePassServiceClient>();
        Client::RegisterShopAssetTypes();
        Client::RegisterBattlePassWindowTypes();
        sources_ = std::make_shared<FakeFeatureSources>();
        widgets_ = std::make_shared<Client::WidgetsService>();
        // The models get positions 0, 1 and 2 in the order in which they are added.
        widgets_->AddWidget(std::make_shared<Client::WidgetCommunity>(sources_, 0, false, true));
        widgets_->AddWidget(std::make_shared<Client::WidgetDailyQuests>(
            meta_->GetInstance<Meta::Managers::DailyQuestManager>(), 1, false, true));
        widgets_->AddWidget(std::make_shared<Client::WidgetRoulette>(sources_, 2, false, true));
        meta_->Register<Client::WidgetsService>(widgets_);
    }
    // Loads a widget template by its short name and runs one frame, so the caller sees the view
    // after its first update.
    Platform::SceneNode& Make(const std::string& name) {
        const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            Engine().LoadResource("UI/Widgets/" + name));
        EXPECT_NE(tmpl, nullptr) << name;
        auto& view = Engine().Instantiate(*tmpl, canvas_.Get());
        RunFrames(1);
        return view;
    }
    void TearDown() override {
        // Windows opened by a test are closed, and two frames run, while the meta and the engine
        // are still there; the base teardown comes last.
        Client::UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
        ScreensFixture::TearDown();
    }
    // Hides and shows with no frame between, so the two changes fall into the same frame and the
    // one frame after them lets the view settle.
    void Reshow(Platform::SceneNode& view) {
        Engine().SetActive(view, false);
        Engine().SetActive(view, true);
        RunFrames(1);
    }

    std::shared_ptr<FakeFeatureSources> sources_;
    std::shared_ptr<Client::WidgetsService> widgets_;
};

TEST_F(WidgetDefaultViewsTest, DailyQuestsBadgeIsNewPerShowingAndTheTapOpensTheQuestsPage) {
    auto& view = Make("UIWidgetDailyQuests");
    auto widget = view.GetComponent<Client::UIWidgetDailyQuests>();
    ASSERT_NE(widget->GetWidget(), nullptr);
    auto& button = *view.Children().front();
    // Whether the quests are unlocked depends on the save, so the node is compared with the
    // model's answer instead of with a fixed value.
    EXPECT_EQ(button.ActiveSelf(), widget->GetWidget()->IsAvailable());
    auto badge = button.Children().front()->GetComponent<Client::UIReminder>();
    ASSERT_NE(badge, nullptr);
    // Kept for the comparison after the reshow: here a new source is expected, while the roulette
    // below must still hold its old one.
    const auto first = widget->ReminderSource();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(badge->HasSource());

    Reshow(view);
    EXPECT_NE(widget->ReminderSource(), first);
    EXPECT_TRUE(badge->HasSource());

    // The button may be off if the quests are unavailable, so it is switched on before the click.
    Engine().SetActive(button, true);
    button.GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(3);
    // Prints the engine's console when the window did not open, so the cause stands beside the
    // failed assertion below.
    if (Client::UIManager::Instance()->FindWindow<Client::UIWindowBattlePassAndQuests>() == nullptr) {
        for (const auto& line : Engine().ConsoleLines()) std::cerr << line.Text << "\n";
    }
    const auto window = Client::UIManager::Instance()->FindWindow<Client::UIWindowBattlePassAndQuests>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentPage(), Client::BattlePassAndQuestsPage::Quests);
}

TEST_F(WidgetDefaultViewsTest, CommunityIsLeftOutOfTheLayoutUntilItsContentUnlocks) {
    auto& view = Make("UIWidgetCommunity");
    auto layout = view.GetComponent<Platform::LayoutElement>();
    auto& content = *view.Children().front();
    EXPECT_TRUE(layout->IgnoreLayout());
    EXPECT_FALSE(content.ActiveSelf());

    // The flag goes up first and an event for no content follows. That the view stays hidden shows
    // both that the flag alone is not noticed and that the event's content is compared.
    sources_->Community = true;
    // Another content's unlock changes nothing.
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventContentUnlocked(nullptr));
    EXPECT_TRUE(layout->IgnoreLayout());
    const auto* community = Get<Model::Configs::IConfigManager>().CommunityConstants();
    ASSERT_NE(community, nullptr);
    // The same flag now takes effect, because the event carries the content id that the community
    // config names. No frame runs before the checks, so the view must respond during Publish.
    Client::ServiceBus::Instance().Publish(
        Meta::BusEvents::EventContentUnlocked(community->ContentLobbyCommunityButtonIdRef()));
    EXPECT_FALSE(layout->IgnoreLayout());
    EXPECT_TRUE(content.ActiveSelf());

    // Lowered before the revoke event, since the view asks for availability while it handles that
    // event.
    sources_->Community = false;
    Client::ServiceBus::Instance().Publish(
        Meta::BusEvents::EventContentUnlockRevoked(community->ContentLobbyCommunityButtonIdRef()));
    EXPECT_TRUE(layout->IgnoreLayout());
    EXPECT_FALSE(content.ActiveSelf());
}

TEST_F(WidgetDefaultViewsTest, RouletteBindsItsBadgeOnceAndRunsItsTimerWhenShown) {
    // Set before the view is made: this test publishes no unlock event, so the flag must already
    // be up when the view first looks.
    sources_->Roulette = true;
    auto& view = Make("UIWidgetRoulette");
    auto widget = view.GetComponent<Client::UIWidgetRoulette>();
    auto& content = *view.Children().front();
    EXPECT_TRUE(content.ActiveSelf());
    const auto source = widget->ReminderSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(content.Children().back()->GetComponent<Client::UIReminder>()->HasSource());

    // The timer is taken by position, as the second child of the content, and the badge above as
    // the last.
    auto timer = content.Children()[1]->GetComponent<Client::UICloudTimer>();
    ASSERT_NE(timer, nullptr);
    // A finish time of 0 means that no timer runs, so the check holds whether or not the save has
    // a roulette in progress.
    EXPECT_EQ(timer->IsRunning(), Get<Client::RouletteServiceClient>().FinishAt() > 0);

    Reshow(view);
    EXPECT_EQ(widget->ReminderSource(), source);
}

}  // namespace
}  // namespace ScreenTests

// The chests widget over the device's meta: the found model, the shake on a chest currency
// change that restarts from the reset scale, the grey look without chests, the button kept
// off while unavailable, and the tap.

#include <gtest/gtest.h>

#include <memory>

#include "ScreensFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/UIWidgetChests.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/ui/Graphic.h"

namespace ScreenTests {
namespace {

// Each test starts with a one-model widgets service already registered in the meta and a live view
// built from a test template, so the view can look up its model as soon as it is instantiated. The
// tests then reach the view's nodes by their place in the tree and drive it through bus events,
// clicks and elapsed frames. The order in SetUp matters: clock flag, service, template, then one
// frame before the component is fetched.
class WidgetChestsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        clock_->SetExecuting(true);  // the meta's wallet reads the command clock
        widgets_ = std::make_shared<Client::WidgetsService>();
        widgets_->AddWidget(std::make_shared<Client::WidgetChests>(1, false, false));
        meta_->Register<Client::WidgetsService>(widgets_);
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/WidgetChests"));
        ASSERT_NE(tmpl, nullptr);
        view_ = &Engine().Instantiate(*tmpl, canvas_.Get());
        RunFrames(1);
        widget_ = view_->GetComponent<Client::UIWidgetChests>();
    }
    void TearDown() override {
        // Undoes the flag raised in SetUp before the base fixture takes its own state down.
        clock_->SetExecuting(false);
        ScreensFixture::TearDown();
    }
    // Nodes are found by position, not by name: the first child of the view, and for the chest the
    // first child of that node's first child. Reordering the template breaks these helpers.
    Platform::SceneNode& Go() { return *view_->Children().front(); }
    Platform::SceneNode& Chest() { return *Go().Children().front()->Children().front(); }
    // Amounts are the same for each call, so the currency is the one thing that differs between
    // two published changes.
    void Changed(const Model::Configs::CurrencyConfig* currency) {
        Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventCurrencyChanged(currency, 1, 1, std::nullopt, false));
    }

    std::shared_ptr<Client::WidgetsService> widgets_;
    Platform::SceneNode* view_ = nullptr;
    std::shared_ptr<Client::UIWidgetChests> widget_;
};

TEST_F(WidgetChestsTest, UnavailableChestsKeepTheButtonOffAndGreyWithoutChests) {
    EXPECT_EQ(widget_->GetWidget(), widgets_->Widgets().front().get());
    // The lobby chests are locked for a new player.
    EXPECT_FALSE(widgets_->Widgets().front()->IsAvailable());
    RunFrames(31);
    EXPECT_FALSE(Go().ActiveSelf());
    // The widget has kept this node off, so it is switched on by hand to bring the chest's look
    // and the button within the test's reach.
    Engine().SetActive(Go(), true);
    RunFrames(31);
    EXPECT_EQ(Chest().GetComponent<Platform::Image>()->Material(), "UI/Grayscale");

    Go().Children().front()->GetComponent<Client::UIButton>()->PerformNormalClick();
    const auto& activations = Client::UIManager::Instance()->Activations();
    // Stops the test here on an empty list, since back() below needs at least one activation.
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(activations.back().PopupName, "Client.UIPopupBoxList");
}

TEST_F(WidgetChestsTest, AChestChangeDuringAShakeRestartsFromTheResetScale) {
    Engine().SetActive(Go(), true);
    const auto& alias = Get<Meta::Managers::CurrencyAlias>();
    // The counter-case: a currency that is no chest must not start a shake.
    Changed(alias.Soft());
    EXPECT_FALSE(widget_->IsShaking());

    Changed(alias.TroopsChest());
    EXPECT_TRUE(widget_->IsShaking());
    RunFrames(3);
    Changed(alias.HeroChest());  // completes the running one first
    EXPECT_TRUE(widget_->IsShaking());
    RunFrames(60);
    EXPECT_FALSE(widget_->IsShaking());
    // A second shake that took the half-shaken scale of the first as its base would end somewhere
    // other than 1, so the final scale proves the reset.
    const auto scale = Chest().GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(WidgetChestsTest, TheBadgeCountsTheCampaignChestsFromTheViewsCreation) {
    ASSERT_NE(widget_->ReminderSource(), nullptr);
    // The badge is taken as the last child, and its name is checked at once so that a reordered
    // template fails here and not in a puzzling way below.
    auto* badge = view_->Children().back().get();
    ASSERT_EQ(badge->Name(), "Badge");
    EXPECT_TRUE(badge->GetComponent<Client::UIReminder>()->HasSource());
    // No chest can be opened in the bundled save: no counter.
    EXPECT_EQ(widget_->ReminderSource()->Get().FreeCounter, 0);
    for (const auto& entry : badge->Children()) EXPECT_FALSE(entry->ActiveSelf()) << entry->Name();
}

}  // namespace
}  // namespace ScreenTests

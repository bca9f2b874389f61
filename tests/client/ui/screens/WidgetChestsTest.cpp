// The chests widget over the device's meta: the found model, the shake on a chest currency
// change that restarts from the reset scale, the grey look without chests, the button kept
// off while unavailable, and the tap.

#include <gtest/gtest.h>

#include <memory>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/screens/UIPopupBoxList.h"
#include "client/ui/screens/UIWidgetChests.h"
#include "platform/ui/Label.h"
#include "records/army/PlayerData.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/ui/Graphic.h"

namespace ScreenTests {
namespace {

Platform::SceneNode& Under(Client::UIPopupBoxList& popup, const std::string& path) {
    return UiTests::NodeAt(*popup.Node(), path);
}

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
        clock_->SetExecuting(false);
        ScreensFixture::TearDown();
    }
    Platform::SceneNode& Go() { return *view_->Children().front(); }
    Platform::SceneNode& Chest() { return *Go().Children().front()->Children().front(); }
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
    Engine().SetActive(Go(), true);
    RunFrames(31);
    EXPECT_EQ(Chest().GetComponent<Platform::Image>()->Material(), "UI/Grayscale");

    Go().Children().front()->GetComponent<Client::UIButton>()->PerformNormalClick();
    const auto& activations = Client::UIManager::Instance()->Activations();
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(activations.back().PopupName, "Client.UIPopupBoxList");
}

TEST_F(WidgetChestsTest, AChestChangeDuringAShakeRestartsFromTheResetScale) {
    Engine().SetActive(Go(), true);
    const auto& alias = Get<Meta::Managers::CurrencyAlias>();
    Changed(alias.Soft());
    EXPECT_FALSE(widget_->IsShaking());

    Changed(alias.TroopsChest());
    EXPECT_TRUE(widget_->IsShaking());
    RunFrames(3);
    Changed(alias.HeroChest());  // completes the running one first
    EXPECT_TRUE(widget_->IsShaking());
    RunFrames(60);
    EXPECT_FALSE(widget_->IsShaking());
    const auto scale = Chest().GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(WidgetChestsTest, TheChestListShowsEachChestsWaitAndOpensAReadyOneClosingThePopups) {
    using Mode = Client::UIPopupBoxListElement::Mode;
    auto clock = Client::ServiceLocator::Instance().GetInstance<Client::CloudTimeManager>();
    const int64_t now = clock ? clock->Timestamp() : 0;
    Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem("campaign_chest_troops", 2);
    auto& chests = Section<Meta::Managers::SaveData::Boxes::CampaignChestsSaveData>();
    chests.OpenedBoxes.SetItem("campaign_chest_troops", 3);
    chests.BoxesOpenTimes.SetItem("campaign_chest_troops", now);
    chests.BoxesOpenTimes.SetItem("campaign_chest_heroes", now + 3725);
    widget_->Open();
    RunFrames(3);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupBoxList>();
    ASSERT_NE(popup, nullptr);
    auto common = popup->BoxCommon();
    auto rare = popup->BoxRare();
    ASSERT_TRUE(common && rare);
    EXPECT_EQ(common->CurrentMode(), Mode::ToOpen);
    EXPECT_EQ(Under(*popup, "BoxCommon/BoxToOpen/Counter").GetComponent<Platform::Label>()->Text(), "2");
    EXPECT_EQ(rare->CurrentMode(), Mode::Closed);
    EXPECT_EQ(Under(*popup, "BoxRare/ButtonsClosed/Time").GetComponent<Platform::Label>()->Text(), "01:02:05");
    EXPECT_FALSE(Under(*popup, "BoxRare/ButtonsToOpen").ActiveSelf());
    chests.BoxesOpenTimes.Remove("campaign_chest_heroes");
    rare->RefreshView();
    EXPECT_EQ(rare->CurrentMode(), Mode::NoBox);
    EXPECT_FALSE(Under(*popup, "BoxRare/Info").ActiveSelf());

    // An open button that is not shown does nothing.
    const size_t journalled = JournalSize();
    rare->ButtonOpen()->PerformNormalClick();
    EXPECT_TRUE(JournalNames(journalled).empty());
    common->ButtonOpen()->PerformNormalClick();
    RunFrames(2);
    EXPECT_EQ(JournalNames(journalled), std::vector<std::string>{"CampaignChestOpenCommand"});
    EXPECT_TRUE(Client::UIManager::Instance()->OpenedPopups().empty());
}

}  // namespace
}  // namespace ScreenTests

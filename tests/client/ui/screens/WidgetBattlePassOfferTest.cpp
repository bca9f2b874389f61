// The pass offer widget: the in-app text of the normal pass offers, the model made when the
// view is created and removed on hide, and the tap's report before the rewards popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIWidgetBattlePassOffer.h"
#include "config/economy/RewardPremiumBattlepassConfig.h"

namespace ScreenTests {
namespace {

using Client::UIWidgetBattlePassOffer;

TEST(PassOfferInappTextTest, NormalPassOffersByExtraLevelsJoined) {
    auto reward = [](const char* type, int32_t extra) {
        auto row = std::make_unique<Model::Configs::RewardPremiumBattlepassConfig>();
        row->SetBattlepassTypeId(std::string(type));
        row->SetExtraLevels(extra);
        return row;
    };
    const auto plus10 = reward("normal", 10);
    const auto plain = reward("normal", 0);
    const auto arena = reward("arena", 0);
    const auto alsoPlain = reward("normal", 0);
    const std::vector<UIWidgetBattlePassOffer::Offer> offers{
        {"pass_plus", plus10.get()}, {"pass", plain.get()}, {"arena_pass", arena.get()}, {"pass_b", alsoPlain.get()}};
    EXPECT_EQ(UIWidgetBattlePassOffer::InappText(offers, std::string("normal")), "pass/pass_b/pass_plus");
    EXPECT_EQ(UIWidgetBattlePassOffer::InappText({}, std::string("normal")), "");
    EXPECT_EQ(UIWidgetBattlePassOffer::InappText(offers, std::string("none")), "");
}

class WidgetBattlePassOfferTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        widgets_ = std::make_shared<Client::WidgetsService>();
        meta_->Register<Client::WidgetsService>(widgets_);
    }
    std::shared_ptr<Client::WidgetsService> widgets_;
};

TEST_F(WidgetBattlePassOfferTest, ModelMadeOnCreationRemovedOnHideAndTheTapReports) {
    const auto tmpl =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/WidgetBattlePassOffer"));
    ASSERT_NE(tmpl, nullptr);
    auto& view = Engine().Instantiate(*tmpl, canvas_.Get());
    RunFrames(1);
    ASSERT_EQ(widgets_->Widgets().size(), 1u);
    const auto& model = *widgets_->Widgets().front();
    EXPECT_EQ(model.Position(), -1);
    EXPECT_TRUE(model.IsAutoOpen());
    EXPECT_TRUE(model.IsLeftSide());
    EXPECT_EQ(model.AnalyticsInappId(), UIWidgetBattlePassOffer::CurrentInappText());
    EXPECT_TRUE(UiTests::NodeAt(view, "Content").ActiveSelf());

    UiTests::NodeAt(view, "Content/Button").GetComponent<Client::UIButton>()->PerformNormalClick();
    const auto reports = Reported();
    const auto opened = std::find_if(reports.begin(), reports.end(),
                                     [](const std::string& line) { return line.rfind("inapp_open", 0) == 0; });
    ASSERT_NE(opened, reports.end());
    EXPECT_NE(opened->find("name=battle_pass"), std::string::npos) << *opened;
    EXPECT_NE(opened->find("screen="), std::string::npos) << *opened;
    EXPECT_NE(opened->find("inapp_id="), std::string::npos) << *opened;
    EXPECT_EQ(Client::UIManager::Instance()->Activations().back().PopupName, "Client.UIPopupBattlePassOfferRewards");

    Engine().SetActive(view, false);
    EXPECT_TRUE(widgets_->Widgets().empty());
}

}  // namespace
}  // namespace ScreenTests

// The clan chest widget and its popup over the real chest service and a loopback clan server:
// the looks of each chest state, what a tap does in each, the claim and its failure, and the
// popup's buttons.

#include "client/ui/clans/UIClanChest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ClanFixture.h"
#include "UiTestViews.h"
#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/framework/ChestTooltipViewer.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/shop/OfferCardTypes.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/RewardChestConfig.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"

namespace ClanTesting {
namespace {

using namespace Client;
using State = UIClanChest::ChestButtonState;


// Drives the widget by handing it chest states directly, without the clans page; only the claim
// goes through the service to the server.
class UIClanChestTest : public ClanFixture {
protected:
    UIClanChestTest() : ClanFixture("en") {}
    void SetUp() override {
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanChestPointsService>();
        meta_->Register<ClanChestService>();
        // All component types have to be known before the layout below is loaded, since it names
        // them.
        UiTests::RegisterTestViews();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        RegisterOfferCardTypes();
        canvas_ = UiTests::MakeCoreCanvas(Engine()).Node();
        // Called for its effect alone; the result is not used.
        Globals::Instance();
        // Set before the widget exists, so its texts and the expected ones come from the same
        // source.
        Localization::SetProcessSource(&texts_);
        auto engine = Platform::Engine::Current();
        auto resource = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("UI/Tests/UIClanChest"));
        // A failed ASSERT in SetUp skips the test body, so tests can use widget_ without checking
        // it.
        ASSERT_NE(resource, nullptr);
        widget_ = engine->Instantiate(*resource, canvas_).GetComponent<UIClanChest>();
        ASSERT_NE(widget_, nullptr);
        RunFrames(1);
    }
    // Popups are closed and given two frames to go while the services can still be reached; the
    // widget and the locator's parent follow.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        widget_.reset();
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    // Points are absolute, on the same scale as start and end, and not counted from start.
    // lastClaimed is a time in seconds and matters for the cooldown.
    static std::shared_ptr<const ClanChestDto> Chest(int64_t points, int64_t start, int64_t end, bool cooldown = false,
                                                     int64_t lastClaimed = 0) {
        Net::NetGetClanChestResponse chest;
        chest.ChestId = 7;
        // A distinctive text, so the claim tests can look for it word for word in the request and
        // in the error popup.
        chest.ClaimToken = "claim-7f3a9c";
        chest.StartPoints = start;
        chest.EndPoints = end;
        chest.ConfigChestKey = "chest_troops_small";
        return std::make_shared<const ClanChestDto>(points, chest, lastClaimed, cooldown);
    }
    // Walks a slash-separated path one level at a time and throws if a part is missing, so a
    // changed layout is reported by its path. Among siblings of the same name the last one wins.
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& path) {
        Platform::SceneNode* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            // Without a further slash, find gives npos and min turns it into the length. For
            // Slider/Caption, end is 6 and then 14, so start becomes 7 and then 15, which is past
            // the length and ends the loop.
            const size_t end = std::min(path.find('/', start), path.size());
            Platform::SceneNode* next = nullptr;
            for (const auto& child : at->Children()) {
                if (child->Name() == path.substr(start, end - start)) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no " + path);
            at = next;
            start = end + 1;
        }
        return *at;
    }
    bool Shown(const std::string& path) { return Child(*widget_->Node(), path).ActiveSelf(); }
    std::string Text(const std::string& path) { return Child(*widget_->Node(), path).GetComponent<Platform::Label>()->Text(); }
    std::string Material() { return Child(*widget_->Node(), "Reward/Chest/Image").GetComponent<Platform::Image>()->Material(); }
    void Tap() { Child(*widget_->Node(), "Button").GetComponent<UIButton>()->PerformNormalClick(); }
    // Collects the texts of visible, non-empty labels whose node path contains UIHintGradient, so
    // other labels on screen do not count.
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            auto label = node->GetComponent<Platform::Label>();
            if (label && !label->Text().empty() && Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos)
                out.push_back(label->Text());
        }
        return out;
    }
    size_t ClaimRequests() const {
        size_t count = 0;
        // rfind with position 0 matches only at the start, so this counts claim requests and skips
        // other kinds.
        for (const auto& request : ClanRequests()) count += request.rfind(R"({"ClanClaimChest")", 0) == 0 ? 1 : 0;
        return count;
    }

    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<UIClanChest> widget_;
};

TEST_F(UIClanChestTest, EachChestStateHasItsLook) {
    const struct {
        const char* What;
        std::shared_ptr<const ClanChestDto> Chest;
        bool Popup;
        State Expected;
        // The share of the range that is filled, held at 1. For 350 in 300 to 700 it is 50/400 =
        // 0.125, for 120 in 100 to 600 it is 20/500 = 0.04, and 900 in 300 to 700 would be 1.5 but
        // shows as 1.
        float Fill;
        // A percentage on the page, points within the range in the popup, and the claim caption
        // once the chest is full.
        std::string Bar;
        bool Shine, Lock, Slider;
    } cases[] = {
        {"filling", Chest(350, 300, 700), false, State::InProgress, 0.125f, "12.50 %", false, false, true},
        {"filling, in the popup", Chest(350, 300, 700), true, State::Disabled, 0.125f, "50/400", false, false, true},
        {"a small share", Chest(120, 100, 600), false, State::InProgress, 0.04f, "4.00 %", false, false, true},
        {"full", Chest(700, 300, 700), false, State::Ready, 1.0f, Localization::Get("caption_battlepass_claim"), true,
         false, true},
        {"past the end", Chest(900, 300, 700), false, State::Ready, 1.0f, Localization::Get("caption_battlepass_claim"),
         true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The same widget goes through all rows, so each row also proves that the look of the row
        // before is undone, for example Disabled after the popup row.
        widget_->SetContent(c.Chest, c.Popup);
        EXPECT_EQ(widget_->CurrentState(), c.Expected);
        EXPECT_FLOAT_EQ(widget_->Fill(), c.Fill);
        EXPECT_EQ(Text("Slider/Caption"), c.Bar);
        EXPECT_EQ(Shown("Shine"), c.Shine);
        EXPECT_EQ(Shown("Locked"), c.Lock);
        EXPECT_EQ(Shown("Slider"), c.Slider);
        EXPECT_TRUE(Shown("Glow"));
        EXPECT_FALSE(Shown("Throbber"));
        EXPECT_EQ(Material(), "");
    }
    EXPECT_NE(Child(*widget_->Node(), "Reward/Chest/Image").GetComponent<Platform::Image>()->GetSprite(), nullptr);
}

TEST_F(UIClanChestTest, InCooldownTheChestIsLockedGreyAndCountsDownToADayAfterTheLastClaim) {
    // Claimed an hour ago with a wait of 24 hours, which leaves the 23 hours expected in the
    // timer. The points would otherwise give InProgress, so the cooldown takes precedence over
    // them.
    widget_->SetContent(Chest(350, 300, 700, true, Now() - 3600), false);
    RunFrames(2);
    EXPECT_EQ(widget_->CurrentState(), State::Locked);
    EXPECT_TRUE(Shown("Locked"));
    EXPECT_FALSE(Shown("Slider"));
    EXPECT_FALSE(Shown("Glow"));
    EXPECT_FALSE(Shown("Shine"));
    EXPECT_EQ(Material(), "UI/Grayscale");
    EXPECT_EQ(Text("Locked/Timer/Prefix"), Localization::Get("caption_refresh_in"));
    EXPECT_EQ(Text("Locked/Timer/Time"),
              TimeUtils::DaysStr3(std::chrono::duration_cast<TimeSpan>(std::chrono::hours(23)), true));
    // A tap on a locked chest gives a hint and opens no popup.
    Tap();
    RunFrames(1);
    EXPECT_EQ(Hints(), std::vector<std::string>{Localization::Get("lock_clan_chest")});
    EXPECT_TRUE(UIManager::Instance()->Activations().empty());

    // The lock goes with the next state, and the images get their own material back.
    widget_->SetChest(Chest(350, 300, 700));
    EXPECT_EQ(widget_->CurrentState(), State::InProgress);
    EXPECT_EQ(Material(), "");
    EXPECT_FALSE(Shown("Locked"));
}

TEST_F(UIClanChestTest, ATapWhileFillingOpensThePopupWithAnInertWidgetAndItsContents) {
    // Kept so that the popup can be checked for holding this very object; the comparison below is
    // between pointers.
    const auto chest = Chest(350, 300, 700);
    widget_->SetContent(chest, false);
    Tap();
    RunFrames(2);
    auto popup = UIManager::Instance()->FindPopup<UIPopupClanChest>();
    ASSERT_NE(popup, nullptr);
    auto inner = popup->ClanChest();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Chest(), chest);
    EXPECT_EQ(inner->CurrentState(), State::Disabled);
    EXPECT_EQ(Child(*inner->Node(), "Slider/Caption").GetComponent<Platform::Label>()->Text(), "50/400");
    // Within the popup the widget is Disabled, so its own button must not send a claim.
    Child(*inner->Node(), "Button").GetComponent<UIButton>()->PerformNormalClick();
    RunFrames(1);
    EXPECT_EQ(ClaimRequests(), 0u);

    // Info and the chest both show the tooltip with the reward chest's contents; OK closes.
    EXPECT_FALSE(popup->IsTooltipShown());
    Model::Configs::RewardChestConfig* row = nullptr;
    ASSERT_TRUE(config_.Manager()->RewardChestTable()->TryGetValue("chest_troops_small", row));
    std::vector<std::pair<std::string, const Model::Configs::RewardChestConfig*>> filled;
    // Replaces the real filler and keeps the old one. The lambda refers to the local list, so the
    // old filler has to be back before this test returns; an ASSERT placed in between could leave
    // early and skip that.
    auto previous = ChestTooltipViewer::SetFiller(
        [&filled](Platform::SceneNode& tooltip, const Model::Configs::RewardChestConfig& chest) {
            filled.emplace_back(tooltip.Name(), &chest);
        });
    for (const char* button : {"Info", "Chest/Button"}) {
        SCOPED_TRACE(button);
        // Hidden before each press, so each button has to show the tooltip by itself and not
        // profit from the one before.
        Platform::Engine::Current()->SetActive(Child(*popup->Node(), "Tooltip"), false);
        Child(*popup->Node(), button).GetComponent<UIButton>()->PerformNormalClick();
        RunFrames(1);
        EXPECT_TRUE(popup->IsTooltipShown());
    }
    ChestTooltipViewer::SetFiller(std::move(previous));
    // Compares the address of the row, so the tooltip must get the config table's own entry for
    // the chest key.
    const std::pair<std::string, const Model::Configs::RewardChestConfig*> expected{"Tooltip", row};
    EXPECT_EQ(filled, (std::vector{expected, expected}));
    Child(*popup->Node(), "Ok").GetComponent<UIButton>()->PerformNormalClick();
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupClanChest>(), nullptr);
}

TEST_F(UIClanChestTest, ATapWhenReadyClaimsWithTheTokenBehindTheLoadingLook) {
    // Prepared before the tap, since the tap itself sends the claim.
    Answer(R"({"ClanClaimChestResponse":{"ClanChestJournalClaimToken":"signed","ChestId":"7"}})");
    widget_->SetContent(Chest(700, 300, 700), false);
    Tap();
    // The state changes within the tap, before any answer, and that is what blocks the second tap.
    EXPECT_EQ(widget_->CurrentState(), State::Disabled);
    EXPECT_TRUE(Shown("Throbber"));
    for (const char* part : {"Shine", "Locked", "Glow", "Slider"}) EXPECT_FALSE(Shown(part)) << part;
    // A second tap while the claim runs does nothing.
    Tap();
    Settle(20);
    EXPECT_EQ(ClaimRequests(), 1u);
    // Position 0 means the request begins with this text, so the token sent is the one from the
    // chest.
    EXPECT_EQ(ClanRequests().back().find(R"({"ClanClaimChest":{"ClaimToken":"claim-7f3a9c"}})"), 0u);
    // A successful claim does not bring the widget back by itself; it stays inert until it is
    // given a new chest.
    EXPECT_EQ(widget_->CurrentState(), State::Disabled);
}

TEST_F(UIClanChestTest, AFailedClaimOpensTheErrorPopupAndKeepsTheLoadingLook) {
    // An error response inside a normal reply, so this is a refused claim and not a failed
    // connection.
    Answer(R"({"ClanClaimChestErrorResponse":{"Code":5}})");
    widget_->SetContent(Chest(700, 300, 700), false);
    Tap();
    Settle(20);
    const UISetupPopupException* shown = nullptr;
    for (const auto& activation : UIManager::Instance()->Activations()) {
        if (const auto* setup = activation.SetupAs<UISetupPopupException>()) shown = setup;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->WindowCaption, Localization::Get("caption_internal_error"));
    EXPECT_FALSE(shown->WindowDescription.empty());
    EXPECT_FALSE(shown->Codes.empty());
    // The claim token must not turn up in the codes or the description the player gets to see.
    for (const auto& code : shown->Codes) EXPECT_EQ(code.find("claim-7f3a9c"), std::string::npos);
    EXPECT_EQ(shown->WindowDescription.find("claim-7f3a9c"), std::string::npos);
    EXPECT_EQ(widget_->CurrentState(), State::Disabled);
    EXPECT_TRUE(Shown("Throbber"));
    // The clans page's next state ends the loading look.
    widget_->SetChest(Chest(700, 300, 700));
    EXPECT_EQ(widget_->CurrentState(), State::Ready);
    EXPECT_FALSE(Shown("Throbber"));
}

}  // namespace
}  // namespace ClanTesting

// The home page over the device's meta and the shipped lobby scenery: the back press that asks
// before quitting, the picture and the buttons pinned to the scenery's markers, the scenery and
// camera across hiding and windows, the fly-ins of a refresh, the two badges' sources, and the
// buttons and the menu tooltip.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HomePageFixture.h"
#include "base/Exceptions.h"
#include "client/features/skins/LobbyMarker.h"
#include "client/features/skins/LobbySkinService.h"
#include "client/ui/clans/profile/UIPopupProfile.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/HomePageButtons.h"
#include "client/ui/clans/mail/UIPopupMail.h"
#include "client/ui/screens/PageHome.h"
#include "client/ui/screens/UIPopupLocationSelect.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "meta/progression/LevelService.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "services/economy/IRewardManager.h"
#include "client/ui/shop/passive/UIPopupPassiveReward.h"

namespace ScreenTests {
namespace {

using Client::PageHome;

// A badge with a fixed counter that remembers when it was made.
class CountingSource final : public Client::ReminderSourceBase {
public:
    explicit CountingSource(int32_t count) : count_(count) {}
    Client::ReminderData Get() override { return Client::ReminderData::CreateCounter(count_); }
    Client::ReminderStyle GetStyle() override { return {}; }

private:
    // Set at creation and never changed, so when sources are numbered in the order they are made,
    // a sum of counters shows which ones took part.
    int32_t count_;
};

class PageHomeTest : public HomePageFixture {
protected:
    Client::ResourceObjectCameraFollower& Follower() {
        return *PageNode("Follower").GetComponent<Client::ResourceObjectCameraFollower>();
    }
    Platform::Vector3 Position(const std::string& path) { return PageNode(path).GetTransform().Position(); }
    // Works out where a button should be with the page's own follower and the LobbyImage viewport,
    // so the tests hold no fixed coordinates. The marker node must be a direct child of the
    // scenery, because it is dereferenced without a check.
    Platform::Vector3 Expected(const std::string& markerNode) {
        auto* scenery = Scenery();
        const Platform::SceneNode* marker = nullptr;
        for (const auto& child : scenery->Children()) {
            if (child->Name() == markerNode) marker = child.get();
        }
        auto viewport = Platform::RectTransform::Of(PageNode("LobbyImage"));
        return Follower().GetViewportWorldPosition(marker->GetTransform(), *viewport);
    }
    // Destroys the marker component and leaves its node, so the loop's list of children does not
    // change and Expected can still find the node by name.
    void DropMarker(const std::string& markerNode) {
        for (const auto& child : Scenery()->Children()) {
            if (child->Name() == markerNode) Engine().DestroyImmediate(*child->GetComponent<Client::LobbyMarker>());
        }
    }
    template <class T>
    std::shared_ptr<T> Popup() {
        return Client::UIManager::Instance()->FindPopup<T>();
    }
    // Clicks through the component on the node, so the test also covers the wiring from the button
    // to its handler, and not the handler alone.
    void Click(const std::string& path) { PageNode(path).GetComponent<Client::UIComponentBase>()->PerformNormalClick(); }
};

TEST_F(PageHomeTest, BackAsksBeforeQuittingAndOnlyAYesQuits) {
    auto& page = MakePage();
    EXPECT_TRUE(page.HandleBack());
    Open();
    auto popup = Popup<Client::UIPopupConfirmation>();
    ASSERT_NE(popup, nullptr);
    // The popup hands out its setup as a base type; the cast also proves that it was opened with a
    // confirmation setup.
    const auto* setup = dynamic_cast<const Client::UISetupPopupConfirmation*>(popup->Setup().get());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Caption, "Confirmation");
    EXPECT_EQ(setup->Message, "Do you want to leave the game?");
    // Declining closes the popup and quits nothing. The back press after it must bring the
    // question up again.
    popup->ButtonDeclineClicked();
    Open();
    EXPECT_EQ(Popup<Client::UIPopupConfirmation>(), nullptr);
    EXPECT_TRUE(saveAndExit_->calls.empty());

    page.HandleBack();
    Open();
    Popup<Client::UIPopupConfirmation>()->ButtonConfirmClicked();
    // Compares the whole list: one call, made with true, and none left over from the declined
    // round.
    EXPECT_EQ(saveAndExit_->calls, std::vector<bool>{true});
    const auto lines = ConsoleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Closing application"), lines.end());
}

TEST_F(PageHomeTest, TheRefreshShowsTheSceneryAndPinsTheButtonsToItsMarkers) {
    auto& page = MakePage();
    // Switched off by hand, so that finding it active afterwards proves the refresh turned it on.
    Engine().SetActive(*Scenery(), false);
    page.RefreshContent();
    EXPECT_TRUE(Scenery()->ActiveSelf());
    EXPECT_EQ(Follower().GetSceneNode(), Scenery());
    const auto texture = Follower().GetRenderTexture();
    ASSERT_TRUE(texture.IsAlive());
    EXPECT_EQ(PageNode("LobbyImage").GetComponent<Platform::RawImage>()->GetRenderTexture(), texture);
    RunFrames(1);  // the layout keeps the places
    const auto glory = Expected("GloryRoad");
    const auto chest = Expected("Chest");
    EXPECT_NEAR(Position("LobbyImage/GloryRoad").x, glory.x, 1e-3f);
    EXPECT_NEAR(Position("LobbyImage/GloryRoad").y, glory.y, 1e-3f);
    EXPECT_NEAR(Position("LobbyImage/PassiveReward").x, chest.x, 1e-3f);
    EXPECT_NEAR(Position("LobbyImage/PassiveReward").y, chest.y, 1e-3f);
    // Were both markers projected to the same place, the checks above would also pass with the two
    // buttons swapped.
    EXPECT_NE(glory.x, chest.x);

    // The fly-ins of the level's rewards, then of the currency conversion.
    ASSERT_EQ(flyIn_->Calls.size(), 2u);
    // The order counts: the level's placement comes first and the conversion's second, and a
    // single refresh starts exactly these two.
    EXPECT_EQ(flyIn_->Calls[0].Placement, Get<Meta::Managers::LevelService>().Placement());
    EXPECT_EQ(flyIn_->Calls[1].Placement, Get<Meta::Managers::IRewardManager>().ConversionPlacement());

    // Refreshing again reuses the picture's texture.
    page.RefreshContent();
    // A new texture for every refresh would leave the picture and the follower to be matched up
    // again each time.
    EXPECT_EQ(Follower().GetRenderTexture(), texture);
}

TEST_F(PageHomeTest, AMissingMarkerFailsTheRefreshAfterTheButtonsBeforeIt) {
    auto& page = MakePage();
    DropMarker("Chest");
    // Taken before the refresh, to show that the button whose marker is missing is not moved.
    const auto before = Position("LobbyImage/PassiveReward");
    try {
        page.RefreshContent();
        // FAIL returns from the test and does not throw, so the catch below sees only errors from
        // the page.
        FAIL() << "no chest marker was taken";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_EQ(error.Message(), "Chest marker is not found!");
    }
    // The glory road button is pinned before the chest marker is looked for, so the failed refresh
    // has already moved it. The passive reward button keeps its old place.
    EXPECT_NEAR(Position("LobbyImage/GloryRoad").x, Expected("GloryRoad").x, 1e-3f);
    EXPECT_EQ(Position("LobbyImage/PassiveReward"), before);

    // Both markers are gone now, and the error names the glory road, since that marker is looked
    // for first. Calling SetupRawImage directly shows that the failure comes from this step of the
    // refresh.
    DropMarker("GloryRoad");
    try {
        page.SetupRawImage();
        FAIL() << "no glory road marker was taken";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_EQ(error.Message(), "Glory road marker is not found!");
    }
}

TEST_F(PageHomeTest, WithoutSceneryThePictureAndButtonsStayAsTheyWere) {
    auto& page = MakePage();
    // Having no scenery at all is accepted, unlike scenery that lacks a marker: the refresh does
    // not throw, creates no texture and leaves the buttons where they were.
    Engine().DestroyImmediate(*Scenery());
    const auto before = Position("LobbyImage/GloryRoad");
    EXPECT_NO_THROW(page.RefreshContent());
    EXPECT_FALSE(Follower().GetRenderTexture().IsAlive());
    EXPECT_EQ(Position("LobbyImage/GloryRoad"), before);
}

TEST_F(PageHomeTest, HidingDeactivatesTheSceneryAndWindowsLeaveTheCameraOn) {
    auto& page = MakePage();
    page.RefreshContent();
    auto camera = Follower().GetCamera();
    ASSERT_NE(camera, nullptr);
    page.ButtonOpenBankClicked();
    Open();
    EXPECT_NE(Client::UIManager::Instance()->FindWindow<UIWindowBank>(), nullptr);
    EXPECT_TRUE(camera->Enabled()) << "a window on top leaves the camera alone";

    // Opening the window did not touch the camera, so it is switched off by hand. Finding it on
    // after the window closes can then only be the page's doing.
    camera->SetEnabled(false);
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(1);
    EXPECT_TRUE(camera->Enabled()) << "a closed window switches it on";

    page.SetVisibility(false);
    EXPECT_FALSE(Scenery()->ActiveSelf());
    // Hidden, the page no longer follows the windows.
    camera->SetEnabled(false);
    // The same round of opening and closing a window as above, but with the page hidden. The
    // camera staying off shows that the page no longer reacts.
    page.ButtonOpenBankClicked();
    Open();
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(1);
    EXPECT_FALSE(camera->Enabled());
}

TEST_F(PageHomeTest, TheSceneryChangingRedrawsThePictureWhileThePageLives) {
    MakePage();
    // Kept for comparing addresses only; do not dereference it after the skin update, which
    // replaces the scenery.
    auto* first = Scenery();
    // The page is hidden first: unlike its reaction to windows, following a change of scenery does
    // not depend on being visible.
    page_->GetComponent<PageHome>()->SetVisibility(false);
    skins_->UpdateCurrentSkin();
    EXPECT_NE(Scenery(), first);
    EXPECT_EQ(Follower().GetSceneNode(), Scenery());
}

TEST_F(PageHomeTest, TheHomeBadgeCombinesTwelveSourcesInOrderAndTheShopBadgeIsBoundOnce) {
    std::vector<std::string> made;
    auto& sources = Client::HomeReminderSources::Current();
    // Shared by all the makers below, so each source gets the next number in the order of
    // creation, whichever badge asks for it.
    int32_t next = 1;
    const auto maker = [&](const std::string& name) {
        // The name is copied because the returned lambda outlives the call to maker, while made
        // and next are locals of the test and can be held by reference.
        return [&made, &next, name]() -> std::shared_ptr<Client::IReminderSource> {
            made.push_back(name);
            return std::make_shared<CountingSource>(next++);
        };
    };
    sources.IdleChest = maker("IdleChest");
    sources.CampaignChest = maker("CampaignChest");
    sources.BattlePass = maker("BattlePass");
    sources.DailyQuest = maker("DailyQuest");
    sources.BankFreeOffer = [&](bool withGift, const std::string& suffix) -> std::shared_ptr<Client::IReminderSource> {
        // The gift flag and the suffix go into the record because both badges use this source: the
        // shop's reads "BankFreeOffer shop", the home badge's "BankFreeOffer gift
        // page_home_composite".
        made.push_back(std::string("BankFreeOffer ") + (withGift ? "gift " : "") + suffix);
        return std::make_shared<CountingSource>(next++);
    };
    sources.Roulette = [&](const std::string& key) -> std::shared_ptr<Client::IReminderSource> {
        made.push_back("Roulette " + key);
        return std::make_shared<CountingSource>(next++);
    };
    sources.HonorHuntAttempts = maker("HonorHuntAttempts");
    sources.HonorHuntRewards = maker("HonorHuntRewards");
    sources.Placement = maker("Placement");
    sources.Mail = maker("Mail");
    sources.PremiumCampaign = maker("PremiumCampaign");
    sources.Race = maker("Race");

    // The makers must be in place before this call, since creating the page already builds the
    // shop badge's sources.
    auto& page = MakePage();
    // Made with the page: the shop badge's two, then the mail badges of the menu.
    const std::vector<std::string> atCreation{"BankFreeOffer shop", "PremiumCampaign"};
    // Only the first two entries are fixed here, because the menu's mail badges add theirs after
    // them.
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(made.begin(), made.begin() + 2), atCreation);
    EXPECT_EQ(page.ShopReminderSource()->Get().FreeCounter, 1 + 2);
    // Starts the record and the numbering afresh, so that the home badge's sources count from 1.
    // The shop's two sources keep the numbers they already have.
    made.clear();
    next = 1;

    const auto source = page.ReminderSource();
    EXPECT_EQ(made, (std::vector<std::string>{"IdleChest", "CampaignChest", "BattlePass", "DailyQuest",
                                              "BankFreeOffer gift page_home_composite", "Roulette PageHome",
                                              "HonorHuntAttempts", "HonorHuntRewards", "Placement", "Mail",
                                              "PremiumCampaign", "Race"}));
    // 12 * 13 / 2 = 78, so a source left out of the sum or added twice would show.
    EXPECT_EQ(source->Get().FreeCounter, 78) << "1 + 2 + ... + 12";
    EXPECT_EQ(page.ReminderSource(), source) << "built once";
    page.RefreshContent();
    // Still twelve after the refresh: neither badge has made any source again.
    EXPECT_EQ(made.size(), 12u) << "the shop badge is not bound again";
}

TEST_F(PageHomeTest, TheButtonsOpenTheShopTheGloryRoadAndThePassiveReward) {
    MakePage();
    Click("Shop");
    Open();
    auto bank = Client::UIManager::Instance()->FindWindow<UIWindowBank>();
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->Setup()->AnalyticsMetadata.has_value());
    EXPECT_EQ(bank->Setup()->AnalyticsMetadata->Source, "button_open_bank");

    Click("LobbyImage/GloryRoad");
    Click("LobbyImage/PassiveReward");
    Open();
    EXPECT_NE(Popup<Client::UIPopupPassiveReward>(), nullptr);
    // Other events may be reported along the way, so the two clicks are searched for and the list
    // is not compared as a whole.
    const auto reported = Reported();
    // The glory road is still locked for this player, and the click is reported all the same,
    // marked as not available.
    EXPECT_NE(std::find(reported.begin(), reported.end(), "glory_road_click ClickPlace=Lobby IsAvailable=false"),
              reported.end());
    EXPECT_NE(std::find(reported.begin(), reported.end(), "passive_reward_lobby_click"), reported.end());
}

TEST_F(PageHomeTest, TheMenuTooltipOpensEachPopupAndHides) {
    MakePage();
    auto& tooltipNode = PageNode("Menu/Tooltip");
    auto tooltip = tooltipNode.GetComponent<Client::UIMenuTooltip>();
    auto menu = PageNode("MenuButton").GetComponent<Client::UIMenuButton>();
    // The same button object is expected on both sides, since the tooltip has to know which button
    // opens it.
    EXPECT_EQ(tooltip->OpenButton(), menu) << "the menu button ignores the tap that hid the tooltip";

    struct Case {
        const char* Button;
        // A callable and not a type, because each popup is looked up by its own template argument;
        // it captures the fixture to reach Popup.
        std::function<bool()> Opened;
    };
    const std::vector<Case> cases{
        {"Profile", [this] { return Popup<Client::UIPopupProfile>() != nullptr; }},
        {"Settings", [this] { return Popup<Client::UIPopupSettings>() != nullptr; }},
        {"Locations", [this] { return Popup<Client::UIPopupLocationSelect>() != nullptr; }},
        {"Mail", [this] { return Popup<Client::UIPopupMail>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        // Opened anew for every case, because choosing an entry hides the tooltip.
        menu->PerformNormalClick();
        EXPECT_TRUE(tooltipNode.ActiveSelf());
        Click(std::string("Menu/Tooltip/") + c.Button);
        // Checked before Open, so the tooltip must hide within the click itself and not wait for
        // the popup.
        EXPECT_FALSE(tooltipNode.ActiveSelf());
        Open();
        EXPECT_TRUE(c.Opened());
        // Clears the popup away, so that the next round starts from the bare page.
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace ScreenTests

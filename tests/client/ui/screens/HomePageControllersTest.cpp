// The home page's column controllers over the device's meta: the special offers with their
// 60 s refresh, the races by their events only, the default widgets' views, and the shop
// opened by repeated taps on the home tab.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HomePageFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/HomePageControllers.h"
#include "client/ui/screens/PageHome.h"
#include "client/ui/screens/UIWidgetChests.h"
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "config/IConfig.h"
#include "config/IConfigManager.h"
#include "config/economy/IPlacementOffer.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "meta/progression/RaceEvents.h"
#include "records/progression/RaceSaveData.h"

namespace ScreenTests {
namespace {

// The base of all times in these tests: the cloud clock starts at or just after it, and the races'
// start and finish times are offsets from it.
constexpr int64_t Start = 1'800'000'000;

// One object plays the config, its lobby part and its offer part, so a plain pointer to it can
// stand in a placement source. Its key also serves as analytics key and in-app id, so a widget can
// be traced back to its placement by name.
class TestPlacement final : public Model::Configs::IConfig,
                            public Model::Configs::IPlacementLobby,
                            public Model::Configs::IPlacementOffer {
public:
    TestPlacement(std::string key, Model::Configs::ResourceBundleTemplateConfig* art) : key_(std::move(key)), art_(art) {}
    std::string_view ConfigName() const override { return "testPlacement"; }
    const std::string& Key() const override { return key_; }
    std::string AnalyticsKey() const override { return key_; }
    std::string AnalyticsType() const override { return "special"; }
    std::string AnalyticsInappId() const override { return key_; }
    Model::Configs::ResourceBundleSpriteConfig* GetLobbyIcon() const override { return nullptr; }
    Model::Configs::ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return art_; }
    void ClickAction(IPlacementLobby::Locator&) const override {}
    int64_t GetRemainingTime(IPlacementLobby::Locator&) const override { return -1; }
    bool IsShowReminder(IPlacementLobby::Locator&) const override { return false; }
    bool IsAvailableForActivation(IPlacementOffer::Locator&) const override { return true; }
    // Answers from a field the test can flip between refreshes, and notes the time it was asked
    // with, so a test can check that the controller passes the cloud clock's time. The method is
    // const, hence the mutable field.
    bool IsAvailableForWidget(IPlacementOffer::Locator&, int64_t now) const override {
        seenNow = now;
        return available;
    }
    const IConfig* Config() const override { return this; }

    bool available = true;
    mutable int64_t seenNow = 0;

private:
    std::string key_;
    // Borrowed from the config table, not owned.
    Model::Configs::ResourceBundleTemplateConfig* art_;
};

// A default widget of the test: a template key, a side and a place.
class TestWidget final : public Client::Widget {
public:
    // A missing key and an empty key are both allowed, and both mean that no view can be made. A
    // position of -1 stands for no fixed place.
    TestWidget(std::optional<std::string> key, int32_t position, bool isLeftSide)
        : Client::Widget(position, false, isLeftSide), key_(std::move(key)) {}
    std::optional<std::string> TemplateKey() const override { return key_; }
    bool IsAvailable() const override { return true; }
    std::optional<std::string> AnalyticsKey() const override { return std::nullopt; }
    std::optional<std::string> AnalyticsType() const override { return std::nullopt; }
    std::string AnalyticsCategory() const override { return CategoryNonOffer; }
    std::string AnalyticsInappId() const override { return {}; }

private:
    std::optional<std::string> key_;
};

// Helpers over the page's nodes. Those that go through PageNode dereference page_, so MakePage
// must come first; SaveRace and BankWindows work without a page.
class HomePageControllersTest : public HomePageFixture {
protected:
    Client::UISpecialOffersController& Offers() {
        return *PageNode("Left").GetComponent<Client::UISpecialOffersController>();
    }
    Client::UIRaceWidgetController& Races() { return *PageNode("Left").GetComponent<Client::UIRaceWidgetController>(); }
    Client::UIPageHomeSliderShopController& Shortcut() {
        return *PageNode("ShopShortcut").GetComponent<Client::UIPageHomeSliderShopController>();
    }
    // Looks up a template row that exists in the config, so that a test placement has something to
    // show. The row belongs to the table, and the placements share it.
    Model::Configs::ResourceBundleTemplateConfig* Art() {
        Model::Configs::ResourceBundleTemplateConfig* row = nullptr;
        Get<Model::Configs::IConfigManager>().ResourceBundleTemplateTable()->TryGetValue("lobby_ember_valley", row);
        return row;
    }
    // Lists the offers in the order of the left column. Other kinds of widget share that column
    // and are skipped by the component check.
    std::vector<std::string> OfferKeys() {
        std::vector<std::string> keys;
        for (const auto* node : Children("Left")) {
            if (auto widget = node->GetComponent<Client::UIWidgetOfferOfPlacement>()) {
                keys.push_back(*widget->GetAnalyticsName());
            }
        }
        return keys;
    }
    // Counts only what a player would see in the column: inactive nodes are left out, and so are
    // destroyed ones that still hang under the parent. The order is the order of the children,
    // which the placement test relies on.
    std::vector<const Platform::SceneNode*> Children(const std::string& path) {
        std::vector<const Platform::SceneNode*> shown;
        for (const auto& child : PageNode(path).Children()) {
            if (child->ActiveSelf() && !child->IsDestroyed()) shown.push_back(child.get());
        }
        return shown;
    }
    size_t BankWindows() {
        size_t count = 0;
        for (const auto& window : Client::UIManager::Instance()->OpenedWindows()) {
            count += dynamic_cast<UIWindowBank*>(window.get()) != nullptr ? 1 : 0;
        }
        return count;
    }
    // Writes straight into the save section and publishes nothing, so the race column learns of
    // the race only when the test sends the event. The announce time is the same for every race;
    // start and finish decide whether it is over.
    void SaveRace(const std::string& id, int64_t start, int64_t finish) {
        Meta::Managers::SaveData::Race::RaceServiceSaveDataEntry race;
        race.RaceId = id;
        race.RaceConfigId = "race_temple";
        race.StartAt = start;
        race.AnnounceDuration = 3600;
        race.FinishAt = finish;
        Section<Meta::Managers::SaveData::Race::RaceSaveData>().Races.push_back(race);
    }
};

// Walks through the ways the column gets refreshed: a direct call, the timer, the placements event
// and being shown again.
TEST_F(HomePageControllersTest, OffersShowWhileAvailableForWidgetsAndGoAtTheNextTickOrChange) {
    MakePage();
    TestPlacement first("first", Art());
    TestPlacement hidden("hidden", Art());
    TestPlacement second("second", Art());
    hidden.available = false;
    // The clock must run before the first refresh, because the controller hands its time to the
    // placements.
    cloud_->Initialize(Start);
    // The source returns all three placements on every call; dropping the unavailable ones is the
    // controller's work. It points at the locals, so a changed available field counts from the
    // next refresh.
    Offers().SetPlacementSource([&] {
        return std::vector<const Model::Configs::IConfig*>{&first, &hidden, &second};
    });
    Offers().RefreshOffers();
    EXPECT_EQ(OfferKeys(), (std::vector<std::string>{"first", "second"}));
    EXPECT_GE(first.seenNow, Start);

    first.available = false;
    // Thirty frames of one second stay under the 60 s period, so the stale offer remains. The next
    // 31 bring the sum to 61 and pass it once.
    RunFrames(30, 1.0);
    EXPECT_EQ(OfferKeys().size(), 2u) << "before the minute is up";
    RunFrames(31, 1.0);
    EXPECT_EQ(OfferKeys(), std::vector<std::string>{"second"});

    second.available = false;
    // Only one short frame follows, far less than a minute, so it is the event and not the timer
    // that removes the offer.
    Client::EventPlacementsChanged changed;
    Client::ServiceBus::Instance().Publish(changed);
    RunFrames(1);
    EXPECT_TRUE(OfferKeys().empty());

    // Hidden, the minute's refresh stops.
    first.available = true;
    page_->GetComponent<Client::PageHome>()->SetVisibility(false);
    RunFrames(61, 1.0);
    // No frame runs between this call and the check, so showing the page must refresh the column
    // at once and not wait for the timer.
    page_->GetComponent<Client::PageHome>()->SetVisibility(true);
    EXPECT_EQ(OfferKeys(), std::vector<std::string>{"first"}) << "refreshed when shown again";
}

// The clock stands at Start + 60. The first race started 60 s ago and ends a day after Start; the
// second ended 160 s ago and must not show.
TEST_F(HomePageControllersTest, RacesFollowTheirEventsOnlyAndShowWhileAnnouncedOrRunning) {
    cloud_->Initialize(Start + 60);
    // Both races are saved before the page exists. An empty column after MakePage then shows that
    // the page did not read them by itself.
    SaveRace("announced", Start, Start + 86400);
    SaveRace("finished", Start - 200000, Start - 100);
    MakePage();
    EXPECT_TRUE(Races().ShownWidgets().empty()) << "no refresh on show";

    // The event names both races but one widget appears, so the controller must check each race's
    // times and not trust the list of ids.
    Meta::BusEvents::EventRaceChanged changed({"announced", "finished"});
    Client::ServiceBus::Instance().Publish(changed);
    RunFrames(1);
    ASSERT_EQ(Races().ShownWidgets().size(), 1u);
    EXPECT_EQ(Races().ShownWidgets()[0]->TimerName(), "UIWidgetRace_announced");

    // Neither hiding and showing the page nor a loaded game may drop the widget or add a second
    // one for the same race.
    page_->GetComponent<Client::PageHome>()->SetVisibility(false);
    page_->GetComponent<Client::PageHome>()->SetVisibility(true);
    EXPECT_EQ(Races().ShownWidgets().size(), 1u);
    Client::EventGameLoaded loaded;
    Client::ServiceBus::Instance().Publish(loaded);
    RunFrames(1);
    EXPECT_EQ(Races().ShownWidgets().size(), 1u);
}

// The widgets are added before MakePage, since the page makes their views as it comes up. The two
// without a usable template key must be passed over without stopping the others.
TEST_F(HomePageControllersTest, DefaultWidgetsGetViewsOnTheirSideInTheirPlaces) {
    widgets_->AddDefaultWidget(std::make_shared<TestWidget>(std::nullopt, 0, true));
    widgets_->AddDefaultWidget(std::make_shared<TestWidget>("", 0, true));
    widgets_->AddDefaultWidget(std::make_shared<Client::WidgetChests>(1, false, false));
    widgets_->AddDefaultWidget(std::make_shared<TestWidget>("UIWidgetChests", -1, false));
    widgets_->AddDefaultWidget(std::make_shared<TestWidget>("UIWidgetChests", 0, false));
    MakePage();
    const auto& defaults = widgets_->DefaultWidgets();
    EXPECT_EQ(defaults[0]->View, nullptr);
    EXPECT_EQ(defaults[1]->View, nullptr);
    // Asserted and not just expected, because the views are dereferenced below. The loop starts at
    // 2, after the two keyless widgets.
    for (size_t i = 2; i < defaults.size(); ++i) ASSERT_NE(defaults[i]->View, nullptr) << i;
    // The right column got the places 1, -1 and 0 in the order of adding, so the shown order is
    // index 4, then 2, then 3.
    const auto right = Children("Right");
    ASSERT_EQ(right.size(), 3u);
    // The first goes to place 1; the one without a place stays last; the last goes to place 0.
    EXPECT_EQ(right[0], defaults[4]->View->Node());
    EXPECT_EQ(right[1], defaults[2]->View->Node());
    EXPECT_EQ(right[2], defaults[3]->View->Node());
    // Both left-side widgets had no template, so they must not leave an empty node behind either.
    EXPECT_TRUE(Children("Left").empty());
}

// The counter starts at 2 on a new page and is cleared by a page or screen switch. Taps on another
// tab leave it alone.
TEST_F(HomePageControllersTest, RepeatedHomeTapsOpenTheShopOnTheThirdTapAfterASwitchThenEverySecond) {
    MakePage();
    EXPECT_EQ(Shortcut().Counter(), 2);
    Shortcut().OnTabClicked(0);
    EXPECT_EQ(Shortcut().Counter(), 2) << "another tab";

    Client::EventPageSwitched switched(Client::PageIdentifier::Main);
    // The counter is read right after Publish with no frame run, so the reset must happen inside
    // the handler.
    Client::ServiceBus::Instance().Publish(switched);
    EXPECT_EQ(Shortcut().Counter(), 0);
    std::vector<size_t> opened;
    for (int tap = 1; tap <= 5; ++tap) {
        Shortcut().OnTabClicked(2);
        // The window opens asynchronously. Without these frames the count would be taken too early
        // and the third tap would seem to open nothing.
        Open();
        opened.push_back(BankWindows());
    }
    // The shop is persistent: the fifth tap opens the same window again.
    EXPECT_EQ(opened, (std::vector<size_t>{0, 0, 1, 1, 1}));
    auto bank = Client::UIManager::Instance()->FindWindow<UIWindowBank>();
    ASSERT_NE(bank, nullptr);
    // The source in the setup tells the analytics that the shop was opened from the home button.
    EXPECT_EQ(bank->Setup()->AnalyticsMetadata->Source, "button_home");

    Client::EventScreenSwitched screen(Client::ScreenIdentifier::Menu);
    Client::ServiceBus::Instance().Publish(screen);
    EXPECT_EQ(Shortcut().Counter(), 0);
}

// The pass offer placement shows from the first pass level.
class PassWidgetsTest : public HomePageControllersTest {
protected:
    // Done in the constructor because the test framework calls SetUp only afterwards: the changed
    // file is then in place before the services are built over the config.
    PassWidgetsTest() {
        config_.SetFile("/common/placementLobbyBattlepass.json",
                        R"({"lobby_battlepass_offer": {"key": "lobby_battlepass_offer", "MinBattlepassLevel": 0}})");
    }
};

// The two controllers treat their widgets differently: a pass refresh destroys the node and makes
// another, while an offer refresh must hand back the very same widget object.
TEST_F(PassWidgetsTest, PassWidgetsAreMadeAnewOnEachRefreshWhileOfferWidgetsAreReused) {
    MakePage();
    auto& passes = *PageNode("Left").GetComponent<Client::UIBattlePassWidgetsController>();
    ASSERT_EQ(passes.UsedCount(), 1);
    const auto first = Children("Left");
    ASSERT_EQ(first.size(), 1u);
    // The handle is kept because the node is about to be destroyed. It can still be asked whether
    // the node lives, where the plain pointer could not be used.
    const auto firstHandle = first[0]->Handle();
    passes.RefreshWidgets();
    // Gives the engine a frame to finish the destruction before the handle is asked.
    RunFrames(1);
    EXPECT_FALSE(firstHandle.IsAlive()) << "destroyed, not pooled";
    EXPECT_EQ(passes.UsedCount(), 1);
    EXPECT_EQ(Children("Left").size(), 1u);

    TestPlacement offer("offer", Art());
    Offers().SetPlacementSource([&] { return std::vector<const Model::Configs::IConfig*>{&offer}; });
    Offers().RefreshOffers();
    // A copy of the list, so it still holds the old pointers after the second refresh and can be
    // compared with the new ones.
    const auto shown = Offers().ShownWidgets();
    ASSERT_EQ(shown.size(), 1u);
    Offers().RefreshOffers();
    RunFrames(1);
    ASSERT_EQ(Offers().ShownWidgets().size(), 1u);
    EXPECT_EQ(Offers().ShownWidgets()[0], shown[0]) << "the pool's widget again";
}

TEST_F(HomePageControllersTest, TapsWhileAnotherPageShowsDoNotCount) {
    MakePage();
    // Moves away from the home page first. The four taps that follow would be enough to open the
    // shop if they counted, since three suffice after a switch.
    Pages().SwitchPageWithoutAnimation(Client::PageIdentifier::Territory);
    RunFrames(1);
    for (int tap = 0; tap < 4; ++tap) Shortcut().OnTabClicked(2);
    EXPECT_EQ(Shortcut().Counter(), 0);
    // Frames for an asynchronous window to appear; without them a count of zero would prove
    // nothing.
    Open();
    EXPECT_EQ(BankWindows(), 0u);
}

}  // namespace
}  // namespace ScreenTests

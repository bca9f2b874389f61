// The page controller over our page layout: the tab positions it must give, the slides in
// both directions, a switch during a slide, the instant switch and the failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "platform/ui/RectTransform.h"

namespace ScreenTests {
namespace {

using Client::PageIdentifier;

// Collects the page switches announced while it lives, so create it after any switch that should
// not count. The bus gets the object's address, so the destructor must unsubscribe, and a copy
// would not be subscribed.
struct PageRecord {
    PageRecord() { Client::ServiceBus::Instance().Subscribe<Client::EventPageSwitched>(this, &PageRecord::On); }
    ~PageRecord() { Client::ServiceBus::Instance().Unsubscribe<Client::EventPageSwitched>(this, &PageRecord::On); }
    void On(Client::EventPageSwitched& event) { pages.push_back(event.PageIdentifier()); }
    std::vector<PageIdentifier> pages;
};

class PageControllerTest : public ScreensFixture {
protected:
    float AnchoredX(const std::string& page) {
        return Platform::RectTransform::Of(At("Menu/Pages/" + page))->AnchoredPosition().x;
    }
    bool Visible(const std::string& page) { return At("Menu/Pages/" + page).ActiveSelf(); }
    // The layout's width and the resting place of a shown page, which is half of it: 1080 / 2 =
    // 540. A page outside the screen stands at W on the right or at -W on the left.
    static constexpr float W = 1080.0f;
    static constexpr float Shown = 540.0f;
};

TEST_F(PageControllerTest, TheLayoutGivesEachPageTheTabOfItsNumber) {
    const auto pages = Pages().Pages();
    ASSERT_EQ(pages.size(), 5u);
    for (auto page : pages) {
        ASSERT_NE(Pages().Entry(page), nullptr);
        // The tab position equals the number of the identifier, which is what lets the tests below
        // pass plain tab numbers.
        EXPECT_EQ(Pages().Entry(page)->Position, static_cast<int32_t>(page));
        EXPECT_NE(Pages().GetPage(page), nullptr);
    }
}

TEST_F(PageControllerTest, TheShownPagesTabOnlyRefreshesIt) {
    PageRecord record;
    // Main may already have been refreshed on the way here, so the test compares with this count
    // instead of zero.
    const int refreshes = Page("Main").refreshes;
    // Tab 2 is Main, the page already shown. It gets its own kind of refresh, with no slide and no
    // event.
    Pages().SwitchPageOnSliderButtonOrder(2);
    EXPECT_EQ(Page("Main").openedRefreshes, 1);
    EXPECT_EQ(Page("Main").refreshes, refreshes);
    EXPECT_FALSE(Pages().IsSliding());
    EXPECT_TRUE(record.pages.empty());
}

TEST_F(PageControllerTest, ASlideRunsLeftToAHigherTabAndRightToALowerOne) {
    PageRecord record;
    Pages().SwitchPage(PageIdentifier::Arena);
    // Checked before a frame has run: the incoming page is already at its starting edge and
    // refreshed, and both pages are visible for the length of the slide.
    EXPECT_EQ(AnchoredX("Arena"), W);
    EXPECT_TRUE(Visible("Arena"));
    EXPECT_TRUE(Visible("Main"));
    EXPECT_EQ(Page("Arena").refreshes, 1);
    // Twenty frames are enough for a slide to finish; only then is the page that left hidden.
    RunFrames(20);
    EXPECT_EQ(AnchoredX("Arena"), Shown);
    EXPECT_EQ(AnchoredX("Main"), -W);
    EXPECT_FALSE(Visible("Main"));

    // Territory has a lower tab than Arena, so the directions swap: it enters from -W while Arena
    // leaves to W.
    Pages().SwitchPage(PageIdentifier::Territory);
    EXPECT_EQ(AnchoredX("Territory"), -W);
    RunFrames(20);
    EXPECT_EQ(AnchoredX("Arena"), W);
    EXPECT_EQ(AnchoredX("Territory"), Shown);
    EXPECT_FALSE(Visible("Arena"));
    EXPECT_EQ(record.pages, (std::vector<PageIdentifier>{PageIdentifier::Arena, PageIdentifier::Territory}));
    EXPECT_EQ(Pages().CurrentPage(), PageIdentifier::Territory);
}

TEST_F(PageControllerTest, ASecondSwitchCompletesTheRunningSlideFirst) {
    Pages().SwitchPage(PageIdentifier::Arena);
    // After two frames the slide from Main to Arena is still under way.
    RunFrames(2);
    Pages().SwitchPage(PageIdentifier::Clans);
    // No frame has run since the second switch, so Main was put at its end place and hidden within
    // the call. Clans has a lower tab than Arena and so starts at -W, while Arena, now the page
    // leaving, stays visible until the new slide ends.
    EXPECT_FALSE(Visible("Main"));
    EXPECT_EQ(AnchoredX("Main"), -W);
    EXPECT_EQ(AnchoredX("Clans"), -W);
    EXPECT_TRUE(Visible("Arena"));
    RunFrames(20);
    EXPECT_EQ(AnchoredX("Arena"), W);
    EXPECT_FALSE(Visible("Arena"));
    EXPECT_EQ(AnchoredX("Clans"), Shown);
    EXPECT_TRUE(Visible("Clans"));
}

TEST_F(PageControllerTest, TheTabBarDrivesTheSwitchAndAnUnknownTabGoesToTheTerritory) {
    Pages().SwitchPageExternal(PageIdentifier::Heroes);
    EXPECT_EQ(Pages().CurrentPage(), PageIdentifier::Heroes);
    RunFrames(20);
    // There are five tabs, so 9 matches none of them and the switch falls back to Territory.
    Pages().SwitchPageOnSliderButtonOrder(9);
    EXPECT_EQ(Pages().CurrentPage(), PageIdentifier::Territory);
}

TEST_F(PageControllerTest, TheInstantSwitchPlacesTheRootInTheWorld) {
    PageRecord record;
    Pages().SwitchPageWithoutAnimation(PageIdentifier::Clans);
    // No frames are run here: the other four pages are hidden and Clans is in place as soon as the
    // call returns, and the switch is still announced once.
    for (const char* page : {"Territory", "Heroes", "Main", "Arena"}) EXPECT_FALSE(Visible(page)) << page;
    EXPECT_TRUE(Visible("Clans"));
    EXPECT_FLOAT_EQ(At("Menu/Pages/Clans").GetTransform().Position().x, Shown);
    EXPECT_EQ(record.pages, std::vector<PageIdentifier>{PageIdentifier::Clans});
}

TEST_F(PageControllerTest, MissingPagesFailAsTheirOperationsSay) {
    // A number that no page of the layout has, to reach the failure path of each operation.
    const auto missing = static_cast<PageIdentifier>(7);
    try {
        static_cast<void>(Pages().GetPage(missing));
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "7 is not valid! Only Territory,Heroes,Main,Clans,Arena available at current time");
    }
    PageRecord record;
    // The animated switch ignores a missing page: Main stays current and no event goes out.
    Pages().SwitchPage(missing);
    EXPECT_EQ(Pages().CurrentPage(), PageIdentifier::Main);
    Pages().SwitchPageWithoutAnimation(missing);
    // The instant switch behaves differently with the same number: it leaves all five pages
    // hidden, logs an error and announces nothing.
    for (const char* page : {"Territory", "Heroes", "Main", "Clans", "Arena"}) EXPECT_FALSE(Visible(page)) << page;
    EXPECT_TRUE(record.pages.empty());
    bool logged = false;
    // Only the method's name is looked for, so the rest of the logged line may change freely.
    for (const auto& line : ConsoleErrors()) logged |= line.find("SwitchPageWithoutAnimation") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace ScreenTests

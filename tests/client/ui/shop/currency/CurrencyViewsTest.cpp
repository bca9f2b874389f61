// The bar's counters: when each shows, what it reads, how it reacts to a change, and where
// its buy button leads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyBarFixture.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/currency/UICurrencyViews.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/Transform.h"

namespace CurrencyBarTests {

// The shop window as the buy buttons find it by name.
class UIWindowBankStandIn final : public Client::UIWindowBase<Client::UISetupWindowBank> {
public:
    ~UIWindowBankStandIn() override;
    // Points at a setup this class does not own. It stays null until the window opens, and tests
    // read it while the window is still open.
    const Client::UISetupWindowBank* Setup = nullptr;
    static const Platform::SerializedMembers<UIWindowBankStandIn>& Serialized() {
        static const Platform::SerializedMembers<UIWindowBankStandIn> members{};
        return members;
    }

protected:
    // Keeps the address and returns true for whatever setup arrives, so the test can look at
    // exactly what the buy button passed on.
    bool SetContent(Client::UISetupWindowBank& setup) override {
        Setup = &setup;
        return true;
    }
};

UIWindowBankStandIn::~UIWindowBankStandIn() = default;

// The pass window as the pass bar's button finds it by name; it logs what an open one is asked.
class UIWindowPassStandIn final : public Client::UIWindowBase<Client::UISetupWindowBattlePassAndQuests>,
                                  public Client::IBattlePassWindow {
public:
    ~UIWindowPassStandIn() override;
    // Together with the public SetContent and PlayEffects this records a refresh of an already
    // open window, one log entry per call, in call order.
    void ClearEffects() override { Log.push_back("clear"); }
    // The interface hands over the abstract setup, so its real type must be tested. The cast gives
    // null for another type or a null pointer, logged as -2; that keeps it apart from -1, which a
    // proper setup carries when no level is eligible.
    void SetContent(const std::shared_ptr<Client::AbstractUISetup>& setup) override {
        const auto* pass = dynamic_cast<const Client::UISetupWindowBattlePassAndQuests*>(setup.get());
        Log.push_back("content " + std::to_string(pass != nullptr ? pass->Level : -2));
    }
    void PlayEffects() override { Log.push_back("play"); }
    static const Platform::SerializedMembers<UIWindowPassStandIn>& Serialized() {
        static const Platform::SerializedMembers<UIWindowPassStandIn> members{};
        return members;
    }
    // One text per call, oldest first. Opening and refreshing write to the same list, so a test
    // can compare the whole sequence at once.
    std::vector<std::string> Log;

protected:
    // The typed overload runs when the window is opened, and its "opened" entry differs from the
    // "content" entry of a refresh. The page is cast to int because std::to_string takes no scoped
    // enum.
    bool SetContent(Client::UISetupWindowBattlePassAndQuests& setup) override {
        Log.push_back("opened page " + std::to_string(static_cast<int>(setup.Page)) + " level " + std::to_string(setup.Level));
        return true;
    }
};

UIWindowPassStandIn::~UIWindowPassStandIn() = default;

}  // namespace CurrencyBarTests

EMBER_TYPE_NAME(CurrencyBarTests::UIWindowBankStandIn, "Client.UIWindowBank")
EMBER_TYPE_NAME(CurrencyBarTests::UIWindowPassStandIn, "Client.UIWindowBattlePassAndQuests")

namespace CurrencyBarTests {
namespace {

using Client::CurrencyVisibilityEntry;
using Client::CurrencyVisibilitySet;
using Client::PageIdentifier;
using Client::ScreenIdentifier;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class CurrencyViewsTest : public CurrencyBarFixture {};

// One row of the visibility table. Rows are filled by position, so a change in the order of the
// fields must be carried into each row.
struct VisibilityCase {
    std::string Name;
    // The top overlay: none, a set, or an overlay without a set.
    enum class Overlay { None, Popup, Window, WindowWithoutSet } Kind;
    // Read only for Popup and Window rows; the other kinds leave it empty.
    CurrencyVisibilitySet Set;
    ScreenIdentifier Screen;
    PageIdentifier Page;
    bool BattleSettings;
    // Soft, hard, hunt medal, talent.
    std::vector<bool> Visible;
};

// One bar goes through all the rows: set the lobby, open the overlay if there is one, run a frame,
// compare the four counters, then close everything.
TEST_F(CurrencyViewsTest, EachCounterShowsByTheTopOverlaysSetElseByThePageOrScreen) {
    using O = VisibilityCase::Overlay;
    // Each overlay row with a set sits on a page whose own rule gives another answer. Territory
    // alone hides every counter, so the coins popup there proves that the set decides; Main alone
    // shows soft and hard, so the medal popup there proves that the set also hides. Coins or Gems
    // alone brings up both soft and hard.
    const std::vector<VisibilityCase> cases{
        {"medal popup", O::Popup, {CurrencyVisibilityEntry::HuntMedal}, ScreenIdentifier::Menu, PageIdentifier::Main, false,
         {false, false, true, false}},
        {"coins popup", O::Popup, {CurrencyVisibilityEntry::Coins}, ScreenIdentifier::Menu, PageIdentifier::Territory, false,
         {true, true, false, false}},
        {"gems window", O::Window, {CurrencyVisibilityEntry::Gems}, ScreenIdentifier::Menu, PageIdentifier::Territory, false,
         {true, true, false, false}},
        {"talents window", O::Window, {CurrencyVisibilityEntry::Talents}, ScreenIdentifier::Menu, PageIdentifier::Main, false,
         {false, false, false, true}},
        {"main page", O::None, {}, ScreenIdentifier::Menu, PageIdentifier::Main, false, {true, true, false, false}},
        {"heroes page", O::None, {}, ScreenIdentifier::Menu, PageIdentifier::Heroes, false, {true, true, false, false}},
        {"territory page", O::None, {}, ScreenIdentifier::Menu, PageIdentifier::Territory, false, {false, false, false, false}},
        {"arena page", O::None, {}, ScreenIdentifier::Menu, PageIdentifier::Arena, false, {false, false, false, false}},
        {"battle settings", O::None, {}, ScreenIdentifier::Game, PageIdentifier::Territory, true, {true, true, false, false}},
        {"battle", O::None, {}, ScreenIdentifier::Game, PageIdentifier::Main, false, {false, false, false, false}},
        {"window without set, main", O::WindowWithoutSet, {}, ScreenIdentifier::Menu, PageIdentifier::Main, false,
         {true, true, false, false}},
        {"window without set, clans", O::WindowWithoutSet, {}, ScreenIdentifier::Menu, PageIdentifier::Clans, false,
         {false, false, false, false}},
    };
    // Built once, before the loop, so the rows also check that a counter changes back from the
    // state the row before left it in.
    MakeBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        lobby_->Screen = c.Screen;
        lobby_->Page = c.Page;
        lobby_->BattleSettings = c.BattleSettings;
        if (c.Kind == O::Popup) OpenPopup(c.Set);
        if (c.Kind == O::Window) OpenWindow(c.Set);
        // Passing nullopt means the window names no set at all, and the page rule applies as if
        // nothing were open: Main shows soft and hard, Clans shows nothing.
        if (c.Kind == O::WindowWithoutSet) OpenWindow(std::nullopt);
        // The counters take up the new lobby and overlay state in a frame, so reading them before
        // this would give the previous row's result.
        RunFrames(1);
        // The outer parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        EXPECT_EQ((std::vector<bool>{Shown("Soft"), Shown("Hard"), Shown("HuntMedal"), Shown("Talent")}), c.Visible);
        // An overlay left open would still be the top one in the next row and decide its result,
        // so both kinds are closed and a frame is run before going on.
        Client::UIManager::Instance()->CloseAllPopups();
        Client::UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
    }
}

TEST_F(CurrencyViewsTest, TheLuckyCardPopupHidesThePlusMarksButNotTheBuyButtons) {
    MakeBar();
    // Checked before the popup opens, so the later false is known to be a change and not the
    // mark's starting state.
    EXPECT_TRUE(BarNode("Bar/Soft/Contents/Buy/Plus").ActiveSelf());
    OpenOverlay<UIPopupLuckyCardStandIn>(true);
    // Over a popup without a set the page rule holds: Main shows the counters.
    RunFrames(1);
    EXPECT_TRUE(Shown("Soft"));
    EXPECT_FALSE(BarNode("Bar/Soft/Contents/Buy/Plus").ActiveSelf());
    EXPECT_FALSE(BarNode("Bar/Hard/Contents/Buy/Plus").ActiveSelf());
    // Only the child node with the plus goes away; its parent, the buy button, stays active.
    EXPECT_TRUE(BarNode("Bar/Soft/Contents/Buy").ActiveSelf());
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    // The mark has to come back by itself once the popup is closed.
    EXPECT_TRUE(BarNode("Bar/Soft/Contents/Buy/Plus").ActiveSelf());
}

TEST_F(CurrencyViewsTest, CaptionsUseShortNumbersAndTheCurrenciesLimits) {
    // Amounts are keyed by the address of the currency's config, so Currency must give back the
    // same object for each call with the same key. They are set before the bar is built so that
    // the first captions already hold them.
    wallet_->Amounts[&Currency("hard")] = 2'500'000;
    wallet_->Amounts[&Currency("talent")] = 7;
    MakeBar();
    // 8000 is still written in full, while 25,500 below becomes 25.5k and 2,500,000 becomes 2.5M.
    EXPECT_EQ(Caption("Soft"), "8000");
    EXPECT_EQ(Caption("Hard"), "2.5M");
    // This counter adds the currency's limit after a slash. The limit is read from the config, so
    // the test holds when that number is changed.
    EXPECT_EQ(Caption("Talent"), "7/" + std::to_string(Currency("talent").MaxValue()));
    wallet_->Amounts[&Currency("hard")] = 25'500;
    RunFrames(1);
    EXPECT_EQ(Caption("Hard"), "25.5k");
}

// The counter starts at 8000. The first half changes it in view, the second half while it is
// hidden, to show that the caption and the shake both wait until it is visible again.
TEST_F(CurrencyViewsTest, AChangeShakesOnceAndAHiddenCounterCatchesUpWhenShownAgain) {
    MakeBar();
    auto& target = BarNode("Bar/Soft/Contents");
    wallet_->Amounts[&Currency("soft")] = 8100;
    RunFrames(1);
    EXPECT_EQ(Caption("Soft"), "8100");
    // The caption is right after one frame, but the scale is looked at a few frames into the
    // shake, where it differs from one.
    RunFrames(3);
    EXPECT_NE(target.GetTransform().LocalScale(), Platform::Vector3::One());
    RunFrames(20);  // past the 0.3 s shake
    // The scale must return to exactly one, or each change would leave the counter slightly larger
    // or smaller.
    EXPECT_EQ(target.GetTransform().LocalScale(), Platform::Vector3::One());

    lobby_->Page = PageIdentifier::Territory;
    RunFrames(1);
    // An assertion that stops the test, because the checks below mean nothing if the counter is
    // still in view.
    ASSERT_FALSE(Shown("Soft"));
    wallet_->Amounts[&Currency("soft")] = 9000;
    RunFrames(2);
    // While hidden, the caption keeps the old 8100 although the wallet holds 9000, and no shake is
    // started that nobody would see.
    EXPECT_EQ(Caption("Soft"), "8100");
    EXPECT_EQ(target.GetTransform().LocalScale(), Platform::Vector3::One());
    lobby_->Page = PageIdentifier::Heroes;
    RunFrames(1);
    // One frame after it is shown again the caption has caught up; the shake starts now and is
    // seen two frames later.
    EXPECT_EQ(Caption("Soft"), "9000");
    RunFrames(2);
    EXPECT_NE(target.GetTransform().LocalScale(), Platform::Vector3::One());
}

TEST_F(CurrencyViewsTest, TheSoftBuyButtonOpensTheShopAtTheSoftCurrency) {
    // The class and its resource must both be in place before the click, since the button reaches
    // the window by name.
    Client::UIManager::RegisterOverlayClass<UIWindowBankStandIn>();
    // The lambda is called on the spot, so the finished template is passed and not the function.
    // The template stores a factory for the component, and the window comes from that factory.
    Engine().AddResource("UI/UIWindowBank", [] {
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = "UIWindowBank";
        original->Components.emplace_back(
            [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<UIWindowBankStandIn>()); });
        return std::shared_ptr<const Platform::NodeTemplate>(original);
    }());
    MakeBar();
    BarNode("Bar/Soft/Contents/Buy").GetComponent<Client::UIButton>()->PerformNormalClick();
    // The window does not have to be there right after the click; these frames give it time to
    // open.
    RunFrames(3);
    const auto window = Client::UIManager::Instance()->FindWindow<UIWindowBankStandIn>();
    ASSERT_NE(window, nullptr);
    // Both pointers are checked with ASSERT, so a failure ends the test before the lines below
    // follow a null.
    ASSERT_NE(window->Setup, nullptr);
    // Compared by address: the setup must point at the very config object and not at an equal
    // copy.
    EXPECT_EQ(window->Setup->ScrollToCurrency, &Currency("soft"));
    EXPECT_TRUE(window->Setup->AnalyticsMetadata.has_value());
}

// The first click opens the window, the second finds it open. The log tells the two paths apart.
TEST_F(CurrencyViewsTest, ThePassButtonOpensThePassWindowAtItsRewardsOrRefreshesTheOpenOne) {
    Client::UIManager::RegisterOverlayClass<UIWindowPassStandIn>();
    Engine().AddResource("UI/UIWindowBattlePassAndQuests", [] {
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = "UIWindowBattlePassAndQuests";
        original->Components.emplace_back(
            [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<UIWindowPassStandIn>()); });
        return std::shared_ptr<const Platform::NodeTemplate>(original);
    }());
    MakeBar();
    // Held as a reference and used for both clicks, so the second one comes from the same button
    // while its window is open.
    auto& button = *BarNode("Bar/Pass/Contents/Button").GetComponent<Client::UIButton>();
    button.PerformNormalClick();
    RunFrames(3);
    const auto window = Client::UIManager::Instance()->FindWindow<UIWindowPassStandIn>();
    ASSERT_NE(window, nullptr);
    // No pass: no eligible level.
    EXPECT_EQ(window->Log, std::vector<std::string>{"opened page 0 level -1"});
    button.PerformNormalClick();
    RunFrames(3);
    // The refresh order matters: old effects are cleared, the content is replaced, then effects
    // play. The entry reads -1 and not -2, so the setup had the expected type, and no second
    // "opened" appears.
    EXPECT_EQ(window->Log, (std::vector<std::string>{"opened page 0 level -1", "clear", "content -1", "play"}));
    // The second click must not have stacked another window on the first.
    EXPECT_EQ(Client::UIManager::Instance()->OpenedWindows().size(), 1u);
}

}  // namespace
}  // namespace CurrencyBarTests

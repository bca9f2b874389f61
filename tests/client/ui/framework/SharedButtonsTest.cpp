// The shared buttons and the style switchers over the controls template and the real wallet.

#include <gtest/gtest.h>

#include "SharedControlsFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {
namespace {

using Client::UIButtonStyle;
using Price = Client::UIButtonCurrencyPrice;

// Exercises the shared buttons, toggles and style switchers on a copy of one controls template.
// Clicks go straight to a component's handler, and the results are read from sprites, colours,
// active flags and rects found by path. Prices react to the real wallet, while a recording
// redirector takes the place of the one that would leave for the shop. SetUp installs it before
// the template is created, and TearDown puts the former one back.
class SharedButtonsTest : public SharedControlsFixture {
protected:
    void SetUp() override {
        SharedControlsFixture::SetUp();
        redirector_ = std::make_shared<Client::RecordingCurrencyRedirector>();
        previousRedirector_ = Client::ICurrencyRedirector::Install(redirector_);
        controls_ = &Instantiate("SharedControls");
        // One frame lets the new controls settle before a test looks at them.
        RunFrames(1);
    }
    void TearDown() override {
        Client::ICurrencyRedirector::Install(previousRedirector_);
        SharedControlsFixture::TearDown();
    }

    // The sprite name of the first background half stands for the visible style; "none" keeps a
    // missing sprite from crashing the comparison.
    std::string Background(Platform::SceneNode& root, const std::string& path) {
        const auto sprite = Get<Platform::Image>(root, path + "/Bg1")->GetSprite();
        return sprite ? sprite->Name : std::string("none");
    }
    // Calls the handler directly with default event data, so neither raycasts nor the input system
    // decide whether the click arrives.
    static void Click(Client::UIComponentBase& button) {
        Platform::PointerEventData data;
        button.OnPointerClick(data);
    }

    std::shared_ptr<Client::RecordingCurrencyRedirector> redirector_;
    std::shared_ptr<Client::ICurrencyRedirector> previousRedirector_;
};

TEST_F(SharedButtonsTest, APriceUnlocksWhenTheWalletReachesItWithoutANewContent) {
    SetAmount("gems", 99);
    auto price = Get<Price>(*controls_, "Price");
    price->SetContent(&Currency("gems"), 100, "shop");
    EXPECT_FALSE(price->ReceiveClicks());
    EXPECT_EQ(Background(*controls_, "Price"), "ButtonGray");
    EXPECT_EQ(Get<Platform::Label>(*controls_, "Price/Reward/Amount")->Text(), "100");

    // 99 + 1 = 100 equals the price, and equal is enough. SetContent is not called again, so the
    // change has to come from the button listening to the wallet.
    Add("gems", 1);
    EXPECT_TRUE(price->ReceiveClicks());
    EXPECT_EQ(Background(*controls_, "Price"), "ButtonGreen");

    // Hidden, it stops listening.
    price->SetVisibility(false);
    // The wallet is back at 99, below the price, yet the button still takes clicks: its state is
    // the one from before it was hidden.
    Add("gems", -1);
    EXPECT_TRUE(price->ReceiveClicks());
}

TEST_F(SharedButtonsTest, TheFirstOverrideStyleOfThePriceCurrencyReplacesBothStyles) {
    const auto* gold = &Currency("gold");
    const auto* gems = &Currency("gems");
    struct Case {
        std::vector<Price::ButtonCurrencyPriceStyle> Overrides;
        std::string CanBuy, Unable;
    };
    // Only entries of the price's own currency count, and the first of them wins. In the first
    // case the gold entry is skipped, Blue and GraySmall are taken and the third entry is ignored;
    // GraySmall shows the same sprite as the default locked style. With no match the defaults
    // stay, green and gray.
    const std::vector<Case> cases{
        {{{gold, UIButtonStyle::Red, UIButtonStyle::Red},
          {gems, UIButtonStyle::Blue, UIButtonStyle::GraySmall},
          {gems, UIButtonStyle::Gold, UIButtonStyle::Red}},
         "ButtonBlue", "ButtonGray"},
        {{{gems, UIButtonStyle::Gold, UIButtonStyle::Red}}, "ButtonGold", "ButtonRed"},
        {{{gold, UIButtonStyle::Red, UIButtonStyle::Red}}, "ButtonGreen", "ButtonGray"},
        {{}, "ButtonGreen", "ButtonGray"},
    };
    SetAmount("gems", 10);
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new copy for each case, so no style carries over from the overrides before it.
        auto& copy = Instantiate("SharedControls");
        auto price = Get<Price>(copy, "Price");
        // The wallet holds 10, so a price of 20 shows the locked style and the price of 5 below
        // shows the one for buying.
        price->SetContent(gems, 20, "shop", cases[i].Overrides);
        EXPECT_EQ(Background(copy, "Price"), cases[i].Unable) << "case " << i;
        price->SetContent(gems, 5, "shop", cases[i].Overrides);
        EXPECT_EQ(Background(copy, "Price"), cases[i].CanBuy) << "case " << i;
    }
}

TEST_F(SharedButtonsTest, ALockedTapRunsTheOverrideOrElseTheRedirect) {
    SetAmount("gems", 0);
    auto price = Get<Price>(*controls_, "Price");
    price->SetContent(&Currency("gems"), 100, "shop_offer");
    Click(*price);
    using Call = Client::RecordingCurrencyRedirector::Call;
    // The redirect carries the currency and the source string exactly as they were given to
    // SetContent.
    const std::vector<Call> expected{{Client::NotEnoughCurrencyMode::MoveToShop, &Currency("gems"), "shop_offer"}};
    EXPECT_EQ(redirector_->Calls, expected);

    int overridden = 0;
    price->OverrideLockedClick([&] { ++overridden; });
    Click(*price);
    EXPECT_EQ(overridden, 1);
    // Still the single call of the first click: the override replaces the redirect and does not
    // run beside it.
    EXPECT_EQ(redirector_->Calls, expected) << "only the override runs";
}

TEST_F(SharedButtonsTest, TogglesShowTheirStateAndOnlyTheToggleFlipsOnAClick) {
    auto toggle = Get<Client::UIToggle>(*controls_, "Toggle");
    EXPECT_TRUE(At(*controls_, "Toggle/On").ActiveSelf());
    EXPECT_FALSE(At(*controls_, "Toggle/Off").ActiveSelf());
    std::vector<std::string> heard;
    // The handler reads the state while it is being told of the change, so the recorded text also
    // proves that the state flips before the event.
    toggle->Changed.Subscribe([&] { heard.push_back(toggle->IsOn() ? "changed on" : "changed off"); });
    toggle->OnClick.Subscribe([&] { heard.push_back("click"); });

    // The toggle is already on; this only has to stay silent.
    toggle->SetStateWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    Click(*toggle);
    // The order matters: the change is announced before the click, so a click listener already
    // sees the new state.
    EXPECT_EQ(heard, (std::vector<std::string>{"changed off", "click"}));
    EXPECT_TRUE(At(*controls_, "Toggle/Off").ActiveSelf());
    toggle->SetState(false);
    EXPECT_EQ(heard.size(), 2U) << "no change, no event";

    auto buttonToggle = Get<Client::UIButtonToggle>(*controls_, "ButtonToggle");
    EXPECT_TRUE(At(*controls_, "ButtonToggle/Off").ActiveSelf());
    // This one reports the click but keeps its state; the owner has to call SetIsOn, as below.
    Click(*buttonToggle);
    EXPECT_FALSE(buttonToggle->IsOn());
    buttonToggle->SetIsOn(true);
    EXPECT_TRUE(At(*controls_, "ButtonToggle/On").ActiveSelf());
    EXPECT_FALSE(At(*controls_, "ButtonToggle/Off").ActiveSelf());
}

TEST_F(SharedButtonsTest, TheOpenOverlayButtonResolvesByDeclaredNameAndSharesItsSetup) {
    try {
        // The name is resolved while the object is created, so the throw comes from Instantiate
        // and needs no click.
        Instantiate("OpenOverlayBad");
        FAIL() << "no overlay of that name";
    } catch (const Ember::ArgumentException& error) {
        const std::string text = error.what();
        // The message must name the setup type, the overlay that was not found and the button, so
        // a bad scene entry can be traced.
        EXPECT_NE(text.find("Tests.UISetupTest"), std::string::npos) << text;
        EXPECT_NE(text.find("Tests.UINothing"), std::string::npos) << text;
        EXPECT_NE(text.find("OpenNothing"), std::string::npos) << text;
    }

    auto window = Instantiate("OpenOverlayWindow").GetComponent<Client::UIButtonOpenOverlay>();
    Click(*window);
    RunFrames(3);
    Click(*window);
    RunFrames(3);
    const auto windows = Manager().OpenedWindows();
    ASSERT_EQ(windows.size(), 2U);
    EXPECT_NE(windows[0], windows[1]);
    // The same setup object, not an equal copy: whatever one window changes in it, the other sees
    // too.
    EXPECT_EQ(windows[0]->Setup(), windows[1]->Setup()) << "one setup for every click";
    EXPECT_TRUE(Manager().OpenedPopups().empty());

    // The same component opens a popup here, so the resolved type decides which of the manager's
    // lists it joins.
    auto popup = Instantiate("OpenOverlayPopup").GetComponent<Client::UIButtonOpenOverlay>();
    Click(*popup);
    RunFrames(3);
    EXPECT_EQ(Manager().OpenedPopups().size(), 1U);
}

TEST_F(SharedButtonsTest, TheSetActiveButtonSwitchesItsTarget) {
    // The target comes from the template; the test only clicks and reads the target's active flag.
    Click(*Get<Client::UIButtonSetActive>(*controls_, "SetActive"));
    EXPECT_FALSE(At(*controls_, "Target").ActiveSelf());
}

TEST_F(SharedButtonsTest, UnavailableShowsTheInactiveStyleAndRestartsTheSpinner) {
    auto controller = Get<Client::UIButtonAvailabilityController>(*controls_, "Availability");
    auto button = Get<Client::UIButton>(*controls_, "Availability");
    auto spinner = Get<Client::UIEffectLoadingAnimation>(*controls_, "Availability/Spinner");
    // The second flag asks for the spinner. It shows only when the button is unavailable and the
    // flag is set, as the three calls in this test show.
    controller->SetAvailable(false, true);
    EXPECT_FALSE(button->ReceiveClicks());
    EXPECT_EQ(Background(*controls_, "Availability"), "ButtonGray");
    EXPECT_TRUE(spinner->IsVisible());
    EXPECT_TRUE(spinner->MainSequence().IsActive());

    controller->SetAvailable(true, true);
    EXPECT_TRUE(button->ReceiveClicks());
    EXPECT_EQ(Background(*controls_, "Availability"), "ButtonGold");
    EXPECT_FALSE(spinner->IsVisible());
    EXPECT_FALSE(spinner->MainSequence().IsActive()) << "hiding tears the spinner down";

    // Unavailable again, but without the flag: the button may lock, the spinner must stay hidden.
    controller->SetAvailable(false, false);
    EXPECT_FALSE(spinner->IsVisible());
}

TEST_F(SharedButtonsTest, TheButtonStyleIsTwoMirroredHalvesThatFollowTheWidthAndTheStyle) {
    auto bg1 = Get<Platform::RectTransform>(*controls_, "Price/Bg1");
    auto bg2 = Get<Platform::RectTransform>(*controls_, "Price/Bg2");
    // The first half hangs on the left edge, the second on the right with x scale -1 and its pivot
    // at x 0. The flip makes it grow inwards: at width 300 it covers 300 back to 150 and meets the
    // first half in the middle.
    const auto check = [&](float half) {
        EXPECT_FLOAT_EQ(bg1->GetRect().width, half);
        EXPECT_FLOAT_EQ(bg2->GetRect().width, half);
        EXPECT_EQ(bg1->AnchorMin(), (Platform::Vector2{0, 0}));
        EXPECT_EQ(bg1->AnchorMax(), (Platform::Vector2{0, 1}));
        EXPECT_EQ(bg2->AnchorMin(), (Platform::Vector2{1, 0}));
        EXPECT_EQ(bg2->Pivot(), (Platform::Vector2{0, 0.5f}));
        EXPECT_FLOAT_EQ(bg1->Node()->GetTransform().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(bg2->Node()->GetTransform().LocalScale().x, -1.0f);
    };
    check(100);
    Get<Platform::RectTransform>(*controls_, "Price")->SetSizeDelta({300, 100});
    // The halves follow a changed width in the next frame, not at once: 300 / 2 = 150.
    RunFrames(1);
    check(150);

    auto switcher = Get<Client::UIButtonStyleSwitcher>(*controls_, "Price");
    // SetCurrentStyle only stores the style and the sprites change with the next frame, so the old
    // green is still expected directly below.
    switcher->SetCurrentStyle(UIButtonStyle::Red);
    EXPECT_EQ(Background(*controls_, "Price"), "ButtonGreen");
    RunFrames(1);
    EXPECT_EQ(Background(*controls_, "Price"), "ButtonRed");

    // No second background: nothing changes.
    auto& bare = Engine().CreateNode("Bare");
    auto lone = std::make_shared<Client::UIButtonStyleSwitcher>();
    Engine().AddComponent(bare, lone);
    // SetStyle needs both halves. Without them it must leave the stored style alone too, so the
    // style reads Gold and not Blue.
    lone->SetStyle(UIButtonStyle::Blue);
    EXPECT_EQ(lone->CurrentStyle(), UIButtonStyle::Gold);
}

TEST_F(SharedButtonsTest, BannerPairsFollowTheirMarginsAndAStylelessStrokeHides) {
    auto banner = Get<Client::UIBannerStyleSwitcher>(*controls_, "Banner");
    EXPECT_TRUE(At(*controls_, "Banner/K1").ActiveSelf());
    // This style has no stroke, so both K halves are switched off instead of keeping the look of
    // the style before.
    banner->SetStyle(Client::UIBannerStyle::FoggyBlue);
    EXPECT_FALSE(At(*controls_, "Banner/K1").ActiveSelf());
    EXPECT_FALSE(At(*controls_, "Banner/K2").ActiveSelf());

    auto s1 = Get<Platform::RectTransform>(*controls_, "Banner/S1");
    auto s2 = Get<Platform::RectTransform>(*controls_, "Banner/S2");
    EXPECT_EQ(s1->AnchoredPosition(), (Platform::Vector2{-4, -2}));
    EXPECT_EQ(s2->AnchoredPosition(), (Platform::Vector2{6, -2}));
    EXPECT_EQ(s1->Pivot(), (Platform::Vector2{0, 1}));
    // Each half is 150 wide plus its own margin: 150 + 4 = 154 on the left and 150 + 6 = 156 on
    // the right. The positions -4 and 6 push them outwards by the same margins.
    EXPECT_FLOAT_EQ(s1->GetRect().width, 154);
    EXPECT_FLOAT_EQ(s2->GetRect().width, 156);
    EXPECT_FLOAT_EQ(s1->GetRect().height, 90);
    EXPECT_FLOAT_EQ(s2->Node()->GetTransform().LocalScale().x, -1.0f);
    EXPECT_EQ(Get<Platform::Image>(*controls_, "Banner/S1")->GetColor(), (Platform::Color{1, 1, 1, 1}));
}

TEST_F(SharedButtonsTest, AnyOpenWindowHidesTheTargetUntilTheLastCloses) {
    auto& hidden = At(*controls_, "Hidden");
    Manager().ActivateWindow<UIWindowTest>(std::make_shared<UISetupTest>("a"));
    RunFrames(3);
    EXPECT_FALSE(hidden.ActiveSelf());
    Manager().ActivateWindow<UIWindowTest>(std::make_shared<UISetupTest>("b"));
    RunFrames(3);
    auto windows = Manager().OpenedWindows();
    // Has to be an ASSERT, because the lines below index both windows.
    ASSERT_EQ(windows.size(), 2U);
    Manager().Deactivate(*windows[1], true);
    // One window is still open, so closing the first must not bring the target back. No frame runs
    // between closing and checking, so the target has to follow at once.
    EXPECT_FALSE(hidden.ActiveSelf());
    Manager().Deactivate(*windows[0], true);
    EXPECT_TRUE(hidden.ActiveSelf());
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

TEST_F(SharedButtonsTest, TheMultiGraphicButtonTintsEveryGraphicOnlyInColourTint) {
    auto multi = Get<Client::ButtonMultiGraphics>(*controls_, "Multi");
    auto none = Get<Client::ButtonMultiGraphics>(*controls_, "MultiNone");
    // Looks the image up again at each call, so every check reads the current colour.
    const auto colour = [&](const std::string& path) { return Get<Platform::Image>(*controls_, path)->GetColor(); };
    Platform::PointerEventData data;
    Engine().Clock().SetTimeScale(0.0);  // the fade ignores the time scale
    multi->OnPointerDown(data);
    // This button gets the same press but is not in colour tint mode; its graphic must stay white
    // to the end.
    none->OnPointerDown(data);
    RunFrames(5);  // half of the 0.2 s fade
    // The press fades from 1 to 0.5, so halfway there it reads 0.75. Five frames of 0.02 s make
    // 0.1 s, counted in unscaled time.
    EXPECT_NEAR(colour("Multi/A").r, 0.75f, 1e-4f);
    EXPECT_NEAR(colour("Multi/B").r, 0.75f, 1e-4f);
    RunFrames(5);
    EXPECT_NEAR(colour("Multi/A").r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour("Multi/B").g, 0.5f, 1e-4f);
    EXPECT_EQ(colour("MultiNone/A"), (Platform::Color{1, 1, 1, 1}));

    multi->OnPointerUp(data);
    // Released first, so that only the disabled state is left to choose the colour.
    multi->SetInteractable(false);
    // With true the colour is set without a fade, which is why no frame runs before the check.
    multi->Refresh(true);
    EXPECT_EQ(colour("Multi/A"), (Platform::Color{0.2f, 0.2f, 0.2f, 0.4f})) << "alpha included, at once";
    EXPECT_EQ(multi->CurrentSelectionState(), Client::SelectionState::Disabled);
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

TEST_F(SharedButtonsTest, ASwitcherInALayoutGroupLaysOutItsHalvesOverTheLaidOutWidthWhenCreated) {
    auto& copy = Instantiate("SharedControls");  // no frame has run on this copy
    EXPECT_FLOAT_EQ(Get<Platform::RectTransform>(copy, "Row/A")->GetRect().width, 300.0f);
    // Half of the 300 the layout group gives the switcher. The group's layout must therefore be
    // done before the halves are sized; otherwise they would be cut from the width before layout.
    EXPECT_FLOAT_EQ(Get<Platform::RectTransform>(copy, "Row/A/Bg1")->GetRect().width, 150.0f);
    EXPECT_FLOAT_EQ(Get<Platform::RectTransform>(copy, "Row/B/Bg2")->GetRect().width, 150.0f);
    EXPECT_EQ(Background(copy, "Row/A"), "ButtonBlue");
}

}  // namespace
}  // namespace UiTests

// The developer menu frame: the grant read once, the warm-up, the collapsed start, the stored
// position and mode, scale and cell controls, the test battle collapse and the menu buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "battle/world/IBattleService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/ads/RateManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/modes/BattleInfo.h"
#include "tools/dev/ForceCrash.h"
#include "tools/dev/UIDevkeysController.h"

namespace DevTools::Tests {
namespace {

using Controller = UIDevkeysController;

// Plays the store's review service. Both steps answer inside the call itself with NoError, so a
// click on the rate button runs to its end before the next line of the test. Requests counts the
// first step only, which makes one click worth exactly one.
class CountingReview final : public Platform::IInAppReview {
public:
    void RequestReviewFlow(std::function<void(int32_t errorCode, const Platform::ReviewInfo& info)> done) override {
        ++Requests;
        done(NoError, Platform::ReviewInfo{});
    }
    void LaunchReviewFlow(const Platform::ReviewInfo&, std::function<void(int32_t errorCode)> done) override {
        done(NoError);
    }
    int Requests = 0;
};

// The helpers take the menu's root as an argument instead of keeping it, because some tests open a
// menu more than once and a kept reference would outlive its node. They find nodes by path, so
// renaming a node under Content breaks them even when the controller's own code still works.
class UIDevkeysControllerTest : public DevMenuFixture {
protected:
    std::string Caption(Platform::SceneNode& root, const char* button) {
        return At(root, std::string("Content/Controls/") + button + "/Caption").GetComponent<Platform::Label>()->Text();
    }
    // Calls the button component directly, with no pointer event. That is why the test without the
    // grant can still press ShowOrHide while Content is inactive, and so tell a control that is
    // not wired from one that is merely hidden.
    void Click(Platform::SceneNode& root, const char* button) {
        At(root, std::string("Content/Controls/") + button).GetComponent<Client::UIButton>()->PerformNormalClick();
    }
    // Reads each child's own active flag, in child order, and not whether it is visible through
    // its parents. A collapsed menu must therefore have switched off the buttons one by one;
    // hiding the Buttons node would not pass.
    std::vector<bool> GridChildren(Platform::SceneNode& root) {
        std::vector<bool> shown;
        for (const auto& child : At(root, "Content/Buttons").Children()) shown.push_back(child->ActiveSelf());
        return shown;
    }
    std::vector<bool> Panels(Platform::SceneNode& root) {
        std::vector<bool> shown;
        for (const auto& child : At(root, "Content/Panels").Children()) shown.push_back(child->ActiveSelf());
        return shown;
    }
    // Every menu button (or panel) in one state: the menu grows with its tools.
    std::vector<bool> AllButtons(Platform::SceneNode& root, bool shown) {
        // The size comes from the live grid, so a comparison with GridChildren can differ only in
        // the flags. With no buttons both sides would be empty and equal, which is why the
        // collapsed start test first asserts a minimum count.
        return std::vector<bool>(GridChildren(root).size(), shown);
    }
    // The manual scroll and the forced-crash panels, then the others closed.
    std::vector<bool> PanelsWith(Platform::SceneNode& root, bool manualScroll, bool forceCrash) {
        // Needs at least two panels, since slots 0 and 1 are written without a check. The slots
        // follow the child order under Content/Panels: the manual scroll first, the forced crash
        // second. A new panel has to go after these two, or the flags would describe the wrong
        // ones.
        std::vector<bool> shown(Panels(root).size(), false);
        shown[0] = manualScroll;
        shown[1] = forceCrash;
        return shown;
    }
    Platform::RectTransform& ContentRect(Platform::SceneNode& root) {
        return *At(root, "Content").GetComponent<Platform::RectTransform>();
    }
    Platform::GridLayoutGroup& Grid(Platform::SceneNode& root) {
        return *At(root, "Content/Buttons").GetComponent<Platform::GridLayoutGroup>();
    }
};

TEST_F(UIDevkeysControllerTest, WithoutTheGrantNothingOfTheMenuShowsOrIsWired) {
    // The other tests open the menu with 8. The 4 shows that it is not enough for the flags to be
    // non-zero: without that bit the menu stays away just as it does for 0.
    for (const int32_t flags : {0, 4}) {
        auto& root = OpenMenu(flags);
        RunFrames(1);
        auto menu = root.GetComponent<Controller>();
        EXPECT_FALSE(menu->IsAvailable()) << flags;
        EXPECT_FALSE(At(root, "Content").ActiveSelf()) << flags;
        // No panel was warmed up: the panels' own creation never ran.
        EXPECT_FALSE(At(root, "Content/Panels/ForceCrash").GetComponent<UICheatsEditorForceCrash>()->HasCreated()) << flags;
        // The show/hide control is not wired.
        Click(root, "ShowOrHide");
        EXPECT_FALSE(menu->IsVisible());
        EXPECT_EQ(Caption(root, "ShowOrHide"), "Cheats");
        // The grant arriving later changes nothing: availability is read once.
        flags_->SetFlags(8);
        // Switching the root off and on runs the menu's disable and enable steps again after the
        // grant has changed, the likeliest moment for a second read. Content staying inactive
        // shows that the first answer still holds.
        Engine().SetActive(root, false);
        Engine().SetActive(root, true);
        EXPECT_FALSE(At(root, "Content").ActiveSelf());
        Engine().Destroy(root);
        RunFrames(1);
    }
}

TEST_F(UIDevkeysControllerTest, TheGrantStartsCollapsedWithEveryPanelClosedAndTogglesTheGrid) {
    auto& root = OpenMenu(8);
    RunFrames(1);
    auto menu = root.GetComponent<Controller>();
    ASSERT_TRUE(menu->IsAvailable());
    EXPECT_TRUE(At(root, "Content").ActiveSelf());
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(Caption(root, "ShowOrHide"), "Cheats");
    // Lower bounds instead of exact counts, so new tools don't break the test. Two panels is the
    // least that PanelsWith can index. Both are asserts because the comparisons below would mean
    // nothing, or write past the end, with fewer.
    ASSERT_GE(GridChildren(root).size(), 6U);
    ASSERT_GE(Panels(root).size(), 2U);
    EXPECT_EQ(GridChildren(root), AllButtons(root, false));
    EXPECT_EQ(Panels(root), PanelsWith(root, false, false));
    // The warm-up ran each listed panel's creation while the menu started.
    EXPECT_TRUE(At(root, "Content/Panels/ForceCrash").GetComponent<UICheatsEditorForceCrash>()->HasCreated());
    EXPECT_EQ(At(root, "Content/Panels/ManualScroll/Target").GetComponent<Platform::Label>()->Text(), "Not set");
    // The controls outside the grid stay.
    EXPECT_TRUE(At(root, "Content/Controls/ShowOrHide").ActiveSelf());

    Click(root, "ShowOrHide");
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(Caption(root, "ShowOrHide"), "Hide");
    EXPECT_EQ(GridChildren(root), AllButtons(root, true));
    Click(root, "ShowOrHide");
    EXPECT_EQ(Caption(root, "ShowOrHide"), "Cheats");
    EXPECT_EQ(GridChildren(root), AllButtons(root, false));
}

TEST_F(UIDevkeysControllerTest, PositionAndSmallModeComeBackAfterAHideAndShow) {
    auto& root = OpenMenu(8);
    RunFrames(1);
    // A fresh install: the drag handler's default corner.
    EXPECT_EQ(ContentRect(root).AnchoredPosition().x, 5.0f);
    EXPECT_EQ(ContentRect(root).AnchoredPosition().y, -5.0f);
    EXPECT_EQ(Caption(root, "SmallMode"), "Normal");

    // The position is set straight on the rectangle, as a finished drag would leave it. Both it
    // and the mode differ from the defaults checked above, so neither can come back by chance.
    ContentRect(root).SetAnchoredPosition({120.0f, -300.0f});
    Click(root, "SmallMode");
    // This 120 is the cell width of the small mode. It only happens to equal the x position set
    // two lines earlier.
    EXPECT_EQ(Grid(root).CellSize().x, 120.0f);
    auto menu = root.GetComponent<Controller>();
    // Disabling the controller is what writes the settings, so the preference has to be read after
    // this line.
    menu->SetEnabled(false);
    const std::string stored = Preferences().GetString("DevkeysControllerButtonSettings");
    // Compares the exact text, so field order and number format are part of the stored contract.
    // Floats are written in exponent form with the shortest digits: 120 becomes 1.2E2 and -300
    // becomes -3E2.
    EXPECT_EQ(stored, R"({"Position":{"x":1.2E2,"y":-3E2},"IsSmallMode":true})");
    auto parsed = Controller::DevkeysControllerButtonSettings::FromJson(stored);
    // Has to be an assert: the next line dereferences the optional, which is empty when the text
    // can't be read as a record.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Position.x, 120.0f);

    // Torn down and rebuilt: the new layout starts normal, then the stored settings apply.
    Engine().Destroy(root);
    // A new reference is needed here, since root belongs to the destroyed menu. The only link
    // between the two menus is the stored preference.
    auto& again = OpenMenu(8);
    RunFrames(1);
    EXPECT_EQ(ContentRect(again).AnchoredPosition().x, 120.0f);
    EXPECT_EQ(ContentRect(again).AnchoredPosition().y, -300.0f);
    EXPECT_TRUE(again.GetComponent<Controller>()->IsSmallMode());
    EXPECT_EQ(Grid(again).CellSize().x, 120.0f);
    EXPECT_EQ(Caption(again, "SmallMode"), "Small");
}

TEST_F(UIDevkeysControllerTest, StoredTextThatIsNoRecordGivesTheDefaultPositionAndStays) {
    // Four ways to fail: text that is not JSON, a JSON null, an array where an object is expected,
    // and an object whose Position has the wrong type. Each must fall back to the corner at 5, -5
    // without stopping the menu from starting.
    for (const char* stored : {"not json", "null", "[1,2]", R"({"Position":"left"})"}) {
        Preferences().SetString("DevkeysControllerButtonSettings", stored);
        auto& root = OpenMenu(8);
        RunFrames(1);
        EXPECT_EQ(ContentRect(root).AnchoredPosition().x, 5.0f) << stored;
        EXPECT_EQ(ContentRect(root).AnchoredPosition().y, -5.0f) << stored;
        // Loading must leave unreadable text alone; only a later hide may replace it.
        EXPECT_EQ(Preferences().GetString("DevkeysControllerButtonSettings"), stored);
        // The immediate form makes the hide, and with it the write, happen inside this call. The
        // check below can then read the result without running a frame, and the next pass can
        // store its own text without a late write landing on it.
        Engine().DestroyImmediate(root);
        // The next hide writes the record over it.
        EXPECT_EQ(Preferences().GetString("DevkeysControllerButtonSettings"),
                  R"({"Position":{"x":5E0,"y":-5E0},"IsSmallMode":false})");
    }
}

TEST_F(UIDevkeysControllerTest, ScaleStepsByAQuarterWithinItsRangeAndCellsNeverGoBelowOne) {
    auto& root = OpenMenu(8);
    RunFrames(1);
    auto menu = root.GetComponent<Controller>();
    std::vector<float> scales;
    // Starts from 0.75. The first minus gives 0.5 and the second is held there; four plus clicks
    // climb through 0.75, 1.0 and 1.25 to 1.5, and the fifth is held at 1.5. Quarters are exact in
    // binary floating point, so plain equality is enough.
    for (const char* click : {"ScaleMinus", "ScaleMinus", "ScalePlus", "ScalePlus", "ScalePlus", "ScalePlus", "ScalePlus"}) {
        Click(root, click);
        scales.push_back(menu->DefaultScale());
        // The scale belongs to the menu's root and not to Content, and all three axes must follow
        // it.
        const auto scale = root.GetTransform().LocalScale();
        EXPECT_EQ(scale.x, menu->DefaultScale());
        EXPECT_EQ(scale.y, menu->DefaultScale());
        EXPECT_EQ(scale.z, menu->DefaultScale());
    }
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.5f}));

    EXPECT_EQ(Grid(root).ConstraintCount(), 3);
    Click(root, "CellPlus");
    EXPECT_EQ(Grid(root).ConstraintCount(), 4);
    // One click more than needed: from 4 the count goes 3, 2, 1, and the fourth click must leave
    // it at 1.
    for (int i = 0; i < 4; ++i) Click(root, "CellMinus");
    EXPECT_EQ(Grid(root).ConstraintCount(), 1);
    // Neither is stored.
    menu->SetEnabled(false);
    EXPECT_EQ(Preferences().GetString("DevkeysControllerButtonSettings").find("Scale"), std::string::npos);
}

TEST_F(UIDevkeysControllerTest, TheBattleScreenOfATestBattleCollapsesTheGrid) {
    // The test keeps its own pointer to the registered service, so it can change Mode between
    // cases while the menu stays open.
    auto battle = std::make_shared<Client::Tests::FakeBattleService>();
    Client::ServiceLocator::Instance().Register<Battle::IBattleService>(battle);
    auto& root = OpenMenu(8);
    RunFrames(1);
    auto menu = root.GetComponent<Controller>();
    struct Case {
        Meta::Modes::BattleMode mode;
        Client::ScreenIdentifier screen;
        bool staysOpen;
    };
    // Only the last case meets both conditions. The first has the right screen with another mode
    // and the second the right mode with another screen, so a check of just one of them would fail
    // here.
    const Case cases[]{
        {Meta::Modes::BattleMode::Campaign, Client::ScreenIdentifier::Game, true},
        {Meta::Modes::BattleMode::TestBattle, Client::ScreenIdentifier::Menu, true},
        {Meta::Modes::BattleMode::TestBattle, Client::ScreenIdentifier::Game, false},
    };
    for (const auto& c : cases) {
        // ShowOrHide is a toggle, so it is pressed only when the grid is collapsed. Pressing it on
        // every pass would close the grid that the previous case left open.
        if (!menu->IsVisible()) Click(root, "ShowOrHide");
        battle->Mode = c.mode;
        Client::EventScreenSwitched event(c.screen);
        // Subscribers are called during the publish, so the checks follow without a frame in
        // between.
        Client::ServiceBus::Instance().PublishObject(event);
        EXPECT_EQ(menu->IsVisible(), c.staysOpen) << static_cast<int>(c.mode);
        EXPECT_EQ(GridChildren(root), AllButtons(root, c.staysOpen));
    }
}

TEST_F(UIDevkeysControllerTest, MenuButtonsTogglePanelsAndAskForTheReview) {
    auto review = std::make_shared<CountingReview>();
    // The review service is shared by the whole process. Install returns the one it replaces, and
    // the last line puts that back so later tests don't reach this counter.
    auto previous = Platform::InAppReview::Install(review);
    Client::ServiceLocator::Instance().Register<Client::IRateManager>(std::make_shared<Client::RateManager>());
    auto& root = OpenMenu(8);
    RunFrames(1);
    Click(root, "ShowOrHide");
    Platform::PointerEventData click;
    auto toggler = At(root, "Content/Buttons/ForceCrashToggle").GetComponent<ObjectToggler>();
    toggler->OnPointerClick(click);
    EXPECT_EQ(Panels(root), PanelsWith(root, false, true));
    At(root, "Content/Buttons/ManualScrollToggle").GetComponent<ObjectToggler>()->OnPointerClick(click);
    // Panels open independently: showing the manual scroll leaves the forced crash open, and the
    // next click closes only its own panel.
    EXPECT_EQ(Panels(root), PanelsWith(root, true, true));
    toggler->OnPointerClick(click);
    EXPECT_EQ(Panels(root), PanelsWith(root, true, false));

    At(root, "Content/Buttons/RateUs").GetComponent<DevkeyButtonRate>()->OnPointerClick(click);
    EXPECT_EQ(review->Requests, 1);
    Platform::InAppReview::Install(previous);
}

}  // namespace
}  // namespace DevTools::Tests

// The flag and country choosers the clan settings form opens: what each lists and marks, where
// it scrolls, and that the choice reaches the form however the popup closes.

#include "client/ui/clans/UIPopupClanSelectCountry.h"
#include "client/ui/clans/UIPopupClanSelectFlag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/economy/ClanRegionConfig.h"
#include "platform/Resource.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace ClanTesting {
namespace {

using namespace Client;
using FlagMode = UISetupPopupClanSelectFlag::Mode;

// Twenty colours whose server ids run backwards from 40, so no id equals its position.
std::string ManyColours() {
    // Keys run from colour_a to colour_t, so written order and key order agree while ids fall from
    // 40 to 21. Position i carries id 40 - i: position 3 is id 37, position 19 is id 21.
    std::string table = "{";
    for (int i = 0; i < 20; ++i) {
        const std::string key = "colour_" + std::string(1, static_cast<char>('a' + i));
        if (i > 0) table += ",";
        // Red grows by 10 per position, which makes the colours distinguishable: a test can tell
        // from the tint alone which row an element was bound to.
        table += "\"" + key + "\":{\"Key\":\"" + key + "\",\"ServerAvatarColorId\":" + std::to_string(40 - i) +
                 R"(,"ColorCode":{"Red":)" + std::to_string(10 * i) +
                 R"(,"Green":0,"Blue":0,"Alpha":255},"ColorOutlineCode":{"Red":0,"Green":0,"Blue":0,"Alpha":255}})";
    }
    return table + "}";
}

// Puts a settings form built from its template on a core canvas, so the tests can open the
// choosers through the form's own buttons and read the result back from the form.
class UIPopupClanSelectTest : public ClanFixture {
protected:
    void SetUp() override {
        config_.SetTable("clanAvatarColor", ManyColours());
        // Keys in one order, titles in the other, and one row that comes first by its order.
        config_.SetTable("clanRegion", R"({
            "a_fr": {"Key": "a_fr", "IsCountry": true, "ContryIsoCode": "FR", "Order": 20, "Title_Localized": "clan_region_fr"},
            "b_de": {"Key": "b_de", "IsCountry": true, "ContryIsoCode": "DE", "Order": 20, "Title_Localized": "clan_region_de"},
            "c_us": {"Key": "c_us", "IsCountry": true, "ContryIsoCode": "US", "Order": 5, "Title_Localized": "clan_region_us"}})");
        // Both tables are set before the base SetUp runs, and InstallClanIcons is handed the same
        // config's manager afterwards. A test that needs other rows has to replace them ahead of
        // this call.
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterPlayerClanServices(*meta_);
        // The returned bundles are kept because TearDown has to put them back; the installation
        // outlives this fixture otherwise.
        previousBundles_ = InstallClanIcons(*meta_, config_.Manager());
        UiTests::RegisterTestViews();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        auto& core = UiTests::MakeCoreCanvas(Engine());
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Clans/UIClanSettings"));
        form_ = Engine().Instantiate(*tmpl, core.Node()).GetComponent<UIClanSettings>();
        RunFrames(1);
        Localization::SetProcessSource(&texts_);
    }
    // Undoes SetUp with the form first: it is destroyed and given a frame while the clan icons and
    // the parent locator are still installed. The node is reached through form_, so the reset has
    // to come after Destroy.
    void TearDown() override {
        Engine().Destroy(*form_->Node());
        form_.reset();
        RunFrames(1);
        Platform::AssetBundles::Install(previousBundles_);
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    // Looks at direct children only and takes the first with the name. Deeper nodes are reached by
    // nesting calls, as ContentY does for Target/Scroll/Content. A missing name throws, so a
    // renamed template node shows up by name in the failure.
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& name) {
        for (const auto& child : node.Children()) {
            if (child->Name() == name) return *child;
        }
        throw std::runtime_error("no " + name);
    }
    // Raises the click event directly, without pointer input, so this checks what the button does
    // and not whether it can be hit. The frames afterwards let the popup open or close before the
    // test looks.
    void Tap(Platform::SceneNode& node, const std::string& name) {
        Child(node, name).GetComponent<UIButton>()->OnClick.Raise();
        RunFrames(2);
    }
    template <class T>
    std::shared_ptr<T> Opened() {
        // The frames come before the lookup so that a popup requested just now can be found. The
        // result is null when none of type T is open, hence the ASSERT_NE after the calls.
        RunFrames(2);
        return UIManager::Instance()->FindPopup<T>();
    }
    static float ContentY(Platform::SceneNode& popup) {
        return Platform::RectTransform::Of(Child(Child(Child(popup, "Target"), "Scroll"), "Content"))->AnchoredPosition().y;
    }
    // Returns the ids in element order, so comparing with a vector checks the order of the list as
    // well as its contents.
    std::vector<int32_t> ElementIds(const UIPopupClanSelectFlag& popup, bool styles) {
        std::vector<int32_t> ids;
        for (const auto& element : popup.Elements()) ids.push_back(styles ? element->StyleId() : element->IconId());
        return ids;
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<UIClanSettings> form_;
};

TEST_F(UIPopupClanSelectTest, TheStyleChooserListsEveryColourWithTheIconAndReportsTheTapOnClose) {
    // Style 37 is position 3 in the table (40 - 3), which is the element expected to be marked
    // below.
    form_->SelectFlag(37, 2);
    Tap(*form_->Node(), "FlagStyle");
    auto popup = Opened<UIPopupClanSelectFlag>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Child(*popup->Node(), "CaptionStyle").ActiveSelf());
    EXPECT_FALSE(Child(*popup->Node(), "CaptionIcon").ActiveSelf());
    const auto elements = popup->Elements();
    ASSERT_EQ(elements.size(), 20u);
    std::vector<int32_t> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(40 - i);
    EXPECT_EQ(ElementIds(*popup, true), expected);
    for (size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(i);
        // Style varies from element to element while the icon stays at the form's current one, so
        // the player sees the chosen icon in each colour.
        EXPECT_EQ(elements[i]->IconId(), 2);
        EXPECT_EQ(elements[i]->IsSelectedShown(), i == 3);
    }
    // The element's flag wears its own colour.
    const auto tint = Child(Child(*elements[5]->Node(), "Flag"), "Background").GetComponent<Platform::Image>()->GetColor();
    // Position 5 has Red 10 * 5 = 50, and the byte value becomes a 0..1 colour component by
    // division by 255.
    EXPECT_FLOAT_EQ(tint.r, 50.0f / 255.0f);

    // Two taps in a row show that the mark moves instead of adding up, and that the last one
    // counts: position 9 is id 40 - 9 = 31, the value the form holds after the close.
    elements[7]->ButtonClicked();
    elements[9]->ButtonClicked();
    for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i]->IsSelectedShown(), i == 9) << i;
    EXPECT_EQ(form_->SelectedFlagStyleId(), 37) << "nothing is reported before the popup closes";
    Tap(*popup->Node(), "Close");
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupClanSelectFlag>(), nullptr);
    EXPECT_EQ(form_->SelectedFlagStyleId(), 31);
    EXPECT_EQ(form_->SelectedFlagIconId(), 2);
}

TEST_F(UIPopupClanSelectTest, TheIconChooserListsEveryIconAndAnUntouchedCloseGivesTheInitialIdsBack) {
    form_->SelectFlag(38, 3);
    Tap(*form_->Node(), "FlagIcon");
    auto popup = Opened<UIPopupClanSelectFlag>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Child(*popup->Node(), "CaptionStyle").ActiveSelf());
    EXPECT_TRUE(Child(*popup->Node(), "CaptionIcon").ActiveSelf());
    EXPECT_EQ(ElementIds(*popup, false), (std::vector<int32_t>{1, 2, 3}));
    for (const auto& element : popup->Elements()) {
        // The reverse of the style chooser: the style is fixed at the form's 38 and the icon
        // varies, with the mark on the initial icon 3.
        EXPECT_EQ(element->StyleId(), 38);
        EXPECT_EQ(element->IsSelectedShown(), element->IconId() == 3);
    }
    // Closed by the manager rather than its button: the choice still comes back, once.
    int reports = 0;
    // This setup bypasses the form and counts its own callback. A count of one shows that closing
    // through the manager reports, and does so a single time.
    auto setup = std::make_shared<UISetupPopupClanSelectFlag>(FlagMode::Icon, 38, 3, [&reports](int32_t, int32_t) { ++reports; });
    UIManager::Instance()->ActivatePopup<UIPopupClanSelectFlag>(setup);
    RunFrames(2);
    UIManager::Instance()->CloseAllPopups();
    RunFrames(2);
    EXPECT_EQ(reports, 1);
    // The form still has the ids it started with, since no element was tapped.
    EXPECT_EQ(form_->SelectedFlagStyleId(), 38);
    EXPECT_EQ(form_->SelectedFlagIconId(), 3);
}

TEST_F(UIPopupClanSelectTest, TheStyleChooserScrollsToTheMarkedRowButNotPastTheEnd) {
    struct Case {
        int32_t Marked;  // the 1-based position of the initial style
        const char* What;
    };
    // (An offset above the top, as with none marked, is the scroll view's to pull back.)
    for (const Case c : {Case{7, "seventh: one row above"}, Case{19, "near the end"}}) {
        SCOPED_TRACE(c.What);
        // Converts a 1-based position to its id: position 7 is id 34 and position 19 is id 22.
        const int32_t style = 41 - c.Marked;
        UIManager::Instance()->ActivatePopup<UIPopupClanSelectFlag>(
            std::make_shared<UISetupPopupClanSelectFlag>(FlagMode::Style, style, 1, nullptr));
        auto popup = Opened<UIPopupClanSelectFlag>();
        ASSERT_NE(popup, nullptr);
        auto& scroll = Child(Child(*popup->Node(), "Target"), "Scroll");
        auto& content = Child(scroll, "Content");
        const auto* grid = content.GetComponent<Platform::GridLayoutGroup>().get();
        // The row arithmetic below divides by 3, so a template with another column count has to
        // stop the test here.
        ASSERT_EQ(grid->ConstraintCount(), 3);
        const float step = grid->CellSize().y + grid->Spacing().y;
        // The furthest the content can move: its height less the height of the view.
        const float end = Platform::RectTransform::Of(content)->GetRect().height - Platform::RectTransform::Of(scroll)->GetRect().height;
        ASSERT_GT(end, step) << "the list is longer than its view";
        // Integer division gives 7 / 3 - 1 = 1 row above for the seventh, and 19 / 3 - 1 = 5 for
        // the nineteenth. The max keeps early positions from going negative.
        const int32_t rowsAbove = std::max(0, c.Marked / 3 - 1);
        const float expected = std::min(step * static_cast<float>(rowsAbove) + static_cast<float>(grid->Padding().Top) - 40.0f, end);
        EXPECT_FLOAT_EQ(ContentY(*popup->Node()), expected);
        // Pins which side of the min applies, so a template change that clamps the seventh or
        // leaves the nineteenth unclamped is noticed.
        if (c.Marked == 7) {
            EXPECT_FLOAT_EQ(expected, step + static_cast<float>(grid->Padding().Top) - 40.0f);
        }
        if (c.Marked == 19) {
            EXPECT_FLOAT_EQ(expected, end);
        }
        // Closes the popup so that the next case finds its own one and not this one with the old
        // scroll position.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

TEST_F(UIPopupClanSelectTest, TheCountryChooserSortsByOrderThenTitleMarksTheKeyAndReportsTheTap) {
    form_->SelectCountry("b_de");
    Tap(*form_->Node(), "Country");
    auto popup = Opened<UIPopupClanSelectCountry>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> keys;
    std::vector<std::string> titles;
    for (const auto& element : popup->Elements()) {
        keys.push_back(element->Region()->Key());
        titles.push_back(Child(*element->Node(), "Caption").GetComponent<Platform::Label>()->Text());
        EXPECT_FALSE(Child(*element->Node(), "International").ActiveSelf());
    }
    // c_us leads with Order 5. The other two tie at 20, so the title decides and puts b_de before
    // a_fr, the opposite of key order.
    EXPECT_EQ(keys, (std::vector<std::string>{"c_us", "b_de", "a_fr"}));
    EXPECT_EQ(titles[1], Localization::Get("clan_region_de"));
    auto elements = popup->Elements();
    const auto colour = [](const UIPopupClanSelectCountryElement& element) {
        return element.Node()->GetComponent<Platform::Image>()->GetColor();
    };
    // Both reference colours are taken before the tap, because the elements swap roles afterwards.
    const auto selected = colour(*elements[1]);
    const auto normal = colour(*elements[0]);
    // Without this the colour checks after the tap would hold even if no colour had changed.
    EXPECT_NE(selected.g, normal.g) << "the template authors two colours";
    EXPECT_TRUE(elements[1]->IsSelectedShown());
    EXPECT_FALSE(elements[0]->IsSelectedShown());
    EXPECT_FALSE(elements[2]->IsSelectedShown());

    elements[2]->ButtonClicked();
    EXPECT_FALSE(elements[1]->IsSelectedShown());
    EXPECT_TRUE(elements[2]->IsSelectedShown());
    EXPECT_EQ(colour(*elements[2]).g, selected.g);
    EXPECT_EQ(colour(*elements[1]).g, normal.g);
    // The tap has moved the mark but the form keeps b_de until the popup closes.
    EXPECT_EQ(form_->SelectedCountryId(), "b_de");
    Tap(*popup->Node(), "Close");
    EXPECT_EQ(form_->SelectedCountryId(), "a_fr");
}

TEST(ClanSelectScrollOffsetTest, RowsAboveTheMarkedOneLessTheMarginUpToTheEnd) {
    struct Case {
        int32_t Position;
        int32_t Columns;
        float Expected;
    };
    // Cells 100 high, spacing 20, top inset 10, margin 40, content 1000 in a view of 400.
    for (const Case c : {Case{7, 3, 120.0f - 30.0f}, Case{3, 3, -30.0f}, Case{0, 3, -30.0f}, Case{5, 0, -30.0f},
                         Case{40, 1, 600.0f}}) {
        SCOPED_TRACE(c.Position);
        // Position 7 in 3 columns has one row above: 1 * (100 + 20) + 10 - 40 = 90. Positions 3
        // and 0 have none, giving -30, and so does a column count of 0, which must not be divided
        // by. Position 40 in one column would reach 39 * 120 - 30 = 4650 and is held at 1000 - 400
        // = 600.
        EXPECT_FLOAT_EQ(ClanSelectScrollOffset(c.Position, c.Columns, 100.0f, 20.0f, 10, 40.0f, 1000.0f, 400.0f), c.Expected);
    }
}

}  // namespace
}  // namespace ClanTesting

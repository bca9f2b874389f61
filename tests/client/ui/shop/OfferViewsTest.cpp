// The bank offer views and their parts, loaded from their templates: style texts, header
// and picture looks, the extra badge, the countdown, the price button slot and the skin look.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/shop/UIOfferViews.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/PlacementOfferBankStyleConfig.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace ShopTests {
namespace {

using Client::ExtraBadgeStyle;
using Client::HeaderStyle;
using Client::ImageStyle;
using Client::OfferViewStyles;

// Fixture for the view tests. Every test gets its own meta, which also sets the clock the timers
// read, and its own canvas. Views are created under that canvas, and their nodes are then
// addressed by slash-separated paths below the view's root, so renaming a node in a template
// breaks the tests that name it.
class OfferViewsTest : public ShopFixture {
protected:
    void SetUp() override {
        // The base set-up comes first and the base tear-down last, so the meta is created and
        // dropped while the engine of the base fixture is up.
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        Client::RegisterFrameworkComponentTypes();
        RegisterShopViews();
        canvas_ = &MakeCoreCanvas(Engine());
    }
    void TearDown() override {
        meta_.reset();
        ShopFixture::TearDown();
    }
    template <class T>
    std::shared_ptr<T> View() {
        // The template path is built from the short type name, so this only works for templates
        // named after their view class. A template with another name, such as the singular
        // timer's, has to be created by its full path.
        auto view = Client::UIManager::Instance()->CreateView<T>(
            "UI/Shop/" + std::string(Ember::ShortTypeName<T>()), canvas_);
        RunFrames(1);
        return view;
    }
    // Resolves a path one segment per turn: "Header/Banners/Normal" steps to Header, then Banners,
    // then Normal. The path must name existing nodes, and the view's own root is not part of it.
    // An empty path looks for a child with an empty name, not for the root.
    static Platform::SceneNode& At(Platform::Component& view, const std::string& path) {
        Platform::SceneNode* node = view.Node();
        size_t start = 0;
        while (node != nullptr && start <= path.size()) {
            const auto end = path.find('/', start);
            const auto name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Platform::SceneNode* next = nullptr;
            // The loop does not stop at the first match, so among children of the same name the
            // last one is taken.
            for (const auto& child : node->Children()) {
                if (child->Name() == name)
                    next = child.get();
            }
            node = next;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // Reads the node's own switch and ignores its parents. A node under a switched-off parent can
    // still count as active here, so a test that cares about both has to ask for both.
    static bool Active(Platform::Component& view, const std::string& path) {
        return At(view, path).ActiveSelf();
    }
    // The label must sit on the named node itself, because children are not searched.
    static std::string Text(Platform::Component& view, const std::string& path) {
        return At(view, path).GetComponent<Platform::Label>()->Text();
    }

    std::unique_ptr<ShopMeta> meta_;
    Platform::SceneNode* canvas_ = nullptr;
};

TEST(OfferViewStylesTest, StyleTextsMatchExactly) {
    // Matching is case-sensitive: "highlighted" is a style but "Highlighted" is not. Whatever is
    // not matched, including an empty or missing text, falls back to Clean instead of raising an
    // error.
    const std::pair<std::optional<std::string>, HeaderStyle> headers[] = {
        {"normal", HeaderStyle::Normal}, {"highlighted", HeaderStyle::Highlighted},
        {"pvp", HeaderStyle::Pvp},       {"Highlighted", HeaderStyle::Clean},
        {"Normal", HeaderStyle::Clean},  {"clean", HeaderStyle::Clean},
        {"", HeaderStyle::Clean},        {std::nullopt, HeaderStyle::Clean}};
    // A missing text is printed as "-" so that a failure message can be told from the one for the
    // empty text.
    for (const auto& [text, style] : headers)
        EXPECT_EQ(OfferViewStyles::ParseHeader(text), style) << text.value_or("-");
    const std::pair<std::optional<std::string>, ImageStyle> contents[] = {{"extended", ImageStyle::Extended},
                                                                          {"clean", ImageStyle::Clean},
                                                                          {"Extended", ImageStyle::Clean},
                                                                          {"", ImageStyle::Clean},
                                                                          {std::nullopt, ImageStyle::Clean}};
    for (const auto& [text, style] : contents)
        EXPECT_EQ(OfferViewStyles::ParseContent(text), style) << text.value_or("-");
}

TEST(OfferViewStylesTest, ColourTextsThatDoNotParseGiveOpaqueWhite) {
    const Platform::Color white{1, 1, 1, 1};
    EXPECT_EQ(Client::UIOfferBankSkinView::ParseHtmlColor("#FF0000"), (Platform::Color{1, 0, 0, 1}));
    // With eight digits the last pair is the alpha: 0x80 is 128, so the result is 128/255, about
    // 0.5. With six digits, as above, the alpha is 1.
    EXPECT_EQ(Client::UIOfferBankSkinView::ParseHtmlColor("#00FF0080").a, 128.0f / 255.0f);
    // One input for each way to fail: empty, a colour name, too few digits, digits that are not
    // hexadecimal, and a missing hash sign.
    for (const char* bad : {"", "red", "#12", "#GGHHII", "FF0000"}) {
        EXPECT_EQ(Client::UIOfferBankSkinView::ParseHtmlColor(bad), white) << bad;
    }
}

TEST_F(OfferViewsTest, TheHeaderShowsTheLookOfItsStyle) {
    auto view = View<Client::UIOfferBankChestView>();
    ASSERT_NE(view, nullptr);
    struct Case {
        HeaderStyle Style;
        bool Normal, Highlighted, Pvp, Clean;
    };
    const Case cases[] = {{HeaderStyle::Normal, true, false, false, false},
                          {HeaderStyle::Highlighted, false, true, false, false},
                          {HeaderStyle::Pvp, false, false, true, false},
                          {HeaderStyle::Clean, false, false, false, true}};
    // One view goes through all the styles in turn, so each case also proves that the look of the
    // case before it was switched off.
    for (const auto& c : cases) {
        view->SetHeader(c.Style, "Title");
        EXPECT_EQ(Active(*view, "Header/Banners"), !c.Clean);
        EXPECT_EQ(Active(*view, "Header/Banners/Normal"), c.Normal);
        EXPECT_EQ(Active(*view, "Header/Banners/Highlighted"), c.Highlighted);
        // The particles have no style of their own. They come and go with the highlighted banner.
        EXPECT_EQ(Active(*view, "Header/Banners/Particles"), c.Highlighted);
        EXPECT_EQ(Active(*view, "Header/Banners/Pvp"), c.Pvp);
        EXPECT_EQ(Active(*view, "Header/Clean"), c.Clean);
        // The clean header has its own caption label, while the three banner looks share the one
        // under Banners.
        EXPECT_EQ(Text(*view, c.Clean ? "Header/Clean/Caption" : "Header/Banners/Caption"), "Title");
    }
}

TEST_F(OfferViewsTest, TheExtraBadgeShowsPositiveAmountsWithTheirSign) {
    auto chest = View<Client::UIOfferBankChestView>();
    auto currency = View<Client::UIOfferBankCurrencyView>();
    for (int32_t hidden : {0, -1}) {
        chest->SetExtraAmount(hidden);
        EXPECT_FALSE(Active(*chest, "ExtraBadge/Badge"));
    }
    chest->SetExtraAmount(5);
    EXPECT_TRUE(Active(*chest, "ExtraBadge/Badge"));
    // The chest writes a multiplication sign before the amount and the currency view a plus. The
    // escape takes exactly four hex digits, so the 5 after it is the amount.
    EXPECT_EQ(Text(*chest, "ExtraBadge/Badge/Amount"), "\u00d75");
    currency->SetExtraAmount(5);
    EXPECT_EQ(Text(*currency, "ExtraBadge/Badge/Amount"), "+5");

    auto badge = At(*chest, "ExtraBadge").GetComponent<Client::UIOfferViewExtraBadge>();
    // The amount is looked at before the style. With 0 the badge is just hidden and the invalid
    // style 7 goes unnoticed, while with 3 the same style raises an error.
    EXPECT_NO_THROW(badge->SetExtraAmount(0, static_cast<ExtraBadgeStyle>(7)));
    // The message is compared letter for letter, which EXPECT_THROW cannot do. The failure inside
    // the block covers the case where nothing is thrown.
    try {
        badge->SetExtraAmount(3, static_cast<ExtraBadgeStyle>(7));
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "style is our of valid range");
    }
}

TEST_F(OfferViewsTest, ThePictureTakesItsStyleAndTheBankStyleRow) {
    auto view = View<Client::UIOfferBankChestView>();
    auto image = At(*view, "Image").GetComponent<Client::UIOfferViewImage>();
    auto& extended = At(*view, "Image/Extended/Picture");
    image->SetImage(nullptr, ImageStyle::Clean, nullptr);
    EXPECT_TRUE(Active(*view, "Image/Clean"));
    EXPECT_FALSE(Active(*view, "Image/Extended"));

    Model::Configs::PlacementOfferBankStyleConfig* row = nullptr;
    const auto* table = meta_->Configs().PlacementOfferBankStyleTable();
    ASSERT_NE(table, nullptr);
    // Leaves the last row of the table in the variable. Any row will do, since the expected values
    // below are computed from the row itself, but an empty table has to stop the test.
    for (auto&& [key, style] : *table)
        row = style;
    ASSERT_NE(row, nullptr);
    // The style goes in as text here and as an enum value in the other calls, so both ways of
    // passing it are covered.
    image->SetImage(nullptr, std::optional<std::string>("extended"), row);
    EXPECT_FALSE(Active(*view, "Image/Clean"));
    EXPECT_TRUE(Active(*view, "Image/Extended"));
    auto rect = extended.GetComponent<Platform::RectTransform>();
    EXPECT_EQ(rect->SizeDelta(), (Platform::Vector2{static_cast<float>(row->ImageWidth()),
                                                    static_cast<float>(row->ImageHeigh())}));
    // Euler angles are reported from 0 up to 360, while a row may hold a negative or larger angle.
    // For example, -15 gives -15 % 360 = -15, plus 360 is 345, which is the angle read back. The
    // tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(extended.GetTransform().LocalEulerAngles().z,
                static_cast<float>((row->ImageAngle() % 360 + 360) % 360), 0.01f);
    EXPECT_EQ(image->CaptionMargins().z, static_cast<float>(row->CounterRightPadding()));

    // Without a row the clean picture's size at wake, no turn, no margins.
    image->SetImage(nullptr, ImageStyle::Extended, nullptr);
    // The picture still carries the size, turn and margin of the row from the earlier call, so
    // these checks show that a null row resets them and does not just leave them alone.
    EXPECT_EQ(rect->SizeDelta(), (Platform::Vector2{260, 220}));
    EXPECT_NEAR(extended.GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
    EXPECT_EQ(image->CaptionMargins().z, 0.0f);

    // An unknown style text quietly becomes Clean, but an enum value outside the named styles is
    // an error.
    EXPECT_THROW(image->SetImage(nullptr, static_cast<ImageStyle>(2), nullptr), Ember::ArgumentException);
    image->SetCaptionExtended("");
    EXPECT_FALSE(Active(*view, "Image/Extended/Caption"));
    image->SetCaptionExtended("\u00d73");
    EXPECT_TRUE(Active(*view, "Image/Extended/Caption"));
}

TEST_F(OfferViewsTest, TheTimerCountsDownToTheEndTimeOnEveryThirtiethFrame) {
    EXPECT_EQ(Client::UIOfferViewTimer::TimeText(0), "00:00:00");
    // 86399 seconds is 23 hours, 59 minutes and 59 seconds, the last value written as a clock. One
    // second more is a full day and switches to the day format.
    EXPECT_EQ(Client::UIOfferViewTimer::TimeText(86399), "23:59:59");
    EXPECT_EQ(Client::UIOfferViewTimer::TimeText(86400),
              Client::TimeUtils::DaysStr3(
                  std::chrono::duration_cast<Client::TimeSpan>(std::chrono::hours(24)), true));
    // Requires some character besides digits, colons and spaces. Without it the comparison above
    // would also pass if both sides gave a plain clock text.
    EXPECT_NE(Client::UIOfferViewTimer::TimeText(86400).find_first_not_of("0123456789: "), std::string::npos);

    auto view = View<Client::UIOfferBankChestView>();
    meta_->SetNow(ShopMeta::Start);
    // The end time lies ten seconds in the past, and the remaining time is held at zero, not shown
    // as negative.
    view->SetModeTimer("Refresh in", ShopMeta::Start - 10);
    EXPECT_FALSE(Active(*view, "ButtonRoot/Button"));
    EXPECT_TRUE(Active(*view, "Timer/Body"));
    EXPECT_TRUE(Active(*view, "Timer/Body/Caption"));
    EXPECT_EQ(Text(*view, "Timer/Body/Time"), "00:00:00");

    view->SetModeTimer("Refresh in", ShopMeta::Start + 3600);
    // No frame has run since the mode was set, so the first text is written by the call itself and
    // does not wait for the next update.
    EXPECT_EQ(Text(*view, "Timer/Body/Time"), "01:00:00");
    meta_->SetNow(ShopMeta::Start + 1);
    int frames = 0;
    // The text changes only on frames whose count divides by 30. Forty frames always include one
    // of those, whatever the count is now, and the limit ends the loop if the text never changes.
    while (Text(*view, "Timer/Body/Time") == "01:00:00" && frames < 40) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(Text(*view, "Timer/Body/Time"), "00:59:59");
    EXPECT_EQ(Platform::Time::FrameCount() % 30, 0);

    view->SetModePurchase(true);
    EXPECT_TRUE(Active(*view, "ButtonRoot/Button"));
    EXPECT_FALSE(Active(*view, "Timer/Body"));
}

TEST_F(OfferViewsTest, ASingularTimerWritesItsCaptionBeforeTheTime) {
    // The switch is the layout's: a timer laid out singular.
    auto timer = Client::UIManager::Instance()->CreateView<Client::UIOfferViewTimer>(
        "UI/Tests/UIOfferViewTimerSingular", canvas_);
    ASSERT_NE(timer, nullptr);
    meta_->SetNow(ShopMeta::Start);
    timer->SetVisible(true);
    // In the singular layout the caption and the time share one label, joined by a space, and the
    // separate caption node is off. The end time is again in the past, so the time part is zero.
    timer->SetContent("Refresh in", ShopMeta::Start - 5);
    EXPECT_FALSE(Active(*timer, "Body/Caption"));
    EXPECT_EQ(Text(*timer, "Body/Time"), "Refresh in 00:00:00");
}

TEST_F(OfferViewsTest, TheButtonSlotKeepsOneButtonAndTheOfferAreaClicksIt) {
    meta_->Locator().Register<Client::AudioManager>(std::make_shared<Client::AudioManager>());
    auto* audio = meta_->Locator().GetInstance<Client::AudioManager>().get();
    auto view = View<Client::UIOfferBankChestView>();
    // Held through a handle because the node is about to be replaced: a handle reads as null once
    // its node is gone, where a plain reference would dangle.
    const auto first = Engine().CreateNode("Price1").Handle();
    auto& second = Engine().CreateNode("Price2");
    int clicks = 0;
    // The two callbacks add 1 and 10, so the sum tells which ones ran: 10 means the second alone,
    // 1 the first alone and 11 both.
    view->SetButtonPurchase(first.Get(), [&clicks] { clicks += 1; });
    view->SetButtonPurchase(&second, [&clicks] { clicks += 10; });
    RunFrames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Parent(), &At(*view, "ButtonRoot/Button/Container"));

    // Counts the one-shot sounds in the whole call log of the shared source. The count is never
    // reset, so the second click is expected to bring it from 1 to 2.
    const auto sounds = [audio] {
        int count = 0;
        for (const auto& call : audio->SharedSfxSource()->Calls()) {
            if (call.Kind == Platform::AudioCallKind::PlayOneShot)
                ++count;
        }
        return count;
    };
    auto area = At(*view, "ButtonRoot/OfferArea").GetComponent<Client::UIButton>();
    view->SetModePurchase(true);
    area->PerformNormalClick();
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(sounds(), 1);
    // In timer mode a click on the offer area still makes its sound but no longer reaches the
    // price button, so the click sum stays at 10.
    view->SetModeTimer("Refresh in", 0);
    area->PerformNormalClick();
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(sounds(), 2);
}

TEST_F(OfferViewsTest, SoldMarksFollowThePurchasedAndCooldownState) {
    auto view = View<Client::UIOfferBankChestView>();
    struct Case {
        bool Purchased, OnCooldown, Caption, Mark;
    };
    // All four combinations of the two flags. The mark follows the purchase alone, while the
    // caption also needs the cooldown to be over, so an offer bought and cooling down shows the
    // mark without the caption.
    for (const auto& c : {Case{true, false, true, true}, Case{true, true, false, true},
                          Case{false, true, false, false}, Case{false, false, false, false}}) {
        view->SetPurchased(c.Purchased, c.OnCooldown);
        EXPECT_EQ(Active(*view, "Sold/Caption"), c.Caption);
        EXPECT_EQ(Active(*view, "Sold/Mark"), c.Mark);
    }
}

TEST_F(OfferViewsTest, TheSkinStyleSetsItsColoursAndCaptionMaterial) {
    auto view = View<Client::UIOfferBankSkinView>();
    const auto decoline = [&] { return At(*view, "Decoline").GetComponent<Platform::Image>()->GetColor(); };
    const auto before = decoline();
    // An unknown style still sets the caption text but leaves the colours and the caption material
    // as the template has them.
    view->SetSkin(nullptr, "Knight", std::optional<std::string>("bronze"));
    EXPECT_EQ(Text(*view, "Caption"), "Knight");
    EXPECT_EQ(decoline(), before);
    EXPECT_EQ(At(*view, "Caption").GetComponent<Platform::Label>()->Material(), "");

    view->SetSkin(nullptr, "Knight", std::optional<std::string>("silver"));
    const auto& silver = Client::UIOfferBankSkinView::Styles().at("silver");
    // There are two gradients in play: this one on the background and another on the caption. Each
    // takes its colours from a different pair in the style entry.
    auto gradient = At(*view, "Background").GetComponent<Client::SimpleGradient>();
    EXPECT_EQ(gradient->StartColor(), silver.BackgroundColor1);
    EXPECT_EQ(gradient->EndColor(), silver.BackgroundColor2);
    EXPECT_EQ(decoline(), (Platform::Color{1, 1, 1, 0.6f}));
    EXPECT_EQ(At(*view, "Ornament").GetComponent<Platform::Image>()->GetColor().a, 0.04f);
    EXPECT_EQ(At(*view, "Caption").GetComponent<Platform::Label>()->Material(), "UI/LuxurySilver");
    EXPECT_EQ(At(*view, "Caption").GetComponent<Client::SimpleGradient>()->StartColor(), silver.LuxuryText1);

    // Going from silver straight to gold shows that a known style replaces the material of the one
    // before.
    view->SetSkin(nullptr, "Knight", std::optional<std::string>("gold"));
    EXPECT_EQ(At(*view, "Caption").GetComponent<Platform::Label>()->Material(), "UI/LuxuryGold");
    // Both calls give the same address, so the table is one lasting object and a reference into
    // it, like the silver one above, stays usable after the call.
    EXPECT_EQ(&Client::UIOfferBankSkinView::Styles(), &Client::UIOfferBankSkinView::Styles());
}

}  // namespace
}  // namespace ShopTests

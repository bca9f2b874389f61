// The hero card's owners over the device's meta and their templates: the live card's flags,
// marks and bar, its tap, the card-draw summary card as a bar source, and the hero choice
// popup's cards, scrolling gradients and the active hero it sets when it closes.

#include <gtest/gtest.h>

#include <algorithm>

#include "HeroScreensFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "client/core/ServiceBus.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace ArmyTests {
namespace {

using Client::UIHeroCard;
using Flag = Client::UIHeroCard::CornerFlag;

// The tests build cards without the page that normally holds them and compare them with the state
// of the real hero manager, which they change through Find and Heroes().
class HeroCardsTest : public HeroScreensFixture {
protected:
    // Every hero of the table in its order.
    std::vector<std::string> TableKeys() {
        // The popup lists heroes in this same order, so tests can take the first few keys and know
        // which heroes they are finding.
        std::vector<std::string> keys;
        auto configs = Locator().GetInstance<Model::Configs::IConfigManager>();
        for (const auto& [key, hero] : *configs->HeroTable()) keys.push_back(hero->Key());
        return keys;
    }
};

// A card has one corner flag, so when a hero is both new and active one of the two must win.
// Opening the hero's window ends the new state, and the card then falls back to Selected without a
// new SetContent.
TEST_F(HeroCardsTest, AnActiveNewHeroShowsNewUntilItsWindowOpensThenSelected) {
    Find("ash_mage");
    // The first hero found becomes the active one, with no call to SetActiveHero.
    ASSERT_EQ(Heroes().ActiveHeroKey(), std::optional<std::string>("ash_mage"));
    auto controller = Make<Client::UIHeroCardController>("UI/Heroes/HeroCard");
    controller->SetContent(Hero("ash_mage"), true);
    // The controller holds its card weakly. The lock keeps the card alive for the rest of the
    // test.
    auto card = controller->card_.lock();
    EXPECT_EQ(card->Flag(), Flag::New) << "new wins over selected";
    // Raised on the card itself, so the test also covers the controller's subscription to the
    // click and not just its handler.
    card->OnClick.Raise();
    RunFrames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->CurrentMode(), Client::UIWindowHeroInfoMode::Default);
    EXPECT_EQ(card->Flag(), Flag::Selected);
}

TEST_F(HeroCardsTest, TheUpgradeMarkNeedsShardsAndAnUnfoundHeroIsGreyedWithoutABar) {
    // This hero is found first and so takes the active place, which leaves tide_caller an ordinary
    // found hero.
    Find("ash_mage");
    // Level 1 with no shards, the edge case where the level's demand is met by nothing.
    Find("tide_caller", 1, 0);
    auto found = Make<Client::UIHeroCardController>("UI/Heroes/HeroCard");
    found->SetContent(Hero("tide_caller"), true);
    auto card = found->card_.lock();
    EXPECT_FALSE(card->IsUpgrade()) << "0 shards, though level 1 asks none";
    EXPECT_TRUE(card->ProgressLevel()->Node()->ActiveSelf());

    Heroes().SetLevel("tide_caller", 2, false);
    // The progress is written straight into the data, so the card learns nothing until an event is
    // published. That is what lets the next checks tell whose event it reacts to.
    Heroes().Data().SetLevelProgress("tide_caller", 30);
    // Another hero's event leaves the card alone; its own refreshes the bar, then the mark.
    Client::ServiceBus::Instance().Publish(Meta::Managers::EventHeroProgressChanged(0, 30, &Hero("ash_mage")));
    EXPECT_FALSE(card->IsUpgrade());
    Client::ServiceBus::Instance().Publish(Meta::Managers::EventHeroProgressChanged(0, 30, &Hero("tide_caller")));
    // Level 2 with 30 shards is enough for an upgrade, and the card read both values when its own
    // hero's event came.
    EXPECT_TRUE(card->IsUpgrade());
    EXPECT_EQ(card->ProgressLevel()->Experience(), 30);

    auto unfound = Make<Client::UIHeroCardController>("UI/Heroes/HeroCard");
    // The second argument says whether the hero is found. It alone decides between the greyed look
    // without a bar and the normal card.
    unfound->SetContent(Hero("marsh_toad"), false);
    auto grey = unfound->card_.lock();
    EXPECT_FALSE(grey->ProgressLevel()->Node()->ActiveSelf());
    EXPECT_FALSE(grey->IsFound());
    EXPECT_FALSE(grey->imageIcon_.lock()->Material().empty()) << "the not-found portrait look";
    // The portrait is dimmed in two ways, by its own material and by an alpha of 0.6, so both have
    // to be kept when the look is changed.
    EXPECT_FLOAT_EQ(grey->imageIcon_.lock()->GetColor().a, 0.6f);
}

// A row that has nothing but a key must fail loudly while the content is set, with a message
// naming the missing property and the unit.
TEST_F(HeroCardsTest, AHeroRowWithoutAnIconFailsTheCard) {
    Model::Configs::HeroConfig nobody;
    nobody.SetKey("nobody");
    auto controller = Make<Client::UIHeroCardController>("UI/Heroes/HeroCard");
    try {
        controller->SetContent(nobody, true);
        // FAIL returns from the test and doesn't throw, so the catch below can't swallow it. An
        // exception of another type passes the catch and fails the test too.
        FAIL() << "no error";
    } catch (const Ember::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "Property `IconRef` is null, unit: `nobody`");
    }
}

// The card is given its content once, as not found. The second tap must still open the full
// window, so the handler has to ask the manager at each tap and not trust the flag given to
// SetContent.
TEST_F(HeroCardsTest, ATapOpensTheWindowByTheFoundStateReadAtTheTap) {
    Find("ash_mage");
    auto controller = Make<Client::UIHeroCardController>("UI/Heroes/HeroCard");
    controller->SetContent(Hero("marsh_toad"), false);
    controller->OnCardClicked();
    RunFrames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->CurrentMode(), Client::UIWindowHeroInfoMode::JustInfo);
    // The first window is closed and its frames are run, so that the mode read below belongs to
    // the window the second tap opened.
    Window()->Close();
    RunFrames(2);
    Find("marsh_toad");
    controller->OnCardClicked();
    RunFrames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->CurrentMode(), Client::UIWindowHeroInfoMode::Default);
}

// The summary card has no hero behind it. It answers the progress bar's questions from the numbers
// it was given, so the bar can run on it as on a real hero.
TEST_F(HeroCardsTest, TheSummaryCardIsItsBarsSourceAndFadesIn) {
    auto summary = Make<Client::UIHeroCardForSummary>("UI/Heroes/HeroCardSummary");
    // The first argument is the level and the second the shards needed for the next one. The flag
    // marks the hero as new, and the last argument is the highest level.
    summary->SetContent(2, 30, nullptr, "Ash", nullptr, true, 99, 5);
    auto card = summary->card_.lock();
    EXPECT_EQ(card->Flag(), Flag::New);
    EXPECT_FALSE(card->ProgressLevel()->Node()->ActiveSelf());
    // The bounds run from 0 to the 30 given above.
    EXPECT_EQ(summary->Bounds(2), std::make_pair(0, 30));
    // The upper bound counts as reached: 29 is not enough and 30 is.
    EXPECT_FALSE(summary->IsUpgradeAvailable(29));
    EXPECT_TRUE(summary->IsUpgradeAvailable(30));
    EXPECT_FALSE(summary->IsMaxLevel());

    auto group = summary->Node()->GetComponent<Platform::CanvasGroup>();
    // The card starts fully transparent and stays so until SetContentVisible is called.
    EXPECT_EQ(group->Alpha(), 0.0f);
    summary->SetContentVisible(true);
    // Seven frames land inside the fade and ten more lie past its end. A change to the fade's
    // length has to keep these two points on either side of it.
    RunFrames(7);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // Level 5 equals the highest level, so the same card now counts as full.
    summary->SetContent(5, 30, nullptr, "Ash", nullptr, false, 99, 5);
    EXPECT_TRUE(summary->IsMaxLevel());
    auto bar = card->ProgressLevel();
    // The bar receives a plain pointer to its source. The summary is held by this test, so it
    // outlives the bar's use of it.
    bar->Init(summary.get());
    bar->SetExperience(12);
    // At the highest level the 12 shards are not shown; the text replaces the numbers.
    EXPECT_EQ(bar->progressText_.lock()->Text(), "MAX");
}

TEST_F(HeroCardsTest, TheChoicePopupListsTheFoundHeroesInTableOrderWithTheActiveOneSelected) {
    const auto keys = TableKeys();
    // Found in an order that differs from the table's, so a popup that listed heroes as they were
    // found would fail the comparison below.
    for (const char* key : {"tide_caller", "ember_knight", "ash_mage"}) Find(key);
    // tide_caller was found first and is therefore active, so the choice is moved to another hero
    // explicitly.
    Heroes().SetActiveHero(std::string("ash_mage"));
    auto& popup = OpenChoicePopup();
    std::vector<std::string> listed;
    for (const auto& child : PopupAt(*popup.Node(), "Scroll/Content").Children()) {
        // Children of the content node without this component are skipped, so other nodes in the
        // list don't disturb the order.
        if (auto card = child->GetComponent<Client::UIHeroCardForSelect>()) {
            listed.push_back(card->HeroConfig()->Key());
            // The other heroes were just found and their windows never opened, yet their flag is
            // None: the popup's cards mark the selection and not what is new.
            EXPECT_EQ(card->Card()->Flag(), card->HeroConfig()->Key() == "ash_mage" ? Flag::Selected : Flag::None);
            EXPECT_EQ(card->Card()->Level(), 1);
        }
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"ember_knight", "ash_mage", "tide_caller"}));
    EXPECT_EQ(popup.Chosen()->HeroConfig()->Key(), "ash_mage");
}

// Eight heroes must fit without scrolling and ten must not, which places the limit between them.
// The test does not fix on which side nine falls.
TEST_F(HeroCardsTest, TheChoicePopupScrollsWithGradientsOnlyPastItsLimit) {
    const auto keys = TableKeys();
    // The loops below index up to keys[9], so a shorter table has to stop the test here.
    ASSERT_GE(keys.size(), 10u);
    for (size_t i = 0; i < 8; ++i) Find(keys[i]);
    auto& eight = OpenChoicePopup();
    EXPECT_FALSE(eight.IsScrollEnabled());
    EXPECT_FALSE(PopupAt(*eight.Node(), "Scroll").GetComponent<Client::CustomScrollRect>()->Enabled());
    EXPECT_FALSE(Shown(PopupAt(*eight.Node(), "GradientTop")));
    // The first popup has to be gone before the second opens. The reference named eight must not
    // be used after this.
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(2);

    for (size_t i = 8; i < 10; ++i) Find(keys[i]);
    auto& ten = OpenChoicePopup();
    EXPECT_TRUE(ten.IsScrollEnabled());
    EXPECT_TRUE(Shown(PopupAt(*ten.Node(), "GradientTop")));
    EXPECT_TRUE(Shown(PopupAt(*ten.Node(), "GradientBottom")));
    // The gradients get two more frames before their colours are read. Both nodes are active, and
    // it is the alpha that shows where the list stands.
    RunFrames(2);
    EXPECT_FLOAT_EQ(PopupAt(*ten.Node(), "GradientTop").GetComponent<Platform::Image>()->GetColor().a, 0.0f)
        << "at the top the top gradient is clear";
    EXPECT_FLOAT_EQ(PopupAt(*ten.Node(), "GradientBottom").GetComponent<Platform::Image>()->GetColor().a, 1.0f);
}

// Position 1 is the top and 0 the bottom. Each alpha is the distance to its own edge over a fade
// height of 80, cut to 1: at 800 and 0.95 the top is 0.05 * 800 = 40 away, so 40 / 80 = 0.5. A
// shorter range fades over its own height: at 40 and 0.5 both are 20 / 40 = 0.5. With nothing to
// scroll both are 0.
TEST_F(HeroCardsTest, GradientAlphasFollowThePositionOverTheFadeHeight) {
    struct Case {
        float Height;
        float Position;
        float Bottom;
        float Top;
    };
    const Case cases[] = {
        {800.0f, 1.0f, 1.0f, 0.0f}, {800.0f, 0.0f, 0.0f, 1.0f}, {800.0f, 0.95f, 1.0f, 0.5f},
        {800.0f, 0.05f, 0.5f, 1.0f}, {40.0f, 0.5f, 0.5f, 0.5f},  {0.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Height << " " << c.Position);
        // The pair comes back with the bottom first. Swapping the two names would still pass the
        // symmetric cases.
        const auto [bottom, top] = Client::UIPopupAvailableHeroes::GradientAlphas(c.Height, c.Position);
        EXPECT_NEAR(bottom, c.Bottom, 1e-5f);
        EXPECT_NEAR(top, c.Top, 1e-5f);
    }
}

// The choice is sent when the popup closes and only if it changed. The three parts cover the
// active hero tapped again, a close without a tap, and a different hero.
TEST_F(HeroCardsTest, ChoosingAHeroClosesThePopupAndSetsItActiveOnlyWhenItDiffers) {
    Find("ember_knight");
    Find("ash_mage");
    ASSERT_EQ(Heroes().ActiveHeroKey(), std::optional<std::string>("ember_knight"));
    // This mark stays valid for all three parts, because the first two must leave the journal at
    // the same length.
    size_t before = JournalSize();
    auto& popup = OpenChoicePopup();
    // The cards are held weakly. The temporary pointer from lock() lives to the end of this
    // statement, which covers the call.
    popup.OnHeroClick(*popup.Cards().at("ember_knight").lock());
    RunFrames(2);
    EXPECT_EQ(ChoicePopup(), nullptr);
    EXPECT_EQ(JournalSize(), before) << "the active hero again: nothing sent";

    auto& again = OpenChoicePopup();
    Client::UIManager::Instance()->CloseAllPopups();
    // Closing takes effect over the following frames, so the journal is read after them; read
    // earlier, a wrongly sent command could be missed.
    RunFrames(2);
    EXPECT_EQ(JournalSize(), before) << "closed without a tap";
    (void)again;

    auto& third = OpenChoicePopup();
    auto chosen = third.Cards().at("ash_mage").lock();
    third.OnHeroClick(*chosen);
    RunFrames(2);
    // Exactly one command since the mark, so opening and closing the popup add none of their own.
    EXPECT_EQ(Commands(before), std::vector<std::string>{"HeroesSetActiveCommand"});
    EXPECT_EQ(Heroes().ActiveHeroKey(), std::optional<std::string>("ash_mage"));
}

}  // namespace
}  // namespace ArmyTests

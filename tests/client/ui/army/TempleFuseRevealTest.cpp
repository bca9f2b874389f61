// The fuse confirmation and the reveal: chances, price and pay; the fusing effect bound to the
// current card, the reveal layer with its two render targets, and the ways out of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempleFuseFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/ui/army/FuseVisualController.h"
#include "client/ui/army/GachaManagerFuseCard.h"
#include "client/ui/army/UIPopupFuse.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/Localization.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/camera/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace ArmyTests {
namespace {

using Client::Localization;

// Counts the fuse flow's bus events.
struct FlowEvents {
    // The bus is given this object's address, so the destructor must undo each subscription before
    // the object leaves the test's scope. Create it before the click whose events are to be
    // counted.
    FlowEvents() {
        auto& bus = Client::ServiceBus::Instance();
        bus.Subscribe<Client::EventSquadsFused>(this, &FlowEvents::OnFused);
        bus.Subscribe<Client::EventCardsFusedPopupClosed>(this, &FlowEvents::OnClosed);
        bus.Subscribe<Client::EventGachaManagerFinished>(this, &FlowEvents::OnFinished);
    }
    ~FlowEvents() {
        auto& bus = Client::ServiceBus::Instance();
        bus.Unsubscribe<Client::EventSquadsFused>(this, &FlowEvents::OnFused);
        bus.Unsubscribe<Client::EventCardsFusedPopupClosed>(this, &FlowEvents::OnClosed);
        bus.Unsubscribe<Client::EventGachaManagerFinished>(this, &FlowEvents::OnFinished);
    }
    void OnFused(const Client::EventSquadsFused& event) {
        ++fused;
        // Holds the stars of the latest fuse only, while the counters add up.
        stars = event.Stars();
    }
    void OnClosed(const Client::EventCardsFusedPopupClosed&) { ++closed; }
    void OnFinished(const Client::EventGachaManagerFinished&) { ++finished; }
    int fused = 0;
    int closed = 0;
    int finished = 0;
    int32_t stars = 0;
};

// The helpers build on each other: Confirm opens the window and its confirmation, BuyAndReveal
// pays there, and Layer is there only once the effect has played. Gold has to be given before
// Confirm by the tests that buy.
class TempleFuseRevealTest : public TempleFuseFixture {
protected:
    // Common squads of the levels given, those of the order chosen; the rare raider is the one
    // found troop to fuse into unless `found` is false.
    Client::UIPopupFuse& Confirm(const std::vector<int32_t>& levels, const std::vector<int32_t>& order,
                                 bool found = true) {
        if (found)
            Discover("raider");
        const char* troops[] = {"footman", "archer", "twin_archer"};
        // Ids start at 1 and the troops repeat after three: levels {2, 2, 1} give footman 1 and
        // archer 2 at level 2 and twin_archer 3 at level 1, while a fourth squad would be a
        // footman again.
        for (size_t i = 0; i < levels.size(); ++i)
            Barracks(static_cast<int32_t>(i + 1), troops[i % 3], levels[i]);
        auto& window = Open();
        // The order of the taps decides which slot each squad takes, and so the order of ids in
        // the fuse command.
        for (const int32_t id : order)
            ViewOf(id)->Tap();
        WindowAt("Fuse").GetComponent<Client::UIButton>()->PerformNormalClick();
        RunFrames(2);
        auto popup = Popup();
        // The helper returns a reference, so a missing popup has to stop the test here.
        if (!popup)
            throw std::runtime_error("no fuse popup");
        (void)window;
        return *popup;
    }
    Platform::SceneNode& PopupAt(const std::string& path) { return UiTests::NodeAt(*Popup()->Node(), path); }
    // The temporary render textures currently taken. The tests use it to see that the reveal takes
    // two and that none is left afterwards.
    static size_t Taken() { return Platform::RenderState::Current()->Temporaries().size(); }
    // Pays and runs until the card is shown (the effect's second).
    void BuyAndReveal() {
        // Needs enough gold and a found rare troop; without the troop the click throws.
        PopupAt("Buy").GetComponent<Client::UIButtonCurrencyPrice>()->PerformNormalClick();
        RunFrames(55);
    }
    Client::GachaManagerFuseCard& Layer() {
        // The layer is null until the first reveal. A null says nothing about the cause, so the
        // console errors go into the exception.
        auto layer = Window()->Node()->GetComponent<Client::FuseVisualController>()->RevealLayer();
        if (!layer) {
            std::string errors;
            for (const auto& e : ConsoleErrors())
                errors += e + "; ";
            throw std::runtime_error("no reveal layer: " + errors);
        }
        return *layer;
    }
};

TEST_F(TempleFuseRevealTest, TheConfirmationShowsLevelChanceAndPrice) {
    struct Case {
        const char* name;
        std::vector<int32_t> levels;
        std::string level;
        bool lucky;
        std::string chance;
        int32_t price;
    };
    // The figures agree with the average level. Levels 1, 1, 1 make 3 / 3 = 1 with nothing over,
    // so there is no bonus; 2, 2, 1 make 5 / 3, level 1 with two thirds over, shown as 66 and not
    // rounded up to 67. The prices agree with 100 gold a level: 300 and 500.
    const Case cases[] = {
        {"one star each", {1, 1, 1}, "1", false, "", 300},
        {"two, two and one",
         {2, 2, 1},
         "1",
         true,
         "Lucky bonus: 66% chance of level 2 instead of level 1",
         500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = Confirm(c.levels, {1, 2, 3});
        EXPECT_EQ(Text(PopupAt("ResultCard/Level")), c.level);
        EXPECT_EQ(Shown(PopupAt("LuckyBonus")), c.lucky);
        if (c.lucky) {
            // Compared twice: against the localized format, whose arguments are the chance, the
            // higher and the lower level, and against the literal text, which also catches a wrong
            // or missing entry.
            EXPECT_EQ(Text(PopupAt("LuckyBonus/Text")),
                      Ember::Format(Localization::Get("lucky_bonus_temple_fuse_description"), 66, 2, 1));
            EXPECT_EQ(Text(PopupAt("LuckyBonus/Text")), c.chance);
        }
        // Asserted first so that an unset currency ends the test before the amount is compared.
        ASSERT_NE(popup.FusePrice().Currency, nullptr);
        EXPECT_EQ(popup.FusePrice().Amount, c.price);
        EXPECT_EQ(Ids(popup.SquadsData()), (std::vector<int32_t>{1, 2, 3}));
        // Both cases run on one fixture, and the next Confirm reuses ids 1 to 3, so the window
        // must be gone and the inventory empty before it.
        Client::UIManager::Instance()->CloseAllPopups();
        Client::UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
        // Taken as a copy, because the deletion changes the very list the squads come from.
        const auto inventory = Squads().InventorySquads();
        Squads().DeleteFromInventory(inventory);
    }
}

TEST_F(TempleFuseRevealTest, WithoutThePriceTheBuyDoesNothing) {
    // No gold is given here, so the price of 300 for three level 1 squads cannot be met.
    auto& popup = Confirm({1, 1, 1}, {1, 2, 3});
    // The price button is locked: a tap sends the player for the missing gold under the fuse's
    // source, and a direct call is refused as well.
    auto buy = PopupAt("Buy").GetComponent<Client::UIButtonCurrencyPrice>();
    EXPECT_FALSE(buy->ReceiveClicks());
    auto redirects = std::make_shared<Client::RecordingCurrencyRedirector>();
    // The recorder is installed for this one tap and the previous redirector is back before the
    // first assertion, since a failed ASSERT leaves the test at once.
    auto previous = Client::ICurrencyRedirector::Install(redirects);
    buy->PerformLockedClick();
    Client::ICurrencyRedirector::Install(previous);
    ASSERT_EQ(redirects->Calls.size(), 1U);
    EXPECT_EQ(redirects->Calls[0].AnalyticsSource, "templefuse");
    EXPECT_EQ(redirects->Calls[0].Currency, popup.FusePrice().Currency);
    const size_t before = JournalSize();
    // Called directly to get past the locked button: the popup has to refuse by itself, sending no
    // command, staying open and leaving the three squads alone.
    popup.ButtonBuyClicked();
    RunFrames(2);
    EXPECT_EQ(JournalSize(), before);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_EQ(Squads().InventorySquads().size(), 3U);
}

TEST_F(TempleFuseRevealTest, BuyingFusesInSlotOrderAndTheRevealEndsWithTheCardDismissed) {
    GiveGold(1000);
    FlowEvents events;
    // The order differs from the order of the ids, so a command that listed them sorted would fail
    // below.
    Confirm({1, 1, 1}, {3, 1, 2});
    auto* window = Window();
    auto* swipes = WindowAt("Carousel").GetComponent<Client::UICardSwipesController>().get();
    // The current card is remembered before the purchase, since the effect's timeline must be
    // bound to the parts of this very card.
    auto card = std::dynamic_pointer_cast<Client::UIRarityCardClosed>(swipes->GetCurrentElement());

    EXPECT_TRUE(PopupAt("Buy").GetComponent<Client::UIButtonCurrencyPrice>()->ReceiveClicks());
    PopupAt("Buy").GetComponent<Client::UIButtonCurrencyPrice>()->PerformNormalClick();
    // After one frame the popup is closed and the command sent, but the effect is still running:
    // there is no layer yet and no target is taken.
    RunFrames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FusedIds(), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(events.fused, 1);
    EXPECT_EQ(events.stars, 1);
    // The effect plays over the current card.
    EXPECT_TRUE(Shown(WindowAt("Effects/MainEffect")));
    auto timeline = WindowAt("Effects/Timeline").GetComponent<Platform::PlayableDirector>();
    // The bindings are found by the names of the tracks, so renaming a track in the timeline
    // breaks this lookup.
    EXPECT_EQ(timeline->GetGenericBinding("Activation Track (11)").Get(), card->GlowTimeline.Get());
    EXPECT_EQ(timeline->GetGenericBinding("Activation Track (10)").Get(), card->ShakeTween.Get());
    EXPECT_EQ(window->Node()->GetComponent<Client::FuseVisualController>()->RevealLayer(), nullptr);
    EXPECT_EQ(Taken(), 0U);

    RunFrames(55);
    auto& layer = Layer();
    EXPECT_TRUE(layer.IsVisible());
    ASSERT_NE(layer.Controller(), nullptr);
    EXPECT_EQ(layer.Controller()->StarsCount(), 1);
    ASSERT_EQ(Taken(), 2U);
    // Both targets have to cover the whole screen.
    for (const auto& target : {layer.CardTarget(), layer.StarsTarget()}) {
        ASSERT_TRUE(target.IsAlive());
        EXPECT_EQ(target.Get()->Depth(), 32);
        EXPECT_EQ(target.Get()->Width(), Platform::Screen::Width());
        EXPECT_EQ(target.Get()->Height(), Platform::Screen::Height());
    }
    auto& layerNode = *layer.Node();
    // The two targets must not be swapped: the card's camera draws into the first, and the picture
    // on the card's canvas shows the second.
    EXPECT_EQ(
        UiTests::NodeAt(layerNode, "CardCamera").GetComponent<Platform::Camera>()->TargetTexture().Get(),
        layer.CardTarget().Get());
    EXPECT_EQ(UiTests::NodeAt(layerNode, "CanvasCard/StarsPicture")
                  .GetComponent<Platform::RawImage>()
                  ->GetRenderTexture()
                  .Get(),
              layer.StarsTarget().Get());
    // The main canvas is hidden for its delay.
    EXPECT_FALSE(Shown(UiTests::NodeAt(layerNode, "CanvasMain")));
    RunFrames(55);
    EXPECT_TRUE(Shown(UiTests::NodeAt(layerNode, "CanvasMain")));

    // Both ways out are clicked with no frame between them, yet the dismissal may be announced
    // only once.
    UiTests::NodeAt(layerNode, "CanvasMain/Card/Ok").GetComponent<Client::UIButton>()->PerformNormalClick();
    UiTests::NodeAt(layerNode, "CanvasMain/Card/Close")
        .GetComponent<Client::UIButton>()
        ->PerformNormalClick();
    EXPECT_EQ(events.closed, 1);
    // Closing is announced within the click, the end of the reveal only on the next frame. The
    // window is rebuilt in between, while the targets are still to be given back.
    EXPECT_EQ(events.finished, 0);
    // The effect is reset and the window rebuilt without the fused squads.
    EXPECT_FALSE(Shown(WindowAt("Effects/MainEffect")));
    EXPECT_TRUE(Shown(WindowAt("Effects/SlotChooser")));
    EXPECT_EQ(WindowAt("Effects/CardGlow1").GetComponent<Platform::Image>()->GetColor().a, 0.0f);
    // A slot is an optional, so an empty one has no value.
    EXPECT_TRUE(std::none_of(window->SlotsData().begin(), window->SlotsData().end(),
                             [](const auto& s) { return s.has_value(); }));
    EXPECT_TRUE(window->ContentInventory().empty());
    EXPECT_FALSE(Shown(UiTests::NodeAt(WindowAt("Slots/Slot0"), "Squad")));

    RunFrames(1);
    EXPECT_EQ(events.finished, 1);
    EXPECT_EQ(Taken(), 0U);
    // The reference stays good after the end: the layer is hidden and loses its controller but is
    // not destroyed, as a later fuse uses it again.
    EXPECT_FALSE(layer.IsVisible());
    EXPECT_EQ(layer.Controller(), nullptr);
    // A few more frames show that neither event comes a second time.
    RunFrames(3);
    EXPECT_EQ(events.closed, 1);
    EXPECT_EQ(events.finished, 1);
}

// The back key on the reveal counts as dismissing the card, so no slot keeps a fused squad.
TEST_F(TempleFuseRevealTest, TheBackKeyOnTheRevealDismissesTheCard) {
    GiveGold(1000);
    FlowEvents events;
    Confirm({1, 1, 1}, {1, 2, 3});
    BuyAndReveal();
    auto& layer = Layer();
    ASSERT_EQ(Taken(), 2U);

    // The reveal uses up this press: the card is dismissed, the targets go back and the window
    // stays open with empty slots.
    PressBack();
    EXPECT_EQ(events.closed, 1);
    EXPECT_EQ(events.finished, 1);
    EXPECT_EQ(Taken(), 0U);
    EXPECT_FALSE(layer.IsVisible());
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(std::none_of(Window()->SlotsData().begin(), Window()->SlotsData().end(),
                             [](const auto& s) { return s.has_value(); }));

    // The next back press closes the window as usual.
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr);
}

// With no rare troop found the fuse is refused and grants nothing; the confirmation closes all
// the same, and the squads stay chosen.
TEST_F(TempleFuseRevealTest, TheBuyClosesTheConfirmationAlsoWhenNothingIsGranted) {
    // With the gold in hand, the refusal can come only from the missing raider and not from the
    // price.
    GiveGold(1000);
    FlowEvents events;
    Confirm({1, 1, 1}, {2, 3, 1}, false);
    const size_t before = JournalSize();
    // The refusal leaves the click as an exception, so the popup has to be closed even though the
    // purchase did not run to its end.
    EXPECT_ANY_THROW(PopupAt("Buy").GetComponent<Client::UIButtonCurrencyPrice>()->PerformNormalClick());
    RunFrames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(JournalSize(), before);
    EXPECT_EQ(events.fused, 0);
    EXPECT_EQ(Squads().InventorySquads().size(), 3U);
    EXPECT_EQ(Window()->Node()->GetComponent<Client::FuseVisualController>()->RevealLayer(), nullptr);
    std::vector<int32_t> chosen;
    // An empty slot is written as 0, which no squad here has as its id, so a cleared slot would
    // show in the comparison.
    for (const auto& slot : Window()->SlotsData())
        chosen.push_back(slot ? slot->SquadData->Id : 0);
    EXPECT_EQ(chosen, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(Taken(), 0U);
}

// The reveal layer is made once: a second fuse shows its card on the same layer, which takes
// and gives back its two targets again.
TEST_F(TempleFuseRevealTest, ASecondFuseRevealsOnTheSameLayer) {
    // Enough for two fuses of three level 1 squads, 300 gold each.
    GiveGold(5000);
    FlowEvents events;
    Confirm({1, 1, 1, 1, 1, 1}, {1, 2, 3});
    BuyAndReveal();
    // Holding the layer also makes the later address comparison sound: while it is alive, a new
    // layer cannot come to lie at the same address.
    auto first = Window()->Node()->GetComponent<Client::FuseVisualController>()->RevealLayer();
    ASSERT_NE(first, nullptr);
    RunFrames(55);  // the card's buttons show after the main canvas' delay
    UiTests::NodeAt(*first->Node(), "CanvasMain/Card/Ok").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    // The first reveal must be fully over, or the two targets counted after the second fuse could
    // be left over from it.
    ASSERT_EQ(Taken(), 0U);

    // The squads the first fuse left, tapped out of order. Their tiles are looked up afresh
    // because the window was rebuilt after the card was dismissed.
    for (const int32_t id : {6, 4, 5})
        ViewOf(id)->Tap();
    WindowAt("Fuse").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Ids(Popup()->SquadsData()), (std::vector<int32_t>{6, 4, 5}));
    BuyAndReveal();
    EXPECT_EQ(events.fused, 2);
    auto& layer = Layer();
    EXPECT_EQ(&layer, first.get());
    EXPECT_TRUE(layer.IsVisible());
    EXPECT_EQ(Taken(), 2U);
    // A single child shows that no second layer was made beside the first.
    EXPECT_EQ(WindowAt("RevealRoot").Children().size(), 1U);
    PressBack();
    EXPECT_EQ(events.closed, 2);
    EXPECT_EQ(Taken(), 0U);
    // The six common squads are gone; the player holds the two raiders made of them.
    EXPECT_TRUE(Window()->ContentInventory().empty());
    EXPECT_TRUE(Window()->ContentBattlefield().empty());
    std::vector<std::string> held;
    // Both lists are read, so the check holds wherever the raiders were put; with two equal names
    // their order does not matter either.
    for (const auto* list : {&Squads().InventorySquads(), &Squads().BattlefieldSquads()}) {
        for (const auto& squad : *list)
            held.push_back(squad->Name);
    }
    EXPECT_EQ(held, (std::vector<std::string>{"raider", "raider"}));
}

TEST_F(TempleFuseRevealTest, ClosingTheWindowDuringTheRevealGivesTheTargetsBack) {
    GiveGold(1000);
    Confirm({1, 1, 1}, {1, 2, 3});
    BuyAndReveal();
    ASSERT_EQ(Taken(), 2U);
    // Closes the window with neither Ok nor the back key, so the targets must be released by the
    // closing itself.
    Window()->Close();
    RunFrames(2);
    EXPECT_EQ(Taken(), 0U);
}

}  // namespace
}  // namespace ArmyTests

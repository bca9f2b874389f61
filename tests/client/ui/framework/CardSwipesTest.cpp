// The card carousel: only a move to another card inside the list raises the change; the row
// or each card is placed for the current card, the others shrunk; swipes and buttons step it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFrameworkFixture.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UICardSwipesController2.h"
#include "platform/Resource.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {
namespace {

using CardSwipesTest = UiFrameworkFixture;

// Walks a three-card carousel through valid steps, a repeat and steps past both ends, and expects
// the change event for the valid steps alone.
TEST_F(CardSwipesTest, RaisesTheChangeOnlyForAnotherCardInRange) {
    auto& node = Engine().CreateNode("Carousel");
    auto carousel = std::make_shared<Client::UICardSwipesController>();
    Engine().AddComponent(node, carousel);
    std::vector<std::shared_ptr<Platform::Component>> cards;
    for (int i = 0; i < 3; ++i) {
        auto& card = Engine().CreateNode("Card" + std::to_string(i));
        Engine().SetParent(card, &node, false);
        auto image = std::make_shared<Platform::Image>();
        Engine().AddComponent(card, image);
        cards.push_back(image);
    }
    std::vector<int32_t> changes;
    carousel->OnElementChangedEvent.Subscribe([&](int32_t index) { changes.push_back(index); });
    carousel->SetElements(cards);
    // Handing over the cards selects none of them. That is why the first call for card 0 below
    // counts as a change.
    EXPECT_EQ(carousel->GetCurrentElement(), nullptr);

    // With three cards the calls go: 0 is new, 0 again is ignored, left would be -1, right gives
    // 1, 3 is past the end, right gives 2, right would be 3. The event is therefore raised for 0,
    // 1 and 2.
    carousel->SetCurrentElement(0, false);
    carousel->SetCurrentElement(0, true);  // the current one
    carousel->MoveLeft();                  // out of range
    carousel->MoveRight();
    carousel->SetCurrentElement(3, false);  // out of range
    carousel->MoveRight();
    carousel->MoveRight();
    EXPECT_EQ(changes, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(carousel->GetCurrentElement(), cards[2]);
}

// A carousel from a test layout: a grid row of five cards 100 wide, spacing 10, threshold 50.
struct Carousel {
    std::shared_ptr<Client::UICardSwipesController> Controller;
    std::shared_ptr<Platform::RectTransform> Row;
    std::vector<std::shared_ptr<Platform::Component>> Cards;
};

// Loads one of two layouts: one moves the row as a whole, the other places each card by itself.
// The framework types are registered before the load because the layout contains such components.
// No card is current on return, so the caller has to choose one.
Carousel MakeCarousel(Platform::IEngine& engine, bool eachCard) {
    Client::RegisterFrameworkComponentTypes();
    Carousel made;
    auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        engine.LoadResource(eachCard ? "UI/Tests/UICardSwipesEachTest" : "UI/Tests/UICardSwipesRowTest"));
    auto& node = engine.Instantiate(*original);
    made.Controller = node.GetComponent<Client::UICardSwipesController>();
    for (const auto& child : node.Children()) {
        // Other children of the carousel are passed over. The cards are collected in child order,
        // so an index into Cards is also the index the controller uses.
        if (child->Name() != "Row")
            continue;
        made.Row = Platform::RectTransform::Of(*child);
        for (const auto& card : child->Children())
            made.Cards.push_back(Platform::RectTransform::Of(*card));
    }
    made.Controller->SetElements(made.Cards);
    return made;
}

TEST_F(CardSwipesTest, TheRowAndTheCardsArePlacedForTheCurrentCard) {
    struct Case {
        float Width, Spacing;
        int32_t Card;
        float RowX;
    };
    // The row moves left by half a card plus one full step per card before the current one. For
    // width 100, spacing 10 and card 3 that is -(50 + 3 * 110) = -380; for 120, 20 and card 2 it
    // is -(60 + 2 * 140) = -340.
    for (const auto& c : {Case{100, 10, 3, -380}, Case{120, 20, 2, -340}, Case{100, 10, 0, -50}}) {
        EXPECT_FLOAT_EQ(Client::UICardSwipesController::RowX(c.Width, c.Spacing, c.Card), c.RowX);
    }
    auto row = MakeCarousel(Engine(), false);
    // With false as the second argument the move is immediate: the position is checked without
    // running a frame.
    row.Controller->SetCurrentElement(3, false);
    EXPECT_FLOAT_EQ(row.Row->AnchoredPosition().x, -380.0f);

    auto each = MakeCarousel(Engine(), true);
    each.Controller->SetCurrentElement(1, false);
    // Card 1 is current and sits at 0, its neighbours at 280 to either side. Cards 3 and 4 are two
    // and three places away and share 830, so beyond the neighbour the distance no longer matters.
    const float expected[] = {-280, 0, 280, 830, 830};
    for (size_t i = 0; i < 5; ++i) {
        auto rect = std::static_pointer_cast<Platform::RectTransform>(each.Cards[i]);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, expected[i]) << i;
        EXPECT_FLOAT_EQ(rect->Node()->GetTransform().LocalScale().x, i == 1 ? 1.0f : 0.65f) << i;
    }
    // With true the move is animated. The controller reports itself blocked from the call until
    // the animation ends, which 30 frames are enough for.
    each.Controller->SetCurrentElement(2, true);
    EXPECT_TRUE(each.Controller->IsBlocked());
    RunFrames(30);
    EXPECT_FALSE(each.Controller->IsBlocked());
    // Card 1 has become the left neighbour of card 2, so it takes the place and the reduced scale
    // that card 0 had before.
    EXPECT_FLOAT_EQ(std::static_pointer_cast<Platform::RectTransform>(each.Cards[1])->AnchoredPosition().x,
                    -280.0f);
    EXPECT_FLOAT_EQ(each.Cards[1]->Node()->GetTransform().LocalScale().x, 0.65f);
    EXPECT_FLOAT_EQ(each.Cards[2]->Node()->GetTransform().LocalScale().x, 1.0f);
}

// The threshold is 50 units, measured from where the drag began at x = 500. The positions below
// are +80, -60 and -200 from that start, all within one gesture.
TEST_F(CardSwipesTest, OneGestureChangesTheCardOnceAndOnlyPastTheThreshold) {
    auto carousel = MakeCarousel(Engine(), false);
    carousel.Controller->SetCurrentElement(0, false);
    std::vector<Client::UICardSwipesController::SwipeType> swipes;
    carousel.Controller->OnSwipeEvent.Subscribe([&](auto type) { swipes.push_back(type); });
    Platform::PointerEventData data;
    data.Position = {500, 500};
    carousel.Controller->OnBeginDrag(data);
    data.Position = {580, 500};  // to the right on the first card: nothing before it
    carousel.Controller->OnDrag(data);
    EXPECT_EQ(carousel.Controller->CurrentIndex(), 0);
    // The refused step to the right did not use up the gesture; it is still in process and can
    // change the card on a later drag event.
    EXPECT_TRUE(carousel.Controller->IsProcess());
    data.Position = {440, 500};  // now left of the start past the threshold
    carousel.Controller->OnDrag(data);
    EXPECT_EQ(carousel.Controller->CurrentIndex(), 1);
    // This is 200 left of the start and far past the threshold, yet the card stays at 1 because
    // the gesture has already made its one change.
    data.Position = {300, 500};
    carousel.Controller->OnDrag(data);
    EXPECT_EQ(carousel.Controller->CurrentIndex(), 1);
    // Only the accepted swipe is reported. The earlier move to the right, which found no card,
    // raised no event.
    EXPECT_EQ(swipes, (std::vector{Client::UICardSwipesController::SwipeType::LEFT}));
    carousel.Controller->OnEndDrag(data);
    RunFrames(30);
    EXPECT_FALSE(carousel.Controller->IsBlocked());
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

// Root is the node that moves with the drag and holds the cards. It is a borrowed pointer into the
// node tree, usable only while the instantiated layout exists.
struct Strip {
    std::shared_ptr<Client::UICardSwipesController2> Controller;
    Platform::SceneNode* Root = nullptr;
    std::vector<std::shared_ptr<Platform::RectTransform>> Cards;
};

// Unlike MakeCarousel this does not hand the cards to the controller; the test must place them
// first and then call SetContent itself.
Strip MakeStrip(Platform::IEngine& engine) {
    Client::RegisterFrameworkComponentTypes();
    Strip made;
    auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        engine.LoadResource("UI/Tests/UICardSwipes2Test"));
    auto& node = engine.Instantiate(*original);
    made.Controller = node.GetComponent<Client::UICardSwipesController2>();
    // Each pass replaces Root but adds to Cards, so the two belong together only when the layout
    // has a single child that holds all the cards.
    for (const auto& child : node.Children()) {
        made.Root = child.get();
        for (const auto& card : child->Children())
            made.Cards.push_back(Platform::RectTransform::Of(*card));
    }
    return made;
}

TEST_F(CardSwipesTest, TheStripMarksAndScalesByDistanceAndSnapsTheSelectedCard) {
    auto strip = MakeStrip(Engine());
    // The cards where the grid row puts them: 100 wide, spacing 10, centred.
    for (size_t i = 0; i < 3; ++i) {
        // Gives x = -110, 0 and 110 for the three cards, so card 1 starts in the middle.
        const float x = -110.0f + 110.0f * static_cast<float>(i);
        strip.Cards[i]->SetAnchoredPosition({x, 0});
    }
    // Called after the cards are placed, since the limits and the selection checked next depend on
    // their size and position. For three cards the limit is 110 * 3 / 2 - 50 - 5 = 110.
    strip.Controller->SetContent(strip.Cards);
    // a = (w + s) * n / 2 - w / 2 - s / 2 = 110
    EXPECT_FLOAT_EQ(strip.Controller->MaxX(), 110.0f);
    EXPECT_FLOAT_EQ(strip.Controller->MinX(), -110.0f);
    EXPECT_EQ(strip.Controller->SelectedElementIndex(), 1);
    EXPECT_FLOAT_EQ(strip.Controller->SnapTarget(), 0.0f);
    // The mark is the image on a card's first child: green for the selected card, red for the
    // others.
    const auto mark = [&](size_t i) {
        return strip.Cards[i]->Node()->Children().front()->GetComponent<Platform::Image>()->GetColor();
    };
    EXPECT_EQ(mark(1), (Platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(mark(0), (Platform::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(strip.Cards[1]->Node()->GetTransform().LocalScale().x, 1.0f);
    // Card 0 is 110 from the middle, so the formula gives 1 - 2 = -1 and the lower bound of 0.5
    // decides.
    EXPECT_FLOAT_EQ(strip.Cards[0]->Node()->GetTransform().LocalScale().x, 0.5f);  // max(0.5, 1 - 110 / 55)

    // Dragged left by one card: card 2 is in the middle and snaps to -(w + s).
    Platform::PointerEventData data;
    strip.Controller->OnBeginDrag(data);
    // The strip follows Delta; Position is left at its default throughout the test.
    data.Delta = {-110, 0};
    strip.Controller->OnDrag(data);
    EXPECT_EQ(strip.Controller->SelectedElementIndex(), 2);
    // Card 2 lies at 110 inside the strip, so the strip has to stand at -110 to bring it to the
    // middle.
    EXPECT_FLOAT_EQ(strip.Controller->SnapTarget(), -110.0f);
    EXPECT_EQ(mark(2), (Platform::Color{0, 1, 0, 1}));
    // Unlimited, the strip would reach -110 - 500 = -610; MinX holds it at -110.
    data.Delta = {-500, 0};  // past the limit: held there, the look kept
    strip.Controller->OnDrag(data);
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(*strip.Root)->AnchoredPosition().x, -110.0f);

    // Let go a little off the middle of card 2: it coasts, then snaps there.
    data.Delta = {30, 0};
    // The two drags bring the strip from -110 to -75. Halfway between cards 2 and 1 is -55, so
    // card 2 is still the nearer one on release, and the coast has to pass that point for card 1
    // to be selected.
    strip.Controller->OnDrag(data);
    data.Delta = {5, 0};
    strip.Controller->OnDrag(data);
    strip.Controller->OnEndDrag(data);
    EXPECT_TRUE(strip.Controller->IsCoasting());
    // Coasting and snapping follow one another: after 40 frames the first is over and the second
    // is under way.
    RunFrames(40);
    EXPECT_FALSE(strip.Controller->IsCoasting());
    // The coast carried it back near card 1, which snaps to the middle at 10 units a second.
    EXPECT_EQ(strip.Controller->SelectedElementIndex(), 1);
    EXPECT_TRUE(strip.Controller->IsSnapping());
    // The snap is slow, so it is given far more frames than the coast. It ends with the strip
    // exactly at 0, the target of card 1.
    RunFrames(150);
    EXPECT_FALSE(strip.Controller->IsSnapping());
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(*strip.Root)->AnchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace UiTests

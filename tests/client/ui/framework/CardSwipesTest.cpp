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
#include "platform/Resource.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {
namespace {

using CardSwipesTest = UiFrameworkFixture;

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
    EXPECT_EQ(carousel->GetCurrentElement(), nullptr);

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

Carousel MakeCarousel(Platform::IEngine& engine, bool eachCard) {
    Client::RegisterFrameworkComponentTypes();
    Carousel made;
    auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        engine.LoadResource(eachCard ? "UI/Tests/UICardSwipesEachTest" : "UI/Tests/UICardSwipesRowTest"));
    auto& node = engine.Instantiate(*original);
    made.Controller = node.GetComponent<Client::UICardSwipesController>();
    for (const auto& child : node.Children()) {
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
    for (const auto& c : {Case{100, 10, 3, -380}, Case{120, 20, 2, -340}, Case{100, 10, 0, -50}}) {
        EXPECT_FLOAT_EQ(Client::UICardSwipesController::RowX(c.Width, c.Spacing, c.Card), c.RowX);
    }
    auto row = MakeCarousel(Engine(), false);
    row.Controller->SetCurrentElement(3, false);
    EXPECT_FLOAT_EQ(row.Row->AnchoredPosition().x, -380.0f);

    auto each = MakeCarousel(Engine(), true);
    each.Controller->SetCurrentElement(1, false);
    const float expected[] = {-280, 0, 280, 830, 830};
    for (size_t i = 0; i < 5; ++i) {
        auto rect = std::static_pointer_cast<Platform::RectTransform>(each.Cards[i]);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, expected[i]) << i;
        EXPECT_FLOAT_EQ(rect->Node()->GetTransform().LocalScale().x, i == 1 ? 1.0f : 0.65f) << i;
    }
    each.Controller->SetCurrentElement(2, true);
    EXPECT_TRUE(each.Controller->IsBlocked());
    RunFrames(30);
    EXPECT_FALSE(each.Controller->IsBlocked());
    EXPECT_FLOAT_EQ(std::static_pointer_cast<Platform::RectTransform>(each.Cards[1])->AnchoredPosition().x,
                    -280.0f);
    EXPECT_FLOAT_EQ(each.Cards[1]->Node()->GetTransform().LocalScale().x, 0.65f);
    EXPECT_FLOAT_EQ(each.Cards[2]->Node()->GetTransform().LocalScale().x, 1.0f);
}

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
    EXPECT_TRUE(carousel.Controller->IsProcess());
    data.Position = {440, 500};  // now left of the start past the threshold
    carousel.Controller->OnDrag(data);
    EXPECT_EQ(carousel.Controller->CurrentIndex(), 1);
    data.Position = {300, 500};
    carousel.Controller->OnDrag(data);
    EXPECT_EQ(carousel.Controller->CurrentIndex(), 1);
    EXPECT_EQ(swipes, (std::vector{Client::UICardSwipesController::SwipeType::LEFT}));
    carousel.Controller->OnEndDrag(data);
    RunFrames(30);
    EXPECT_FALSE(carousel.Controller->IsBlocked());
}

}  // namespace
}  // namespace UiTests

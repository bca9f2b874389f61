// The card carousel: only a move to another card inside the list raises the change, and only
// the current card is shown.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiFrameworkFixture.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "platform/ui/Graphic.h"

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
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cards[static_cast<size_t>(i)]->Node()->ActiveSelf(), i == 2) << i;
}

}  // namespace
}  // namespace UiTests

// The chest drop popup: one troop card per troop received, hero screens not shown, and the
// setup's summary over the same screens.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "client/ui/army/UITroopCard.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/shop/UIPopupChestDrop.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/resources/ResourceTypes.h"

namespace ShopTests {
namespace {

// A popup is opened from a setup that lists what a chest gave, and the tests count and inspect the
// cards it builds. Troops and heroes come from the bundled tables, gathered once per test, so the
// setups can name real rows. Opening goes through the UI manager and needs a frame before the
// popup is looked up. The last test uses the setup by itself, with neither engine nor meta.
class ChestDropPopupTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterSharedControlTypes();
        Platform::ResourceTypes::Register<Client::UITroopCard>();
        RegisterShopViews();
        MakeCoreCanvas(Engine());
        // The rows are borrowed from the config tables, not owned, so they must not be used once
        // meta_ is reset.
        for (auto&& [key, row] : *meta_->Configs().TroopsTable())
            troops_.push_back(row);
        for (auto&& [key, row] : *meta_->Configs().HeroTable())
            heroes_.push_back(row);
    }
    void TearDown() override {
        // Popups are closed and given a frame to go while the meta still exists, as their cards
        // refer to its rows.
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
        meta_.reset();
        ShopFixture::TearDown();
    }
    // Returns null if the popup did not come up, so each caller asserts on the result before using
    // it.
    std::shared_ptr<Client::UIPopupChestDrop> Open(std::shared_ptr<Client::UISetupChestDrop> setup) {
        Client::UIManager::Instance()->ActivatePopup<Client::UIPopupChestDrop>(setup);
        RunFrames(1);
        return Client::UIManager::Instance()->FindPopup<Client::UIPopupChestDrop>();
    }

    std::unique_ptr<ShopMeta> meta_;
    std::vector<const Model::Configs::TroopsConfig*> troops_;
    std::vector<const Model::Configs::HeroConfig*> heroes_;
};

TEST_F(ChestDropPopupTest, EveryTroopReceivedGetsItsCardInOrder) {
    ASSERT_GE(troops_.size(), 2u);
    auto setup = std::make_shared<Client::UISetupChestDrop>();
    // The second value is the number received: 3 of the first troop and 2 of the second make 5
    // cards. The hero screen between them adds none and must not disturb the order.
    setup->AddScreenTroops({troops_[0], 3, 2});
    setup->AddScreenHero({heroes_.front(), 1});
    setup->AddScreenTroops({troops_[1], 2, 1});
    auto popup = Open(setup);
    ASSERT_NE(popup, nullptr);
    const auto cards = popup->Cards();
    ASSERT_EQ(cards.size(), 5u);
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto card = cards[i]->GetComponent<Client::UITroopCard>();
        ASSERT_NE(card, nullptr);
        // Cards 0 to 2 belong to the first troop, cards 3 and 4 to the second.
        EXPECT_EQ(card->TroopsConfig(), i < 3 ? troops_[0] : troops_[1]) << i;
        EXPECT_TRUE(card->IsDefaultOpenAction());
    }
}

TEST_F(ChestDropPopupTest, OnlyHeroScreensOpenAnEmptyPopupAndTheClaimButtonCloses) {
    // A setup with nothing to show as a card still opens its popup, so the player has a claim
    // button to close it with.
    auto setup = std::make_shared<Client::UISetupChestDrop>();
    setup->AddScreenHero({heroes_.front(), 1});
    auto popup = Open(setup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Cards().empty());
    Child(*popup->Node(), "Claim")->GetComponent<Client::UIButton>()->PerformNormalClick();
    // The closing is checked after a frame.
    RunFrames(1);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::UIPopupChestDrop>(), nullptr);
}

TEST(ChestDropSetupTest, FinishSummarisesTheSameScreens) {
    Client::UISetupChestDrop setup;
    EXPECT_TRUE(setup.Troops.empty());
    EXPECT_TRUE(setup.Heroes.empty());
    EXPECT_FALSE(setup.Summary.has_value());
    // Null configs are enough here, because the summary is checked by its counts and amounts
    // alone.
    setup.AddScreenTroops({nullptr, 3, 1});
    setup.AddScreenTroops({nullptr, 2, 4});
    setup.AddScreenHero({nullptr, 1});
    // The summary is absent until this call, as the check above shows, so it must come after the
    // last screen is added.
    setup.Finish();
    ASSERT_TRUE(setup.Summary.has_value());
    // Both screens carry the same null config and still stay two entries: the summary keeps one
    // per screen, in order, and merges nothing.
    ASSERT_EQ(setup.Summary->Troops.size(), 2u);
    EXPECT_EQ(setup.Summary->Troops[1].Amount, 2);
    EXPECT_EQ(setup.Summary->Heroes.size(), 1u);
}

}  // namespace
}  // namespace ShopTests

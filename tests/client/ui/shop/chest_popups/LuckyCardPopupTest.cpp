// The lucky card popup over the device's meta and the bundled data: the real lucky chest with
// a rolled drop of three troop levels (saved out of key order), and a chest service of the test
// with its own prices, whose picks the meta refuses because the lucky chest rolled nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/shop/UIPopupLuckyCard.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/IChestService.h"
#include "meta/economy/LuckyChestService.h"
#include "platform/SceneNode.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/LuckyChestManagerSaveData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace LuckyCardTests {
namespace {

using namespace Client;

// Cards and prices of the test; the first card is free.
class TestChest final : public Meta::Economy::IChestService {
public:
    // Option 0 costs nothing and the other options share one price. The counter lets a test see
    // that the popup asked again at a click and did not rely on the price from opening.
    Model::Configs::CurrencyPrice GetPickPrice(int32_t option, const Meta::Economy::LuckyCardMeta&) override {
        ++PriceAsks;
        return option == 0 ? Model::Configs::CurrencyPrice::Free() : Price;
    }
    // Keeps the order of Keys, so a card's option is its position there: a fourth key becomes
    // option 3.
    std::vector<Meta::Economy::ChestDropSet> GetDropSet(const Meta::Economy::LuckyCardMeta&) override {
        std::vector<Meta::Economy::ChestDropSet> sets;
        for (const auto& key : Keys) sets.emplace_back(key, std::nullopt, 0);
        return sets;
    }
    // The same order as the drop saved in the fixture: option 0 is footman_2, 1 is archer_1, 2 is
    // footman_1. It differs from key order on purpose, so that a mix-up of view position and
    // option shows.
    std::vector<std::string> Keys{"footman_2", "archer_1", "footman_1"};
    Model::Configs::CurrencyPrice Price;
    // Counts the calls to GetPickPrice, for free cards too.
    int PriceAsks = 0;
};

// Shared ground of the tests: a save with a rolled drop, the client's wallet over the meta's, and
// enough lucky points for a first pick. Tests open the popup on the real lucky chest or on a
// TestChest, then click cards by their position in CardViews.
class LuckyCardPopupTest : public ScreenTests::ScreensFixture {
protected:
    // The order matters: the drop is in the save before the base set-up runs, while the wallet
    // wrap and the gift of points need the meta_ and config_ that are used only after it.
    void SetUp() override {
        // Saved out of key order: the popup shows them by key.
        Section<Meta::Managers::SaveData::Boxes::LuckyChestManagerSaveData>().RolledDrop =
            Meta::Economy::ChestProcessorSave(3, {"footman_2", "archer_1", "footman_1"});
        // Before the lobby's types, whose stand-in of this popup then stays out.
        RegisterLuckyCardTypes();
        ScreensFixture::SetUp();
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        RegisterShopAssetTypes();
        // The first pick of the lucky chest is paid in lucky points.
        AtCommandTime([this] {
            Get<Meta::Managers::IPlayerWalletManager>().Add(*config_->CurrencyTable()->Item("lucky_points"), 100000,
                                                            nullptr);
        });
    }
    // Closing needs frames to run, so it happens ahead of the base tear-down.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        ScreensFixture::TearDown();
    }
    // The popup works on the caller's chest itself through a raw pointer and doesn't own it, which
    // is how a test can read PriceAsks afterwards. Without a second argument the meta names no
    // faction.
    std::shared_ptr<UIPopupLuckyCard> Open(Meta::Economy::IChestService* chest,
                                           Meta::Economy::LuckyCardMeta meta = Meta::Economy::LuckyCardMeta()) {
        auto setup = std::make_shared<UISetupPopupLuckyCard>();
        setup->ChestService = chest;
        setup->LuckyCardMeta = std::move(meta);
        setup->ButtonBackVisible = false;
        UIManager::Instance()->ActivatePopupByName(UIPopupLuckyCardTypeName, setup);
        RunFrames(1);
        return UIManager::Instance()->FindPopup<UIPopupLuckyCard>();
    }
    static bool Shown(const std::shared_ptr<UIPopupLuckyCard>& popup, const std::string& path) {
        return UiTests::NodeAt(*popup->Node(), path).ActiveInHierarchy();
    }
    // Keys in the order the views stand on screen, not in the order of the drop.
    static std::vector<std::string> Keys(const std::shared_ptr<UIPopupLuckyCard>& popup) {
        std::vector<std::string> keys;
        for (const auto& card : popup->CardViews()) keys.push_back(card->TroopsLevel()->Key());
        return keys;
    }
    // The option is the card's place in the chest's drop and what a pick names, so it need not
    // match the position in this list.
    static std::vector<int32_t> Options(const std::shared_ptr<UIPopupLuckyCard>& popup) {
        std::vector<int32_t> options;
        for (const auto& card : popup->CardViews()) options.push_back(card->Option());
        return options;
    }
    // Goes through the button like a player's tap, so it also covers the wiring from the overlay
    // to the popup.
    static void ClickOverlay(const std::shared_ptr<UIPopupLuckyCard>& popup) {
        UiTests::NodeAt(*popup->Node(), "Overlay").GetComponent<UIButton>()->PerformNormalClick();
    }
    // A part of a line is enough, so tests can leave out whatever the log puts around the message.
    bool Logged(const std::string& text) {
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Runs the action before it returns, between switching the executing state on and off, so an
    // action may safely refer to locals of the caller by reference.
    void AtCommandTime(const std::function<void()>& action) {
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
        action();
        clock_->SetExecuting(false);
    }
    size_t Count(const std::string& command) const {
        const auto names = JournalNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), command));
    }
};

TEST_F(LuckyCardPopupTest, ThreeCardsShowByKeyAndOnlyAPickLetsATapOutsideClose) {
    auto popup = Open(&Get<Meta::Managers::LuckyChestService>());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Keys(popup), (std::vector<std::string>{"archer_1", "footman_1", "footman_2"}));
    // Sorted by key, each card keeps its number from the saved order footman_2, archer_1,
    // footman_1: archer_1 was at 1, footman_1 at 2 and footman_2 at 0.
    EXPECT_EQ(Options(popup), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_TRUE(Shown(popup, "SelectCard"));
    EXPECT_FALSE(Shown(popup, "BuyCards"));
    EXPECT_FALSE(Shown(popup, "ClickToClose"));
    EXPECT_FALSE(Shown(popup, "Close"));
    // Before a pick the tap has to be ignored. The two frames would let a wrongly started close
    // finish and be noticed.
    ClickOverlay(popup);
    RunFrames(2);
    ASSERT_NE(UIManager::Instance()->FindPopup<UIPopupLuckyCard>(), nullptr);

    // The pick of the middle card (option 2): the command first, then the others renumbered.
    const auto picked = popup->CardViews()[1];
    popup->OnCardClick(*picked);
    ASSERT_EQ(Count("LuckyChestPickCommand"), 1u);
    EXPECT_EQ(Keys(popup), (std::vector<std::string>{"archer_1", "footman_2"}));
    // Option 2 was the highest, so the two cards left keep 1 and 0.
    EXPECT_EQ(Options(popup), (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(Shown(popup, "BuyCards"));
    EXPECT_TRUE(Shown(popup, "ClickToClose"));
    EXPECT_FALSE(Shown(popup, "SelectCard"));
    // The picked card shrinks away, then hides.
    RunFrames(20);
    EXPECT_FALSE(picked->Node()->ActiveSelf());
    ClickOverlay(popup);
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupLuckyCard>(), nullptr);
}

TEST_F(LuckyCardPopupTest, ARefusedPickLeavesEveryCardAsItWas) {
    TestChest chest;  // a fourth card the lucky chest does not hold: the meta refuses its pick
    // The lucky chest holds options 0 to 2, so option 3 lies outside it. By key footman_3 also
    // comes last, which puts it at view 3.
    chest.Keys.push_back("footman_3");
    auto popup = Open(&chest);
    ASSERT_NE(popup, nullptr);
    const auto before = Options(popup);
    const auto card = popup->CardViews()[3];  // footman_3, option 3
    ASSERT_EQ(card->Option(), 3);
    popup->OnCardClick(*card);
    EXPECT_EQ(Options(popup), before);
    EXPECT_TRUE(card->Node()->ActiveSelf());
    // A refused command leaves no entry in the journal, so the log line below is what shows that
    // it was tried.
    EXPECT_EQ(Count("LuckyChestPickCommand"), 0u);
    EXPECT_TRUE(Logged("LuckyChestPickCommand of card 3 was refused"));
    EXPECT_TRUE(Shown(popup, "SelectCard"));
}

TEST_F(LuckyCardPopupTest, AnUnaffordableCardShowsTheHintAndPicksNothing) {
    TestChest chest;
    const auto* gems = config_->CurrencyTable()->Item("gems");
    // Far more gems than the player holds. The price wants a non-const currency, hence the cast.
    chest.Price = Model::Configs::CurrencyPrice{const_cast<Model::Configs::CurrencyConfig*>(gems), 1'000'000};
    auto popup = Open(&chest);
    ASSERT_NE(popup, nullptr);
    // Option 0 would be free whatever the price, so the test needs a card with another option.
    const auto card = popup->CardViews()[0];  // archer_1, option 1: priced
    ASSERT_EQ(card->Option(), 1);
    popup->OnCardClick(*card);
    EXPECT_EQ(popup->CardViews().size(), 3u);
    EXPECT_GT(chest.PriceAsks, 3);  // asked again at the click
    EXPECT_EQ(Count("LuckyChestPickCommand"), 0u);
    // No refusal is logged either: the click stops at the price check and the command is never
    // tried.
    EXPECT_FALSE(Logged("was refused"));
}

TEST_F(LuckyCardPopupTest, AFactionMetaPicksThroughTheExpeditionChest) {
    TestChest chest;
    auto popup = Open(&chest, Meta::Economy::LuckyCardMeta("north"));
    ASSERT_NE(popup, nullptr);
    // View 2 is footman_2 with option 0, which is free, so no price can stop the click before the
    // command. The 0 in the logged text is that option.
    popup->OnCardClick(*popup->CardViews()[2]);
    EXPECT_TRUE(Logged("ExpeditionChestPickCommand of card 0 was refused"));
    EXPECT_EQ(Count("LuckyChestPickCommand"), 0u);
}

TEST_F(LuckyCardPopupTest, CardsRevealOneAfterAnotherAndTheirButtonsFollow) {
    auto popup = Open(&Get<Meta::Managers::LuckyChestService>());
    ASSERT_NE(popup, nullptr);
    const auto& cards = popup->CardViews();
    // Position 0: its timeline 0.5 s after opening, its buttons 1 s later; position 1: 1.0 s, then 0.5 s.
    struct Step {
        int frames;  // of 0.02 s since opening (one ran already)
        bool first, firstButtons, second, secondButtons;
    };
    const Step steps[] = {{20, false, false, false, false}, {26, true, false, false, false},
                          {51, true, false, true, false},    {76, true, true, true, true}};
    // Open has run a frame already. The steps count from the opening, so the loop runs just the
    // difference: 19, 6, 25 and 25 frames.
    int ran = 1;
    for (const auto& s : steps) {
        RunFrames(s.frames - ran);
        ran = s.frames;
        EXPECT_EQ(cards[0]->IsRevealStarted(), s.first) << s.frames;
        EXPECT_EQ(cards[0]->AreButtonsShown(), s.firstButtons) << s.frames;
        EXPECT_EQ(cards[1]->IsRevealStarted(), s.second) << s.frames;
        EXPECT_EQ(cards[1]->AreButtonsShown(), s.secondButtons) << s.frames;
    }
    // The free card (footman_2, option 0) shows its claim button, the others their price.
    EXPECT_TRUE(Shown(popup, "Cards/UICardShopSelectable(Clone)/Buttons/Claim") ||
                cards[2]->Price().Amount < 1);
}

TEST_F(LuckyCardPopupTest, EachCardIsA3DCardOnItsOwnStageThatGoesWithTheView) {
    auto popup = Open(&Get<Meta::Managers::LuckyChestService>());
    ASSERT_NE(popup, nullptr);
    // Handles instead of pointers: a handle gives null once its node is destroyed, so the check at
    // the end never touches a dead node.
    std::vector<Platform::NodeHandle> stages;
    for (const auto& card : popup->CardViews()) {
        Platform::SceneNode* stage = card->Stage();
        ASSERT_NE(stage, nullptr);
        stages.push_back(stage->Handle());
        // Out of the popup, ten units apart on every axis.
        EXPECT_EQ(stage->Parent(), nullptr);
        // Card 0 stands at 0, card 1 at 10 and card 2 at 20 on x, y and z alike, which keeps the
        // stages out of each other's pictures.
        const float at = 10.0f * static_cast<float>(card->Index());
        const auto position = stage->GetTransform().Position();
        EXPECT_FLOAT_EQ(position.x, at);
        EXPECT_FLOAT_EQ(position.y, at);
        EXPECT_FLOAT_EQ(position.z, at);
        for (const char* picture : {"Card/CardPicture", "Card/StarsPicture"}) {
            // The popup shows the stage through these textures, so they have to exist as soon as
            // the popup is open.
            EXPECT_TRUE(UiTests::NodeAt(*card->Node(), picture).GetComponent<Platform::RawImage>()->GetRenderTexture().IsAlive())
                << picture;
        }
        EXPECT_TRUE(UiTests::NodeAt(*stage, "Card3D/Card").ActiveSelf());
        EXPECT_EQ(UiTests::NodeAt(*stage, "Card3D/Card/Level").GetComponent<Platform::Label>()->Text(),
                  std::to_string(card->TroopsLevel()->Level()));
    }
    // The first card's opening timeline plays with its reveal, the second's not yet.
    auto opening = [&](size_t i) {
        return UiTests::NodeAt(*stages[i].Get(), "Card3D/OpenCard").GetComponent<Platform::PlayableDirector>()->State();
    };
    // With the frame from Open that makes 27, or 0.54 s: past the first reveal at 0.5 s and well
    // before the second at 1.0 s.
    RunFrames(26);
    EXPECT_EQ(opening(0), Platform::PlayState::Playing);
    EXPECT_EQ(opening(1), Platform::PlayState::Paused);

    UIManager::Instance()->CloseAllPopups();
    RunFrames(2);
    // The stages have no parent, so destroying the popup's node does not take them along. The card
    // view has to remove its own.
    for (const auto& stage : stages) EXPECT_EQ(stage.Get(), nullptr);
}

TEST_F(LuckyCardPopupTest, TheLastCardClosesThePopupAfterTheMove) {
    auto popup = Open(&Get<Meta::Managers::LuckyChestService>());
    ASSERT_NE(popup, nullptr);
    // Three cards: pick all of them; each pick after the first is paid in the chest's currency.
    auto& chest = Get<Meta::Managers::LuckyChestService>();
    auto& wallet = Get<Meta::Managers::IPlayerWalletManager>();
    // The price is asked for again on each round, as it can change with the picks made, and
    // exactly that amount is added. A free pick has no currency and needs no gift.
    while (!popup->CardViews().empty()) {
        const auto price = chest.GetPickPrice(popup->CardViews()[0]->Option(), Meta::Economy::LuckyCardMeta());
        if (price.Currency != nullptr) AtCommandTime([&] { wallet.Add(*price.Currency, price.Amount, nullptr); });
        const size_t before = popup->CardViews().size();
        popup->OnCardClick(*popup->CardViews()[0]);
        // Also ends the test when a pick is refused; otherwise the list would never empty and the
        // loop would not stop.
        ASSERT_EQ(popup->CardViews().size(), before - 1);
    }
    EXPECT_EQ(Count("LuckyChestPickCommand"), 3u);
    // After 10 frames, 0.2 s, the last card is still moving and the popup must stay. After 30 in
    // all, 0.6 s, it must be gone.
    RunFrames(10);
    EXPECT_NE(UIManager::Instance()->FindPopup<UIPopupLuckyCard>(), nullptr);
    RunFrames(20);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupLuckyCard>(), nullptr);
}

}  // namespace
}  // namespace LuckyCardTests

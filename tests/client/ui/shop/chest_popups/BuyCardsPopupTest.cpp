// The card purchase popup and the bought-card panel over the device's meta and the bundled card
// chests (bronze: one star, silver: two), with the real card, lucky and content services.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/shop/UICardBought.h"
#include "client/ui/shop/UICardViews.h"
#include "client/ui/shop/UIPopupBuyCards.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/LuckyChestService.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/economy/CardChestManagerSaveData.h"
#include "records/progression/ContentManagerSaveData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace BuyCardsTests {
namespace {

using namespace Client;

// Counts the closed events sent over the process-wide bus while it lives. The bus knows it by
// address, so copying is ruled out: a copy would never have subscribed, yet its destructor would
// still unsubscribe.
struct ClosedCounter {
    ClosedCounter() { ServiceBus::Instance().Subscribe<EventCardBuyPopupClosed>(this, &ClosedCounter::On); }
    ~ClosedCounter() { ServiceBus::Instance().Unsubscribe<EventCardBuyPopupClosed>(this, &ClosedCounter::On); }
    ClosedCounter(const ClosedCounter&) = delete;
    ClosedCounter& operator=(const ClosedCounter&) = delete;
    void On(EventCardBuyPopupClosed&) { ++Count; }
    int Count = 0;
};

class BuyCardsPopupTest : public ScreenTests::ScreensFixture {
protected:
    // The popup and panel types are registered ahead of the base set-up. The wallet is replaced
    // after it, since that goes through meta_, and before a test body first asks for the wallet.
    void SetUp() override {
        RegisterBuyCardsTypes();
        Platform::ResourceTypes::Register<UICardBought>();
        ScreensFixture::SetUp();
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        RegisterShopAssetTypes();
    }
    // Popups close and two frames run before the base tear-down, so that the closing plays out
    // while the scene and services it uses are still there.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        ScreensFixture::TearDown();
    }
    Model::Configs::CurrencyConfig& Currency(const std::string& key) { return *config_->CurrencyTable()->Item(key); }
    Model::Configs::CardChestConfig* Chest(const std::string& key) { return config_->CardChestTable()->Item(key); }
    // Adds to the balance rather than setting it: 1400 and then 100 make 1500. The clock counts as
    // executing a command just for the length of the change, at the fixed server time.
    void Give(const std::string& currency, int32_t amount) {
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
        Get<Meta::Managers::IPlayerWalletManager>().Add(Currency(currency), amount, nullptr);
        clock_->SetExecuting(false);
    }
    // The order of the two configs sets the card indices: 0 is bronze, 1 is silver. A saved card
    // index has to be written before this call, as the popup picks its current card while it
    // opens. The result is null when no popup came up, so the tests assert on it first.
    std::shared_ptr<UIPopupBuyCards> Open() {
        auto setup = std::make_shared<UISetupPopupBuyCards>();
        setup->CardChestConfigs = {Chest("card_chest_bronze"), Chest("card_chest_silver")};
        UIManager::Instance()->ActivatePopupByName(UIPopupBuyCardsTypeName, setup);
        RunFrames(1);
        return UIManager::Instance()->FindPopup<UIPopupBuyCards>();
    }
    std::shared_ptr<UICardBought> Panel() {
        return UIManager::Instance()->CreateView<UICardBought>("UI/Shop/UICardBought", lobby_);
    }
    // Looks at the whole chain of parents: a node that is itself active still counts as hidden
    // under an inactive one.
    static bool Shown(Platform::SceneNode& root, const std::string& path) {
        return UiTests::NodeAt(root, path).ActiveInHierarchy();
    }
    static std::string Text(Platform::SceneNode& root, const std::string& path) {
        return UiTests::NodeAt(root, path).GetComponent<Platform::Label>()->Text();
    }
    // Matches the whole command name, so a longer name that contains it is not counted.
    size_t Count(const std::string& command) const {
        const auto names = JournalNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), command));
    }
    // Read from the current chest's own config, so the tests hold for whatever price the bundled
    // data sets.
    int32_t LuckyPrice() { return Get<Meta::Managers::LuckyChestService>().GetCurrentChest()->LuckyPointsPrice(); }
};

TEST_F(BuyCardsPopupTest, TheSavedCardIsCurrentWithItsPriceAndChancesAndIsSavedAgain) {
    Section<Meta::Managers::SaveData::Boxes::CardChestManagerSaveData>().UICardIndex = 1;
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Cards().size(), 2u);
    EXPECT_EQ(popup->SwipesController()->CurrentIndex(), 1);
    ASSERT_NE(popup->CurrentStep(), nullptr);
    EXPECT_EQ(popup->CurrentStep()->Key(), "card_chest_silver_0");
    // The amount is written with a space between thousands and hundreds, so the comparison needs
    // "1 500" and not "1500".
    EXPECT_EQ(Text(*popup->Node(), "Buy/Amount"), "1 500");
    // Stars of each closed card.
    EXPECT_TRUE(Shown(*popup->Cards()[1]->Node(), "Stars/Star1"));
    // Star nodes count from zero: the silver card's two stars reach Star1 and leave Star2 off,
    // while the one star of bronze already leaves Star1 off.
    EXPECT_FALSE(Shown(*popup->Cards()[1]->Node(), "Stars/Star2"));
    EXPECT_FALSE(Shown(*popup->Cards()[0]->Node(), "Stars/Star1"));
    // Opening alone sends the command once, even though the index it stores is the one already
    // saved.
    EXPECT_EQ(Count("CardChestServiceSetCurrentCardCommand"), 1u);
    EXPECT_EQ(Section<Meta::Managers::SaveData::Boxes::CardChestManagerSaveData>().UICardIndex, 1);
    // The grand chest's rarities fill the first views; the views left over are hidden.
    const auto analysis = Get<Meta::Managers::BoxesRewardController>().Analyze(
        *config_->TroopChestTable()->Item("troop_chest_grand"));
    // The layout has four rarity views. With three probabilities, for example, views 0 to 2 would
    // show and view 3 would hide.
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(Shown(*popup->Node(), "Rarities/Rarity" + std::to_string(j)), j < analysis.Probabilities.size()) << j;
    }
    EXPECT_NE(Text(*popup->Node(), "Rarities/Rarity0/Chance").find('%'), std::string::npos);
    EXPECT_EQ(Text(*popup->Node(), "Rarities/Rarity0/Rarity").back(), ':');
    // The text is points held over points needed, and this test gives the player none, hence the
    // leading 0.
    EXPECT_EQ(Text(*popup->Node(), "LuckyPoints/Text"), "0/" + std::to_string(LuckyPrice()));

    // A swipe back to the bronze card saves it as the next one shown.
    popup->SwipesController()->MoveLeft();
    // No frame runs after the swipe, so the price and the saved index have to change within the
    // MoveLeft call itself.
    EXPECT_EQ(Text(*popup->Node(), "Buy/Amount"), "500");
    EXPECT_EQ(Section<Meta::Managers::SaveData::Boxes::CardChestManagerSaveData>().UICardIndex, 0);
}

TEST_F(BuyCardsPopupTest, ASavedIndexOutsideTheOfferLeavesNoCardUntilASwipe) {
    // Two cards are offered, so the valid indices are 0 and 1, and 5 lies past the end.
    Section<Meta::Managers::SaveData::Boxes::CardChestManagerSaveData>().UICardIndex = 5;
    // More gold than either card costs, so a missing purchase below can't be put down to the
    // price.
    Give("gold", 5000);
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentStep(), nullptr);
    // With no current step the click has nothing to buy: it sends no command and leaves the popup
    // open.
    popup->OnBuyClicked();
    EXPECT_EQ(Count("CardChestOpenCommand"), 0u);
    EXPECT_EQ(Count("CardChestServiceSetCurrentCardCommand"), 0u);
    ASSERT_NE(UIManager::Instance()->FindPopup<UIPopupBuyCards>(), nullptr);
    // A swipe to the next card from nowhere makes the first card current.
    popup->SwipesController()->MoveRight();
    ASSERT_NE(popup->CurrentStep(), nullptr);
    EXPECT_EQ(popup->CurrentStep()->Key(), "card_chest_bronze_0");
}

TEST_F(BuyCardsPopupTest, BuyingOpensTheChosenChestAndClosesOnlyWhenAffordable) {
    // The silver card: its grand chest drops troops the player has not found yet.
    Section<Meta::Managers::SaveData::Boxes::CardChestManagerSaveData>().UICardIndex = 1;
    // 100 short of the silver card's 1500.
    Give("gold", 1400);
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnBuyClicked();
    // Time for a close to finish, had the click started one; the popup must still be found
    // afterwards.
    RunFrames(2);
    EXPECT_EQ(Count("CardChestOpenCommand"), 0u);
    ASSERT_NE(UIManager::Instance()->FindPopup<UIPopupBuyCards>(), nullptr);

    // 1400 and 100 make exactly the price: an equal balance is enough, and the purchase leaves 0.
    Give("gold", 100);
    popup->OnBuyClicked();
    RunFrames(2);
    EXPECT_EQ(Count("CardChestOpenCommand"), 1u);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupBuyCards>(), nullptr);
    EXPECT_EQ(Get<Meta::Managers::IPlayerWalletManager>().Get(Currency("gold")), 0);
}

// One panel is filled again and again, as SetContent decides anew which blocks show. The steps
// build on each other: the gold, the unlocked content and the lucky points left by one step are
// what the next one starts from.
TEST_F(BuyCardsPopupTest, TheBoughtPanelOffersLuckyTimeOrTheNextCardAndCompletesOnce) {
    // The buy-next content of the test, unlocked for the player.
    config_->Alias()->SetContentBuyNextButton("lobby_chests");
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("lobby_chests");
    // Pays for one silver card at 1500 with 100 left over.
    Give("gold", 1600);
    auto panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto& root = *panel->Node();
    // Subscribed before anything can complete the panel, so it sees every closed event up to the
    // end of the test.
    ClosedCounter closed;

    // The number shown is the modifier cut down to a whole: 3.7 gives 3. The block appears from
    // 2.0 on, so 1.9 stays hidden and its number is not compared.
    struct Case {
        float Modifier;
        bool Lucky;
        std::string Number;
    };
    for (const Case& c : {Case{3.7f, true, "3"}, Case{1.9f, false, "1"}, Case{2.0f, true, "2"}}) {
        panel->SetContent(Chest("card_chest_silver"), nullptr, c.Modifier, 10);
        EXPECT_EQ(Shown(root, "Lucky"), c.Lucky) << c.Modifier;
        if (c.Lucky) {
            EXPECT_EQ(Text(root, "Lucky/Number"), c.Number);
        }
    }
    // Below the lucky price: the next two-star card at its soft price.
    EXPECT_FALSE(Shown(root, "LuckyTime"));
    ASSERT_TRUE(Shown(root, "OpenNext"));
    EXPECT_EQ(Text(root, "OpenNext/Amount"), "1 500");
    // The click sends the open command at once, with no frame in between, and must not mark the
    // panel as completed.
    panel->OnOpenNextClicked();
    EXPECT_EQ(Count("CardChestOpenCommand"), 1u);
    EXPECT_FALSE(panel->IsCompleted()) << "the panel stays for the next card";

    // Locked content hides open-next.
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().RemoveUnlocked("lobby_chests");
    // Filled again after the change to the save, and the hidden button goes with an empty
    // NextPrice rather than a price of zero.
    panel->SetContent(Chest("card_chest_silver"), nullptr, 1.0f, 0);
    EXPECT_FALSE(Shown(root, "OpenNext"));
    EXPECT_FALSE(panel->NextPrice().has_value());

    // Enough lucky points: lucky time, which completes the panel and opens the lucky chest.
    Give("lucky_points", LuckyPrice());
    panel->SetContent(Chest("card_chest_silver"), nullptr, 1.0f, 5);
    EXPECT_TRUE(Shown(root, "LuckyTime"));
    EXPECT_FALSE(Shown(root, "OpenNext"));
    panel->OnLuckyTimeClicked();
    EXPECT_TRUE(panel->IsCompleted());
    EXPECT_EQ(Count("LuckyChestOpenCommand"), 1u);
    // The lucky click has completed the panel already. This second completion must not send the
    // closed event again, so the count stays at 1.
    panel->Complete();
    EXPECT_EQ(closed.Count, 1);
}

// The grade to buy next comes from the stars of the card just bought. The bundled chests have one
// and two stars, so a config made here with five finds no match.
TEST_F(BuyCardsPopupTest, OpenNextWithNoCardOfThatGradeLogsAndSendsNothing) {
    auto panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model::Configs::CardChestConfig fiveStars;
    fiveStars.SetStars(5);
    panel->SetContent(&fiveStars, nullptr, 1.0f, 0);
    panel->OnOpenNextClicked();
    EXPECT_EQ(Count("CardChestOpenCommand"), 0u);
    const auto lines = Engine().ConsoleLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& line) { return line.Text.find("No card available to buy") != std::string::npos; }));
}

}  // namespace
}  // namespace BuyCardsTests

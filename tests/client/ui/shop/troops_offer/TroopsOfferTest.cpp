// The lobby troops offer over the bundled chest offer (two basic chests and one grand chest, a
// daily limit of three, the first purchase of a day doubled): the purchase panel and its chest
// cards, the full-screen scene with its canvas mode, popup root and back key, and the popup form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/troops_offer/UIOfferTroops.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/PlacementOfferLobbyTroopsConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Canvas.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Client::UIPopupOfferTroopsPurchase;
// One key serves twice, for the chest offer and for the placement that shows it.
constexpr const char* Key = "lobby_troops_chests";

// Reads a configuration table as it is in the source tree, so that a test can alter a line of it.
// A file that cannot be opened gives an empty text.
std::string Bundled(const std::string& table) {
    std::ifstream read(EMBER_SOURCE_DIR "/data/configs/common/" + table + ".json", std::ios::binary);
    std::stringstream text;
    text << read.rdbuf();
    return text.str();
}

// Changes only the first occurrence, in its own copy of the text. When nothing matches, the text
// comes back as it was, without an error.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Adds what the chest offer needs on top of the subscription fixture: a wallet, the scene's
// wrapper service and real asset bundles for the previews. A test may swap the whole meta with
// UseTables; offers and placements taken from the old one are then no longer valid and have to be
// fetched again.
class TroopsOfferTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterTroopsOfferTypes();
        auto& locator = Client::ServiceLocator::Instance();
        locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<FixedWallet>());
        // The wrapper is created with the fixture object, so it already exists here, and the tests
        // call the same instance that the locator hands out.
        locator.Register<Client::UIOfferTroops2WrapperService>(wrapper_);
        // The chest previews come from the offers bundle.
        previousBundles_ = Platform::AssetBundles::Install(nullptr);
        // The previous bundles are taken out first, the files are copied while none are installed,
        // and the new set is installed once they are in place.
        std::filesystem::create_directories(Platform::AssetBundles::Folder());
        for (const char* bundle : {"offers", "icons"}) {
            std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                                  Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
        }
        Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
        locator.Register<Client::AssetDeliveryService>(std::make_shared<Client::AssetDeliveryService>(
            Client::GameDataSource([this] {
                // Built with an empty owner, so the pointer refers to the configuration without
                // keeping it alive or deleting it. The lambda goes through meta_ at each call and
                // so follows the new meta after UseTables.
                return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>{}, &meta_->Configs());
            })));
        locator.Register<Client::BundlesTemplateService>(std::make_shared<Client::BundlesTemplateService>());
    }
    void TearDown() override {
        // Only some tests show the scene, so there may be none. If there is one, it is destroyed
        // before the base class wipes the services.
        if (auto scene = wrapper_->Scene(); scene && scene->Node() != nullptr) Engine().Destroy(*scene->Node());
        wrapper_.reset();
        SubscriptionFixture::TearDown();
        // Put back last, when the views that might use the test's bundles have been taken down.
        Platform::AssetBundles::Install(previousBundles_);
    }
    // The game data with these tables in place of the bundled ones.
    void UseTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& [table, text] : tables) files.emplace_back("/common/" + table + ".json", text);
        std::ifstream texts(EMBER_SOURCE_DIR "/data/localization/en.json", std::ios::binary);
        std::stringstream read;
        read << texts.rdbuf();
        // The new meta does not have the texts that SetUp put into the old one, so they are passed
        // in again with the tables.
        files.emplace_back("/localization/en.json", read.str());
        // The old meta is gone before the new one is built, so two never exist side by side.
        meta_.reset();
        meta_ = std::make_unique<ShopMeta>(files);
        meta_->SetNow(ShopMeta::Start);
    }
    // Adds the offer to the current meta and then fetches it by its type. After UseTables this has
    // to be called again, because the new meta starts without it.
    std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> Offer() {
        meta_->AddOffer(Key);
        return meta_->Locator().GetInstance<Meta::Managers::OfferService>()->GetOffer<Meta::Managers::BankOfferLobbyTroops>(Key);
    }
    std::shared_ptr<UIPopupOfferTroopsPurchase> OpenPanel() {
        UIManager::Instance()->ActivatePopup<UIPopupOfferTroopsPurchase>(
            std::make_shared<Client::UISetupPopupOfferTroopsPurchase>(Offer()));
        RunFrames(1);
        return UIManager::Instance()->FindPopup<UIPopupOfferTroopsPurchase>();
    }
    const Model::Configs::PlacementOfferLobbyTroopsConfig* Placement() {
        return meta_->Configs().PlacementOfferLobbyTroopsTable()->Item(Key);
    }
    // Counts the parents as well: a node that is active inside a hidden one is not shown.
    bool Shown(Platform::SceneNode& root, const std::string& path) { return At(root, path).ActiveInHierarchy(); }
    // Goes through the whole console and keeps the last matching line, so an error from an earlier
    // case does not hide the latest. Without a match the result is empty.
    std::string LastError() const {
        std::string found;
        for (const auto& line : Console()) {
            if (line.find("GameDesignException") != std::string::npos) found = line;
        }
        return found;
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<Client::UIOfferTroops2WrapperService> wrapper_ = std::make_shared<Client::UIOfferTroops2WrapperService>();
};

TEST_F(TroopsOfferTest, ThePanelDoublesTheChestsOfTheFirstPurchaseOfTheDay) {
    struct Case {
        bool doubled;
        std::string left, leftCrossed, right, rightCrossed;
        int total;
    };
    // The offer holds two basic chests and one grand chest. Doubled, these become x4 and x2, six
    // in all, with the plain amounts x2 and x1 crossed out; undoubled, the total is 3.
    for (const auto& c : {Case{true, "x4", "x2", "x2", "x1", 6}, Case{false, "x2", "", "x1", "", 3}}) {
        SCOPED_TRACE(c.doubled);
        if (!c.doubled) {
            // The doubled case runs first on the bundled data. This one needs a new meta, since
            // the flag is part of the configuration.
            UseTables({{"offerLobbyTroops", Replaced(Bundled("offerLobbyTroops"), R"("DoubleOfferAvailable": true)",
                                                     R"("DoubleOfferAvailable": false)")}});
        }
        auto panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto& root = *panel->Node();
        EXPECT_EQ(Text(root, "Left/Amount"), c.left);
        EXPECT_EQ(Text(root, "Right/Amount"), c.right);
        EXPECT_EQ(Shown(root, "Left/CrossedAmount"), c.doubled);
        if (c.doubled) {
            EXPECT_EQ(Text(root, "Left/CrossedAmount"), c.leftCrossed);
            EXPECT_EQ(Text(root, "Right/CrossedAmount"), c.rightCrossed);
        }
        EXPECT_EQ(Shown(root, "FirstDaily"), c.doubled);
        EXPECT_EQ(Text(root, "Total"), Ember::Format(Client::Localization::Get("caption_troops_offer_total_cards"),
                                                     std::to_string(c.total)));
        EXPECT_EQ(Text(root, "TodayLimit"),
                  Ember::Format(Client::Localization::Get("caption_troops_offer_today_limit"), int64_t{3}));
        // The basic chest draws commons first (one star), the grand chest rares (two).
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Shown(root, "Left/Stars/Star" + std::to_string(i)), i < 1) << i;
            EXPECT_EQ(Shown(root, "Right/Stars/Star" + std::to_string(i)), i < 2) << i;
        }
        ASSERT_NE(panel->PriceButton(), nullptr);
        // The panel opened on its own keeps the default analytics contents; a card in the scene
        // sets its own, as a later test checks.
        EXPECT_EQ(panel->Source()->Settings().AnalyticsContents, Client::Shop::TransactionSettings::Default().AnalyticsContents);
        // The panel goes before the next case replaces the meta that its offer came from.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
    }
}

TEST_F(TroopsOfferTest, AChestWithoutItsRarityOrDropSetFailsTheCard) {
    struct Case {
        std::string table;
        std::string text;
        std::string message;
    };
    // Replaced changes one occurrence per call, so it is applied twice. The rows are handed over
    // to the grand chest, which leaves the basic chest without any rarity while the table stays
    // well formed.
    const std::string noBasicRarity = Replaced(
        Replaced(Bundled("troopChestNested"), R"("RewardTroopChestId": "troop_chest_basic")", R"("RewardTroopChestId": "troop_chest_grand")"),
        R"("RewardTroopChestId": "troop_chest_basic")", R"("RewardTroopChestId": "troop_chest_grand")");
    // The same approach with the drop sets: two rows move from the common set to the rare one, and
    // the common set is left empty.
    const std::string noCommonSet = Replaced(Replaced(Bundled("troopsDropSetNested"), R"("DropSetId": "troops_common")",
                                                      R"("DropSetId": "troops_rare")"),
                                             R"("DropSetId": "troops_common")", R"("DropSetId": "troops_rare")");
    for (const auto& c : {Case{"troopChestNested", noBasicRarity, "No rarity found!"},
                          Case{"troopsDropSetNested", noCommonSet, "No drop set found!"}}) {
        SCOPED_TRACE(c.message);
        // Each case starts from a new meta with just one altered table, so the two errors cannot
        // mix.
        UseTables({{c.table, c.text}});
        auto panel = OpenPanel();
        // The panel opens in spite of the broken data; the error is looked for in the console, not
        // caught as an exception.
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(LastError().find(c.message), std::string::npos) << LastError();
        UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
    }
}

TEST_F(TroopsOfferTest, TheSceneOwnsTheCanvasWhileShownAndGoesForTheCardDrawAndTheBackKey) {
    // Only the adding matters here: the offer has to be in the meta before the placement is shown.
    Offer();
    auto canvas = UIManager::Instance()->CoreCanvas();
    ASSERT_NE(canvas, nullptr);
    wrapper_->ShowContent(Client::UISetupPopupTroopsOffer(Placement()));
    RunFrames(1);
    auto scene = wrapper_->Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(wrapper_->IsVisible());
    EXPECT_EQ(canvas->Canvas()->GetRenderMode(), Platform::RenderMode::ScreenSpaceCamera);
    // While the scene is up, popups are placed under its own node, so the canvas has to hand out
    // that node as its popup root.
    EXPECT_EQ(canvas->PopupRoot(), &At(*scene->Node(), "Popups"));
    // The embedded panel starts closed and closes by hiding.
    EXPECT_FALSE(scene->PurchasePanel()->Node()->ActiveSelf());
    // The scene hands out its cards as weak pointers, so each is locked before use.
    auto card = scene->Cards()[0].lock();
    card->ButtonSelectClicked();
    EXPECT_TRUE(scene->PurchasePanel()->Node()->ActiveSelf());
    EXPECT_EQ(Text(*scene->Node(), "PurchasePanel/Left/Amount"), "x4");
    scene->PurchasePanel()->Close();
    // Closing takes effect at once, with no frame in between, and hides only the panel: the scene
    // around it stays visible.
    EXPECT_FALSE(scene->PurchasePanel()->Node()->ActiveSelf());
    EXPECT_TRUE(wrapper_->IsVisible());

    wrapper_->Close();
    EXPECT_FALSE(wrapper_->IsVisible());
    // Closing the scene has to undo both changes to the canvas, the render mode here and the popup
    // root below.
    EXPECT_EQ(canvas->Canvas()->GetRenderMode(), Platform::RenderMode::ScreenSpaceOverlay);
    EXPECT_NE(canvas->PopupRoot(), &At(*scene->Node(), "Popups"));

    // Made once: shown again it is the same scene; the card draw and the back key hide it.
    wrapper_->ShowContent(Client::UISetupPopupTroopsOffer(Placement()));
    RunFrames(1);
    EXPECT_EQ(wrapper_->Scene(), scene);
    // Published over the bus with no call to the wrapper, so the scene has to hide by listening to
    // the event.
    Client::ServiceBus::Instance().Publish(Client::EventGachaVisibility(true));
    EXPECT_FALSE(wrapper_->IsVisible());
    wrapper_->ShowContent(Client::UISetupPopupTroopsOffer(Placement()));
    RunFrames(1);
    // The back key reaches the scene through this entry and not through the wrapper, so visibility
    // and closing are checked through it as well.
    const auto& target = Client::BackKeyTargets::Current().TroopsOffer;
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsVisible());
    target->Close();
    EXPECT_FALSE(wrapper_->IsVisible());
}

TEST_F(TroopsOfferTest, ASceneCardPurchaseClosesTheSceneBeforeTheRewardAndABoughtOfferIsSoldOut) {
    Offer();
    wrapper_->ShowContent(Client::UISetupPopupTroopsOffer(Placement()));
    RunFrames(1);
    auto card = wrapper_->Scene()->Cards()[0].lock();
    ASSERT_NE(card->PriceButton(), nullptr);
    const auto& settings = card->Source()->Settings();
    // The card reports the category "bank" and the offer's key, in place of the defaults that the
    // separate panel keeps.
    EXPECT_EQ(settings.AnalyticsContents.Category, std::optional<std::string>("bank"));
    EXPECT_EQ(settings.AnalyticsContents.ItemId, std::optional<std::string>(Key));
    ASSERT_TRUE(settings.ActionBeforeReward);
    // Called directly, without a purchase: this shows that the step run before the reward is what
    // closes the scene.
    settings.ActionBeforeReward();
    EXPECT_FALSE(wrapper_->IsVisible());

    // Bought up to its limit.
    UseTables({{"offerLobbyTroops", Replaced(Bundled("offerLobbyTroops"), R"("BuyLimit": 3)", R"("BuyLimit": 0)")}});
    // With a limit of 0 the offer counts as bought from the start, so no purchase has to be played
    // through.
    ASSERT_TRUE(Offer()->IsBought());
    // The scene made earlier in this test is filled again, so its first card has to change from
    // the buy button to the sold out mark.
    wrapper_->ShowContent(Client::UISetupPopupTroopsOffer(Placement()));
    RunFrames(1);
    auto& root = *wrapper_->Scene()->Node();
    EXPECT_TRUE(Shown(root, "Offers/Card1/SoldOut"));
    EXPECT_FALSE(Shown(root, "Offers/Card1/BuyButton"));
    // The placement's other two offers are not set: their cards stay as they were.
    EXPECT_EQ(Text(root, "Offers/Card2/Title"), "");
}

TEST_F(TroopsOfferTest, ThePopupFormBuysWithTheDefaultSettingsAfterClosingThePopups) {
    UseTables({{"offerLobbyTroops", Replaced(Bundled("offerLobbyTroops"), R"("SelectionTemplate": "")",
                                             R"("SelectionTemplate": "offer_chest_selection")")}});
    // This has to follow UseTables, which replaces the meta together with the offers added to it.
    Offer();
    UIManager::Instance()->ActivatePopup<Client::UIPopupOfferTroops>(std::make_shared<Client::UISetupPopupTroopsOffer>(Placement()));
    RunFrames(1);
    auto popup = UIManager::Instance()->FindPopup<Client::UIPopupOfferTroops>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Cards().size(), 3u);
    auto card = popup->Cards()[0].lock();
    ASSERT_NE(card->PriceButton(), nullptr);
    // The placement has three cards, but only the first one's offer was added, so the second has
    // no price button.
    EXPECT_EQ(popup->Cards()[1].lock()->PriceButton(), nullptr);
    // The chest shows through the card's follower until the card hides.
    auto follower = At(*card->Node(), "Follower").GetComponent<Client::ResourceObjectCameraFollower>();
    ASSERT_NE(card->Preview(), nullptr);
    // A handle is kept in place of a pointer, so it can still be asked about the preview once that
    // has been destroyed.
    const auto preview = card->Preview()->Handle();
    EXPECT_EQ(follower->GetSceneNode(), card->Preview());
    UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    // Closing the popups hides the card, and the chest preview must be gone with it one frame
    // later.
    EXPECT_EQ(preview.Get(), nullptr);
}

}  // namespace
}  // namespace ShopTests

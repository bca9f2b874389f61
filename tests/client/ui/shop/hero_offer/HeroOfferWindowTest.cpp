// The lobby hero offer window over the bundled ash mage pair (One: 10 cards, 5 000 gold and 200
// gems; Many: 120 cards): its content checks, the price buttons by what is bought, the delayed
// currency held back by the card-draw scene, the countdown, the hero model's lifetime, and
// the details popup.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOffer.h"
#include "config/IConfigManager.h"
#include "config/economy/PlacementOfferLobbyHeroConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/resources/AssetBundles.h"
#include "records/core/PlacementToken.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Client::UIPopupHeroOfferDetails;
using Client::UIWindowHeroOffer;

constexpr const char* One = "lobby_hero_ash_mage";
constexpr const char* Many = "lobby_hero_ash_mage_x12";

class CardDraw final : public Client::IGachaSceneVisibility {
public:
    explicit CardDraw(const bool& visible) : visible_(visible) {}
    bool IsVisible() const override { return visible_; }

private:
    const bool& visible_;
};

// Hears which placements were booked at once.
class RecordingRewards final : public Meta::Managers::IRewardManager {
public:
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
    void ApplyByPlacement(const Meta::Core::PlacementTokenPtr& token) override { Applied.push_back(token); }
    std::vector<Meta::Core::PlacementTokenPtr> Applied;
};

class HeroOfferWindowTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterHeroOfferTypes();
        auto& locator = Client::ServiceLocator::Instance();
        locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<FixedWallet>());
        locator.Register<Meta::Managers::IRewardManager>(rewards_);
        // The hero's showcase and lobby background come from their bundles.
        previousBundles_ = Platform::AssetBundles::Install(nullptr);
        std::filesystem::create_directories(Platform::AssetBundles::Folder());
        for (const char* bundle : {"heroes", "lobby", "icons", "locations"}) {
            std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                                  Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
        }
        Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
        Model::Configs::IConfigManager* manager = &meta_->Configs();
        const std::shared_ptr<Model::Configs::IConfigManager> configs(std::shared_ptr<void>{}, manager);
        locator.Register<Client::AssetDeliveryService>(
            std::make_shared<Client::AssetDeliveryService>(Client::GameDataSource([configs] { return configs; })));
        locator.Register<Client::BundlesTemplateService>(std::make_shared<Client::BundlesTemplateService>());
        locator.Register<Client::BundlesSpriteService>(std::make_shared<Client::BundlesSpriteService>());
        Client::BackKeyTargets targets = Client::BackKeyTargets::Current();
        targets.Gacha = std::make_shared<CardDraw>(cardDraw_);
        previousTargets_ = Client::BackKeyTargets::Install(std::move(targets));
    }
    void TearDown() override {
        Client::BackKeyTargets::Install(std::move(previousTargets_));
        SubscriptionFixture::TearDown();
        Platform::AssetBundles::Install(previousBundles_);
    }
    const Model::Configs::PlacementOfferLobbyHeroConfig* Placement() {
        return meta_->Configs().PlacementOfferLobbyHeroTable()->Item("lobby_hero_ash_mage_pair");
    }
    std::shared_ptr<UIWindowHeroOffer> Open() {
        UIManager::Instance()->ActivateWindow<UIWindowHeroOffer>(std::make_shared<Client::UISetupWindowHeroOffer>(Placement()));
        RunFrames(1);
        return UIManager::Instance()->FindWindow<UIWindowHeroOffer>();
    }
    std::shared_ptr<Meta::Managers::BankOfferCore> Offer(const std::string& key) {
        return std::dynamic_pointer_cast<Meta::Managers::BankOfferCore>(
            meta_->Locator().GetInstance<Meta::Managers::OfferService>()->GetOffer(key));
    }
    bool Shown(Platform::SceneNode& root, const std::string& path) { return At(root, path).ActiveInHierarchy(); }
    void Delayed(const std::string& offerKey, const Meta::Core::PlacementTokenPtr& placement) {
        Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventTransactionCurrencyDelayed(offerKey, placement));
    }
    size_t Logged(const std::string& text) const {
        size_t count = 0;
        for (const auto& line : Console()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::shared_ptr<RecordingRewards> rewards_ = std::make_shared<RecordingRewards>();
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    Client::BackKeyTargets previousTargets_;
    bool cardDraw_ = false;
};

TEST_F(HeroOfferWindowTest, TheWindowNeedsBothOffersRegistered) {
    struct Case {
        std::vector<std::string> registered;
        bool filled;
    };
    for (const auto& c : {Case{{}, false}, Case{{One}, false}, Case{{Many}, false}, Case{{One, Many}, true}}) {
        SCOPED_TRACE(c.registered.size());
        for (const auto& key : c.registered) meta_->AddOffer(key);
        const size_t before = Logged("Can't initialize window UIWindowHeroOffer");
        auto window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Source(true) != nullptr, c.filled);
        EXPECT_EQ(Logged("Can't initialize window UIWindowHeroOffer") - before, c.filled ? 0u : 1u);
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
        for (const auto& key : c.registered) meta_->RemoveOffer(key);
    }
}

TEST_F(HeroOfferWindowTest, EachOfferShowsItsPriceButtonUntilBought) {
    struct Case {
        bool oneBought;
        bool manyBought;
    };
    for (const auto& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.oneBought) + "/" + std::to_string(c.manyBought));
        meta_->AddOffer(One);
        meta_->AddOffer(Many);
        Offer(One)->SetIsBought(c.oneBought);
        Offer(Many)->SetIsBought(c.manyBought);
        auto window = Open();
        ASSERT_NE(window, nullptr);
        auto& root = *window->Node();
        EXPECT_EQ(window->PriceButton(true) == nullptr, c.oneBought);
        EXPECT_EQ(window->PriceButton(false) == nullptr, c.manyBought);
        EXPECT_EQ(Shown(root, "Content/Offer1/Bought"), c.oneBought);
        EXPECT_EQ(Shown(root, "Content/Offer2/Bought"), c.manyBought);
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
        meta_->RemoveOffer(One);
        meta_->RemoveOffer(Many);
    }
}

TEST_F(HeroOfferWindowTest, BuyingTheOneOfferReplacesOnlyItsButtonAndTheSourcesNameTheOffers) {
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    for (const bool isOne : {true, false}) {
        const auto& contents = window->Source(isOne)->Settings().AnalyticsContents;
        EXPECT_EQ(contents.Category, std::optional<std::string>("hero_offer"));
        EXPECT_EQ(contents.ItemId, std::optional<std::string>(isOne ? One : Many));
    }
    auto* many = window->PriceButton(false);
    ASSERT_NE(many, nullptr);
    Offer(One)->SetIsBought(true);
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(nullptr));
    RunFrames(1);
    EXPECT_EQ(window->PriceButton(true), nullptr);
    EXPECT_TRUE(Shown(*window->Node(), "Content/Offer1/Bought"));
    EXPECT_EQ(window->PriceButton(false), many);
    EXPECT_FALSE(Shown(*window->Node(), "Content/Offer2/Bought"));
    EXPECT_EQ(Text(*window->Node(), "Content/Offer1/Coins"), "5 000");
}

TEST_F(HeroOfferWindowTest, DelayedCurrencyWaitsForTheCardDrawSceneAndNoneIsLost) {
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    const auto first = std::make_shared<Meta::Core::PlacementToken>();
    const auto second = std::make_shared<Meta::Core::PlacementToken>();
    cardDraw_ = true;
    Delayed(Many, first);
    Delayed(One, second);
    Delayed("another_offer", std::make_shared<Meta::Core::PlacementToken>());
    RunFrames(40);
    EXPECT_TRUE(flyIn_->Calls.empty());
    EXPECT_EQ(window->DelayedCurrency().Waiting(), 2u);

    cardDraw_ = false;
    RunFrames(30);
    ASSERT_EQ(flyIn_->Calls.size(), 2u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, first);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, At(*window->Node(), "Content/Offer2/EmitSource").GetComponent<Client::UIDelayedRewardEmitSource>().get());
    EXPECT_EQ(flyIn_->Calls[1].Placement, second);
    EXPECT_EQ(flyIn_->Calls[1].EmitSource, At(*window->Node(), "Content/Offer1/EmitSource").GetComponent<Client::UIDelayedRewardEmitSource>().get());

    // A close while the card draw plays books what still waits.
    cardDraw_ = true;
    const auto third = std::make_shared<Meta::Core::PlacementToken>();
    Delayed(One, third);
    window->Close();
    RunFrames(20);
    EXPECT_EQ(flyIn_->Calls.size(), 2u);
    ASSERT_EQ(rewards_->Applied.size(), 1u);
    EXPECT_EQ(rewards_->Applied[0], third);
}

TEST_F(HeroOfferWindowTest, AnOfferWithoutExpiryHidesTheCountdownAndClosingDropsTheHeroModel) {
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(*window->Node(), "Header/Timer"));
    auto follower = At(*window->Node(), "Follower").GetComponent<Client::ResourceObjectCameraFollower>();
    ASSERT_NE(window->HeroModel(), nullptr);
    const auto model = window->HeroModel()->Handle();
    EXPECT_NE(follower->GetSceneNode(), nullptr);
    window->Close();
    RunFrames(2);
    EXPECT_EQ(follower == nullptr ? nullptr : follower->GetSceneNode(), nullptr);
    EXPECT_EQ(model.Get(), nullptr);
}

TEST_F(HeroOfferWindowTest, TheDetailsPopupShowsTheChosenOfferAndClosesOnAnyEndedPurchase) {
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    for (const bool isOne : {true, false}) {
        SCOPED_TRACE(isOne);
        window->OpenDetails(isOne);
        RunFrames(1);
        auto popup = UIManager::Instance()->FindPopup<UIPopupHeroOfferDetails>();
        ASSERT_NE(popup, nullptr);
        auto& root = *popup->Node();
        EXPECT_EQ(Shown(root, "ModeOne"), isOne);
        EXPECT_EQ(Shown(root, "ModeMany"), !isOne);
        EXPECT_NE(popup->PriceButton(), nullptr);
        EXPECT_FALSE(Shown(root, "Bought"));
        EXPECT_EQ(Text(root, "Coins"), isOne ? "5 000" : "60 000");
        Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(nullptr));
        RunFrames(1);
        EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupHeroOfferDetails>(), nullptr);
    }
}

}  // namespace
}  // namespace ShopTests

// The lobby hero offer window over the bundled ash mage pair (One: 10 cards, 5 000 gold and 200
// gems; Many: 120 cards): its content checks, the price buttons by what is bought, the delayed
// currency held back by the card-draw scene, the countdown, the hero model's lifetime, and
// the details popup.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/framework/IHeroInfoSetup.h"
#include "config/battle/HeroConfig.h"
#include "platform/Resource.h"
#include "platform/ui/Label.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOffer.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOfferGift.h"
#include "client/ui/framework/UILobbyElements.h"
#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"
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

// Stands in for the bank window of another folder: it keeps its setup.
class BankStandIn final : public Client::UIWindowBase<Client::UISetupWindowBank> {
public:
    ~BankStandIn() override;
    // Not owned here. It stays null until SetContent has run, so the bank test asserts on it
    // before reading any field.
    Client::UISetupWindowBank* Setup = nullptr;
    static const Platform::SerializedMembers<BankStandIn>& Serialized() {
        static const Platform::SerializedMembers<BankStandIn> members{};
        return members;
    }

protected:
    // Keeps only the address of the setup and builds nothing from it, so a test can read what the
    // opener passed in once the window is up.
    bool SetContent(Client::UISetupWindowBank& setup) override {
        Setup = &setup;
        return true;
    }
};

BankStandIn::~BankStandIn() = default;

// Stands in for the hero info window of another folder, opened by its registered names.
class HeroInfoSetupStandIn final : public Client::AbstractUISetup, public Client::IHeroInfoSetup {
public:
    ~HeroInfoSetupStandIn() override;
    // The same name that is registered further down for this class, without the "Client." prefix.
    std::string_view TypeName() const override { return "UISetupWindowHeroInfo"; }
    // The skin argument is dropped on purpose: only the hero and the mode are read back by the
    // details test. The hero pointer is kept as given, not copied.
    void SetHeroInfo(const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig*, int32_t mode) override {
        Hero = hero;
        Mode = mode;
    }
    const Model::Configs::HeroConfig* Hero = nullptr;
    // -1 means SetHeroInfo has not been called. The details test expects 2, so a call that never
    // came can't pass for a right one.
    int32_t Mode = -1;
};

HeroInfoSetupStandIn::~HeroInfoSetupStandIn() = default;

class HeroInfoStandIn final : public Client::UIWindowBase<HeroInfoSetupStandIn> {
public:
    ~HeroInfoStandIn() override;
    HeroInfoSetupStandIn* Setup = nullptr;
    static const Platform::SerializedMembers<HeroInfoStandIn>& Serialized() {
        static const Platform::SerializedMembers<HeroInfoStandIn> members{};
        return members;
    }

protected:
    // Keeps the address only; the hero and mode are read through it after the popup has opened.
    bool SetContent(HeroInfoSetupStandIn& setup) override {
        Setup = &setup;
        return true;
    }
};

HeroInfoStandIn::~HeroInfoStandIn() = default;

}  // namespace
}  // namespace ShopTests

EMBER_TYPE_NAME(ShopTests::BankStandIn, "Client.UIWindowBank")
EMBER_TYPE_NAME(ShopTests::HeroInfoSetupStandIn, "Client.UISetupWindowHeroInfo")
EMBER_TYPE_NAME(ShopTests::HeroInfoStandIn, "Client.UIWindowHeroInfo")

namespace ShopTests {
namespace {

using Client::UIManager;
using Client::UIPopupHeroOfferDetails;
using Client::UIWindowHeroOffer;

// Keys of the two offers of the pair. Many tests compare them with analytics item ids or use them
// to register offers, so they have to match the keys in the bundled tables exactly.
constexpr const char* One = "lobby_hero_ash_mage";
constexpr const char* Many = "lobby_hero_ash_mage_x12";

// Holds a reference to the fixture's flag instead of a copy, so setting cardDraw_ in the middle of
// a test changes the next IsVisible answer without installing new targets. The flag must outlive
// this object.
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
    // The two delayed calls do nothing, so Applied fills through ApplyByPlacement alone.
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
    // Keeps the tokens in call order. Tests compare the pointers themselves, so a token equal in
    // content but made anew would not match.
    void ApplyByPlacement(const Meta::Core::PlacementTokenPtr& token) override { Applied.push_back(token); }
    std::vector<Meta::Core::PlacementTokenPtr> Applied;
};

class HeroOfferWindowTest : public SubscriptionFixture {
protected:
    // The base fixture goes first, since the registrations below add to what it has set up. For
    // the bundles the order matters too: the installed set is taken out and remembered, the folder
    // is filled, and only then is a new AssetBundles installed over it. The asset services are
    // registered after that.
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterHeroOfferTypes();
        Client::RegisterHeroOfferGiftTypes();
        auto& locator = Client::ServiceLocator::Instance();
        locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<FixedWallet>());
        locator.Register<Meta::Managers::IRewardManager>(rewards_);
        // The hero's showcase and lobby background come from their bundles.
        previousBundles_ = Platform::AssetBundles::Install(nullptr);
        std::filesystem::create_directories(Platform::AssetBundles::Folder());
        // The recursive copy has no overwrite option, so it throws if one of these files is
        // already in the target folder. The folder must be free of these four bundles when SetUp
        // starts.
        for (const char* bundle : {"heroes", "lobby", "icons", "locations"}) {
            std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                                  Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
        }
        Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
        RegisterAssets();
        // Starts from the targets in place and swaps only Gacha, so the other back key targets go
        // on working as they did.
        Client::BackKeyTargets targets = Client::BackKeyTargets::Current();
        targets.Gacha = std::make_shared<CardDraw>(cardDraw_);
        previousTargets_ = Client::BackKeyTargets::Install(std::move(targets));
    }
    // The back key targets are restored first, because the installed CardDraw refers to a member
    // of this fixture. The earlier bundles return last, after the base has torn down what was made
    // over the test's own set.
    void TearDown() override {
        Client::BackKeyTargets::Install(std::move(previousTargets_));
        SubscriptionFixture::TearDown();
        Platform::AssetBundles::Install(previousBundles_);
    }
    // Registers the three asset services the windows load from. SetUp calls it after the bundles
    // are installed.
    void RegisterAssets() {
        auto& locator = Client::ServiceLocator::Instance();
        // The game data of whichever meta the test has made last.
        locator.Register<Client::AssetDeliveryService>(std::make_shared<Client::AssetDeliveryService>(
            Client::GameDataSource([this] {
                // The lambda looks up meta_ on every call, so the service follows along when
                // GiftNeedsAPurchase replaces it. The shared_ptr is built from an empty owner plus
                // a raw address: it never deletes the configs, and it also doesn't keep them
                // alive, so it is good only as long as that meta_ lives.
                return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>{}, &meta_->Configs());
            })));
        locator.Register<Client::BundlesTemplateService>(std::make_shared<Client::BundlesTemplateService>());
        locator.Register<Client::BundlesSpriteService>(std::make_shared<Client::BundlesSpriteService>());
    }
    // The gift's offer asks for a first in-app purchase, which the player has not made.
    void GiftNeedsAPurchase() {
        // Reads the table from disk each time, so a second call in one test starts from the plain
        // text again and not from the changed one.
        std::ifstream read(EMBER_SOURCE_DIR "/data/configs/common/offerLobbyHero.json", std::ios::binary);
        std::stringstream text;
        text << read.rdbuf();
        std::string table = text.str();
        const std::string plain = R"("CriteriaId": "", "SkuId": "sku_starter_pack")";
        // The text in plain must occur in the file letter for letter, spaces included. If the
        // table is formatted differently, find gives npos and replace throws std::out_of_range,
        // which fails the test here and not later with a wrong mode.
        table.replace(table.find(plain), plain.size(), R"("CriteriaId": "offer_condition_purchase", "SkuId": "sku_starter_pack")");
        // The old meta goes before the new one is made, and the offers registered in it go too.
        // Call this before AddOffer and before taking any config pointer.
        meta_.reset();
        meta_ = std::make_unique<ShopMeta>(std::vector<std::pair<std::string, std::string>>{{"/common/offerLobbyHero.json", table}});
        // The new meta needs its clock set again; the time set on the earlier one is gone with it.
        meta_->SetNow(ShopMeta::Start);
    }
    // Activates the gift window and runs one frame before looking it up. The result can be null,
    // so callers assert on it first.
    std::shared_ptr<Client::UIWindowHeroOfferGift> OpenGift() {
        const auto* placement = meta_->Configs().PlacementLobbyOfferHeroGiftTable()->Item("hero_gift_ash_mage");
        UIManager::Instance()->ActivateWindow<Client::UIWindowHeroOfferGift>(
            std::make_shared<Client::UISetupWindowHeroOfferGift>(placement));
        RunFrames(1);
        return UIManager::Instance()->FindWindow<Client::UIWindowHeroOfferGift>();
    }
    // The pointer belongs to the tables of the current meta_ and must not be kept across a
    // replacement of it.
    const Model::Configs::PlacementOfferLobbyHeroConfig* Placement() {
        return meta_->Configs().PlacementOfferLobbyHeroTable()->Item("lobby_hero_ash_mage_pair");
    }
    // Opens the window on the pair placement whether or not its offers are registered. Tests that
    // need a filled window call AddOffer for both keys first.
    std::shared_ptr<UIWindowHeroOffer> Open() {
        UIManager::Instance()->ActivateWindow<UIWindowHeroOffer>(std::make_shared<Client::UISetupWindowHeroOffer>(Placement()));
        RunFrames(1);
        return UIManager::Instance()->FindWindow<UIWindowHeroOffer>();
    }
    // Gives null when the offer is not a BankOfferCore. Callers use the result without a check, so
    // the key has to be registered by AddOffer beforehand.
    std::shared_ptr<Meta::Managers::BankOfferCore> Offer(const std::string& key) {
        return std::dynamic_pointer_cast<Meta::Managers::BankOfferCore>(
            meta_->Locator().GetInstance<Meta::Managers::OfferService>()->GetOffer(key));
    }
    bool Shown(Platform::SceneNode& root, const std::string& path) { return At(root, path).ActiveInHierarchy(); }
    // Publishes the event as if the purchase of that offer had credited its currency late. The key
    // decides which of the two offers, if either, takes the token.
    void Delayed(const std::string& offerKey, const Meta::Core::PlacementTokenPtr& placement) {
        Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventTransactionCurrencyDelayed(offerKey, placement));
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one. Compare two counts
    // to learn what a single step has logged.
    size_t Logged(const std::string& text) const {
        size_t count = 0;
        for (const auto& line : Console()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Registered in SetUp and kept here as well, so a test can read Applied after the window has
    // booked something.
    std::shared_ptr<RecordingRewards> rewards_ = std::make_shared<RecordingRewards>();
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    Client::BackKeyTargets previousTargets_;
    // Read by CardDraw through a reference. Tests set it directly to start or end the card-draw
    // scene.
    bool cardDraw_ = false;
};

TEST_F(HeroOfferWindowTest, TheWindowNeedsBothOffersRegistered) {
    struct Case {
        std::vector<std::string> registered;
        bool filled;
    };
    // Runs through all four subsets of the pair. One offer alone, whichever it is, counts as not
    // filled, just like none.
    for (const auto& c : {Case{{}, false}, Case{{One}, false}, Case{{Many}, false}, Case{{One, Many}, true}}) {
        SCOPED_TRACE(c.registered.size());
        for (const auto& key : c.registered) meta_->AddOffer(key);
        // The count is taken before opening, because lines from the earlier cases are still in the
        // console. With no offer or one offer the difference must be exactly 1, with both it must
        // be 0.
        const size_t before = Logged("Can't initialize window UIWindowHeroOffer");
        auto window = Open();
        // The window is found even when its content was refused; what tells the cases apart is the
        // missing source.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Source(true) != nullptr, c.filled);
        EXPECT_EQ(Logged("Can't initialize window UIWindowHeroOffer") - before, c.filled ? 0u : 1u);
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
        // Registration outlives the window, so the offers are taken out by hand. Otherwise the
        // case with Many alone would still find One from the case before it.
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
        // The state is set before the window opens, so this covers the first build of the
        // controls. The switch while the window is open is covered by the next test.
        Offer(One)->SetIsBought(c.oneBought);
        Offer(Many)->SetIsBought(c.manyBought);
        auto window = Open();
        ASSERT_NE(window, nullptr);
        auto& root = *window->Node();
        // Button and mark exclude each other per offer. For {true, false} the first offer has no
        // button and shows its mark, while the second has a button and no mark.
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
        // Both sources share the category and differ in the item id, which is the offer's own key.
        const auto& contents = window->Source(isOne)->Settings().AnalyticsContents;
        EXPECT_EQ(contents.Category, std::optional<std::string>("hero_offer"));
        EXPECT_EQ(contents.ItemId, std::optional<std::string>(isOne ? One : Many));
    }
    // The address is remembered to compare after the purchase: the same pointer means the second
    // button was left alone, not built again to look the same.
    auto* many = window->PriceButton(false);
    ASSERT_NE(many, nullptr);
    // The offer is marked first and the event published second, since the window looks at the
    // offer's state when the event arrives. The null transaction shows that the refresh does not
    // depend on whose purchase ended.
    Offer(One)->SetIsBought(true);
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(nullptr));
    RunFrames(1);
    EXPECT_EQ(window->PriceButton(true), nullptr);
    EXPECT_TRUE(Shown(*window->Node(), "Content/Offer1/Bought"));
    EXPECT_EQ(window->PriceButton(false), many);
    EXPECT_FALSE(Shown(*window->Node(), "Content/Offer2/Bought"));
    // Thousands are split by a space, and the amount stays in place after the purchase.
    EXPECT_EQ(Text(*window->Node(), "Content/Offer1/Coins"), "5 000");
}

TEST_F(HeroOfferWindowTest, DelayedCurrencyWaitsForTheCardDrawSceneAndNoneIsLost) {
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    const auto first = std::make_shared<Meta::Core::PlacementToken>();
    const auto second = std::make_shared<Meta::Core::PlacementToken>();
    // The scene has to be showing before the events are published, or the tokens could fly at
    // once.
    cardDraw_ = true;
    // Many comes first on purpose, the reverse of the order on screen, so the checks below can
    // tell arrival order from layout order.
    Delayed(Many, first);
    Delayed(One, second);
    Delayed("another_offer", std::make_shared<Meta::Core::PlacementToken>());
    // Forty frames pass with the scene up and nothing may fly. Two tokens wait, not three: the one
    // for "another_offer" belongs to neither offer and is not taken.
    RunFrames(40);
    EXPECT_TRUE(flyIn_->Calls.empty());
    EXPECT_EQ(window->DelayedCurrency().Waiting(), 2u);

    cardDraw_ = false;
    // The tokens leave one after another, so the test allows 30 frames for both.
    RunFrames(30);
    ASSERT_EQ(flyIn_->Calls.size(), 2u);
    // Each token flies from the emit source of its own offer: the first, published for Many, from
    // Offer2, and the second, for One, from Offer1.
    EXPECT_EQ(flyIn_->Calls[0].Placement, first);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, At(*window->Node(), "Content/Offer2/EmitSource").GetComponent<Client::UIDelayedRewardEmitSource>().get());
    EXPECT_EQ(flyIn_->Calls[1].Placement, second);
    EXPECT_EQ(flyIn_->Calls[1].EmitSource, At(*window->Node(), "Content/Offer1/EmitSource").GetComponent<Client::UIDelayedRewardEmitSource>().get());

    // A close while the card draw plays books what still waits.
    cardDraw_ = true;
    // A fresh token, so the booking below can't be mistaken for one of the two that already flew.
    const auto third = std::make_shared<Meta::Core::PlacementToken>();
    Delayed(One, third);
    window->Close();
    RunFrames(20);
    // Still the two earlier flights. The waiting token went to the reward manager instead, and it
    // is the only one there, so the tokens that flew were not booked a second time by this path.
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
    // A language change writes the hero's texts again.
    const std::string name = Text(*window->Node(), "Header/Name");
    EXPECT_FALSE(name.empty());
    // Without the false text the check could not tell a label that was written again from one that
    // nobody touched.
    At(*window->Node(), "Header/Name").GetComponent<Platform::Label>()->SetText("stale");
    window->LocalizationChanged("de");
    EXPECT_EQ(Text(*window->Node(), "Header/Name"), name);
    // Writing the texts again must not bring the hidden countdown back.
    EXPECT_FALSE(Shown(*window->Node(), "Header/Timer"));
    auto follower = At(*window->Node(), "Follower").GetComponent<Client::ResourceObjectCameraFollower>();
    ASSERT_NE(window->HeroModel(), nullptr);
    // The handle is taken while the model lives and doesn't keep it alive: Get gives null once the
    // model is destroyed, which the last check relies on.
    const auto model = window->HeroModel()->Handle();
    EXPECT_NE(follower->GetSceneNode(), nullptr);
    window->Close();
    RunFrames(2);
    // After the close the follower itself may compare equal to null, so it is asked for its node
    // only if it is still there. Either way nothing may be followed any more.
    EXPECT_EQ(follower == nullptr ? nullptr : follower->GetSceneNode(), nullptr);
    EXPECT_EQ(model.Get(), nullptr);
}

TEST_F(HeroOfferWindowTest, TheDetailsPopupShowsTheChosenOfferAndClosesOnAnyEndedPurchase) {
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    // The window stays open through both passes; only the popup is opened and closed again.
    for (const bool isOne : {true, false}) {
        SCOPED_TRACE(isOne);
        window->OpenDetails(isOne);
        RunFrames(1);
        auto popup = UIManager::Instance()->FindPopup<UIPopupHeroOfferDetails>();
        ASSERT_NE(popup, nullptr);
        auto& root = *popup->Node();
        // Exactly one of the two mode nodes shows for each offer.
        EXPECT_EQ(Shown(root, "ModeOne"), isOne);
        EXPECT_EQ(Shown(root, "ModeMany"), !isOne);
        EXPECT_NE(popup->PriceButton(), nullptr);
        EXPECT_FALSE(Shown(root, "Bought"));
        // The larger offer holds twelve times the gold of the small one: 12 x 5 000 = 60 000.
        EXPECT_EQ(Text(root, "Coins"), isOne ? "5 000" : "60 000");
        // The event carries no transaction, so the popup can't have matched it with its own
        // purchase. It closes all the same, and the next pass needs it gone.
        Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(nullptr));
        RunFrames(1);
        EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupHeroOfferDetails>(), nullptr);
    }
}

// ---- the gift window

TEST_F(HeroOfferWindowTest, TheGiftShowsItsModeByPurchaseAndCriteria) {
    using Mode = Client::UIWindowHeroOfferGift::Mode;
    struct Case {
        bool bought;
        bool criteriaMet;
        Mode mode;
    };
    // The cases with unmet criteria come last because GiftNeedsAPurchase replaces meta_ for the
    // rest of the test and nothing puts the plain table back. The last case shows that a bought
    // offer wins over criteria that are not met.
    for (const auto& c : {Case{false, true, Mode::CriteriaMet}, Case{true, true, Mode::Bought},
                          Case{false, false, Mode::CriteriaIsNotMet}, Case{true, false, Mode::Bought}}) {
        SCOPED_TRACE(std::to_string(c.bought) + "/" + std::to_string(c.criteriaMet));
        // Has to come before AddOffer, since the offers registered so far vanish with the old
        // meta_.
        if (!c.criteriaMet) GiftNeedsAPurchase();
        meta_->AddOffer(One);
        Offer(One)->SetIsBought(c.bought);
        auto window = OpenGift();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CurrentMode(), c.mode);
        auto& root = *window->Node();
        EXPECT_EQ(Shown(root, "Modes/CriteriaIsNotMet"), c.mode == Mode::CriteriaIsNotMet);
        EXPECT_EQ(Shown(root, "Modes/CriteriaMet"), c.mode == Mode::CriteriaMet);
        EXPECT_EQ(Shown(root, "Modes/Bought"), c.mode == Mode::Bought);
        // Neither the locked nor the bought mode has a price button, while the coins below read
        // the same in every mode.
        EXPECT_EQ(window->PriceButton() != nullptr, c.mode == Mode::CriteriaMet);
        EXPECT_EQ(Text(root, "Rewards/Coins"), "5 000");
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
        meta_->RemoveOffer(One);
    }
}

TEST_F(HeroOfferWindowTest, TheGiftBuysAsItsOwnSourceAndKeepsItsHeroModel) {
    meta_->AddOffer(One);
    auto window = OpenGift();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->HeroModelsMade(), 1);
    auto setup = window->Setup();
    // Filling the window again with its own setup must reuse the model. The counter would read 2
    // if a second one had been made.
    window->InitializeWith(setup);
    EXPECT_EQ(window->HeroModelsMade(), 1);

    // Starts the purchase without finishing it, so exactly one transaction is pending and the
    // window must recognise it as its own.
    window->RunTransaction();
    const auto& pending = Client::ServiceLocator::Instance().GetInstance<Client::Shop::TransactionService>()->PendingTransactions();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(window->IsMyTransaction(*pending.front()));
    // Its own ended purchase rebuilds the controls; another's does not.
    auto* button = window->PriceButton();
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(nullptr));
    // No frame runs between Publish and this check, nor before the mode check below, so the window
    // has to react inside the event itself.
    EXPECT_EQ(window->PriceButton(), button);
    // Marked before the event, because the rebuilt controls take their mode from the offer's state
    // at that moment.
    Offer(One)->SetIsBought(true);
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(pending.front()));
    EXPECT_EQ(window->CurrentMode(), Client::UIWindowHeroOfferGift::Mode::Bought);

    window->Close();
    RunFrames(2);
    // The test still holds the window after the close, so it can be asked for its model, which
    // must have been let go.
    EXPECT_EQ(window->HeroModel(), nullptr);
}

TEST_F(HeroOfferWindowTest, TheGiftsCountdownClosesItOnlyWhileItIsLocked) {
    // The open gift goes first for the same reason as in the mode test: the locked table can't be
    // undone within one test.
    for (const bool criteriaMet : {true, false}) {
        SCOPED_TRACE(criteriaMet);
        if (!criteriaMet) GiftNeedsAPurchase();
        meta_->AddOffer(One);
        auto window = OpenGift();
        ASSERT_NE(window, nullptr);
        // The expiry is raised by hand, so the test depends on no clock or offer duration.
        At(*window->Node(), "Header/Timer").GetComponent<Client::UICloudTimer>()->OnTimerExpired.Raise();
        RunFrames(1);
        // With the criteria met the gift stays open past the expiry; while it is locked the same
        // signal closes it.
        EXPECT_EQ(UIManager::Instance()->FindWindow<Client::UIWindowHeroOfferGift>() != nullptr, criteriaMet);
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
        meta_->RemoveOffer(One);
    }
}

TEST_F(HeroOfferWindowTest, GoingToTheStoreOpensTheBankAndClosesTheGiftOnceTheBankIsUp) {
    // The class and a template under the window's resource path are both needed: the manager opens
    // the bank by name, and the factory in the template then makes a BankStandIn for each
    // instance.
    UIManager::RegisterOverlayClass<BankStandIn>();
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = "UIWindowBank";
    original->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<BankStandIn>()); });
    Engine().AddResource("UI/UIWindowBank", original);
    GiftNeedsAPurchase();
    meta_->AddOffer(One);
    auto window = OpenGift();
    ASSERT_NE(window, nullptr);
    window->ButtonGoToStoreClicked();
    // Two frames, one more than the other openings use, as the gift closes only after the bank has
    // come up.
    RunFrames(2);
    auto bank = UIManager::Instance()->FindWindow<BankStandIn>();
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(bank->Setup, nullptr);
    // No currency is asked for, so the bank opens without scrolling to one.
    EXPECT_EQ(bank->Setup->ScrollToCurrency, nullptr);
    ASSERT_TRUE(bank->Setup->AnalyticsMetadata.has_value());
    EXPECT_EQ(bank->Setup->AnalyticsMetadata->Source, "hero_offer_gift");
    EXPECT_EQ(UIManager::Instance()->FindWindow<Client::UIWindowHeroOfferGift>(), nullptr);
}

TEST_F(HeroOfferWindowTest, TheDetailsInfoButtonOpensTheHeroInfoAsAPopupForTheHeroOnly) {
    UIManager::RegisterOverlayClass<HeroInfoStandIn>();
    // Here the setup class is registered too, unlike in the bank test, where the client's real
    // setup type is used. The popup creates this one by its registered name and fills it through
    // IHeroInfoSetup.
    UIManager::RegisterSetupClass<HeroInfoSetupStandIn>();
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = "UIWindowHeroInfo";
    original->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<HeroInfoStandIn>()); });
    Engine().AddResource("UI/UIWindowHeroInfo", original);
    meta_->AddOffer(One);
    meta_->AddOffer(Many);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    // Opens the details of the larger offer; the hero is the same for both.
    window->OpenDetails(false);
    RunFrames(1);
    auto popup = UIManager::Instance()->FindPopup<UIPopupHeroOfferDetails>();
    ASSERT_NE(popup, nullptr);
    popup->ButtonInfoClicked();
    RunFrames(2);
    auto info = UIManager::Instance()->FindPopup<HeroInfoStandIn>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Setup, nullptr);
    ASSERT_NE(info->Setup->Hero, nullptr);
    EXPECT_EQ(info->Setup->Hero->Key(), "ash_mage");
    EXPECT_EQ(info->Setup->Mode, 2);  // just the hero's info
    // Looked up as a window it must not be found: the hero info opens as a popup over the details.
    EXPECT_EQ(UIManager::Instance()->FindWindow<HeroInfoStandIn>(), nullptr);
}

}  // namespace
}  // namespace ShopTests

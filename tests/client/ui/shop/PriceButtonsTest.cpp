// The currency and store-price buttons as the creator makes them from the shipped templates,
// over the transaction service, the store stand-in and the device's meta; the crossed-out
// price texts; and the promo flag the store button asks about.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/shop/PriceCaptionResolvers.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "client/ui/shop/services/TransactionQueue.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/SkuConfig.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/OfferEvents.h"
#include "client/util/format/StringHelper.h"
#include "platform/sdk/StoreService.h"
#include "platform/time/Time.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Label.h"
#include "records/economy/OfferRegistryEvents.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferPrice.h"

namespace ShopTests {
namespace {

using Client::UICurrencyButtonViewMode;
using Client::UIInappButtonViewMode;
using Client::UIButtonStyle;
using Meta::Managers::OfferPriceCurrency;
using Meta::Managers::OfferPriceInApp;

// A criterion the tests switch by hand. The description is a localization key, not finished text,
// so the expected button text is always looked up through Localization.
class Criteria final : public Meta::Managers::IOfferCriteria {
public:
    bool IsCriteriaMet() const override { return Met; }
    std::string Description() const override { return "criteria_win_battles"; }
    bool Met = true;
};

// Starts a scripted purchase on each run; recognises only the last one it started.
class Source final : public Client::ITransactionSource {
public:
    explicit Source(std::vector<std::string>& log) : log_(log) {}
    bool IsMyTransaction(const Client::Shop::ITransaction& transaction) const override {
        // Compares identity, not content. Before the first run the pointer is null and no
        // transaction matches.
        return &transaction == pending.get();
    }
    void RunTransaction() override {
        // Logged before anything is queued, so a test can see that a click reached the source
        // without running a frame.
        log_.push_back("run");
        std::vector<Client::Shop::TransactionQueue::StepPtr> steps{
            std::make_shared<ScriptedStep>("step", Script, log_)};
        pending = std::make_shared<Client::Shop::TransactionQueue>(std::move(steps),
                                                                    Client::Shop::TransactionSettings::Default());
        // The service is fetched from the locator at each run, so it must be registered before a
        // source is used. The purchase then moves on only as that service is updated.
        Client::ServiceLocator::Instance().GetInstance<Client::Shop::TransactionService>()->AddTransaction(pending);
    }
    StepScript Script{3, false, 0};
    // Shared with the service. Keeping a share here also keeps the address compared above from
    // being reused by another transaction while this source still refers to it.
    Client::Shop::TransactionPtr pending;

private:
    // A reference to the log of the fixture, shared by all sources of a test, so the entries show
    // the order of events across them.
    std::vector<std::string>& log_;
};

// Hands the creator whatever the test has put into its public fields. Price, criteria and source
// are plain pointers that it does not own, so the objects behind them must outlive the button that
// uses the provider. Changing a field does not notify a button; the tests set the content again or
// build a new button.
class Provider final : public Client::IUniversalPurchaseButtonCreatorDataProvider {
public:
    const Meta::Managers::IOfferPrice* Price() const override { return price; }
    const Meta::Managers::IOfferCriteria* OfferCriteria() const override { return criteria; }
    bool IsPromoFlag() const override { return promo; }
    const Client::ITransactionSource* TransactionSource() const override { return source; }
    const std::optional<Client::UniversalPurchaseButtonCreatorOptions>& Options() const override { return options; }
    std::string_view DeclaredTypeName() const override { return "Tests.Provider"; }

    const Meta::Managers::IOfferPrice* price = nullptr;
    const Meta::Managers::IOfferCriteria* criteria = nullptr;
    bool promo = false;
    const Client::ITransactionSource* source = nullptr;
    std::optional<Client::UniversalPurchaseButtonCreatorOptions> options;
};

// Fixture for the price buttons. It puts a wallet, a store and a currency redirector under the
// tests' control, and keeps the concrete objects so that tests can set amounts and prices and read
// the recorded calls. Purchases advance only through Frames, while store prices are picked up on
// poll frames.
class PriceButtonsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        RegisterShopViews();
        Client::RegisterSharedControlTypes();
        canvas_ = &MakeCoreCanvas(Engine());
        auto& locator = Client::ServiceLocator::Instance();
        wallet_ = std::make_shared<FixedWallet>();
        // Registered under the interface, which is what the game code asks for. The fixture keeps
        // the concrete type in order to set the amounts.
        locator.Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        locator.Register<Client::Shop::TransactionService>(std::make_shared<Client::Shop::TransactionService>());
        transactions_ = locator.GetInstance<Client::Shop::TransactionService>();
        locator.Register<Client::Shop::OfferFlagPromoService>(std::make_shared<Client::Shop::OfferFlagPromoService>());
        store_ = std::make_shared<Platform::RecordingStoreService>(engine_, Platform::PlatformSettings{});
        // Install returns the service that was in place before. It is kept and put back in
        // TearDown, since the installed store is global and would otherwise leak into the next
        // test. The redirector below is handled the same way.
        previousStore_ = Platform::StoreService::Install(store_);
        redirector_ = std::make_shared<Client::RecordingCurrencyRedirector>();
        previousRedirector_ = Client::ICurrencyRedirector::Install(redirector_);
        creator_ = Client::UniversalPurchaseButtonCreator::Instance();
    }
    void TearDown() override {
        Client::ICurrencyRedirector::Install(previousRedirector_);
        Platform::StoreService::Install(previousStore_);
        // The fixture gives up its own share before the locator is wiped, so it does not keep the
        // transaction service alive beyond the locator that served it.
        transactions_.reset();
        Client::ServiceLocator::Instance().Wipe();
        Client::CentralizedTimerService::Wipe();
        meta_.reset();
        ShopFixture::TearDown();
    }

    // The row belongs to the config tables of the meta and is valid only as long as the meta is.
    const Model::Configs::CurrencyConfig* Currency(const std::string& key) {
        return meta_->Configs().CurrencyTable()->Item(key);
    }
    // Makes a button for one price and runs a frame before returning it. The price object is local
    // and ends with the call, whereas the source and the criteria are passed by address and must
    // outlive the button. The "shop" text given here is the one a redirect later reports.
    std::shared_ptr<Client::UICurrencyButtonController> CurrencyButton(int32_t amount, Source& source,
                                                                       const Criteria* criteria = nullptr,
                                                                       const std::string& currency = "gold") {
        const OfferPriceCurrency price(Currency(currency), amount);
        auto button = creator_->CreateButtonPriceCurrency(price, *canvas_, criteria, &source, "shop", std::nullopt);
        RunFrames(1);
        return button;
    }
    // The creator chooses the kind of button from the price of the provider. The cast gives null
    // if it made something other than a store button.
    std::shared_ptr<Client::UIInappButtonController> StoreButton(const std::shared_ptr<Provider>& provider) {
        auto button = std::dynamic_pointer_cast<Client::UIInappButtonController>(
            creator_->CreateButton(provider, *canvas_));
        RunFrames(1);
        return button;
    }
    // Frames of the lobby root: the transactions, then the engine.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // RunFrames and ToNextPoll do not update the transactions. A test can therefore let
            // the buttons poll while a purchase stands still, and only the frames counted here
            // bring it closer to its end.
            transactions_->UpdateService();
            RunFrames(1);
        }
    }
    // Frames until the next one whose count is a multiple of 30 has run.
    void ToNextPoll() {
        // The body runs before the test, so at least one frame always passes. From a count of 60
        // it goes on to 90, not stopping where it is, and from 59 it runs a single frame.
        do {
            RunFrames(1);
        } while (Platform::Time::FrameCount() % 30 != 0);
    }
    // The store knows products by their Android id, not by the config key, so prices have to be
    // set under this one. It works only for rows that have such an id.
    std::string Product(const std::string& sku) {
        return *meta_->Configs().SkuTable()->Item(sku)->Android();
    }

    std::unique_ptr<ShopMeta> meta_;
    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<FixedWallet> wallet_;
    std::shared_ptr<Client::Shop::TransactionService> transactions_;
    std::shared_ptr<Platform::RecordingStoreService> store_;
    std::shared_ptr<Platform::IStoreService> previousStore_;
    std::shared_ptr<Client::RecordingCurrencyRedirector> redirector_;
    std::shared_ptr<Client::ICurrencyRedirector> previousRedirector_;
    std::shared_ptr<Client::UniversalPurchaseButtonCreator> creator_;
    // Declared in the fixture so that it outlives the sources that write to it from inside a test.
    std::vector<std::string> log_;
};

TEST_F(PriceButtonsTest, TheCurrencyButtonShowsPriceFreeOrCriteriaAndItsMoneyTest) {
    struct Case {
        std::string Name;
        int32_t Amount;
        int32_t Wallet;
        bool CriteriaMet;
        bool OtherPurchaseRuns;
        UICurrencyButtonViewMode Mode;
        UIButtonStyle Style;
        bool Clickable;
        bool Loading;
    };
    // Grey does not mean blocked. A button the wallet cannot pay for and one with unmet criteria
    // still take clicks, and only the one beside another running purchase refuses them. The
    // purchase belongs to a different source, so that button is greyed without spinning.
    const std::vector<Case> cases = {
        {"free", 0, 0, true, false, UICurrencyButtonViewMode::Free, UIButtonStyle::Gold, true, false},
        {"enough", 50, 50, true, false, UICurrencyButtonViewMode::Price, UIButtonStyle::Gold, true, false},
        {"not enough", 50, 40, true, false, UICurrencyButtonViewMode::Price, UIButtonStyle::Gray, true, false},
        {"criteria unmet", 50, 50, false, false, UICurrencyButtonViewMode::CriteriaIsNotMet, UIButtonStyle::GrayRedText,
         true, false},
        {"another purchase runs", 50, 50, true, true, UICurrencyButtonViewMode::Price, UIButtonStyle::Gray, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the button is made, because the button compares wallet and price when it is
        // first drawn. Later changes need an event or a refresh.
        wallet_->Amounts["gold"] = c.Wallet;
        // Declared outside the condition so that its purchase and its address last until the end
        // of the case.
        Source other(log_);
        if (c.OtherPurchaseRuns) {
            other.RunTransaction();
            Frames(1);
        }
        Source source(log_);
        Criteria criteria;
        criteria.Met = c.CriteriaMet;
        auto button = CurrencyButton(c.Amount, source, &criteria);
        if (c.OtherPurchaseRuns) {
            // A purchase that starts while the button shows greys it at once.
            other.RunTransaction();
            Frames(2);
        }
        auto view = button->View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Mode(), c.Mode);
        EXPECT_EQ(view->Style(), c.Style);
        EXPECT_EQ(view->ReceiveClicks(), c.Clickable);
        EXPECT_EQ(view->IsLoading(), c.Loading);
        if (c.Mode == UICurrencyButtonViewMode::CriteriaIsNotMet) {
            EXPECT_EQ(Child(*button->Node(), "Description")->GetComponent<Platform::Label>()->Text(),
                      Client::Localization::Get("criteria_win_battles"));
        }
        if (c.Mode == UICurrencyButtonViewMode::Price) {
            EXPECT_EQ(Child(*button->Node(), "Amount")->GetComponent<Platform::Label>()->Text(), "50");
        }
        // Gives the purchases time to finish before the next case, which would otherwise find its
        // button greyed. The button's node is then destroyed and a frame run, so no old button
        // remains on the canvas.
        Frames(8);
        Engine().Destroy(*button->Node());
        RunFrames(1);
    }
}

TEST_F(PriceButtonsTest, ACurrencyClickPaysWhenTheWalletHoldsThePriceElseRedirects) {
    struct Case {
        std::string Name;
        int32_t Amount, Wallet;
        bool CriteriaMet;
        bool Runs;
    };
    // A free price passes even with an empty wallet, since 0 covers 0. With 40 against 50 the
    // click redirects and nothing is bought.
    const std::vector<Case> cases = {
        {"free with an empty wallet", 0, 0, true, true},
        {"enough", 50, 60, true, true},
        {"not enough", 50, 40, true, false},
        // The restrictions check of the purchase is what refuses unmet criteria.
        {"criteria unmet", 50, 60, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        log_.clear();
        redirector_->Calls.clear();
        wallet_->Amounts["gold"] = c.Wallet;
        Source source(log_);
        Criteria criteria;
        criteria.Met = c.CriteriaMet;
        auto button = CurrencyButton(c.Amount, source, &criteria);
        // The additional action runs on every accepted click and before the purchase. The expected
        // logs show it first, and show it even when the click ends in a redirect.
        button->SetAdditionalActionMode([this] { log_.push_back("extra"); });
        button->View()->PerformNormalClick();
        if (c.Runs) {
            EXPECT_EQ(log_, (std::vector<std::string>{"extra", "run"}));
            EXPECT_TRUE(redirector_->Calls.empty());
        } else {
            EXPECT_EQ(log_, (std::vector<std::string>{"extra"}));
            // The redirector receives the currency that is short and the "shop" text the button
            // was created with.
            EXPECT_EQ(redirector_->Calls, (std::vector<Client::RecordingCurrencyRedirector::Call>{
                                              {Client::NotEnoughCurrencyMode::MoveToShop, Currency("gold"), "shop"}}));
        }
        Frames(8);
        Engine().Destroy(*button->Node());
        RunFrames(1);
    }
}

TEST_F(PriceButtonsTest, EveryCurrencyButtonBlocksWhileAPurchaseRunsAndOnlyItsOwnSpins) {
    wallet_->Amounts["gold"] = 100;
    Source first(log_);
    Source second(log_);
    // Both prices, 10 and 20, are well within the wallet of 100, so the grey seen below can only
    // come from the running purchase and not from missing money.
    auto own = CurrencyButton(10, first);
    auto other = CurrencyButton(20, second);
    own->View()->PerformNormalClick();
    // The click only queues the purchase. One frame with a transaction update is needed before the
    // buttons show it.
    Frames(1);
    EXPECT_TRUE(own->View()->IsBlocked());
    EXPECT_TRUE(other->View()->IsBlocked());
    EXPECT_EQ(other->View()->Style(), UIButtonStyle::Gray);
    EXPECT_TRUE(own->View()->IsLoading());
    EXPECT_FALSE(other->View()->IsLoading());

    // A tap on a blocked button is a locked click, which it ignores.
    log_.clear();
    // Sent as a pointer tap, so it passes the check for a blocked button. Neither a purchase nor a
    // redirect may come of it, though the wallet could pay.
    other->View()->OnPointerClick(*std::make_unique<Platform::PointerEventData>());
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(redirector_->Calls.empty());

    Frames(6);
    EXPECT_FALSE(transactions_->IsAnyTransactionInProgress());
    // Both buttons must recover, including the one that did not start the purchase and only
    // learned of it through the service.
    for (const auto& button : {own, other}) {
        EXPECT_FALSE(button->View()->IsBlocked());
        EXPECT_FALSE(button->View()->IsLoading());
        EXPECT_EQ(button->View()->Style(), UIButtonStyle::Gold);
    }
}

TEST_F(PriceButtonsTest, CurrencyAndCriteriaEventsRedrawTheCurrencyButton) {
    wallet_->Amounts["gold"] = 40;
    Source source(log_);
    Criteria criteria;
    auto button = CurrencyButton(50, source, &criteria);
    auto& bus = Client::ServiceBus::Instance();
    EXPECT_EQ(button->View()->Style(), UIButtonStyle::Gray);
    wallet_->Amounts["gold"] = 60;
    // The wallet could already pay by now, yet the button stays grey: an event for another
    // currency does not make it redraw. The next event, for its own currency, does.
    bus.Publish(Meta::BusEvents::EventCurrencyChanged(Currency("gems"), 5, 5, std::nullopt, false));
    EXPECT_EQ(button->View()->Style(), UIButtonStyle::Gray);
    // The figures agree with the wallet: 40 plus 20 is 60, which covers the price of 50.
    bus.Publish(Meta::BusEvents::EventCurrencyChanged(Currency("gold"), 20, 60, std::nullopt, false));
    EXPECT_EQ(button->View()->Style(), UIButtonStyle::Gold);

    criteria.Met = false;
    // No event is published for criteria that stop being met, so the redraw is asked for by hand.
    button->Refresh();
    EXPECT_EQ(button->View()->Mode(), UICurrencyButtonViewMode::CriteriaIsNotMet);
    criteria.Met = true;
    // Both pointers are null and the button still redraws, so it does not compare the event with
    // its own offer but reads its criteria again.
    bus.Publish(Meta::BusEvents::EventOfferCriteriaMet(nullptr, nullptr));
    EXPECT_EQ(button->View()->Mode(), UICurrencyButtonViewMode::Price);
    EXPECT_EQ(button->View()->Style(), UIButtonStyle::Gold);

    // Hidden buttons do not follow the events.
    Engine().SetActive(*button->Node(), false);
    // With 10 against a price of 50 a redraw would turn the button grey. That it stays gold shows
    // that the event did not reach it.
    wallet_->Amounts["gold"] = 10;
    bus.Publish(Meta::BusEvents::EventCurrencyChanged(Currency("gold"), -50, 10, std::nullopt, false));
    EXPECT_EQ(button->View()->Style(), UIButtonStyle::Gold);
}

TEST_F(PriceButtonsTest, TheStoreButtonPollsThePriceUntilTheStoreAnswers) {
    const auto* sku = meta_->Configs().SkuTable()->Item("sku_gems_small");
    const OfferPriceInApp price(sku);
    Source source(log_);
    auto provider = std::make_shared<Provider>();
    provider->price = &price;
    provider->source = &source;
    // No price has been set for the product yet, so the button starts in the loading state with
    // its price unresolved.
    auto button = StoreButton(provider);
    auto view = button->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Mode(), UIInappButtonViewMode::Default);
    EXPECT_EQ(view->Caption(), Client::Localization::Get("Loading_Title_Name"));
    EXPECT_TRUE(view->IsLoading());
    EXPECT_FALSE(view->IsFreeGiftShown());
    EXPECT_FALSE(button->PriceResolved());

    // The store does not announce a new price. The button finds it by asking again on its next
    // poll frame, so the test has to run up to one.
    store_->SetPrice(Product("sku_gems_small"), {Platform::StorePriceAnswer::Kind::Known, {"$1.99", 1.99, "USD", true}});
    ToNextPoll();
    EXPECT_TRUE(button->PriceResolved());
    EXPECT_EQ(view->Mode(), UIInappButtonViewMode::Default);
    EXPECT_EQ(view->Caption(), "$1.99");
    EXPECT_FALSE(view->IsLoading());

    // Resolved: later store answers are not asked for.
    store_->SetPrice(Product("sku_gems_small"), {Platform::StorePriceAnswer::Kind::Known, {"$2.99", 2.99, "USD", true}});
    ToNextPoll();
    EXPECT_EQ(view->Caption(), "$1.99");

    struct Case {
        std::string Name;
        Platform::StorePriceAnswer Answer;
        bool CriteriaMet;
        UIInappButtonViewMode Mode;
        std::string Caption;
    };
    // A known answer can still be unusable: the one with an empty text and a false flag ends in
    // the same error caption as a failure. Unmet criteria take precedence over the price, so even
    // a failed price shows the criteria text and not the error.
    const std::vector<Case> cases = {
        {"failed for good", {Platform::StorePriceAnswer::Kind::Failed, {}}, true, UIInappButtonViewMode::Default,
         Client::Localization::Get("error")},
        {"unusable", {Platform::StorePriceAnswer::Kind::Known, {"", 0.0, "USD", false}}, true,
         UIInappButtonViewMode::Default, Client::Localization::Get("error")},
        {"criteria unmet", {Platform::StorePriceAnswer::Kind::Known, {"$1.99", 1.99, "USD", true}}, false,
         UIInappButtonViewMode::CriteriaIsNotMet, ""},
        {"failed with criteria unmet", {Platform::StorePriceAnswer::Kind::Failed, {}}, false,
         UIInappButtonViewMode::CriteriaIsNotMet, ""},
    };
    Criteria criteria;
    provider->criteria = &criteria;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        store_->SetPrice(Product("sku_gems_small"), c.Answer);
        criteria.Met = c.CriteriaMet;
        // Setting the content starts the price request afresh, although the button had already
        // resolved. The store has its answer ready, so the price is settled within the call and no
        // poll is needed.
        button->SetContent(provider);
        EXPECT_TRUE(button->PriceResolved());
        EXPECT_EQ(view->Mode(), c.Mode);
        if (c.Mode == UIInappButtonViewMode::CriteriaIsNotMet) {
            EXPECT_EQ(view->Style(), UIButtonStyle::GrayRedText);
            EXPECT_EQ(Child(*button->Node(), "Description")->GetComponent<Platform::Label>()->Text(),
                      Client::Localization::Get("criteria_win_battles"));
        } else {
            EXPECT_EQ(view->Caption(), c.Caption);
        }
    }
}

TEST_F(PriceButtonsTest, AMultipliedStorePriceShowsCrossedOutWithTheSymbolTheFontCanDraw) {
    const Platform::StorePrice price{"249 RUB", 249.0, "RUB", true};
    // The two fonts differ only in the rouble sign, so any difference in the results comes from
    // that one character.
    auto full = std::make_shared<Platform::FontAsset>();
    full->SetCharacters("0123456789 RUB\u20BD");
    auto latin = std::make_shared<Platform::FontAsset>();
    latin->SetCharacters("0123456789 RUB");
    const std::string symbol = Client::StringHelper::GetIsoCurrencyOrDefaultSymbol("RUB");
    // The cases below tell the symbol from the plain code. If the helper returned the code itself,
    // they would all look alike and prove nothing.
    ASSERT_NE(symbol, "RUB");
    struct Case {
        std::string Name;
        std::shared_ptr<const Platform::FontAsset> Plain, Rich;
        std::string Stroked;
    };
    // The symbol is used unless a given font lacks it, and then the currency code takes its place.
    // Having no font at all counts as being able to draw it. The crossed-out amount for 249 is
    // 499, so it is not a plain doubling, which would give 498.
    const std::vector<Case> cases = {
        {"no font", nullptr, nullptr, "499 " + symbol},
        {"plain font with the symbol", full, nullptr, "499 " + symbol},
        {"plain font without it", latin, nullptr, "499 RUB"},
        {"rich-text font without it", nullptr, latin, "499 RUB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Client::PriceCaptionResolverX2Stroke resolver(price, c.Plain, c.Rich);
        // The real price is passed on just as the store wrote it, whatever the font can draw. Only
        // the crossed-out text is composed here.
        EXPECT_EQ(resolver.GetPrice(), "249 RUB");
        EXPECT_EQ(resolver.GetStrokedPrice(), c.Stroked);
    }

    // Through the button: the stroke mode shows the price in the second label.
    const auto* sku = meta_->Configs().SkuTable()->Item("sku_gems_small");
    const OfferPriceInApp inapp(sku);
    store_->SetPrice(Product("sku_gems_small"), {Platform::StorePriceAnswer::Kind::Known, price});
    Source source(log_);
    auto provider = std::make_shared<Provider>();
    provider->price = &inapp;
    provider->source = &source;
    // A provider without options leads to the Default mode, as in the polling test. These options
    // are what brings the button to the crossed-out price.
    provider->options.emplace(std::nullopt, UIButtonStyle::Gold, UIButtonStyle::GrayRedText, 2.0);
    auto button = StoreButton(provider);
    auto view = button->View();
    EXPECT_EQ(view->Mode(), UIInappButtonViewMode::StrokePrice);
    EXPECT_EQ(view->Caption(), "249 RUB");
    // The shipped price font has the rouble sign.
    EXPECT_EQ(view->StrokedCaption(), "499 " + symbol);
}

// The price label is no mode node's child: once the crossed-out prices arrive it must leave with
// its "Loading...", or the three texts lie on one another.
TEST_F(PriceButtonsTest, TheLoadingCaptionGivesWayToTheCrossedOutPrices) {
    const auto* sku = meta_->Configs().SkuTable()->Item("sku_gems_small");
    const OfferPriceInApp inapp(sku);
    Source source(log_);
    auto provider = std::make_shared<Provider>();
    provider->price = &inapp;
    provider->source = &source;
    provider->options.emplace(std::nullopt, UIButtonStyle::Gold, UIButtonStyle::GrayRedText, 2.0);
    auto button = StoreButton(provider);
    auto view = button->View();
    ASSERT_NE(view, nullptr);
    // Fetched once and kept, so the checks below follow the same label through the loading text,
    // the crossed-out prices and the plain caption.
    const auto price = view->PriceLabel();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(view->Mode(), UIInappButtonViewMode::Default);
    EXPECT_TRUE(price->Node()->ActiveInHierarchy());
    EXPECT_EQ(price->Text(), Client::Localization::Get("Loading_Title_Name"));

    store_->SetPrice(Product("sku_gems_small"), {Platform::StorePriceAnswer::Kind::Known, {"$1.99", 1.99, "USD", true}});
    ToNextPoll();
    EXPECT_EQ(view->Mode(), UIInappButtonViewMode::StrokePrice);
    // Asks for the state in the hierarchy, which is false as soon as the label or any of its
    // parents is off. What counts here is whether the text can be seen, not which node was
    // switched.
    EXPECT_FALSE(price->Node()->ActiveInHierarchy());
    const auto second = view->GetCaptionLabel(UIInappButtonViewMode::StrokePrice);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Node()->ActiveInHierarchy());
    EXPECT_EQ(second->Text(), "$1.99");

    // Back to a plain caption, the price label shows again.
    view->SetPrice("$0.99");
    EXPECT_TRUE(price->Node()->ActiveInHierarchy());
    EXPECT_FALSE(second->Node()->ActiveInHierarchy());
}

TEST_F(PriceButtonsTest, AFalseUnlockConditionBlocksTheStoreButtonAndExplainsItself) {
    const auto* sku = meta_->Configs().SkuTable()->Item("sku_gems_small");
    const OfferPriceInApp price(sku);
    store_->SetPrice(Product("sku_gems_small"), {Platform::StorePriceAnswer::Kind::Known, {"$1.99", 1.99, "USD", true}});
    Source source(log_);
    auto provider = std::make_shared<Provider>();
    provider->price = &price;
    provider->source = &source;
    auto button = StoreButton(provider);
    bool unlocked = false;
    // The button was first made without a condition, and this sets the same content again with
    // one. The condition reads the local flag by reference, so the test can unlock the button
    // later without setting its content again.
    button->SetContent(provider, Client::UIInappButtonControllerUnlockCondition{[&] { return unlocked; }, "Reach level 5"});
    auto view = button->View();
    EXPECT_TRUE(view->IsBlocked());
    view->OnPointerClick(*std::make_unique<Platform::PointerEventData>());
    // The explanation is looked for in the whole interface, not in the button, and gets two frames
    // to appear.
    RunFrames(2);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(Platform::UiDump::FindByText("Reach level 5").empty());

    unlocked = true;
    // Changing the flag has no effect by itself. The condition is evaluated again on the poll
    // frame, and only then is the button released.
    ToNextPoll();
    EXPECT_FALSE(view->IsBlocked());
    std::vector<bool> completed;
    button->SetActionOnTransactionCompleted([&](bool done) { completed.push_back(done); });
    view->PerformNormalClick();
    EXPECT_EQ(log_, (std::vector<std::string>{"run"}));
    Frames(1);
    EXPECT_TRUE(view->IsBlocked());
    EXPECT_TRUE(view->IsLoading());
    // The poll clears a block set by the purchase when no condition fails.
    ToNextPoll();
    EXPECT_FALSE(view->IsBlocked());
    Frames(6);
    // One entry holding true: the callback ran exactly once, on completion, and reported success.
    EXPECT_EQ(completed, (std::vector<bool>{true}));
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(store_->Calls().size(), 0u);  // prices are read, nothing is bought here
}

TEST_F(PriceButtonsTest, TheStoreViewSpinsOnlyWhenLoadingStartsTheCurrencyViewOnEveryStart) {
    Source source(log_);
    auto currency = CurrencyButton(10, source)->View();
    auto provider = std::make_shared<Provider>();
    const OfferPriceInApp price(meta_->Configs().SkuTable()->Item("sku_gems_small"));
    provider->price = &price;
    auto store = StoreButton(provider)->View();
    // The store button has no price yet and so is already loading. Switching that off gives the
    // counts below a known start.
    store->SetLoading(false);
    // The views may have played their animation while being set up, so only the difference from
    // these counts is compared.
    const int32_t storeBefore = store->LoadingPlays();
    const int32_t currencyBefore = currency->LoadingPlays();
    for (int i = 0; i < 2; ++i) {
        store->SetLoading(true);
        currency->SetLoading(true);
    }
    // Two calls in a row count once for the store view, which reacts to the change from off to on,
    // and twice for the currency view, which starts over on every call. Once switched off and on
    // again, the store view reaches 2.
    EXPECT_EQ(store->LoadingPlays() - storeBefore, 1);
    EXPECT_EQ(currency->LoadingPlays() - currencyBefore, 2);
    store->SetLoading(false);
    store->SetLoading(true);
    EXPECT_EQ(store->LoadingPlays() - storeBefore, 2);

    // Values outside the named modes are refused on both sides of the range, also when a label is
    // only being looked up.
    EXPECT_THROW(store->SetMode(static_cast<UIInappButtonViewMode>(7)), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(store->GetCaptionLabel(static_cast<UIInappButtonViewMode>(-1)), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(currency->SetMode(static_cast<UICurrencyButtonViewMode>(3)), Ember::ArgumentOutOfRangeException);
}
// ---- promo flag and placements

class FlagController final : public Meta::Managers::IOfferFlagController {
public:
    explicit FlagController(bool display) : display_(display) {}
    bool IsDisplayFlag() const override { return display_; }

private:
    bool display_;
};

// An offer reduced to its key and its flag controller; the remaining members give neutral answers.
// A display value of true or false creates a controller with that answer, while no value means the
// offer has no controller at all, which the promo service must treat differently from one that
// says no.
class FlagOffer final : public Meta::Managers::IShopOffer {
public:
    FlagOffer(std::string key, std::optional<bool> display)
        : row_(std::make_shared<TestOfferRow>(std::move(key), std::nullopt)) {
        if (display) controller_.emplace(*display);
    }
    const Model::Configs::IOffer* OfferConfig() const override { return row_.get(); }
    const Meta::Managers::IOfferPrice* Price() const override { return nullptr; }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return nullptr; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const Meta::Managers::ShopOfferRecord& SaveData() const override { return record_; }
    bool IsOnCooldown() const override { return false; }
    bool IsBought() const override { return false; }
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const Meta::Managers::IOfferFlagController* GetFlagController() override {
        // Points into the offer itself, so it is valid only while the offer lives. Whoever keeps
        // the controller has to keep the offer as well.
        return controller_ ? &*controller_ : nullptr;
    }

private:
    std::shared_ptr<TestOfferRow> row_;
    std::optional<FlagController> controller_;
    Meta::Managers::ShopOfferRecord record_;
};

// A provider with nothing but the promo flag, since the service under test asks for no more than
// that.
class FlagProvider final : public Client::IUniversalPurchaseButtonCreatorDataProvider {
public:
    explicit FlagProvider(bool promo) : promo_(promo) {}
    const Meta::Managers::IOfferPrice* Price() const override { return nullptr; }
    const Meta::Managers::IOfferCriteria* OfferCriteria() const override { return nullptr; }
    bool IsPromoFlag() const override { return promo_; }
    const Client::ITransactionSource* TransactionSource() const override { return nullptr; }
    const std::optional<Client::UniversalPurchaseButtonCreatorOptions>& Options() const override { return options_; }
    std::string_view DeclaredTypeName() const override { return "Tests.FlagProvider"; }

private:
    bool promo_;
    std::optional<Client::UniversalPurchaseButtonCreatorOptions> options_;
};

TEST_F(PriceButtonsTest, ThePromoFlagAsksEveryStoredControllerOnlyForPromoProviders) {
    // A separate instance, not the one in the locator. It has to be started by both calls below
    // before it hears of any offer.
    Client::Shop::OfferFlagPromoService promo;
    promo.Initialize(Client::ServiceLocator::Instance());
    promo.InitializeSystem();
    const FlagProvider plain(false);
    const FlagProvider flagged(true);
    // With no controller stored the answer is no, even for a promo provider.
    EXPECT_FALSE(promo.IsDisplayFlag(flagged));

    auto& bus = Client::ServiceBus::Instance();
    bus.Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("quiet", false)});
    bus.Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("no_controller", std::nullopt)});
    // Two offers were added but only one is counted, because an offer without a controller is not
    // stored.
    EXPECT_EQ(promo.Count(), 1);
    EXPECT_FALSE(promo.IsDisplayFlag(flagged));
    bus.Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("loud", true)});
    // One controller that displays is enough, although "quiet" still says no. The provider without
    // the promo flag gets no for an answer whatever is stored.
    EXPECT_TRUE(promo.IsDisplayFlag(flagged));
    EXPECT_FALSE(promo.IsDisplayFlag(plain));

    // A second controller under a stored key replaces the first.
    bus.Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("loud", false)});
    // Still two, "quiet" and "loud", so the key was overwritten and not added again. Neither of
    // them displays now.
    EXPECT_EQ(promo.Count(), 2);
    EXPECT_FALSE(promo.IsDisplayFlag(flagged));
    // The displaying controller is put back first. Otherwise the answer would be no already and
    // the removal would prove nothing.
    bus.Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("loud", true)});
    bus.Publish(Meta::BusEvents::EventOfferRemove{"loud"});
    EXPECT_FALSE(promo.IsDisplayFlag(flagged));
    // After the tear-down the service must neither remember old controllers nor take new ones, so
    // the late offer changes nothing.
    promo.TearDown();
    bus.Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("late", true)});
    EXPECT_FALSE(promo.IsDisplayFlag(flagged));
}

TEST_F(PriceButtonsTest, TheStoreButtonShowsTheGiftMarkerWhenAPromoControllerDisplays) {
    // The result is not used. The fetch comes before the publishing because the service learns of
    // offers from these events, and one sent before it listens would be lost.
    Client::ServiceLocator::Instance().GetInstance<Client::Shop::OfferFlagPromoService>();
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventOfferAdd{std::make_shared<FlagOffer>("loud", true)});
    store_->SetPrice(Product("sku_gems_small"), {Platform::StorePriceAnswer::Kind::Known, {"$1.99", 1.99, "USD", true}});
    const OfferPriceInApp price(meta_->Configs().SkuTable()->Item("sku_gems_small"));
    Source source(log_);
    auto provider = std::make_shared<Provider>();
    provider->price = &price;
    provider->source = &source;
    provider->promo = true;
    // A new button is made for each check, with the provider's promo flag as the only difference.
    // The displaying controller stays stored throughout, so the marker depends on both.
    EXPECT_TRUE(StoreButton(provider)->View()->IsFreeGiftShown());
    provider->promo = false;
    EXPECT_FALSE(StoreButton(provider)->View()->IsFreeGiftShown());
}

}  // namespace
}  // namespace ShopTests

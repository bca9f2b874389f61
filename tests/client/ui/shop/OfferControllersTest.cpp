// The bank offer controllers and the confirmation popups over the bundled offers: the
// transaction source, confirmation by kind and price, the cooldown look, card clicks, the
// delayed currency flights and the popups' own price buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "base/Exceptions.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/notifications/Notificators.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHeroInfoSetup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UIOfferViews.h"
#include "client/ui/shop/UIPopupOfferConfirmation.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/OfferBeginnerConfig.h"
#include "config/economy/OfferBeginnerEntryConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferBankHeroSkinConfig.h"
#include "config/economy/RewardPremiumBattlepassConfig.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/LevelService.h"
#include "platform/Analytics.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IRewardManager.h"
#include "support/AnalyticsFields.h"

namespace ShopTests {

// Records what the hero info window would be opened with.
struct HeroInfoSetupProbe final : Client::AbstractUISetup, Client::IHeroInfoSetup {
    ~HeroInfoSetupProbe() override;
    std::string_view TypeName() const override { return "UISetupWindowHeroInfo"; }
    void SetHeroInfo(const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin,
                     int32_t mode) override {
        // Stores the arguments and shows nothing, so a test can check which hero, skin and mode a
        // card click asked for.
        Calls.push_back({hero, skin, mode});
    }
    struct Call {
        const Model::Configs::HeroConfig* Hero;
        const Model::Configs::HeroSkinConfig* Skin;
        int32_t Mode;
    };
    // Static because no test creates or holds a probe itself; the calls have to be readable
    // without an instance. They outlive a test for the same reason, so SetUp clears them.
    static inline std::vector<Call> Calls;
};
HeroInfoSetupProbe::~HeroInfoSetupProbe() = default;

}  // namespace ShopTests

// The registered name is in Client, not ShopTests, and its last part equals what TypeName returns.
EMBER_TYPE_NAME(ShopTests::HeroInfoSetupProbe, "Client.UISetupWindowHeroInfo")

namespace ShopTests {
namespace {

using Client::OfferTransactionSourceButton;
using Client::Shop::TransactionService;

// A registered offer seen through another price, cooldown and bought flag.
class RepricedOffer final : public Meta::Managers::IShopOffer {
public:
    // A null price is allowed and means that the inner offer's own price stays in force; the tests
    // about cooldown and purchase state use it that way.
    RepricedOffer(std::shared_ptr<Meta::Managers::IShopOffer> inner,
                  std::unique_ptr<Meta::Managers::IOfferPrice> price)
        : inner_(std::move(inner)), price_(std::move(price)) {}
    const Model::Configs::IOffer* OfferConfig() const override { return inner_->OfferConfig(); }
    // The replacement price is owned by this wrapper, so the returned pointer is valid only as
    // long as the wrapper lives.
    const Meta::Managers::IOfferPrice* Price() const override {
        return price_ ? price_.get() : inner_->Price();
    }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return inner_->Criteria(); }
    // From here on the wrapper cuts the inner offer off: no criteria action, no payout, no
    // criteria set up or torn down through it.
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const Meta::Managers::ShopOfferRecord& SaveData() const override { return inner_->SaveData(); }
    // Cooldown and bought state come from the two public flags and not from the inner offer. A
    // test can flip them while a card is showing the offer and watch the card react.
    bool IsOnCooldown() const override { return OnCooldown; }
    bool IsBought() const override { return Bought; }
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const Meta::Managers::IOfferFlagController* GetFlagController() override { return nullptr; }

    bool OnCooldown = false;
    bool Bought = false;

private:
    // Shared with the offer service that handed it out, so config, criteria and save data are
    // those of the registered offer.
    std::shared_ptr<Meta::Managers::IShopOffer> inner_;
    std::unique_ptr<Meta::Managers::IOfferPrice> price_;
};

class RecordingRewards final : public Meta::Managers::IRewardManager {
public:
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
    // Keeps the placement tokens in call order. The two delayed-add methods record nothing, so
    // Applied holds just the bookings made by placement.
    void ApplyByPlacement(const Meta::Core::PlacementTokenPtr& token) override { Applied.push_back(token); }
    std::vector<Meta::Core::PlacementTokenPtr> Applied;
};

// Gives each test a fresh meta, a transaction service, a wallet with amounts set by hand, and
// recorders in place of the currency redirector and the currency flight.
class OfferControllersTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterSharedControlTypes();
        Client::RegisterReminderTypes();
        RegisterShopViews();
        Client::UIManager::RegisterSetupClass<HeroInfoSetupProbe>();
        // The list is static and would otherwise still hold the clicks of an earlier test, which
        // would spoil the exact counts checked later.
        HeroInfoSetupProbe::Calls.clear();
        canvas_ = &MakeCoreCanvas(Engine());
        service_ = std::make_shared<TransactionService>();
        // The fixture keeps its own pointer to the registered service, which lets tests read the
        // queue the cards write to.
        Client::ServiceLocator::Instance().Register<TransactionService>(service_);
        wallet_ = std::make_shared<FixedWallet>();
        // This wallet sits in the client's service locator. The meta has another one behind its
        // own locator, and changing one does not change the other.
        Client::ServiceLocator::Instance().Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        redirector_ = std::make_shared<Client::RecordingCurrencyRedirector>();
        // Install returns what was there before. It is kept so that TearDown can put it back, as
        // the installed redirector is global to the process.
        previousRedirector_ = Client::ICurrencyRedirector::Install(redirector_);
        flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
        previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
        // The second check captures this and reads the flag when it is called, so a test can show
        // or hide the card draw scene halfway through.
        Client::NotificationConditions::SetChecks([] { return false; }, [this] { return gachaVisible_; });
    }
    void TearDown() override {
        // The cards leave the buses and the timers while the meta still stands.
        Client::UIManager::Instance()->CloseAllPopups();
        // Destroys the canvas and with it the cards created under it, before the timers are wiped
        // and the services they use go away.
        Engine().Destroy(*canvas_);
        Client::CentralizedTimerService::Wipe();
        RunFrames(1);
        // The installed check holds a pointer to this fixture, so it must be replaced before the
        // fixture dies.
        Client::NotificationConditions::SetChecks({}, {});
        // Puts the globals back in the reverse order of their installation.
        Client::ICurrencyFlyIn::Install(previousFlyIn_);
        Client::ICurrencyRedirector::Install(previousRedirector_);
        Client::ServiceLocator::Instance().Wipe();
        service_.reset();
        // Goes after the locator wipe and the service, so nothing registered by the fixture
        // outlives the meta it works on.
        meta_.reset();
        ShopFixture::TearDown();
    }

    // Registers the offer with the meta and then fetches it through the offer service, so tests
    // work on the object the service knows. A missing offer is reported with its key.
    std::shared_ptr<Meta::Managers::IShopOffer> Offer(const std::string& key) {
        meta_->AddOffer(key);
        auto offer = meta_->Locator().GetInstance<Meta::Managers::IOfferService>()->GetOffer(key);
        EXPECT_NE(offer, nullptr) << key;
        return offer;
    }
    const Model::Configs::PlacementOfferBankConfig* Placement(const std::string& key) {
        return meta_->Configs().PlacementOfferBankTable()->Item(key);
    }
    // Derives the resource path from the type: UIOfferBankChestController is loaded from
    // "UI/Shop/UIOfferBankChestController". The frame that follows lets the new view go through
    // one update before content is set.
    template <class T>
    std::shared_ptr<T> Card() {
        auto card = Client::UIManager::Instance()->CreateView<T>(
            "UI/Shop/" + std::string(Ember::ShortTypeName<T>()), canvas_);
        EXPECT_NE(card, nullptr);
        RunFrames(1);
        return card;
    }
    // Walks down from the view's node one name at a time. For "Timer/Body/Caption" the slashes are
    // at 5 and 10, so the loop looks up "Timer", then "Body" from 6, then "Caption" from 11, where
    // no slash is left and it stops.
    static Platform::SceneNode& At(Platform::Component& view, const std::string& path) {
        Platform::SceneNode* node = view.Node();
        size_t start = 0;
        while (node != nullptr) {
            const auto end = path.find('/', start);
            const auto name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Platform::SceneNode* next = nullptr;
            // Searches direct children only. The loop does not stop at a match, so among siblings
            // of the same name the last one is taken.
            for (const auto& child : node->Children()) {
                if (child->Name() == name)
                    next = child.get();
            }
            node = next;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // The path must lead to a node that carries a Label.
    static std::string Text(Platform::Component& view, const std::string& path) {
        return At(view, path).GetComponent<Platform::Label>()->Text();
    }
    // Names of the popups activated so far, oldest first. Tests compare its size before and after
    // a step, and its last entry.
    std::vector<std::string> Activations() const {
        std::vector<std::string> names;
        for (const auto& activation : Client::UIManager::Instance()->Activations())
            names.push_back(activation.PopupName);
        return names;
    }
    // The click is made on the view, and the view's type depends on the price: currency buttons
    // and store buttons have separate controllers. A button of another type is left alone.
    void ClickPrice(Client::UIButtonController& button) {
        if (auto* currency = dynamic_cast<Client::UICurrencyButtonController*>(&button)) {
            currency->View()->PerformNormalClick();
        } else if (auto* inapp = dynamic_cast<Client::UIInappButtonController*>(&button)) {
            inapp->View()->PerformNormalClick();
        }
    }
    const Model::Configs::CurrencyConfig* Currency(const std::string& key) {
        return meta_->Configs().CurrencyTable()->Item(key);
    }

    std::unique_ptr<ShopMeta> meta_;
    // Not owned here; the engine holds the node and TearDown asks it to destroy it.
    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<TransactionService> service_;
    std::shared_ptr<FixedWallet> wallet_;
    std::shared_ptr<Client::RecordingCurrencyRedirector> redirector_;
    std::shared_ptr<Client::ICurrencyRedirector> previousRedirector_;
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_;
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    // Stands for the card draw scene being on screen; delayed currency of the daily card waits
    // while it is true.
    bool gachaVisible_ = false;
};

TEST_F(OfferControllersTest, TheSourceQueuesEachRunAndRecognisesOnlyItsLastTransaction) {
    auto offer = Offer("bank_gold_pack");
    // The default settings take the analytics category "bank" and the offer's key, with no third
    // value.
    const auto settings = Client::DefaultOfferTransactionSettings(*offer->OfferConfig());
    EXPECT_EQ(settings.AnalyticsContents,
              Client::Shop::TransactionAnalyticsContents(std::string("bank"), std::string("bank_gold_pack"),
                                                         std::nullopt));
    EXPECT_FALSE(settings.DisableBlackCap);
    EXPECT_FALSE(settings.UseAsyncSave);

    OfferTransactionSourceButton source(offer, settings, std::nullopt);
    source.RunTransaction();
    // Taken before the second run, because PendingTransaction then moves on to the newer one.
    const auto first = source.PendingTransaction();
    source.RunTransaction();
    ASSERT_EQ(service_->PendingTransactions().size(), 2u);
    // The first transaction is still in the queue, yet the source no longer claims it: a second
    // run replaces what the source answers to.
    EXPECT_FALSE(source.IsMyTransaction(*first));
    EXPECT_TRUE(source.IsMyTransaction(*source.PendingTransaction()));
}

TEST_F(OfferControllersTest, TheAnalyticsEventKeepsItsOwnFieldsAndAddsTheNewExtras) {
    // The analytics sink, the metrics wrapper and the analytics manager are process-wide, so
    // whatever is changed here is undone at the end of the test.
    auto analytics =
        std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile());
    auto previous = Platform::Analytics::Install(analytics);
    Client::MetricsWrapper::Instance().Reset();
    Client::MetricsWrapper::Instance().Activate({});
    Client::MetricsWrapper::Instance().SetConsent(
        std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
    Client::AnalyticsManager::Instance()->SetGameLoaded(true);
    // This name is what the event must later carry in its "screen" field.
    Client::AnalyticsManager::Instance()->SetScreenSource([] { return std::string("UIWindowBank"); });

    auto offer = Offer("bank_gold_pack");
    // One extra collides with a field the event already has, "category", and the other, "slot", is
    // new.
    OfferTransactionSourceButton source(offer, Client::DefaultOfferTransactionSettings(*offer->OfferConfig()),
                                        Client::OfferAnalyticsContent{{"category", "other"}, {"slot", "3"}});
    source.RunTransaction();
    const auto events = analytics->Events();
    // Stops the test if the count is wrong, since the next lines index the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "offer_button_purchase");
    const auto fields = TestSupport::CallerFields(events[0]);
    // The expected category is the one from the offer's config. The extra's "other" must lose
    // against it, while "slot" is added with its value 3.
    const auto category = offer->OfferConfig()->AnalyticsCategory();
    EXPECT_EQ(fields, (decltype(fields){{"category", category.value_or("")},
                                        {"offer_id", "bank_gold_pack"},
                                        {"screen", "UIWindowBank"},
                                        {"slot", "3"}}));

    // Clears the loaded flag and the screen source before the previous sink returns, so later
    // tests do not inherit them.
    Client::AnalyticsManager::Instance()->SetGameLoaded(false);
    Client::AnalyticsManager::Instance()->SetScreenSource({});
    Client::MetricsWrapper::Instance().Reset();
    Platform::Analytics::Install(previous);
}

TEST_F(OfferControllersTest, ConfirmationFollowsTheKindAndThePrice) {
    struct Case {
        std::string Kind;
        std::string OfferKey;
        // Has three states: none keeps the offer as registered, 200 asks for gems, and 0 makes the
        // offer free.
        std::optional<int32_t> GemPrice;  // none: the row's own price
        std::string Popup;                // empty: the purchase starts at once
    };
    // The hero and troops rows come in pairs: the same offer asks at 200 gems and starts at once
    // at 0, so the price decides and not just the kind. Skin and demo start at once with the price
    // they are registered with.
    const std::vector<Case> cases = {
        {"hero", "bank_hero_tide_caller", 200, "Client.UIPopupOfferConfirmationSquad"},
        {"hero", "bank_hero_tide_caller", 0, ""},
        {"troops", "bank_troops_archers", 200, "Client.UIPopupOfferConfirmationSquad"},
        {"troops", "bank_troops_archers", 0, ""},
        {"chest", "bank_chest_grand", std::nullopt, "Client.UIPopupOfferConfirmationChest"},
        {"currency", "bank_gold_pack", std::nullopt, "Client.UIPopupOfferConfirmationCurrency"},
        {"currency", "bank_gems_small", std::nullopt, ""},  // a store price never asks
        {"skin", "bank_skin_ash_mage", std::nullopt, ""},
        {"demo", "daruv_trial", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind + " " + c.OfferKey);
        // Declared as the interface type so that the repriced wrapper can take the place of the
        // registered offer.
        std::shared_ptr<Meta::Managers::IShopOffer> offer = Offer(c.OfferKey);
        // Tests whether a price is given, not its value, so the rows with 0 are repriced as well.
        if (c.GemPrice) {
            offer = std::make_shared<RepricedOffer>(
                offer, std::make_unique<Meta::Managers::OfferPriceCurrency>(Currency("gems"), *c.GemPrice));
        }
        // The cards differ in how they take content, but from here on they are driven through
        // their common base class.
        std::shared_ptr<Client::AbstractUIOfferController> controller;
        if (c.Kind == "hero") {
            auto card = Card<Client::UIOfferBankHeroController>();
            card->SetContent(offer, nullptr);
            controller = card;
        } else if (c.Kind == "troops") {
            auto card = Card<Client::UIOfferBankTroopsController>();
            card->SetContent(offer, nullptr);
            controller = card;
        } else if (c.Kind == "chest") {
            auto card = Card<Client::UIOfferBankChestController>();
            card->SetContent(offer, Placement("bank_tile_chest_grand"));
            controller = card;
        } else if (c.Kind == "currency") {
            auto card = Card<Client::UIOfferCurrencyController>();
            card->SetContent(offer, nullptr);
            controller = card;
        } else if (c.Kind == "skin") {
            auto card = Card<Client::UIOfferBankSkinController>();
            // The skin card takes its placement from a table of its own, unlike the chest card
            // above.
            card->SetContent(offer,
                             meta_->Configs().PlacementOfferBankHeroSkinTable()->Item("bank_skin_ash_mage"));
            controller = card;
        } else {
            auto card = Card<Client::UIOfferBankSubscriptionDemoController>();
            card->SetContent(offer, nullptr);
            controller = card;
        }
        // The queue and the list of activations keep growing from case to case, so each case
        // measures against the counts it started with.
        const auto pendingBefore = service_->PendingTransactions().size();
        const auto popupsBefore = Activations().size();
        // Called on the card directly, without its button, so this checks the decision between
        // asking and buying and leaves the wallet out of it.
        controller->RunTransaction();
        const auto popups = Activations();
        if (c.Popup.empty()) {
            EXPECT_EQ(popups.size(), popupsBefore);
            EXPECT_EQ(service_->PendingTransactions().size(), pendingBefore + 1);
            // The newest entry has to be this card's own, not one left by an earlier case.
            EXPECT_TRUE(controller->IsMyTransaction(*service_->PendingTransactions().back()));
        } else {
            ASSERT_EQ(popups.size(), popupsBefore + 1);
            EXPECT_EQ(popups.back(), c.Popup);
            // Opening the popup must not queue anything yet; that is left to the popup's own price
            // button.
            EXPECT_EQ(service_->PendingTransactions().size(), pendingBefore);
        }
        // Removes the card before the next case, so the canvas never holds the cards of two cases
        // together.
        Engine().Destroy(*controller->Node());
        RunFrames(1);
    }
}

TEST_F(OfferControllersTest, TheDemoKindRefusesConfirmation) {
    auto card = Card<Client::UIOfferBankSubscriptionDemoController>();
    card->SetContent(Offer("daruv_trial"), nullptr);
    // A try block instead of EXPECT_THROW because the message is checked too, including the offer
    // key in it. The line after the call is reached only when nothing was thrown.
    try {
        card->ShowConfirmationPopup();
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Attempt to sold offer which should be free by design: 'daruv_trial'");
    }
}

TEST_F(OfferControllersTest, ACooldownShowsTheTimerAndTheCardReturnsWithinAFrame) {
    // A null price keeps the chest's own price, so the cooldown flag is the only difference from
    // the registered offer.
    auto offer = std::make_shared<RepricedOffer>(Offer("bank_chest_grand"), nullptr);
    offer->OnCooldown = true;
    auto card = Card<Client::UIOfferBankChestController>();
    card->SetContent(offer, Placement("bank_tile_chest_grand"));
    auto& view = *card->Node()->GetComponent<Client::UIOfferBankChestView>();
    // During a cooldown the timer takes the place of the price button, and the sold mark is shown
    // along with it.
    EXPECT_TRUE(At(view, "Timer/Body").ActiveSelf());
    EXPECT_FALSE(At(view, "ButtonRoot/Button").ActiveSelf());
    EXPECT_EQ(Text(view, "Timer/Body/Caption"), Client::Localization::Get("caption_refresh_in"));
    EXPECT_TRUE(At(view, "Sold/Mark").ActiveSelf());

    // Content is not set again: the card has to notice the end of the cooldown by itself during
    // the next frame and swap the button back in.
    offer->OnCooldown = false;
    RunFrames(1);
    EXPECT_FALSE(At(view, "Timer/Body").ActiveSelf());
    EXPECT_TRUE(At(view, "ButtonRoot/Button").ActiveSelf());
    EXPECT_FALSE(At(view, "Sold/Mark").ActiveSelf());
}

TEST_F(OfferControllersTest, TheCooldownCaptionDependsOnThePriceOfTheRow) {
    // A chest with a currency price and a gem pack with a store price share one caption; the row
    // without a price below gets a different one.
    EXPECT_EQ(Client::GetCooldownCaption(*Offer("bank_chest_grand")->OfferConfig()),
              Client::Localization::Get("caption_refresh_in"));
    EXPECT_EQ(Client::GetCooldownCaption(*Offer("bank_gems_small")->OfferConfig()),
              Client::Localization::Get("caption_refresh_in"));
    // A made-up row with no price at all.
    TestOfferRow free("free_row", std::nullopt);
    EXPECT_EQ(Client::GetCooldownCaption(free), Client::Localization::Get("caption_bank_offer_cooldown"));
}

TEST_F(OfferControllersTest, ABoughtSkinShowsTheSoldLookAndCardClicksOpenTheHeroInfo) {
    auto skinOffer = std::make_shared<RepricedOffer>(Offer("bank_skin_ash_mage"), nullptr);
    // Set before SetContent, so the card is drawn as sold from the start.
    skinOffer->Bought = true;
    auto skin = Card<Client::UIOfferBankSkinController>();
    skin->SetContent(skinOffer,
                     meta_->Configs().PlacementOfferBankHeroSkinTable()->Item("bank_skin_ash_mage"));
    auto& skinView = *skin->Node()->GetComponent<Client::UIOfferBankSkinView>();
    EXPECT_TRUE(At(skinView, "Sold/Caption").ActiveSelf());
    EXPECT_TRUE(At(skinView, "Sold/Mark").ActiveSelf());
    EXPECT_FALSE(At(skinView, "ButtonRoot/Button").ActiveSelf());

    auto hero = Card<Client::UIOfferBankHeroController>();
    hero->SetContent(Offer("bank_hero_tide_caller"), nullptr);
    auto& heroView = *hero->Node()->GetComponent<Client::UIOfferBankHeroView>();
    // Taps the area of the card around the button, not the price button, and this is the first
    // call the probe records.
    At(heroView, "ButtonRoot/OfferArea").GetComponent<Client::UIButton>()->PerformNormalClick();
    // The bought skin hides its button: a tap on it only plays the sound.
    At(skinView, "ButtonRoot/OfferArea").GetComponent<Client::UIButton>()->PerformNormalClick();
    // Two taps were made but just the hero's arrives; the bought skin's must not open the hero
    // info.
    EXPECT_EQ(HeroInfoSetupProbe::Calls.size(), 1u);
    skinOffer->Bought = false;
    RunFrames(1);
    // With the flag cleared the content is set once more, after which the same tap on the same
    // card does open the hero info.
    skin->SetContent(skinOffer,
                     meta_->Configs().PlacementOfferBankHeroSkinTable()->Item("bank_skin_ash_mage"));
    At(skinView, "ButtonRoot/OfferArea").GetComponent<Client::UIButton>()->PerformNormalClick();
    // Stops the test on a wrong count, because both entries are indexed below.
    ASSERT_EQ(HeroInfoSetupProbe::Calls.size(), 2u);
    // The cards ask for different modes: 2 with a hero from the hero card, 4 with a skin from the
    // skin card.
    EXPECT_EQ(HeroInfoSetupProbe::Calls[0].Mode, 2);
    EXPECT_NE(HeroInfoSetupProbe::Calls[0].Hero, nullptr);
    EXPECT_EQ(HeroInfoSetupProbe::Calls[1].Mode, 4);
    EXPECT_NE(HeroInfoSetupProbe::Calls[1].Skin, nullptr);
    // A card click on those kinds starts no purchase.
    EXPECT_TRUE(service_->PendingTransactions().empty());
}

TEST_F(OfferControllersTest, TheCurrencyCardLaysOutByContentStyle) {
    auto offer = Offer("bank_gold_pack");
    auto card = Card<Client::UIOfferCurrencyController>();
    auto& view = *card->Node()->GetComponent<Client::UIOfferBankCurrencyView>();
    // The gold offer is shown with the tile of the gem pack: the layout comes from the placement
    // and the amount from the offer. In this style the header carries the amount with grouped
    // digits.
    card->SetContent(offer, Placement("bank_tile_gems_small"));  // "clean", "normal"
    EXPECT_EQ(Text(view, "Header/Banners/Caption"), "10 000");
    EXPECT_FALSE(At(view, "Image/Extended/Caption").ActiveSelf());

    auto gems = Offer("bank_gems_small");
    // The same card is filled with another offer, whose extra of 50 is shown on a badge and is not
    // added to the 500 in the header.
    card->SetContent(gems, Placement("bank_tile_gems_small"));
    EXPECT_TRUE(At(view, "ExtraBadge/Badge").ActiveSelf());
    EXPECT_EQ(Text(view, "ExtraBadge/Badge/Amount"), "+50");
    EXPECT_EQ(Text(view, "Header/Banners/Caption"), "500");

    // In this style the header gives way to the title, and the amount moves to the picture,
    // written without grouping as 10000 after the multiplication sign. The badge left by the gem
    // pack must disappear again.
    card->SetContent(offer, Placement("bank_tile_chest_grand"));  // "extended": the offer's title
    EXPECT_EQ(Text(view, "Header/Banners/Caption"), Client::Localization::Get("offer_gold_pack_title"));
    EXPECT_EQ(Text(view, "Image/Extended/Caption"), "\u00d710000");
    EXPECT_FALSE(At(view, "ExtraBadge/Badge").ActiveSelf());
}

TEST_F(OfferControllersTest, SetContentAgainReplacesThePriceButtonAndTheSource) {
    auto card = Card<Client::UIOfferCurrencyController>();
    card->SetContent(Offer("bank_gold_pack"), nullptr);
    const auto firstSource = card->TransactionSource();
    // A handle instead of a pointer, because it can be asked later whether the node still exists;
    // it gives null once the node is gone.
    const auto firstButton = card->PriceButton()->Node()->Handle();
    card->SetContent(Offer("bank_gems_small"), nullptr);
    // The old button is checked after a frame has passed, not straight after the second
    // SetContent.
    RunFrames(1);
    EXPECT_EQ(firstButton.Get(), nullptr);
    // A new source per content means that a transaction of the former offer is no longer taken for
    // the card's own.
    EXPECT_NE(card->TransactionSource(), firstSource);
    EXPECT_EQ(card->Offer()->OfferConfig()->Key(), "bank_gems_small");
}

TEST_F(OfferControllersTest, TheDailyCurrencyFliesOnceTheCardDrawSceneIsHidden) {
    auto card = Card<Client::UIOfferDailyController>();
    card->SetContent(Offer("bank_daily_bundle"));
    auto placement = std::make_shared<Meta::Core::PlacementToken>();
    // Has to be set before the event is published, so that the card starts to hold the currency
    // instead of sending it off.
    gachaVisible_ = true;
    // Carries the key of another offer with the same placement. The card must ignore it; the
    // single flight counted at the end covers both events.
    Meta::BusEvents::EventTransactionCurrencyDelayed other("bank_gold_pack", placement);
    Client::ServiceBus::Instance().PublishObject(other);
    Meta::BusEvents::EventTransactionCurrencyDelayed event("bank_daily_bundle", placement);
    Client::ServiceBus::Instance().PublishObject(event);
    EXPECT_TRUE(card->IsHoldingCurrency());
    // A stretch of frames with the scene still visible: the currency stays held however often the
    // card looks again.
    RunFrames(40);
    EXPECT_TRUE(flyIn_->Calls.empty());
    // Nothing is published again; the card finds out on its own that the scene has gone and lets
    // the currency fly.
    gachaVisible_ = false;
    RunFrames(40);
    EXPECT_FALSE(card->IsHoldingCurrency());
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    // The token from the event is handed on unchanged, which ties the flight to the right delayed
    // reward.
    EXPECT_EQ(flyIn_->Calls[0].Placement, placement);
    auto view = card->Node()->GetComponent<Client::UIOfferDailyView>();
    // The daily card flies from a separate emit source of its view, unlike the currency card,
    // which uses the view itself.
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, view->EmitSource().get());
    float remaining = 0;
    // More frames after the flight, to catch a timer that goes on and sends the same currency a
    // second time.
    RunFrames(20);
    EXPECT_EQ(flyIn_->Calls.size(), 1u);
    // Passes when the timer is gone, and also when it is still known but has no time left.
    EXPECT_FALSE(Client::CentralizedTimerService::Instance()->TryGetRemaining(
                     Client::UIOfferDailyController::TimerKey, remaining) &&
                 remaining > 0);
}

TEST_F(OfferControllersTest, HidingTheDailyCardWhileItHoldsCurrencyBooksItAtOnce) {
    auto rewards = std::make_shared<RecordingRewards>();
    // Registered for this test alone, so that a booking made without a flight can be seen.
    Client::ServiceLocator::Instance().Register<Meta::Managers::IRewardManager>(rewards);
    auto card = Card<Client::UIOfferDailyController>();
    card->SetContent(Offer("bank_daily_bundle"));
    auto placement = std::make_shared<Meta::Core::PlacementToken>();
    // Puts the card in the holding state, the only one in which hiding it has something to book.
    gachaVisible_ = true;
    Meta::BusEvents::EventTransactionCurrencyDelayed event("bank_daily_bundle", placement);
    Client::ServiceBus::Instance().PublishObject(event);
    RunFrames(5);
    // A hidden card has no place to fly from, so the held currency must be booked immediately; no
    // frame runs between this call and the check.
    card->SetVisibility(false);
    ASSERT_EQ(rewards->Applied.size(), 1u);
    EXPECT_EQ(rewards->Applied[0], placement);
    EXPECT_FALSE(card->IsHoldingCurrency());
    // The scene goes away after the booking. A flight now would pay out the same placement twice,
    // so none may follow.
    gachaVisible_ = false;
    RunFrames(30);
    EXPECT_TRUE(flyIn_->Calls.empty());
}

TEST_F(OfferControllersTest, TheCurrencyCardFliesAtOnceFromItsPicture) {
    auto card = Card<Client::UIOfferCurrencyController>();
    card->SetContent(Offer("bank_gold_pack"), nullptr);
    // The scene is visible here as well, and still the currency card does not wait for it.
    gachaVisible_ = true;
    auto placement = std::make_shared<Meta::Core::PlacementToken>();
    Meta::BusEvents::EventTransactionCurrencyDelayed event("bank_gold_pack", placement);
    Client::ServiceBus::Instance().PublishObject(event);
    // Checked with no frame run since the event, so the flight has to start inside the event
    // handler itself.
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource,
              card->Node()->GetComponent<Client::UIOfferBankCurrencyView>().get());
}

TEST_F(OfferControllersTest, TheReminderShowsWhileTheOfferIsFreeAndAvailable) {
    // The troops pack is repriced to 0 gems, which makes it free without touching the registered
    // offer.
    auto offer = std::make_shared<RepricedOffer>(
        Offer("bank_troops_archers"),
        std::make_unique<Meta::Managers::OfferPriceCurrency>(Currency("gems"), 0));
    auto card = Card<Client::UIOfferBankTroopsController>();
    card->SetContent(offer, nullptr);
    EXPECT_TRUE(card->ReminderSource()->Get().IsFree);
    // The flag changes after SetContent, yet the next Get already sees it: the source reads the
    // offer on each call and keeps no copy from when the card was filled.
    offer->OnCooldown = true;
    EXPECT_FALSE(card->ReminderSource()->Get().IsFree);
}

// The popups

TEST_F(OfferControllersTest, TheSquadPopupShowsTheHeroOrTheTroopsAndRefusesOtherOffers) {
    auto hero = Offer("bank_hero_tide_caller");
    // The popup does not create a transaction source; it gets one from whoever opens it, so that
    // the opener can recognise the purchase afterwards.
    auto source = std::make_shared<OfferTransactionSourceButton>(
        hero, Client::DefaultOfferTransactionSettings(*hero->OfferConfig()));
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupOfferConfirmationSquad>(
        std::make_shared<Client::UISetupPopupOfferConfirmationSquad>(hero, source));
    RunFrames(1);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationSquad>();
    ASSERT_NE(popup, nullptr);
    // The hero offer counts as a single unit: amount 1 in the description, level 1, and "x1"
    // beside the picture.
    EXPECT_EQ(Text(*popup, "Description"),
              Ember::Format(Client::Localization::Get("confirmation_heroes_desc"), 1));
    EXPECT_EQ(Text(*popup, "Squad/Level"), "1");
    EXPECT_EQ(Text(*popup, "Squad/Count"), "x1");

    auto troops = Offer("bank_troops_archers");
    // Fills the open popup a second time, so the hero's description, count and level all have to
    // be overwritten: 5 archers of level 3.
    popup->Fill(*troops);
    EXPECT_EQ(Text(*popup, "Description"),
              Ember::Format(Client::Localization::Get("confirmation_troops_desc"), 5));
    EXPECT_EQ(Text(*popup, "Squad/Count"), "x5");
    EXPECT_EQ(Text(*popup, "Squad/Level"), "3");

    try {
        // An offer that is neither heroes nor troops is refused with an error that names its
        // class.
        popup->Fill(*Offer("bank_gold_pack"));
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Unsupported offer type: BankOfferCurrency");
    }
}

TEST_F(OfferControllersTest, APopupsPriceButtonStartsThePurchaseOrTheRedirectAndClosesThePopup) {
    // Both passes take the same steps and differ only in the wallet, first with enough gold and
    // then without.
    for (const bool enough : {true, false}) {
        SCOPED_TRACE(enough);
        auto offer = Offer("bank_troops_archers");
        // The offer keeps its own price in gold here. An amount of 5000 covers it, while 10 does
        // not.
        wallet_->Amounts["gold"] = enough ? 5000 : 10;
        auto source = std::make_shared<OfferTransactionSourceButton>(
            offer, Client::DefaultOfferTransactionSettings(*offer->OfferConfig()));
        Client::UIManager::Instance()->ActivatePopup<Client::UIPopupOfferConfirmationSquad>(
            std::make_shared<Client::UISetupPopupOfferConfirmationSquad>(offer, source));
        RunFrames(1);
        auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationSquad>();
        ASSERT_NE(popup, nullptr);
        // The queue and the redirect list carry over from the first pass, so growth is compared
        // and not the total.
        const auto pending = service_->PendingTransactions().size();
        const auto redirects = redirector_->Calls.size();
        ClickPrice(*popup->PriceButton());
        RunFrames(2);
        // Exactly one of the two grows: with enough gold the queue gains one entry and the
        // redirects none, otherwise the reverse.
        EXPECT_EQ(service_->PendingTransactions().size(), pending + (enough ? 1 : 0));
        EXPECT_EQ(redirector_->Calls.size(), redirects + (enough ? 0 : 1));
        if (enough) {
            // The purchase started in the popup must belong to the source it was opened with, or
            // the card behind it would not know its own transaction.
            EXPECT_TRUE(source->IsMyTransaction(*service_->PendingTransactions().back()));
        }
        // The popup closes in both passes, also when the click only led to the redirector.
        EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationSquad>(), nullptr);
    }
}

TEST_F(OfferControllersTest, TheChestAndCurrencyPopupsWriteTheirAmounts) {
    // The popup's setup takes the concrete chest offer, so the interface pointer is cast first; a
    // wrong kind gives null and ends the test below.
    auto chest = std::dynamic_pointer_cast<Meta::Managers::BankOfferChest>(Offer("bank_chest_grand"));
    ASSERT_NE(chest, nullptr);
    auto source = std::make_shared<OfferTransactionSourceButton>(
        chest, Client::DefaultOfferTransactionSettings(*chest->OfferConfig()));
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupOfferConfirmationChest>(
        std::make_shared<Client::UISetupPopupOfferConfirmationChest>(chest, source));
    RunFrames(1);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationChest>();
    ASSERT_NE(popup, nullptr);
    // The count goes into the description as text, since the popup may shorten large numbers.
    EXPECT_EQ(Text(*popup, "Description"),
              Ember::Format(Client::Localization::Get("confirmation_chest_desc"), "3"));
    // A tap on the info button opens the chest tooltip, which must come up with entries and not
    // empty.
    At(*popup, "Info").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_TRUE(popup->Tooltip()->IsVisible());
    EXPECT_FALSE(popup->Tooltip()->Entries(1).empty());

    auto gold = std::dynamic_pointer_cast<Meta::Managers::BankOfferCurrency>(Offer("bank_gold_pack"));
    auto goldSource = std::make_shared<OfferTransactionSourceButton>(
        gold, Client::DefaultOfferTransactionSettings(*gold->OfferConfig()));
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupOfferConfirmationCurrency>(
        std::make_shared<Client::UISetupPopupOfferConfirmationCurrency>(gold, goldSource));
    RunFrames(1);
    auto currency = Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationCurrency>();
    ASSERT_NE(currency, nullptr);
    // The amount is grouped in the sentence just as on the card: 10000 becomes "10 000".
    EXPECT_EQ(Text(*currency, "Description"),
              Ember::Format(Client::Localization::Get("confirmation_coins_desc"), "10 000"));
    // The gold pack has no extra amount, so that part of the popup stays hidden.
    EXPECT_FALSE(At(*currency, "Extra").ActiveSelf());
}

TEST_F(OfferControllersTest, TheBundledCardsLayOutAndAGemPricedChestIsBoughtByTaps) {
    // A fresh input and event system for this test, so that its taps travel the whole way from
    // touch to button. The previous ones return at the end.
    auto previousInput = Platform::Input::Install(std::make_shared<Platform::Input>());
    auto previousEvents = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    // Taps the middle of a node. Corners 0 and 2 lie opposite each other, so their average is the
    // centre: (100, 200) and (300, 260) give (200, 230).
    const auto tap = [this](Platform::SceneNode& node) {
        const auto corners = Platform::RectTransform::Of(node)->GetWorldCorners();
        const Platform::Vector2 at{(corners[0].x + corners[2].x) / 2.0f,
                                   (corners[0].y + corners[2].y) / 2.0f};
        // Press and release each get a frame of their own, so the event system sees a touch that
        // begins and then ends. One more frame follows for what the click sets off.
        for (auto kind : {Platform::InputEvent::Kind::TouchDown, Platform::InputEvent::Kind::TouchUp}) {
            Platform::InputEvent event;
            event.EventKind = kind;
            event.Position = at;
            Platform::Input::Current()->Inject(event);
            RunFrames(1);
        }
        RunFrames(1);
    };
    // One card of each pooled kind over the bundled offers, the chest card last, on top.
    auto daily = Card<Client::UIOfferDailyController>();
    daily->SetContent(Offer("bank_daily_bundle"));
    auto hero = Card<Client::UIOfferBankHeroController>();
    hero->SetContent(Offer("bank_hero_tide_caller"), nullptr);
    auto skin = Card<Client::UIOfferBankSkinController>();
    skin->SetContent(Offer("bank_skin_ash_mage"),
                     meta_->Configs().PlacementOfferBankHeroSkinTable()->Item("bank_skin_ash_mage"));
    auto demo = Card<Client::UIOfferBankSubscriptionDemoController>();
    demo->SetContent(Offer("daruv_trial"), nullptr);
    auto troops = Card<Client::UIOfferBankTroopsController>();
    troops->SetContent(Offer("bank_troops_archers"), nullptr);
    auto currency = Card<Client::UIOfferCurrencyController>();
    currency->SetContent(Offer("bank_gems_small"), Placement("bank_tile_gems_small"));
    // Created after the others because later cards lie on top; a tap at the centre of its button
    // must not land on another card.
    auto chest = Card<Client::UIOfferBankChestController>();
    chest->SetContent(Offer("bank_chest_grand"), Placement("bank_tile_chest_grand"));
    RunFrames(1);
    for (const char* name :
         {"UIOfferDailyController", "UIOfferBankChestController", "UIOfferBankSkinController",
          "UIOfferBankSubscriptionDemoController", "UIOfferBankTroopsController", "UIOfferCurrencyController",
          "UIOfferBankHeroController"}) {
        // Finding exactly one node per kind shows that each card was created and that none appears
        // twice.
        EXPECT_EQ(Platform::UiDump::FindByName(std::string(name) + "(Clone)").size(), 1u) << name;
    }
    EXPECT_FALSE(Platform::UiDump::FindByText("\u00d73").empty());  // the grand chest's count, extended
    EXPECT_FALSE(Platform::UiDump::FindByText("+50").empty());      // the small gem pack's extra

    const auto* gems = Currency("gems");
    ASSERT_NE(gems, nullptr);
    // Covers the check made by the price button. The meta's wallet, credited below, is what the
    // purchase itself draws on, so both need gems.
    wallet_->Amounts["gems"] = 1000;
    {
        // The meta's own wallet pays: credited as a command would.
        auto clock = meta_->Locator().GetInstance<Client::ClientCommandTimeManager>();
        clock->SetCurrentTimestamp(ShopMeta::Start);
        // The credit is made while the clock is marked as executing, with its timestamp set
        // before. The mark is taken off right after, so that the rest of the test runs outside a
        // command.
        clock->SetExecuting(true);
        meta_->Locator().GetInstance<Meta::Managers::IPlayerWalletManager>()->Add(*gems, 1000, nullptr);
        clock->SetExecuting(false);
    }
    tap(*chest->PriceButton()->Node());
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationChest>();
    ASSERT_NE(popup, nullptr);
    // The first tap only asks for confirmation; nothing is queued until the popup's button is
    // tapped.
    EXPECT_TRUE(service_->PendingTransactions().empty());
    // Built once and searched twice: the text must be on screen while the popup is open and gone
    // after the purchase tap.
    const auto description = Ember::Format(Client::Localization::Get("confirmation_chest_desc"), "3");
    EXPECT_FALSE(Platform::UiDump::FindByText(description).empty());

    // Taken before the purchase tap, so that any growth afterwards comes from the purchase.
    const auto journal = meta_->Journal().size();
    tap(*popup->PriceButton()->Node());
    ASSERT_EQ(service_->PendingTransactions().size(), 1u);
    // The tap was on the popup, yet the card recognises the transaction, because the popup works
    // with the card's own source.
    EXPECT_TRUE(chest->IsMyTransaction(*service_->PendingTransactions().front()));
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::UIPopupOfferConfirmationChest>(), nullptr);
    EXPECT_TRUE(Platform::UiDump::FindByText(description).empty());
    // The queued transaction runs through updates of the service, so it is given up to ten rounds.
    // The loop ends as soon as the journal grows, and the limit keeps a stuck purchase from
    // hanging the test.
    for (int i = 0; i < 10 && meta_->Journal().size() == journal; ++i) {
        service_->UpdateService();
        RunFrames(1);
    }
    const auto records = meta_->Journal();
    // Must hold before the last record is read; it also rules out an empty journal.
    ASSERT_GT(records.size(), journal);
    EXPECT_NE(records.back().find("bank_chest_grand"), std::string::npos) << records.back();

    // Restored in the reverse order of installation.
    Platform::EventSystem::Install(previousEvents);
    Platform::Input::Install(previousInput);
}

TEST_F(OfferControllersTest, TheSubscriptionCardShowsItsOrderStyleDiscountAndStoreButton) {
    auto card = Card<Client::UIOfferSubscriptionController>();
    // The second argument is the position of the card in the list; the header colour and the
    // effect checked below belong to position 1.
    card->SetContent(Offer("subscription_vip_month"), 1);
    auto& view = *card->Node()->GetComponent<Client::UIOfferSubscriptionView>();
    EXPECT_EQ(At(view, "Header1").GetComponent<Platform::Image>()->GetColor(),
              (Platform::Color{0.6f, 0.7f, 0.8f, 1}));
    EXPECT_EQ(At(view, "Header2").GetComponent<Platform::Image>()->GetColor(),
              (Platform::Color{0.6f, 0.7f, 0.8f, 1}));
    // Of the two effect nodes just the one for this style is switched on.
    EXPECT_FALSE(At(view, "Vfx/None").ActiveSelf());
    EXPECT_TRUE(At(view, "Vfx/Glow").ActiveSelf());
    EXPECT_TRUE(At(view, "Discount").ActiveSelf());
    EXPECT_EQ(Text(view, "Discount/Caption"), "30%");
    // The container must hold one button and no leftovers, as the next line takes its first child.
    ASSERT_EQ(At(view, "ButtonContainer").Children().size(), 1u);
    auto button =
        At(view, "ButtonContainer").Children().front()->GetComponent<Client::UIInappButtonController>();
    ASSERT_NE(button, nullptr);
    // Button and card share the same source object, so a purchase started by the button is one the
    // card can recognise.
    EXPECT_EQ(button->DataProvider()->TransactionSource(), card->TransactionSource().get());
    EXPECT_EQ(card->TransactionSource()->Settings().AnalyticsContents.ItemId, "subscription_vip_month");
}

// Needs no fixture: AmountText is static and works on its arguments alone.
TEST(OfferConfirmationChestTest, LargeChestCountsTakeTheShortForm) {
    // The limit passed is 9999999 and still belongs to the long form: 9999999 is written as "9 999
    // 999", while 12000000 becomes "12M". Below the limit digits are grouped by threes, so 1500
    // turns into "1 500" and 3 stays as it is.
    const std::pair<int32_t, const char*> cases[] = {
        {25'000'000, "25M"}, {12'000'000, "12M"}, {9'999'999, "9 999 999"}, {1'500, "1 500"}, {3, "3"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(Client::UIPopupOfferConfirmationChest::AmountText(count, 9999999), text) << count;
    }
}

TEST_F(OfferControllersTest, TheBeginnerBundleShowsItsLevelsEntryAndReplacesItsButton) {
    auto card = Card<Client::UIOfferBeginnerBundleController>();
    // The card accepts having no offer and then has no transaction source either.
    card->SetContent(nullptr);
    EXPECT_EQ(card->TransactionSource(), nullptr);
    auto offer = std::make_shared<RepricedOffer>(Offer("beginner_bundle"), nullptr);
    card->SetContent(offer);
    auto& view = *card->Node()->GetComponent<Client::UIOfferBeginnerBundleView>();
    const auto* config = dynamic_cast<const Model::Configs::OfferBeginnerConfig*>(offer->OfferConfig());
    ASSERT_NE(config, nullptr);
    const auto level = meta_->Locator().GetInstance<Meta::Managers::LevelService>()->CurrentLevel();
    // The bundle has entries by campaign level, so the expected amounts are looked up with the
    // level the meta reports and not written down as numbers.
    const auto& entry = config->GetEntryByCampaignLevel(level);
    EXPECT_EQ(Text(view, "Amounts/Troops"), std::to_string(entry.TroopsAmount()));
    EXPECT_EQ(Text(view, "Amounts/Heroes"), std::to_string(entry.HeroAmount()));
    EXPECT_TRUE(At(view, "BuyContainer").ActiveSelf());
    EXPECT_FALSE(At(view, "Purchased").ActiveSelf());
    // Kept as a handle to see later that this first button is gone.
    const auto first = card->PriceButton()->Node()->Handle();
    offer->Bought = true;
    // A bought bundle is filled again: the old button is replaced, and the new one exists although
    // its container is hidden under the purchased look.
    card->SetContent(offer);
    RunFrames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(card->PriceButton(), nullptr);
    EXPECT_FALSE(At(view, "BuyContainer").ActiveSelf());
    EXPECT_TRUE(At(view, "Purchased").ActiveSelf());

    // Its own ended transaction redraws the purchased look; another's does not.
    offer->Bought = false;
    // The flag is already back to false, but the view still shows the purchased look because
    // nothing has redrawn it. That stale look is what makes a redraw visible in the checks below.
    card->TransactionSource()->RunTransaction();
    // A second source for the very same offer, so the card has to tell the two apart by
    // transaction and not by offer key.
    auto other = std::make_shared<OfferTransactionSourceButton>(
        offer, Client::DefaultOfferTransactionSettings(*config));
    other->RunTransaction();
    Client::EventTransactionEnded foreign(other->PendingTransaction());
    Client::ServiceBus::Instance().PublishObject(foreign);
    // Still the old look, which proves that the other source's event caused no redraw.
    EXPECT_TRUE(At(view, "Purchased").ActiveSelf());
    Client::EventTransactionEnded own(card->TransactionSource()->PendingTransaction());
    Client::ServiceBus::Instance().PublishObject(own);
    // The card's own event makes it read the offer again, and with the flag at false the purchased
    // mark goes away.
    EXPECT_FALSE(At(view, "Purchased").ActiveSelf());
}

TEST_F(OfferControllersTest, TheBattlePassCardsShowTheDiscountAndTheExtraLevels) {
    auto offer = Offer("premium_season_pass_offer");
    // Both cards are checked against the bonus levels of the configured reward, so the test
    // follows the config when its number changes.
    const auto* config =
        dynamic_cast<const Model::Configs::OfferPremiumBattlepassConfig*>(offer->OfferConfig());
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->RewardIdRef(), nullptr);
    const int32_t levels = config->RewardIdRef()->ExtraLevels();

    auto pass = Card<Client::UIOfferBattlePassController>();  // its layout sets the multiplier 1.5
    pass->SetContent(offer);
    // A multiplier of 1.5 is shown as 50, the part above one in percent; the caption carries the
    // number without a percent sign.
    EXPECT_EQ(pass->DiscountPercent(), 50);
    EXPECT_TRUE(At(*pass, "Discount").ActiveSelf());
    EXPECT_EQ(Text(*pass, "Discount/Caption"), "50");
    EXPECT_EQ(Text(*pass, "Levels"), std::to_string(levels));
    EXPECT_EQ(pass->TransactionSource()->Settings().AnalyticsContents.Category, "battle_pass");
    auto button = At(*pass, "Button").GetComponent<Client::UIInappButtonController>();
    const auto& options = button->DataProvider()->Options();
    // The options are optional and are read below, so the test ends here if the button has none.
    ASSERT_TRUE(options.has_value());
    // The multiplier of the layout is passed on to the button as it is, together with one style
    // for when the price can be paid and one for when it cannot.
    EXPECT_EQ(options->StrokedMultiplier, 1.5);
    EXPECT_EQ(options->DefaultStyle, Client::UIButtonStyle::Gold);
    EXPECT_EQ(options->NotEnoughStyle, Client::UIButtonStyle::GrayRedText);
    // As on the other cards, the button works with the card's own source.
    EXPECT_EQ(button->DataProvider()->TransactionSource(), pass->TransactionSource().get());

    auto passButton = Card<Client::UIOfferBattlePassButtonController>();
    passButton->SetContent(offer);
    // This card puts the level count into a localized sentence, where the larger card shows the
    // bare number.
    EXPECT_EQ(Text(*passButton, "Levels"),
              Ember::Format(Client::Localization::Get("plus_levels_battlepass"), levels));
    // The smaller card gives its button no options at all, so neither a struck price nor special
    // styles are asked for.
    EXPECT_FALSE(
        At(*passButton, "Button").GetComponent<Client::UIInappButtonController>()->DataProvider()->Options());
}

}  // namespace
}  // namespace ShopTests

// The price buttons the creator makes, over templates built in code.

#include "client/ui/shop/UniversalPurchaseButtonCreator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "client/core/SingletonMandatory.h"
#include "config/ConfigManager.h"
#include "config/ConfigRows.h"
#include "config/FileConfigStorage.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IOfferPrice.h"
#include "support/HeadlessEngineFixture.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/OfferRegistryFakes.h"

namespace Client::Tests {
namespace {

// The shipped tables, read in place.
std::shared_ptr<Config::ConfigManager> ShippedConfigs() {
    // Reads from the source tree through a path fixed at build time. Tests below rely on rows of
    // these tables, such as hunt_medals and bank_daily_bundle, so renaming one breaks them.
    return std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
}

using Meta::Managers::OfferPriceCurrency;
using Meta::Managers::OfferPriceInApp;

// Button can't be deduced from the argument and must be named by the caller. The template stores a
// factory instead of an instance, so every call of it makes a fresh component. The cast gives the
// lambda the base pointer as its return type.
template <typename Button>
std::shared_ptr<const Platform::NodeTemplate> ButtonTemplate(const std::string& name) {
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = name;
    original->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<Button>()); });
    return original;
}

// A provider whose answers are public fields, so a test can change the price between two calls.
// The pointers aren't owned and must outlive its use.
class Provider final : public IUniversalPurchaseButtonCreatorDataProvider {
public:
    const Meta::Managers::IOfferPrice* Price() const override { return price; }
    const Meta::Managers::IOfferCriteria* OfferCriteria() const override { return nullptr; }
    bool IsPromoFlag() const override { return false; }
    const ITransactionSource* TransactionSource() const override { return source; }
    const std::optional<UniversalPurchaseButtonCreatorOptions>& Options() const override { return options; }
    // This text appears in the creator's error message when the price has no matching button.
    std::string_view DeclaredTypeName() const override { return "Client.Tests.Provider"; }

    const Meta::Managers::IOfferPrice* price = nullptr;
    const ITransactionSource* source = nullptr;
    std::optional<UniversalPurchaseButtonCreatorOptions> options;
};

// Does nothing and claims no transaction; tests use only its address, to see that the same source
// was handed on.
class Source final : public ITransactionSource {
public:
    bool IsMyTransaction(const Shop::ITransaction&) const override { return false; }
    void RunTransaction() override {}
};

class UniversalPurchaseButtonCreatorTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The templates are set on the creator directly, one for each kind of button it can make.
        creator.currencyButton_ = ButtonTemplate<UICurrencyButtonController>("CurrencyButton");
        creator.currencyButtonWithLocalization_ = ButtonTemplate<UICurrencyButtonControllerWithCaption>("Captioned");
        creator.inappButton_ = ButtonTemplate<UIInappButtonController>("InappButton");
        gold.SetKey("gold");
        configs = ShippedConfigs();
        auto& locator = Locator::Instance();
        // Registered under the interface, while the configs member keeps the concrete type that
        // tests use to reach the tables.
        locator.Register<Model::Configs::IConfigManager>(std::shared_ptr<Model::Configs::IConfigManager>(configs));
        locator.Register<Meta::Managers::CurrencyAlias>(std::make_shared<Meta::Managers::CurrencyAlias>());
    }
    void TearDown() override {
        // The locator outlives the fixture, so its services are removed before the next test
        // registers its own.
        Locator::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }
    using Locator = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>;

    std::shared_ptr<Config::ConfigManager> configs;

    UniversalPurchaseButtonCreator creator;
    // A row built by hand, not the "gold" row of the shipped table. Tests compare its address.
    Model::Configs::CurrencyConfig gold;
    Source source;
};

TEST_F(UniversalPurchaseButtonCreatorTest, CurrencyPricesGetThePlainOrTheCaptionedButton) {
    auto& parent = Engine().CreateNode("Offer");
    const OfferPriceCurrency price(&gold, 150);
    struct Case {
        std::optional<UniversalPurchaseButtonCreatorOptions> Options;
        bool Captioned;
        UIButtonStyle Default, NotEnough;
    };
    // The caption alone decides the kind of button: a missing or an empty caption gives the plain
    // one, any other text the captioned one. Styles are taken from the options even when the
    // caption is empty, and become Gold and Gray when there are no options at all.
    const std::vector<Case> cases = {
        {std::nullopt, false, UIButtonStyle::Gold, UIButtonStyle::Gray},
        {UniversalPurchaseButtonCreatorOptions(std::string(), UIButtonStyle::Green, UIButtonStyle::GraySmall), false,
         UIButtonStyle::Green, UIButtonStyle::GraySmall},
        {UniversalPurchaseButtonCreatorOptions(std::nullopt, UIButtonStyle::Blue, UIButtonStyle::GrayRedText), false,
         UIButtonStyle::Blue, UIButtonStyle::GrayRedText},
        {UniversalPurchaseButtonCreatorOptions(std::string("Buy {0}!"), UIButtonStyle::Red, UIButtonStyle::Gray), true,
         UIButtonStyle::Red, UIButtonStyle::Gray},
    };
    for (const auto& c : cases) {
        const auto button = creator.CreateButtonPriceCurrency(price, parent, nullptr, &source, "shop", c.Options);
        // Button kinds are told apart by runtime type, since the creator returns the captioned
        // controller through its base.
        auto captioned = std::dynamic_pointer_cast<UICurrencyButtonControllerWithCaption>(button);
        EXPECT_EQ(captioned != nullptr, c.Captioned);
        if (captioned) {
            // The caption arrives with its {0} placeholder still in place; creating the button
            // doesn't fill it in.
            EXPECT_EQ(captioned->Caption(), "Buy {0}!");
        }
        EXPECT_EQ(button->DefaultStyle(), c.Default);
        EXPECT_EQ(button->NotEnoughStyle(), c.NotEnough);
        EXPECT_EQ(button->Node()->Parent(), &parent);
        // Stops the test here if no content was given, because the checks below dereference it.
        ASSERT_TRUE(button->GivenContent());
        // Compares addresses: the button must refer to the price's own row, not to a copy with the
        // same key.
        EXPECT_EQ(button->GivenContent()->Currency, &gold);
        EXPECT_EQ(button->GivenContent()->Amount, 150);
        EXPECT_EQ(button->GivenContent()->TransactionSource, &source);
        EXPECT_EQ(button->GivenContent()->AnalyticsSource, "shop");
    }
}

TEST_F(UniversalPurchaseButtonCreatorTest, StorePricesGetTheInappButtonAndOtherProvidersFail) {
    auto& parent = Engine().CreateNode("Offer");
    const OfferPriceInApp store(nullptr);
    auto provider = std::make_shared<Provider>();
    provider->price = &store;
    // These options would select the captioned currency button for a currency price. With a store
    // price the in-app button is made all the same.
    provider->options.emplace(std::string("caption"), UIButtonStyle::Red, UIButtonStyle::Gray);
    const DefaultButtonInappAnalyticsDataProvider analytics("bank");
    const auto button = creator.CreateButton(provider, parent, &analytics);
    auto inapp = std::dynamic_pointer_cast<UIInappButtonController>(button);
    ASSERT_NE(inapp, nullptr);
    // The button holds the very provider it was created from.
    EXPECT_EQ(inapp->DataProvider(), provider);

    // With no price there is no button kind to choose, so creation throws and names the provider's
    // type instead of returning null.
    provider->price = nullptr;
    try {
        creator.CreateButton(provider, parent);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Price button cant be created for type [Client.Tests.Provider]");
    }
}

TEST_F(UniversalPurchaseButtonCreatorTest, OnlyTheHuntMedalRowItselfShowsTheHint) {
    auto* table = configs->CurrencyTable();
    // Has the same key as the shipped row but is another object. It must not get the hint, so the
    // rule depends on which row it is and not on its key.
    Model::Configs::CurrencyConfig lookalike;
    lookalike.SetKey("hunt_medals");
    struct Case {
        const Model::Configs::CurrencyConfig* Currency;
        NotEnoughCurrencyMode Mode;
    };
    // The expected mode goes with the row: the shipped medal row shows the hint, the others send
    // the player to the shop, including the lookalike.
    for (const auto& c : std::vector<Case>{{(*table)["hunt_medals"], NotEnoughCurrencyMode::ShowHint},
                                           {(*table)["gold"], NotEnoughCurrencyMode::MoveToShop},
                                           {(*table)["gems"], NotEnoughCurrencyMode::MoveToShop},
                                           {&lookalike, NotEnoughCurrencyMode::MoveToShop}}) {
        EXPECT_EQ(UniversalPurchaseButtonCreator::GetDefaultNotEnoughCurrencyMode(c.Currency), c.Mode)
            << c.Currency->Key();
    }
    auto& parent = Engine().CreateNode("Offer");
    const OfferPriceCurrency medals((*table)["hunt_medals"], 3);
    auto provider = std::make_shared<Provider>();
    provider->price = &medals;
    const auto button = creator.CreateButton(provider, parent);
    // The same default has to reach a button made through CreateButton, with no options given.
    EXPECT_EQ(button->GetNotEnoughCurrencyMode(), NotEnoughCurrencyMode::ShowHint);
    auto currency = std::dynamic_pointer_cast<UICurrencyButtonController>(button);
    ASSERT_NE(currency, nullptr);
    // No analytics provider was passed above, so the source stays empty rather than becoming an
    // empty string.
    EXPECT_EQ(currency->GivenContent()->AnalyticsSource, std::nullopt);
}

// Price, criteria and promo flag of an offer at one moment.
class SwitchableOffer final : public Model::Configs::Testing::ShopOfferSlots {
public:
    // The getters return whatever the fields hold at the moment of the call, so a test can change
    // the offer under a provider that has already read it.
    const Model::Configs::IOffer* OfferConfig() const override { return config; }
    const Meta::Managers::IOfferPrice* Price() const override { return price; }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return criteria; }
    bool IsBought() const override { return false; }
    // Throws so that code which unexpectedly reads the save data fails the test at once.
    const Meta::Managers::ShopOfferRecord& SaveData() const override { throw Ember::NotImplementedException("no save data"); }

    const Model::Configs::IOffer* config = nullptr;
    const Meta::Managers::IOfferPrice* price = nullptr;
    const Meta::Managers::IOfferCriteria* criteria = nullptr;
};

TEST_F(UniversalPurchaseButtonCreatorTest, TheInappDataProviderKeepsWhatTheOfferHadWhenMade) {
    const OfferPriceInApp first(nullptr);
    const OfferPriceCurrency second(&gold, 10);
    const Model::Configs::Testing::FakeCriteria met(true);
    SwitchableOffer offer;
    offer.price = &first;
    offer.criteria = &met;
    offer.config = (*configs->OfferBankDailyTable())["bank_daily_bundle"];  // a promo row

    // Price, criteria and promo flag are read here, in the constructor. The offer is changed right
    // afterwards, so a provider that asked it again later would return the second price, no
    // criteria and no flag.
    const DefaultButtonInappDataProvider provider(offer, &source);
    offer.price = &second;
    offer.criteria = nullptr;
    offer.config = nullptr;
    // The stored values are pointers, so the price and criteria objects still have to outlive the
    // provider.
    EXPECT_EQ(provider.Price(), &first);
    EXPECT_EQ(provider.OfferCriteria(), &met);
    EXPECT_TRUE(provider.IsPromoFlag());
    EXPECT_EQ(provider.TransactionSource(), &source);
    EXPECT_FALSE(provider.Options().has_value());
    // By now the offer has no config row. A provider made from it must treat that as not being a
    // promo instead of reading through the null pointer.
    EXPECT_FALSE(DefaultButtonInappDataProvider(offer, nullptr).IsPromoFlag());  // no row, no flag
}

}  // namespace
}  // namespace Client::Tests

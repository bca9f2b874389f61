// What a price the player cannot pay leads to, with stand-ins of the two shop windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/services/CurrencyRedirector.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/ui/UiDump.h"

namespace ShopTests {

// An empty setup: UIWindowBank takes a setup type as its template argument, and the second half of
// the gems test opens the window with one of these.
class UISetupWindowBankTest final : public Client::AbstractUISetup {
public:
    ~UISetupWindowBankTest() override;
    std::string_view TypeName() const override { return "UISetupWindowBankTest"; }
};

// Stand-ins of the shop window and the mini shop until they land.
class UIWindowBank final : public Client::UIWindowBase<UISetupWindowBankTest>, public Client::IBankCurrencyScroll {
public:
    ~UIWindowBank() override;
    // Does no scrolling, just keeps the arguments in call order, so a test can compare the whole
    // list and notice a missing or doubled call.
    void ScrollToCurrency(const Model::Configs::CurrencyConfig* currency, bool resetPosition) override {
        Scrolls.push_back({currency, resetPosition});
    }
    std::vector<std::pair<const Model::Configs::CurrencyConfig*, bool>> Scrolls;
    // A function-local static, so all callers get a reference to the same empty list, built on the
    // first call.
    static const Platform::SerializedMembers<UIWindowBank>& Serialized() {
        static const Platform::SerializedMembers<UIWindowBank> members{};
        return members;
    }

protected:
    bool SetContent(UISetupWindowBankTest&) override { return true; }
};

class UIWindowBankMini final : public Client::UIPopupBase<Client::UISetupWindowBankMini> {
public:
    ~UIWindowBankMini() override;
    // Null until SetContent has run. It does not own the setup, so it may be read only while the
    // setup object is still alive.
    const Client::UISetupWindowBankMini* Setup = nullptr;
    static const Platform::SerializedMembers<UIWindowBankMini>& Serialized() {
        static const Platform::SerializedMembers<UIWindowBankMini> members{};
        return members;
    }

protected:
    bool SetContent(Client::UISetupWindowBankMini& setup) override {
        Setup = &setup;
        return true;
    }
};

UISetupWindowBankTest::~UISetupWindowBankTest() = default;
UIWindowBank::~UIWindowBank() = default;
UIWindowBankMini::~UIWindowBankMini() = default;

}  // namespace ShopTests

// The two windows are named under Client although their C++ types live in ShopTests. The namespace
// is closed before these lines and reopened after them, which leaves the macros at global scope.
EMBER_TYPE_NAME(ShopTests::UISetupWindowBankTest, "Tests.UISetupWindowBankTest")
EMBER_TYPE_NAME(ShopTests::UIWindowBank, "Client.UIWindowBank")
EMBER_TYPE_NAME(ShopTests::UIWindowBankMini, "Client.UIWindowBankMini")

namespace ShopTests {
namespace {

using Client::NotEnoughCurrencyMode;

// Makes a node template with a single component of type T. The component is stored as a factory,
// so each call of the lambda yields a new T instead of sharing one.
template <class T>
std::shared_ptr<const Platform::NodeTemplate> WindowTemplate(const std::string& name) {
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = name;
    original->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<T>()); });
    return original;
}

class CurrencyRedirectorTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        RegisterShopViews();
        Client::RegisterSharedControlTypes();
        MakeCoreCanvas(Engine());
        Client::UIManager::RegisterOverlayClass<UIWindowBank>();
        Client::UIManager::RegisterOverlayClass<UIWindowBankMini>();
        Engine().AddResource("UI/UIWindowBank", WindowTemplate<UIWindowBank>("UIWindowBank"));
        Engine().AddResource("UI/UIWindowBankMini", WindowTemplate<UIWindowBankMini>("UIWindowBankMini"));
    }
    // The service locator is emptied while the meta still exists, and the base fixture, which was
    // set up first, goes last.
    void TearDown() override {
        Client::ServiceLocator::Instance().Wipe();
        meta_.reset();
        Client::CentralizedTimerService::Wipe();
        ShopFixture::TearDown();
    }
    // Reads the same config table on each call, so a test can compare currencies by pointer.
    const Model::Configs::CurrencyConfig* Currency(const std::string& key) {
        return meta_->Configs().CurrencyTable()->Item(key);
    }
    // Null when no mini shop is open, which several tests expect.
    std::shared_ptr<UIWindowBankMini> Mini() { return Client::UIManager::Instance()->FindPopup<UIWindowBankMini>(); }
    // Looks for the localized text of the key, not for the key itself, among the texts on screen.
    bool HintShows(const std::string& key) {
        return !Platform::UiDump::FindByText(Client::Localization::Get(key)).empty();
    }

    std::unique_ptr<ShopMeta> meta_;
    Client::CurrencyRedirector redirector_;
};

TEST_F(CurrencyRedirectorTest, AMissingSoftCurrencyOnlyHints) {
    // Gold gives the hint under both modes: even MoveToShop opens neither the mini shop nor a
    // window for it.
    for (const auto mode : {NotEnoughCurrencyMode::MoveToShop, NotEnoughCurrencyMode::ShowHint}) {
        redirector_.NotEnoughCurrencyAction(mode, Currency("gold"), "shop");
        RunFrames(3);
        EXPECT_TRUE(HintShows("NotEnought_gold"));
        EXPECT_EQ(Mini(), nullptr);
        EXPECT_TRUE(Client::UIManager::Instance()->OpenedWindows().empty());
    }
}

TEST_F(CurrencyRedirectorTest, AMissingHardCurrencyOpensTheMiniShopOrScrollsTheOpenShop) {
    // No shop window is open yet, so the gems request has to end in the mini shop.
    redirector_.NotEnoughCurrencyAction(NotEnoughCurrencyMode::MoveToShop, Currency("gems"), "offer_card");
    RunFrames(3);
    auto mini = Mini();
    ASSERT_NE(mini, nullptr);
    ASSERT_NE(mini->Setup, nullptr);
    EXPECT_EQ(mini->Setup->Currency, Currency("gems"));
    ASSERT_TRUE(mini->Setup->AnalyticsMetadata.has_value());
    // The place string passed to the redirector comes back as the current screen of the setup's
    // analytics metadata.
    EXPECT_EQ(*mini->Setup->AnalyticsMetadata, Client::AnalyticsOverlayMetadata::WithCurrentScreen("offer_card"));
    EXPECT_FALSE(HintShows("NotEnought_gems"));
    // Closes the first mini shop, so the null check at the end speaks for the second request
    // alone.
    Client::UIManager::Instance()->CloseAllPopups();

    Client::UIManager::Instance()->ActivateWindow<UIWindowBank>(std::make_shared<UISetupWindowBankTest>());
    RunFrames(3);
    auto bank = Client::UIManager::Instance()->FindWindow<UIWindowBank>();
    ASSERT_NE(bank, nullptr);
    // The same request as before, now with the bank window open: it must become one scroll to gems
    // with resetPosition false, and no popup.
    redirector_.NotEnoughCurrencyAction(NotEnoughCurrencyMode::MoveToShop, Currency("gems"), "offer_card");
    RunFrames(3);
    EXPECT_EQ(bank->Scrolls, (std::vector<std::pair<const Model::Configs::CurrencyConfig*, bool>>{{Currency("gems"), false}}));
    EXPECT_EQ(Mini(), nullptr);
}

TEST_F(CurrencyRedirectorTest, NothingDoesNothingAndAnUnknownModeFails) {
    redirector_.NotEnoughCurrencyAction(NotEnoughCurrencyMode::Nothing, Currency("gems"), "shop");
    RunFrames(3);
    EXPECT_EQ(Mini(), nullptr);
    EXPECT_FALSE(HintShows("NotEnought_gems"));
    // The cast makes a mode the redirector does not handle; it must throw and not quietly fall
    // back to one of the known modes.
    EXPECT_THROW(redirector_.NotEnoughCurrencyAction(static_cast<NotEnoughCurrencyMode>(3), Currency("gems"), "shop"),
                 Ember::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace ShopTests

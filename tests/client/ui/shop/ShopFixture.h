#pragma once
// The shop's test pieces: offers and rows made in code, steps that follow a script, a bus
// recorder of the transaction events, a recording command processor and wallet, and a
// headless engine with the task pump and a UI manager over a core canvas.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ILoader.h"
#include "client/core/ITransaction.h"
#include "client/ui/framework/UIManager.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/IOffer.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IShopOffer.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
class EventTransactionStarted;
class EventTransactionEnded;
class EventTransactionFailed;
}  // namespace Client

namespace ShopTests {

// An offer row with a key, a category and a SKU; nothing else is asked of it here.
class TestOfferRow final : public Model::Configs::IOffer {
public:
    TestOfferRow(std::string key, std::optional<std::string> category, Model::Configs::SkuConfig* sku = nullptr);
    ~TestOfferRow() override;
    const std::string& Key() const override { return key_; }
    Model::Configs::SkuConfig* SkuIdRef() const override { return sku_; }
    Model::Configs::CurrencyConfig* PriceCurrencyIdRef() const override { return nullptr; }
    int32_t PriceCurrencyAmount() const override { return 0; }
    Model::Configs::CriteriaConfig* CriteriaIdRef() const override { return nullptr; }
    const std::unique_ptr<Model::Configs::ActionOfferConfig>& OnCriteria() const override { return onCriteria_; }
    std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(
        Locator&, std::shared_ptr<Meta::Managers::SaveData::OfferData>) const override;
    void TakeReward(Locator&) const override {}
    Model::Configs::CounterConfig* PurchaseCounterIdRef() const override { return nullptr; }
    const std::optional<std::string>& AnalyticsCategory() const override { return category_; }
    bool IsPromoFlag() const override { return false; }

private:
    std::string key_;
    std::optional<std::string> category_;
    Model::Configs::SkuConfig* sku_;
    std::unique_ptr<Model::Configs::ActionOfferConfig> onCriteria_;
};

// A shop offer over a row and a price, whose restrictions check fails with a set message.
class TestOffer final : public Meta::Managers::IShopOffer {
public:
    TestOffer(std::shared_ptr<TestOfferRow> row, std::unique_ptr<Meta::Managers::IOfferPrice> price);
    ~TestOffer() override;
    const Model::Configs::IOffer* OfferConfig() const override { return row_.get(); }
    const Meta::Managers::IOfferPrice* Price() const override { return price_.get(); }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return nullptr; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const Meta::Managers::ShopOfferRecord& SaveData() const override { return record_; }
    bool IsOnCooldown() const override { return false; }
    bool IsBought() const override { return false; }
    void CheckRestrictions() const override;
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const Meta::Managers::IOfferFlagController* GetFlagController() override { return nullptr; }

    std::optional<std::string> RestrictionFailure;
    int RestrictionChecks = 0;
    // Hears "restrictions" at each check.
    std::vector<std::string>* Log = nullptr;

private:
    std::shared_ptr<TestOfferRow> row_;
    std::unique_ptr<Meta::Managers::IOfferPrice> price_;
    Meta::Managers::ShopOfferRecord record_;
};

// A step that completes after a number of its Process calls (0: at once), or fails in Begin
// or in a given Process call; every call goes to the shared log as "<name> <call>".
struct StepScript {
    int CompleteAfter = 0;
    bool FailInBegin = false;
    int FailInProcess = 0;
};

class ScriptedStep final : public Client::Startup::ILoader {
public:
    ScriptedStep(std::string name, StepScript script, std::vector<std::string>& log);
    ~ScriptedStep() override;
    std::string Name() const override { return name_; }
    bool IsComplete() const override { return complete_; }
    void Begin() override;
    void Process() override;
    void TearDown() override;
    float Weight() const override { return 1.0f; }
    float Progress() const override { return complete_ ? 1.0f : 0.0f; }

private:
    std::string name_;
    StepScript script_;
    std::vector<std::string>& log_;
    int processed_ = 0;
    bool complete_ = false;
};

// The three transaction events as "<frame> started|failed|ended <tag>" lines, where the tag
// is the transaction's name in Names; extra handlers run on each event.
class TransactionEvents {
public:
    TransactionEvents();
    ~TransactionEvents();
    TransactionEvents(const TransactionEvents&) = delete;
    TransactionEvents& operator=(const TransactionEvents&) = delete;

    // Frames are counted from this one.
    int32_t BaseFrame = 0;
    std::map<const Client::Shop::ITransaction*, std::string> Names;
    std::vector<std::string> Lines;
    std::function<void(const Client::Shop::ITransaction&)> OnEnded;
    std::function<void(const Client::Shop::ITransaction&)> OnStarted;

private:
    void Started(const Client::EventTransactionStarted& event);
    void Ended(const Client::EventTransactionEnded& event);
    void Failed(const Client::EventTransactionFailed& event);
    std::string Tag(const Client::Shop::ITransaction* transaction) const;
};

// Journals each command as "<name> <json>" and runs nothing.
class RecordingCommandProcessor final : public Client::IClientCommandProcessor {
public:
    ~RecordingCommandProcessor() override;
    void ProcessInvocation(Client::ICommandInvocation& command) override;
    std::vector<std::string> Commands;
    std::vector<std::string>* Log = nullptr;
};

// Amounts by currency key; Has and Spend follow Get.
class FixedWallet final : public Meta::Managers::IPlayerWalletManager {
public:
    ~FixedWallet() override;
    bool Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) override;
    int32_t Get(const Model::Configs::CurrencyConfig& currency) override;
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}
    bool Spend(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {
        return true;
    }
    std::map<std::string, int32_t> Amounts;
};

// A core canvas with windows, popups and hints roots, and the current UI manager over it.
Platform::SceneNode& MakeCoreCanvas(Platform::IEngine& engine);

// What the shop's views need registered to load from their templates.
void RegisterShopViews();

// The first node of that name under node, depth first.
Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name);

class ShopFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> Console() const;

    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_;

private:
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Client::UIManager> previousManager_;
};

}  // namespace ShopTests

// Purchases through the transaction service: 100 queued currency purchases whose saves only
// schedule a local save, run frame by frame until the last one ends; frames and allocations
// per purchase.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/ui/shop/services/TransactionService.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IOffer.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IShopOffer.h"

namespace {

// Times currency purchases from the moment they are queued until the transaction service reports
// none left. The offer, wallet and command processor are stubs that answer at once with fixed
// values, so almost none of the measured work is theirs. Wallet and processor reach the service
// through a locator that is filled before Initialize, while the offer is passed with each
// purchase. A timed pass queues the same offer repeatedly, then alternates an engine frame with a
// service update until the queue is drained. Frames and allocations add up over all passes and are
// divided by the purchases made.
class Row final : public Model::Configs::IOffer {
public:
    const std::string& Key() const override { return key_; }
    Model::Configs::SkuConfig* SkuIdRef() const override { return nullptr; }
    Model::Configs::CurrencyConfig* PriceCurrencyIdRef() const override { return nullptr; }
    int32_t PriceCurrencyAmount() const override { return 0; }
    Model::Configs::CriteriaConfig* CriteriaIdRef() const override { return nullptr; }
    // Returned by reference, so the empty pointer has to be a member; a temporary made here would
    // dangle.
    const std::unique_ptr<Model::Configs::ActionOfferConfig>& OnCriteria() const override { return none_; }
    std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(
        Locator&, std::shared_ptr<Meta::Managers::SaveData::OfferData>) const override {
        return nullptr;
    }
    void TakeReward(Locator&) const override {}
    Model::Configs::CounterConfig* PurchaseCounterIdRef() const override { return nullptr; }
    const std::optional<std::string>& AnalyticsCategory() const override { return category_; }
    bool IsPromoFlag() const override { return false; }

private:
    std::string key_ = "offer_bench";
    std::optional<std::string> category_ = std::string("bench");
    std::unique_ptr<Model::Configs::ActionOfferConfig> none_;
};

class Offer final : public Meta::Managers::IShopOffer {
public:
    // The price is 1 of the given currency and is independent of the row, which reports no
    // currency and an amount of 0. The currency comes in as a raw pointer, so the caller keeps it
    // alive as long as the offer.
    explicit Offer(const Model::Configs::CurrencyConfig* currency) : price_(currency, 1) {}
    const Model::Configs::IOffer* OfferConfig() const override { return &row_; }
    const Meta::Managers::IOfferPrice* Price() const override { return &price_; }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return nullptr; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const Meta::Managers::ShopOfferRecord& SaveData() const override { return record_; }
    // This and IsBought stay false even after a purchase, which lets one offer object serve every
    // purchase of every pass.
    bool IsOnCooldown() const override { return false; }
    bool IsBought() const override { return false; }
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const Meta::Managers::IOfferFlagController* GetFlagController() override { return nullptr; }

private:
    Row row_;
    Meta::Managers::OfferPriceCurrency price_;
    Meta::Managers::ShopOfferRecord record_;
};

// Runs nothing: the cost measured is the client's, not the rules'.
class Processor final : public Client::IClientCommandProcessor {
public:
    // Taking the address makes the compiler treat the command as used; it is neither executed nor
    // kept.
    void ProcessInvocation(Client::ICommandInvocation& command) override { benchmark::DoNotOptimize(&command); }
};

// Keeps no balance: Spend succeeds without deducting and Get stays at 1,000,000. The last purchase
// therefore meets the same wallet as the first, and a long run can't fail for lack of money.
class Wallet final : public Meta::Managers::IPlayerWalletManager {
public:
    bool Has(const Model::Configs::CurrencyConfig&, int32_t) override { return true; }
    int32_t Get(const Model::Configs::CurrencyConfig&) override { return 1'000'000; }
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}
    bool Spend(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {
        return true;
    }
};

void BM_QueuedPurchases(benchmark::State& state) {
    const int purchases = static_cast<int>(state.range(0));
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    // Install hands back the engine that was current, which is kept so that it can be put back at
    // the end.
    auto previous = Platform::Engine::Install(engine);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<Client::Net::GameServerRequestManager>(
        std::make_shared<Client::Net::GameServerRequestManager>(Client::Net::ServiceAddressPolicy({}, "")));
    locator.Register<Client::SaveService>(std::make_shared<Client::SaveService>());
    locator.Register<Client::IClientCommandProcessor>(std::make_shared<Processor>());
    locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<Wallet>());
    auto service = std::make_shared<Client::Shop::TransactionService>();
    // Comes after the registrations, so whatever the service looks up while initializing is
    // already in the locator.
    service->Initialize(locator);
    // Declared before the offer because the offer's price is built from its address; locals are
    // destroyed in reverse order, so the currency goes after the offer variable.
    Model::Configs::CurrencyConfig currency;
    auto offer = std::make_shared<Offer>(&currency);
    const Client::Shop::TransactionSettings settings({}, false, true);

    int64_t frames = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        // Taken before the queueing loop, so the count covers the PurchaseOffer calls as well as
        // the frames that complete them. It sees this thread's allocations only.
        const int64_t before = Bench::ThreadAllocations();
        for (int i = 0; i < purchases; ++i) service->PurchaseOffer(offer, settings);
        // There is no frame limit: the pass ends only when the service reports nothing in
        // progress, so each purchase must be able to finish by frames and updates alone.
        while (service->IsAnyTransactionInProgress()) {
            engine->RunFrame(0.02);
            service->UpdateService();
            ++frames;
        }
        allocations += Bench::ThreadAllocations() - before;
    }
    // Totals span all iterations, so the divisor does too: 3 iterations of 100 purchases give 300,
    // and 600 frames would then show as 2 frames per purchase.
    const auto done = static_cast<double>(state.iterations()) * purchases;
    state.counters["frames/purchase"] = static_cast<double>(frames) / done;
    state.counters["allocs/purchase"] = static_cast<double>(allocations) / done;
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_QueuedPurchases)->Arg(100);

}  // namespace


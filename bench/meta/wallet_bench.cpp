// Reading and changing a regenerating currency: the wallet's hot path in every command that
// costs or grants tower keys or auto-battles.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IPlayerWalletManager.h"

namespace {

// Times reading a currency that refills over time, and adding then spending one unit of it. The
// Wallet fixture serves a single currency row, registers the economy and server wallet services,
// and starts the time manager at one moment before moving the clock on. Both benchmarks then call
// the wallet at that later moment, which stays fixed while they run.
class Tables final : public ::Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        if (path == "/common/currency.json") {
            // One unit every 600 seconds up to a limit of 5, so filling up from nothing takes
            // 3,000 seconds.
            return R"({"keys": {"Key": "keys", "GenerationLimit": 5, "GenerationIntervalInSeconds": 600}})";
        }
        return "{}";
    }
};

struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};

struct Wallet {
    Wallet() {
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
            std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::BattlePassManager>(std::make_shared<Meta::Managers::BattlePassManager>());
        locator.Register<Meta::Managers::BattlePassArenaManager>(
            std::make_shared<Meta::Managers::BattlePassArenaManager>());
        Meta::Dependencies::RegisterEconomy(locator);
        Meta::Dependencies::RegisterServerWallet(locator);
        // The clock needs its starting time before InitializeSystem runs, and the later time only
        // after it. The gap of 1,000 seconds is one whole interval of 600 and 400 seconds of the
        // next, so a read falls in the middle of a refill.
        clock->SetTimestamp(1'700'000'000);
        locator.GetInstance<Meta::Managers::PlayerWalletTimeManager>()->InitializeSystem();
        clock->SetTimestamp(1'700'001'000);
        wallet = locator.GetInstance<Meta::Managers::IPlayerWalletManager>();
        // Points at the row held by the config table, so config has to outlive its use.
        keys = config->CurrencyTable()->Item("keys");
    }

    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> clock =
        std::make_shared<Meta::Managers::SettableCommandTimeManager>();
    std::shared_ptr<::Config::ConfigManager> config =
        std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(), nullptr);
    // Declared after the clock and config, so those exist before the constructor registers them.
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> wallet;
    const Model::Configs::CurrencyConfig* keys = nullptr;
};

void BM_WalletGetRegenerating(benchmark::State& state) {
    Wallet w;
    for (auto _ : state) {
        // The row is dereferenced without a check, so the "keys" row has to be in the currency
        // table.
        benchmark::DoNotOptimize(w.wallet->Get(*w.keys));
    }
}
BENCHMARK(BM_WalletGetRegenerating);

// One add and one spend of the same amount per iteration, so the balance stays put.
void BM_WalletAddSpendRegenerating(benchmark::State& state) {
    Wallet w;
    for (auto _ : state) {
        // Adding comes first so that there is a unit to spend even if the balance starts at zero.
        w.wallet->Add(*w.keys, 1, nullptr);
        benchmark::DoNotOptimize(w.wallet->Spend(*w.keys, 1, nullptr));
    }
}
BENCHMARK(BM_WalletAddSpendRegenerating);

}  // namespace

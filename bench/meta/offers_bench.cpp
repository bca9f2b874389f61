// The offer registry over a save of 200 currency offers: loading the saved records into live
// offers, the expiry sweep with half of them due, and the "offers" section's state hash.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOfferFactory.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "records/economy/OfferData.h"
#include "records/economy/OfferServiceSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Times three operations on 200 currency offers held in memory: loading, the expiry sweep and
// hashing the saved section. Each benchmark owns an Offers fixture, whose constructor sets the
// clock, fills the service locator, writes the records and resolves the registered service. Load
// then builds a separate OfferService through the same locator, while the benchmark reads the
// section through a raw pointer. The section outlives the loaded services, so what one iteration
// leaves in it is there for the next unless Save runs again.
constexpr int kOffers = 200;
// Expiry is judged against this fixed time, not the wall clock, so the same offers are due on
// every run.
constexpr int64_t kNow = 1'700'000'000;

// One string ties an offer together: "o7" is its config row, its saved record and its expiry
// entry.
std::string OfferKey(int i) { return "o" + std::to_string(i); }

class Tables final : public ::Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        if (path == "/common/currency.json") return R"({"gold": {"Key": "gold"}, "gems": {"Key": "gems"}})";
        if (path == "/common/offerCurrency.json") {
            std::string rows = "{";
            for (int i = 0; i < kOffers; ++i) {
                // The comma goes before every row but the first, because JSON allows none after
                // the last. CurrencyId and PriceCurrencyId have to name rows of the currency table
                // above.
                rows += std::string(i > 0 ? "," : "") + "\"" + OfferKey(i) + "\": {\"Key\": \"" + OfferKey(i) +
                        "\", \"CurrencyId\": \"gems\", \"CurrencyAmount\": 5, \"PriceCurrencyId\": \"gold\", "
                        "\"PriceCurrencyAmount\": 100}";
            }
            return rows + "}";
        }
        // A table not listed above reads as an empty JSON object.
        return "{}";
    }
};

struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietLogger final : Meta::Managers::ILogger {
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

struct Offers {
    // The order matters: the clock and the services are in place before anything is resolved, and
    // section has to be set before Save, which dereferences it.
    Offers() {
        clock->SetTimestamp(kNow);
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::ILogger>(std::make_shared<QuietLogger>());
        locator.Register<Meta::Managers::ShopOfferFactory>();
        locator.RegisterInterface<Meta::Managers::IShopOfferFactory, Meta::Managers::ShopOfferFactory>();
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        locator.Register<Meta::Managers::OfferService>();
        // Only the address is kept. The provider owns the section, and the fixture holds the
        // provider for as long as the pointer is used.
        section = &provider->GetRequired<Meta::Managers::SaveData::OfferServiceSaveData>();
        Save();
        // The registered one answers the offers' criteria; the timed ones are made fresh.
        locator.GetInstance<Meta::Managers::OfferService>();
    }

    // 200 saved records; every other one expired a minute ago, the rest expire tomorrow.
    void Save() {
        // Save also runs between sweeps, so both collections are emptied before they are filled
        // again.
        section->Data.Clear();
        section->ExpiredData.Clear();
        for (int i = 0; i < kOffers; ++i) {
            section->SetSave(std::make_shared<Meta::Managers::SaveData::OfferData>(OfferKey(i), kNow - 3600));
            // Even numbers are due and odd ones are not: o0 expires at 1,699,999,940 and o1 at
            // 1,700,086,400, which leaves 100 of the 200 due.
            section->SetExpired(OfferKey(i), i % 2 == 0 ? kNow - 60 : kNow + 86'400);
        }
    }

    // The service is built outside the locator, so Initialize is called by hand. Whoever calls
    // Load also calls TearDown before letting the service go.
    std::shared_ptr<Meta::Managers::OfferService> Load() {
        auto service = std::make_shared<Meta::Managers::OfferService>();
        service->Initialize(locator);
        return service;
    }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> clock =
        std::make_shared<Meta::Managers::SettableCommandTimeManager>();
    std::shared_ptr<::Config::ConfigManager> config =
        std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(), nullptr);
    // Declared after the provider, clock and config, so it is destroyed before the fixture's own
    // references to them.
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Meta::Managers::SaveData::OfferServiceSaveData* section = nullptr;
};

void BM_OffersLoad200(benchmark::State& state) {
    Offers offers;
    for (auto _ : state) {
        auto service = offers.Load();
        benchmark::DoNotOptimize(service->Offers().Count());
        // Taking the service down is left out of the time, which covers only building,
        // initializing and counting.
        state.PauseTiming();
        service->TearDown();
        service.reset();
        state.ResumeTiming();
    }
    // kIsRate divides by the elapsed time: 1,000 iterations in half a second would show as 400,000
    // offers a second.
    state.counters["offers/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kOffers, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffersLoad200)->Unit(benchmark::kMicrosecond);

void BM_OffersExpirySweep200(benchmark::State& state) {
    Offers offers;
    for (auto _ : state) {
        state.PauseTiming();
        // Writing the records again gives each sweep the same 100 due offers, whatever the last
        // one changed in the section.
        offers.Save();
        auto service = offers.Load();
        state.ResumeTiming();
        service->RemoveExpiredOffers();
        benchmark::DoNotOptimize(service->Offers().Count());
        state.PauseTiming();
        // Half the offers have to survive. Any other count reports the run as an error, and the
        // check itself falls in the paused part.
        if (service->Offers().Count() != kOffers / 2) state.SkipWithError("the sweep left the wrong offers");
        service->TearDown();
        service.reset();
        state.ResumeTiming();
    }
    state.counters["offers/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kOffers, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffersExpirySweep200)->Unit(benchmark::kMicrosecond);

void BM_OffersSectionHash200(benchmark::State& state) {
    Offers offers;
    // Loaded, so that every record carries what its offer writes into it.
    auto service = offers.Load();
    // One encoder serves all iterations, so building it is not timed.
    Meta::Utils::Serialization::HashEncoder encoder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encoder.CalcHash(*offers.section));
    }
    state.counters["offers/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kOffers, benchmark::Counter::kIsRate);
    service->TearDown();
}
BENCHMARK(BM_OffersSectionHash200)->Unit(benchmark::kMicrosecond);

}  // namespace

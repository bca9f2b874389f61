// The home tab's badge: one composite of twelve lobby sources over the whole meta, with 200
// shop offers and 50 active lobby placements to scan, and the sources' 1 s and 2.5 s timer
// entries ticking. What one Get costs, and how many source reads a second of frames makes when
// the badge re-reads on every notification.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/core/AnalyticsManager.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineLogger.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "client/features/roulette/RouletteReminderSource.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/replay/DummyDependencies.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfig.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/IPlacementOffer.h"
#include "meta/core/IBusPublisher.h"
#include "meta/economy/EconomyServices.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IShopOffer.h"

namespace {

namespace M = Meta::Managers;
namespace C = Model::Configs;

constexpr int64_t Now = 1'768'024'800;

// A lobby placement that never asks for a mark, so every read scans them all.
class QuietPlacement final : public C::IConfig, public C::IPlacementLobby {
public:
    explicit QuietPlacement(std::string key) : key_(std::move(key)) {}
    std::string_view ConfigName() const override { return "benchPlacement"; }
    const std::string& Key() const override { return key_; }
    std::string AnalyticsKey() const override { return key_; }
    std::string AnalyticsType() const override { return {}; }
    std::string AnalyticsInappId() const override { return {}; }
    C::ResourceBundleSpriteConfig* GetLobbyIcon() const override { return nullptr; }
    C::ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return nullptr; }
    void ClickAction(Locator&) const override {}
    int64_t GetRemainingTime(Locator&) const override { return -1; }
    bool IsShowReminder(Locator&) const override { return false; }

private:
    std::string key_;
};

// ActivePlacements returns a reference to the live set, so HomeTab can register this object while
// it is empty and fill it afterwards. The set holds raw pointers; the placements themselves belong
// to HomeTab::lobby.
class Placements final : public Client::IActiveOfferPlacements {
public:
    const PlacementSet& ActivePlacements() const override { return set; }
    PlacementSet set;
};

class OfferRow final : public C::IOffer {
public:
    explicit OfferRow(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const override { return key_; }
    C::SkuConfig* SkuIdRef() const override { return nullptr; }
    C::CurrencyConfig* PriceCurrencyIdRef() const override { return nullptr; }
    int32_t PriceCurrencyAmount() const override { return 0; }
    C::CriteriaConfig* CriteriaIdRef() const override { return nullptr; }
    const std::unique_ptr<C::ActionOfferConfig>& OnCriteria() const override { return none_; }
    // Not needed to build the offers here: HomeTab makes each ShopOffer itself and adds it to the
    // offer service.
    std::shared_ptr<M::IShopOffer> CreateOffer(Locator&, std::shared_ptr<M::ShopOfferRecord>) const override {
        return nullptr;
    }
    void TakeReward(Locator&) const override {}
    C::CounterConfig* PurchaseCounterIdRef() const override { return nullptr; }
    const std::optional<std::string>& AnalyticsCategory() const override { return category_; }
    bool IsPromoFlag() const override { return false; }

private:
    std::string key_;
    // OnCriteria and AnalyticsCategory return references, so these two empty members give them
    // something to refer to that lives as long as the row.
    std::unique_ptr<C::ActionOfferConfig> none_;
    std::optional<std::string> category_;
};

// Constantly met, so the criteria test does not drop an offer and the read goes on to its next
// test.
class MetCriteria final : public M::IOfferCriteria {
public:
    bool IsCriteriaMet() const override { return true; }
    std::string Description() const override { return {}; }
};

// Free and open, but on no shop tile: each read runs every test but the last.
class ShopOffer final : public M::IShopOffer {
public:
    // Keeps the raw row pointer and reads its key at once, so the row must not be null and must
    // outlive the offer. HomeTab::rows owns it.
    explicit ShopOffer(const C::IOffer* row) : row_(row), record_(row->Key(), Now) {}
    const C::IOffer* OfferConfig() const override { return row_; }
    const M::IOfferPrice* Price() const override { return &price_; }
    const M::IOfferCriteria* Criteria() const override { return &criteria_; }
    const C::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const M::ShopOfferRecord& SaveData() const override { return record_; }
    bool IsOnCooldown() const override { return false; }
    bool IsBought() const override { return false; }
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const M::IOfferFlagController* GetFlagController() override { return nullptr; }

private:
    const C::IOffer* row_;
    // No currency and an amount of 0: this is what makes the offer free.
    M::OfferPriceCurrency price_{nullptr, 0};
    MetCriteria criteria_;
    M::ShopOfferRecord record_;
};

// Forwards to a source and counts its reads.
class CountedSource final : public Client::ReminderSourceBase {
public:
    CountedSource(std::shared_ptr<Client::IReminderSource> inner, int64_t& reads) : inner_(std::move(inner)), reads_(reads) {
        // The composite holds the wrappers and not the sources, so an inner notification has to be
        // raised again here to reach it.
        inner_->Updated().Subscribe([this] { RaiseUpdated(); });
    }
    Client::ReminderData Get() override {
        ++reads_;
        return inner_->Get();
    }
    // Passed on without counting: the figure covers calls to Get alone.
    Client::ReminderStyle GetStyle() override { return inner_->GetStyle(); }

private:
    std::shared_ptr<Client::IReminderSource> inner_;
    // Refers to HomeTab::reads, so all twelve wrappers add to one total.
    int64_t& reads_;
};

struct HomeTab {
    HomeTab() {
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
        engine = std::make_shared<Platform::HeadlessEngine>();
        Platform::Engine::Install(engine);
        // The config files come from the source tree through a path compiled into the program, so
        // data/configs must exist there at run time.
        config = std::make_shared<Config::ConfigManager>(
            std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                        std::make_shared<Config::CompletedPrewarmer>()),
            nullptr);
        saves->Add(std::make_unique<Client::JournalContainerSaveData>());
        // The cloud clock starts at the same Now that stamps the offers' records, so the offers
        // are not dated ahead of it or behind it.
        cloud->Initialize(Now);
        meta = Client::DummyDependencies::CreateMeta(config, saves, std::make_shared<Client::EngineLogger>(),
                                                     Client::AnalyticsManager::Instance(), clock, cloud);
        meta->Register<Client::BufferedBusPublisher>(std::make_shared<Client::BufferedBusPublisher>());
        // Makes the publisher registered just above reachable through its interface too, for code
        // that asks for IBusPublisher and not the concrete class.
        meta->RegisterInterface<Meta::Core::Bus::IBusPublisher, Client::BufferedBusPublisher>();
        meta->Register<Client::ClientCommandTimeManager>(clock);
        meta->Register<Client::JournalContainer>(std::make_shared<Client::JournalContainer>());
        meta->Register<Client::CloudTimeManager>(cloud);
        meta->Register<Client::AuthFlagsService>(std::make_shared<Client::AuthFlagsService>());
        meta->Register<Client::ClientCommandProcessor>();
        meta->RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
        meta->Register<Client::RouletteServiceScheduleClient>();
        meta->Register<Client::RouletteServiceClient>();
        meta->Register<Client::IActiveOfferPlacements>(placements);
        // The client locator is one per process and gets a raw pointer here, while this tab stays
        // the owner of meta.
        Client::ServiceLocator::Instance().SetParent(meta.get());
        // Comes after the registrations because the command is processed through *meta and finds
        // its services there.
        Client::ServiceLocatorExtensions::ProcessCommand(
            *meta, Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand());

        for (int i = 0; i < 50; ++i) {
            lobby.push_back(std::make_unique<QuietPlacement>("bench_placement_" + std::to_string(i)));
            // The set takes the raw pointer and lobby keeps the object. Since lobby stores
            // unique_ptrs, the placements do not move when the vector grows.
            placements->set.Add(lobby.back().get());
        }
        auto offers = meta->GetInstance<M::OfferService>();
        for (int i = 0; i < 200; ++i) {
            rows.push_back(std::make_unique<OfferRow>("bench_offer_" + std::to_string(i)));
            // The offer points into rows, whose unique_ptr elements keep each row at a fixed
            // address through the 200 push_backs.
            offers->Add(std::make_shared<ShopOffer>(rows.back().get()), -1);
        }

        auto bank = std::make_shared<Client::BankReminderFreeOfferSource>();
        bank->Init("page_home_composite");
        auto premium = std::make_shared<Client::PremiumCampaignReminderSource>();
        premium->Init();
        // value_or lets a config without this alias through; the battle pass source then gets an
        // empty id.
        const std::string normalPass = config->Alias()->BattlepassNormalTypeId().value_or("");
        // The order matters to BM_HomeTabChildGet, which picks a child by position: 0 is the idle
        // chest, 5 the roulette, 11 the glory road.
        const std::vector<std::shared_ptr<Client::IReminderSource>> sources{
            std::make_shared<Client::IdleChestReminderSource>(),
            std::make_shared<Client::CampaignChestReminderSource>(),
            std::make_shared<Client::BattlePassReminderSource>(normalPass, true),
            std::make_shared<Client::DailyQuestReminderSource>(),
            bank,
            std::make_shared<Client::RouletteReminderSource>("PageHome"),
            std::make_shared<Client::HeroesReminderSource>(),
            std::make_shared<Client::HeroCollectionReminderSource>(),
            std::make_shared<Client::PlacementReminderSource>(),  // kept uninitialised, as the home page does
            std::make_shared<Client::LibraryReminderSource>(),
            premium,
            std::make_shared<Client::GloryRoadReminderSource>(),
        };
        // Keeps the bare sources, so the per-child benchmark times them without the counting
        // wrapper.
        children = sources;
        std::vector<std::shared_ptr<Client::IReminderSource>> counted;
        for (const auto& source : sources) counted.push_back(std::make_shared<CountedSource>(source, reads));
        composite = std::make_shared<Client::ReminderCompositeSource>(nullptr, counted);
        // The tab's badge re-reads on every notification.
        composite->Updated().Subscribe([this] { benchmark::DoNotOptimize(composite->Get()); });
        // One frame ahead of any measurement, so work that waits for the first frame is not timed.
        // Reads it causes do land in reads, which is why the ticks benchmark sets that to 0 first.
        engine->RunFrame(0.02);
    }
    // The library may call a benchmark function several times to settle its iteration count, and
    // each call builds a new HomeTab in the same process. The locator's parent, the bus and the
    // installed engine would otherwise carry over from one to the next.
    ~HomeTab() {
        composite.reset();
        meta.reset();
        Client::ServiceLocator::Instance().SetParent(nullptr);
        Client::ServiceBus::Instance().Wipe();
        Platform::Engine::Install(nullptr);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine;
    std::shared_ptr<Config::ConfigManager> config;
    std::shared_ptr<M::SaveData::InMemorySaveDataProvider> saves = std::make_shared<M::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Client::ClientCommandTimeManager> clock = std::make_shared<Client::ClientCommandTimeManager>();
    std::shared_ptr<Client::CloudTimeManager> cloud = std::make_shared<Client::CloudTimeManager>();
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> meta;
    std::shared_ptr<Placements> placements = std::make_shared<Placements>();
    std::vector<std::unique_ptr<QuietPlacement>> lobby;
    std::vector<std::unique_ptr<OfferRow>> rows;
    std::vector<std::shared_ptr<Client::IReminderSource>> children;
    std::shared_ptr<Client::ReminderCompositeSource> composite;
    int64_t reads = 0;
};

void BM_HomeTabGet(benchmark::State& state) {
    // Building the tab loads configs and creates the player state; it stays above the loop because
    // only the loop is timed.
    HomeTab tab;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tab.composite->Get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeTabGet);

// Each child alone, in the composite's order: where a Get's time goes.
void BM_HomeTabChildGet(benchmark::State& state) {
    HomeTab tab;
    // at() throws on an index past the last source, so a range that no longer fits the list fails
    // instead of reading beyond it.
    auto& child = *tab.children.at(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(child.Get());
    }
}
// 0 to 11 covers the twelve sources. It is written out by hand and has to follow the list in
// HomeTab when a source is added or removed.
BENCHMARK(BM_HomeTabChildGet)->DenseRange(0, 11);

// One iteration is one second of 50 frames.
void BM_HomeTabSecondOfTicks(benchmark::State& state) {
    HomeTab tab;
    tab.reads = 0;
    for (auto _ : state) {
        // 50 frames of 0.02 s make 1 s of engine time, so a 1 s timer comes due about once per
        // iteration and a 2.5 s timer about twice in five.
        for (int frame = 0; frame < 50; ++frame) tab.engine->RunFrame(0.02);
    }
    // An iteration is one second, so reads per iteration are reads per second: 120 reads over 10
    // iterations would show as 12.
    state.counters["source_reads_per_s"] =
        benchmark::Counter(static_cast<double>(tab.reads) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HomeTabSecondOfTicks)->Unit(benchmark::kMillisecond);

}  // namespace

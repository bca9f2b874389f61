// Whether content is unlocked: asked by nearly every feature and window, on a save with a few
// hundred unlocked keys.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "config/economy/ContentConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Rows 0 to 299 get unlocked and rows 300 to 399 stay locked. kUnlocked must stay below kRows, or
// the locked benchmark would have no locked row to ask about.
constexpr int kRows = 400;
constexpr int kUnlocked = 300;

// The table rows, the alias targets and the lookups all take their keys from here, so they cannot
// drift apart.
std::string Key(int i) { return "content_" + std::to_string(i); }

// Supplies the content and alias tables from memory. Any other path yields an empty JSON object.
class Tables final : public ::Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        if (path == "/common/content.json") {
            std::string rows = "{";
            for (int i = 0; i < kRows; ++i) {
                rows += (i > 0 ? ",\"" : "\"") + Key(i) + "\": {\"key\": \"" + Key(i) + "\"}";
            }
            return rows + "}";
        }
        // Points the nine named ids at the first nine rows, so ContentArenaId becomes content_0
        // and ContentHeroCollectionId content_8.
        if (path == "/common/alias.json") {
            std::string alias = "{";
            const char* ids[] = {"ContentArenaId", "ContentHeadhuntId", "ContentGloryRoadId",
                                 "ContentExpeditionId", "ContentBrambleSiegeId", "ContentFuseId",
                                 "ContentClanId", "ContentLibraryId", "ContentHeroCollectionId"};
            // The bound must equal the number of ids above: a larger one would read past the
            // array, a smaller one would drop aliases.
            for (int i = 0; i < 9; ++i) alias += (i > 0 ? ",\"" : "\"") + std::string(ids[i]) + "\": \"" + Key(i) + "\"";
            return alias + "}";
        }
        return "{}";
    }
};

// Discards every message, so publishing sets off no further work.
struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};

struct QuietGloryRoad final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
};

// Builds the content manager over an in-memory save and brings it to the state the benchmarks
// need. This happens in the constructor, before the timed loop starts.
struct Content {
    Content() {
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
            std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
        locator.Register<Meta::Managers::ICommandTimeManager>(
            std::make_shared<Meta::Managers::SettableCommandTimeManager>());
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<QuietGloryRoad>());
        // The collaborators are registered first, then the progression services, and only then is
        // the manager resolved, so that its dependencies are in place.
        Meta::Dependencies::RegisterProgression(locator);
        manager = locator.GetInstance<Meta::Managers::ContentManager>();
        // Unlocks in index order through the manager itself, which makes content_299 the last one.
        for (int i = 0; i < kUnlocked; ++i) manager->Unlock(Row(i));
    }

    // The result is dereferenced unchecked, so i must lie from 0 to kRows - 1. The reference
    // points to a row of config, so it must not outlive this object.
    const Model::Configs::ContentConfig& Row(int i) { return *config->ContentTable()->Item(Key(i)); }

    std::shared_ptr<::Config::ConfigManager> config =
        std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(), nullptr);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<Meta::Managers::ContentManager> manager;
};

// The last key unlocked: a walk of the list would pass every other key first.
void BM_ContentIsUnlocked(benchmark::State& state) {
    Content c;
    // Row 299 is fetched before the loop, which keeps building the key string and searching the
    // table out of the timing.
    const auto& row = c.Row(kUnlocked - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.manager->IsUnlocked(row));
    }
}
BENCHMARK(BM_ContentIsUnlocked);

// The opposite case, a key that was never unlocked. Row 399 lies beyond the 300 unlocked ones, so
// a walk of the list would have to pass them all before answering no.
void BM_ContentIsUnlockedLocked(benchmark::State& state) {
    Content c;
    const auto& row = c.Row(kRows - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.manager->IsUnlocked(row));
    }
}
BENCHMARK(BM_ContentIsUnlockedLocked);

}  // namespace

// A 50-item chest sequence (40 troops, 10 heroes, a summary) over the fake-timeline scene,
// headless: building and playing it, and the per-frame Update once it waits, with the heap
// allocations of each frame (the steps are made up front, so a frame should allocate none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/features/gacha/GachaSceneGameController.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Assets.h"

namespace {

using Sprite = std::shared_ptr<const Platform::Sprite>;
using Template = std::shared_ptr<const Platform::NodeTemplate>;

// Answers each icon request with a task that is already complete, so a sequence never waits on
// loading. Names are the config keys.
class Troops final : public Client::IGachaTroopsInfoResolver {
public:
    Client::Tasks::Task<Sprite> GetIconAsync(const Model::Configs::TroopsConfig*) override {
        return Client::Tasks::FromResult(icon);
    }
    std::string GetLocalizedName(const Model::Configs::TroopsConfig& troop) override { return troop.Key(); }
    // Points into this object, so the rarity is valid only as long as the resolver lives.
    const Client::Rarity* GetRarity(const Model::Configs::TroopsConfig&) override { return &rarity; }
    Sprite icon = std::make_shared<Platform::Sprite>();
    Client::Rarity rarity;
};

// Works as Troops does, with one shared empty model and one icon for every hero, whatever the
// skin.
class Heroes final : public Client::IGachaHeroInfoResolver {
public:
    Client::Tasks::Task<Template> GetHeroTemplateAsync(const Model::Configs::HeroConfig*,
                                                      const Model::Configs::HeroSkinConfig*) override {
        return Client::Tasks::FromResult(model);
    }
    Client::Tasks::Task<Sprite> GetIconAsync(const Model::Configs::HeroConfig*) override {
        return Client::Tasks::FromResult(icon);
    }
    std::string GetLocalizedName(const Model::Configs::HeroConfig& hero) override { return hero.Key(); }
    const Client::Rarity* GetRarity(const Model::Configs::HeroConfig&) override { return &rarity; }
    // A bound that grows with the level, so no table is needed: level 3 gives 30.
    int32_t BoundsForLevel(const Model::Configs::HeroConfig&, int32_t level) override { return level * 10; }
    Template model = std::make_shared<Platform::NodeTemplate>();
    Sprite icon = std::make_shared<Platform::Sprite>();
    Client::Rarity rarity;
};

class Nodes final : public Client::IGachaSceneNodeResolver {
public:
    Client::Tasks::Task<Template> LoadObjectAsync(const Model::Configs::ResourceBundleTemplateConfig*) override {
        // Makes a new empty template on each call, unlike the shared icons above, so every load
        // costs an allocation.
        return Client::Tasks::FromResult(Template(std::make_shared<Platform::NodeTemplate>()));
    }
};

// Sets up the scene and the drop lists once, so that Build can make any number of sequences from
// them. The member initializers run before the constructor body, which is why the body can already
// read config.
struct SceneBench {
    SceneBench() {
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = EMBER_SOURCE_DIR "/data/templates";
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
        engine = std::make_shared<Platform::HeadlessEngine>();
        Platform::Engine::Install(engine);
        Platform::RenderState::Install(std::make_shared<Platform::RenderState>(settings));
        Client::RegisterSettingsAssetTypes();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterGachaTypes();
        auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("Gacha/TestGachaScene"));
        // A plain pointer into the node the engine instantiated; the engine member has to stay
        // alive for as long as scene is used.
        scene = engine->Instantiate(*tmpl).GetComponent<Client::GachaSceneDefinition>().get();
        const char* troopKeys[] = {"footman_1", "footman_2", "archer_1", "archer_2"};
        // The keys repeat in turn, so the 40 troops are ten of each of the four; item 5 is
        // footman_2 again.
        for (int i = 0; i < 40; ++i) drop.push_back(config->TroopsLevelTable()->Item(troopKeys[i % 4]));
        const char* heroKeys[] = {"ember_knight", "ash_mage"};
        // The two heroes alternate, five of each.
        for (int i = 0; i < 10; ++i) {
            heroDrop.emplace_back(config->HeroTable()->Item(heroKeys[i % 2]), nullptr, 1, 0, 3, false);
        }
    }

    // The chest and its summary get the same drop lists and resolvers, so both cover the same 50
    // items. The caller owns the sequence and disposes of it; the scene is shared by every
    // sequence built here.
    std::unique_ptr<Client::GachaSceneGameController> Build() {
        auto sequence = std::make_unique<Client::GachaSceneGameController>(scene, troops, heroes, nodes);
        auto summary = std::make_shared<Client::GachaSummaryContent>(nullptr, nullptr, troops, heroes, drop, heroDrop);
        sequence->AddChest("campaign_chest_troops", drop, heroDrop, summary);
        return sequence;
    }

    // Declared before the drop lists, which are filled from its tables: members are destroyed in
    // reverse order, so the lists go first.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Platform::HeadlessEngine> engine;
    Client::GachaSceneDefinition* scene = nullptr;
    std::shared_ptr<Troops> troops = std::make_shared<Troops>();
    std::shared_ptr<Heroes> heroes = std::make_shared<Heroes>();
    std::shared_ptr<Nodes> nodes = std::make_shared<Nodes>();
    std::vector<Client::GachaDropBuilder::Troop> drop;
    std::vector<Client::GachaDropBuilder::Hero> heroDrop;
};

// Each iteration covers a sequence's whole life, from Build to Dispose. Loading the scene and the
// configs happens once, before the timing.
void BM_BuildAndPlay50ItemChest(benchmark::State& state) {
    SceneBench bench;
    for (auto _ : state) {
        auto sequence = bench.Build();
        sequence->Play();
        benchmark::DoNotOptimize(sequence->Current());
        sequence->Dispose();
        // Closes the engine's frame after Dispose, so that work left for the end of a frame does
        // not carry over into the next iteration.
        bench.engine->EndFrame();
    }
}
BENCHMARK(BM_BuildAndPlay50ItemChest);

// Build and Play run before the timing, and the loop then calls Update directly without running
// engine frames, so only the sequence's own work is measured.
void BM_UpdateOnceItWaits(benchmark::State& state) {
    SceneBench bench;
    auto sequence = bench.Build();
    sequence->Play();
    int64_t allocations = 0;
    for (auto _ : state) {
        // Read on both sides of Update alone, and for this thread only.
        const int64_t before = Bench::ThreadAllocations();
        sequence->Update();
        allocations += Bench::ThreadAllocations() - before;
    }
    // An average, so a rare allocation still shows as a fraction: 3 allocations over 300 updates
    // give 0.01.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // The sequence is disposed of while bench, which holds its scene and resolvers, is still
    // alive.
    sequence->Dispose();
}
BENCHMARK(BM_UpdateOnceItWaits);

}  // namespace

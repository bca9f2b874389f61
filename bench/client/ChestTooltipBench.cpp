// The chest tooltip of a reward chest with 100 troops over four rarities and a hero column:
// building the analysis from its weight tree and filling both columns, against a 16 ms frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "client/config/Globals.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/shop/OfferCardTypes.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/SceneNode.h"

namespace {

// Texts from the bundled tables.
class BundledTexts final : public Client::ILocalizationSource {
public:
    explicit BundledTexts(std::shared_ptr<Model::Configs::IConfigManager> configs)
        : configs_(std::move(configs)) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override { return configs_; }
    // The null leaves ConfigManager as the only way this source can supply texts.
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
};

using Meta::Managers::ChestProbability;
using Meta::Managers::HeroProbability;
using Meta::Managers::RarityProbability;
using Meta::Managers::TroopsProbability;

// Setup goes through process-wide slots (settings, engine, service locator, text source), so it
// runs once before the timed loop and the slots are reset or emptied after it. The loop itself
// covers only building the analysis from the ready tree and handing both columns to the tooltip.
void BM_RewardChestTooltip(benchmark::State& state) {
    Platform::PlatformSettings settings;
    settings.ResourcesFolder = std::string(EMBER_SOURCE_DIR) + "/data/templates";
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    Platform::Engine::Install(engine);
    Client::RegisterSettingsAssetTypes();
    Client::RegisterOfferCardTypes();
    auto storage =
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>());
    auto configs = std::make_shared<Config::ConfigManager>(storage, nullptr);
    Client::ServiceLocator::Instance().Register<Model::Configs::IConfigManager>(configs);
    BundledTexts texts(configs);
    // This has to come before SetProcessSource below: a first use of Globals any later would put
    // Globals in place of the bundled texts.
    static_cast<void>(Client::Globals::Instance());  // its first use installs itself as the source
    Client::Localization::SetProcessSource(&texts);

    // These lists and the hero below hold plain pointers to rows of the config tables, so configs
    // has to outlive the tree built from them.
    std::vector<const Model::Configs::RarityConfig*> rarities;
    for (auto&& [key, row] : *configs->RarityTable())
        rarities.push_back(row);
    std::vector<const Model::Configs::TroopsConfig*> troops;
    for (auto&& [key, row] : *configs->TroopsTable())
        troops.push_back(row);
    const Model::Configs::HeroConfig* hero = nullptr;
    // Takes whichever row the table yields first. An empty table leaves hero null.
    for (auto&& [key, row] : *configs->HeroTable()) {
        hero = row;
        break;
    }

    std::vector<RarityProbability<TroopsProbability>> tree;
    // The weights are 40, 30, 20 and 10, which add up to 100. The subtraction is done in size_t,
    // and r staying below 4 keeps it from wrapping. A table with fewer than four rarities gives a
    // smaller tree.
    for (size_t r = 0; r < 4 && r < rarities.size(); ++r) {
        RarityProbability<TroopsProbability> rarity(rarities[r], static_cast<int32_t>(40 - r * 10));
        // Indices run from 0 to 99 over the four rarities, and the modulo starts again at the
        // first troop when the table is shorter. With 60 troops, r = 2 and i = 15 gives 65, which
        // becomes troop 5. The last argument climbs from 1 to 25 within each rarity, so the
        // entries differ in weight.
        for (int i = 0; i < 25; ++i)
            rarity.Probabilities.emplace_back(troops[(r * 25 + i) % troops.size()], 1, 1 + i);
        tree.push_back(std::move(rarity));
    }
    // The hero column is the smallest one possible, one rarity with one hero. It is built once,
    // outside the loop, so its construction is not timed.
    RarityProbability<HeroProbability> heroRarity(rarities.back(), 1);
    heroRarity.Probabilities.emplace_back(hero, 1);
    const ChestProbability<HeroProbability> heroes({heroRarity});

    auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        engine->LoadResource("UI/Shop/UIChestTooltip"));
    auto& node = engine->Instantiate(*original);
    auto tooltip = node.GetComponent<Client::UIChestTooltip>();
    for (auto _ : state) {
        // Built anew on each pass because the construction is part of the measured cost. The tree
        // is passed without a move, so each pass starts from the same input.
        const ChestProbability<TroopsProbability> analysis(tree);
        tooltip->SetContent(1, &analysis, 3, &heroes);
        benchmark::DoNotOptimize(tooltip->Entries(1).size());
    }
    // The source set above is a pointer to the local texts, so it has to be replaced before this
    // function returns.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::ServiceLocator::Instance().Wipe();
    Platform::Engine::Install(nullptr);
}

}  // namespace

BENCHMARK(BM_RewardChestTooltip)->Unit(benchmark::kMicrosecond);

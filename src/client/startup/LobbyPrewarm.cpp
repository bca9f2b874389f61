/*
 * Queues small steps on a FramePrewarm so that templates, settings and table rows are already read
 * when the lobby's managers or a battle's set-up ask for them. Both functions only queue: the
 * reading happens later, when a step runs. As services and tables may change in between, the steps
 * hold weak references and row keys instead of owners and row pointers, and do nothing when their
 * target has gone. Steps that fetch a settings instance drop the result, since the read itself is
 * what counts.
 */
#include "client/startup/LobbyPrewarm.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/world/CharacterGroup.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/FindService.h"
#include "client/core/FramePrewarm.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/Engine.h"

namespace Client::Startup {

using Meta::Core::ServiceLocation::IServiceLocator;
using Model::Configs::ResourceBundleTemplateConfig;

namespace {

using Configs = Model::Configs::IConfigManager;

// The row under the key when the step runs, not a row held since the steps were made: the
// tables may be read anew meanwhile.
template <class Table>
auto RowOf(Table* table, const std::string& key) -> std::remove_reference_t<decltype(table->Item(key))> {
    // A missing table or key gives null, which the callers skip. The key is checked first, so Item
    // is asked only for rows that are there.
    return table != nullptr && table->ContainsKey(key) ? table->Item(key) : nullptr;
}

}  // namespace

void AddLobbyManagersPrewarm(FramePrewarm& prewarm, IServiceLocator& locator) {
    const auto templates = FindService<BundlesTemplateService>(locator);
    const auto configs = FindService<Configs>(locator);
    // Without both services nothing at all is queued here, not even the settings steps that need
    // neither.
    if (!templates || !configs) return;
    // Weak, so that steps still waiting in the queue don't keep the services alive.
    const std::weak_ptr<BundlesTemplateService> weakTemplates = templates;
    const std::weak_ptr<Configs> weakConfigs = configs;
    // Their component types first, as the factories register them before they read.
    prewarm.Add([] {
        RegisterViewTypes();
        RegisterAbilityViewSettingsTypes();
    });
    // Accepts null, so steps can pass on a lookup or a settings value without checking it. The
    // loaded node is dropped; the call is made for its effect on the template service.
    const auto load = [weakTemplates](const ResourceBundleTemplateConfig* config) {
        if (auto held = weakTemplates.lock(); held && config != nullptr) static_cast<void>(held->LoadSceneNode(config));
    };
    // Takes prewarm by reference, which is fine because add runs only inside this function; the
    // queued step itself captures load, the weak configs and a copy of the key. Rows without a
    // template are dropped now and cost no step.
    const auto add = [&prewarm, load, weakConfigs](const ResourceBundleTemplateConfig* config) {
        if (config == nullptr) return;
        prewarm.Add([load, weakConfigs, key = config->Key()] {
            if (auto held = weakConfigs.lock()) load(RowOf(held->ResourceBundleTemplateTable(), key));
        });
    };
    // The set of rows is fixed here: a row that appears after this call gets no step, and one that
    // disappears is skipped by RowOf. A troop with both templates takes two steps, one for each
    // side.
    for (const Model::Configs::TroopsConfig* row : configs->TroopsTable()->Values()) {
        add(row->PlayerTemplateRef());
        add(row->EnemyTemplateRef());
    }
    prewarm.Add([load] { load(HexSettings::Instance()->SummonResource()); });
    // Both groups' views are loaded in this single step, unlike the troops' templates.
    prewarm.Add([load] {
        const auto golem = FireGolemSettings::Instance();
        for (const auto group : {Battle::CharacterGroup::Player, Battle::CharacterGroup::Enemy}) {
            load(golem->GetView2ForCharacterGroup(group));
        }
    });
    for (const Model::Configs::HeroSkinConfig* row : configs->HeroSkinTable()->Values()) add(row->BattleTemplateRef());
    for (const Model::Configs::BossConfig* row : configs->BossTable()->Values()) add(row->BattleTemplateRef());
    // Registration and the first read share a step, so no other step can fall between them.
    prewarm.Add([] {
        RegisterSettingsAssetTypes();
        static_cast<void>(BattleConfigManagerClient::Instance());
    });
    // The settings the view service, the crowd's dust, the health bars, the cells and the
    // buttons read when the managers start.
    prewarm.Add([] { static_cast<void>(PowerJumpSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(SpiritSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(ResurrectionSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(WaterPuddlesSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(StormCloudSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(DustSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(HealthBarSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(CellVisualizerSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(UIButtonStyleSwitcherContents::Instance()); });
}

// The first five steps need no config service and are queued before it is looked up, so they run
// even when it is missing. The remaining steps walk its tables.
void AddBattleSetUpPrewarm(FramePrewarm& prewarm, IServiceLocator& locator) {
    prewarm.Add([] { static_cast<void>(Platform::Engine::Current()->LoadResource(CameraSettings::ResourcePath)); });
    prewarm.Add([] { static_cast<void>(ConfigArmyFieldTutorial::Instance()); });
    prewarm.Add([] { static_cast<void>(Gameplay::HeroPointsSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(PlayerAbilityAutoUse::Instance()); });
    prewarm.Add([] { static_cast<void>(Products::Instance()); });
    const auto configs = FindService<Configs>(locator);
    if (!configs) return;
    const std::weak_ptr<Configs> weakConfigs = configs;
    // One step covers the ability lists of all troop levels, ahead of the row steps below.
    prewarm.Add([weakConfigs] {
        if (auto held = weakConfigs.lock()) Model::Configs::TroopsLevelConfig::ListAbilitiesOfAll(*held);
    });
    // The level tables the army factories read for each squad and hero, a row a step: each
    // row's first read walks the whole level table.
    for (const Model::Configs::TroopsConfig* row : configs->TroopsTable()->Values()) {
        // The key is copied into the step and the row looked up again when it runs. A released
        // service or a removed row gives a null troop, and the step ends without reading.
        prewarm.Add([weakConfigs, key = row->Key()] {
            auto held = weakConfigs.lock();
            if (const auto* troop = held ? RowOf(held->TroopsTable(), key) : nullptr) {
                static_cast<void>(troop->Levels());
                static_cast<void>(troop->LevelStats());
            }
        });
    }
    for (const Model::Configs::HeroConfig* row : configs->HeroTable()->Values()) {
        prewarm.Add([weakConfigs, key = row->Key()] {
            auto held = weakConfigs.lock();
            // As with the troops, held stays locked for the whole step, so the hero row can't lose
            // its tables between the two reads.
            if (const auto* hero = held ? RowOf(held->HeroTable(), key) : nullptr) {
                static_cast<void>(hero->Levels());
                static_cast<void>(hero->LevelStats());
            }
        });
    }
}

}  // namespace Client::Startup

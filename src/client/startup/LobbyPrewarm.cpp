#include "client/startup/LobbyPrewarm.h"

#include <memory>
#include <vector>

#include "battle/world/CharacterGroup.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/FindService.h"
#include "client/core/FramePrewarm.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/Engine.h"

namespace Client::Startup {

using Meta::Core::ServiceLocation::IServiceLocator;
using Model::Configs::ResourceBundleTemplateConfig;

void AddLobbyManagersPrewarm(FramePrewarm& prewarm, IServiceLocator& locator) {
    auto templates = FindService<BundlesTemplateService>(locator);
    auto configs = FindService<Model::Configs::IConfigManager>(locator);
    if (!templates || !configs) return;
    // Their component types first, as the factories register them before they read.
    prewarm.Add([] {
        RegisterViewTypes();
        RegisterAbilityViewSettingsTypes();
    });
    const auto add = [&prewarm, templates](const ResourceBundleTemplateConfig* config) {
        if (config != nullptr) prewarm.Add([templates, config] { static_cast<void>(templates->LoadSceneNode(config)); });
    };
    for (const Model::Configs::TroopsConfig* row : configs->TroopsTable()->Values()) {
        add(row->PlayerTemplateRef());
        add(row->EnemyTemplateRef());
    }
    prewarm.Add([templates] {
        if (const auto* sheep = HexSettings::Instance()->SummonResource()) static_cast<void>(templates->LoadSceneNode(sheep));
    });
    prewarm.Add([templates] {
        const auto golem = FireGolemSettings::Instance();
        for (const auto group : {Battle::CharacterGroup::Player, Battle::CharacterGroup::Enemy}) {
            if (const auto* view = golem->GetView2ForCharacterGroup(group)) static_cast<void>(templates->LoadSceneNode(view));
        }
    });
    for (const Model::Configs::HeroSkinConfig* row : configs->HeroSkinTable()->Values()) add(row->BattleTemplateRef());
    for (const Model::Configs::BossConfig* row : configs->BossTable()->Values()) add(row->BattleTemplateRef());
    prewarm.Add([] {
        RegisterSettingsAssetTypes();
        static_cast<void>(BattleConfigManagerClient::Instance());
    });
}

void AddBattleSetUpPrewarm(FramePrewarm& prewarm, IServiceLocator& locator) {
    prewarm.Add([] { static_cast<void>(Platform::Engine::Current()->LoadResource(CameraSettings::ResourcePath)); });
    prewarm.Add([] { static_cast<void>(ConfigArmyFieldTutorial::Instance()); });
    prewarm.Add([] { static_cast<void>(Gameplay::HeroPointsSettings::Instance()); });
    prewarm.Add([] { static_cast<void>(PlayerAbilityAutoUse::Instance()); });
    prewarm.Add([] { static_cast<void>(Products::Instance()); });
    std::weak_ptr<Model::Configs::IConfigManager> configs = FindService<Model::Configs::IConfigManager>(locator);
    prewarm.Add([configs] {
        if (auto manager = configs.lock()) Model::Configs::TroopsLevelConfig::ListAbilitiesOfAll(*manager);
    });
    // The level tables the army factories read for each squad and hero, a row a step: each
    // row's first read walks the whole level table.
    auto manager = configs.lock();
    if (!manager) return;
    for (const Model::Configs::TroopsConfig* row : manager->TroopsTable()->Values()) {
        prewarm.Add([configs, row] {
            if (!configs.lock()) return;
            static_cast<void>(row->Levels());
            static_cast<void>(row->LevelStats());
        });
    }
    for (const Model::Configs::HeroConfig* row : manager->HeroTable()->Values()) {
        prewarm.Add([configs, row] {
            if (!configs.lock()) return;
            static_cast<void>(row->Levels());
            static_cast<void>(row->LevelStats());
        });
    }
}

}  // namespace Client::Startup

/*
 * Prepares the services that a location test runs on and turns template rows into node templates
 * read from disk. SetUp starts from an empty locator and bus, registers the fakes under their
 * interface types and then adds the LocationManager. When a template is wanted, the row's path is
 * put in lower case and looked up in the store. TearDown undoes this in reverse, leaving the
 * engine until last.
 */
#include "client/battle/locations/LocationFixture.h"

#include <algorithm>
#include <cctype>

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "platform/resources/Assets.h"

namespace Client::Tests {

FolderTemplates::FolderTemplates(const std::string& folder) : store_(folder) {}

std::shared_ptr<const Platform::NodeTemplate> FolderTemplates::LoadSceneNode(
    const Model::Configs::ResourceBundleTemplateConfig* config) {
    std::string path = config->Path().value_or("");
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Noted before the load, so a template that cannot be loaded is still listed as asked for.
    Loads.push_back(config->Key());
    // Gives null when the loaded resource is not a node template.
    return std::dynamic_pointer_cast<const Platform::NodeTemplate>(store_.Load(path));
}

const Model::Configs::CampaignLocationSkinConfig* FakeSkins::GetSelectedCampaignSkin() {
    return config_.CampaignLocationSkinTable()->Item(CampaignSkin);
}

const Model::Configs::ResourceBundleTemplateConfig* FakeSkins::Row(const std::string& key) const {
    return config_.ResourceBundleTemplateTable()->Item(key);
}

void LocationFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    Platform::RegisterPlatformSceneComponentTypes();
    // Clears what an earlier test may have left registered or subscribed.
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    auto& locator = ServiceLocator::Instance();
    templates_ = std::make_shared<FolderTemplates>(EMBER_SOURCE_DIR
                                                   "/tests/client/battle/locations/fixture/templates");
    skins_ = std::make_shared<FakeSkins>(*config_.Manager());
    wrap_ = std::make_shared<RecordingLocationWrap>();
    battle_ = std::make_shared<FakeBattleService>();
    missions_ = std::make_shared<FakeMissions>();
    locator.Register<Battle::ILocationSkinService>(std::shared_ptr<Battle::ILocationSkinService>(skins_));
    locator.Register<Battle::LocationWrap>(std::shared_ptr<Battle::LocationWrap>(wrap_));
    locator.Register<Battle::IBossManager>(
        std::shared_ptr<Battle::IBossManager>(std::make_shared<FakeBossManager>()));
    locator.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
    locator.Register<IMissionsManager2Client>(std::shared_ptr<IMissionsManager2Client>(missions_));
    // Registered last, when the services it may look up are already in the locator.
    locator.Register<LocationManager>(std::make_shared<LocationManager>(templates_));
    manager_ = locator.GetInstance<LocationManager>();
}

void LocationFixture::TearDown() {
    // Lets go of the fixture's own reference first, so it does not keep the manager alive once its
    // services are gone.
    manager_.reset();
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    HeadlessEngineFixture::TearDown();
}

}  // namespace Client::Tests

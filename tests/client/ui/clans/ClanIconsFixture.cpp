/*
 * Prepares what clan screens need in a test: icon bundles on disk with the services that deliver
 * them, and the player's clan services in the locator. The installed bundles are taken out first,
 * the icons are copied, and only then is a new bundles object created over the filled folder.
 */
#include "ClanIconsFixture.h"

#include <filesystem>

#include "client/features/arena/PvpRegionManager.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "platform/resources/AssetBundles.h"

namespace ClanTesting {

std::shared_ptr<Platform::AssetBundles> InstallClanIcons(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                                         Model::Configs::IConfigManager* configs) {
    auto previous = Platform::AssetBundles::Install(nullptr);
    std::filesystem::create_directories(Platform::AssetBundles::Folder());
    // The copy has no overwrite option, so it throws if a file of the same name is already in the
    // target folder.
    std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / "icons",
                          Platform::AssetBundles::Folder() / "icons", std::filesystem::copy_options::recursive);
    Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
    // Aliasing an empty pointer gives a shared_ptr that owns nothing: the caller keeps ownership,
    // and configs must outlive the delivery service whose source captures it.
    const std::shared_ptr<Model::Configs::IConfigManager> shared(std::shared_ptr<void>{}, configs);
    locator.Register<Client::AssetDeliveryService>(
        std::make_shared<Client::AssetDeliveryService>(Client::GameDataSource([shared] { return shared; })));
    locator.Register<Client::BundlesSpriteService>(std::make_shared<Client::BundlesSpriteService>());
    return previous;
}

void RegisterPlayerClanServices(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator.Register<Client::ClanMyClanService>();
    locator.Register<Client::ClanInfoService>();
    locator.Register<Client::ClanMembersService>();
    locator.Register<Client::Arena::PvpRegionManager>();
    locator.GetInstance<Client::Arena::PvpRegionManager>()->SetRegion("DE");
}

}  // namespace ClanTesting

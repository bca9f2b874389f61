#pragma once
// The clan flag's symbols come from the icons bundle: copies it into the test's package
// folder and registers the asset delivery and sprite services over the fixture's game data.

#include <memory>

#include "config/IConfigManager.h"
#include "services/IServiceLocator.h"

namespace Platform {
class AssetBundles;
}

namespace ClanTesting {

// Returns the bundles installed before, to put back afterwards.
std::shared_ptr<Platform::AssetBundles> InstallClanIcons(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                                         Model::Configs::IConfigManager* configs);

// The player's clan, its info and members, and the arena region "DE", which the clan
// screens all read.
void RegisterPlayerClanServices(Meta::Core::ServiceLocation::IServiceLocator& locator);

}  // namespace ClanTesting

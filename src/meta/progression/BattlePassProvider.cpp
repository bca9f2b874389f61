/*
 * Each method looks the battle pass up by type through the locator extension and passes the call
 * on to what it finds; the lookup runs anew on every call, so no pass is held here between calls.
 */
#include "meta/progression/BattlePassProvider.h"

#include "meta/progression/ServiceLocatorExtensions.h"

namespace Meta::Managers {

using Core::ServiceLocation::ServiceLocatorExtensions;

int32_t BattlePassProvider::GetExperienceRequiredForNextLevels(const std::string& battlePassType, int32_t levels) {
    return ServiceLocatorExtensions::GetBattlePass(serviceLocator_, battlePassType)
        ->GetExperienceRequiredForNextLevels(levels);
}

void BattlePassProvider::Upgrade(const std::string& battlePassType, int32_t extraLevels) {
    ServiceLocatorExtensions::GetBattlePass(serviceLocator_, battlePassType)->Upgrade(extraLevels);
}

Core::PlacementTokenPtr BattlePassProvider::Placement(const std::string& battlePassType) {
    return ServiceLocatorExtensions::GetBattlePass(serviceLocator_, battlePassType)->Placement();
}

}  // namespace Meta::Managers

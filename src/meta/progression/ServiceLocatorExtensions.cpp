/*
 * Turns a battle pass type id into the manager that runs that pass. The id is compared with the
 * two type ids of the config manager's alias row, and the matching manager is fetched from the
 * service locator. A missing service, a missing alias row and an id matching neither raise three
 * different exceptions, so the caller never gets a null pointer.
 */
#include "meta/progression/ServiceLocatorExtensions.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassTypeConfig.h"

namespace Meta::Core::ServiceLocation {

namespace {

template <class T>
std::shared_ptr<T> Required(IServiceLocator& serviceLocator) {
    std::shared_ptr<T> service = serviceLocator.GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " + Ember::TypeName<T>() + ".");
    }
    return service;
}

}  // namespace

std::shared_ptr<Managers::AbstractBattlePassManager> ServiceLocatorExtensions::GetBattlePass(
    IServiceLocator& serviceLocator, const std::string& battlePassType) {
    Model::Configs::AliasConfig* alias = Required<Model::Configs::IConfigManager>(serviceLocator)->Alias();
    if (alias == nullptr) {
        throw Ember::NullReferenceException("The config manager has no alias row.");
    }
    // Tested first: if both alias ids held the same text, the normal manager would be returned.
    if (battlePassType == alias->BattlepassNormalTypeId()) {
        return Required<Managers::BattlePassManager>(serviceLocator);
    }
    if (battlePassType == alias->BattlepassArenaTypeId()) {
        return Required<Managers::BattlePassArenaManager>(serviceLocator);
    }
    throw Ember::ArgumentException("Invalid battle pass type: " + battlePassType);
}

std::shared_ptr<Managers::AbstractBattlePassManager> ServiceLocatorExtensions::GetBattlePass(
    IServiceLocator& serviceLocator, const Model::Configs::BattlepassTypeConfig& battlePassType) {
    return GetBattlePass(serviceLocator, battlePassType.Key());
}

}  // namespace Meta::Core::ServiceLocation

#pragma once
// The battle's composition root: which services and systems a battle has, how each is made,
// and the order the systems run in. No game logic lives here.

#include <memory>

#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/PoolAllocator.h"
#include "battle/kernel/Services.h"

namespace Meta::Core::ServiceLocation {
class ServiceLocatorCore;
}

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class BattleConfigsContainer;
class IBattleConfigManagerDataProvider;

class Dependencies {
public:
    using ServiceLocatorCore = Meta::Core::ServiceLocation::ServiceLocatorCore;

    // Systems, services and the ability wiring tables, in their fixed order. Leaves the
    // logger, config manager, job factory, bus, movement, animation, report and battle
    // services to the host.
    static void Register(ServiceLocatorCore& locator);

    // The eight shared-data registries, each read through the registered data provider.
    static void RegisterSharedDataRegistries(ServiceLocatorCore& locator);

    // A new T on every call.
    template <class T>
    static std::shared_ptr<T> Create() {
        return std::make_shared<T>();
    }

    // A new T from the shared pool, for what a battle makes on every shot.
    template <class T>
    static std::shared_ptr<T> CreatePooled() {
        return std::allocate_shared<T>(PoolAllocator<T>::Shared());
    }

private:
    static void RegisterSystems(ServiceLocatorCore& locator);
    static void RegisterBattleServices(ServiceLocatorCore& locator);
    static void RegisterProjectileBehaviourFactory(ServiceLocatorCore& locator);
    static void RegisterSpecialAbilityServices(ServiceLocatorCore& locator);
    static void RegisterMachineStatesFactory(ServiceLocatorCore& locator);
    static void RegisterDefaultAbilityServices(ServiceLocatorCore& locator);
    static void RegisterAttackCriteriaFactory(ServiceLocatorCore& locator);
    static void RegisterAbilityCooldownProviders(ServiceLocatorCore& locator);
};

// One headless battle on a fresh locator (server, regression runner, shadow re-simulation).
class ServerDependencies {
public:
    using ServiceLocatorCore = Meta::Core::ServiceLocation::ServiceLocatorCore;

    static void CreateBattle(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                             std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                             const BattleConfigsContainer& configsContainer,
                             std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory);

    static void CreateBattle(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                             std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                             std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider,
                             std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory);

private:
    static void RegisterInternal(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                 std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                 std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory);
};

}  // namespace Battle

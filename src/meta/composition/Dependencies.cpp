/*
 * Assembles the meta layer's service registrations from row tables. ManagerRows joins four batches
 * into one ordered list; RegisterManagers registers that whole list, while the per-area functions
 * filter it by group and leave existing entries alone. Both paths end in the bridges, which are
 * factories and a provider registered outside the rows. RegisterMeta runs criteria processors,
 * managers and commands in sequence on one locator.
 */
#include "meta/composition/Dependencies.h"

#include <memory>
#include <vector>

#include "meta/composition/RegistrationRows.h"
#include "meta/economy/PlayerWalletManager.h"
#include "meta/economy/ShopOfferFactory.h"
#include "meta/modes/ModesServices.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/BattlePassProvider.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"

namespace Meta::Dependencies {

namespace {

using Core::ServiceLocation::IService;
using Core::ServiceLocation::IServiceLocator;
using Core::ServiceLocation::ServiceType;
using namespace Managers;

using Rows::Group;
using Rows::ManagerRow;

// Registration order is behaviour (tear-down and first-resolution order follow it): keep it.
const std::vector<ManagerRow>& ManagerRows() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls see the same rows. The batches must be appended from 1 to 4, as
    // their sequence is the registration order.
    static const std::vector<ManagerRow> rows = [] {
        std::vector<ManagerRow> all;
        Rows::AppendManagerRows1(all);
        Rows::AppendManagerRows2(all);
        Rows::AppendManagerRows3(all);
        Rows::AppendManagerRows4(all);
        return all;
    }();
    return rows;
}

void RegisterRow(IServiceLocator& serviceLocator, const ManagerRow& row, bool unlessPresent) {
    if (unlessPresent) {
        serviceLocator.TryRegister(row.Key, row.Constructor);
    } else {
        serviceLocator.RegisterConstructor(row.Key, row.Constructor);
    }
    // Aliases are added in both modes and point at the key, not at the constructor, so when an
    // existing entry was kept the interfaces lead to that entry.
    for (const ServiceType& alias : row.Interfaces) {
        serviceLocator.RegisterInterface(alias, row.Key);
    }
}

std::shared_ptr<IPlayerWalletManager> MakeServerWallet() {
    return std::make_shared<PlayerWalletManager>();
}

std::shared_ptr<IService> MakeBattlePassProvider(IServiceLocator& serviceLocator) {
    return std::make_shared<BattlePassProvider>(serviceLocator);
}

// The bridges as the fixtures' groups had them: the quest checker factory with every group,
// the shop offer factory with the economy, the pass provider with the progression.
void RegisterGroupBridges(IServiceLocator& serviceLocator, Group group) {
    // RegisterLayerBridges comes through here twice, and a fixture may register several areas, so
    // a repeat has to be tolerated: TryRegister leaves the first factory in place.
    serviceLocator.TryRegister<CriteriaCheckerFactory>();
    serviceLocator.RegisterInterface<ICriteriaCheckerFactory, CriteriaCheckerFactory>();
    if (group == Group::Economy) {
        serviceLocator.TryRegister<ShopOfferFactory>();
        serviceLocator.RegisterInterface<IShopOfferFactory, ShopOfferFactory>();
    }
    if (group == Group::Progression) {
        // The lambda holds the locator by reference and runs later, when the provider is built, so
        // the locator must still exist then.
        serviceLocator.TryRegister(ServiceType::Of<IBattlePassProvider>(),
                                   [&serviceLocator] { return MakeBattlePassProvider(serviceLocator); });
    }
}

// Keeps the relative order of the full list. No area function passes Group::State, so rows such as
// RandomManager and CounterService come in through RegisterManagers and not through a fixture's
// area call.
void RegisterGroup(IServiceLocator& serviceLocator, Group group) {
    for (const ManagerRow& row : ManagerRows()) {
        if (row.Of == group) {
            RegisterRow(serviceLocator, row, true);
        }
    }
    RegisterGroupBridges(serviceLocator, group);
}

}  // namespace

void RegisterCriteriaProcessors(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    Rows::RegisterCriteriaProcessors1(serviceLocator);
    Rows::RegisterCriteriaProcessors2(serviceLocator);
    Rows::RegisterCriteriaProcessors3(serviceLocator);
}

const std::vector<Core::ServiceLocation::ServiceType>& ManagerKeys() {
    static const std::vector<ServiceType> keys = [] {
        std::vector<ServiceType> all;
        for (const ManagerRow& row : ManagerRows()) {
            // One key per row: interface aliases and bridge entries are not in this list.
            all.push_back(row.Key);
        }
        return all;
    }();
    return keys;
}

void RegisterManagers(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    for (const ManagerRow& row : ManagerRows()) {
        RegisterRow(serviceLocator, row, false);
    }
    RegisterLayerBridges(serviceLocator);
}

void RegisterLayerBridges(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Two calls cover both conditional bridges; the criteria checker factory, which does not
    // depend on the group, already comes with the first.
    RegisterGroupBridges(serviceLocator, Group::Economy);
    RegisterGroupBridges(serviceLocator, Group::Progression);
}

void RegisterEconomy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Economy);
}

void RegisterOffers(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Offers);
}

void RegisterProgression(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Progression);
}

void RegisterPlayer(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Player);
}

void RegisterArmy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Army);
}

void RegisterModes(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Modes);
}

// RegisterMeta does not call this, so a host that wants the plain wallet has to call it as well.
void RegisterServerWallet(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.Register<IPlayerWalletManager>(
        std::function<std::shared_ptr<IPlayerWalletManager>()>(&MakeServerWallet));
}

void RegisterMeta(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessors(serviceLocator);
    RegisterManagers(serviceLocator);
    CommandProcessor::CommandsRegistration::RegisterCommands(serviceLocator);
}

}  // namespace Meta::Dependencies

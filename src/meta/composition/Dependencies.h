#pragma once
// The meta rules' registrations in the service locator.

#include <vector>

#include "meta/progression/criteria/CriteriaProcessors.h"
#include "services/IServiceLocator.h"

namespace Meta::Dependencies {

// One singleton of the processor, also served to checkers asking for their kind's interface.
template <class TCriteriaChecker, class TProcessor>
void RegisterCriteriaProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.Register<TProcessor>();
    serviceLocator.RegisterInterface<Managers::ICriteriaProcessor<TCriteriaChecker>, TProcessor>();
}

template <class T>
void RegisterBasicCriteriaProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessor<T, Managers::BasicCriteriaProcessor<T>>(serviceLocator);
}

template <class TCriteriaChecker, class TEvent>
void RegisterEventCriteriaProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessor<TCriteriaChecker, Managers::EventCriteriaProcessor<TCriteriaChecker, TEvent>>(
        serviceLocator);
}

template <class TCriteriaChecker>
void RegisterEventCriteriaProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessor<TCriteriaChecker, Managers::EventManyCriteriaProcessor<TCriteriaChecker>>(
        serviceLocator);
}

// The quest criteria processors, one row per criteria kind, in their fixed order.
void RegisterCriteriaProcessors(Core::ServiceLocation::IServiceLocator& serviceLocator);

// The meta services, one row each in their fixed order, each keyed by its class (the processor,
// the state hash and the reward manager by their interface only); the service interfaces
// resolve to those same entries. Then the layer bridges.
void RegisterManagers(Core::ServiceLocation::IServiceLocator& serviceLocator);
// The keys of RegisterManagers' rows, in order.
const std::vector<Core::ServiceLocation::ServiceType>& ManagerKeys();

// How the game-data rows, which cannot see the features, make quest checkers, shop offers and
// reach a battle pass by type. Each unless already registered.
void RegisterLayerBridges(Core::ServiceLocation::IServiceLocator& serviceLocator);

// The whole meta into a locator the host has prepared: the criteria processors, the services,
// then one processor per command. Builds nothing; a second call fails at its first row.
void RegisterMeta(Core::ServiceLocation::IServiceLocator& serviceLocator);

// The wallet as the game server registers it: a plain PlayerWalletManager (the client
// registers its own subclass).
void RegisterServerWallet(Core::ServiceLocation::IServiceLocator& serviceLocator);

// Parts of the service rows for fixtures that stand up one feature area: each row unless
// already registered (a fixture may bring its own), with its interfaces and the bridges that
// area uses.
void RegisterEconomy(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterOffers(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterProgression(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterPlayer(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterArmy(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterModes(Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace Meta::Dependencies

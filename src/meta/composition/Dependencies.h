#pragma once
// The meta rules' registrations in the service locator.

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

// Every criteria kind's processor, then the checker factory the criterion rows use.
void RegisterCriteriaProcessors(Core::ServiceLocation::IServiceLocator& serviceLocator);

// The wallet's companions, the reward manager, the named rewards, the reward sprites, the
// campaign chests and the subscriptions (also as IVipService).
void RegisterEconomy(Core::ServiceLocation::IServiceLocator& serviceLocator);
// The offer registry (also as IOfferService), the one-time offers (also as
// IOneTimeOfferService) and the offer payout; apart so that a fixture may bring its own registry.
void RegisterOffers(Core::ServiceLocation::IServiceLocator& serviceLocator);
// The wallet as the game server's composition registers it: a plain PlayerWalletManager (the
// client registers its own subclass).
void RegisterServerWallet(Core::ServiceLocation::IServiceLocator& serviceLocator);

// The content manager, the scheduler, the daily loss limit, the midnight event, the game
// counters, the two battle passes (also by type, as IBattlePassProvider) and the quests, with the glory
// road and Bramble Siege services they call. The host brings the quest point watcher and the
// arena pass validator.
void RegisterProgression(Core::ServiceLocation::IServiceLocator& serviceLocator);
// The player manager (also as IPlayerManager) and the formation and idle-income services a
// level change reaches.
void RegisterPlayer(Core::ServiceLocation::IServiceLocator& serviceLocator);
// The squads: the squad lists (also as ISquadsManager), the grid, the card look-ups and grants,
// merging and placement.
void RegisterArmy(Core::ServiceLocation::IServiceLocator& serviceLocator);
// The game modes' services: the expedition map.
void RegisterModes(Core::ServiceLocation::IServiceLocator& serviceLocator);

// The whole meta into a locator the host has prepared: the criteria processors, then one
// processor per command. Builds nothing; a second call fails at its first row.
void RegisterMeta(Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace Meta::Dependencies

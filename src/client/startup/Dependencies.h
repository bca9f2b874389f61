#pragma once
// The client's composition root: every client service is registered here, in a fixed order,
// around the meta layer's own registrations. Order is behaviour (first resolution decides
// Initialize and bus subscription order), so each step is a table of rows kept as data.
// Registration runs once per process.

#include <string_view>
#include <vector>

#include "services/IServiceLocator.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Net {
class ServiceAddressPolicy;
}

namespace Client::Entry {

// Where the clients may send the player's token: the configured auth and handshake hosts (the
// settings winning over the credentials row) and the setting "network.AllowedServiceHosts".
Net::ServiceAddressPolicy ClientAddressPolicy();

// One row of a registration step: the service's name and what registers it.
struct RegistrationRow {
    std::string_view Name;
    void (*Register)(Meta::Core::ServiceLocation::IServiceLocator& locator) = nullptr;
};
using RegistrationTable = std::vector<RegistrationRow>;

class Dependencies {
public:
    using IServiceLocator = Meta::Core::ServiceLocation::IServiceLocator;
    using ServiceLocatorCore = Meta::Core::ServiceLocation::ServiceLocatorCore;

    // On the program's locator.
    static void RegisterSaveService();
    static void RegisterServerServices();
    static void RegisterServices();
    static void RegisterGameplayServices();

    // On a given locator (tests).
    static void RegisterSaveService(IServiceLocator& locator);
    static void RegisterServerServices(IServiceLocator& locator);
    static void RegisterServices(IServiceLocator& locator);
    static void RegisterMail(IServiceLocator& locator);
    static void RegisterRoulette(IServiceLocator& locator);
    static void RegisterBattlePass(IServiceLocator& locator);
    static void RegisterRace(IServiceLocator& locator);
    static void RegisterGameplayServices(ServiceLocatorCore& locator);
    static void RegisterBattleServicesClient(IServiceLocator& locator);

    // The rows of each step, in order.
    static const RegistrationTable& SaveServiceRows();
    static const RegistrationTable& ServerServicesRows();
    static const RegistrationTable& ServicesRows();
    static const RegistrationTable& MailRows();
    static const RegistrationTable& RouletteRows();
    static const RegistrationTable& BattlePassRows();
    static const RegistrationTable& RaceRows();
    static const RegistrationTable& BattleServicesClientRows();

    // Runs the rows in order.
    static void Run(const RegistrationTable& rows, IServiceLocator& locator);
};

// The click actions of the lobby offer placements, one instance per placement config type.
class MetaOfferUIClickDependencies {
public:
    static void Register(Meta::Core::ServiceLocation::IServiceLocator& locator);
    static const RegistrationTable& Rows();
};

// An empty hook: nothing calls it.
class MetaCommandsWrapper {
public:
    static void Wrap(Meta::Core::ServiceLocation::IServiceLocator& locator);
};

}  // namespace Client::Entry

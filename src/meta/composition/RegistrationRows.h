#pragma once
// The rows behind Dependencies' RegisterCriteriaProcessors and RegisterManagers, cut into
// consecutive slices compiled apart: each row instantiates its service, which is costly to compile.

#include <memory>
#include <type_traits>
#include <vector>

#include "services/IServiceLocator.h"

namespace Meta::Dependencies::Rows {

// The fixture-facing groups a row belongs to; the composition itself ignores them.
enum class Group { State, Economy, Offers, Progression, Player, Army, Modes, Lifecycle };

// One meta service: its key, how it is built, and the service interfaces that resolve to it.
struct ManagerRow {
    Core::ServiceLocation::ServiceType Key;
    Core::ServiceLocation::ServiceConstructor Constructor;
    Group Of;
    std::vector<Core::ServiceLocation::ServiceType> Interfaces;
};

template <class T>
std::shared_ptr<Core::ServiceLocation::IService> Make() {
    return std::make_shared<T>();
}

template <class T, class... TInterfaces>
ManagerRow ByClass(Group group) {
    using Core::ServiceLocation::ServiceType;
    return ManagerRow{ServiceType::Of<T>(), &Make<T>, group, {ServiceType::Of<TInterfaces>()...}};
}

// Keyed by the interface alone, built as TImplementation.
template <class TInterface, class TImplementation>
ManagerRow ByInterface(Group group) {
    static_assert(std::is_base_of_v<TInterface, TImplementation>);
    return ManagerRow{
        Core::ServiceLocation::ServiceType::Of<TInterface>(), &Make<TImplementation>, group, {}};
}

// The service rows in registration order, a slice each appending its rows.
void AppendManagerRows1(std::vector<ManagerRow>& rows);
void AppendManagerRows2(std::vector<ManagerRow>& rows);
void AppendManagerRows3(std::vector<ManagerRow>& rows);
void AppendManagerRows4(std::vector<ManagerRow>& rows);

// The criteria processor rows in registration order, a slice each.
void RegisterCriteriaProcessors1(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterCriteriaProcessors2(Core::ServiceLocation::IServiceLocator& serviceLocator);
void RegisterCriteriaProcessors3(Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace Meta::Dependencies::Rows

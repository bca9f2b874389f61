#pragma once
// Right after the lobby starts, asks the clan and boss season services once, one request at a
// time with short pauses, for what their screens show first, so that their own caches hold it.
// Failures are only logged.

#include <exception>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class ServicesCachePrewarmer final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr double PauseSeconds = 0.1;

    ServicesCachePrewarmer();
    ~ServicesCachePrewarmer() override;

    // Starts the work and returns at once; nothing observes its end.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    static Tasks::Task<void> InitializeInternal(Meta::Core::ServiceLocation::IServiceLocator& locator);
    static Tasks::Task<void> PrewarmClans(Meta::Core::ServiceLocation::IServiceLocator& locator);
    static Tasks::Task<void> PrewarmBoss(Meta::Core::ServiceLocation::IServiceLocator& locator);
    // The codes are joined with ", ".
    static void PrintException(const std::exception_ptr& exception, const std::string& description,
                               const std::vector<std::string>& codes);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ServicesCachePrewarmer, "Client.ServicesCachePrewarmer")

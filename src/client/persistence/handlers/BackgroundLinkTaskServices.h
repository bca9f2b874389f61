#pragma once
// Binding the player's game-services identity to the account in the background when the
// register reply asks for it. The player sees nothing: a failed run is reported to analytics,
// logged and dropped; the next start that asks for a link tries again. Main thread only.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/core/Task.h"
#include "client/net/AuthRecords.h"
#include "services/IServiceLocator.h"

namespace Client {

class GameServicesManager;
namespace Net {
class AuthManager;
}

class BackgroundGPLinkTaskService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                    public IServiceLocationUpdate {
public:
    static constexpr const char* LogicErrorEvent = "logic_error";

    // locator: where the game-services and auth managers are found; null for the process's.
    explicit BackgroundGPLinkTaskService(Meta::Core::ServiceLocation::IServiceLocator* locator = nullptr);

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // Starts a run and keeps it for the per-frame check, forgetting any earlier one.
    void RunBackgroundLinkTask();
    // A failed run is reported, logged and dropped; a run that succeeded or was cancelled stays.
    void UpdateService() override;

    static Tasks::Task<void> Routine(std::shared_ptr<GameServicesManager> gameServices,
                                     std::shared_ptr<Net::AuthManager> authManager);
    // "logic_error" for each inner failure of an aggregate (first), then for the failure itself.
    static void HandleSupportedExceptions(const std::exception_ptr& exception);
    static void ExceptionLogger(const std::exception_ptr& exception, const std::string& description,
                                const std::vector<std::string>& codes);
    // The stored access token when there is one, else the device's local login token.
    static Net::AuthDataPtr PrepareAuthData();

    // The run last started and not yet dropped.
    const std::optional<Tasks::Task<void>>& PendingRoutine() const { return routine_; }

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_;
    std::optional<Tasks::Task<void>> routine_;
};

// The game-center counterpart: registered with the same operations, all of which do nothing.
class BackgroundGameCenterLinkTaskService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                            public IServiceLocationUpdate {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void RunBackgroundLinkTask() {}
    void UpdateService() override {}

    const std::optional<Tasks::Task<void>>& PendingRoutine() const { return routine_; }

private:
    std::optional<Tasks::Task<void>> routine_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BackgroundGPLinkTaskService, "Client.BackgroundGPLinkTaskService")
EMBER_TYPE_NAME(Client::BackgroundGameCenterLinkTaskService, "Client.BackgroundGameCenterLinkTaskService")

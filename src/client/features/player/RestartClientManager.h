#pragma once
// The server's order to restart the client: a popup whose only button saves and quits.

#include "base/TypeName.h"
#include "client/core/SingletonMandatory.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
struct NetRestartClient;
}

namespace Client {

class RestartClientManager : public SingletonMandatory<RestartClientManager> {
public:
    RestartClientManager();
    ~RestartClientManager();

    // Once per start-up; there is no unsubscription. Quit saves through the program's locator.
    void Subscribe();
    // For tests: the locator whose save service Quit uses.
    void Subscribe(Meta::Core::ServiceLocation::IServiceLocator& locator);

    void OnGetRestartClientResult(const Net::NetRestartClient& message);
    void ShowPopup();
    void Quit();

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RestartClientManager, "Client.RestartClientManager")

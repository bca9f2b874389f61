#pragma once
// Forces the one-time troops offer window onto the main lobby page while such an offer is
// registered: at most once until the window closes; a bought one is removed instead.

#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class OfferService;
}
namespace Model::Configs {
class IConfigManager;
}

namespace Client::Shop {

// What the lobby shows now, as the composition root reads it from the screens above.
struct LobbyStateSource {
    std::function<ScreenIdentifier()> CurrentScreen;
    std::function<PageIdentifier()> CurrentPage;
    std::function<bool()> IsCardDrawSceneVisible;
};

class OneTimeOfferServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation,
                                        public IServiceLocationUpdate {
public:
    explicit OneTimeOfferServiceClient(LobbyStateSource lobby);
    ~OneTimeOfferServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Every frame, from the lobby root.
    void UpdateService() override;
    // The window's close action.
    void CloseWindow() { windowIsActiveNow_ = false; }
    bool WindowIsActiveNow() const { return windowIsActiveNow_; }

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    LobbyStateSource lobby_;
    std::shared_ptr<Meta::Managers::OfferService> offers_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    bool windowIsActiveNow_ = false;
};

}  // namespace Client::Shop

EMBER_TYPE_NAME(Client::Shop::OneTimeOfferServiceClient, "Client.Shop.OneTimeOfferServiceClient")

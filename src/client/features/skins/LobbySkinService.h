#pragma once
// Places the lobby scenery of the selected campaign location skin, far from the battle
// locations, and replaces it whenever the selected skin changes.

#include <memory>

#include "base/TypeName.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class LocationSkinService;
class EventLocationCampaignSkinChanged;
}  // namespace Meta::Managers

namespace Client {

class BundlesTemplateService;

class LobbySkinService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Where every instance places its scenery.
    static const Platform::Vector3 FarPosition;

    LobbySkinService();
    ~LobbySkinService() override;
    LobbySkinService(const LobbySkinService&) = delete;
    LobbySkinService& operator=(const LobbySkinService&) = delete;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Destroys the current scenery, places the selected skin's one and publishes
    // EventLobbySkinUpdated.
    void UpdateCurrentSkin();
    // The scenery placed last, or null once it is gone.
    Platform::SceneNode* GetCurrentLobbyInstance() const { return current_.Get(); }

private:
    void OnEventLocationSkinChanged(Meta::Managers::EventLocationCampaignSkinChanged& event);

    std::shared_ptr<Meta::Managers::LocationSkinService> locationSkinService_;
    std::shared_ptr<BundlesTemplateService> templates_;
    Platform::NodeHandle current_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LobbySkinService, "Client.LobbySkinService")

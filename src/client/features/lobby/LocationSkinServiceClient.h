#pragma once
// Shows the location-unlocked popup when a campaign location skin unlocks; the ones that unlock
// during start-up wait until the game has loaded.

#include <functional>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class EventLocationCampaignSkinUnlocked;
}
namespace Model::Configs {
class CampaignLocationSkinConfig;
}

namespace Client {

class EventGameLoaded;

class LocationSkinServiceClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                        public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    using OpenPopup = std::function<void(const Model::Configs::CampaignLocationSkinConfig&)>;

    // isGameLoaded reads the start-up entry's flag; openPopup opens the location-unlocked popup,
    // which lives with the screens.
    LocationSkinServiceClient(std::function<bool()> isGameLoaded, OpenPopup openPopup);
    ~LocationSkinServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    void OnLocationCampaignSkinUnlocked(const Meta::Managers::EventLocationCampaignSkinUnlocked& event);
    void OnGameLoaded(const EventGameLoaded& event);

private:
    std::function<bool()> isGameLoaded_;
    OpenPopup openPopup_;
    std::vector<const Model::Configs::CampaignLocationSkinConfig*> held_;
    bool unlockSubscribed_ = false;
    bool loadedSubscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LocationSkinServiceClient, "Client.LocationSkinServiceClient")

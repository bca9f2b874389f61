#pragma once
// What a race banner reads of the race clients: the player's points on the race's reward track,
// the reward of the level after them and the race's name.

#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/IRaceNotificationSource.h"
#include "services/IServiceLocator.h"

namespace Client::Races {

class RaceNotificationSource final : public IRaceNotificationSource,
                                     public Meta::Core::ServiceLocation::IServiceLocation {
public:
    RaceNotificationSource();
    ~RaceNotificationSource() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override { locator_ = &locator; }
    // None for a race the meta has not registered or whose row is gone.
    std::optional<Now> Read(const std::string& raceId) override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client::Races

EMBER_TYPE_NAME(Client::Races::RaceNotificationSource, "Client.Races.RaceNotificationSource")

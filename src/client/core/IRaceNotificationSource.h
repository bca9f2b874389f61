#pragma once
// What a race banner reads of a race: implemented by the race clients, registered by the
// composition root and found by the banners through the service locator.

#include <cstdint>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IRewardLine;
}

namespace Client {

class IRaceNotificationSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    struct Now {
        int32_t CurrentPoints = 0;
        // The next level's reward and its points; none at the end of the line.
        const Model::Configs::IRewardLine* NextReward = nullptr;
        std::optional<int32_t> NextLevelPoints;
        std::string RaceName;
    };
    ~IRaceNotificationSource() override;
    // None for a race it does not know.
    virtual std::optional<Now> Read(const std::string& raceId) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IRaceNotificationSource, "Client.IRaceNotificationSource")

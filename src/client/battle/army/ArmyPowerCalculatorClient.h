#pragma once
// The player's army rating for the HUD, the battle report and analytics, computed once and
// kept until the army changes.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/core/IArmyPowerCache.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class ArmyPowerCalculator;
}

namespace Client {

class ArmyPowerCalculatorClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                        public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                                        public virtual IArmyPowerCache {
public:
    ArmyPowerCalculatorClient();
    ~ArmyPowerCalculatorClient() override;

    // Subscribes to the army events on the client bus.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // The placed army's rating.
    int32_t GetCachedPower() override;
    // The rating of everything the player owns.
    int32_t GetCachedTotalPower();
    // Both are computed again on their next read.
    void Invalidate();

private:
    template <class TEvent>
    void OnArmyChanged(const TEvent&) {
        Invalidate();
    }
    template <class Bus>
    void Subscriptions(Bus& bus, bool subscribe);

    // -1 until computed.
    int32_t cachedCurrentPower_ = -1;
    int32_t cachedTotalPower_ = -1;
    std::shared_ptr<Meta::Managers::ArmyPowerCalculator> armyPowerCalculator_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ArmyPowerCalculatorClient, "Client.ArmyPowerCalculatorClient")

#pragma once

#include <memory>

#include "battle/kernel/BusSubscriptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "services/ILogger.h"

namespace Battle {

// The bus of one battle. Handlers run in subscription order; a failing handler does not
// stop the others, and once all ran (and the depth was restored and staged changes
// committed) the publisher receives one AggregateException with every failure in order.
class BattleServiceBus : public IBattleServiceBus, public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Takes the logger; the bus itself logs nothing.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    void SubscribeHandler(EventKey key, const BusHandler& handler) override;
    void UnsubscribeHandler(EventKey key, const BusHandler& handler) override;
    void PublishEvent(const EventRef& event) override;

    // Publication nesting depth; 0 when no publication runs.
    int32_t Depth() const { return subscriptions_.Depth(); }

private:
    BusSubscriptions subscriptions_;
    std::shared_ptr<Meta::Managers::ILogger> log_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleServiceBus, "Battle.BattleServiceBus")

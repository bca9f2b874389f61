#pragma once

#include <memory>

#include "base/TypeName.h"
#include "battle/kernel/IBattleServiceBus.h"

namespace Client {

// The battle bus of the client: every event goes to the battle's own bus first and, if
// none of its handlers failed, to the client bus afterwards. Subscriptions go to the
// battle bus only, so battle code keeps its bus's order and failure rules.
class BattleServiceBusClient : public Battle::IBattleServiceBus {
public:
    // The battle bus is held by the bridge alone; the client bus lives for the process.
    BattleServiceBusClient(std::shared_ptr<Battle::IBattleServiceBus> battleServiceBus,
                           Battle::IBattleServiceBus& clientServiceBus);

    void SubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) override;
    void UnsubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) override;
    void PublishEvent(const Battle::EventRef& event) override;

private:
    const std::shared_ptr<Battle::IBattleServiceBus> battleServiceBus_;
    Battle::IBattleServiceBus& clientServiceBus_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleServiceBusClient, "Client.BattleServiceBusClient")

#include "client/core/BattleServiceBusClient.h"

#include "base/Exceptions.h"

namespace Client {

BattleServiceBusClient::BattleServiceBusClient(std::shared_ptr<Battle::IBattleServiceBus> battleServiceBus,
                                               Battle::IBattleServiceBus& clientServiceBus)
    : _battleServiceBus(std::move(battleServiceBus)), _clientServiceBus(clientServiceBus) {
    if (!_battleServiceBus) {
        throw Ember::ArgumentNullException("battleServiceBus");
    }
}

void BattleServiceBusClient::SubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) {
    _battleServiceBus->SubscribeHandler(key, handler);
}

void BattleServiceBusClient::UnsubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) {
    _battleServiceBus->UnsubscribeHandler(key, handler);
}

void BattleServiceBusClient::PublishEvent(const Battle::EventRef& event) {
    // A failure of a battle-bus handler leaves here and the event stops before the client bus.
    _battleServiceBus->PublishEvent(event);
    _clientServiceBus.PublishEvent(event);
}

}  // namespace Client

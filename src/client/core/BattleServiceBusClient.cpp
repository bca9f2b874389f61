/*
 * Forwards calls directly on the caller's stack and keeps no subscriptions of its own, so the
 * handler lists live in the wrapped buses.
 */
#include "client/core/BattleServiceBusClient.h"

#include "base/Exceptions.h"

namespace Client {

BattleServiceBusClient::BattleServiceBusClient(std::shared_ptr<Battle::IBattleServiceBus> battleServiceBus,
                                               Battle::IBattleServiceBus& clientServiceBus)
    : battleServiceBus_(std::move(battleServiceBus)), clientServiceBus_(clientServiceBus) {
    // Tests the member, because the parameter has already been moved from and is null here.
    if (!battleServiceBus_) {
        throw Ember::ArgumentNullException("battleServiceBus");
    }
}

void BattleServiceBusClient::SubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) {
    battleServiceBus_->SubscribeHandler(key, handler);
}

// Has to reach the same bus as SubscribeHandler, or the handler would stay subscribed.
void BattleServiceBusClient::UnsubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) {
    battleServiceBus_->UnsubscribeHandler(key, handler);
}

void BattleServiceBusClient::PublishEvent(const Battle::EventRef& event) {
    // A failure of a battle-bus handler leaves here and the event stops before the client bus.
    battleServiceBus_->PublishEvent(event);
    clientServiceBus_.PublishEvent(event);
}

}  // namespace Client

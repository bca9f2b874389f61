#pragma once

#include <memory>

#include "battle/core/BusSubscriptions.h"
#include "battle/core/IBattleServiceBus.h"
#include "client/core/SingletonMandatory.h"
#include "client/core/logging/ILog.h"

namespace Client {

// The client's process-wide bus, reached as ServiceBus::Instance(). Handlers are matched
// by the exact event type; subscription changes are staged and committed when the
// outermost publication begins and ends; a failing handler is logged and skipped, and the
// publisher never sees the failure. The order of one type's handlers is not part of the
// contract. Main thread only; only the nesting depth is atomic.
class ServiceBus : public SingletonMandatory<ServiceBus>, public Battle::IBattleServiceBus {
public:
    static constexpr std::string_view TypeName = "Client.ServiceBus";

    using Battle::IBattleServiceBus::Subscribe;
    using Battle::IBattleServiceBus::Unsubscribe;

    // An untyped handler, method(Ember::ClassEvent&), under the given event type; it is
    // called for class events only.
    template <typename R, typename M>
    void Subscribe(Battle::EventKey type, R* receiver, M method) {
        SubscribeHandler(type, Battle::BusHandler::Untyped(receiver, method));
    }

    template <typename R, typename M>
    void Unsubscribe(Battle::EventKey type, R* receiver, M method) {
        UnsubscribeHandler(type, Battle::BusHandler::Untyped(receiver, method));
    }

    void SubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) override;
    void UnsubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) override;
    void PublishEvent(const Battle::EventRef& event) override;

    // Publishes under the object's own run-time type; only typed handlers of exactly that
    // type are called.
    void PublishObject(Ember::ClassEvent& message);

    // Drops every live and staged subscription; the depth stays.
    void Wipe();

    // Publication nesting depth; 0 when no publication runs.
    int32_t Depth() const { return _subscriptions.Depth(); }

private:
    static ILog& Log();

    Battle::BusSubscriptions _subscriptions;
};

}  // namespace Client

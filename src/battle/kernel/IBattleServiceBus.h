#pragma once

#include "base/TypeName.h"
#include "battle/kernel/BusHandler.h"
#include "services/IServiceLocator.h"

namespace Battle {

// A typed publish/subscribe bus. Handlers are matched by the exact event type named at the
// call. Usage: bus.Subscribe<EventX>(this, &Listener::OnX); bus.Publish(EventX{...});
class IBattleServiceBus : public virtual Meta::Core::ServiceLocation::IService {
public:

    template <Ember::HasTypeName T, typename R, typename M>
    void Subscribe(R* receiver, M method) {
        SubscribeHandler(EventKeyOf<T>(), BusHandler::Typed<T>(receiver, method));
    }

    template <Ember::HasTypeName T, typename R, typename M>
    void Unsubscribe(R* receiver, M method) {
        UnsubscribeHandler(EventKeyOf<T>(), BusHandler::Typed<T>(receiver, method));
    }

    // A class event reaches every handler as this very object.
    template <Ember::HasTypeName T>
    void Publish(T& message) {
        PublishEvent(MakeEventRef<T>(message));
    }

    // Value events and temporaries. A class event published this way is still handed to
    // handlers as one mutable object, so never publish a const class event object.
    template <Ember::HasTypeName T>
    void Publish(const T& message) {
        PublishEvent(MakeEventRef<T>(const_cast<T&>(message)));
    }

    // The type-erased operations behind the templates.
    virtual void SubscribeHandler(EventKey key, const BusHandler& handler) = 0;
    virtual void UnsubscribeHandler(EventKey key, const BusHandler& handler) = 0;
    virtual void PublishEvent(const EventRef& event) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBattleServiceBus, "Battle.IBattleServiceBus")

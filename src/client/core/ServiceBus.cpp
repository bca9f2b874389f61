/*
 * Delivers events to the handlers subscribed under their exact type and controls when objects tied
 * to those handlers are let go. Subscription changes are staged, and both publish methods open a
 * Publication around the handler loop. Objects released while handlers run wait in a list that the
 * ReleaseGuard empties at depth 0.
 */
#include "client/core/ServiceBus.h"

#include <exception>
#include <typeinfo>

#include "base/Format.h"
#include "client/core/LogManager.h"

namespace Client {

ILog& ServiceBus::Log() {
    static const std::shared_ptr<ILog> log = LogManager::GetLogger<ServiceBus>();
    return *log;
}

void ServiceBus::SubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) {
    subscriptions_.StageSubscribe(key, handler);
}

void ServiceBus::UnsubscribeHandler(Battle::EventKey key, const Battle::BusHandler& handler) {
    subscriptions_.StageUnsubscribe(key, handler);
}

ServiceBus::ReleaseGuard::~ReleaseGuard() {
    if (bus.Depth() == 0 && !bus.released_.empty()) {
        // The list is emptied before its objects are destroyed, so a destructor that publishes or
        // releases again works on a fresh list.
        auto released = std::move(bus.released_);
        bus.released_.clear();
    }
}

void ServiceBus::PublishEvent(const Battle::EventRef& event) {
    ReleaseGuard release{*this};
    Battle::BusSubscriptions::Publication publication(subscriptions_);
    const auto* handlers = subscriptions_.Live(event.Key);
    if (handlers == nullptr) {
        return;
    }
    for (const Battle::BusHandler& handler : *handlers) {
        if (!handler.IsTyped() && event.Object == nullptr) {
            continue;  // untyped handlers take class events only
        }
        try {
            handler.Invoke(event.Event, event.Object);
        } catch (...) {
            Log().Error(std::current_exception(),
                        Ember::Format("Service bus publish exception on event {0} ", event.Name));
        }
    }
}

void ServiceBus::PublishObject(Ember::ClassEvent& message) {
    ReleaseGuard release{*this};
    Battle::BusSubscriptions::Publication publication(subscriptions_);
    // typeid of a reference to a polymorphic object gives its run-time type, so handlers
    // subscribed under a base class are not found.
    const auto* handlers = subscriptions_.Live(Battle::EventKey(typeid(message)));
    if (handlers == nullptr) {
        return;
    }
    // The typed handlers under the run-time type take the most derived object.
    void* event = dynamic_cast<void*>(&message);
    for (const Battle::BusHandler& handler : *handlers) {
        if (!handler.IsTyped()) {
            continue;
        }
        try {
            handler.Invoke(event, &message);
        } catch (...) {
            Log().Error(std::current_exception(),
                        Ember::Format("Service bus publish exception on event {0}", handler.EventName()));
        }
    }
}

void ServiceBus::Wipe() {
    subscriptions_.Clear();
    // Moved out first, since an owner's destructor may call Retain or Release and change the map
    // during the walk.
    auto retained = std::move(retained_);
    retained_.clear();
    for (auto& [object, owner] : retained) {
        ReleaseAfterPublication(std::move(owner));
    }
}

void ServiceBus::Retain(std::shared_ptr<void> object) {
    // The key is read before the move empties the pointer. Retaining one object twice keeps one
    // entry, so one Release removes it.
    const void* key = object.get();
    retained_[key] = std::move(object);
}

void ServiceBus::Release(const void* object) {
    auto found = retained_.find(object);
    if (found == retained_.end()) {
        return;
    }
    // The owner is taken out before the erase, so the object is not destroyed in the middle of the
    // map's change.
    auto owner = std::move(found->second);
    retained_.erase(found);
    ReleaseAfterPublication(std::move(owner));
}

void ServiceBus::ReleaseAfterPublication(std::shared_ptr<void> object) {
    // At depth 0 nothing is stored and the reference ends with the parameter.
    if (Depth() > 0) {
        released_.push_back(std::move(object));
    }
}

}  // namespace Client

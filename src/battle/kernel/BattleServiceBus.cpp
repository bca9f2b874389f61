/*
 * Stages handler changes in the battle's subscriptions and delivers a published event to the typed
 * handlers live under its exact key. A handler's exception is held back while the rest run. The
 * publisher gets the collected failures as one aggregate.
 */
#include "battle/kernel/BattleServiceBus.h"

#include <exception>
#include <vector>

#include "base/Exceptions.h"

namespace Battle {

void BattleServiceBus::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    log_ = locator.GetInstance<Meta::Managers::ILogger>();
}

void BattleServiceBus::SubscribeHandler(EventKey key, const BusHandler& handler) {
    subscriptions_.StageSubscribe(key, handler);
}

void BattleServiceBus::UnsubscribeHandler(EventKey key, const BusHandler& handler) {
    subscriptions_.StageUnsubscribe(key, handler);
}

void BattleServiceBus::PublishEvent(const EventRef& event) {
    std::vector<std::exception_ptr> failures;  // allocates only on the first failure
    {
        // The inner scope ends the publication before the aggregate is thrown, so the publisher
        // catches it with the depth already restored.
        BusSubscriptions::Publication publication(subscriptions_);
        if (const auto* handlers = subscriptions_.Live(event.Key)) {
            for (const BusHandler& handler : *handlers) {
                // Untyped handlers are passed over even when filed under this key.
                if (!handler.IsTyped()) {
                    continue;
                }
                try {
                    handler.Invoke(event.Event, event.Object);
                } catch (...) {
                    failures.push_back(std::current_exception());
                }
            }
        }
    }
    if (!failures.empty()) {
        throw Ember::AggregateException(std::move(failures));
    }
}

}  // namespace Battle

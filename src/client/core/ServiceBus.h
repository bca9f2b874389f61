#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/BusSubscriptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "client/core/SingletonMandatory.h"
#include "client/core/Task.h"
#include "client/core/logging/ILog.h"

namespace Client {

// The client's process-wide bus, reached as ServiceBus::Instance(). Handlers are matched
// by the exact event type; subscription changes are staged and committed when the
// outermost publication begins and ends; a failing handler is logged and skipped, and the
// publisher never sees the failure. The order of one type's handlers is not part of the
// contract. Main thread only; only the nesting depth is atomic.
//
// A receiver must stay callable until the removal of its handler is committed. A listener
// that can be destroyed inside a publication hands its receiver to ReleaseAfterPublication,
// and the bus keeps it alive until the outermost publication has ended; objects that nobody
// else owns (a pending wait) are held with Retain until Release.
class ServiceBus : public SingletonMandatory<ServiceBus>, public Battle::IBattleServiceBus {
public:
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

    // Drops every live and staged subscription and lets go of every retained object
    // (after the publication in progress); the depth stays.
    void Wipe();

    // A predicate on events of T.
    template <typename T>
    using DataSelector = std::function<bool(const T&)>;

    // A task that completes with the next event of T that the selector accepts (any event of
    // T without one). No time limit, no cancellation: a wait whose event never comes stays
    // subscribed for the life of the bus.
    template <Ember::HasTypeName T>
    static Tasks::Task<T> WaitForEventAsync(DataSelector<T> selector = nullptr);

    // Keeps the object alive until Release.
    void Retain(std::shared_ptr<void> object);
    // Lets go of a retained object once no publication runs.
    void Release(const void* object);
    // Drops the reference at once when no publication runs, else when the outermost one ends.
    void ReleaseAfterPublication(std::shared_ptr<void> object);

    // Publication nesting depth; 0 when no publication runs.
    int32_t Depth() const { return subscriptions_.Depth(); }

private:
    static ILog& Log();

    // Declared before a Publication, so it runs after the closing commit.
    struct ReleaseGuard {
        ServiceBus& bus;
        ~ReleaseGuard();
    };

    Battle::BusSubscriptions subscriptions_;
    std::unordered_map<const void*, std::shared_ptr<void>> retained_;
    std::vector<std::shared_ptr<void>> released_;
};

namespace Detail {

// One WaitForEventAsync: owned by the bus until its event came.
template <Ember::HasTypeName T>
class EventWaiter {
public:
    EventWaiter(ServiceBus& bus, ServiceBus::DataSelector<T> selector)
        : bus_(bus), selector_(std::move(selector)) {}

    Tasks::Task<T> GetTask() const { return source_.GetTask(); }

    void OnEvent(const T& event) {
        if (done_) {
            return;  // a nested publication before the removal is committed
        }
        if (selector_ && !selector_(event)) {
            return;
        }
        done_ = true;
        source_.SetResult(event);
        bus_.Unsubscribe<T>(this, &EventWaiter::OnEvent);
        bus_.Release(this);
    }

private:
    ServiceBus& bus_;
    ServiceBus::DataSelector<T> selector_;
    Tasks::TaskCompletionSource<T> source_;
    bool done_ = false;
};

}  // namespace Detail

template <Ember::HasTypeName T>
Tasks::Task<T> ServiceBus::WaitForEventAsync(DataSelector<T> selector) {
    ServiceBus& bus = Instance();
    auto waiter = std::make_shared<Detail::EventWaiter<T>>(bus, std::move(selector));
    bus.Retain(waiter);
    bus.Subscribe<T>(waiter.get(), &Detail::EventWaiter<T>::OnEvent);
    return waiter->GetTask();
}

}  // namespace Client

EMBER_TYPE_NAME(Client::ServiceBus, "Client.ServiceBus")

#pragma once
// A queue of the client bus's events of one type, handed to a consumer one event per Next,
// so that, for example, a cut-scene can hold events back while it plays.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ServiceBus.h"

namespace Client {

// Lets a holder keep buffers of different event types in one list.
class IServiceBusEventsBuffer {
public:
    virtual ~IServiceBusEventsBuffer() = default;
    // Hands the oldest queued event to the consumer; false when there was none.
    virtual bool Next() = 0;
};

// Subscribed from construction until Unsubscribe, Wipe or destruction; one destroyed inside
// a publication stays callable until that publication's removals are committed.
template <Ember::HasTypeName T>
class ServiceBusEventsBuffer final : public IServiceBusEventsBuffer {
public:
    using Handler = std::function<void(const T&)>;

    ServiceBusEventsBuffer() : ServiceBusEventsBuffer(ServiceBus::Instance()) { subscriber_ = &EmptyHandler; }
    explicit ServiceBusEventsBuffer(Handler subscriber) : ServiceBusEventsBuffer(ServiceBus::Instance()) {
        subscriber_ = std::move(subscriber);
    }
    ~ServiceBusEventsBuffer() override {
        Unsubscribe();
        serviceBus_.ReleaseAfterPublication(std::move(queue_));
    }
    ServiceBusEventsBuffer(const ServiceBusEventsBuffer&) = delete;
    ServiceBusEventsBuffer& operator=(const ServiceBusEventsBuffer&) = delete;

    // The event leaves the queue before the consumer runs: a consumer that throws loses it,
    // and the failure reaches the caller.
    bool Next() override {
        if (queue_->events.empty()) {
            return false;
        }
        T event = std::move(queue_->events.front());
        queue_->events.pop_front();
        if (subscriber_) {
            subscriber_(event);
        }
        return true;
    }

    // A copy of the queue, oldest first.
    std::vector<T> GetEvents() const { return std::vector<T>(queue_->events.begin(), queue_->events.end()); }

    // Empties the queue; the buffer stays subscribed.
    void Clear() { queue_->events.clear(); }

    // Stops new events; queued ones still drain.
    void Unsubscribe() { serviceBus_.Unsubscribe<T>(queue_.get(), &Queue::Save); }

    // Empties, unsubscribes and drops the consumer: Next answers false from now on.
    void Wipe() {
        Clear();
        Unsubscribe();
        subscriber_ = nullptr;
    }

    static void EmptyHandler(const T&) {}

private:
    // The bus handler's receiver.
    struct Queue {
        std::deque<T> events;
        void Save(const T& event) { events.push_back(event); }
    };

    explicit ServiceBusEventsBuffer(ServiceBus& serviceBus) : serviceBus_(serviceBus) {
        serviceBus_.Subscribe<T>(queue_.get(), &Queue::Save);
    }

    ServiceBus& serviceBus_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    Handler subscriber_;
};

}  // namespace Client

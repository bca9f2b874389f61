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
template <Ember::NamedType T>
class ServiceBusEventsBuffer final : public IServiceBusEventsBuffer {
public:
    using Handler = std::function<void(const T&)>;

    ServiceBusEventsBuffer() : ServiceBusEventsBuffer(ServiceBus::Instance()) { _subscriber = &EmptyHandler; }
    explicit ServiceBusEventsBuffer(Handler subscriber) : ServiceBusEventsBuffer(ServiceBus::Instance()) {
        _subscriber = std::move(subscriber);
    }
    ~ServiceBusEventsBuffer() override {
        Unsubscribe();
        _serviceBus.ReleaseAfterPublication(std::move(_queue));
    }
    ServiceBusEventsBuffer(const ServiceBusEventsBuffer&) = delete;
    ServiceBusEventsBuffer& operator=(const ServiceBusEventsBuffer&) = delete;

    // The event leaves the queue before the consumer runs: a consumer that throws loses it,
    // and the failure reaches the caller.
    bool Next() override {
        if (_queue->events.empty()) {
            return false;
        }
        T event = std::move(_queue->events.front());
        _queue->events.pop_front();
        if (_subscriber) {
            _subscriber(event);
        }
        return true;
    }

    // A copy of the queue, oldest first.
    std::vector<T> GetEvents() const { return std::vector<T>(_queue->events.begin(), _queue->events.end()); }

    // Empties the queue; the buffer stays subscribed.
    void Clear() { _queue->events.clear(); }

    // Stops new events; queued ones still drain.
    void Unsubscribe() { _serviceBus.Unsubscribe<T>(_queue.get(), &Queue::Save); }

    // Empties, unsubscribes and drops the consumer: Next answers false from now on.
    void Wipe() {
        Clear();
        Unsubscribe();
        _subscriber = nullptr;
    }

    static void EmptyHandler(const T&) {}

private:
    // The bus handler's receiver.
    struct Queue {
        std::deque<T> events;
        void Save(const T& event) { events.push_back(event); }
    };

    explicit ServiceBusEventsBuffer(ServiceBus& serviceBus) : _serviceBus(serviceBus) {
        _serviceBus.Subscribe<T>(_queue.get(), &Queue::Save);
    }

    ServiceBus& _serviceBus;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    Handler _subscriber;
};

}  // namespace Client

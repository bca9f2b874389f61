#include "client/core/BufferedBusPublisher.h"

#include <utility>

namespace Client {
namespace {

// A meta event as the client bus takes it: the same key, name and object.
Battle::EventRef ToEventRef(const Meta::Core::Bus::BusMessage& message) {
    // The bus hands class events to handlers by reference; the publisher made the object
    // itself, not const.
    return Battle::EventRef{message.Type, message.Name, const_cast<void*>(message.Event),
                            const_cast<Ember::ClassEvent*>(message.ClassObject)};
}

}  // namespace

BufferedBusPublisher::BufferedBusPublisher() : BufferedBusPublisher(ServiceBus::Instance()) {}

BufferedBusPublisher::BufferedBusPublisher(Battle::IBattleServiceBus& bus) : _bus(bus) {
    _queue.reserve(InitialCapacity);
}

void BufferedBusPublisher::PublishEvent(Meta::Core::Bus::BusMessage message) {
    _queue.emplace_back([bus = &_bus, message = std::move(message)] { bus->PublishEvent(ToEventRef(message)); });
}

void BufferedBusPublisher::Flush() {
    struct ClearQueue {
        BufferedBusPublisher& publisher;
        ~ClearQueue() {
            publisher._queue.clear();
            publisher._head = 0;
        }
    } clear{*this};
    // A command sent by a subscriber flushes this same queue before it returns here.
    while (_head < _queue.size()) {
        // Moved out first: an action that publishes may grow the queue under it.
        auto action = std::move(_queue[_head++]);
        action();
    }
}

void BufferedBusPublisher::Truncate(size_t count) {
    if (count < Count()) {
        _queue.resize(_head + count);
    }
}

}  // namespace Client

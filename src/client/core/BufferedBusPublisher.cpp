#include "client/core/BufferedBusPublisher.h"

#include <utility>

namespace Client {
namespace {

// A meta event as the client bus takes it: the same key, name and object.
Battle::EventRef ToEventRef(const Meta::Core::Bus::BusMessage& message) {
    // The bus hands class events to handlers by reference; the publisher made the object
    // itself, not const.
    return Battle::EventRef{Battle::EventKey(message.Type), message.Name, const_cast<void*>(message.Event),
                            const_cast<Ember::ClassEvent*>(message.ClassObject)};
}

}  // namespace

BufferedBusPublisher::BufferedBusPublisher() : BufferedBusPublisher(ServiceBus::Instance()) {}

BufferedBusPublisher::BufferedBusPublisher(Battle::IBattleServiceBus& bus) : bus_(bus) {
    queue_.reserve(InitialCapacity);
}

void BufferedBusPublisher::PublishEvent(Meta::Core::Bus::BusMessage message) {
    queue_.emplace_back([bus = &bus_, message = std::move(message)] { bus->PublishEvent(ToEventRef(message)); });
}

void BufferedBusPublisher::Flush() {
    struct ClearQueue {
        BufferedBusPublisher& publisher;
        ~ClearQueue() {
            publisher.queue_.clear();
            publisher.head_ = 0;
        }
    } clear{*this};
    // A command sent by a subscriber flushes this same queue before it returns here.
    while (head_ < queue_.size()) {
        // Moved out first: an action that publishes may grow the queue under it.
        auto action = std::move(queue_[head_++]);
        action();
    }
}

void BufferedBusPublisher::Truncate(size_t count) {
    if (count < Count()) {
        queue_.resize(head_ + count);
    }
}

}  // namespace Client

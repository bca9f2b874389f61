#pragma once
// The client's IBusPublisher: holds every meta event back until Flush, which the command
// processor calls once the command is in the journal.

#include <cstddef>
#include <functional>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ServiceBus.h"
#include "meta/core/IBusPublisher.h"

namespace Client {

class BufferedBusPublisher final : public Meta::Core::Bus::IBusPublisher {
public:
    static constexpr size_t InitialCapacity = 10;

    // Over the process's ServiceBus.
    BufferedBusPublisher();
    explicit BufferedBusPublisher(Battle::IBattleServiceBus& bus);

    // Queues one deferred publication of the event under the type the Publish call was made
    // with; no subscriber runs.
    void PublishEvent(Meta::Core::Bus::BusMessage message) override;

    // Publishes the queued events oldest first, including those that subscribers publish
    // through this publisher meanwhile. The queue is empty afterwards, also when a
    // publication throws; the failure reaches the caller and the events after it are lost.
    void Flush();

    // Events waiting for the next Flush.
    size_t Count() const { return queue_.size() - head_; }
    // Drops the events queued after the first count.
    void Truncate(size_t count);

private:
    std::vector<std::function<void()>> queue_;
    size_t head_ = 0;  // the next action to run during a Flush
    Battle::IBattleServiceBus& bus_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BufferedBusPublisher, "Client.BufferedBusPublisher")

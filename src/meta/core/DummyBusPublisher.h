#pragma once
// The publisher where nobody listens (the game server): drops every event.

#include "meta/core/IBusPublisher.h"

namespace Meta::Core::Bus {

class DummyBusPublisher final : public IBusPublisher {
public:
    void PublishEvent(BusMessage) override {}
};

}  // namespace Meta::Core::Bus

EMBER_TYPE_NAME(Meta::Core::Bus::DummyBusPublisher, "Meta.Core.Bus.DummyBusPublisher")

#pragma once
// The publisher where nobody listens (the game server): drops every event.

#include <any>
#include <typeindex>

#include "meta/core/IBusPublisher.h"

namespace Meta::Core::Bus {

class DummyBusPublisher final : public IBusPublisher {
public:
    void PublishEvent(std::type_index, std::any) override {}
};

}  // namespace Meta::Core::Bus

EMBER_TYPE_NAME(Meta::Core::Bus::DummyBusPublisher, "Meta.Core.Bus.DummyBusPublisher")

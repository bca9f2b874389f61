#pragma once
// The meta's one way out for events. The meta only publishes; it never subscribes.

#include <any>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "meta/core/AbstractInstanceEvent.h"
#include "meta/core/IServiceLocator.h"
#include "meta/core/TypeName.h"

namespace Meta::Core::Bus {

class IBusPublisher : public virtual ServiceLocation::IService {
public:
    // Hands the event on under the type the call was made with, as a std::any holding a
    // std::shared_ptr<const T>. An event that exists once per class is shared, not copied.
    template <class T>
    void Publish(const T& message) {
        using Event = std::remove_cvref_t<T>;
        if constexpr (std::is_base_of_v<::BusEvents::AbstractInstanceEvent<Event>, Event>) {
            if (&message == &Event::Instance()) {
                // Non-owning: the shared object lives until the program ends.
                PublishEvent(typeid(Event), std::shared_ptr<const Event>(std::shared_ptr<const Event>(), &message));
                return;
            }
        }
        PublishEvent(typeid(Event), std::make_shared<const Event>(message));
    }

    virtual void PublishEvent(std::type_index eventType, std::any message) = 0;
};

}  // namespace Meta::Core::Bus

EMBER_TYPE_NAME(Meta::Core::Bus::IBusPublisher, "Meta.Core.Bus.IBusPublisher")

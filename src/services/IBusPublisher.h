#pragma once
// The meta's one way out for events. The meta only publishes; it never subscribes.

#include <any>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "base/TypeName.h"
#include "services/AbstractInstanceEvent.h"
#include "services/IServiceLocator.h"

namespace Meta::Core::Bus {

// One published event, described where its type is known, so that a publisher can hand it
// to a typed bus later without knowing the type.
struct BusMessage {
    // The type the Publish call was made with.
    std::type_index Type;
    // Its short name, empty when the type declares no name (Ember::HasTypeName).
    std::string_view Name;
    // A std::shared_ptr<const T>; it keeps the event alive.
    std::any Message;
    // The T inside Message.
    const void* Event;
    // The same object when T is a class event, else null.
    const Ember::ClassEvent* ClassObject;
};

class IBusPublisher : public virtual ServiceLocation::IService {
public:
    // Hands the event on under the type the call was made with. An event that exists once
    // per class is shared, not copied.
    template <class T>
    void Publish(const T& message) {
        using Event = std::remove_cvref_t<T>;
        std::shared_ptr<const Event> event;
        if constexpr (std::is_base_of_v<::BusEvents::AbstractInstanceEvent<Event>, Event>) {
            if (&message == &Event::Instance()) {
                // Non-owning: the shared object lives until the program ends.
                event = std::shared_ptr<const Event>(std::shared_ptr<const Event>(), &message);
            }
        }
        if (event == nullptr) {
            // The object itself is not const: buses hand class events out by reference.
            event = std::make_shared<Event>(message);
        }
        std::string_view name;
        if constexpr (Ember::HasTypeName<Event>) {
            name = Ember::ShortTypeName<Event>();
        }
        const Ember::ClassEvent* classObject = nullptr;
        if constexpr (Ember::IsClassEvent<Event>) {
            classObject = event.get();
        }
        const void* object = event.get();
        PublishEvent(BusMessage{typeid(Event), name, std::any(std::move(event)), object, classObject});
    }

    virtual void PublishEvent(BusMessage message) = 0;
};

}  // namespace Meta::Core::Bus

EMBER_TYPE_NAME(Meta::Core::Bus::IBusPublisher, "Meta.Core.Bus.IBusPublisher")

#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "base/ClassEvent.h"
#include "base/TypeKey.h"
#include "base/TypeName.h"

namespace Battle {

// The identity of one event type on a bus; matched exactly, never by base type.
using EventKey = Ember::TypeKey;

template <typename T>
EventKey EventKeyOf() {
    return EventKey::Of<T>();
}

// One publication as the buses see it: the key, the event type's short name, the event
// object and, for class events, the same object as a ClassEvent (null for value events).
struct EventRef {
    EventKey Key;
    std::string_view Name;
    void* Event;
    Ember::ClassEvent* Object;
};

template <Ember::HasTypeName T>
EventRef MakeEventRef(T& event) {
    Ember::ClassEvent* object = nullptr;
    if constexpr (Ember::IsClassEvent<T>) {
        object = &event;
    }
    return EventRef{EventKeyOf<T>(), Ember::ShortTypeName<T>(), &event, object};
}

// A handler: one method of one receiver. Two handlers are equal when they name the same
// receiver and method, so a handler made afresh removes one subscribed earlier. It holds
// no heap memory, so staging, comparing and calling one allocates nothing.
// A typed handler takes events of one type T (its method may take T or a base of it); an
// untyped handler takes any class event as an Ember::ClassEvent.
class BusHandler {
public:
    template <Ember::HasTypeName T, typename R, typename M>
        requires std::is_member_function_pointer_v<M>
    static BusHandler Typed(R* receiver, M method) {
        return BusHandler(receiver, method, &InvokeTyped<T, R, M>, true, Ember::ShortTypeName<T>());
    }

    template <typename R, typename M>
        requires std::is_member_function_pointer_v<M>
    static BusHandler Untyped(R* receiver, M method) {
        return BusHandler(receiver, method, &InvokeUntyped<R, M>, false, {});
    }

    bool IsTyped() const { return typed_; }
    // The short name of a typed handler's event type.
    std::string_view EventName() const { return eventName_; }

    // Typed handlers read event (a T); untyped ones read object.
    void Invoke(void* event, Ember::ClassEvent* object) const { invoke_(*this, event, object); }

    bool operator==(const BusHandler& other) const {
        return receiver_ == other.receiver_ && invoke_ == other.invoke_ && method_ == other.method_;
    }

    size_t Hash() const {
        size_t hash = std::hash<const void*>()(receiver_);
        hash = hash * 31 + std::hash<const void*>()(reinterpret_cast<const void*>(invoke_));
        for (unsigned char byte : method_) {
            hash = hash * 31 + byte;
        }
        return hash;
    }

private:
    using Invoker = void (*)(const BusHandler&, void*, Ember::ClassEvent*);
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename R, typename M>
    BusHandler(R* receiver, M method, Invoker invoke, bool typed, std::string_view eventName)
        : receiver_(receiver), invoke_(invoke), typed_(typed), eventName_(eventName) {
        static_assert(sizeof(M) <= sizeof(MethodBytes) && std::is_trivially_copyable_v<M>);
        std::memcpy(method_.data(), &method, sizeof(M));
    }

    template <typename R, typename M>
    static M Method(const BusHandler& handler) {
        M method;
        std::memcpy(&method, handler.method_.data(), sizeof(M));
        return method;
    }

    template <typename R>
    static R* Receiver(const BusHandler& handler) {
        return static_cast<R*>(const_cast<void*>(handler.receiver_));
    }

    template <typename T, typename R, typename M>
    static void InvokeTyped(const BusHandler& handler, void* event, Ember::ClassEvent*) {
        const M method = Method<R, M>(handler);
        if constexpr (Ember::IsClassEvent<T>) {
            (Receiver<R>(handler)->*method)(*static_cast<T*>(event));
        } else {
            // A value event: this handler's own copy, on the stack.
            T copy(*static_cast<const T*>(event));
            (Receiver<R>(handler)->*method)(copy);
        }
    }

    template <typename R, typename M>
    static void InvokeUntyped(const BusHandler& handler, void*, Ember::ClassEvent* object) {
        (Receiver<R>(handler)->*Method<R, M>(handler))(*object);
    }

    const void* receiver_;
    Invoker invoke_;
    MethodBytes method_{};
    bool typed_;
    std::string_view eventName_;
};

}  // namespace Battle

template <>
struct std::hash<Battle::BusHandler> {
    size_t operator()(const Battle::BusHandler& handler) const { return handler.Hash(); }
};

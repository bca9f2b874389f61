#pragma once
// A value made by its factory at first use, which can be dropped again: by Invalidate, or by
// CheckAlive once the value counts as empty. What counts as empty is LazyObjectComparer<T>:
// for an engine component, a destroyed one (Platform::IsAlive); for anything else, equality
// with the default value. Specialise LazyObjectComparer for a type that needs another test.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Exceptions.h"
#include "platform/Component.h"

namespace Client {

namespace Detail {

template <typename T>
struct PointerTraits : std::false_type {};
template <typename T>
struct PointerTraits<T*> : std::true_type {
    using Element = T;
    static T* Get(T* pointer) { return pointer; }
};
template <typename T>
struct PointerTraits<std::shared_ptr<T>> : std::true_type {
    using Element = T;
    static T* Get(const std::shared_ptr<T>& pointer) { return pointer.get(); }
};

// A pointer to a strict subclass of the engine's component base.
template <typename T>
concept ComponentPointer = PointerTraits<T>::value &&
                           std::derived_from<typename PointerTraits<T>::Element, Platform::Component> &&
                           !std::same_as<std::remove_cv_t<typename PointerTraits<T>::Element>, Platform::Component>;

// The engine's equality of components: a destroyed one equals null.
struct ScenebehComparer {
    static bool Equals(const Platform::Component* x, const Platform::Component* y) {
        bool xAlive = Platform::IsAlive(x);
        bool yAlive = Platform::IsAlive(y);
        return xAlive == yAlive && (!xAlive || x == y);
    }
    static size_t GetHashCode(const Platform::Component* obj) {
        return Platform::IsAlive(obj) ? std::hash<const Platform::Component*>()(obj) : 0;
    }
};

}  // namespace Detail

template <typename T>
struct LazyObjectComparer {
    static bool Equals(const T& x, const T& y) {
        if constexpr (Detail::ComponentPointer<T>) {
            return Detail::ScenebehComparer::Equals(Detail::PointerTraits<T>::Get(x), Detail::PointerTraits<T>::Get(y));
        } else {
            return x == y;
        }
    }
};

template <typename T>
class LazyObject {
public:
    using ScenebehComparer = Detail::ScenebehComparer;
    using Comparer = LazyObjectComparer<T>;

    // nullable: whether a null result counts as made; when it does not, every read asks the
    // factory again.
    explicit LazyObject(std::function<T()> factory, bool nullable = false)
        : factory_(std::move(factory)), nullable_(nullable) {}

    // Makes the value when none is held, then tells whether one is held.
    bool IsInitialized() {
        Create();
        return isInitialized_;
    }

    // The held value (a read makes it), else the default of T.
    T Value() { return IsInitialized() ? value_ : T{}; }

    void CheckAlive() {
        if (IsDefault()) Invalidate();
    }

    void Invalidate() {
        value_ = T{};
        isInitialized_ = false;
    }

private:
    void Create() {
        if (isInitialized_) return;
        if (!factory_) {
            throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
        }
        value_ = factory_();
        if (nullable_ || !IsNull(value_)) isInitialized_ = true;
    }

    static bool IsNull(const T& value) {
        if constexpr (Detail::PointerTraits<T>::value) {
            return value == nullptr;
        } else {
            return false;  // a value type is never null
        }
    }

    bool IsDefault() { return Comparer::Equals(Value(), T{}); }

    std::function<T()> factory_;
    T value_{};
    bool isInitialized_ = false;
    bool nullable_ = false;
};

}  // namespace Client

#pragma once

#include <memory>
#include <type_traits>

#include "platform/Component.h"

namespace Platform {

// Refers to an engine object (a material, a light, a render texture) without owning it: empty
// once its owner lets it go or, for a component, once it is destroyed. Two handles are equal
// when they name the same object.
template <typename T>
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(const std::shared_ptr<T>& object) : object_(object), address_(object.get()) {}  // NOLINT

    T* Get() const {
        auto object = object_.lock();
        if (!object) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            if (object->IsDestroyed()) {
                return nullptr;
            }
        }
        return object.get();
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    std::shared_ptr<T> Lock() const { return IsAlive() ? object_.lock() : nullptr; }

    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) { return a.address_ == b.address_; }

private:
    std::weak_ptr<T> object_;
    const T* address_ = nullptr;  // identity only, never followed
};

// A handle to a live component, taken from the engine's own shared ownership.
template <typename T>
ObjectHandle<T> HandleOf(T& component) {
    return ObjectHandle<T>(std::static_pointer_cast<T>(component.shared_from_this()));
}

}  // namespace Platform

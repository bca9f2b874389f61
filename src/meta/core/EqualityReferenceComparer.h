#pragma once
// Equality by object identity: two distinct objects with equal content are two keys, and an
// object is found only under itself. Keys are pointers; two absent references are equal.

#include <cstddef>
#include <functional>

#include "base/Exceptions.h"

namespace Model {

// The object's own hash: std::hash of the type where it has one, else its address.
template <class T>
struct ObjectHash {
    size_t operator()(const T& value) const {
        if constexpr (requires { std::hash<T>{}(value); }) {
            return std::hash<T>{}(value);
        } else {
            return std::hash<const T*>{}(&value);
        }
    }
};

// Hashes by address: for keys whose content hash would walk a whole tree on every lookup.
template <class T>
struct AddressHash {
    size_t operator()(const T& value) const { return std::hash<const T*>{}(&value); }
};

template <class T, class Hash = ObjectHash<T>>
struct EqualityReferenceComparer {
    bool Equals(const T* a, const T* b) const { return a == b; }

    size_t GetHashCode(const T* obj) const {
        if (obj == nullptr) {
            throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
        }
        return Hash{}(*obj);
    }

    // As the key-equal and the hasher of a standard hash map.
    bool operator()(const T* a, const T* b) const { return Equals(a, b); }
    size_t operator()(const T* obj) const { return GetHashCode(obj); }
};

}  // namespace Model

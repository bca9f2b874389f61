#pragma once
// An equality comparer of items made from a function that picks a value of each item: two
// items are equal when their picked values are.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/Exceptions.h"

namespace Client {

template <class T, class TValue>
using MemberSelector = std::function<TValue(const T&)>;

template <class T, class TValue, class ValueComparer = std::equal_to<TValue>>
class EqualityComparerFromSelector {
public:
    explicit EqualityComparerFromSelector(MemberSelector<T, TValue> selector, ValueComparer valueComparer = {})
        : selector_(std::move(selector)), valueComparer_(std::move(valueComparer)) {}

    bool Equals(const T& x, const T& y) const { return valueComparer_(selector_(x), selector_(y)); }

    // The selected value's own hash: the value comparer is not consulted, so it must only call
    // equal the values whose own hashes agree.
    size_t GetHashCode(const T& item) const {
        const TValue value = selector_(item);
        if constexpr (std::is_pointer_v<TValue> || requires { typename TValue::element_type; }) {
            if (value == nullptr) {
                throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
            }
        }
        if constexpr (requires { value.has_value(); }) {
            if (!value.has_value()) {
                throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
            }
            return std::hash<typename TValue::value_type>{}(*value);
        } else {
            return std::hash<TValue>{}(value);
        }
    }

    // For the standard hash containers.
    size_t operator()(const T& item) const { return GetHashCode(item); }
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }

private:
    MemberSelector<T, TValue> selector_;
    ValueComparer valueComparer_;
};

}  // namespace Client

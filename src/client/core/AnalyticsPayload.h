#pragma once
// An analytics event's payload: text keys to typed values, in insertion order, written as one
// compact JSON object. The JSON text an event is sent with depends on that order.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Client {

// The older form of a payload: text values, none meaning null.
using AnalyticsTextPairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

// An enumeration value: written as its number.
struct AnalyticsEnumValue {
    int64_t Value = 0;
    bool operator==(const AnalyticsEnumValue&) const = default;
};

// A nested JSON value (an object or array from the native side), kept as compact JSON text.
struct AnalyticsJsonText {
    std::string Text;
    bool operator==(const AnalyticsJsonText&) const = default;
};

class AnalyticsValue {
public:
    using Storage = std::variant<std::nullptr_t, bool, int32_t, int64_t, float, double, std::string,
                                 AnalyticsEnumValue, AnalyticsJsonText>;

    AnalyticsValue() : value_(nullptr) {}
    AnalyticsValue(std::nullptr_t) : value_(nullptr) {}
    AnalyticsValue(std::nullopt_t) : value_(nullptr) {}
    AnalyticsValue(bool value) : value_(value) {}
    AnalyticsValue(int32_t value) : value_(value) {}
    AnalyticsValue(int64_t value) : value_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, int32_t> && !std::same_as<T, int64_t>)
    AnalyticsValue(T value) : value_(static_cast<int64_t>(value)) {}
    AnalyticsValue(float value) : value_(value) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}
    AnalyticsValue(const char* value) : value_(std::string(value)) {}
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticsValue(std::optional<std::string> value) {
        if (value) {
            value_ = std::move(*value);
        } else {
            value_ = nullptr;
        }
    }
    template <typename E>
        requires std::is_enum_v<E>
    AnalyticsValue(E value) : value_(AnalyticsEnumValue{static_cast<int64_t>(value)}) {}
    AnalyticsValue(AnalyticsEnumValue value) : value_(value) {}
    AnalyticsValue(AnalyticsJsonText value) : value_(std::move(value)) {}

    const Storage& Get() const { return value_; }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    // The value as a text, for readers of the older form: texts as they are, null as none,
    // anything else as its JSON text.
    std::optional<std::string> AsText() const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    Storage value_;
};

class AnalyticsPayload {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsPayload() = default;
    // A later entry of a key replaces the earlier one in its place.
    AnalyticsPayload(std::initializer_list<Entry> entries);
    AnalyticsPayload(const AnalyticsTextPairs& pairs);

    // Replaces the value of key in its place, or appends it.
    void Set(std::string_view key, AnalyticsValue value);
    // Appends key only when it is absent; true when it was added.
    bool TryAdd(std::string_view key, AnalyticsValue value);
    bool Contains(std::string_view key) const;
    // Null when key is absent.
    const AnalyticsValue* Find(std::string_view key) const;
    bool Remove(std::string_view key);

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const AnalyticsPayload&) const = default;

private:
    std::vector<Entry> entries_;
};

// One JSON object without spaces, members in the payload's order. Floating-point values are
// written in their shortest round-trip form; a value that is not finite is written as null.
std::string ToJson(const AnalyticsPayload& payload);
// The JSON text of one value.
std::string ToJson(const AnalyticsValue& value);

}  // namespace Client

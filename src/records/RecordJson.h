#pragma once
// The JSON form of plain meta records (commands and their nested records): one object with a
// member per declared field, in declaration order. A record declares its fields once:
//     static constexpr auto Fields() { return std::make_tuple(Json::Field("Id", &SquadData::Id), ...); }
// Reading keeps a field's default when its member is missing or null; any other mismatch
// fails with FormatException naming the member. An optional field writes none as null; a raw
// JSON value field (boost::json::value) is written and read as it stands.

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "math/OrderedDictionary.h"
#include "records/serialization/Vector3.h"

namespace Meta::Records::Json {

template <class C, class M>
struct JsonField {
    std::string_view Name;
    M C::*Member;
};

template <class C, class M>
constexpr JsonField<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires {
    T::Fields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V>
struct IsStringMap<::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, V>> : std::true_type {
};

// A map keyed by 32-bit integers: the keys are written as decimal member names.
// A save value of a few plain kinds (bool, integers, string), such as an offer's state.
template <class T>
struct IsVariant : std::false_type {};
template <class... V>
struct IsVariant<std::variant<V...>> : std::true_type {};

template <class T>
struct IsIntMap : std::false_type {};
template <class V>
struct IsIntMap<::Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, V>> : std::true_type {};

[[noreturn]] inline void Mismatch(std::string_view path, std::string_view expected) {
    throw Ember::FormatException(Ember::Format("Can't read {0}: expected {1}", Ember::Excerpt(path), expected));
}

// A type with a JSON form of its own, found by argument-dependent lookup as JsonForm(value),
// such as a journal record, whose kind decides its members.
template <class T>
concept HasJsonForm = requires(const T& value) {
    { JsonForm(value) } -> std::convertible_to<boost::json::value>;
};

template <class T>
boost::json::value ToJson(const T& value);
template <class T>
void FromJson(const boost::json::value& json, T& out, std::string_view path);

template <JsonRecord T>
boost::json::object ToJsonObject(const T& record) {
    boost::json::object object;
    std::apply([&](const auto&... field) { ((object[field.Name] = ToJson(record.*(field.Member))), ...); },
               T::Fields());
    return object;
}

template <JsonRecord T>
void FromJsonObject(const boost::json::value& json, T& record, std::string_view path) {
    if (!json.is_object()) {
        Mismatch(path, "an object");
    }
    const auto& object = json.get_object();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto* member = object.if_contains(field.Name);
                    if (member != nullptr && !member->is_null()) {
                        FromJson(*member, record.*(field.Member), field.Name);
                    }
                }(),
                ...);
        },
        T::Fields());
}

template <class T>
boost::json::value ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return boost::json::value(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return boost::json::value(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return boost::json::value(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return boost::json::value(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? boost::json::value(*value) : boost::json::value(nullptr);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        return value;
    } else if constexpr (HasJsonForm<T>) {
        return JsonForm(value);
    } else if constexpr (std::is_same_v<T, Meta::Vector3>) {
        return boost::json::object{{"X", static_cast<double>(value.X)},
                                   {"Y", static_cast<double>(value.Y)},
                                   {"Z", static_cast<double>(value.Z)}};
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? ToJson(*value) : boost::json::value(nullptr);
    } else if constexpr (IsVariant<T>::value) {
        if (value.valueless_by_exception()) {
            throw Ember::FormatException("A save value holds no value");
        }
        return std::visit([](const auto& alternative) { return ToJson(alternative); }, value);
    } else if constexpr (IsVector<T>::value) {
        boost::json::array array;
        for (const auto& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value || IsIntMap<T>::value) {
        boost::json::object object;
        for (const auto& [key, element] : value) {
            if constexpr (IsIntMap<T>::value) {
                object[std::to_string(key)] = ToJson(element);
            } else {
                object[key] = ToJson(element);
            }
        }
        return object;
    } else {
        static_assert(JsonRecord<T>, "no JSON form for this field type");
        return ToJsonObject(value);
    }
}

template <class Int>
Int IntegerFrom(const boost::json::value& json, std::string_view path) {
    if (json.is_int64()) {
        const int64_t v = json.get_int64();
        if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) {
            return static_cast<Int>(v);
        }
    } else if (json.is_uint64() &&
               json.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
        return static_cast<Int>(json.get_uint64());
    }
    Mismatch(path, Ember::Format("an integer of {0} bits", static_cast<int32_t>(sizeof(Int) * 8)));
}

// A map's key read from its member name: the text itself, or a decimal 32-bit integer.
template <class Map>
auto MapKeyFrom(std::string_view name, std::string_view path) {
    if constexpr (IsIntMap<Map>::value) {
        int32_t key = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
            Mismatch(path, "integer member names");
        }
        return key;
    } else {
        return std::string(name);
    }
}

// A plain save value: a boolean or a text as itself; any whole number in range as the 64-bit
// integer alternative, whatever form the parser gave it. Other values fit no alternative.
template <class T>
void VariantFromJson(const boost::json::value& json, T& out, std::string_view path) {
    constexpr bool hasBool = requires { out.template emplace<bool>(); };
    constexpr bool hasText = requires { out.template emplace<std::string>(); };
    constexpr bool hasLong = requires { out.template emplace<int64_t>(); };
    if constexpr (hasBool) {
        if (json.is_bool()) {
            out.template emplace<bool>(json.get_bool());
            return;
        }
    }
    if constexpr (hasText) {
        if (json.is_string()) {
            out.template emplace<std::string>(std::string(json.get_string()));
            return;
        }
    }
    if constexpr (hasLong) {
        if (json.is_int64()) {
            out.template emplace<int64_t>(json.get_int64());
            return;
        }
        if (json.is_uint64() && json.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            out.template emplace<int64_t>(static_cast<int64_t>(json.get_uint64()));
            return;
        }
        // -2^63 and 2^63 are exact as doubles; a whole value between them converts exactly.
        if (json.is_double()) {
            const double d = json.get_double();
            if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && std::trunc(d) == d) {
                out.template emplace<int64_t>(static_cast<int64_t>(d));
                return;
            }
        }
    }
    Mismatch(path, "a boolean, a string or a whole number");
}

template <class T>
void FromJson(const boost::json::value& json, T& out, std::string_view path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) {
            Mismatch(path, "true or false");
        }
        out = json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(IntegerFrom<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_integral_v<T>) {
        out = IntegerFrom<T>(json, path);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!json.is_number()) {
            Mismatch(path, "a number");
        }
        // The meta and the battle read a float member as the fixed-point number F64::FromFloat
        // makes of it, which holds -2^31 to below 2^31; beyond it the conversion only
        // saturates (and a double beyond the float range has no float value at all).
        constexpr double limit = 2147483648.0;
        const double number = json.to_number<double>();
        if (!(std::fabs(number) <= limit) || static_cast<float>(number) >= static_cast<float>(limit)) {
            Mismatch(path, "a number from -2147483648 to below 2147483648");
        }
        out = static_cast<float>(number);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        out = json;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        if (!json.is_string()) {
            Mismatch(path, "a string");
        }
        out = std::string(json.get_string());
    } else if constexpr (std::is_same_v<T, Meta::Vector3>) {
        if (!json.is_object()) {
            Mismatch(path, "an object with X, Y and Z");
        }
        const auto& object = json.get_object();
        const auto read = [&](std::string_view name, float& target) {
            const auto* member = object.if_contains(name);
            if (member != nullptr && !member->is_null()) {
                FromJson(*member, target, name);
            }
        };
        read("X", out.X);
        read("Y", out.Y);
        read("Z", out.Z);
    } else if constexpr (IsOptional<T>::value) {
        // Null is none; anything else is read as the value.
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            FromJson(json, value, path);
            out = std::move(value);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            auto value = std::make_shared<typename T::element_type>();
            FromJson(json, *value, path);
            out = std::move(value);
        }
    } else if constexpr (IsVariant<T>::value) {
        VariantFromJson(json, out, path);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Mismatch(path, "an array");
        }
        out.clear();
        for (const auto& element : json.get_array()) {
            typename T::value_type item{};
            if (!element.is_null()) {
                FromJson(element, item, path);
            }
            out.push_back(std::move(item));
        }
    } else if constexpr (IsStringMap<T>::value || IsIntMap<T>::value) {
        if (!json.is_object()) {
            Mismatch(path, "an object");
        }
        out.Clear();
        for (const auto& member : json.get_object()) {
            const auto key = MapKeyFrom<T>(member.key(), path);
            std::remove_cvref_t<decltype(out.Item(key))> item{};
            if (!member.value().is_null()) {
                FromJson(member.value(), item, member.key());
            }
            out.SetItem(key, item);
        }
    } else {
        static_assert(JsonRecord<T>, "no JSON form for this field type");
        FromJsonObject(json, out, path);
    }
}

// The record as compact JSON text.
template <JsonRecord T>
std::string Write(const T& record) {
    return boost::json::serialize(ToJsonObject(record));
}

// A record read from JSON text; malformed text or a mismatched member fails with FormatException.
template <JsonRecord T>
T Read(std::string_view text) {
    const boost::json::value json = Ember::ParseJson(text);
    T record{};
    FromJsonObject(json, record, "the command");
    return record;
}

}  // namespace Meta::Records::Json

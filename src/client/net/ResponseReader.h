#pragma once
// Reads the server's response records from JSON. A record declares its members once:
//     static constexpr auto Fields() { return std::make_tuple(Reader::Field("Points", &T::Points), ...); }
// and this reader fills any record from that list by the servers' rules, which are looser than
// those of the journal's command records:
// - a member matches its field by exact name first, else ASCII case-insensitively (the first
//   such member in document order); unknown members are ignored, missing or null ones keep
//   the field's default;
// - integers come as JSON numbers or as strings holding a number; a fraction is a format
//   failure, a value outside the field's range an overflow;
// - an enumeration comes as its number or its name (its name table: EnumNames(E{}), found by
//   argument-dependent lookup, returning pairs of name and value);
// - a string, a list, a nested record or a raw JSON value keeps none when missing or null;
// - a map from text keys is a JSON object;
// - an immutable type is read through its constructor: ConstructorArgs<T>::Type declares the
//   constructor's parameters as members and builds the value with Make().
// After filling, the reader runs the record's construction step (AfterRead) when it has one.
// A failure throws Ember::FormatException or Ember::OverflowException naming the record and
// the member; the caller then receives no record.

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "math/OrderedDictionary.h"

namespace Client::Net::Reader {

template <class C, class M>
struct ResponseField {
    std::string_view Name;
    M C::*Member;
};

template <class C, class M>
constexpr ResponseField<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
concept ResponseRecord = requires {
    T::Fields();
};

// Specialised for an immutable type: using Type = a record of its constructor's parameters,
// whose const Make() calls the constructor.
template <class T>
struct ConstructorArgs;

template <class T>
concept Constructed = requires {
    typename ConstructorArgs<T>::Type;
};

// Hides any other EnumNames of the enclosing namespaces (Client's name-table alias template
// among them), so a call below finds an enumeration's table by its own namespace only.
void EnumNames() = delete;

template <class T>
concept HasEnumNames = std::is_enum_v<T> && requires(T e) {
    EnumNames(e);
};

namespace Detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V>
struct IsStringMap<::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, V>> : std::true_type {
    using Value = V;
};

// Where a value sits, as a chain on the stack: written out only when reading fails.
struct Path {
    const Path* Parent = nullptr;
    std::string_view Name;  // the record's name at the root, else the member's
    int64_t Index = -1;     // an element of a list when not negative

    std::string Text() const {
        if (Parent == nullptr) {
            return std::string(Name);
        }
        return Index >= 0 ? Ember::Format("{0}[{1}]", Parent->Text(), Index)
                          : Ember::Format("{0}.{1}", Parent->Text(), Name);
    }
};

[[noreturn]] inline void Fail(const Path& path, std::string_view expected) {
    throw Ember::FormatException(Ember::Format("Can't read {0}: expected {1}", path.Text(), expected));
}

[[noreturn]] inline void Overflow(const Path& path, int32_t bits) {
    throw Ember::OverflowException(
        Ember::Format("Can't read {0}: the value does not fit an integer of {1} bits", path.Text(), bits));
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// The member for a field: the exact name, else the first case-insensitive match.
inline const boost::json::value* FindMember(const boost::json::object& object, std::string_view name) {
    if (const auto* exact = object.if_contains(name)) {
        return exact;
    }
    for (const auto& member : object) {
        if (EqualsIgnoreCase(member.key(), name)) {
            return &member.value();
        }
    }
    return nullptr;
}

// A decimal text, negative with a leading minus; a fraction or anything else is a format failure.
template <class Int>
Int IntegerFromText(std::string_view text, const Path& path) {
    const std::string_view digits = text;
    Int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        Overflow(path, static_cast<int32_t>(sizeof(Int) * 8));
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        Fail(path, "an integer");
    }
    return value;
}

template <class Int>
Int IntegerFrom(const boost::json::value& json, const Path& path) {
    constexpr auto bits = static_cast<int32_t>(sizeof(Int) * 8);
    constexpr auto min = std::numeric_limits<Int>::min();
    constexpr auto max = std::numeric_limits<Int>::max();
    if (json.is_int64()) {
        const int64_t v = json.get_int64();
        if (v < min || v > max) {
            Overflow(path, bits);
        }
        return static_cast<Int>(v);
    }
    if (json.is_uint64()) {
        // Only a value above the signed 64-bit range arrives unsigned.
        Overflow(path, bits);
    }
    if (json.is_double()) {
        const double d = json.get_double();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            Fail(path, "an integer");
        }
        // The bounds are powers of two, exact as doubles.
        if (d < static_cast<double>(min) || d >= -static_cast<double>(min)) {
            Overflow(path, bits);
        }
        return static_cast<Int>(d);
    }
    if (json.is_string()) {
        return IntegerFromText<Int>(json.get_string(), path);
    }
    Fail(path, "an integer");
}

template <class E>
E EnumFrom(const boost::json::value& json, const Path& path) {
    using Underlying = std::underlying_type_t<E>;
    if (json.is_string()) {
        const std::string_view text = json.get_string();
        const auto names = EnumNames(E{});
        for (const auto& [name, value] : names) {
            if (name == text) {
                return value;
            }
        }
        for (const auto& [name, value] : names) {
            if (EqualsIgnoreCase(name, text)) {
                return value;
            }
        }
        const bool numeric =
            !text.empty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
        if (!numeric) {
            Fail(path, "a member of the enumeration");
        }
    }
    return static_cast<E>(IntegerFrom<Underlying>(json, path));
}

template <ResponseRecord T>
void FillRecord(const boost::json::value& json, T& record, const Path& path);

template <class T>
void ReadValue(const boost::json::value& json, T& out, const Path& path);

// A new value from a present, non-null JSON value.
template <class T>
T ReadNew(const boost::json::value& json, const Path& path) {
    if constexpr (Constructed<T>) {
        typename ConstructorArgs<T>::Type args{};
        FillRecord(json, args, path);
        return args.Make();
    } else {
        T value{};
        ReadValue(json, value, path);
        return value;
    }
}

// Reads one present, non-null value into its field.
template <class T>
void ReadValue(const boost::json::value& json, T& out, const Path& path) {
    if constexpr (IsOptional<T>::value) {
        out = ReadNew<typename T::value_type>(json, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) {
            Fail(path, "true or false");
        }
        out = json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumNames<T>, "an enumeration field needs its name table");
        out = EnumFrom<T>(json, path);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        out = IntegerFrom<T>(json, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Fail(path, "a string");
        }
        out = std::string(json.get_string());
    } else if constexpr (std::is_same_v<T, boost::json::object>) {
        if (!json.is_object()) {
            Fail(path, "an object");
        }
        out = json.get_object();
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        out = json;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Fail(path, "an array");
        }
        const auto& array = json.get_array();
        T list;
        list.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            const Path elementPath{&path, {}, static_cast<int64_t>(i)};
            if (array[i].is_null()) {
                Fail(elementPath, "a value");
            }
            list.push_back(ReadNew<typename T::value_type>(array[i], elementPath));
        }
        out = std::move(list);
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            Fail(path, "an object");
        }
        T map;
        for (const auto& member : json.get_object()) {
            const Path memberPath{&path, member.key()};
            if (member.value().is_null()) {
                Fail(memberPath, "a value");
            }
            map.SetItem(std::string(member.key()),
                        ReadNew<typename IsStringMap<T>::Value>(member.value(), memberPath));
        }
        out = std::move(map);
    } else if constexpr (Constructed<T>) {
        out = ReadNew<T>(json, path);
    } else {
        static_assert(ResponseRecord<T>, "no reading rule for this field type");
        FillRecord(json, out, path);
    }
}

template <ResponseRecord T>
void FillRecord(const boost::json::value& json, T& record, const Path& path) {
    if (!json.is_object()) {
        Fail(path, "an object");
    }
    const auto& object = json.get_object();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto* member = FindMember(object, field.Name);
                    if (member != nullptr && !member->is_null()) {
                        ReadValue(*member, record.*(field.Member), Path{&path, field.Name});
                    }
                }(),
                ...);
        },
        T::Fields());
    if constexpr (requires { record.AfterRead(); }) {
        record.AfterRead();
    }
}

}  // namespace Detail

// The record of one response member's value. The record is built completely or not at all.
template <ResponseRecord T>
requires Ember::HasTypeName<T> T Read(const boost::json::value& json) {
    T record{};
    Detail::FillRecord(json, record, Detail::Path{nullptr, Ember::ShortTypeName<T>()});
    return record;
}

// The same from JSON text; text the parser refuses (malformed, or nested deeper than it
// allows) is a format failure naming the record.
template <ResponseRecord T>
requires Ember::HasTypeName<T> T ReadText(std::string_view text) {
    boost::system::error_code error;
    const auto json = boost::json::parse(text, error);
    if (error) {
        throw Ember::FormatException(
            Ember::Format("Can't read {0}: {1}", Ember::ShortTypeName<T>(), error.message()));
    }
    return Read<T>(json);
}

}  // namespace Client::Net::Reader

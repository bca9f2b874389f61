/*
 * Stores an enumeration as a JSON integer by way of its underlying type U. Reading parses the
 * token's text and checks the range before casting, because narrowing first would hide an
 * overflow. Only the range is checked: a number that fits U but matches no enumerator is still
 * returned as E.
 */
#pragma once
// JSON form of an enumeration as its number; a number outside the underlying type fails.

#include <any>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "math/JsonConverter.h"

namespace Battle {

template <class E>
class EnumNumberConverter final : public ::JsonConverters::JsonConverter {
    static_assert(std::is_enum_v<E>);
    using U = std::underlying_type_t<E>;

public:
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(E); }

    void WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                   const ::JsonConverters::JsonSerializer& /*serializer*/) const override {
        if (value == nullptr || !value->has_value()) {
            writer.WriteNull();
            return;
        }
        // Casting to U first and then widening gives WriteValue the same argument type whatever
        // the width of U.
        writer.WriteValue(static_cast<int64_t>(static_cast<U>(std::any_cast<E>(*value))));
    }

    std::any ReadJson(::JsonConverters::JsonReader& reader, std::type_index /*objectType*/,
                      const std::any* /*existingValue*/,
                      const ::JsonConverters::JsonSerializer& /*serializer*/) const override {
        // A quoted name fails here, and so does null.
        if (reader.TokenType() != ::JsonConverters::JsonToken::Integer) {
            throw Ember::FormatException(Ember::Format("Expected an enumeration number, got '{0}' <{1}>",
                                                       ::JsonConverters::TokenName(reader.TokenType()),
                                                       reader.Value()));
        }
        // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
        // otherwise reject a good number.
        errno = 0;
        const long long v = std::strtoll(reader.Value().c_str(), nullptr, 10);
        // On overflow strtoll returns the nearest long long limit, which a 64-bit U would accept,
        // hence the ERANGE test. With an int32_t U, 2147483648 parses well but is one above the
        // maximum and fails.
        if (errno == ERANGE || v < std::numeric_limits<U>::min() || v > std::numeric_limits<U>::max()) {
            throw Ember::OverflowException(
                Ember::Format("'{0}' is outside the enumeration's range", reader.Value()));
        }
        return static_cast<E>(static_cast<U>(v));
    }
};

}  // namespace Battle

#pragma once
// The converter hook of our JSON serializer: a converter claims types and reads or writes
// their values. Values travel type-erased; an absent (null) value is a null pointer when
// writing and an empty std::any when reading. Converters hold no state and may be shared.

#include <any>
#include <typeindex>

#include "math/JsonReader.h"
#include "math/JsonWriter.h"

namespace JsonConverters {

class JsonSerializer;

class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(std::type_index objectType) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }

    // value: a T (the converted type itself, never its nullable form), or null for absent.
    virtual void WriteJson(JsonWriter& writer, const std::any* value, const JsonSerializer& serializer) const = 0;
    // The reader stands on the value's first token and is left on its last one. existingValue
    // holds the current T when there is one. Returns a T, or an empty any for absent.
    virtual std::any ReadJson(JsonReader& reader, std::type_index objectType, const std::any* existingValue,
                              const JsonSerializer& serializer) const = 0;
};

}  // namespace JsonConverters

#pragma once
// JSON form of a 32-bit float as a plain JSON number, for the few values only the client
// reads (camera and time-scale hints); the battle itself never computes with them.

#include <any>
#include <typeindex>

#include "math/JsonConverter.h"

namespace Battle {

class SingleConverter final : public ::JsonConverters::JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(float); }

    // The shortest text that reads back to the same float; NaN and infinities fail.
    void WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                   const ::JsonConverters::JsonSerializer& serializer) const override;
    // An integer or a fraction; anything else, or a value beyond the float range, fails.
    std::any ReadJson(::JsonConverters::JsonReader& reader, std::type_index objectType,
                      const std::any* existingValue,
                      const ::JsonConverters::JsonSerializer& serializer) const override;
};

}  // namespace Battle

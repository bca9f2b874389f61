#pragma once
// The exact JSON form of the fixed-point types: an F64 is its raw Q32.32 integer in decimal
// inside a JSON string, never a decimal fraction; vectors and the quaternion are objects of
// such strings under "x", "y", "z", "w".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"
#include "math/JsonConverter.h"
#include "math/PartialConverter.h"

namespace JsonConverters {

class F64Converter : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(FixMath::F64); }
    void WriteJson(JsonWriter& writer, const std::any* value, const JsonSerializer& serializer) const override;
    std::any ReadJson(JsonReader& reader, std::type_index objectType, const std::any* existingValue,
                      const JsonSerializer& serializer) const override;

    static void WriteLong(JsonWriter& writer, int64_t value);
    // Moves to the next token and parses its text: a string's content or a bare integer.
    static int64_t ReadLong(JsonReader& reader);
    // Optional white space, one optional sign, decimal digits, optional white space; nothing
    // else. FormatException for any other text, OverflowException outside the 64-bit range.
    static int64_t ParseLong(std::string_view text);
    // The current token as a raw: a string's content or a bare integer; anything else fails.
    static int64_t ParseToken(const JsonReader& reader);
};

class F64Vec2Converter : public PartialConverter<FixMath::F64Vec2> {
protected:
    void ReadValue(FixMath::F64Vec2& value, const std::string& name, JsonReader& reader,
                   const JsonSerializer& serializer) const override;
    void WriteJsonProperties(JsonWriter& writer, const FixMath::F64Vec2& value,
                             const JsonSerializer& serializer) const override;
};

class F64Vec3Converter : public PartialConverter<FixMath::F64Vec3> {
protected:
    void ReadValue(FixMath::F64Vec3& value, const std::string& name, JsonReader& reader,
                   const JsonSerializer& serializer) const override;
    void WriteJsonProperties(JsonWriter& writer, const FixMath::F64Vec3& value,
                             const JsonSerializer& serializer) const override;
};

class F64QuatConverter : public PartialConverter<FixMath::F64Quat> {
protected:
    void ReadValue(FixMath::F64Quat& value, const std::string& name, JsonReader& reader,
                   const JsonSerializer& serializer) const override;
    void WriteJsonProperties(JsonWriter& writer, const FixMath::F64Quat& value,
                             const JsonSerializer& serializer) const override;
};

// The four together, in the order every settings object installs them.
std::vector<std::shared_ptr<const JsonConverter>> FixedPointConverters();

}  // namespace JsonConverters

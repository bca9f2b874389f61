#pragma once
// A plain vector of three floats as a JSON object {"x": .., "y": .., "z": ..}, read leniently:
// each component may be a number or a text in any common number notation, and one that
// does not parse is 0.

#include <optional>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "math/PartialConverter.h"

namespace Model::Configs {

struct NumericVector3 {
    float X = 0.0F;
    float Y = 0.0F;
    float Z = 0.0F;

    friend bool operator==(const NumericVector3&, const NumericVector3&) = default;
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::NumericVector3, "Model.Configs.NumericVector3")

namespace Model::Configs {

class NumericVector3Converter : public JsonConverters::PartialConverter<NumericVector3> {
public:
    // Culture-independent: white space around, a leading or trailing sign or parentheses for a
    // negative, "," as group separator in the whole part, "." as decimal point, an exponent,
    // and the generic currency sign U+00A4 before or after. No value for other text.
    static std::optional<float> ParseFloat(std::string_view text);

protected:
    // "x"/"X", "y"/"Y", "z"/"Z" set a component; the value of any other name is skipped.
    void ReadValue(NumericVector3& value, const std::string& name, JsonConverters::JsonReader& reader,
                   const JsonConverters::JsonSerializer& serializer) const override;
    void WriteJsonProperties(JsonConverters::JsonWriter& writer, const NumericVector3& value,
                             const JsonConverters::JsonSerializer& serializer) const override;

private:
    // Moves to the next token and reads it as text: null or empty text give no value, text
    // that does not parse gives 0.
    static std::optional<float> ReadAsFloat(JsonConverters::JsonReader& reader);
};

}  // namespace Model::Configs

/*
 * Converts a boxed float to a JSON number and back through std::to_chars and std::from_chars,
 * whose text does not depend on the locale. Null or an empty box is written as JSON null, but
 * reading accepts only number tokens, so a null does not read back. Every rejected input leaves by
 * an exception, never as a substitute value.
 */
#include "battle/content/SingleConverter.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Battle {

void SingleConverter::WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                                const ::JsonConverters::JsonSerializer& /*serializer*/) const {
    if (value == nullptr || !value->has_value()) {
        writer.WriteNull();
        return;
    }
    // The box must hold exactly a float; a double or an int inside it makes any_cast throw
    // std::bad_any_cast.
    const float f = std::any_cast<float>(*value);
    if (!std::isfinite(f)) {
        throw Ember::FormatException("A float that is not finite has no JSON form.");
    }
    // The shortest form of a float, sign and exponent included, fits well within 32 characters, so
    // the conversion cannot run out of room.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, f);
    writer.WriteRawNumber(std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

std::any SingleConverter::ReadJson(::JsonConverters::JsonReader& reader, std::type_index /*objectType*/,
                                   const std::any* /*existingValue*/,
                                   const ::JsonConverters::JsonSerializer& /*serializer*/) const {
    using ::JsonConverters::JsonToken;
    if (reader.TokenType() != JsonToken::Integer && reader.TokenType() != JsonToken::Float) {
        throw Ember::FormatException(Ember::Format("Expected a number, got '{0}' <{1}>",
                                                   ::JsonConverters::TokenName(reader.TokenType()),
                                                   reader.Value()));
    }
    const std::string& text = reader.Value();
    float f = 0.0F;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), f);
    // On this error from_chars leaves f at 0, so the check must come before f is used; "1e39" ends
    // here.
    if (result.ec == std::errc::result_out_of_range) {
        throw Ember::OverflowException(Ember::Format("'{0}' is outside the range of a float", text));
    }
    // Stopping before the end of the text is also an error, so a number followed by other
    // characters is refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw Ember::FormatException(Ember::Format("'{0}' is not a number", text));
    }
    return f;
}

}  // namespace Battle

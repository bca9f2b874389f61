#pragma once
// Base of the converters for small records written as one JSON object with a fixed set of
// properties. The base frames the object, handles null, checks the opening token and walks
// the properties with a guard against a reader that stops advancing; a derived converter only
// reads one named property and writes the value's properties.

#include <any>
#include <optional>
#include <string>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "math/JsonConverter.h"

namespace JsonConverters {

// T is a value type with a declared name (Ember::TypeName); its nullable form is std::optional<T>.
template <Ember::HasTypeName T>
class PartialConverter : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override {
        return objectType == typeid(T) || objectType == typeid(std::optional<T>);
    }

    void WriteJson(JsonWriter& writer, const std::any* value, const JsonSerializer& serializer) const override {
        if (value == nullptr || !value->has_value()) {
            writer.WriteNull();
            return;
        }
        writer.WriteStartObject();
        WriteJsonProperties(writer, std::any_cast<const T&>(*value), serializer);
        writer.WriteEndObject();
    }

    std::any ReadJson(JsonReader& reader, std::type_index objectType, const std::any* existingValue,
                      const JsonSerializer& serializer) const override {
        if (reader.TokenType() == JsonToken::Null) {
            if (objectType == typeid(std::optional<T>)) return {};
            return T{};
        }
        return InternalReadJson(reader, serializer, existingValue);
    }

protected:
    PartialConverter() = default;
    // With a reader that refuses repeated members, a name twice in a row is refused as any
    // other repeat ("duplicate member") rather than by this converter's own rule.
    explicit PartialConverter(bool repeatsAsDuplicates) : repeatsAsDuplicates_(repeatsAsDuplicates) {}

    // Called with the reader on the property name; leaves it on the value's last token.
    virtual void ReadValue(T& value, const std::string& name, JsonReader& reader,
                           const JsonSerializer& serializer) const = 0;
    // The value's properties, without the enclosing braces.
    virtual void WriteJsonProperties(JsonWriter& writer, const T& value, const JsonSerializer& serializer) const = 0;

private:
    std::any InternalReadJson(JsonReader& reader, const JsonSerializer& serializer, const std::any* existingValue) const {
        const std::string_view typeName = Ember::ShortTypeName<T>();
        if (reader.TokenType() != JsonToken::StartObject) {
            throw Ember::Exception(Ember::Format("Failed to read type '{0}'. Expected object start, got '{1}' <{2}>",
                                                 typeName, TokenName(reader.TokenType()), reader.Value()));
        }
        reader.Read();
        const T* existing = existingValue ? std::any_cast<T>(existingValue) : nullptr;
        T value = existing ? *existing : T{};
        std::optional<std::string> previous;
        while (reader.TokenType() == JsonToken::PropertyName) {
            const std::string name = reader.Value();
            if (repeatsAsDuplicates_) {
                reader.CheckMember();
            }
            if (previous == name) {
                throw Ember::Exception(Ember::Format(
                    "Failed to read type '{0}'. Possible loop when reading property '{1}'", typeName, name));
            }
            reader.CheckMember();
            ReadValue(value, name, reader, serializer);
            previous = name;
            reader.Read();
        }
        return value;
    }

    bool repeatsAsDuplicates_ = false;
};

}  // namespace JsonConverters

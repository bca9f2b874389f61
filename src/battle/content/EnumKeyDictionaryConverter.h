/*
 * Converts between an OrderedDictionary with enumeration keys and a JSON object, and leaves the
 * values to the serializer passed in, so they may be of a type with its own JSON form. Writing
 * takes the name from EnumName; reading goes back from name to key through Parse, which searches
 * EnumNameTable for K. The converter holds no state, so one instance can serve several reads and
 * writes.
 */
#pragma once
// JSON form of an ordered map keyed by an enumeration: an object whose member names are the
// enumeration values' names, in map order. An unknown name fails rather than being dropped.

#include <any>
#include <string>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/EnumNames.h"
#include "math/JsonConverter.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"

namespace Battle {

template <class K, class V>
class EnumKeyDictionaryConverter final : public ::JsonConverters::JsonConverter {
public:
    using Map = Utils::OrderedCollections::OrderedDictionary<K, V>;

    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(Map); }

    void WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                   const ::JsonConverters::JsonSerializer& serializer) const override {
        if (value == nullptr || !value->has_value()) {
            writer.WriteNull();
            return;
        }
        writer.WriteStartObject();
        // The cast to a const reference iterates the map inside the any without copying it; an any
        // that holds another type throws std::bad_any_cast.
        for (const auto& [key, item] : std::any_cast<const Map&>(*value)) {
            writer.WritePropertyName(EnumName(key));
            serializer.Write(writer, item);
        }
        writer.WriteEndObject();
    }

    std::any ReadJson(::JsonConverters::JsonReader& reader, std::type_index /*objectType*/,
                      const std::any* /*existingValue*/,
                      const ::JsonConverters::JsonSerializer& serializer) const override {
        using ::JsonConverters::JsonToken;
        // A JSON null also returns this map, still empty, so the result holds a Map rather than
        // being an empty any.
        Map map;
        if (reader.TokenType() == JsonToken::Null) {
            return map;
        }
        if (reader.TokenType() != JsonToken::StartObject) {
            throw Ember::FormatException(Ember::Format("Expected an object of named keys, got '{0}'",
                                                       ::JsonConverters::TokenName(reader.TokenType())));
        }
        // The loop relies on serializer.Read leaving the reader on the last token of a value, so
        // that the next Read lands on the following name or on the closing brace.
        while (reader.Read() && reader.TokenType() == JsonToken::PropertyName) {
            const K key = Parse(reader.Value());
            V item{};
            // Steps from the member name to the first token of its value, where serializer.Read
            // has to start.
            reader.Read();
            serializer.Read(reader, item, false);
            map.Add(key, item);
        }
        return map;
    }

private:
    // The position in Names is taken as the enumeration value, so K must number its values from 0
    // without gaps, in table order. For NavMeshType, "Fly" matches at i = 1 and gives Fly. The
    // comparison is exact, including case.
    static K Parse(const std::string& name) {
        const auto& names = EnumNameTable<K>::Names;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return static_cast<K>(i);
            }
        }
        throw Ember::FormatException(Ember::Format("'{0}' is not a value name of the key enumeration", name));
    }
};

}  // namespace Battle

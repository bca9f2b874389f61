/*
 * Converts between an OrderedHashSet and a JSON array, passing the items one by one to the
 * serializer given. Reading and writing both follow array order, so a set keeps its sequence
 * through a round trip. The converter has no state of its own.
 */
#pragma once
// JSON form of an insertion-ordered set: an array of its items in order. A repeated item is
// kept once, where it first appears.

#include <any>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "math/JsonConverter.h"
#include "math/JsonSerializer.h"
#include "math/OrderedHashSet.h"

namespace Battle {

template <class T>
class OrderedSetConverter final : public ::JsonConverters::JsonConverter {
public:
    using Set = Utils::OrderedCollections::OrderedHashSet<T>;

    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(Set); }

    void WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                   const ::JsonConverters::JsonSerializer& serializer) const override {
        if (value == nullptr || !value->has_value()) {
            writer.WriteNull();
            return;
        }
        writer.WriteStartArray();
        // The set is iterated in place through a const reference; an any holding another type
        // throws std::bad_any_cast.
        for (const T& item : std::any_cast<const Set&>(*value)) {
            serializer.Write(writer, item);
        }
        writer.WriteEndArray();
    }

    std::any ReadJson(::JsonConverters::JsonReader& reader, std::type_index /*objectType*/,
                      const std::any* /*existingValue*/,
                      const ::JsonConverters::JsonSerializer& serializer) const override {
        using ::JsonConverters::JsonToken;
        // Also the result for a JSON null, so null and an empty array read alike.
        Set set;
        if (reader.TokenType() == JsonToken::Null) {
            return set;
        }
        if (reader.TokenType() != JsonToken::StartArray) {
            throw Ember::FormatException(Ember::Format("Expected an array, got '{0}'",
                                                       ::JsonConverters::TokenName(reader.TokenType())));
        }
        // This Read already puts the reader on an item's first token, so no further step is needed
        // before serializer.Read, which must stop on the item's last token.
        while (reader.Read() && reader.TokenType() != JsonToken::EndArray) {
            T item{};
            serializer.Read(reader, item, false);
            // Reading [3, 1, 3] leaves 3 and 1 in the set, and writing it back gives [3, 1].
            set.Add(item);
        }
        return set;
    }
};

}  // namespace Battle

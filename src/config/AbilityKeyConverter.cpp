/*
 * Writes an ability as its key and reads it back by looking that key up in the manager's ability
 * table, so no ability data travels in the JSON.
 */
#include "config/AbilityKeyConverter.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

using JsonConverters::JsonToken;

bool AbilityKeyConverter::CanConvert(std::type_index objectType) const {
    // Matches the interface pointer type exactly; a pointer to a concrete ability class is not
    // accepted.
    return objectType == typeid(IAbility*);
}

void AbilityKeyConverter::WriteJson(JsonConverters::JsonWriter& writer, const std::any* value,
                                    const JsonConverters::JsonSerializer&) const {
    IAbility* ability = value != nullptr && value->has_value() ? std::any_cast<IAbility*>(*value) : nullptr;
    if (ability == nullptr || ability->Key().empty()) {
        writer.WriteNull();
        return;
    }
    writer.WriteValue(ability->Key());
}

std::any AbilityKeyConverter::ReadJson(JsonConverters::JsonReader& reader, std::type_index, const std::any*,
                                       const JsonConverters::JsonSerializer&) const {
    switch (reader.TokenType()) {
        case JsonToken::Null: return {};
        // Numeric tokens pass too, since a key may be written without quotes.
        case JsonToken::String:
        case JsonToken::Integer:
        case JsonToken::Float: break;
        default:
            throw Ember::FormatException(Ember::Format("Unexpected token '{0}' <{1}>, expected an ability key.",
                                                       JsonConverters::TokenName(reader.TokenType()), reader.Value()));
    }
    // The table is fetched on each read, so the converter can be constructed before the table is
    // available.
    CompositeTable<IAbility>* abilities = configManager_->AbilityTable();
    if (abilities == nullptr) throw Ember::InvalidOperationException("The ability table yielded nothing.");
    return abilities->Item(reader.Value());
}

}  // namespace Model::Configs

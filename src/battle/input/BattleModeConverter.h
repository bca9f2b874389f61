/*
 * Converts a battle mode between its enum value and JSON. Writing hands the value straight to the
 * number converter; reading looks at the token first and sends a string through the name table and
 * everything else to the same number converter. The converter keeps no state between calls.
 */
#pragma once
// "Mode" of the battle description: read as the mode's name ("AutoTestBoss") or its number,
// written as its number.

#include <any>
#include <array>
#include <optional>
#include <string_view>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/content/EnumNumberConverter.h"
#include "math/JsonConverter.h"
#include "records/modes/BattleMode.h"

namespace Battle::Utils::JsonConverters {

class BattleModeConverter final : public ::JsonConverters::JsonConverter {
public:
    using BattleMode = Meta::Modes::BattleMode;

    // The names in value order, from None (0).
    static constexpr const auto& Names = Meta::Modes::BattleModeNames;

    // Empty for a value without a name.
    static constexpr std::string_view NameOf(BattleMode mode) { return Meta::Modes::NameOfBattleMode(mode); }

    // The position in Names is the enum value, so the table must stay in value order without gaps:
    // a match at index 0 gives None. The match is exact and case-sensitive, and an unknown name
    // gives nullopt.
    static std::optional<BattleMode> FromName(std::string_view name) {
        for (size_t i = 0; i < Names.size(); ++i) {
            if (Names[i] == name) {
                return static_cast<BattleMode>(i);
            }
        }
        return std::nullopt;
    }

    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(BattleMode); }

    void WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                   const ::JsonConverters::JsonSerializer& serializer) const override {
        number_.WriteJson(writer, value, serializer);
    }

    std::any ReadJson(::JsonConverters::JsonReader& reader, std::type_index objectType, const std::any* existingValue,
                      const ::JsonConverters::JsonSerializer& serializer) const override {
        // A string is only ever looked up as a name, so a number in quotes isn't read as a number.
        if (reader.TokenType() != ::JsonConverters::JsonToken::String) {
            return number_.ReadJson(reader, objectType, existingValue, serializer);
        }
        const std::optional<BattleMode> mode = FromName(reader.Value());
        if (!mode) {
            throw Ember::FormatException(Ember::Format("'{0}' is not a battle mode", reader.Value()));
        }
        // Unwrapped so that the any holds a BattleMode, not an optional; an any_cast to BattleMode
        // would fail otherwise.
        return *mode;
    }

private:
    EnumNumberConverter<BattleMode> number_;
};

}  // namespace Battle::Utils::JsonConverters

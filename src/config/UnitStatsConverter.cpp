/*
 * Replaces unit stats by a row key when writing and looks the row up again when reading. WriteJson
 * finds the kind of row by dynamic_cast, and ReadJson asks the config manager for its troop table
 * and then its hero table on each call, so nothing is cached here. A key present in both tables
 * reads back as the troop row.
 */
#include "config/UnitStatsConverter.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Model::Configs {

using JsonConverters::JsonToken;

namespace {

// Stats that no level row carries: the reader gives them back as no stats.
constexpr const char* kComputedStats = "!power";

}  // namespace

// Matches the interface pointer type exactly; a pointer to a concrete row type is not accepted.
bool UnitStatsConverter::CanConvert(std::type_index objectType) const {
    return objectType == typeid(IUnitStats*);
}

void UnitStatsConverter::WriteJson(JsonConverters::JsonWriter& writer, const std::any* value,
                                   const JsonConverters::JsonSerializer&) const {
    IUnitStats* stats = nullptr;
    if (value != nullptr && value->has_value()) {
        // The pointer form of any_cast returns null on a mismatch instead of throwing. It needs
        // exactly an IUnitStats* inside, so a stored HeroLevelConfig* is refused too.
        const auto* held = std::any_cast<IUnitStats*>(value);
        if (held == nullptr) {
            throw Ember::InvalidCastException("Unable to cast the value to unit stats.");
        }
        stats = *held;
    }
    // A dynamic_cast of a null pointer gives null, so absent stats fall through both tests to the
    // last branch.
    if (const auto* troopLevel = dynamic_cast<const TroopsLevelConfig*>(stats)) {
        writer.WriteValue(troopLevel->Key());
    } else if (const auto* heroLevel = dynamic_cast<const HeroLevelConfig*>(stats)) {
        writer.WriteValue(heroLevel->Key());
    } else {
        writer.WriteValue(std::string(kComputedStats));
    }
}

std::any UnitStatsConverter::ReadJson(JsonConverters::JsonReader& reader, std::type_index, const std::any*,
                                      const JsonConverters::JsonSerializer&) const {
    switch (reader.TokenType()) {
        // The cast matters: std::any remembers the exact type, and a bare nullptr would be stored
        // as std::nullptr_t, which any_cast<IUnitStats*> could not take out. The row results below
        // are cast for the same reason.
        case JsonToken::Null: return static_cast<IUnitStats*>(nullptr);
        case JsonToken::String:
        case JsonToken::Integer:
        case JsonToken::Float: break;
        default:
            throw Ember::FormatException(Ember::Format("Unexpected token '{0}' <{1}>, expected a unit stats key.",
                                                       JsonConverters::TokenName(reader.TokenType()), reader.Value()));
    }
    // Number tokens are looked up by their text, just like strings.
    const std::string key(reader.Value());
    if (auto* troopLevels = configManager_->TroopsLevelTable()) {
        TroopsLevelConfig* row = nullptr;
        if (troopLevels->TryGetValue(key, row) && row != nullptr) return static_cast<IUnitStats*>(row);
    }
    if (auto* heroLevels = configManager_->HeroLevelTable()) {
        HeroLevelConfig* row = nullptr;
        if (heroLevels->TryGetValue(key, row) && row != nullptr) return static_cast<IUnitStats*>(row);
    }
    return static_cast<IUnitStats*>(nullptr);
}

}  // namespace Model::Configs

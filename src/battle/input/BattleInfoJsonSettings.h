#pragma once
// The one JSON form of the battle description and the player's battle input, wherever a
// battle is stored, sent or re-run: the fixed-point converters, the mode read by name or
// number, and "$type" names from the command binder written only where a value's type
// differs from the declared one.

#include <memory>

#include "battle/input/BattleCommandSerializationBinder.h"
#include "battle/input/BattleModeConverter.h"
#include "math/F64Converter.h"
#include "math/JsonSerializer.h"

namespace Battle::Utils::JsonConverters {

class BattleInfoJsonSettings {
public:
    // Made once on first use, then only read.
    static const ::JsonConverters::JsonSerializerSettings& Settings() {
        static const ::JsonConverters::JsonSerializerSettings settings = [] {
            ::JsonConverters::JsonSerializerSettings s;
            s.Converters = ::JsonConverters::FixedPointConverters();
            s.Converters.push_back(std::make_shared<BattleModeConverter>());
            s.SerializationBinder = std::make_shared<BattleCommandSerializationBinder>();
            s.TypeNameHandling = ::JsonConverters::TypeNameHandling::Auto;
            return s;
        }();
        return settings;
    }

    // A serializer over Settings().
    static const ::JsonConverters::JsonSerializer& Serializer() {
        static const ::JsonConverters::JsonSerializer serializer(Settings());
        return serializer;
    }
};

}  // namespace Battle::Utils::JsonConverters

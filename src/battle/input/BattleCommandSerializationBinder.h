#pragma once
// Short, stable "$type" names for the three battle input commands, so that an input holding
// commands of mixed types reads back to the same types on any device and on the server.

#include <optional>
#include <string>
#include <typeindex>

#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/IBattleCommand.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedDictionaryExtensions.h"

// The types a battle command pointer may hold in JSON.
template <>
struct JsonConverters::JsonKnownTypes<Battle::IBattleCommand>
    : JsonConverters::JsonTypes<Battle::AutoUseAbilityCommand, Battle::PlaceFlagCommand, Battle::UseAbilityCommand> {};

namespace Battle::Utils::JsonConverters {

class BattleCommandSerializationBinder final : public ::JsonConverters::ISerializationBinder {
public:
    // The bare name, no assembly; a type outside the table fails with KeyNotFoundException.
    void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                    std::optional<std::string>& typeName) const override {
        assemblyName.reset();
        typeName = typesAliases_().Item(serializedType);
    }

    std::type_index BindToType(const std::optional<std::string>& /*assemblyName*/,
                               const std::string& typeName) const override {
        return aliasTypes_().Item(typeName);
    }

private:
    using TypeNames = OrderedCollections::OrderedDictionary<std::type_index, std::string>;
    using NameTypes = OrderedCollections::OrderedDictionary<std::string, std::type_index>;

    // Built once, then only read: any thread may use them.
    static const TypeNames& typesAliases_() {
        static const TypeNames table = [] {
            TypeNames t;
            t.Add(typeid(AutoUseAbilityCommand), "AutoUseAbilityCommand");
            t.Add(typeid(PlaceFlagCommand), "PlaceFlagCommand");
            t.Add(typeid(UseAbilityCommand), "UseAbilityCommand");
            return t;
        }();
        return table;
    }

    static const NameTypes& aliasTypes_() {
        static const NameTypes table = OrderedCollections::OrderedDictionaryExtensions::Inverse(typesAliases_());
        return table;
    }
};

}  // namespace Battle::Utils::JsonConverters
